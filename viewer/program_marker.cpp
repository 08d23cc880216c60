// The marker "[X:" name arguments "]" of a program line.
#include "viewer/program_marker.h"

#include "screen/input.h"
#include "store/line_prefixes.h"

namespace {

// Splits a program line into the upper-cased name, left in lineText, and the arguments. The text
// after the marker is cut at "]", then at 80 characters, then split at the first blank: "[X: edit
// a.txt]" gives "EDIT" and "a.txt".
constexpr std::size_t MarkerTextLimit = 80;

}  // namespace

void ParseProgramMarker(String& lineText, ShortString<80>& argumentText) {
  argumentText = "";
  std::string_view marker = ProgramMarkerText(lineText.View()).substr(0, MarkerTextLimit);

  std::size_t blank = marker.find(' ');
  std::string_view name = marker.substr(0, blank);
  if (blank != std::string_view::npos) {
    std::string_view arguments = marker.substr(blank);
    std::size_t first = arguments.find_first_not_of(' ');
    argumentText = first == std::string_view::npos ? std::string_view("") : arguments.substr(first);
  }
  lineText = UpcaseString(String(name));
}
