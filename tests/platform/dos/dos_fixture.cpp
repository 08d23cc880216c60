/*
 * Gives a DOS test an empty host folder as drive D and calls the emulated DOS on it through
 * registers. Reset builds the machine from config, so changes to config take effect only at the
 * next Reset. The call helpers load the registers and return them as MsDos left them.
 */
#include "dos_fixture.h"

#include "tests/support/scratch_folder.h"

DosTest::DosTest() {
  root = EmptyFolderForThisTest("dos");
  DriveConfig d;
  d.letter = 'D';
  d.hostRoot = root.string();
  config.drives = {d};
  config.currentDrive = 'D';
}

DosTest::~DosTest() {
  // Reset handed out pointers to files, processes and printer, so they are withdrawn before the
  // fixture goes.
  InstallHost(HostServices{});
  std::error_code ignored;
  for (auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
    // The iterator enters a folder only on its next step, so a folder a test made unreadable is
    // opened up in time to be walked and removed.
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
  std::filesystem::remove_all(root, ignored);
}

void DosTest::Reset() {
  InstallHost(HostServices{nullptr, nullptr, &files, &processes, &printer});
  ResetMachine(config);
}

std::filesystem::path DosTest::MakeFile(const std::string& relative, const std::string& content) const {
  return WriteFileBytes(root / relative, content);
}

std::string DosTest::FileContent(const std::string& relative) const { return FileBytes(root / relative); }

std::size_t DosTest::EntriesBelowRoot() const {
  auto entries = std::filesystem::recursive_directory_iterator(root);
  // Folders count too: a lone file a/b gives 2.
  return std::size_t(std::distance(begin(entries), end(entries)));
}

FarPtr DosTest::PutString(const std::string& text, Word offset) {
  FarPtr at = Ptr(ScratchSegment, offset);
  for (std::size_t i = 0; i < text.size(); ++i) PokeByte(Offset(at, Word(i)), Byte(text[i]));
  PokeByte(Offset(at, Word(text.size())), 0);
  return at;
}

Registers DosTest::Dos21(Registers regs) {
  MsDos(regs);
  return regs;
}

Registers DosTest::CallWithPath(Word ax, const std::string& path, Word cx) {
  Registers regs;
  FarPtr at = PutString(path);
  regs.ax = ax;
  regs.cx = cx;
  regs.ds = at.segment;
  regs.dx = at.offset;
  return Dos21(regs);
}

Registers DosTest::CallWithHandle(Word ax, Word handle, Word cx, Word dx) {
  Registers regs;
  regs.ax = ax;
  regs.bx = handle;
  regs.cx = cx;
  regs.dx = dx;
  return Dos21(regs);
}

Registers DosTest::WriteToHandle(Word handle, const std::string& bytes) {
  FarPtr buffer = PutString(bytes, 0x200);
  Registers regs;
  regs.ax = 0x4000;
  regs.bx = handle;
  // DOS writes as many bytes as CX says, so the bytes may include zeros and PutString's terminator
  // stays out of the file.
  regs.cx = Word(bytes.size());
  regs.ds = buffer.segment;
  regs.dx = buffer.offset;
  return Dos21(regs);
}

void ExpectDosError(const Registers& regs, Word error) {
  EXPECT_TRUE(regs.carry());
  EXPECT_EQ(regs.ax, error);
}
