// A hit: the line on row 12 and the found text highlighted where the row shows it.
#include "screen/strings.h"
#include "screen/windows.h"
#include "store/line_access.h"
#include "viewer/search.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

namespace {

constexpr LineNumber LinesAboveHit = 10;

Word HiddenPrefixLength(const String& line) {
  if (FindText(String(ScreenOnlyMarker), line) == 1) return 3;
  return ProgramMarkerLength(line);
}

void HighlightMatch(Byte row, Byte pos, Word hidden) {
  Integer indent = Index().Indent;
  // Under a sideways scroll column 1 shows the scrolled marker, not the text.
  Integer firstTextColumn = HorizontalOffset > 0 ? 2 : 1;
  Integer tildes = 0;  // "~" between the hidden prefix and q: drawn nowhere
  for (Word q = hidden + 1; q < pos; ++q) {
    if (LineBuffer[q] == PageMark) ++tildes;
  }
  for (Word q = pos; q < Word(pos + SearchText.Length()) && q <= LineBuffer.Length(); ++q) {
    if (LineBuffer[q] == PageMark) {
      ++tildes;
      continue;
    }
    if (q <= hidden) continue;
    Integer x = Integer(indent + q - hidden - tildes - HorizontalOffset);
    if (x < firstTextColumn || x > 80) continue;
    String cell;
    cell.Append(CharAt(Byte(x), row));
    PutAttrStr(Byte(x), row, SearchHitAttr, cell);
  }
}

}  // namespace

void ShowSearchHit(LineNumber hitLine, Byte hitPosition) {
  Word hidden = HiddenPrefixLength(LineBuffer);
  NextSearchLine = LineNumber(hitLine + 1);
  TopLine = hitLine > LinesAboveHit ? LineNumber(hitLine - LinesAboveHit) : 1;
  TopOffset = Word(TopLine - 1);
  DrawTextArea();
  HighlightMatch(Byte(hitLine - TopLine + 2), hitPosition, hidden);
  DrawStatusRows();
}

Word ProgramMarkerLength(const String& s) {
  if (FindText(String(ProgramMarker), s) != 1) return 0;
  Word n = 3;
  while (n < s.Length() && s[n + 1] == ' ') ++n;
  while (n < s.Length() && s[n + 1] != ']') ++n;
  return Word(n + 1);
}
