/*
 * Checks how a host folder and the host's PATH become a DOS machine whose drive C is the host's
 * root. Host names are case-sensitive and may hold characters DOS cannot write, so several folders
 * can share one DOS name; much of the file makes sure such a name leads to the intended folder.
 * The tests build real folders in a scratch folder, compare the DOS strings and the drive's
 * exactFolders, and create files through DOS calls to see where they land. The last one starts a
 * real program in a folder that has been deleted.
 */
#include "host/host_machine_config.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/dos/dos_state.h"
#include "platform/dos/drive_paths.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "tests/support/host_stand_ins.h"
#include "tests/support/scratch_folder.h"

namespace {

// The members initialise in this order and each needs the one before it: a scratch folder /tmp/ab
// gives s = "/tmp/ab" and dosS = "C:\TMP\AB".
struct HostFolders : ::testing::Test {
  ScratchFolder scratch;
  std::string s = scratch.path.string();
  std::string dosS = "C:" + DosDirectory(s);

  void Folders(std::initializer_list<const char*> names) {
    for (const char* name : names) std::filesystem::create_directories(scratch.path / name);
  }
  // Splits a host path into the form exactFolders holds, without the root: "/tmp/ab/Case" becomes
  // "tmp", "ab", "Case" with the case kept.
  static std::vector<std::string> NamesOf(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& name : std::filesystem::path(path).relative_path()) names.push_back(name.string());
    return names;
  }
  // DOS function 3Ch and 3Eh on the name, put into DOS's own memory.
  static bool CreateAndClose(const std::string& name) {
    FarPtr text = Ptr(0x0080, 0);
    // The loop runs one step past the name to write the zero byte that ends a DOS file name.
    for (std::size_t i = 0; i <= name.size(); ++i) PokeByte(Offset(text, Word(i)), i < name.size() ? Byte(name[i]) : 0);
    Registers r;
    r.ax = 0x3C00;
    r.ds = text.segment;
    r.dx = text.offset;
    MsDos(r);
    // With carry set, AX holds an error code and no handle, so there is nothing to close.
    if (r.carry()) return false;
    r.bx = r.ax;
    r.ax = 0x3E00;
    MsDos(r);
    return true;
  }
};

TEST(DosDirectory, IsThePathFromTheRootInDosNames) {
  EXPECT_EQ(DosDirectory("/"), "\\");
  EXPECT_EQ(DosDirectory("/work/main"), "\\WORK\\MAIN");
  EXPECT_EQ(DosDirectory("/work//main/"), "\\WORK\\MAIN");
  EXPECT_EQ(DosDirectory("/tmp/a\\b/x;y/p*q"), "\\TMP\\A_B\\X_Y\\P_Q");
}

TEST_F(HostFolders, PathListKeepsTheEntriesDosCanUse) {
  // Case and CASE are two folders only on a case-sensitive file system, which these tests need.
  Folders({"bin", "tools", "x;evil", "back\\slash", "star*", "Case", "CASE", "bin/Sub"});
  struct Case {
    std::string host;
    std::string dos;
  };
  // Empty and missing entries go, and so do names DOS cannot write. Duplicates are judged by the
  // folder reached, not by spelling: bin, bin/ and tools/../bin count once, and the first one
  // keeps its place.
  const std::vector<Case> cases = {
      {s + "/bin:" + s + "/tools", dosS + "\\BIN;" + dosS + "\\TOOLS"},
      {"::" + s + "//bin/::", dosS + "\\BIN"},
      {s + "/x;evil:" + s + "/back\\slash:" + s + "/star*:" + s + "/bin", dosS + "\\BIN"},
      {s + "/missing:" + s + "/bin/none:" + s + "/tools", dosS + "\\TOOLS"},
      {s + "/bin:" + s + "/tools:" + s + "/bin/:" + s + "/tools/../bin", dosS + "\\BIN;" + dosS + "\\TOOLS"},
      {"bin:./tools:/", "BIN;.\\TOOLS;C:\\"},                                    // relative to the start folder
      {s + "/bin:bin:bin/Sub/..", dosS + "\\BIN"},                               // the same folder three times
      {s + "/CASE:" + s + "/Case", dosS + "\\CASE"},                            // one DOS name for two folders
      {"", ""},
  };
  for (const Case& c : cases) {
    // DosPathList can add to the drive's exactFolders, so each case starts with a fresh drive.
    DriveConfig drive;
    EXPECT_EQ(DosPathList(c.host, s, drive), c.dos) << c.host;
  }
}

// An entry whose DOS name leads to another folder is left out: the program
// would be looked for there.
TEST_F(HostFolders, PathEntryLeftOutWhereItsDosNameLeadsToAnotherFolder) {
  Folders({"Case/bin", "CASE/bin"});
  DriveConfig drive;
  // With this entry the DOS name CASE already stands for the host folder Case, so nothing below
  // its sibling CASE can be reached by that name.
  drive.exactFolders = {NamesOf(s + "/Case")};
  EXPECT_EQ(DosPathList(s + "/CASE/bin:" + s + "/Case/bin", s + "/Case", drive), dosS + "\\CASE\\BIN");
  std::vector<std::vector<std::string>> exact = {NamesOf(s + "/Case"), NamesOf(s + "/Case/bin")};
  // Both entries have the same DOS name, so the string above cannot tell which was kept. The added
  // folder Case/bin can.
  EXPECT_EQ(drive.exactFolders, exact);
}

TEST_F(HostFolders, PathKeepsWholeEntriesWithinTheLookupsLength) {
  std::string deep = "d" + std::string(60, 'x');
  std::string host;
  // Six entries of more than 62 characters cannot fit into 255, so some have to be dropped whole.
  for (char c = 'a'; c <= 'f'; ++c) {
    std::filesystem::create_directories(scratch.path / (deep + c));
    host += s + "/" + deep + c + ":";
  }
  Folders({"bin"});
  host += s + "/bin";
  DriveConfig drive;
  std::string dos = DosPathList(host, s, drive);
  EXPECT_LE(dos.size(), 255u);
  std::string each = dosS + "\\" + UpperCase(deep);
  // An entry takes each plus its letter and a semicolon. With a dosS of 30 characters each is 92,
  // so (255 - 35) / 94 = 2 entries are kept, and the list is 2 * 94 + 34 = 222 characters long.
  std::size_t kept = (255 - (dosS.size() + 5)) / (each.size() + 2);  // what fits beside the last entry
  ASSERT_GT(kept, 0u);
  std::string expected;
  for (std::size_t i = 0; i < kept; ++i) expected += each + char('A' + i) + ";";
  EXPECT_EQ(dos, expected + dosS + "\\BIN");
}

// Started beside a sibling that differs only in case, and in a folder whose
// name DOS cannot write, a relative name leads into the start folder itself,
// and so do its full path and a way back to it through its parent.
TEST_F(HostFolders, CurrentDirectoryMapsBackToTheStartFolder) {
  // Every start folder used below has a rival with the same DOS name: x/a\b and x/a_b are both
  // A_B, and for Up/case/in the parents differ in case too.
  Folders({"x/Case", "x/CASE", "x/CAse", "x/a\\b", "x/a_b", "Up/case/in", "up/case/in", "UP/CASE/IN"});
  SteeredFiles files;
  for (const char* start : {"x/Case", "x/a\\b", "Up/case/in"}) {
    SCOPED_TRACE(start);
    std::string folder = s + "/" + start;
    InstallHost(HostServices{nullptr, nullptr, &files, nullptr, nullptr});
    ResetMachine(HostMachineConfig(folder, 25));
    std::string back = "..\\" + DosNameOf(std::filesystem::path(folder).filename().string()) + "\\back.txt";
    for (const std::string& name : {std::string("here.txt"), DosDirectory(folder) + "\\full.txt", back}) {
      EXPECT_TRUE(CreateAndClose(name)) << name;
    }
    for (const char* made : {"here.txt", "full.txt", "back.txt"}) {
      EXPECT_TRUE(std::filesystem::exists(folder + "/" + made)) << made;
    }
    InstallHost(HostServices{});
  }
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path)) {
    // Three names in each of three start folders make nine files.
    count += entry.is_regular_file();
  }
  EXPECT_EQ(count, 9u);  // and none anywhere else
}

TEST_F(HostFolders, HostMachineConfigMapsTheHostOntoDriveC) {
  Folders({"bin"});
  setenv("PATH", (s + "/bin:/nowhere-at-all").c_str(), 1);
  MachineConfig config = HostMachineConfig(s, 43, {"7"});
  EXPECT_EQ(config.rows, 43);
  ASSERT_EQ(config.drives.size(), 1u);
  EXPECT_EQ(config.drives[0].letter, 'C');
  EXPECT_EQ(config.drives[0].hostRoot, "/");
  EXPECT_TRUE(config.drives[0].fixed);
  EXPECT_EQ(config.drives[0].currentDirectory, DosDirectory(s));
  EXPECT_EQ(config.currentDrive, 'C');
  EXPECT_EQ(config.arguments, std::vector<std::string>{"7"});
  auto& env = config.environment;
  EXPECT_NE(std::find(env.begin(), env.end(), "PATH=" + dosS + "\\BIN"), env.end());
}

// Started in a folder that was deleted, the program says so and ends with 1
// before it touches the terminal or a file.
TEST_F(HostFolders, DeletedStartFolder) {
  std::filesystem::path gone = scratch.path / "parent" / "gone";
  std::filesystem::create_directories(gone);
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  pid_t child = fork();
  if (child == 0) {
    dup2(err[1], STDERR_FILENO);
    // A process may stay in a folder that has been removed, and the program started next inherits
    // it. The codes 99 and 98 tell a failed setup from the program's own 1.
    if (chdir(gone.c_str()) != 0 || rmdir(gone.c_str()) != 0) _exit(99);
    execl(KEY_ECHO_PROGRAM, KEY_ECHO_PROGRAM, nullptr);
    _exit(98);
  }
  // The read loop ends when no write end is open any more, so the parent's copy must go first or
  // the loop would wait for ever.
  close(err[1]);
  std::string message;
  char buffer[256];
  // Reading comes before waitpid, so a child with much to say cannot block on a full pipe.
  for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) message.append(buffer, std::size_t(n));
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(message, std::string(KEY_ECHO_PROGRAM) + ": the folder it was started in no longer exists\n");
  EXPECT_TRUE(std::filesystem::is_empty(gone.parent_path()));
}

}  // namespace
