/*
 * Reads a module source line by line into a ModuleSource and stops at the first mistake with the
 * file name and line. ReadModuleSource splits the text and feeds a Reader, whose Line method sends
 * each line to Directive or ManuscriptText, or skips it as a comment. Both ways of adding a line
 * end in AddLine, which also marks the first line after a section directive. EndSection must run
 * once more after the last line, because only then is it known that the last section stayed empty.
 */
#include "tools/module_source.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "tools/cp437_text.h"
#include "tools/line_markup.h"
#include "tools/source_error.h"

namespace {

struct Reader {
  std::string_view fileName;
  int sourceLine = 0;
  ModuleSource module;
  // Set by Section and cleared by the next line added, which becomes the section's first line.
  bool sectionWaitsForLine = false;
  // Remembered because an empty section is noticed only later, at the next directive or at the end
  // of the text.
  int sectionLine = 0;

  [[noreturn]] void Fail(std::string_view what) const { Refuse(fileName, sourceLine, what); }
  [[noreturn]] void FailAt(int line, std::string_view what) const { Refuse(fileName, line, what); }

  Bytes Plain(std::u32string_view text, std::size_t limit, std::string_view what) const {
    Bytes bytes;
    if (std::string why = ParsePlainText(text, bytes); !why.empty()) Fail(why);
    // Each character has become one byte by now, so the limit counts characters and not UTF-8
    // bytes.
    if (bytes.size() > limit)
      Fail(std::string(what) + " over " + std::to_string(limit) + " characters (" + std::to_string(bytes.size()) + ")");
    return bytes;
  }

  Byte Number(std::u32string_view text, int low, int high, std::string_view what) const {
    std::string digits(text.begin(), text.end());
    int value = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end test refuses "7x", where parsing stops at the x. A number too large for int gives an
    // error, and "-1" parses but falls below low, so the cast to Byte keeps the value.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < low || value > high)
      Fail(std::string(what) + " must be a number from " + std::to_string(low) + " to " + std::to_string(high));
    return Byte(value);
  }

  void AddLine(Bytes text) {
    if (module.lines.size() >= std::size_t(MaxLines)) Fail("more than 16,800 lines in the module");
    module.lines.push_back({std::move(text), sectionWaitsForLine, sourceLine});
    sectionWaitsForLine = false;
  }

  void EndSection() const {
    if (sectionWaitsForLine) FailAt(sectionLine, "a section without lines");
  }

  void Section(std::u32string_view title) {
    // Must come before the page mark is added: that line would clear the flag and hide a previous
    // section without lines.
    EndSection();
    if (module.sectionTitles.size() >= std::size_t(MaxSectionTitles)) Fail("more than 56 sections");
    module.sectionTitles.push_back(Plain(title, MaxTitleLength, "a section title"));
    // Added while the flag is still off, so the page mark belongs to what comes before and the
    // next line starts the section.
    AddLine(Bytes{PageMark});
    sectionWaitsForLine = true;
    sectionLine = sourceLine;
  }

  // text: all after the blank behind the name, kept for the strings; a number or
  // a word may have more blanks before it.
  void Directive(std::u32string_view name, std::u32string_view text) {
    auto is = [&](std::string_view n) { return name == std::u32string(n.begin(), n.end()); };
    std::u32string_view value = text;
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    if (is("section")) {
      Section(text);
    } else if (is("label")) {
      // A repeated label replaces the earlier one, whereas banner and info lines add up.
      module.label = Plain(text, MaxModuleLabel, "a label");
    } else if (is("banner")) {
      if (module.bannerLines.size() >= std::size_t(MaxBannerLines)) Fail("more than 3 banner lines");
      module.bannerLines.push_back(Plain(text, MaxBannerLength, "a banner line"));
    } else if (is("info")) {
      if (module.infoLines.size() >= std::size_t(MaxInfoLines)) Fail("more than 10 info lines");
      module.infoLines.push_back(Plain(text, MaxInfoLength, "an info line"));
    } else if (is("indent")) {
      module.indent = Number(value, 0, 255, "@indent");
    } else if (is("colour-scheme")) {
      module.colourScheme = Number(value, 0, MaxColourScheme, "@colour-scheme");
    } else if (is("menu-colours")) {
      module.menuColours = Number(value, 1, 3, "@menu-colours");
    } else if (is("text-codes")) {
      if (value != U"on" && value != U"off") Fail("@text-codes must be on or off");
      module.textCodes = value == U"on";
    } else if (is("output")) {
      static constexpr std::u32string_view Choices[] = {U"none", U"print", U"file", U"both"};
      // The position in the list is the stored value, so "file" gives 2; the decoder's list must
      // keep the same order.
      int choice = 0;
      while (choice < 4 && value != Choices[choice]) ++choice;
      if (choice == 4) Fail("@output must be none, print, file or both");
      module.output = Byte(choice);
    } else {
      Fail("unknown directive @" + std::string(name.begin(), name.end()));
    }
  }

  void ManuscriptText(std::u32string_view line) {
    Bytes text;
    if (std::string why = ParseLineMarkup(line, text); !why.empty()) Fail(why);
    // Runs on the parsed bytes, so a marker written with escapes is checked too.
    CheckProgramMarker(text);
    int width = 0;
    // A tab counts as a fixed TabWidth wherever it stands, and bold codes count as one character
    // each.
    for (Byte b : text) width += b == Tab ? TabWidth : 1;
    if (width > MaxLineText)
      Fail("the line expands to " + std::to_string(width) + " characters, more than 255");
    AddLine(std::move(text));
  }

  void CheckProgramMarker(const Bytes& text) const {
    std::string_view marker = ProgramMarker.View();
    if (text.size() < marker.size() || !std::equal(marker.begin(), marker.end(), text.begin())) return;
    std::size_t at = marker.size();
    while (at < text.size() && text[at] == ' ') ++at;
    // After the marker and optional blanks, a name of at least one character must follow and then
    // the closing bracket; what stands behind the bracket is not checked.
    if (at == text.size() || text[at] == ']') {
      bool closed = at < text.size();
      Fail(closed ? "a program marker without a program name" : "a program marker without its \"]\"");
    }
    while (at < text.size() && text[at] != ']') ++at;
    if (at == text.size()) Fail("a program marker without its \"]\"");
  }

  void Line(std::string_view raw) {
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\r')) raw.remove_suffix(1);
    // Trailing blanks and the carriage return of a CRLF ending are gone by now. An empty line
    // decodes to empty text and still becomes a manuscript line.
    std::optional<std::u32string> decoded = DecodeUtf8(raw);
    if (!decoded) Fail("the line is not valid UTF-8");
    std::u32string_view line = *decoded;
    if (line.starts_with(U"@#")) {
      // Comments are dropped but have been counted, so later messages still name the right line.
      return;
    } else if (line.starts_with(U"@@")) {
      ManuscriptText(line.substr(1));
    } else if (line.starts_with(U"@")) {
      std::size_t blank = line.find(U' ');
      // In "@section Intro" the blank is at 8, so the name is the 7 characters from position 1 and
      // the text begins at 9.
      std::u32string_view name = line.substr(1, blank == line.npos ? line.npos : blank - 1);
      Directive(name, blank == line.npos ? U"" : line.substr(blank + 1));
    } else {
      ManuscriptText(line);
    }
  }
};

}  // namespace

ModuleSource ReadModuleSource(std::string_view sourceText, std::string_view fileName) {
  Reader reader;
  reader.fileName = fileName;
  for (std::size_t start = 0; start < sourceText.size();) {
    // Without a final newline the end is the size of the text, so the last line is still read;
    // with one, no extra empty line follows.
    std::size_t end = std::min(sourceText.find('\n', start), sourceText.size());
    ++reader.sourceLine;
    reader.Line(sourceText.substr(start, end - start));
    start = end + 1;
  }
  reader.EndSection();
  return std::move(reader.module);
}
