#pragma once
// The escape sequences of one frame, gathered for a single write, and what they
// leave on the terminal: the cursor's place, the look in force and the cursor's
// visibility. Each move and each change of look is the shortest the terminal
// offers.
#include <string>
#include <string_view>

#include "host/terminal/terminal_capabilities.h"
#include "host/terminal/terminal_colours.h"

class TerminalWriter {
 public:
  explicit TerminalWriter(const TerminalCapabilities& capabilities) : caps_(capabilities) {}
  // A terminal of this size whose cursor place, look and cursor visibility are unknown.
  void Forget(int rows, int columns);
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  const TerminalCapabilities& capabilities() const { return caps_; }

  // `rewrite`, when given, is the text of the cells from the cursor to `column`
  // on the cursor's row as they stand, in the look in force: writing them again
  // is one of the ways there.
  void MoveTo(int row, int column, std::string_view rewrite = {}) {
    if (!AtPlace(row, column)) MoveElsewhere(row, column, rewrite);
  }
  bool AtPlace(int row, int column) const { return row_ == row && column_ == column; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }

  void SetLook(const TerminalLook& look);
  // The terminal's plain look, set by its own reset sequence.
  void ResetLook();
  bool LookKnown() const { return lookKnown_; }
  const TerminalLook& look() const { return look_; }
  // How the cells that an erase or a scroll clears look.
  TerminalLook ErasedLook() const;

  // One glyph of one column at the cursor; most are one byte, pushed rather
  // than appended.
  void Glyph(std::string_view text) {
    if (text.size() == 1) {
      out_.push_back(text[0]);
    } else {
      out_ += text;
    }
    // At the last column the cursor waits for the next character or is there
    // already: a move from there starts afresh.
    if (++column_ >= columns_) row_ = column_ = -1;
  }
  void Put(std::string_view bytes) { out_ += bytes; }
  bool CanEraseLine() const { return !caps_.eraseLine.empty(); }
  bool CanEraseCells() const { return bool(caps_.eraseCells); }
  void EraseLine();
  bool CanEraseBelow() const { return !caps_.eraseBelow.empty(); }
  // From the cursor to the end of the screen.
  void EraseBelow();
  void EraseCells(int count);
  // Clears the screen in the look in force; the cursor goes home. Modes another
  // program may have left (a scroll region, insert mode, no wrap) are undone first.
  void ClearScreen();
  // The rows top to bottom move up by shift rows (down for a negative shift);
  // the rows that come free are cleared. False when the terminal cannot.
  bool Scroll(int top, int bottom, int shift);
  // 0 hidden, 1 normal, 2 very visible.
  void SetCursorVisibility(int visibility);

  // What the frame has gathered so far; emptied by the caller once written.
  std::string& output() { return out_; }

 private:
  void MoveElsewhere(int row, int column, std::string_view rewrite);
  std::string LinesSequence(const std::string& one, const ParametrizedSequence& many, int count) const;
  bool ScrollByLines(int top, int bottom, int shift);
  bool ScrollInRegion(int top, int bottom, int shift);

  const TerminalCapabilities& caps_;
  std::string out_;
  int rows_ = 0, columns_ = 0;
  int row_ = -1, column_ = -1;  // -1: unknown
  TerminalLook look_;
  bool lookKnown_ = false;
  int visibility_ = -1;
};
