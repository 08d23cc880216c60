#include "store/line_prefixes.h"

#include <algorithm>

#include "store/content_format.h"

std::string_view ProgramMarkerText(std::string_view text) {
  std::size_t start = std::min<std::size_t>(text.size(), ProgramMarker.Length());
  start = std::min(text.find_first_not_of(' ', start), text.size());
  std::string_view rest = text.substr(start);
  return rest.substr(0, rest.find(']'));
}

std::size_t ProgramMarkerLength(std::string_view text) {
  if (!text.starts_with(ProgramMarker.View())) return 0;
  std::string_view marker = ProgramMarkerText(text);
  return std::size_t(marker.data() - text.data()) + marker.size() + 1;
}

std::size_t HiddenPrefixLength(std::string_view text) {
  if (text.starts_with(ScreenOnlyMarker.View())) return ScreenOnlyMarker.Length();
  return ProgramMarkerLength(text);
}
