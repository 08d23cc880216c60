// The marker "[X:" name arguments "]" of a program line.
#include "screen/input.h"
#include "viewer/program_list.h"

namespace {

// Splits a program line into the upper-cased name, left in lineText, and the arguments. The text
// after the marker is cut at "]", then at 80 characters, then split at the first blank: "[X: edit
// a.txt]" gives "EDIT" and "a.txt".
constexpr std::size_t MarkerTextLimit = 80;

}  // namespace

void ParseProgramMarker(String& lineText, ShortString<80>& argumentText) {
  argumentText = "";
  std::string_view rest = lineText.View().substr(std::min<std::size_t>(3, lineText.Length()));
  std::size_t start = rest.find_first_not_of(' ');
  rest = start == std::string_view::npos ? std::string_view("") : rest.substr(start);
  rest = rest.substr(0, rest.find(']'));
  std::string_view marker = rest.substr(0, MarkerTextLimit);

  std::size_t blank = marker.find(' ');
  std::string_view name = marker.substr(0, blank);
  if (blank != std::string_view::npos) {
    std::string_view arguments = marker.substr(blank);
    std::size_t first = arguments.find_first_not_of(' ');
    argumentText = first == std::string_view::npos ? std::string_view("") : arguments.substr(first);
  }
  // Assigned last, because name is a view into lineText.
  lineText = UpcaseString(String(name));
}
