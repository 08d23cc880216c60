// The first and last line of the section being read: the one that holds TopLine.
// Lines before the first section start count as part of the first section.
#include "viewer/sections.h"

#include "viewer/start_up.h"

namespace {

// Entry i (from 1) of the section start table.
LineNumber Start(Byte i) { return Index().SectionStarts[i - 1]; }

}  // namespace

LineNumber SectionStart() {
  Byte k = Index().SectionStartCount;
  LineNumber t = TopLine;
  if (k > 0 && t < Start(1)) return Start(1);
  for (Byte i = 1; i < k; ++i) {
    if (Start(i) <= t && t < Start(i + 1)) return Start(i);
  }
  return k > 0 ? Start(k) : LineNumber(1);
}

LineNumber SectionEnd() {
  Byte k = Index().SectionStartCount;
  LineNumber t = TopLine;
  if (k > 0 && t < Start(1)) return k > 1 ? LineNumber(Start(2) - 1) : TotalLines;
  for (Byte i = 1; i < k; ++i) {
    if (Start(i + 1) > t) return LineNumber(Start(i + 1) - 1);
  }
  return TotalLines;
}
