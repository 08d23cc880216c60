// Running a child program through DOS function 4B00h.
#include <algorithm>
#include <cstring>

#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_internal.h"

namespace {

constexpr std::size_t PathLimit = 79;
constexpr std::size_t TailLimit = 126;

// The parameter block of function 4B00h.
struct ExecParameters {
  LeWord environment;  // 0: the child gets a copy of the program's environment
  LeFarPtr tail, fcb1, fcb2;
};
static_assert(sizeof(ExecParameters) == ExecBlockBytes);

// Function 29h parses the next name of the tail into an FCB; gives where it stopped.
Word ParseIntoFcb(Word from, FarPtr fcb) {
  std::memset(HostAddress(fcb), 0, FcbBytes);
  Registers regs;
  regs.ax = 0x2901;  // skip leading separators
  regs.ds = RunTimeArea.execTail.segment;
  regs.si = from;
  regs.es = fcb.segment;
  regs.di = fcb.offset;
  MsDos(regs);
  return regs.si;
}

}  // namespace

void Exec(std::string_view path, std::string_view cmdLine) {
  FarPtr name = PutPathName(path.substr(0, std::min(path.size(), PathLimit)));
  Byte* tail = HostAddress(RunTimeArea.execTail);
  Byte length = Byte(std::min(cmdLine.size(), TailLimit));
  tail[0] = length;
  std::memcpy(tail + 1, cmdLine.data(), length);
  tail[1 + length] = 0x0D;
  Word next = ParseIntoFcb(Word(RunTimeArea.execTail.offset + 1), RunTimeArea.fcb1);
  ParseIntoFcb(next, RunTimeArea.fcb2);

  ExecParameters* block = FarAs<ExecParameters>(RunTimeArea.execBlock);
  block->environment = 0;
  block->tail = RunTimeArea.execTail;
  block->fcb1 = RunTimeArea.fcb1;
  block->fcb2 = RunTimeArea.fcb2;

  Registers regs;
  regs.ax = 0x4B00;
  regs.ds = name.segment;
  regs.dx = name.offset;
  regs.es = RunTimeArea.execBlock.segment;
  regs.bx = RunTimeArea.execBlock.offset;
  MsDos(regs);
  DosError = regs.carry() ? Integer(regs.ax) : 0;
}
