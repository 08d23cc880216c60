/*
 * Builds the sequences that move the cursor, set the look, erase and scroll, and gathers them in
 * out_. It tracks the cursor's place, look and visibility to leave out what the terminal already
 * has and to pick short ways to move. A row_ and column_ of -1 mean the place is unknown, which
 * rules out relative moves until an absolute one has been written. Code that disturbs the terminal
 * by other means must call Forget, or the tracked state no longer matches.
 */
#include "host/terminal_writer.h"

#include <optional>

namespace {

// A move by count steps: the one-step sequence repeated or the counted one,
// the shorter; nothing when the terminal has neither.
std::optional<std::string> Steps(const std::string& one, const char* many, int count) {
  std::optional<std::string> best;
  if (many) best = Parametrized(many, count);
  // A tie keeps the counted form. Three steps of one byte each beat a four-byte ESC [ 3 B.
  if (!one.empty() && (!best || one.size() * std::size_t(count) < best->size())) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += one;
    best = repeated;
  }
  return best;
}

void KeepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

void AddParameter(std::string& parameters, int n) {
  if (!parameters.empty()) parameters += ';';
  parameters += std::to_string(n);
}

// With base 30, colour 4 gives 34, bright colour 12 gives 30 + 60 + 12 - 8 = 94, and a negative
// colour gives 39, the default.
int AnsiColour(int base, int colour) {
  if (colour < 0) return base + 9;
  return colour < 8 ? base + colour : base + 60 + colour - 8;
}

}  // namespace

// The unknown values make the next move absolute, the next SetLook start with a reset, and the
// next SetCursorVisibility write its sequence.
void TerminalWriter::Forget(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  row_ = column_ = -1;
  lookKnown_ = false;
  visibility_ = -1;
}

std::string TerminalWriter::AbsoluteMove(int row, int column) const {
  if (row == 0 && column == 0 && !caps_.home.empty()) return caps_.home;
  // Rows count from 0 here and from 1 in the sequence: row 4 gives ESC [ 5 H.
  if (caps_.ansiMoves && column == 0) return "\x1b[" + std::to_string(row + 1) + "H";
  return Parametrized(caps_.moveTo, row, column);
}

// Starts from the absolute move and tries each way of reaching the row with each way of reaching
// the column, keeping the shortest. An empty string means no step is needed, an empty optional
// that there is no such way. From row 5, column 10 to column 0 of the same row, a one-byte
// carriage return beats ESC [ 6 H. The current place must be known.
std::string TerminalWriter::RelativeMove(int row, int column, std::string_view rewrite) const {
  std::string best = AbsoluteMove(row, column);
  std::optional<std::string> verticals[2];
  if (row == row_) {
    verticals[0] = "";
  } else {
    if (caps_.row) verticals[0] = Parametrized(caps_.row, row);
    verticals[1] = row > row_ ? Steps(caps_.down, caps_.downBy, row - row_) : Steps(caps_.up, caps_.upBy, row_ - row);
  }
  std::optional<std::string> horizontals[5];
  if (column == column_) {
    horizontals[0] = "";
  } else {
    if (caps_.column) horizontals[0] = Parametrized(caps_.column, column);
    if (!caps_.carriageReturn.empty()) {
      if (column == 0) {
        horizontals[1] = caps_.carriageReturn;
      } else if (auto right = Steps(caps_.right, caps_.rightBy, column)) {
        // After the carriage return the steps count from column 0, not from column_.
        horizontals[1] = caps_.carriageReturn + *right;
      }
    }
    if (column > column_) {
      horizontals[2] = Steps(caps_.right, caps_.rightBy, column - column_);
      // Writing the characters between the two places again also moves the cursor. The caller must
      // pass exactly what those cells show, in the look in force, or the screen changes.
      if (!rewrite.empty() && row == row_) horizontals[3] = std::string(rewrite);
    } else {
      horizontals[4] = Steps(caps_.left, caps_.leftBy, column_ - column);
    }
  }
  for (const auto& vertical : verticals) {
    if (!vertical) continue;
    for (const auto& horizontal : horizontals)
      if (horizontal) KeepShorter(best, *vertical + *horizontal);
  }
  return best;
}

void TerminalWriter::MoveTo(int row, int column, std::string_view rewrite) {
  if (AtPlace(row, column)) return;
  out_ += row_ < 0 ? AbsoluteMove(row, column) : RelativeMove(row, column, rewrite);
  row_ = row;
  column_ = column;
}

void TerminalWriter::SetLook(const TerminalLook& look) {
  if (lookKnown_ && look == look_) return;
  // Attributes can only be switched off all together, with the colours.
  bool reset = !lookKnown_ || (look_.attributes & ~look.attributes) != 0;
  // After a reset the comparison starts from the default look, so attributes that stay are added
  // again: bold and underline to bold alone writes ESC [ 0 ; 1 m.
  TerminalLook from = reset ? TerminalLook{} : look_;
  Byte added = look.attributes & ~from.attributes;
  if (caps_.ansiRendition) {
    std::string parameters;
    if (reset) AddParameter(parameters, 0);
    if (added & TerminalLook::Bold) AddParameter(parameters, 1);
    if (added & TerminalLook::Underline) AddParameter(parameters, 4);
    if (added & TerminalLook::Blink) AddParameter(parameters, 5);
    if (added & TerminalLook::Reverse) AddParameter(parameters, 7);
    if (look.foreground != from.foreground) AddParameter(parameters, AnsiColour(30, look.foreground));
    if (look.background != from.background) AddParameter(parameters, AnsiColour(40, look.background));
    out_ += "\x1b[" + parameters + "m";
  } else {
    if (reset) out_ += caps_.resetLook;
    if (added & TerminalLook::Bold) out_ += caps_.bold;
    if (added & TerminalLook::Underline) out_ += caps_.underline;
    if (added & TerminalLook::Blink) out_ += caps_.blink;
    if (added & TerminalLook::Reverse) out_ += caps_.reverse;
    if ((look.foreground < 0 && from.foreground >= 0) || (look.background < 0 && from.background >= 0)) {
      out_ += caps_.opDefaultColours;
      // The sequence resets both colours, so a colour that was to stay is written again below.
      from.foreground = from.background = -1;
    }
    if (look.foreground >= 0 && look.foreground != from.foreground && caps_.foreground)
      out_ += Parametrized(caps_.foreground, look.foreground);
    if (look.background >= 0 && look.background != from.background && caps_.background)
      out_ += Parametrized(caps_.background, look.background);
  }
  look_ = look;
  lookKnown_ = true;
}

void TerminalWriter::ResetLook() {
  out_ += caps_.resetLook;
  look_ = TerminalLook{};
  lookKnown_ = true;
}

// The look that erased cells take on: at most the background carries over, and only where the
// terminal erases with it.
TerminalLook TerminalWriter::ErasedLook() const {
  TerminalLook erased;
  if (caps_.backgroundErase && lookKnown_) erased.background = look_.background;
  return erased;
}

// The text must fill one cell: the column advances by one however many bytes it has.
void TerminalWriter::Glyph(std::string_view text) {
  out_ += text;
  // At the last column the cursor waits for the next character or is there
  // already: a move from there starts afresh.
  if (++column_ >= columns_) row_ = column_ = -1;
}

// Neither this nor the two erasures below move the cursor, so the tracked place stays valid.
void TerminalWriter::EraseLine() { out_ += caps_.eraseLine; }

void TerminalWriter::EraseBelow() { out_ += caps_.eraseBelow; }

void TerminalWriter::EraseCells(int count) { out_ += Parametrized(caps_.eraseCells, count); }

void TerminalWriter::ClearScreen() {
  // A region or insert mode left by something else would disturb later output, so both are undone
  // before clearing. Region rows count from 0 and include the last: 25 rows give 0 to 24.
  if (caps_.scrollRegion) out_ += Parametrized(caps_.scrollRegion, 0, rows_ - 1);
  out_ += caps_.exitInsertMode;
  if (caps_.autoMargins) out_ += caps_.autoMarginsOn;
  out_ += caps_.clear;
  // Clearing also sends the cursor home, so its place is known again.
  row_ = column_ = 0;
}

std::string TerminalWriter::LinesSequence(const std::string& one, const char* many, int count) const {
  std::optional<std::string> sequence = Steps(one, many, count);
  return sequence ? *sequence : std::string();
}

// Deleting lines at the top and inserting as many below the block: the rows
// under it stay in place without a scroll region.
bool TerminalWriter::ScrollByLines(int top, int bottom, int shift) {
  // A positive shift moves the block up, a negative one down.
  int count = shift > 0 ? shift : -shift;
  std::string deleting = LinesSequence(caps_.deleteLine, caps_.deleteLines, count);
  std::string inserting = LinesSequence(caps_.insertLine, caps_.insertLines, count);
  // A block that reaches the bottom needs only one of the two.
  bool toTheEnd = bottom == rows_ - 1;
  // Both checks come before any output, so a false return leaves out_ and the place untouched.
  if (deleting.empty() && !(shift < 0 && toTheEnd)) return false;
  if (inserting.empty() && !(shift > 0 && toTheEnd)) return false;
  if (shift > 0) {
    MoveTo(top, 0);
    out_ += deleting;
    if (!toTheEnd) {
      // With top 2, bottom 10 and shift 3, deleting at row 2 pulls the rows under the block up by
      // 3; inserting at 10 - 3 + 1 = 8 pushes them back.
      MoveTo(bottom - count + 1, 0);
      out_ += inserting;
    }
  } else {
    if (!toTheEnd) {
      // Deleting must come first here: inserting at the top first would push the screen's last
      // rows off the end, and they would be lost.
      MoveTo(bottom - count + 1, 0);
      out_ += deleting;
    }
    MoveTo(top, 0);
    out_ += inserting;
  }
  return true;
}

bool TerminalWriter::ScrollInRegion(int top, int bottom, int shift) {
  int count = shift > 0 ? shift : -shift;
  const std::string& step = shift > 0 ? caps_.scrollForward : caps_.scrollReverse;
  if (!caps_.scrollRegion || step.empty()) return false;
  out_ += Parametrized(caps_.scrollRegion, top, bottom);
  row_ = column_ = -1;  // where a new region leaves the cursor differs between terminals
  // The step scrolls only at the region's edge, the bottom for forward and the top for reverse;
  // elsewhere it just moves the cursor.
  MoveTo(shift > 0 ? bottom : top, 0);
  for (int i = 0; i < count; ++i) out_ += step;
  // The full region is restored, or later scrolling would stay confined to this block.
  out_ += Parametrized(caps_.scrollRegion, 0, rows_ - 1);
  row_ = column_ = -1;
  return true;
}

bool TerminalWriter::Scroll(int top, int bottom, int shift) {
  // Both ways are tried on copies with empty output, so their lengths can be compared and the
  // loser leaves no trace. Lines of 12 bytes win over a region of 9, since 12 <= 9 + 4.
  TerminalWriter byLines = *this, inRegion = *this;
  byLines.out_.clear();
  inRegion.out_.clear();
  bool lines = byLines.ScrollByLines(top, bottom, shift);
  bool region = inRegion.ScrollInRegion(top, bottom, shift);
  if (!lines && !region) return false;
  // The region's way leaves the cursor unknown: count a move back in.
  bool useLines = lines && (!region || byLines.out_.size() <= inRegion.out_.size() + 4);
  TerminalWriter& chosen = useLines ? byLines : inRegion;
  out_ += chosen.out_;
  row_ = chosen.row_;
  column_ = chosen.column_;
  return true;
}

void TerminalWriter::SetCursorVisibility(int visibility) {
  if (visibility == visibility_) return;
  if (visibility == 0) {
    out_ += caps_.hideCursor;
  } else {
    // Normal comes first for level 2 as well, so a terminal without a very visible cursor still
    // shows one.
    out_ += caps_.normalCursor;
    if (visibility == 2) out_ += caps_.veryVisibleCursor;
  }
  visibility_ = visibility;
}
