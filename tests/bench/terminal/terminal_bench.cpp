// The viewer beside less in a real terminal: both run in tmux panes of 80x25
// and 80x50 on the same text, and each step's bytes and time to a settled
// screen go into one Markdown table per module and size on standard output.
//   terminal_bench BUILD_FOLDER [--runs N] [--modules 1,2,3]
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/bench/terminal/bench_table.h"
#include "tests/bench/terminal/commands.h"
#include "tests/bench/terminal/module_text.h"
#include "tests/bench/terminal/program_runs.h"
#include "tests/bench/terminal/tmux_server.h"

namespace {

constexpr int TerminalRows[] = {25, 50};

// Once ParseOptions has returned, build is an absolute path. The modules keep the order of the
// command line, and a number listed twice is measured twice.
struct Options {
  std::string build;
  int runs = 5;
  std::vector<int> modules = {1, 2, 3};
};

// Splits at the commas, so "1,3" gives {1, 3}. std::stoi throws on an item that does not begin
// with a number, and main reports that like any other failure.
std::vector<int> NumberList(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream list(text);
  for (std::string item; std::getline(list, item, ',');) numbers.push_back(std::stoi(item));
  return numbers;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // A flag that comes last has no value to take: it falls through both flag branches, is refused
    // as a folder because of its dash, and ends in the usage error.
    if (arg == "--runs" && i + 1 < argc) options.runs = std::stoi(argv[++i]);
    else if (arg == "--modules" && i + 1 < argc) options.modules = NumberList(argv[++i]);
    else if (options.build.empty() && arg[0] != '-') options.build = arg;
    else throw BenchFailure("usage: terminal_bench BUILD_FOLDER [--runs N] [--modules 1,2,3]");
  }
  // With no run at all, both result vectors would be empty and the table would have no median to
  // show.
  if (options.build.empty() || options.runs < 1)
    throw BenchFailure("usage: terminal_bench BUILD_FOLDER [--runs N] [--modules 1,2,3]");
  // The panes run in a scratch folder, so the executables need absolute names.
  char* absolute = realpath(options.build.c_str(), nullptr);
  // realpath gives null when the folder does not exist. Otherwise it returns memory from malloc,
  // which is freed once the string has its copy.
  if (absolute == nullptr) throw BenchFailure("no build folder " + options.build);
  options.build = absolute;
  free(absolute);
  return options;
}

// Runs before the tmux server starts, so a missing tool or viewer ends the benchmark with its name
// at once and not in the middle of the measurements.
void CheckTools(const Options& options) {
  for (const char* tool : {"tmux", "less", "iconv"}) {
    if (!OnPath(tool)) throw BenchFailure(std::string(tool) + " is not installed (make setup installs it)");
  }
  for (int number : options.modules) {
    std::string viewer = options.build + "/manuscript" + std::to_string(number);
    if (access(viewer.c_str(), X_OK) != 0) throw BenchFailure(viewer + " is missing: build it first");
  }
}

// Text without a newline comes back whole: find then gives npos, which substr takes as "to the
// end".
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The tables go to standard output and the progress messages to standard error, so that
// redirecting the output yields plain Markdown.
void Bench(const Options& options, BenchTmux& server) {
  std::cout << "## The viewer beside less -R\n\n"
            << FirstLine(RunCommand({"tmux", "-V"})) << ", " << FirstLine(RunCommand({"less", "--version"}))
            << "; TERM=xterm-256color, LANG=C.UTF-8; " << options.runs
            << " fresh runs of each program per table, median (min–max).\n"
            << "Time: from sending the key to the last byte, once the log of the pane's output has kept still "
               "for 300 ms.\n"
            << "The search row runs from the key that starts the scan (the viewer's G at its question, less's "
               "Enter) to the hit; both programs first go back to the top (viewer Home, less g), so that "
               "both scan from line 1 to the hit. less's End is G. "
               "The viewer's Esc row includes the 15 ms its terminal front end waits to tell the Esc key "
               "from the start of a key's sequence. "
               "The 1,000 Downs go to the program with one tmux send-keys, which writes them in one write, "
               "after both programs went back to the top (viewer Home, less g).\n\n";
  // Counts on through all modules, sizes and programs, so no session name is used twice on the
  // server. With the default options that is 3 modules x 2 sizes x 5 runs x 2 programs, run1 to
  // run60.
  int session = 0;
  for (int number : options.modules) {
    std::string viewer = options.build + "/manuscript" + std::to_string(number);
    std::cerr << "terminal bench: writing the text of module " << number << "\n";
    // Written once per module: both programs show the same text at both terminal sizes.
    ModuleText module = WriteModuleText(server, viewer, number, server.folder);
    for (int rows : TerminalRows) {
      std::vector<RunSteps> viewerRuns, lessRuns;
      // The two programs take turns within each run, so a slow change in the machine's load
      // touches both and not just the one measured later.
      for (int run = 0; run < options.runs; ++run) {
        std::cerr << "terminal bench: module " << number << ", 80x" << rows << ", run " << run + 1 << "\n";
        viewerRuns.push_back(RunViewerOnce(server, module, rows, "run" + std::to_string(++session)));
        lessRuns.push_back(RunLessOnce(server, module, rows, "run" + std::to_string(++session)));
      }
      // Flushed table by table, so the finished ones are already out if a later module fails.
      std::cout << MarkdownTable("Module " + std::to_string(number) + ", 80x" + std::to_string(rows) +
                                     " (search word: " + module.searchWord + ")",
                                 viewerRuns, lessRuns)
                << "\n"
                << std::flush;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Otherwise a write to a control client that has ended would kill the benchmark by signal.
  // Ignored, it makes write fail, and SendToServer turns that into a BenchFailure.
  std::signal(SIGPIPE, SIG_IGN);
  // Declared outside the try block because the handler has to stop the server too, however far the
  // start got.
  BenchTmux server;
  try {
    Options options = ParseOptions(argc, argv);
    CheckTools(options);
    StartBenchTmux(server);
    Bench(options, server);
    StopBenchTmux(server);
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "terminal bench failed: " << failure.what() << "\n";
    try {
      StopBenchTmux(server);
    } catch (const std::exception&) {
    }
    return 1;
  }
}
