#pragma once
// The text both programs show: the whole manuscript as the viewer's T command
// writes it, turned from code page 437 into UTF-8 so that less shows the same
// glyphs, and a word to search for near its end.
#include <string>

#include "tests/bench/terminal/tmux_server.h"

struct ModuleText {
  std::string viewer;      // the executable
  std::string textFile;    // the UTF-8 text for less
  std::string searchWord;  // found once in the text, in its last tenth
  std::string lastLine;    // the last line with text, trimmed: shown after End
};

// Drives the viewer in a pane: Esc past the section menu, T, W for the whole
// manuscript, a file name typed over the default, Enter, then Q.
ModuleText WriteModuleText(const BenchTmux& server, const std::string& viewer, int number,
                           const std::string& folder);

// The last word of six letters or more whose only occurrence, in any case and
// also inside other words, lies in the text's last tenth of lines.
std::string SearchWordNearEnd(const std::string& text);
