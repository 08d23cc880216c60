// The section titles lose their trailing blanks and are padded to one width, so
// that each title written on the top row covers the one before exactly.
#include "viewer/title_preparation.h"

#include "screen/strings.h"
#include "store/line_access.h"

Byte SectionTitleWidth;

void TrimRight(ShortString<40>& s) {
  while (s.Length() > 0 && s[s.Length()] == ' ') s.SetLength(s.Length() - 1);
}

Byte LongestTitle() {
  Byte longest = 0;
  IndexRecord& index = Index();
  for (Byte i = 1; i <= index.SectionCount; ++i) {
    TrimRight(index.SectionTitles[i - 1]);
    if (index.SectionTitles[i - 1].Length() > longest) longest = index.SectionTitles[i - 1].Length();
  }
  return longest;
}

void PadTitles() {
  SectionTitleWidth = LongestTitle();
  IndexRecord& index = Index();
  for (Byte i = 1; i <= index.SectionCount; ++i) {
    ShortString<40>& title = index.SectionTitles[i - 1];
    title = title + FillString(' ', Byte(SectionTitleWidth - title.Length()));
  }
}
