// A hit: the line on row 12 and the found text highlighted where the row shows it.
#include "viewer/search_hit.h"

#include <bitset>

#include "platform/machine/memory.h"
#include "screen/windows.h"
#include "store/line_access.h"
#include "store/line_prefixes.h"
#include "viewer/search.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

namespace {

constexpr LineNumber LinesAboveHit = 10;

// The screen column of LineBuffer position q, past the hidden prefix and the
// "~" that the display gives no column.
Integer ScreenColumn(Word q, Word hidden, Integer tildes) {
  return Integer(Index().Indent + q - hidden - tildes - HorizontalOffset);
}

Integer FirstTextColumn() { return HorizontalOffset > 0 ? 2 : 1; }  // column 1: the scrolled marker

// The LineBuffer positions of text codes that the row does not draw: a code
// that would run past column 80 ends the row, and one that begins left of a
// sideways view shows as blanks. Found from the line's bytes, as the display
// lays them out.
std::bitset<MaxLineText + 1> UndrawnTextCodes(LineNumber line, Word hidden) {
  std::bitset<MaxLineText + 1> undrawn;
  const IndexRecord& index = Index();
  SelectBank(line);
  const Byte* bank = HostAddress(BankPtr);
  Word pos = index.LineTable[line];
  bool raw = index.TextCodesFlag != 0 && bank[pos] == RawLineByte;
  if (raw) ++pos;
  Word q = 1;  // the LineBuffer position that the byte begins
  Integer tildes = 0;
  for (; bank[pos] != LineEnd && q <= MaxLineText; ++pos) {
    Byte b = bank[pos];
    if (InHighlightCodes(b)) continue;
    if (b == Tab) {
      q = Word(q + 8);
    } else if (index.TextCodesFlag != 0 && !raw && InTextCodeSet(b)) {
      Word length = TextCodeTable[b - FirstTextCode].Length();
      Integer x = ScreenColumn(q, hidden, tildes);
      if (x < FirstTextColumn() || x + length - 1 > 80) {
        for (Word i = q; i < q + length && i <= MaxLineText; ++i) undrawn.set(i);
      }
      q = Word(q + length);
    } else {
      if (b == PageMark && q > hidden) ++tildes;
      ++q;
    }
  }
  return undrawn;
}

void HighlightMatch(LineNumber line, Byte row, Byte pos, Word hidden) {
  std::bitset<MaxLineText + 1> undrawn = UndrawnTextCodes(line, hidden);
  Integer tildes = 0;  // "~" between the hidden prefix and q: drawn nowhere
  for (Word q = hidden + 1; q < pos; ++q) {
    if (LineBuffer[q] == PageMark) ++tildes;
  }
  for (Word q = pos; q < Word(pos + SearchText.Length()) && q <= LineBuffer.Length(); ++q) {
    if (LineBuffer[q] == PageMark) {
      ++tildes;
      continue;
    }
    if (q <= hidden || undrawn[q]) continue;
    Integer x = ScreenColumn(q, hidden, tildes);
    if (x < FirstTextColumn() || x > 80) continue;
    String cell;
    cell.Append(CharAt(Byte(x), row));
    PutAttrStr(Byte(x), row, SearchHitAttr, cell);
  }
}

}  // namespace

void ShowSearchHit(LineNumber hitLine, Byte hitPosition) {
  Word hidden = Word(HiddenPrefixLength(LineBuffer.View()));
  NextSearchLine = LineNumber(hitLine + 1);
  TopLine = hitLine > LinesAboveHit ? LineNumber(hitLine - LinesAboveHit) : 1;
  TopOffset = Word(TopLine - 1);
  DrawTextArea();
  HighlightMatch(hitLine, Byte(hitLine - TopLine + 2), hitPosition, hidden);
  DrawStatusRows();
}
