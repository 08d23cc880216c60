// Directory search, path search, full-path expansion, the current directory
// and program execution, on a temporary drive D:.
#include <filesystem>

#include "platform/runtime/runtime.h"
#include "runtime_fixture.h"

using PathsTest = RuntimeTest;

TEST_F(PathsTest, FindFirstSetsDosError) {
  Start();
  // The content is five bytes long, which is the size the search must report.
  MakeFile("PROG.EXE", "12345");
  SearchRec found;
  FindFirst("D:\\PROG.EXE", AnyFileAttr, found);
  EXPECT_EQ(DosError, 0);
  EXPECT_EQ(found.name.Str(), "PROG.EXE");
  EXPECT_EQ(found.size, 5);
  FindFirst("D:\\NONE.EXE", AnyFileAttr, found);
  EXPECT_NE(DosError, 0);
}

TEST_F(PathsTest, FSearchTriesTheNameThenEachDirectory) {
  Start();
  MakeFile("HERE.EXE");
  MakeFile("BIN/ONE.EXE");
  MakeFile("TOOLS/TWO.EXE");
  MakeFile("WORK/TWO.EXE/inside");  // a directory of that name does not count
  MakeFile("WORK/THREE.EXE");
  struct Case {
    const char* name;
    const char* list;
    const char* found;
  };
  // A file found under the bare name comes back without a directory. For TWO.EXE the search passes
  // over the directory of that name in WORK and the empty list entry, then adds no second
  // backslash after "TOOLS\". "D:WORK" is relative to the drive's current directory and is
  // returned as written. A name that matches only a directory gives an empty result.
  const Case cases[] = {
      {"HERE.EXE", "D:\\BIN", "HERE.EXE"},
      {"ONE.EXE", "D:\\NONE;D:\\BIN", "D:\\BIN\\ONE.EXE"},
      {"TWO.EXE", "D:\\WORK;;D:\\TOOLS\\", "D:\\TOOLS\\TWO.EXE"},
      {"BIN", "D:\\", ""},
      {"THREE.EXE", "D:\\BIN;D:WORK", "D:WORK\\THREE.EXE"},
      {"MISSING.EXE", "D:\\BIN;D:\\TOOLS", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FSearch(c.name, c.list).Str(), c.found) << c.name << " in " << c.list;

  ChDir("C:");  // from drive C:, a directory "D:" is D:'s current one, with no "\" put in
  ASSERT_EQ(IOResult(), 0);
  EXPECT_EQ(FSearch("HERE.EXE", "D:").Str(), "D:HERE.EXE");
}

TEST_F(PathsTest, FExpandGivesTheFullUpperCasedPath) {
  MachineConfig config;
  Start(config);
  std::filesystem::create_directories(root / "WORK" / "SUB");
  // The relative cases below are all expanded from this directory.
  ChDir("D:\\WORK");
  ASSERT_EQ(IOResult(), 0);
  struct Case {
    const char* path;
    const char* full;
  };
  const Case cases[] = {
      {"prog.exe", "D:\\WORK\\PROG.EXE"},
      {"sub\\..\\.\\x.txt", "D:\\WORK\\X.TXT"},
      {"..\\..\\a", "D:\\A"},
      {"\\a\\.\\b\\..\\c", "D:\\A\\C"},
      {"d:file", "D:\\WORK\\FILE"},
      {"D:\\", "D:\\"},
      {"", "D:\\WORK"},
      {"sub\\", "D:\\WORK\\SUB\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(FExpand(c.path).Str(), c.full) << '"' << c.path << '"';
}

// A current directory deeper than DOS's 64 bytes (a host folder the program
// was started in) is not cut into another folder: DOS refuses to give it, and
// a relative path stays relative, where it still names the right file.
TEST_F(PathsTest, CurrentDirectoryTooDeepForDosIsNeverCut) {
  std::string deep = std::string(40, 'A') + "\\" + std::string(40, 'B');
  Start();
  std::filesystem::create_directories(root / std::string(40, 'A') / std::string(40, 'B'));
  ChDir("D:\\" + deep);
  ASSERT_EQ(IOResult(), 0);
  EXPECT_EQ(FExpand("prog.exe").Str(), "PROG.EXE");
  EXPECT_EQ(FExpand("\\abs\\prog.exe").Str(), "D:\\ABS\\PROG.EXE");
  MakeFile(std::string(40, 'A') + "/" + std::string(40, 'B') + "/PROG.EXE");
  EXPECT_EQ(FSearch("PROG.EXE", "").Str(), "PROG.EXE");
}

TEST_F(PathsTest, ChDirAndGetDir) {
  Start();
  std::filesystem::create_directories(root / "WORK");
  String dir;
  GetDir(0, dir);
  EXPECT_EQ(dir.Str(), "D:\\");

  ChDir("d:\\work");
  EXPECT_EQ(IOResult(), 0);
  GetDir(0, dir);
  EXPECT_EQ(dir.Str(), "D:\\WORK");
  // Drive 0 means the current drive and 4 means D:, counting from A: as 1, so both give the same
  // directory here.
  GetDir(4, dir);
  EXPECT_EQ(dir.Str(), "D:\\WORK");

  ChDir("D:\\NONE");
  // Code 3 is a missing path and 15 an invalid drive. Reading the result also resets it, so each
  // ChDir starts with no failure pending.
  EXPECT_EQ(IOResult(), 3);
  ChDir("Q:");
  EXPECT_EQ(IOResult(), 15);
  GetDir(0, dir);
  EXPECT_EQ(dir.Str(), "D:\\WORK") << "a failed change leaves the directory";

  ChDir("C:");
  EXPECT_EQ(IOResult(), 0);
  GetDir(0, dir);
  // Only the drive letter is compared, since the test sets no directory on C:. Index 1 is the
  // string's first character.
  EXPECT_EQ(dir[1], 'C');
}

TEST_F(PathsTest, ExecReportsThroughDosError) {
  Start();
  MakeFile("DATA.TXT");
  struct Case {
    const char* path;
    Integer dosError;
  };
  // A missing file in an existing directory gives 2, a missing directory gives 3.
  const Case cases[] = {
      {"C:\\BIN\\TRUE", 0},
      {"D:\\MISSING.EXE", 2},
      {"D:\\NONE\\PROG.EXE", 3},
  };
  for (const Case& c : cases) {
    // The preset -1 shows that Exec also stores the 0 of a success.
    DosError = -1;
    Exec(c.path, "one two");
    EXPECT_EQ(DosError, c.dosError) << c.path;
  }
}
