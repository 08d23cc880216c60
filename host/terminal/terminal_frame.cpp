#include "host/terminal/terminal_frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using Key = std::uint32_t;

constexpr Key BlankFlag = 0x80000000u;
// Rows that moved are sent as a scroll when that saves at least this many cells.
constexpr int ScrollGainCells = 40;
// The longest run of unchanged cells written again in place of a move.
constexpr int RewriteCells = 8;

Key PackedLook(const TerminalLook& look) {
  return Key(look.foreground + 1) | Key(look.background + 1) << 5 | Key(look.attributes) << 10;
}

// A blank shows only its colour (the foreground's under reverse video) and its underline.
Key BlankKey(const TerminalLook& look) {
  bool reverse = look.attributes & TerminalLook::Reverse;
  bool underline = look.attributes & TerminalLook::Underline;
  return BlankFlag | Key((reverse ? look.foreground : look.background) + 1) | Key(underline) << 5 |
         Key(reverse) << 6;
}

Key CellKey(Byte character, const TerminalLook& look, const GlyphTable& glyphs) {
  if (glyphs.blank[character]) return BlankKey(look);
  return Key(glyphs.first[character]) << 16 | PackedLook(look);
}

// The look to erase with so that the cleared cells show the blank `key`; false
// when no erase gives it.
bool EraseLookFor(const WantedCell& cell, const TerminalWriter& writer, TerminalLook& look) {
  if (cell.look.attributes & (TerminalLook::Reverse | TerminalLook::Underline)) return false;
  if (!writer.capabilities().backgroundErase) {
    if (cell.look.background >= 0) return false;
    look = writer.LookKnown() ? writer.look() : TerminalLook{};
    look.attributes = 0;
    return true;
  }
  look = {cell.look.foreground, cell.look.background, 0};
  if (writer.LookKnown() && writer.look().background == look.background) look.foreground = writer.look().foreground;
  return true;
}

struct Frame {
  TerminalFrame& frame;
  const std::vector<WantedCell>& wanted;
  const GlyphTable& glyphs;
  TerminalWriter& writer;
  std::vector<Key> keys;
  std::string rewriteText;

  Key* Shown(int row) const { return frame.shown.data() + std::size_t(row) * std::size_t(frame.columns); }
  const Key* Wanted(int row) const { return keys.data() + std::size_t(row) * std::size_t(frame.columns); }
  const WantedCell& Cell(int row, int column) const {
    return wanted[std::size_t(row) * std::size_t(frame.columns) + std::size_t(column)];
  }
  bool TerminalIsTheFrame() const {
    return writer.rows() == frame.rows && writer.columns() == frame.columns;
  }

  // The whole screen cleared in the look most of its blanks have, when clearing
  // can give it.
  void Clear() {
    writer.ResetLook();
    if (writer.capabilities().backgroundErase && TerminalIsTheFrame()) {
      std::vector<int> counts(1 << 10, 0);
      const WantedCell* most = nullptr;
      for (const WantedCell& cell : wanted) {
        if (!glyphs.blank[cell.character] || cell.look.attributes != 0) continue;
        int count = ++counts[PackedLook(cell.look)];
        if (!most || count > counts[PackedLook(most->look)]) most = &cell;
      }
      if (most) writer.SetLook(most->look);
    }
    writer.ClearScreen();
    frame.shown.assign(std::size_t(frame.rows) * std::size_t(frame.columns), BlankKey(writer.ErasedLook()));
  }

  bool SameRow(const Key* a, const Key* b) const {
    return std::memcmp(a, b, std::size_t(frame.columns) * sizeof(Key)) == 0;
  }

  // About what drawing a row costs: its changed glyphs, and an erase for its changed blanks.
  int DrawingCost(int row) const {
    const Key *want = Wanted(row), *shown = Shown(row);
    int changedGlyphs = 0;
    bool blanks = false;
    for (int column = 0; column < frame.columns; ++column) {
      if (want[column] == shown[column]) continue;
      if (want[column] & BlankFlag) {
        blanks = true;
      } else {
        ++changedGlyphs;
      }
    }
    return changedGlyphs + (blanks ? 3 : 0);
  }

  // The block of rows that moved by the same number of rows and saves the most
  // cells, sent as one scroll.
  void ScrollMovedRows() {
    int rows = frame.rows, columns = frame.columns;
    std::vector<int> changed(std::size_t(rows), 0);
    int changedRows = 0;
    for (int row = 0; row < rows; ++row) changedRows += (changed[std::size_t(row)] = DrawingCost(row)) > 0;
    if (changedRows < 2) return;
    int bestGain = ScrollGainCells, bestFirst = 0, bestLast = -1, bestShift = 0;
    for (int shift = 1 - rows; shift < rows; ++shift) {
      if (shift == 0) continue;
      int gain = 0, first = std::max(0, -shift);
      for (int row = std::max(0, -shift); row < rows && row + shift < rows; ++row) {
        if (!SameRow(Wanted(row), Shown(row + shift))) {
          gain = 0;
          first = row + 1;
          continue;
        }
        gain += changed[std::size_t(row)];
        if (gain > bestGain) {
          bestGain = gain;
          bestFirst = first;
          bestLast = row;
          bestShift = shift;
        }
      }
    }
    if (bestLast < 0) return;
    int top = bestShift > 0 ? bestFirst : bestFirst + bestShift;
    int bottom = bestShift > 0 ? bestLast + bestShift : bestLast;
    PrepareScrollLook(bestShift > 0 ? bottom - bestShift + 1 : top);
    if (!writer.Scroll(top, bottom, bestShift)) return;
    Key cleared = BlankKey(writer.ErasedLook());
    std::size_t width = std::size_t(columns);
    Key* block = Shown(top);
    std::size_t height = std::size_t(bottom - top + 1), moved = std::size_t(std::abs(bestShift));
    if (bestShift > 0) {
      std::memmove(block, block + moved * width, (height - moved) * width * sizeof(Key));
      std::fill(block + (height - moved) * width, block + height * width, cleared);
    } else {
      std::memmove(block + moved * width, block, (height - moved) * width * sizeof(Key));
      std::fill(block, block + moved * width, cleared);
    }
  }

  // The rows a scroll clears take the look in force: the one the first new row
  // ends in, when it is a plain blank. A wider terminal keeps its plain blanks
  // beyond the screen.
  void PrepareScrollLook(int firstNewRow) {
    TerminalLook look;
    if (writer.columns() > frame.columns || !EraseLookFor(Cell(firstNewRow, frame.columns - 1), writer, look)) {
      look = writer.LookKnown() ? writer.look() : TerminalLook{};
      if (writer.columns() > frame.columns) look = TerminalLook{};
      look.attributes = 0;
    }
    writer.SetLook(look);
  }

  // The rows at the bottom that are all one blank, erased together when more
  // than one of them changed (a screen cleared, a short text).
  void EraseBottomRows() {
    int rows = frame.rows, columns = frame.columns;
    const WantedCell& last = Cell(rows - 1, columns - 1);
    TerminalLook look;
    if (!TerminalIsTheFrame() || !writer.CanEraseBelow() || !glyphs.blank[last.character] ||
        !EraseLookFor(last, writer, look))
      return;
    Key blank = Wanted(rows - 1)[columns - 1];
    int from = rows, changedRows = 0;
    while (from > 0 && std::all_of(Wanted(from - 1), Wanted(from - 1) + columns, [&](Key k) { return k == blank; })) {
      --from;
      changedRows += !SameRow(Wanted(from), Shown(from));
    }
    if (changedRows < 2) return;
    writer.MoveTo(from, 0);
    writer.SetLook(look);
    writer.EraseBelow();
    std::fill(Shown(from), Shown(rows - 1) + columns, BlankKey(writer.ErasedLook()));
  }

  // The cells from the cursor to `column` written again, when they show what
  // they should in the look in force; kept in rewriteText, which is reused.
  std::string_view Rewrite(int row, int column) {
    int from = writer.cursorColumn();
    if (writer.cursorRow() != row || from >= column || column - from > RewriteCells || !writer.LookKnown())
      return {};
    rewriteText.clear();
    for (int at = from; at < column; ++at) {
      const WantedCell& cell = Cell(row, at);
      if (CellKey(cell.character, writer.look(), glyphs) != Wanted(row)[at]) return {};
      rewriteText += glyphs.text[cell.character];
    }
    return rewriteText;
  }

  // Blanks from `column` on that an erase can give: erased to the end of the
  // row or as a run; false when writing them is as cheap.
  bool EraseBlanks(int row, int column, int& next) {
    const WantedCell& cell = Cell(row, column);
    TerminalLook look;
    if (!glyphs.blank[cell.character] || !EraseLookFor(cell, writer, look)) return false;
    const Key *want = Wanted(row), *shown = Shown(row);
    int end = column, differing = 0;
    while (end < frame.columns && want[end] == want[column]) differing += want[end] != shown[end], ++end;
    bool toTheEnd = end == frame.columns && writer.columns() == frame.columns && writer.CanEraseLine();
    if (!toTheEnd && (!writer.CanEraseCells() || differing < 8)) return false;
    if (toTheEnd && differing < 3) return false;
    writer.MoveTo(row, column);
    writer.SetLook(look);
    if (toTheEnd) {
      writer.EraseLine();
    } else {
      writer.EraseCells(end - column);
    }
    std::fill(Shown(row) + column, Shown(row) + end, BlankKey(writer.ErasedLook()));
    next = end;
    return true;
  }

  void WriteCell(int row, int column) {
    const WantedCell& cell = Cell(row, column);
    Key want = Wanted(row)[column];
    bool bottomRight = row == writer.rows() - 1 && column == writer.columns() - 1;
    const TerminalCapabilities& caps = writer.capabilities();
    // A terminal that wraps at once would scroll the screen after the last cell.
    bool wrapsAtOnce = bottomRight && caps.autoMargins && !caps.newlineGlitch;
    if (wrapsAtOnce && (caps.noAutoMargins.empty() || caps.autoMarginsOn.empty())) return;
    writer.MoveTo(row, column, Rewrite(row, column));
    Key written = writer.LookKnown() ? CellKey(cell.character, writer.look(), glyphs) : ~want;
    if (written != want) {
      writer.SetLook(cell.look);
      written = want;
    }
    if (wrapsAtOnce) writer.Put(caps.noAutoMargins);
    Shown(row)[column] = written;
    writer.Glyph(glyphs.text[cell.character]);
    if (wrapsAtOnce) writer.Put(caps.autoMarginsOn);
  }

  void DrawRow(int row) {
    const Key* want = Wanted(row);
    Key* shown = Shown(row);
    if (SameRow(want, shown)) return;
    for (int column = 0; column < frame.columns;) {
      if (want[column] == shown[column]) {
        ++column;
        continue;
      }
      if (EraseBlanks(row, column, column)) continue;
      WriteCell(row, column);
      ++column;
    }
  }
};

}  // namespace

void ForgetShownCells(TerminalFrame& frame, int rows, int columns) {
  frame.rows = rows;
  frame.columns = columns;
  frame.shown.clear();
}

void WriteFrameChanges(TerminalFrame& frame, const std::vector<WantedCell>& wanted, const GlyphTable& glyphs,
               TerminalWriter& writer) {
  Frame f{frame, wanted, glyphs, writer, {}, {}};
  f.keys.resize(wanted.size());
  for (std::size_t at = 0; at < wanted.size(); ++at) f.keys[at] = CellKey(wanted[at].character, wanted[at].look, glyphs);
  if (frame.shown.empty()) {
    f.Clear();
  } else {
    f.ScrollMovedRows();
  }
  f.EraseBottomRows();
  for (int row = 0; row < frame.rows; ++row) f.DrawRow(row);
}
