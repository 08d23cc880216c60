#pragma once
// The markers that open a line's text: what a program line's marker holds, and
// how much of a line the screen hides.
#include <cstddef>
#include <string_view>

// The marker text of a ProgramLine: from behind "[X:" and the blanks after it
// up to the first "]", or to the end of the text when none follows. The text
// is taken to open with the marker.
std::string_view ProgramMarkerText(std::string_view text);

// The position of the "]" that closes a ProgramLine's marker, which counts the
// marker from "[X:" through it; Length + 1 without a "]"; 0 when the text does
// not open with "[X:".
std::size_t ProgramMarkerLength(std::string_view text);

// The leading characters that the screen does not show: a ScreenOnlyLine's
// "-C-", or a ProgramLine's marker through its "]".
std::size_t HiddenPrefixLength(std::string_view text);
