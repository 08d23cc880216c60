// manuscript1 in tmux prints its first section through the system's default
// print queue: stand-ins for lpstat and lp, first on PATH, claim a default
// queue and record each job that reaches them. The queue is asked for only
// once the viewer wants the printer, not at start-up. On a host with a printer
// attached directly the viewer takes that one and never asks the queue; the
// test then stops at the printer's first question, so nothing is printed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>

#include "host/printer/printer_device.h"
#include "tests/support/scratch_folder.h"
#include "tmux_run.h"

namespace {

using namespace std::chrono_literals;

std::string LineEnds(int count) {
  std::string ends;
  for (int i = 0; i < count; ++i) ends += "\r\n";
  return ends;
}

TEST(PrintQueue, SectionReachesTheDefaultQueueAsOneRawJob) {
  ASSERT_FALSE(Shell("command -v tmux").empty()) << "tmux, which the set-up installs, is not on PATH";
  const bool printerAttached = WritablePrinterDevice().has_value();
  TmuxRun session;
  std::filesystem::path bin = session.Folder() / "bin";
  std::filesystem::create_directory(bin);
  std::filesystem::path jobs = session.Folder() / "jobs";
  std::filesystem::create_directory(jobs);
  // Each job goes to a file of its own, its arguments beside it.
  const std::string dir = "'" + jobs.string() + "'";
  WriteShellScript(bin / "lpstat", "touch " + dir + "/asked\necho 'system default destination: stand-in'");
  WriteShellScript(bin / "lp", "n=$(ls " + dir + " | grep -c '^done')\n"
                     "echo \"$@\" > " + dir + "/args.$n\n"
                     "cat > " + dir + "/job.$n\n"
                     "touch " + dir + "/done.$n");

  ASSERT_TRUE(session.Start("PATH='" + bin.string() + "':$PATH '" + MANUSCRIPT1_PATH + "'\necho EXIT=$?\nsleep 30\n"));

  // The menu opens first: Enter takes the first section.
  ASSERT_TRUE(session.WaitForText("Esc to cancel")) << session.Pane();
  session.Keys("Enter");
  ASSERT_TRUE(session.WaitForText("<Q>uit")) << session.Pane();
  EXPECT_FALSE(std::filesystem::exists(jobs / "asked"));
  session.Keys("p");
  if (printerAttached) {
    ASSERT_TRUE(WaitUntil([&] {
      return session.Shows("<E>pson dot matrix compatible ? E") || session.Shows("Printer not ready");
    })) << session.Pane();
    session.Keys("Escape");
    // The status row back: a key straight after Esc would read as Alt with it.
    ASSERT_TRUE(WaitUntil([&] {
      return !session.Shows("compatible ?") && !session.Shows("Printer not ready") && session.Shows("<Q>uit");
    })) << session.Pane();
    session.Keys("q");
    ASSERT_TRUE(session.WaitForText("EXIT=0")) << session.Pane();
    EXPECT_FALSE(std::filesystem::exists(jobs / "asked"));
    return;
  }
  ASSERT_TRUE(session.WaitForText("<E>pson dot matrix compatible ? E")) << session.Pane();
  EXPECT_TRUE(std::filesystem::exists(jobs / "asked"));
  session.Keys("h");
  ASSERT_TRUE(session.WaitForText("s<C>reen only ? (or Esc) S")) << session.Pane();
  session.Keys("s");
  ASSERT_TRUE(session.WaitForText("Printing page length: 66")) << session.Pane();
  session.Keys("Enter");
  ASSERT_TRUE(session.WaitForText("Pause after each page ? (Y/N) N")) << session.Pane();
  session.Keys("Enter");
  ASSERT_TRUE(session.WaitForText("Use alternative line drawing characters ? (Y/N) N")) << session.Pane();
  session.Keys("Enter");

  // The job is handed over once the printer output has been idle a while,
  // with the viewer still running.
  std::filesystem::path job = jobs / "job.0";
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(jobs / "done.0"); }, 15s))
      << session.Pane();
  EXPECT_EQ(session.Pane().find("EXIT="), std::string::npos);
  EXPECT_EQ(FileBytes(jobs / "args.0"), "-o raw\n");

  session.Keys("q");
  ASSERT_TRUE(session.WaitForText("EXIT=0")) << session.Pane();

  std::string printed = FileBytes(job);
  std::string header = "\x1B&l66P" + std::string(72, ' ') + "1.\r\n\r\n\r\n\r\n\r\n\r\n";
  ASSERT_GE(printed.size(), header.size());
  EXPECT_EQ(printed.substr(0, header.size()), header);
  EXPECT_NE(printed.find("\r\n1. WHAT DOS IS\r\n"), std::string::npos);
  // The section ends with the "~" line before the next section: a page break,
  // a page that holds only its header and the empty line the mark leaves, and
  // the fill to 66 lines.
  std::size_t lastBreak = printed.rfind('\f');
  ASSERT_NE(lastBreak, std::string::npos);
  std::string lastPage = printed.substr(lastBreak + 1);
  ASSERT_GE(lastPage.size(), 74u);
  EXPECT_TRUE(std::regex_match(lastPage.substr(0, 74), std::regex(" +[0-9]+\\."))) << lastPage;
  // The header line's end, five header lines, the mark's line, 59 lines of fill.
  EXPECT_EQ(lastPage.substr(74), LineEnds(1 + 5 + 1 + 59));
  // The quit handed over nothing more: one job only.
  EXPECT_FALSE(std::filesystem::exists(jobs / "job.1"));
}

}  // namespace
