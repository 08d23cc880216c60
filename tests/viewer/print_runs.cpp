#include "print_runs.h"

#include "platform/machine/host.h"
#include "tests/support/viewer_in_process.h"
#include "viewer/printing.h"

namespace {

// Holds the script itself, so that a test decides which keys come while the
// viewer only tests for one.
struct WatchingConsole : HostConsole {
  std::vector<Word> script;
  std::size_t next = 0;
  OutputRun* run = nullptr;
  void Present() override {}
  void WaitForInput(int timeoutMs) override {
    if (!KeyboardBufferEmpty()) return;
    if (timeoutMs == 0) {
      ScreenSnapshot screen = TakeScreenSnapshot();
      run->bottomRows.push_back(screen.Text(screen.video.rows));
      if (next < script.size() && script[next] == AtNextPoll) {
        ++next;
        HandOver();
      }
      return;
    }
    if (next < script.size() && script[next] == AtNextPoll) ++next;
    if (next == script.size()) throw KeysExhausted{};
    HandOver();
  }
  void Beep() override { ++run->beeps; }

  void HandOver() {
    if (next < script.size()) PushKeystroke(script[next++]);
  }
};

struct RecordingPrinter : HostPrinter {
  Byte status = 0;
  std::string* sent = nullptr;
  Byte Status() override { return status; }
  bool Write(const Byte* bytes, std::size_t count) override {
    sent->append(reinterpret_cast<const char*>(bytes), count);
    return true;
  }
  void Idle() override {}
  void Finish() override {}
};

}  // namespace

OutputRun RunWithOutputs(const EmbeddedContent& module, const std::vector<Word>& keys,
                         const ScratchFolder& folder, const OutputRunOptions& options) {
  OutputRun run;
  MachineConfig machine;
  machine.drives = {DriveConfig{'C', folder.DriveC().string(), true, "\\", {}}};
  machine.drives.insert(machine.drives.end(), options.moreDrives.begin(), options.moreDrives.end());
  ResetMachine(machine);
  std::filesystem::path printerFile = folder.path / "lpt1";
  InstallHeadlessHost({}, printerFile.string());

  HostServices services = Host();
  static WatchingConsole console;
  static RecordingPrinter recorder;
  console.script = keys;
  console.next = 0;
  console.run = &run;
  services.console = &console;
  if (options.files != nullptr) services.files = options.files;
  if (options.printerStatus != 0) {
    recorder.status = options.printerStatus;
    recorder.sent = &run.printed;
    services.printer = &recorder;
  }
  InstallHost(services);

  AltLineDrawing = 0;
  ContinueNextPage = 1;
  RunMainProgramHere(module);
  run.last = TakeScreenSnapshot();
  if (options.printerStatus == 0) run.printed = FileBytes(printerFile);
  return run;
}

std::vector<Word> Typed(const std::string& text) {
  std::vector<Word> keys;
  for (char c : text) keys.push_back(Key::Char(c));
  return keys;
}

std::string PageHeader(int pageNumber) {
  std::string number = std::to_string(pageNumber);
  return std::string(73 - number.size(), ' ') + number + "." + LineEnds(6);
}

std::string FixtureSecondSectionOutput() {
  const std::string box(12, '\xC4');
  return "Boxes and programs\r\n"
         "\xDA" + box + "\xBF\r\n"
         "\xB3 C:\\>DIR    \xB3\r\n"
         "\xC0" + box + "\xD9\r\n"
         "[X:DIR /W]Press X to list the directory in wide form.\r\n"
         "[X:  ECHO hello there]Press X to say hello.\r\n"
         "The last line of the second section.\r\n";
}

std::string LineEnds(int count) {
  std::string ends;
  for (int i = 0; i < count; ++i) ends += "\r\n";
  return ends;
}
