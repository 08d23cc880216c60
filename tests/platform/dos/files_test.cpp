// Files and handles through interrupt 21h on a temporary drive.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "dos_fixture.h"

namespace {

struct FilesTest : DosTest {
  void SetUp() override { Reset(); }

  // The mode goes into AL: 0 opens for reading, 1 for writing, 2 for both. A failure is recorded
  // but does not stop the test, and the error code is then returned as if it were a handle.
  Word Open(const std::string& path, Byte mode) {
    Registers r = CallWithPath(Word(0x3D00 | mode), path);
    EXPECT_FALSE(r.carry()) << path;
    return r.ax;
  }
  // The buffer at 400h lies beyond the path at 0 and the data written from 200h. The string is cut
  // to the count DOS returns in AX, so a read near the end gives a shorter string and one at the
  // end an empty one.
  std::string Read(Word handle, Word count) {
    Registers r;
    r.ax = 0x3F00;
    r.bx = handle;
    r.cx = count;
    r.ds = ScratchSegment;
    r.dx = 0x400;
    r = Dos21(r);
    EXPECT_FALSE(r.carry());
    return std::string(reinterpret_cast<const char*>(HostAddress(Ptr(ScratchSegment, 0x400))), r.ax);
  }
};

TEST_F(FilesTest, CreateWriteSeekAndReadBack) {
  Registers created = CallWithPath(0x3C00, "D:\\Notes.Txt");
  ASSERT_FALSE(created.carry());
  Word handle = created.ax;
  EXPECT_GE(handle, 5);  // 0 to 4 are the standard handles
  Registers written = WriteToHandle(handle, "hello, world");
  EXPECT_FALSE(written.carry());
  EXPECT_EQ(written.ax, 12);
  EXPECT_FALSE(CallWithHandle(0x3E00, handle).carry());
  EXPECT_EQ(FileContent("Notes.Txt"), "hello, world");  // the name as the program gave it

  handle = Open("d:\\NOTES.TXT", 2);
  // The cases depend on their order. Each read runs to the end of the 12 bytes, so the last case,
  // relative to the current position, starts at 12 and moves by -12 to 0. From the end, -5 gives
  // 12 - 5 = 7.
  struct SeekCase {
    Word ax;
    LongInt offset;
    LongWord position;
    const char* rest;
  } cases[] = {
      {0x4200, 7, 7, "world"},
      {0x4200, 0, 0, "hello, world"},
      {0x4202, -5, 7, "world"},
      {0x4201, -12, 0, "hello, world"},
  };
  for (const SeekCase& c : cases) {
    // The signed offset travels as two words, high in CX and low in DX: -5 becomes FFFFh and
    // FFFBh. The new position comes back the same way in DX and AX.
    Registers moved = CallWithHandle(c.ax, handle, Word(LongWord(c.offset) >> 16), Word(c.offset));
    EXPECT_FALSE(moved.carry());
    EXPECT_EQ(LongWord(moved.dx) << 16 | moved.ax, c.position) << std::hex << c.ax << " " << c.offset;
    EXPECT_EQ(Read(handle, 100), c.rest) << std::hex << c.ax << " " << c.offset;
  }
  EXPECT_EQ(Read(handle, 100), "");  // at the end
}

// A created file is open for reading and writing, so what is written can be
// read back through the same handle (as the swap file is).
TEST_F(FilesTest, CreatedFilesReadBackThroughTheirOwnHandle) {
  for (Word ax : {Word(0x3C00), Word(0x5B00)}) {
    Registers created = CallWithPath(ax, "D:\\BOTHWAYS.DAT");
    ASSERT_FALSE(created.carry()) << std::hex << ax;
    ASSERT_FALSE(WriteToHandle(created.ax, "written, then read").carry()) << std::hex << ax;
    // Writing left the pointer at the end, so without this seek to 0 the read would return
    // nothing.
    ASSERT_FALSE(CallWithHandle(0x4200, created.ax).carry()) << std::hex << ax;
    EXPECT_EQ(Read(created.ax, 100), "written, then read") << std::hex << ax;
    CallWithHandle(0x3E00, created.ax);
    // Function 5Bh refuses a name that exists, so the file from the 3Ch round has to go before the
    // next one.
    std::filesystem::remove(root / "BOTHWAYS.DAT");
  }
}

TEST_F(FilesTest, FailuresGiveDosErrorCodes) {
  MakeFile("sub/file.dat");
  std::filesystem::create_directories(root / "folder");
  // Error 2 means the last name is missing and 3 that the folder or drive before it is. A folder
  // can be neither opened nor deleted as a file, which gives 5. Access mode 3 does not exist,
  // hence 12, and 80 reports that the file is already there.
  struct Case {
    Word ax;
    const char* path;
    Word error;
  } cases[] = {
      {0x3C00, "D:\\MISSING\\NEW.DAT", 3},
      {0x3D00, "D:\\NOFILE.DAT", 2},
      {0x3D00, "D:\\MISSING\\FILE.DAT", 3},
      {0x3D00, "Q:\\FILE.DAT", 3},
      {0x3D00, "D:\\FOLDER", 5},
      {0x3D03, "D:\\SUB\\FILE.DAT", 12},
      {0x4100, "D:\\NOFILE.DAT", 2},
      {0x4100, "D:\\FOLDER", 5},
      {0x5B00, "D:\\SUB\\FILE.DAT", 80},
      {0x4300, "D:\\NOFILE.DAT", 2},
  };
  for (const Case& c : cases) {
    Registers r = CallWithPath(c.ax, c.path);
    EXPECT_TRUE(r.carry()) << std::hex << c.ax << " " << c.path;
    EXPECT_EQ(r.ax, c.error) << std::hex << c.ax << " " << c.path;
  }
  EXPECT_EQ(FileContent("sub/file.dat"), "x");  // 5Bh left the existing file alone
  // None of these handles was opened, so close, read and write all fail with 6, invalid handle.
  ExpectDosError(CallWithHandle(0x3E00, 12), 6);
  ExpectDosError(CallWithHandle(0x3F00, 19, 1), 6);
  ExpectDosError(CallWithHandle(0x4000, 200, 1), 6);
}

TEST_F(FilesTest, CreateNewMakesAFileOnlyOnce) {
  Registers first = CallWithPath(0x5B00, "D:\\ONCE.$$$");
  ASSERT_FALSE(first.carry());
  CallWithHandle(0x3E00, first.ax);
  // The different case must still find the first file; on a host that tells case apart, a plain
  // lookup would miss it and create a second one.
  ExpectDosError(CallWithPath(0x5B00, "d:\\once.$$$"), 80);
}

// Root may write to a file of mode 0444, so the host alone would let these calls through when the
// tests run as root. The refusal therefore has to come from the DOS side looking at the mode.
TEST_F(FilesTest, ReadOnlyIsRefusedByDosItselfEvenForRoot) {
  std::filesystem::path path = MakeFile("LOCKED.TXT", "keep");
  ::chmod(path.c_str(), 0444);
  ExpectDosError(CallWithPath(0x3D01, "D:\\LOCKED.TXT"), 5);
  ExpectDosError(CallWithPath(0x3D02, "D:\\LOCKED.TXT"), 5);
  // Creating over an existing file would empty it, so read-only must be checked before the file is
  // truncated; the content is compared below.
  ExpectDosError(CallWithPath(0x3C00, "D:\\LOCKED.TXT"), 5);
  ExpectDosError(CallWithPath(0x4100, "D:\\LOCKED.TXT"), 5);
  EXPECT_EQ(FileContent("LOCKED.TXT"), "keep");
  Word handle = Open("D:\\LOCKED.TXT", 0);
  EXPECT_EQ(Read(handle, 10), "keep");
  ExpectDosError(WriteToHandle(handle, "no"), 5);  // opened for reading only

  Registers attributes = CallWithPath(0x4300, "D:\\LOCKED.TXT");
  EXPECT_EQ(attributes.cx & 0x01, 0x01);
  // Setting attributes to 0 takes read-only off, and the delete that failed above then succeeds.
  ASSERT_FALSE(CallWithPath(0x4301, "D:\\LOCKED.TXT", 0).carry());
  EXPECT_FALSE(CallWithPath(0x4100, "D:\\LOCKED.TXT").carry());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FilesTest, AttributesSetAtCreateAndChangedLater) {
  Registers created = CallWithPath(0x3C00, "D:\\SWAP.$$$", 0x06);
  ASSERT_FALSE(created.carry());
  CallWithHandle(0x3E00, created.ax);
  // The 06h asked for is hidden 02h plus system 04h; creation adds archive 20h, which makes 26h.
  EXPECT_EQ(CallWithPath(0x4300, "D:\\swap.$$$").cx, 0x26);  // hidden, system, archive
  ASSERT_FALSE(CallWithPath(0x4301, "D:\\SWAP.$$$", 0x01).carry());
  // Setting replaces the whole set rather than adding to it, so 26h becomes 01h and archive is
  // gone too.
  EXPECT_EQ(CallWithPath(0x4300, "D:\\SWAP.$$$").cx, 0x01);
  struct stat info {};
  ::stat((root / "SWAP.$$$").c_str(), &info);
  EXPECT_EQ(info.st_mode & S_IWUSR, 0u);  // the host's owner write bit carries read-only
  // 10h is the directory bit, which can't be given to a file.
  ExpectDosError(CallWithPath(0x4301, "D:\\SWAP.$$$", 0x10), 5);
}

// The handle that made it may still write; everything after sees a read-only file.
TEST_F(FilesTest, AFileCreatedReadOnlyIsReadOnlyOnTheHostToo) {
  for (Word ax : {Word(0x3C00), Word(0x5B00)}) {
    SCOPED_TRACE(testing::Message() << std::hex << ax);
    Registers created = CallWithPath(ax, "D:\\LOCKED.$$$", 0x01);
    ASSERT_FALSE(created.carry());
    EXPECT_FALSE(WriteToHandle(created.ax, "made").carry());
    CallWithHandle(0x3E00, created.ax);
    EXPECT_EQ(CallWithPath(0x4300, "D:\\LOCKED.$$$").cx, 0x21);
    struct stat info {};
    ::stat((root / "LOCKED.$$$").c_str(), &info);
    EXPECT_EQ(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH), 0u);
    ExpectDosError(CallWithPath(0x3D01, "D:\\LOCKED.$$$"), 5);
    EXPECT_EQ(FileContent("LOCKED.$$$"), "made");
    ASSERT_FALSE(CallWithPath(0x4301, "D:\\LOCKED.$$$", 0).carry());
    ASSERT_FALSE(CallWithPath(0x4100, "D:\\LOCKED.$$$").carry());
  }
}

// Reading a handle opened for writing only is refused, whatever is behind it.
TEST_F(FilesTest, AWriteOnlyHandleCannotBeRead) {
  MakeFile("OUT.DAT", "data");
  for (const char* name : {"D:\\OUT.DAT", "NUL"}) {
    Word handle = Open(name, 1);
    Registers read;
    read.ax = 0x3F00;
    read.bx = handle;
    read.cx = 4;
    read.ds = ScratchSegment;
    read.dx = 0x400;
    ExpectDosError(Dos21(read), 5);
    CallWithHandle(0x3E00, handle);
  }
}

TEST_F(FilesTest, NamesMatchHostNamesIgnoringCase) {
  MakeFile("Docs/ReadMe.txt", "found");
  // The spellings cover other case, forward slashes, dot parts and a path without a drive, which
  // uses the current drive D:. Folder x does not exist, so x/.. has to cancel out by name before
  // the host is asked.
  for (const char* name : {"D:\\DOCS\\README.TXT", "d:\\docs\\readme.txt", "D:/Docs/./x/../ReadMe.TXT", "\\DOCS\\README.TXT"}) {
    Registers r = CallWithPath(0x3D00, name);
    ASSERT_FALSE(r.carry()) << name;
    EXPECT_EQ(Read(r.ax, 10), "found") << name;
    CallWithHandle(0x3E00, r.ax);
  }
  // Changes the current folder of D:, from which the bare file name below is then resolved.
  ASSERT_FALSE(CallWithPath(0x3B00, "D:\\docs").carry());
  Registers relative = CallWithPath(0x3D00, "readme.TXT");
  ASSERT_FALSE(relative.carry());
  EXPECT_EQ(Read(relative.ax, 10), "found");
}

TEST_F(FilesTest, DuplicateSharesTheFilePointer) {
  MakeFile("DATA.BIN", "0123456789");
  Word handle = Open("D:\\DATA.BIN", 2);
  Registers dup = CallWithHandle(0x4500, handle);
  ASSERT_FALSE(dup.carry());
  EXPECT_NE(dup.ax, handle);
  EXPECT_EQ(Read(handle, 4), "0123");
  // The duplicate carries on at 4, where the first handle stopped, and moves the shared pointer to
  // 7, so the first handle's last read gives 789.
  EXPECT_EQ(Read(dup.ax, 3), "456");
  EXPECT_FALSE(CallWithHandle(0x3E00, dup.ax).carry());
  EXPECT_EQ(Read(handle, 10), "789");  // the original stays open
}

TEST_F(FilesTest, FullDeviceWritesNothingAndSaysSo) {
  DriveConfig dev;
  dev.letter = 'E';
  // On Linux /dev/full refuses writes with a no-space error, which gives a full disk without
  // filling one. The new drive exists only after the Reset below.
  dev.hostRoot = "/dev";
  config.drives.push_back(dev);
  Reset();
  Word handle = Open("E:\\FULL", 1);
  Registers written = WriteToHandle(handle, "data");
  // A full disk is no DOS error: carry stays clear, and a program learns of it only by comparing
  // AX with the count it asked for.
  EXPECT_FALSE(written.carry());
  EXPECT_EQ(written.ax, 0);  // fewer bytes than asked: the disk is full
  EXPECT_EQ(CallWithHandle(0x4400, handle).dx & 0x80, 0x80);  // a character device on the host
}

// Names with a character DOS does not allow name no file: open, create,
// delete, attributes and the folder functions fail as on DOS, and no host
// file of that name appears.
TEST_F(FilesTest, NamesDosRefusesReachNoHostFile) {
  MakeFile("sub/file.dat");
  const std::string refused[] = {"a*b.txt", "a?b", "a|b", "a<b", "a>b", "a\"b", "a+b", "a,b", "a;b",
                                 "a=b",     "a[b", "a]b", "a:b", "a\x01b", "a\x1F", "sub\\a+b", "a*\\file.dat"};
  for (const std::string& name : refused) {
    for (Word ax : {Word(0x3C00), Word(0x5B00), Word(0x3D00), Word(0x3D02), Word(0x4100), Word(0x4300), Word(0x3900),
                    Word(0x3B00)}) {
      ExpectDosError(CallWithPath(ax, "D:\\" + name), 3);
      ExpectDosError(CallWithPath(ax, name), 3);
    }
  }
  EXPECT_EQ(EntriesBelowRoot(), 2u);  // sub and its file, nothing more
}

// A host FIFO or socket would make the open wait for a partner: it is refused
// at once. A device that takes bytes at once opens as before.
TEST_F(FilesTest, HostFilesThatWouldWaitAreRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0666), 0);
  int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = (root / "sock").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::alarm(20);  // a wait that never ends fails the test
  for (const char* name : {"D:\\PIPE", "D:\\SOCK"}) {
    for (Word ax : {Word(0x3D00), Word(0x3D01), Word(0x3D02), Word(0x3C00)}) {
      ExpectDosError(CallWithPath(ax, name), 5);
    }
  }
  ::alarm(0);
  ::close(listener);
  for (const char* device : {"/dev/null", "/dev/zero"}) {
    int fd = files.Open(device, HostFiles::Access::ReadWrite);
    EXPECT_GE(fd, 0) << device;
    files.Close(fd);
  }
}

// DOS takes a path of up to 127 characters; a longer one is refused, never
// cut into the name of another file.
TEST_F(FilesTest, PathLongerThanDosTakesIsRefused) {
  std::string name(124, 'n');
  MakeFile(name, "the cut name's file");
  Word handle = Open("D:\\" + name, 0);
  EXPECT_EQ(Read(handle, 100), "the cut name's file");
  ExpectDosError(CallWithPath(0x3D00, "D:\\" + name + "X"), 3);
  ExpectDosError(CallWithPath(0x3C00, "D:\\" + name + "XYZ"), 3);
  EXPECT_EQ(FileContent(name), "the cut name's file");
}

// Where several host names match a DOS name, the exact spelling wins, else
// the first in sorted order, whatever order the host lists them in.
TEST_F(FilesTest, SeveralHostNamesMatchInAFixedOrder) {
  for (const char* folder : {"tools", "Tools", "TOOLs"}) std::filesystem::create_directories(root / folder);
  struct Case {
    const char* dosName;
    const char* hostFolder;
  } cases[] = {{"D:\\tools\\a.txt", "tools"}, {"D:\\TOOLS\\b.txt", "TOOLs"}, {"D:\\ToOlS\\c.txt", "TOOLs"}};
  for (const Case& c : cases) {
    Registers created = CallWithPath(0x3C00, c.dosName);
    ASSERT_FALSE(created.carry()) << c.dosName;
    CallWithHandle(0x3E00, created.ax);
    std::string leaf = std::string(c.dosName).substr(std::string(c.dosName).rfind('\\') + 1);
    EXPECT_TRUE(std::filesystem::exists(root / c.hostFolder / leaf)) << c.dosName;
  }
}

}  // namespace
