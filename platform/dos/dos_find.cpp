// Interrupt 21h, find: 1Ah set and 2Fh get the transfer area, 4Eh find first,
// 4Fh find next. The matches are gathered at find first; the transfer area
// carries the search's number and how far it has come.
#include "platform/dos/dos_find.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_fcb_names.h"
#include "platform/dos/dos_functions.h"
#include "platform/dos/dos_handles.h"
#include "platform/dos/dos_time.h"
#include "platform/machine/memory.h"

namespace {

constexpr Byte HiddenSystemDirectory = 0x16;
constexpr Byte VolumeLabelOnly = 0x08;
constexpr std::size_t SearchesKept = 64;

// The transfer area as find first and find next fill it.
struct FindTransferArea {
  Byte drive;
  Byte pattern[11];
  Byte attributeMask;
  LeWord searchNumber;
  LeWord nextMatch;
  Byte unused[4];
  Byte attributes;
  LeWord time;
  LeWord date;
  LeLong size;
  Byte name[13];
};
static_assert(sizeof(FindTransferArea) == 43 && alignof(FindTransferArea) == 1);

struct Match {
  std::string name;
  HostStat stat;
  Byte attributes;
};

std::map<Word, std::vector<Match>> Searches;
Word NextSearchNumber = 1;

// Nothing follows the drive or the last backslash: the search names no entry,
// though the resolved path ends in the directory it is made in.
bool NamesNoEntry(std::string_view dosPath) {
  std::size_t cut = dosPath.find_last_of("\\/:");
  return cut == std::string_view::npos ? dosPath.empty() : cut + 1 == dosPath.size();
}

bool Wanted(Byte attributes, Byte mask) { return (attributes & HiddenSystemDirectory & ~mask) == 0; }

// A name without wildcards is the one entry the path resolves to; a pattern
// gathers every entry of the folder that matches it.
std::vector<Match> Gather(const ResolvedPath& path, Byte mask) {
  std::vector<Match> matches;
  if (mask == VolumeLabelOnly) return matches;
  const std::string& pattern = path.components.back();
  if (!HasWildcards(pattern)) {
    if (!path.stat) return matches;
    std::string name = path.hostPath.substr(path.hostPath.find_last_of('/') + 1);
    Byte attributes = EntryAttributes(path.hostPath, *path.stat);
    if (Wanted(attributes, mask)) matches.push_back(Match{name, *path.stat, attributes});
    return matches;
  }
  std::vector<std::string> names;
  if (path.components.size() > 1) names = {".", ".."};
  auto listing = Host().files->ListDirectory(path.hostFolder);
  if (listing) {
    for (const std::string& name : *listing) {
      if (name != "." && name != "..") names.push_back(name);
    }
  }
  FcbName wanted{};
  if (!ToFcbName(pattern, wanted)) return matches;
  for (const std::string& name : names) {
    FcbName candidate{};
    if (!(ToFcbName(name, candidate) && FcbNameMatches(wanted, candidate))) continue;
    std::string hostPath = name == "." ? path.hostFolder : HostJoin(path.hostFolder, name);
    auto stat = Host().files->Stat(name == ".." ? HostJoin(path.hostFolder, "..") : hostPath);
    if (!stat) continue;
    Byte attributes = EntryAttributes(hostPath, *stat);
    if (Wanted(attributes, mask)) matches.push_back(Match{name, *stat, attributes});
  }
  return matches;
}

void Report(FindTransferArea* area, const Match& match) {
  area->attributes = match.attributes;
  DosDateTime stamp = DosDateTimeOf(match.stat.modified);
  area->time = stamp.time;
  area->date = stamp.date;
  area->size = LongWord(match.stat.isDirectory ? 0 : match.stat.size);
  std::string name = DosNameOf(match.name).substr(0, 12);
  std::fill(std::begin(area->name), std::end(area->name), Byte(0));
  std::copy(name.begin(), name.end(), area->name);
}

void ReportNext(Registers& regs, FindTransferArea* area, Word failure) {
  auto it = Searches.find(area->searchNumber);
  if (it == Searches.end() || area->nextMatch >= it->second.size()) return DosFail(regs, failure);
  Report(area, it->second[area->nextMatch]);
  area->nextMatch = Word(area->nextMatch + 1);
  DosSucceed(regs);
}

// 1Ah: DS:DX the new transfer area.
void SetTransferArea(Registers& regs) { Dos.dta = Ptr(regs.ds, regs.dx); }

// 2Fh: ES:BX the transfer area.
void GetTransferArea(Registers& regs) {
  regs.es = Dos.dta.segment;
  regs.bx = Dos.dta.offset;
}

// 4Eh: the first entry that matches the pattern at DS:DX, with hidden, system
// and directory entries only when CX has their bits.
void FindFirst(Registers& regs) {
  std::string text = ReadAsciiz(Ptr(regs.ds, regs.dx));
  ResolvedPath path = ResolvePathAt(Ptr(regs.ds, regs.dx), true);
  if (path.error != 0) return DosFail(regs, path.error);
  if (path.components.empty() || NamesNoEntry(text)) return DosFail(regs, ErrorFileNotFound);
  Word number = NextSearchNumber++;
  if (NextSearchNumber == 0) NextSearchNumber = 1;
  Searches[number] = Gather(path, regs.cl());
  if (Searches.size() > SearchesKept) Searches.erase(Searches.begin());
  auto* area = FarAs<FindTransferArea>(Dos.dta);
  area->drive = Byte(UpCase(Byte(path.drive->letter)) - 'A' + 1);
  FcbName pattern{};
  ToFcbName(path.components.back(), pattern);
  std::copy(pattern.begin(), pattern.end(), area->pattern);
  area->attributeMask = regs.cl();
  area->searchNumber = number;
  area->nextMatch = 0;
  ReportNext(regs, area, ErrorFileNotFound);
}

// 4Fh: the next match of the search in the transfer area.
void FindNext(Registers& regs) { ReportNext(regs, FarAs<FindTransferArea>(Dos.dta), ErrorNoMoreFiles); }

constexpr DosFunction Functions[] = {
    {0x1A, SetTransferArea},
    {0x2F, GetTransferArea},
    {0x4E, FindFirst},
    {0x4F, FindNext},
};

}  // namespace

void ResetFindSearches() {
  Searches.clear();
  NextSearchNumber = 1;
}

const std::span<const DosFunction> FindFunctions = Functions;
