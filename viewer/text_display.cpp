// The manuscript on the text rows. A row is drawn straight from the line's bytes
// in its bank, so that the colour can switch at the highlight codes and the line
// prefixes stay hidden.
#include "viewer/text_display.h"

#include <algorithm>
#include <cstring>

#include "platform/console/console.h"
#include "platform/machine/memory.h"
#include "screen/cursor.h"
#include "screen/strings.h"
#include "store/line_prefixes.h"
#include "viewer/colour_schemes.h"
#include "viewer/start_up.h"

CellAttr DrawAttr;

namespace {

constexpr Byte ScreenWidth = 80;
const ShortString<1> CutMarker("\xAF");
const ShortString<1> ScrolledMarker("\xAE");

bool IsTextCode(const IndexRecord& index, Byte b) {
  return InTextCodeSet(b) && index.TextCodesFlag != 0 && CurrentLineRaw == 0;
}

const TextCodeEntry& TextCodeOf(Byte b) { return TextCodeTable[b - FirstTextCode]; }

// Moves past the prefix that the screen hides. The line's carriage return ends
// it at the latest.
Word SkipHiddenPrefix(const Byte* bank, Word pos) {
  const char* start = reinterpret_cast<const char*>(bank + pos);
  const char* end = static_cast<const char*>(std::memchr(start, LineEnd, TextBankSize - pos));
  std::string_view text(start, end != nullptr ? std::size_t(end - start) : std::size_t(TextBankSize - pos));
  return Word(pos + std::min(HiddenPrefixLength(text), text.size()));
}

void SwitchHighlight(Byte code) {
  DrawAttr = IsHighlightOn(code) ? HighlightTextAttr : NormalTextAttr;
}

void PutBlanks(Word from, Word to, Byte row, CellAttr attr) {
  if (from > to) return;
  PutAttrStr(Byte(from), row, attr, FillString(' ', Byte(to - from + 1)));
}

// The bank bytes of a line and the position of its first shown byte: past the
// raw-line byte and the hidden prefix.
const Byte* LineBytes(const IndexRecord& index, LineNumber line, Word& pos) {
  SelectBank(line);
  const Byte* bank = HostAddress(BankPtr);
  pos = index.LineTable[line];
  CurrentLineRaw = (index.TextCodesFlag != 0 && bank[pos] == RawLineByte) ? 1 : 0;
  if (CurrentLineRaw) ++pos;
  pos = SkipHiddenPrefix(bank, pos);
  return bank;
}

// With the view scrolled right: passes over what lies left of it, keeping track
// of the highlight, and blanks the visible part of a tab, text code or margin
// that begins left of the view. False when the line ends before the view.
bool PassLeftOfView(const IndexRecord& index, const Byte* bank, Word& pos, Word& col, Byte row) {
  const Word h = HorizontalOffset;
  Word w = index.Indent;
  while (bank[pos] != LineEnd && w <= h) {
    Byte b = bank[pos];
    if (b == Tab) w = Word(w + 8);
    else if (IsTextCode(index, b)) w = Word(w + TextCodeOf(b).Length());
    else if (InHighlightCodes(b)) SwitchHighlight(b);
    else if (b != PageMark) w = Word(w + 1);
    ++pos;
  }
  if (bank[pos] == LineEnd) return false;
  col = Word(w - h + 1);
  PutBlanks(1, col - 1 < ScreenWidth ? col - 1 : ScreenWidth, row, NormalTextAttr);
  return true;
}

// Draws the line's bytes from col on; true when a part that takes a column is
// left beyond column 80.
bool DrawLineBytes(const IndexRecord& index, const Byte* bank, Word pos, Word& col, Byte row) {
  for (; bank[pos] != LineEnd; ++pos) {
    Byte b = bank[pos];
    if (InHighlightCodes(b)) {
      SwitchHighlight(b);
    } else if (b == Tab) {
      PutBlanks(col, col + 7 < ScreenWidth ? col + 7 : ScreenWidth, row, DrawAttr);
      col = Word(col + 8);
    } else if (IsTextCode(index, b)) {
      const TextCodeEntry& entry = TextCodeOf(b);
      if (col + entry.Length() - 1 > ScreenWidth) return true;
      PutAttrStr(Byte(col), row, DrawAttr, entry);
      col = Word(col + entry.Length());
    } else if (b != PageMark) {
      if (col > ScreenWidth) return true;
      String glyph;
      glyph.Append(b == FormFeed ? Byte(' ') : b);
      PutAttrStr(Byte(col), row, DrawAttr, glyph);
      ++col;
    }
  }
  return false;
}

}  // namespace

void DrawTextRow(LineNumber line, Byte row) {
  DrawAttr = NormalTextAttr;
  if (line > TotalLines) {
    PutBlanks(1, ScreenWidth, row, NormalTextAttr);
    return;
  }
  const IndexRecord& index = Index();
  Word pos = 0;
  const Byte* bank = LineBytes(index, line, pos);
  Word col = Word(index.Indent + 1);
  bool cut = false;
  if (HorizontalOffset == 0 || PassLeftOfView(index, bank, pos, col, row)) {
    PutAttrStr(1, row, NormalTextAttr, MarginText);
    cut = DrawLineBytes(index, bank, pos, col, row);
  } else {
    col = 1;  // a blank row
  }
  // The tail and the markers take the attribute in force at the end.
  PutBlanks(col < ScreenWidth + 1 ? col : ScreenWidth + 1, ScreenWidth, row, DrawAttr);
  if (cut) PutAttrStr(ScreenWidth, row, DrawAttr, CutMarker);
  if (HorizontalOffset > 0) PutAttrStr(1, row, DrawAttr, ScrolledMarker);
}

void DrawTextArea() {
  for (Byte r = 2; r <= ScreenRows - 1; ++r) DrawTextRow(LineNumber(TopOffset + r - 1), r);
}

void ScrollText(bool towardsStart) {
  TextAttr = NormalTextAttr;
  Window(1, 2, ScreenWidth, Byte(ScreenRows - 1));
  MoveCursor(1, 1);
  if (towardsStart) InsLine();
  else DelLine();
  Window(1, 1, ScreenWidth, ScreenRows);
}
