/*
 * Gets a module's text out of the viewer by driving it with keys in a pane, then converts it and
 * picks the two texts that later runs look for on the screen. The viewer must have ended before
 * the file is read, and both texts are taken from the UTF-8 form, in which the panes show them. A
 * blank text, or one without a fitting search word, ends in a BenchFailure.
 */
#include "tests/bench/terminal/module_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "tests/bench/terminal/commands.h"
#include "tests/bench/terminal/pane.h"

namespace {

constexpr std::size_t ShortestSearchWord = 6;

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

std::size_t Occurrences(const std::string& text, const std::string& word) {
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// The added blank ends a word that runs up to the line's end. "CONFIG.SYS loads drivers" gives
// CONFIG and drivers; SYS and loads are too short.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
    } else {
      if (word.size() >= ShortestSearchWord) words.push_back(word);
      word.clear();
    }
  }
  return words;
}

std::string LastLineWithText(const std::string& text) {
  std::stringstream stream(text);
  std::string last;
  for (std::string line; std::getline(stream, line);) {
    std::size_t first = line.find_first_not_of(" \r\t");
    // For two blanks, "the end", a blank and a carriage return, first is 2 and the last character
    // kept is at 8, so 8 + 1 - 2 = 7 characters remain.
    if (first != std::string::npos) last = line.substr(first, line.find_last_not_of(" \r\t") + 1 - first);
  }
  if (last.empty()) throw BenchFailure("the module's text is blank");
  return last;
}

}  // namespace

std::string SearchWordNearEnd(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  std::string lowered = Lowered(text);
  std::size_t lastTenth = lines.size() - lines.size() / 10;
  for (std::size_t n = lines.size(); n > lastTenth; --n) {
    std::vector<std::string> words = WordsOf(lines[n - 1]);
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
      if (Occurrences(lowered, Lowered(*word)) == 1) return *word;
    }
  }
  throw BenchFailure("no word of the text's last tenth occurs only once");
}

ModuleText WriteModuleText(const BenchTmux& server, const std::string& viewer, int number,
                           const std::string& folder) {
  std::string name = "module" + std::to_string(number);
  Pane pane = OpenPane(server, "text" + std::to_string(number), 25, folder, {viewer});
  LaunchProgram(server, pane);
  PressKeys(server, pane, "Escape");
  PressKeys(server, pane, "T");
  PressKeys(server, pane, "W");
  TypeText(server, pane, name + ".txt");
  PressKeys(server, pane, "Enter");
  PressKeys(server, pane, "Q");
  // Waits until the viewer has ended, so the file is complete when its size is checked.
  ClosePane(server, pane);

  std::string written = folder + "/" + name + ".txt";
  if (FileSize(written) <= 0) throw BenchFailure(viewer + ": the T command wrote no " + written);
  ModuleText module;
  module.viewer = viewer;
  module.textFile = folder + "/" + name + ".utf8.txt";
  std::string text = RunCommand({"iconv", "-f", "CP437", "-t", "UTF-8", written});
  WriteWholeFile(module.textFile, text);
  module.searchWord = SearchWordNearEnd(text);
  module.lastLine = LastLineWithText(text);
  return module;
}
