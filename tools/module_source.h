#pragma once
// A module source read into its settings, strings and manuscript lines, with
// every per-line rule of content/README.md checked. Throws SourceError.
#include <string_view>
#include <vector>

#include "platform/machine/types.h"
#include "store/content_format.h"

using Bytes = std::vector<Byte>;

struct ManuscriptLine {
  Bytes text;                 // code page 437, highlight and other codes in place
  bool sectionStart = false;  // the first line of a section
  int sourceLine = 0;         // where it came from, for messages
};

struct ModuleSource {
  Bytes label;
  std::vector<Bytes> bannerLines;
  std::vector<Bytes> infoLines;
  Byte indent = 0;
  Byte colourScheme = 5;
  Byte menuColours = 1;
  bool textCodes = true;
  Byte output = OutputBoth;
  std::vector<Bytes> sectionTitles;
  std::vector<ManuscriptLine> lines;  // the "~" line before every section included
};

ModuleSource ReadModuleSource(std::string_view sourceText, std::string_view fileName);
