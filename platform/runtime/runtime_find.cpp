// Directory search (DOS function 4Eh) and the search of a name along a list of
// directories.
#include <cstddef>

#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_internal.h"

Integer DosError = 0;

namespace {

// The entry that DOS function 4Eh leaves in the transfer area.
struct FoundEntry {
  Byte reserved[21];
  Byte attr;
  LeWord time, date;
  LeLong size;
  char name[13];
};
static_assert(sizeof(FoundEntry) == 43);

bool IsPlainFile(std::string_view name) {
  SearchRec found;
  FindFirst(name, AnyFileAttr, found);
  return DosError == 0 && (found.attr & (DirectoryAttr | VolumeIdAttr)) == 0;
}

}  // namespace

void FindFirst(std::string_view path, Byte attr, SearchRec& found) {
  Registers regs;
  regs.ax = 0x1A00;
  regs.ds = RunTimeArea.dta.segment;
  regs.dx = RunTimeArea.dta.offset;
  MsDos(regs);
  FarPtr name = PutPathName(path);
  regs = Registers();
  regs.ax = 0x4E00;
  regs.cx = attr;
  regs.ds = name.segment;
  regs.dx = name.offset;
  MsDos(regs);
  if (regs.carry()) {
    DosError = Integer(regs.ax);
    return;
  }
  DosError = 0;
  const FoundEntry* entry = FarAs<FoundEntry>(RunTimeArea.dta);
  found.attr = entry->attr;
  found.time = LongInt(LongWord(entry->date) << 16 | entry->time);
  found.size = LongInt(LongWord(entry->size));
  found.name = PeekAsciiz(Offset(RunTimeArea.dta, offsetof(FoundEntry, name)), 12);
}

String FSearch(std::string_view name, std::string_view dirList) {
  if (IsPlainFile(name)) return String(name);
  while (!dirList.empty()) {
    std::size_t end = dirList.find(';');
    std::string_view dir = dirList.substr(0, end);
    dirList = end == std::string_view::npos ? std::string_view() : dirList.substr(end + 1);
    if (dir.empty()) continue;
    String candidate(dir);
    if (dir.back() != ':' && dir.back() != '\\') candidate.Append('\\');
    candidate.Append(name);
    if (IsPlainFile(candidate.View())) return candidate;
  }
  return String();
}
