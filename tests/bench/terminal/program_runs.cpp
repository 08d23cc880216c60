#include "tests/bench/terminal/program_runs.h"

#include <regex>
#include <sstream>
#include <vector>

#include "tests/bench/terminal/commands.h"
#include "tests/bench/terminal/pane.h"

namespace {

// A step that did not do what it should would give numbers for something else.
void CheckShown(const BenchTmux& server, const Pane& pane, const std::string& text,
                const std::string& step) {
  if (ScreenText(server, pane).find(text) == std::string::npos)
    throw BenchFailure(pane.program + ": " + step + " did not show \"" + text + "\"");
}

std::vector<std::string> ScreenRows(const std::string& screen) {
  std::vector<std::string> rows;
  std::stringstream stream(screen);
  for (std::string row; std::getline(stream, row);) rows.push_back(row);
  return rows;
}

// Down moves the text rows first..last (from 1) up by one: each shows what the
// row below it showed.
void CheckScrolledOneRow(const std::string& before, const std::string& after, std::size_t first,
                         std::size_t last, const std::string& program) {
  // The row numbers count from 1 and the vectors from 0, so now[row - 1] is the row itself and
  // old[row] the one below it. With first 2 and last 24, rows 2 to 23 are compared with the old
  // rows 3 to 24; row 24 holds new text and is not compared.
  std::vector<std::string> old = ScreenRows(before), now = ScreenRows(after);
  // Both screens need at least last rows, or the loop would index past the end. Equal screens are
  // refused because a page of identical rows would otherwise pass as scrolled.
  bool moved = old.size() >= last && now.size() >= last && before != after;
  for (std::size_t row = first; moved && row < last; ++row) moved = now[row - 1] == old[row];
  if (!moved) throw BenchFailure(program + ": Down did not scroll the text by one row");
}

constexpr int NextDowns = 10;
constexpr int BurstDowns = 1000;

// The first text on the screen that the pattern matches.
std::string Found(const std::string& screen, const std::string& pattern, const std::string& program,
                  const std::string& step) {
  std::smatch match;
  if (!std::regex_search(screen, match, std::regex(pattern)))
    throw BenchFailure(program + ": " + step + " did not show where it stands");
  return match.str();
}

Step MeanOfNextDowns(const BenchTmux& server, const Pane& pane) {
  Step mean;
  for (int i = 0; i < NextDowns; ++i) {
    Step one = PressKeys(server, pane, "Down");
    mean.bytes += one.bytes / NextDowns;
    mean.milliseconds += one.milliseconds / NextDowns;
  }
  return mean;
}

}  // namespace

RunSteps RunViewerOnce(const BenchTmux& server, const ModuleText& module, int rows,
                       const std::string& session) {
  Pane pane = OpenPane(server, session, rows, server.folder, {module.viewer});
  RunSteps run;
  run.startUp = LaunchProgram(server, pane);
  run.escToFirstPage = PressKeys(server, pane, "Escape");
  std::string before = ScreenText(server, pane);
  run.down = PressKeys(server, pane, "Down");
  CheckScrolledOneRow(before, ScreenText(server, pane), 2, std::size_t(rows - 1), pane.program);
  run.nextDowns = MeanOfNextDowns(server, pane);
  run.pageDown = PressKeys(server, pane, "NPage");
  run.end = PressKeys(server, pane, "End");
  CheckShown(server, pane, module.lastLine, "End");
  // Back to the top first, as for less; then F, the text, Enter, and G at the
  // global-or-local question starts the scan.
  PressKeys(server, pane, "Home");
  PressKeys(server, pane, "F");
  TypeText(server, pane, module.searchWord);
  PressKeys(server, pane, "Enter");
  run.search = PressKeys(server, pane, "G");
  CheckShown(server, pane, module.searchWord, "the search");
  // The text rows are 2 to rows - 1: from the top, each Down puts the next line on the last.
  PressKeys(server, pane, "Home");
  run.burst = PressKeyBurst(server, pane, "Down", BurstDowns);
  int lastLine = std::stoi(Found(ScreenText(server, pane), R"(L: *\d+)", pane.program, "the burst").substr(2));
  run.burstEnd = "L: " + std::to_string(lastLine);
  if (lastLine != BurstDowns + rows - 2)
    throw BenchFailure(pane.program + ": " + std::to_string(BurstDowns) + " Downs from the top ended on " +
                       run.burstEnd + ", not on line " + std::to_string(BurstDowns + rows - 2));
  run.peakKib = PeakResidentKib(server, pane);
  run.quit = PressKeys(server, pane, "Q");
  ClosePane(server, pane);
  return run;
}

RunSteps RunLessOnce(const BenchTmux& server, const ModuleText& module, int rows,
                     const std::string& session) {
  Pane pane = OpenPane(server, session, rows, server.folder, {"less", "-R", module.textFile});
  RunSteps run;
  run.startUp = LaunchProgram(server, pane);
  std::string before = ScreenText(server, pane);
  run.down = PressKeys(server, pane, "Down");
  CheckScrolledOneRow(before, ScreenText(server, pane), 1, std::size_t(rows - 1), pane.program);
  run.nextDowns = MeanOfNextDowns(server, pane);
  run.pageDown = PressKeys(server, pane, "NPage");
  run.end = PressKeys(server, pane, "G");
  CheckShown(server, pane, module.lastLine, "End");
  // Back to the top first, so that the search scans what the viewer's does.
  PressKeys(server, pane, "g");
  PressKeys(server, pane, "/");
  TypeText(server, pane, module.searchWord);
  run.search = PressKeys(server, pane, "Enter");
  CheckShown(server, pane, module.searchWord, "the search");
  PressKeys(server, pane, "g");
  run.burst = PressKeyBurst(server, pane, "Down", BurstDowns);
  // less tells its place with =; Enter takes the message away again.
  PressKeys(server, pane, "=");
  run.burstEnd = Found(ScreenText(server, pane), R"(lines \d+-\d+/\d+)", pane.program, "the burst");
  PressKeys(server, pane, "Enter");
  run.peakKib = PeakResidentKib(server, pane);
  run.quit = PressKeys(server, pane, "q");
  ClosePane(server, pane);
  return run;
}
