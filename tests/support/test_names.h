#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A case's description as a test name: "ctrl-F1, shift-F4" becomes "CtrlF1ShiftF4", since
// a test name may hold only letters, digits and underscores.
inline std::string TestNameOf(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (unsigned char ch : description) {
    if (!std::isalnum(ch)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? char(std::toupper(ch)) : char(ch);
    wordStart = false;
  }
  return name;
}
