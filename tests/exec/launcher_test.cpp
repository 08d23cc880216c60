// The launcher: the search for the program, the swap drive and name, and the
// swapped and unswapped runs through the hooks.
#include <filesystem>
#include <string>
#include <vector>

#include "exec/launcher.h"
#include "exec/swap_space.h"
#include "exec_machine.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"

namespace {

// What the hooks were given; the prepare answers as a test wants.
struct HookRecord {
  bool prepareAnswer = true;
  Word execAnswer = 0;
  std::vector<std::string> swapNames;
  std::vector<std::string> paths, tails;
  FarPtr lastToSave;
  FarPtr divideVectorInChild;
  int releases = 0;
};
// Global because the hooks are plain functions that cannot reach the fixture; SetUp puts it back
// to its defaults before each test.
HookRecord Hooks;

bool RecordPrepare(FarPtr lastToSave, String swapName) {
  Hooks.lastToSave = lastToSave;
  Hooks.swapNames.push_back(swapName.Str());
  return Hooks.prepareAnswer;
}
Word RecordExec(String& path, String& cmdLine) {
  Hooks.paths.push_back(path.Str());
  Hooks.tails.push_back(cmdLine.Str());
  // Read at the moment a child would run, so a test can tell which set of interrupt vectors the
  // launcher had in force.
  Hooks.divideVectorInChild = GetIntVec(0x00);
  return Hooks.execAnswer;
}
void RecordRelease() { ++Hooks.releases; }

// DOS 4301h on an ASCIIZ name placed in the PC's memory.
bool SetAttributes(const std::string& dosName, Word attributes) {
  String& name = StringInMemory(0x400, dosName + '\0');
  FarPtr text = FromLinear(LongWord(reinterpret_cast<const Byte*>(&name) + 1 - HostAddress(Ptr(0, 0))));
  Registers regs;
  regs.ax = 0x4301;
  regs.cx = attributes;
  regs.ds = text.segment;
  regs.dx = text.offset;
  MsDos(regs);
  return !regs.carry();
}

struct LauncherTest : ExecMachine {
  FarPtr startupDivideVector;
  void SetUp() override {
    config.drives[0].currentDirectory = "\\WORK";
    std::filesystem::create_directories(root / "D" / "WORK");
    Hooks = HookRecord{};
  }
  // Start binds the real hooks, so the recording ones have to go in after it. The start-up divide
  // vector is read between two SwapVectors calls: the first exchanges the saved vectors in, the
  // second puts the run time's own back.
  void StartWithRecordingHooks() {
    Start();
    SwapVectors();
    startupDivideVector = GetIntVec(0x00);
    SwapVectors();
    PrepareSwapHook = RecordPrepare;
    ExecHook = RecordExec;
    ReleaseSwapHook = RecordRelease;
  }
  // Launches a name with an empty tail and returns the path the swapped run was given, or an empty
  // string when that hook was not reached. RunResult starts at 0xBEEF so that a 0 or 2 seen
  // afterwards must have been stored by this launch.
  std::string Launched(const std::string& name) {
    Hooks.paths.clear();
    RunResult = 0xBEEF;
    LaunchProgram(String(name), "");
    return Hooks.paths.empty() ? std::string() : Hooks.paths.back();
  }
};

TEST_F(LauncherTest, FindsTheProgramInTheSearchOrder) {
  struct Case {
    std::vector<std::string> files;  // under drive D:
    std::string name;
    std::string path;  // what the swapped run is given; empty: not found
  };
  // Each row holds at least one file that a wrong search order or a missing extension step would
  // pick or miss, so the returned path tells which step matched.
  const std::vector<Case> cases = {
      {{"WORK/TOOL", "BIN/TOOL.COM"}, "TOOL", "TOOL"},                  // the name itself first, unchanged
      {{"BIN/TOOL", "BIN/TOOL.COM"}, "TOOL", "D:\\BIN\\TOOL"},           // then along PATH, expanded
      {{"BIN/TOOL.COM", "BIN/TOOL.EXE"}, "TOOL", "D:\\BIN\\TOOL.COM"},   // then .com
      {{"BIN/TOOL.EXE"}, "tool", "D:\\BIN\\TOOL.EXE"},                   // then .exe
      {{"WORK/TOOL.EXE", "BIN/TOOL.COM"}, "TOOL", "D:\\BIN\\TOOL.COM"},  // .com along PATH before .exe
      {{"WORK/TOOL.COM", "BIN/TOOL.COM"}, "TOOL", "D:\\WORK\\TOOL.COM"}, // the current directory before PATH
      {{"BIN/TOOL.COM"}, "TOOL.COM", "D:\\BIN\\TOOL.COM"},
      {{"TOOL.COM"}, "..\\TOOL", ""},                                     // a dot anywhere: no extension tries
      {{"TOOL.COM"}, "..\\TOOL.COM", "..\\TOOL.COM"},
  };
  for (const Case& c : cases) {
    // One entry without and one with a closing backslash: both forms must join with the name to a
    // single backslash, and the empty folder in front must be passed over.
    config.environment = {"PATH=D:\\EMPTY;D:\\BIN\\"};
    // The rounds share one drive folder, so the files of the previous row are removed; a leftover
    // could be found in place of the row's own.
    std::filesystem::remove_all(root / "D" / "BIN");
    std::filesystem::remove_all(root / "D" / "TOOL.COM");
    std::filesystem::remove_all(root / "D" / "WORK");
    std::filesystem::create_directories(root / "D" / "WORK");
    for (const std::string& f : c.files) MakeFile("D/" + f);
    std::filesystem::create_directories(root / "D" / "EMPTY");
    StartWithRecordingHooks();
    // SetUp clears the record once per test, but the check on swapNames below needs it empty in
    // every round.
    Hooks = HookRecord{};
    EXPECT_EQ(Launched(c.name), c.path) << c.name;
    EXPECT_EQ(RunResult, c.path.empty() ? 2 : 0) << c.name;
    EXPECT_EQ(Hooks.swapNames.empty(), c.path.empty()) << c.name;  // no swap space when not found
  }
}

TEST_F(LauncherTest, EmptyNameIsNotFoundInTheRootOrASubdirectory) {
  for (const char* directory : {"\\", "\\WORK"}) {
    config.drives[0].currentDirectory = directory;
    config.environment = {"PATH=D:\\WORK"};
    MakeFile("D/WORK/TOOL.COM");
    StartWithRecordingHooks();
    EXPECT_EQ(Launched(""), "") << directory;
    EXPECT_EQ(RunResult, 2) << directory;
    // Launched clears the paths but not the swap names, so this also shows that no earlier round
    // asked for swap space.
    EXPECT_TRUE(Hooks.swapNames.empty()) << directory;
  }
}

TEST_F(LauncherTest, WithoutPathOnlyTheCurrentDirectoryIsSearched) {
  MakeFile("D/BIN/TOOL.COM");
  StartWithRecordingHooks();
  EXPECT_EQ(Launched("TOOL"), "");
  EXPECT_EQ(RunResult, 2);
  // The machine is not restarted: the second launch must look at the disk again and not keep the
  // first failure.
  MakeFile("D/WORK/TOOL.COM");
  EXPECT_EQ(Launched("TOOL"), "D:\\WORK\\TOOL.COM");
}

TEST_F(LauncherTest, SwappedRunUnderTheStartUpVectorsWithTheHeapTopAndReleased) {
  MakeFile("D/WORK/TOOL.COM");
  StartWithRecordingHooks();
  FarPtr runTimeDivideVector = GetIntVec(0x00);
  // With equal vectors the comparisons below would hold even if the launcher exchanged nothing.
  ASSERT_NE(runTimeDivideVector, startupDivideVector);
  Hooks.execAnswer = 11;
  LaunchProgram("TOOL.COM", "a b  c ");
  EXPECT_EQ(RunResult, 11);
  EXPECT_EQ(Hooks.lastToSave, HeapPtr());
  // The tail has to arrive with its double blank and its closing blank, neither trimmed nor split.
  EXPECT_EQ(Hooks.tails, std::vector<std::string>{"a b  c "});
  EXPECT_EQ(Hooks.divideVectorInChild, startupDivideVector);
  EXPECT_EQ(GetIntVec(0x00), runTimeDivideVector);
  EXPECT_EQ(Hooks.releases, 1);

  Hooks.execAnswer = 1;  // the swap-out failed: released, not tried again without swapping
  LaunchProgram("TOOL.COM", "");
  EXPECT_EQ(RunResult, 1);
  EXPECT_EQ(Hooks.releases, 2);
  // The recording hook stands in for the swapped run, so any run counted here would come from a
  // fallback to the unswapped way.
  EXPECT_EQ(processes.runs, 0);
}

TEST_F(LauncherTest, WithoutSwapSpaceTheProgramRunsUnswappedAndLoadErrorsArriveUnchanged) {
  MakeFile("D/WORK/TOOL.COM");
  std::filesystem::create_directories(root / "D" / "WORK" / "SUB");
  StartWithRecordingHooks();
  // A refused preparation sends the launcher down the unswapped way, which starts the child
  // through the recorded host processes and not through ExecHook.
  Hooks.prepareAnswer = false;
  FarPtr runTimeVector = GetIntVec(0x00);
  FarPtr vectorInChild;
  processes.during = [&] { vectorInChild = GetIntVec(0x00); };
  LaunchProgram("TOOL.COM", "x");
  EXPECT_EQ(RunResult, 0);
  EXPECT_EQ(processes.runs, 1);
  EXPECT_EQ(processes.args, std::vector<std::string>{"x"});
  EXPECT_EQ(vectorInChild, startupDivideVector);
  EXPECT_EQ(GetIntVec(0x00), runTimeVector);
  EXPECT_TRUE(Hooks.paths.empty());
  // Nothing was prepared, so there is nothing to release; the swapped way releases once per
  // launch, even after a failure.
  EXPECT_EQ(Hooks.releases, 0);

  LaunchProgram("SUB", "");  // a directory: found, then refused by the load
  EXPECT_EQ(RunResult, 5);
  processes.result.error = -2;  // the host could not start it
  LaunchProgram("TOOL.COM", "");
  EXPECT_EQ(RunResult, 2);
}

TEST_F(LauncherTest, UnswappedChildThatDoesNotFitGives8) {
  MakeFile("D/WORK/TOOL.COM");
  // 0xF000 paragraphs are 983,040 bytes, more than the 640 KiB of conventional memory, so DOS
  // error 8 (not enough memory) comes back before the host starts anything.
  config.childParagraphs = 0xF000;
  StartWithRecordingHooks();
  Hooks.prepareAnswer = false;
  LaunchProgram("TOOL.COM", "");
  EXPECT_EQ(RunResult, 8);
  EXPECT_EQ(processes.runs, 0);
}

TEST_F(LauncherTest, SwapFileGoesToAFixedDiskAndTheCurrentDriveStays) {
  struct Case {
    const char* what;
    bool cExists, cFixed;
    char current;
    std::string swapName;
  };
  for (const Case& c : {Case{"current fixed", true, true, 'D', "D:\\zqswap1.$$$"},
                        Case{"A: current, C: fixed", true, true, 'A', "C:\\zqswap1.$$$"},
                        Case{"A: current, C: removable", true, false, 'A', "A:\\zqswap1.$$$"},
                        Case{"A: current, no C:", false, false, 'A', "A:\\zqswap1.$$$"}}) {
    // Keeps D: alone and drops the A: and C: that the previous round added.
    config.drives.resize(1);
    // D: is a fixed disk only while it is the current drive; in the A: rounds C: is the one drive
    // that can be fixed.
    config.drives[0].fixed = c.current == 'D';
    AddDrive('A', false, "\\DOCS");
    std::filesystem::create_directories(root / "A" / "DOCS");
    if (c.cExists) {
      AddDrive('C', c.cFixed, "\\TEMP");
      std::filesystem::create_directories(root / "C" / "TEMP");
    }
    config.currentDrive = c.current;
    // The program lies in the current directory of the current drive, A:\DOCS or D:\WORK, so the
    // plain name is found without PATH.
    MakeFile(std::string(1, c.current) + (c.current == 'A' ? "/DOCS" : "/WORK") + "/TOOL.COM");
    StartWithRecordingHooks();
    Hooks.swapNames.clear();
    LaunchProgram("TOOL.COM", "");
    ASSERT_EQ(Hooks.swapNames.size(), 1u) << c.what;
    EXPECT_EQ(Hooks.swapNames[0], c.swapName) << c.what;
    String dir;
    // Drive 0 is the current drive and 3 is C:. Looking for a fixed disk must leave the current
    // drive and the directories of both as they were, and no I/O error pending.
    GetDir(0, dir);
    EXPECT_EQ(dir.Str(), c.current == 'A' ? "A:\\DOCS" : "D:\\WORK") << c.what;
    if (c.cExists) {
      GetDir(3, dir);
      EXPECT_EQ(dir.Str(), "C:\\TEMP") << c.what;
    }
    EXPECT_EQ(IOResult(), 0);
  }
}

TEST_F(LauncherTest, DefaultDriveIsFixedByItsMediaDescriptor) {
  AddDrive('A', false);
  AddDrive('E', true);
  // E: is set up as fixed but its folder does not exist; changing to it still succeeds, yet the
  // answer must be false.
  config.drives.back().hostRoot = (root / "missing").string();
  Start();
  for (auto [drive, fixed] : {std::pair{"D:", true}, std::pair{"A:", false}, std::pair{"E:", false}}) {
    ChDir(drive);
    ASSERT_EQ(IOResult(), 0) << drive;
    EXPECT_EQ(DefaultDriveIsFixed(), fixed) << drive;
  }
}

TEST_F(LauncherTest, SwapNameDigitStepsOverFilesLeftBehindAndKeepsItsValue) {
  MakeFile("D/WORK/TOOL.COM");
  MakeFile("D/zqswap1.$$$");  // left behind by a run that ended at once
  StartWithRecordingHooks();
  LaunchProgram("TOOL.COM", "");
  // The recording prepare creates no file, so zqswap2 is still free here and the digit stays at 2.
  LaunchProgram("TOOL.COM", "");
  std::filesystem::remove(root / "D" / "zqswap1.$$$");
  LaunchProgram("TOOL.COM", "");  // digit 1 is free again, but the digit never goes down
  EXPECT_EQ(Hooks.swapNames, (std::vector<std::string>{"D:\\zqswap2.$$$", "D:\\zqswap2.$$$", "D:\\zqswap2.$$$"}));
  EXPECT_EQ(SwapNameTemplate.Str(), "zqswap2.$$$");
  EXPECT_FALSE(std::filesystem::exists(root / "D" / "zqswap1.$$$"));

  // Takes digits 2 to 9. The free digit 1 does not help, because the search goes upwards from the
  // digit in the template.
  for (char digit = '2'; digit <= '9'; ++digit) MakeFile(std::string("D/zqswap") + digit + ".$$$");
  Hooks.swapNames.clear();
  LaunchProgram("TOOL.COM", "");  // every name taken: no swap file, so it runs without swapping
  // The prepare is still called, with an empty name; without EMS the real one refuses that.
  EXPECT_EQ(Hooks.swapNames, std::vector<std::string>{""});
  EXPECT_EQ(SwapNameTemplate.Str(), "zqswap9.$$$");
}

// A program path that does not fit where it goes (80 characters for the path
// found, 63 for the swapped load, 79 for the run without swapping) fails the
// run with 3, which the viewer shows as "Cannot execute": the program that the
// cut path would name never runs.
TEST_F(LauncherTest, PathTooLongForItsRunIsNeverCut) {
  struct Case {
    std::size_t foundLength;  // D:\\DDD...D\\TOOL.COM
    bool swapSpace;
    Word result;
    bool prepared, swappedRun, unswappedRun;
  };
  const Case cases[] = {
      {63, true, 0, true, true, false},    {64, true, 3, true, false, false},   {64, false, 0, true, false, true},
      {79, false, 0, true, false, true},   {80, false, 3, false, false, false}, {80, true, 3, false, false, false},
      {81, false, 3, false, false, false}, {81, true, 3, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.foundLength) + (c.swapSpace ? " with swap space" : " without"));
    std::string folder(c.foundLength - 12, 'D');
    std::string path = "D:\\" + folder + "\\TOOL.COM";
    ASSERT_EQ(path.size(), c.foundLength);
    std::size_t nameStart = folder.size() + 4;
    MakeFile("D/" + folder + "/TOOL.COM");
    for (std::size_t cut : {63, 79, 80}) {  // what each cut would name
      if (cut > nameStart && cut < path.size()) MakeFile("D/" + folder + "/" + path.substr(nameStart, cut - nameStart));
    }
    config.environment = {"PATH=D:\\" + folder};
    processes.runs = 0;
    StartWithRecordingHooks();
    Hooks = HookRecord{};
    Hooks.prepareAnswer = c.swapSpace;
    LaunchProgram("TOOL", "");
    EXPECT_EQ(RunResult, c.result);
    EXPECT_EQ(Hooks.swapNames.size(), c.prepared ? 1u : 0u);
    EXPECT_EQ(Hooks.releases, c.prepared && c.swapSpace ? 1 : 0);
    EXPECT_EQ(Hooks.paths, c.swappedRun ? std::vector<std::string>{path} : std::vector<std::string>{});
    EXPECT_EQ(processes.runs, c.unswappedRun ? 1 : 0);
    if (c.unswappedRun) {
      EXPECT_EQ(processes.hostPath, (root / "D" / folder / "TOOL.COM").string());
    }
  }
}

// The first look, for the name itself, takes an entry of any attribute: a
// hidden system file of that name is run as named, before PATH.
TEST_F(LauncherTest, TheNameItselfIsFoundWhateverItsAttributes) {
  config.environment = {"PATH=D:\\BIN"};
  MakeFile("D/WORK/TOOL");
  MakeFile("D/BIN/TOOL.COM");
  struct Case {
    const char* what;
    Word attributes;
  } cases[] = {{"hidden", HiddenAttr}, {"system", SysFileAttr}, {"hidden and system", HiddenAttr | SysFileAttr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithRecordingHooks();
    ASSERT_TRUE(SetAttributes("D:\\WORK\\TOOL", c.attributes));
    SearchRec entry;
    FindFirst("D:\\WORK\\TOOL", 0, entry);
    ASSERT_NE(DosError, 0) << "a search for normal files must miss it";
    Launched("TOOL");
    EXPECT_EQ(RunResult, 0);
    EXPECT_EQ(Hooks.paths, std::vector<std::string>{"TOOL"});
  }
}

}  // namespace
