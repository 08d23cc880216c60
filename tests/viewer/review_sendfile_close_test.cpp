// Send to file on a disk that fills up while the last buffer waits: the bytes
// that reach the disk only when the file is closed can fail to be written too.
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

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
  static const EmbeddedContent& module = []() -> const EmbeddedContent& {
    ModulePlan plan;
    plan.lines = {"First", "Second"};
    return BuildModule(plan);
  }();
  return module;
}

std::vector<Word> SendTo(const std::string& name) {
  return Keys({{Key::Char('t'), Key::Char('w')}, Typed(name), {Key::Enter}});
}

// The whole file (19 bytes) is still in the buffer when the command closes it;
// only 10 bytes fit.
TEST(SendFileClose, AFailedFinalWriteIsAWriteError) {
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
