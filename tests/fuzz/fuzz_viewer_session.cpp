/*
 * Runs the viewer inside the fuzzing process on scripted keys, with its file access confined to
 * one scratch folder. A session begins with EmptyScratchFolder and any files for drive C:, then
 * StartViewerProgram takes the machine from ScratchMachine and the keys from FuzzKeys. Static
 * wrappers around the headless host's services check paths and decide when each key arrives. The
 * folder, the typed-ahead flags, the wrappers and the viewer's variables belong to the whole
 * process, so only one session can run at a time. The Require functions then compare the viewer's
 * variables and screen with what must hold, and abort on a difference.
 */
#include "tests/fuzz/fuzz_viewer_session.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>

#include "exec/launcher.h"
#include "host/headless/headless.h"
#include "host/headless/headless_console.h"
#include "platform/machine/host.h"
#include "platform/machine/memory.h"
#include "screen/input.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/keystrokes.h"
#include "tests/support/place_content.h"
#include "tests/support/scratch_folder.h"
#include "viewer/key_loop.h"
#include "viewer/main_program.h"
#include "viewer/printer_codes.h"
#include "viewer/prompts.h"
#include "viewer/search.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

namespace fs = std::filesystem;

namespace {

// Made at the first call and shared from then on, so the guards, the printer file and drive C:
// agree on one root.
const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

// Lies in the scratch folder itself, so EmptyScratchFolder removes it along with the files of
// drive C:.
fs::path PrinterFile() { return Scratch().path / "lpt1"; }

// Every path the emulated DOS hands to the host must lie in the scratch
// folder; one that leaves it stops the run before anything is touched.
void RequireInside(const std::string& path, const char* operation) {
  fs::path normal = fs::path(path).lexically_normal();
  fs::path root = Scratch().path.lexically_normal();
  // Compares whole path components after "." and ".." are folded: with the root /tmp/ab,
  // /tmp/ab/../x and /tmp/abc both count as outside. Reaching the root's end means that the path
  // begins with all of it.
  auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), normal.begin(), normal.end());
  FUZZ_REQUIRE(rootEnd == root.end(), std::string(operation) + " outside the scratch folder: " + path);
}

struct GuardedFiles : HostFiles {
  HostFiles* real = nullptr;
  int Open(const std::string& path, Access access) override {
    RequireInside(path, "open");
    return real->Open(path, access);
  }
  int Create(const std::string& path, bool exclusive) override {
    RequireInside(path, "create");
    return real->Create(path, exclusive);
  }
  // Calls on a handle carry no path to check; Open and Create checked it when they gave the handle
  // out.
  long Read(int fd, void* buffer, std::size_t count) override { return real->Read(fd, buffer, count); }
  long Write(int fd, const void* buffer, std::size_t count) override { return real->Write(fd, buffer, count); }
  long long Seek(int fd, long long offset, int whence) override { return real->Seek(fd, offset, whence); }
  int Close(int fd) override { return real->Close(fd); }
  int Dup(int fd) override { return real->Dup(fd); }
  std::optional<HostStat> Stat(const std::string& path) override {
    RequireInside(path, "stat");
    return real->Stat(path);
  }
  std::optional<std::vector<std::string>> ListDirectory(const std::string& path) override {
    RequireInside(path, "list");
    return real->ListDirectory(path);
  }
  int Unlink(const std::string& path) override {
    RequireInside(path, "unlink");
    return real->Unlink(path);
  }
  int MakeDirectory(const std::string& path) override {
    RequireInside(path, "mkdir");
    return real->MakeDirectory(path);
  }
  int RemoveDirectory(const std::string& path) override {
    RequireInside(path, "rmdir");
    return real->RemoveDirectory(path);
  }
  int Rename(const std::string& from, const std::string& to) override {
    RequireInside(from, "rename");
    RequireInside(to, "rename");
    return real->Rename(from, to);
  }
  int SetWritable(const std::string& path, bool writable) override {
    RequireInside(path, "chmod");
    return real->SetWritable(path, writable);
  }
  std::optional<HostDiskSpace> DiskSpace(const std::string& path) override {
    RequireInside(path, "disk space");
    return real->DiskSpace(path);
  }
};

// Nothing of the host is run: a program the launcher finds (only a file that T
// wrote into the scratch folder can be one) fails to start, as a file without
// execute permission would.
struct GuardedProcesses : HostProcesses {
  ChildRun Run(const std::string& hostPath, const std::vector<std::string>&,
               const std::vector<std::string>&) override {
    RequireInside(hostPath, "run");
    return ChildRun{-EACCES, 0};
  }
};

// Runs parallel to the headless console's keys. Both lists must grow together, or a flag would
// apply to another key.
std::vector<bool> TypedAhead;  // by the index of the key in the script

// Hands the script's next key to the program when it waits for one, or when it
// only tests for one and the key is typed ahead.
struct PacedConsole : HostConsole {
  HeadlessConsole* script = nullptr;
  void Present() override {}
  void Beep() override {}
  void WaitForInput(int timeoutMs) override {
    // Once the script is used up, next lies past the last flag; the size test makes that count as
    // not typed ahead.
    bool typedAhead = script->next < TypedAhead.size() && TypedAhead[script->next];
    // A timeout of 0 is a mere test for a key. Returning here leaves the key in the script until
    // the program really waits, so a busy loop that polls does not use up keys meant for a later
    // prompt.
    if (timeoutMs == 0 && !typedAhead) return;
    script->WaitForInput(timeoutMs);
  }
};

// Must follow InstallHeadlessHost each time, since it wraps whatever services are installed. Run
// twice in a row, files.real would point at files itself and recurse without end, and the cast
// would leave script null. The wrappers are static because the host uses them after this returns.
void InstallPacingAndGuards() {
  static PacedConsole console;
  static GuardedFiles files;
  static GuardedProcesses processes;
  HostServices services = Host();
  console.script = dynamic_cast<HeadlessConsole*>(services.console);
  files.real = services.files;
  services.console = &console;
  services.files = &files;
  services.processes = &processes;
  InstallHost(services);
}

// The values a fresh program starts with, for what start-up does not set itself.
void ResetViewerVariables() {
  // These variables outlive one input; a value left standing would make a result depend on the
  // inputs run before it.
  CurrentKey = 0;
  ExtendedKey = 0;
  InsertMode = 1;
  WindowDepth = 0;
  SearchTextUpper = "";
  NextSearchLine = 0;
  RepeatSearchMode = 0;
  EnterRepeatsSearch = 0;
  LineBuffer = "";
  PrinterIsHp = 0;
  PageLength = 66;
  PageNumber = 1;
  for (auto& code : PrinterCodes) code = "";
  AltLineDrawing = 0;
  ContinueNextPage = 1;
  PauseEachPage = 0;
  LinesOnPage = 0;
  PrintJobEnded = false;
  RangeFirstLine = 0;
  RangeLastLine = 0;
  LastPromptKey = 0;
  PromptKey = 0;
  LastIoFailed = 0;
  RunResult = 0;
}

// Each word holds the scan code in its high byte and the character in its low byte: 1769h is scan
// code 17h with "i". FuzzKeys picks by position, so inserting or reordering entries changes what
// saved inputs type.
constexpr Word NamedKeys[] = {
    Key::Up, Key::Down, Key::Left, Key::Right, Key::PgUp, Key::PgDn, Key::Home, Key::End,
    Key::CtrlPgUp, Key::CtrlPgDn, Key::Tab, Key::ShiftTab, Key::CtrlLeft, Key::CtrlRight, Key::F10, Key::AltC,
    Key::Esc, Key::Enter, Key::Space, Key::Backspace, Key::Del, Key::Ins,
    0x1769, 0x2166, 0x1372, 0x1474, 0x1970, 0x326D, 0x2D78, 0x1071,  // i f r t p m x q
    0x1177, 0x1F73, 0x2E63, 0x1579, 0x316E, 0x2368, 0x1265,          // w s c y n h e
    0x2267, 0x266C, 0x1559, 0x314E, 0x1E41,                          // g l Y N A
    0x0231, 0x0332, 0x0433, 0x0534, 0x0635, 0x0736, 0x0837, 0x0938, 0x0A39, 0x0B30,  // 1..9 0
};

}  // namespace

// A module is built when its choice is first asked for and then lives as long as the process,
// which lets Embedded keep its address. Any choice other than 1 to 3 gives the fixture.
const EmbeddedContent& FuzzModule(int choice) {
  switch (choice) {
    case 1: {
      static const EmbeddedContent& module = ModuleFromSource(TutorialSource(1));
      return module;
    }
    case 2: {
      static const EmbeddedContent& module = ModuleFromSource(TutorialSource(2));
      return module;
    }
    case 3: {
      static const EmbeddedContent& module = ModuleFromSource(TutorialSource(3));
      return module;
    }
    default: return FixtureModule();
  }
}

MachineConfig ScratchMachine(int adapterChoice) {
  MachineConfig machine;
  // Only the low two bits count, so any number is accepted: 6 gives the CGA, as 2 does.
  switch (adapterChoice & 3) {
    case 0: machine.rows = 25; break;
    case 1: machine.rows = 50; break;
    case 2: machine.adapter = AdapterProfile::Cga; break;
    case 3:
      machine.adapter = AdapterProfile::Mda;
      machine.startMode = 7;
      break;
  }
  machine.drives = {DriveConfig{'C', Scratch().DriveC().string(), true, "\\", {}}};
  machine.currentDrive = 'C';
  machine.environment = {};
  return machine;
}

void EmptyScratchFolder() {
  for (const auto& entry : fs::directory_iterator(Scratch().path)) fs::remove_all(entry.path());
  // The loop has removed the folder behind drive C: with everything else, so it is made anew.
  fs::create_directories(Scratch().DriveC());
}

void PutFileOnDriveC(const std::string& name, const std::string& bytes) {
  // Writes directly to the host, not through the emulated DOS. Call it after EmptyScratchFolder,
  // which would delete the file.
  WriteFileBytes(Scratch().DriveC() / name, bytes);
}

void StartViewerProgram(const EmbeddedContent& module, const MachineConfig& machine, const ScriptedKeys& keys,
                        bool printerReady) {
  // The order matters: the guards wrap the headless host just installed, and the keys, their
  // flags, the variables and the content must be in place before ViewerInit, which may already
  // read them. The module is kept by address and must outlive the session.
  ResetMachine(machine);
  InstallHeadlessHost(keys.keys, printerReady ? PrinterFile().string() : "");
  TypedAhead = keys.typedAhead;
  InstallPacingAndGuards();
  ResetViewerVariables();
  Embedded = &module;
  PlaceContentForTest(module);
  StartUnits();
  ViewerInit();
}

void AddFuzzKeys(const ScriptedKeys& keys) {
  AddScriptedKeys(keys.keys);
  // Appended in step with the keys: behind a script of five, the first new flag gets index 5, like
  // its key.
  TypedAhead.insert(TypedAhead.end(), keys.typedAhead.begin(), keys.typedAhead.end());
}

ScriptedKeys FuzzKeys(const std::uint8_t* data, std::size_t size, std::size_t limit) {
  ScriptedKeys script;
  bool ahead = false;
  auto add = [&](Word key) {
    script.keys.push_back(key);
    script.typedAhead.push_back(ahead);
    ahead = false;
  };
  // The limit counts keys, not bytes; a 9Fh marker uses a byte but adds no key.
  for (std::size_t i = 0; i < size && script.keys.size() < limit; ++i) {
    std::uint8_t b = data[i];
    if (b < 0x9F) {
      // The table has 52 entries, so byte 00h and byte 34h (52) both give Key::Up.
      add(NamedKeys[b % std::size(NamedKeys)]);
    } else if (b == 0x9F) {
      // Holds for the next key added, whichever kind it is. Two markers in a row act as one, and
      // one with no key behind it has no effect.
      ahead = true;
    } else if (b < 0xFF) {
      // A0h becomes a blank (20h) and FEh becomes "~" (7Eh). C1h gives 2041h, an "A" under the
      // fixed scan code 20h.
      add(Word(0x2000 | (0x20 + (b - 0xA0) % 0x5F)));
    } else if (i + 2 < size) {
      // High byte first: FF 1C 0D gives 1C0Dh. With fewer than two bytes left, the FFh is dropped
      // and a byte behind it is decoded on its own.
      add(Word(data[i + 1] << 8 | data[i + 2]));
      i += 2;
    }
  }
  return script;
}

bool HasBreakKey(const std::vector<Word>& keys) {
  for (Word key : keys) {
    // A zero word counts as well; FuzzKeys makes one from FF 00 00.
    if (key == CtrlBreakKey || key == 0) return true;
  }
  return false;
}

std::vector<Byte> ScreenCells(int fromRow, int toRow) {
  // A row takes 160 bytes, 80 cells of character and attribute, so row 25 starts at 24 * 160 =
  // 3840. The result is a copy that later drawing does not change.
  const Byte* cells = HostAddress(Ptr(VideoSeg, Word((fromRow - 1) * 160)));
  return std::vector<Byte>(cells, cells + (toRow - fromRow + 1) * 160);
}

void RequireViewInvariants(const char* where) {
  // Checked first because the subtraction below wraps: TopLine 0 would agree with a TopOffset of
  // FFFFh.
  FUZZ_REQUIRE(TopLine >= 1, std::string(where) + ": TopLine is 0");
  FUZZ_REQUIRE(TopOffset == Word(TopLine - 1), std::string(where) + ": TopOffset " + std::to_string(TopOffset) +
                                                  " with TopLine " + std::to_string(TopLine));
  FUZZ_REQUIRE(HorizontalOffset <= 193,
              std::string(where) + ": HorizontalOffset " + std::to_string(HorizontalOffset));
}

void RequireStatusRowsIntact(const char* where) {
  // Both rows are copied before DrawStatusRows paints over them; taken afterwards, the copies
  // would always match.
  std::vector<Byte> top = ScreenCells(1, 1);
  std::vector<Byte> bottom = ScreenCells(ScreenRows, ScreenRows);
  DrawStatusRows();
  FUZZ_REQUIRE(top == ScreenCells(1, 1), std::string(where) + ": the top status row is not as drawn");
  FUZZ_REQUIRE(bottom == ScreenCells(ScreenRows, ScreenRows),
              std::string(where) + ": the bottom status row is not as drawn");
}
