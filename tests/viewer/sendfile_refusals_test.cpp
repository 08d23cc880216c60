// The send-to-file command before and while it writes: the overwrite
// question, names that cannot be created, write errors and Esc.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/posix_files.h"
#include "print_runs.h"

namespace {

// Files of this process cannot grow beyond the limit while it is in force: a
// stand-in for a disk with that many bytes free.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_ = nullptr;
};

const EmbeddedContent& TwoLines() {
  static const EmbeddedContent& module = [] () -> const EmbeddedContent& {
    ModulePlan plan;
    plan.lines = {"First", "Second"};
    return BuildModule(plan);
  }();
  return module;
}
const std::string TwoLinesFile = "\r\n\r\nFirst\r\nSecond\r\n";

std::vector<Word> SendTo(const std::string& name) {
  return Keys({{Key::Char('t'), Key::Char('w')}, Typed(name), {Key::Enter}});
}

std::string MessageOf(const OutputRun& run, std::size_t length) { return run.last.Text(25, 1, int(length)); }

TEST(SendFileRefusals, ExistingFileAnswers) {
  struct Case {
    const char* name;
    std::vector<Word> answer;
    bool exists;
    std::string content;
  } cases[] = {
      {"N", {Key::Char('n')}, true, "old content"},
      {"Esc", {Key::Esc}, true, "old content"},
      {"Y", {Key::Char('y')}, true, TwoLinesFile},
      {"Enter", {Key::Enter}, true, TwoLinesFile},
      // The create emptied the file and the cancel erased it.
      {"Y then Esc", {Key::Char('y'), AtNextPoll, Key::Esc}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    WriteFileBytes(folder.DriveC() / "OLD.TXT", "old content");
    OutputRun run = RunWithOutputs(TwoLines(), Keys({SendTo("old.txt"), c.answer}), folder);
    EXPECT_EQ(std::filesystem::exists(folder.DriveC() / "OLD.TXT"), c.exists);
    if (c.exists) {
      EXPECT_EQ(FileBytes(folder.DriveC() / "OLD.TXT"), c.content);
    }
    EXPECT_NE(run.last.Text(25).find("<Q>uit"), std::string::npos) << run.last.Text(25);
  }
}

TEST(SendFileRefusals, QuestionOverTheStatusRow) {
  ScratchFolder folder;
  WriteFileBytes(folder.DriveC() / "OLD.TXT", "old content");
  OutputRun run = RunWithOutputs(TwoLines(), SendTo("old.txt"), folder);
  EXPECT_EQ(MessageOf(run, 41), " File already exists, Overwrite? (Y/N) Y ");
  EXPECT_EQ(run.last.video.cursorColumn, 39);  // on the Y, 0-based
  EXPECT_FALSE(run.last.video.cursorHidden);
}

// Esc while a new file is written erases it too.
TEST(SendFileRefusals, EscWhileWritingErasesANewFile) {
  ScratchFolder folder;
  RunWithOutputs(TwoLines(), Keys({SendTo("new.txt"), {AtNextPoll, Key::Esc}}), folder);
  EXPECT_FALSE(std::filesystem::exists(folder.DriveC() / "new.txt"));
}

// A key other than Esc while the lines are written is dropped.
TEST(SendFileRefusals, OtherKeysWhileWritingAreDropped) {
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(
      TwoLines(), Keys({SendTo("new.txt"), {AtNextPoll, Key::Char('x'), AtNextPoll, Key::Down}}),
      folder);
  EXPECT_EQ(FileBytes(folder.DriveC() / "new.txt"), TwoLinesFile);
  EXPECT_NE(run.last.Text(25).find("<Q>uit"), std::string::npos) << run.last.Text(25);
}

// A read-only file opens for reading, so the question comes before the create fails.
TEST(SendFileRefusals, ReadOnlyFileIsAskedAbout) {
  ScratchFolder folder;
  std::filesystem::path locked = folder.DriveC() / "locked.txt";
  WriteFileBytes(locked, "kept");
  chmod(locked.c_str(), 0444);
  OutputRun run = RunWithOutputs(TwoLines(), SendTo("locked.txt"), folder);
  EXPECT_EQ(MessageOf(run, 41), " File already exists, Overwrite? (Y/N) Y ");
}

TEST(SendFileRefusals, NamesThatCannotBeCreated) {
  struct Case {
    const char* typed;
    bool readOnlyFileExists;
  } cases[] = {
      {"locked.txt", true},  // the question comes first, then the create fails
      {"subdir", false},     // a directory: no question, the create fails
      {"nope\\out.txt", false},
      // An empty name creates nothing.
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScratchFolder folder;
    std::filesystem::create_directory(folder.DriveC() / "subdir");
    std::filesystem::path locked = folder.DriveC() / "locked.txt";
    WriteFileBytes(locked, "kept");
    chmod(locked.c_str(), 0444);
    std::vector<Word> keys = SendTo(c.typed);
    if (c.readOnlyFileExists) keys.push_back(Key::Char('y'));
    auto before = std::distance(std::filesystem::directory_iterator(folder.DriveC()), {});
    OutputRun run = RunWithOutputs(TwoLines(), keys, folder);
    std::string message = std::string("  Cannot create ") + c.typed + ".  Press Esc.  ";
    EXPECT_EQ(MessageOf(run, message.size()), message);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.DriveC()), {}), before);
    EXPECT_EQ(FileBytes(locked), "kept");
  }
}

// A name DOS does not allow, or a FIFO that would wait for a writer, cannot be
// created: no question, no wait, no host file of that name.
TEST(SendFileRefusals, NamesDosRefusesAndFifosCannotBeCreated) {
  for (const char* typed : {"a*b.txt", "a?b", "a|b", "a<b", "a\"b", "a+b", "a,b", "a;b", "a=b", "a[b", "pipe"}) {
    SCOPED_TRACE(typed);
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder.DriveC() / "pipe").c_str(), 0666), 0);
    ::alarm(20);  // a wait that never ends fails the test
    OutputRun run = RunWithOutputs(TwoLines(), SendTo(typed), folder);
    ::alarm(0);
    std::string message = std::string("  Cannot create ") + typed + ".  Press Esc.  ";
    EXPECT_EQ(MessageOf(run, message.size()), message);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.DriveC()), {}), 1);  // the FIFO alone
  }
}

// The serial and further parallel ports are devices with nothing behind them:
// they exist, so the question comes first, and the first write fails.
TEST(SendFileRefusals, PortsWithNothingBehindThemAreAWriteError) {
  for (const char* typed : {"COM1", "com4", "AUX", "LPT2", "lpt3.txt"}) {
    SCOPED_TRACE(typed);
    ScratchFolder folder;
    OutputRun run = RunWithOutputs(TwoLines(), Keys({SendTo(typed), {Key::Char('y')}}), folder);
    EXPECT_EQ(MessageOf(run, 33), "  File write error.  Press Esc.  ");
    EXPECT_TRUE(std::filesystem::is_empty(folder.DriveC()));
    EXPECT_TRUE(run.printed.empty());
  }
}

TEST(SendFileRefusals, FullDeviceIsAWriteError) {
  ScratchFolder folder;
  OutputRunOptions options;
  options.moreDrives = {DriveConfig{'D', "/dev", false, "\\", {}}};
  // The device exists, so the overwrite question comes first.
  OutputRun run = RunWithOutputs(TwoLines(), Keys({SendTo("d:\\full"), {Key::Char('y')}}), folder, options);
  EXPECT_EQ(MessageOf(run, 33), "  File write error.  Press Esc.  ");
}

// Host files on which the first write that would take a file past 1,500
// bytes fails; the writes before and after it go through.
struct OneFailingWrite : PosixFiles {
  static constexpr long long Limit = 1500;
  bool failed = false;
  long Write(int fd, const void* buffer, std::size_t count) override {
    if (!failed && Seek(fd, 0, SEEK_CUR) + (long long)count > Limit) {
      failed = true;
      return -28;  // no space left
    }
    return PosixFiles::Write(fd, buffer, count);
  }
};

// The write fails while line 15 is written, of a range of 40 lines. The
// command stops there: while the message waits for Esc, the disk holds only
// what came before.
TEST(SendFileRefusals, WriteErrorInTheMiddleOfTheRangeStops) {
  ModulePlan plan;
  for (int n = 1; n <= 40; ++n) plan.lines.push_back(std::string(98, char('A' + n % 26)));
  std::string whole = "\r\n\r\n";
  for (const std::string& line : plan.lines) whole += line + "\r\n";
  ScratchFolder folder;
  OneFailingWrite files;
  OutputRunOptions options;
  options.files = &files;
  OutputRun run = RunWithOutputs(BuildModule(plan), SendTo("out.txt"), folder, options);
  EXPECT_TRUE(files.failed);
  EXPECT_EQ(MessageOf(run, 33), "  File write error.  Press Esc.  ");
  std::string written = FileBytes(folder.DriveC() / "out.txt");
  EXPECT_LE(written.size(), std::size_t(OneFailingWrite::Limit));
  EXPECT_EQ(written, whole.substr(0, written.size()));
}

// Esc at the message gives the status row back.
TEST(SendFileRefusals, MessageWaitsForEsc) {
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(TwoLines(), Keys({SendTo("nope\\out.txt"), {Key::Enter, Key::Esc}}),
                                 folder);
  EXPECT_NE(run.last.Text(25).find("<Q>uit"), std::string::npos) << run.last.Text(25);
}

// Bytes that reach the disk only when the file is closed can fail to be written
// too. The whole file (19 bytes) is still in the buffer when the command closes it;
// only 10 bytes fit.
TEST(SendFileRefusals, AFailedFinalWriteAtTheCloseIsAWriteError) {
  ScratchFolder folder;
  OutputRun run;
  {
    FileSizeLimit limit(10);
    run = RunWithOutputs(TwoLines(), SendTo("out.txt"), folder);
  }
  EXPECT_EQ(run.last.Text(25, 1, 33), "  File write error.  Press Esc.  ");
  EXPECT_EQ(FileBytes(folder.DriveC() / "out.txt"), "\r\n\r\nFirst\r");
}

}  // namespace
