/*
 * Runs the whole viewer in this process with scripted keys and gathers what it printed, showed and
 * rang. RunWithOutputs sets up the machine and a headless host first, then swaps in its own
 * console and, if asked, a recording printer, and only then starts the program. The console feeds
 * keys as the viewer polls or waits, and the results are collected after the run. The remaining
 * functions build key scripts and expected printout text.
 */
#include "print_runs.h"

#include "platform/machine/host.h"
#include "tests/support/host_stand_ins.h"
#include "tests/support/viewer_in_process.h"
#include "viewer/printer_codes.h"

namespace {

// Hands the script's keys over one at a time, so that a test decides which keys
// come while the viewer only tests for one.
struct ScriptConsole : HostConsole {
  std::vector<Word> script;
  std::size_t next = 0;
  void Present() override {}
  void WaitForInput(int timeoutMs) override {
    if (!KeyboardBufferEmpty()) return;
    // A zero timeout is a mere test for a key: it gets one only when the marker is next in the
    // script, and then the key behind the marker.
    if (timeoutMs == 0) {
      if (next < script.size() && script[next] == AtNextPoll) {
        ++next;
        HandOver();
      }
      return;
    }
    // A real wait skips a marker that no poll has used up, so its key still arrives. With the
    // script used up, the exception ends the run instead of blocking.
    if (next < script.size() && script[next] == AtNextPoll) ++next;
    if (next == script.size()) throw KeysExhausted{};
    HandOver();
  }
  void Beep() override {}

  void HandOver() {
    if (next < script.size()) PushKeystroke(script[next++]);
  }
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

  // Taken after the headless host is installed, so services not replaced below stay as they are,
  // including the printer bound to the file.
  HostServices services = Host();
  // The installed services point to these objects, so they are static; the assignments below clear
  // the script position and the beep count of the previous run.
  static ScriptConsole script;
  static WatchingConsole console;
  static RecordingPrinter recorder;
  script = ScriptConsole{};
  script.script = keys;
  console = WatchingConsole{};
  console.inner = &script;
  console.atPoll = [&run] {
    if (!KeyboardBufferEmpty()) return;
    ScreenSnapshot screen = TakeScreenSnapshot();
    run.bottomRows.push_back(screen.Text(screen.video.rows));
  };
  services.console = &console;
  if (options.files != nullptr) services.files = options.files;
  if (options.printerStatus != 0) {
    recorder = RecordingPrinter{};
    recorder.status = options.printerStatus;
    services.printer = &recorder;
  }
  InstallHost(services);

  // These settings outlast a run within the process, so they are set again before each start;
  // answers given during a run still carry over to its later jobs.
  AltLineDrawing = 0;
  ContinueNextPage = 1;
  RunMainProgramHere(module);
  run.last = TakeScreenSnapshot();
  run.printed = options.printerStatus == 0 ? FileBytes(printerFile) : recorder.printed;
  run.beeps = console.beeps;
  return run;
}

std::vector<Word> Typed(const std::string& text) {
  std::vector<Word> keys;
  for (char c : text) keys.push_back(Key::Char(c));
  return keys;
}

// The number ends at column 73: page 10 gets 71 blanks. The six line ends close the number line
// and add five empty lines, so a 66-line page has 60 left for text.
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
