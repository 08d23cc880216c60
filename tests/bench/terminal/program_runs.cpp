#include "tests/bench/terminal/program_runs.h"

#include "tests/bench/terminal/commands.h"
#include "tests/bench/terminal/pane.h"

namespace {

// A step that did not do what it should would give numbers for something else.
void CheckShown(const TmuxServer& server, const Pane& pane, const std::string& text,
                const std::string& step) {
  if (ScreenText(server, pane).find(text) == std::string::npos)
    throw BenchFailure(pane.program + ": " + step + " did not show \"" + text + "\"");
}

}  // namespace

RunSteps RunViewerOnce(const TmuxServer& server, const ModuleText& module, int rows,
                       const std::string& session) {
  std::string folder = server.folder;
  Pane pane = OpenPane(server, session, rows, folder, {module.viewer});
  RunSteps run;
  run.startUp = LaunchProgram(server, pane);
  run.escToFirstPage = PressKeys(server, pane, "Escape");
  run.down = PressKeys(server, pane, "Down");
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
  run.peakKib = PeakResidentKib(server, pane);
  run.quit = PressKeys(server, pane, "Q");
  ClosePane(server, pane);
  return run;
}

RunSteps RunLessOnce(const TmuxServer& server, const ModuleText& module, int rows,
                     const std::string& session) {
  Pane pane = OpenPane(server, session, rows, server.folder, {"less", "-R", module.textFile});
  RunSteps run;
  run.startUp = LaunchProgram(server, pane);
  run.down = PressKeys(server, pane, "Down");
  run.pageDown = PressKeys(server, pane, "NPage");
  run.end = PressKeys(server, pane, "G");
  CheckShown(server, pane, module.lastLine, "End");
  // Back to the top first, so that the search scans what the viewer's does.
  PressKeys(server, pane, "g");
  PressKeys(server, pane, "/");
  TypeText(server, pane, module.searchWord);
  run.search = PressKeys(server, pane, "Enter");
  CheckShown(server, pane, module.searchWord, "the search");
  run.peakKib = PeakResidentKib(server, pane);
  run.quit = PressKeys(server, pane, "q");
  ClosePane(server, pane);
  return run;
}
