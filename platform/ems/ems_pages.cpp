// The frame holds copies of the mapped logical pages. Before a physical page
// shows another logical page, its bytes go back to the page it showed, so the
// frame in emulated memory and the native pages never disagree.
#include "platform/ems/ems_pages.h"

#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "platform/machine/memory.h"

namespace {

using Page = std::array<Byte, EmsPageBytes>;

// While mapped is false, the other two fields mean nothing.
struct Mapping {
  Word handle = 0;
  Word logicalPage = 0;
  bool mapped = false;
};
using PageMap = std::array<Mapping, EmsPhysicalPages>;

// Holds the contents of the pages while they are not in the frame, and at most one saved map per
// handle.
struct HandleRecord {
  std::vector<Page> pages;
  std::optional<PageMap> savedMap;
};

EmsConfig Config;
Word TotalPages = 0;
std::map<Word, HandleRecord> Handles;
PageMap Frame;
// Counts the successful calls of MapEmsPage, unmapping included, for the limit in failMapAfter;
// restoring a map does not count.
int SuccessfulMaps = 0;

constexpr Word MaxHandles = 255;

Byte* FrameBytes(Byte physicalPage) { return HostAddress(Ptr(EmsFrameSegment, Word(physicalPage * EmsPageBytes))); }

Word AllocatedPages() {
  Word used = 0;
  for (const auto& [number, record] : Handles) used = Word(used + record.pages.size());
  return used;
}

void WriteBack(Byte physicalPage) {
  const Mapping& m = Frame[physicalPage];
  if (!m.mapped) return;
  auto it = Handles.find(m.handle);
  if (it == Handles.end() || m.logicalPage >= it->second.pages.size()) return;
  std::memcpy(it->second.pages[m.logicalPage].data(), FrameBytes(physicalPage), EmsPageBytes);
}

void Show(Byte physicalPage, const Mapping& m) {
  // The old page must be saved while Frame still names it and before its bytes are overwritten.
  // Showing the same page again therefore keeps what was written to it. An unmapped page leaves
  // the old bytes standing in the frame.
  WriteBack(physicalPage);
  Frame[physicalPage] = m;
  if (m.mapped) std::memcpy(FrameBytes(physicalPage), Handles[m.handle].pages[m.logicalPage].data(), EmsPageBytes);
}

}  // namespace

void ResetEmsPages(const EmsConfig& config) {
  Config = config;
  TotalPages = config.freePages;
  Handles.clear();
  Frame = PageMap{};
  SuccessfulMaps = 0;
}

bool EmsDriverPresent() { return Config.present; }
const EmsConfig& EmsConfiguration() { return Config; }
Word EmsTotalPages() { return TotalPages; }
Word EmsFreePages() { return Word(TotalPages - AllocatedPages()); }

Byte AllocateEmsPages(Word pages, Word& handle) {
  // The order of the tests picks the status: with 100 pages in all and 30 free, 101 is too many,
  // while 40 is merely too few free.
  if (pages == 0) return EmsZeroPages;
  if (pages > TotalPages) return EmsTooManyPages;
  if (pages > EmsFreePages()) return EmsTooFewFree;
  // The lowest unused number is given, so freed numbers come back into use; 0 is never given.
  for (Word number = 1; number <= MaxHandles; ++number) {
    if (Handles.count(number) != 0) continue;
    Handles[number].pages.assign(pages, Page{});
    handle = number;
    return EmsOk;
  }
  return EmsNoFreeHandle;
}

Byte FreeEmsPages(Word handle) {
  if (Handles.count(handle) == 0) return EmsInvalidHandle;
  // The frame must forget the handle without writing back. Otherwise a new handle with the same
  // number could receive the old frame bytes at the next WriteBack.
  for (Mapping& m : Frame) {
    if (m.mapped && m.handle == handle) m = Mapping{};
  }
  Handles.erase(handle);
  return EmsOk;
}

Byte MapEmsPage(Word handle, Byte physicalPage, Word logicalPage) {
  auto it = Handles.find(handle);
  if (it == Handles.end()) return EmsInvalidHandle;
  if (physicalPage >= EmsPhysicalPages) return EmsBadPhysicalPage;
  // Logical page 0xFFFF asks for unmapping, so it is exempt from the range test.
  if (logicalPage != 0xFFFF && logicalPage >= it->second.pages.size()) return EmsBadLogicalPage;
  // A negative limit means none; with a limit of 3, three calls succeed and the fourth fails.
  if (Config.failMapAfter >= 0 && SuccessfulMaps >= Config.failMapAfter) return EmsInternalError;
  Show(physicalPage, logicalPage == 0xFFFF ? Mapping{} : Mapping{handle, logicalPage, true});
  ++SuccessfulMaps;
  return EmsOk;
}

Byte SaveEmsPageMap(Word handle) {
  auto it = Handles.find(handle);
  if (it == Handles.end()) return EmsInvalidHandle;
  if (it->second.savedMap) return EmsMapAlreadySaved;
  // Only the assignment of pages is saved, not their bytes.
  it->second.savedMap = Frame;
  return EmsOk;
}

Byte RestoreEmsPageMap(Word handle) {
  auto it = Handles.find(handle);
  if (it == Handles.end()) return EmsInvalidHandle;
  if (!it->second.savedMap) return EmsNoSavedMap;
  PageMap saved = *it->second.savedMap;
  // A saved map serves once: a second restore without a new save gives EmsNoSavedMap.
  it->second.savedMap.reset();
  for (Byte p = 0; p < EmsPhysicalPages; ++p) {
    Mapping m = saved[p];
    if (m.mapped && Handles.count(m.handle) == 0) m = Mapping{};  // its handle was freed meanwhile
    Show(p, m);
  }
  return EmsOk;
}
