// Names and bytes on their way to DOS: they must lie in emulated memory.
#include <algorithm>
#include <cstring>

#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/runtime/runtime_internal.h"

FarPtr PutPathName(std::string_view text) {
  Word n = Word(std::min<std::size_t>(text.size(), PathBufferBytes - 1));
  Byte* at = HostAddress(RunTimeArea.path);
  std::memcpy(at, text.data(), n);
  at[n] = 0;
  return RunTimeArea.path;
}

bool DeviceInformation(Word handle, Word& info) {
  Registers regs;
  regs.ax = 0x4400;
  regs.bx = handle;
  MsDos(regs);
  info = regs.dx;
  return !regs.carry();
}

bool IsCharacterDevice(Word handle) {
  Word info;
  return DeviceInformation(handle, info) && (info & 0x80);
}

std::string PeekAsciiz(FarPtr p, Word limit) {
  std::string s;
  for (Word i = 0; i < limit; ++i) {
    Byte c = PeekByte(Offset(p, i));
    if (c == 0) break;
    s.push_back(char(c));
  }
  return s;
}

Integer DosWriteBytes(Word handle, const Byte* bytes, Word count) {
  while (count > 0) {
    Word chunk = std::min(count, TransferBufferBytes);
    std::memcpy(HostAddress(RunTimeArea.transfer), bytes, chunk);
    Registers regs;
    regs.ax = 0x4000;
    regs.bx = handle;
    regs.cx = chunk;
    regs.ds = RunTimeArea.transfer.segment;
    regs.dx = RunTimeArea.transfer.offset;
    MsDos(regs);
    if (regs.carry()) return Integer(regs.ax);
    if (regs.ax < chunk) return 101;  // disk write error: the device took fewer bytes
    bytes += chunk;
    count = Word(count - chunk);
  }
  return 0;
}
