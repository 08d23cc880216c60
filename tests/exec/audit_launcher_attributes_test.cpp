// The launcher's first look, for the name itself, takes an entry of any
// attribute: a hidden system file of that name is run as named, before PATH.
#include <string>
#include <vector>

#include "exec/launcher.h"
#include "exec_machine.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"

namespace {

std::vector<std::string> ExecutedPaths;
bool AcceptPrepare(FarPtr, String) { return true; }
Word RecordExec(String& path, String&) {
  ExecutedPaths.push_back(path.Str());
  return 0;
}
void IgnoreRelease() {}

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

using LauncherAttributesTest = ExecMachine;

TEST_F(LauncherAttributesTest, TheNameItselfIsFoundWhateverItsAttributes) {
  config.drives[0].currentDirectory = "\\WORK";
  config.environment = {"PATH=D:\\BIN"};
  MakeFile("D/WORK/TOOL");
  MakeFile("D/BIN/TOOL.COM");
  struct Case {
    const char* what;
    Word attributes;
  } cases[] = {{"hidden", HiddenAttr}, {"system", SysFileAttr}, {"hidden and system", HiddenAttr | SysFileAttr}};
  for (const Case& c : cases) {
    Start();
    PrepareSwapHook = AcceptPrepare;
    ExecHook = RecordExec;
    ReleaseSwapHook = IgnoreRelease;
    ASSERT_TRUE(SetAttributes("D:\\WORK\\TOOL", c.attributes)) << c.what;
    SearchRec entry;
    FindFirst("D:\\WORK\\TOOL", 0, entry);
    ASSERT_NE(DosError, 0) << c.what << ": a search for normal files must miss it";
    ExecutedPaths.clear();
    LaunchProgram("TOOL", "");
    EXPECT_EQ(RunResult, 0) << c.what;
    EXPECT_EQ(ExecutedPaths, std::vector<std::string>{"TOOL"}) << c.what;
  }
}

}  // namespace
