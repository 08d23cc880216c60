/*
 * Builds a frame's cursor moves, look changes, erases and scrolls as bytes in out_, and records
 * what they leave on the terminal so that later calls can send less. Forget sets the size and
 * marks that state unknown, which makes the next move absolute and the next look start from a
 * reset. Moves are put together from measured parts, and the byte count decides between them.
 * Scroll tries two methods on copies of the writer and keeps the cheaper one's bytes and cursor
 * place. Nothing here writes to the terminal itself: the caller sends out_ and empties it.
 */
#include "host/terminal/terminal_writer.h"

namespace {

// One part of a cursor move, measured before anything is written: a counted
// sequence, or text repeated. Only the move that wins is written.
struct MovePart {
  int length = 0;  // -1: the terminal has no such way
  // Null when the part is text. This pointer and the view below borrow what they refer to, so a
  // part must not outlive it.
  const ParametrizedSequence* sequence = nullptr;
  int a = 0, b = 0;
  std::string_view text;
  int times = 1;
};

// Callers test for the -1 before they add lengths or append, since Append does not look at length.
// A default MovePart is different: its length 0 makes it a valid way that writes nothing.
MovePart Missing() {
  MovePart part;
  part.length = -1;
  return part;
}

MovePart Text(std::string_view text, int times = 1) {
  MovePart part;
  part.length = int(text.size()) * times;
  part.text = text;
  part.times = times;
  return part;
}

MovePart Counted(const ParametrizedSequence& sequence, int a, int b = 0) {
  MovePart part;
  part.length = sequence.Length(a, b);
  part.sequence = &sequence;
  part.a = a;
  part.b = b;
  return part;
}

// A move by count steps: the one-step sequence repeated or the counted one,
// the shorter; Missing when the terminal has neither.
MovePart Steps(const std::string& one, const ParametrizedSequence& many, int count) {
  MovePart best = many ? Counted(many, count) : Missing();
  // With ESC [ C for one step, a count of 1 costs 3 bytes against 4 for ESC [ 1 C, so the step
  // wins; a count of 2 costs 6 against 4 and the counted form stays. A tie also keeps the counted
  // form.
  if (!one.empty() && (best.length < 0 || int(one.size()) * count < best.length)) best = Text(one, count);
  return best;
}

void Append(std::string& out, const MovePart& part) {
  if (part.sequence) {
    part.sequence->AppendTo(out, part.a, part.b);
  } else {
    for (int i = 0; i < part.times; ++i) out += part.text;
  }
}

// Where the terminal's moves are ANSI's, ESC [ row H reaches the row's first
// column in fewer bytes.
const ParametrizedSequence AnsiRowMove("\x1b[%i%p1%dH");

MovePart AbsoluteMove(const TerminalCapabilities& caps, int row, int column) {
  if (row == 0 && column == 0 && !caps.home.empty()) return Text(caps.home);
  // Rows and columns count from 0 here and the sequence's %i adds one: row 4 gives ESC [ 5 H, 4
  // bytes, where the full move ESC [ 5 ; 1 H takes 6.
  if (caps.ansiMoves && column == 0) return Counted(AnsiRowMove, row);
  return Counted(caps.moveTo, row, column);
}

// Writes the shortest of the absolute move and each way down or up combined
// with each way across; of equal length, the first found.
void AppendRelativeMove(std::string& out, const TerminalCapabilities& caps, int fromRow, int fromColumn, int row,
                        int column, std::string_view rewrite) {
  MovePart absolute = AbsoluteMove(caps, row, column);
  MovePart verticals[2] = {Missing(), Missing()};
  if (row == fromRow) {
    verticals[0] = {};
  } else {
    if (caps.row) verticals[0] = Counted(caps.row, row);
    verticals[1] = row > fromRow ? Steps(caps.down, caps.downBy, row - fromRow)
                                 : Steps(caps.up, caps.upBy, fromRow - row);
  }
  // Each way across is a carriage return or nothing, and a part.
  MovePart returns[5], horizontals[5] = {Missing(), Missing(), Missing(), Missing(), Missing()};
  if (column == fromColumn) {
    horizontals[0] = {};
  } else {
    if (caps.column) horizontals[0] = Counted(caps.column, column);
    if (!caps.carriageReturn.empty()) {
      if (column == 0) {
        // The return alone reaches column 0, so it is the whole way and returns[1] stays empty;
        // for other columns the steps right are counted from column 0, not from fromColumn.
        horizontals[1] = Text(caps.carriageReturn);
      } else if (MovePart right = Steps(caps.right, caps.rightBy, column); right.length >= 0) {
        returns[1] = Text(caps.carriageReturn);
        horizontals[1] = right;
      }
    }
    if (column > fromColumn) {
      horizontals[2] = Steps(caps.right, caps.rightBy, column - fromColumn);
      // The text belongs to cells of the cursor's present row, so it competes only while the row
      // stays the same. Passing over two one-byte cells costs 2 bytes, less than ESC [ 2 C.
      if (!rewrite.empty() && row == fromRow) horizontals[3] = Text(rewrite);
    } else {
      horizontals[4] = Steps(caps.left, caps.leftBy, fromColumn - column);
    }
  }
  // The absolute move is the one to beat, and bestVertical -1 means that it still stands. From row
  // 5, column 40 to row 6, column 0, a one-byte down and a one-byte return make 2 bytes and beat
  // the 4 of ESC [ 7 H.
  int bestLength = absolute.length, bestVertical = -1, bestWay = 0;
  for (int vertical = 0; vertical < 2; ++vertical) {
    if (verticals[vertical].length < 0) continue;
    for (int way = 0; way < 5; ++way) {
      if (horizontals[way].length < 0) continue;
      int length = verticals[vertical].length + returns[way].length + horizontals[way].length;
      if (length < bestLength) {
        bestLength = length;
        bestVertical = vertical;
        bestWay = way;
      }
    }
  }
  if (bestVertical < 0) {
    Append(out, absolute);
    return;
  }
  Append(out, verticals[bestVertical]);
  Append(out, returns[bestWay]);
  Append(out, horizontals[bestWay]);
}

void AddParameter(std::string& parameters, int n) {
  if (!parameters.empty()) parameters += ';';
  parameters += std::to_string(n);
}

// A negative colour is the default one, 39 or 49. Colours 8 to 15 use the bright range: with base
// 30, colour 9 gives 30 + 60 + 1 = 91.
int AnsiColour(int base, int colour) {
  if (colour < 0) return base + 9;
  return colour < 8 ? base + colour : base + 60 + colour - 8;
}

}  // namespace

// The -1 in visibility_ equals no valid request, so the next SetCursorVisibility writes its
// sequence. Bytes already gathered in out_ stay.
void TerminalWriter::Forget(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  row_ = column_ = -1;
  lookKnown_ = false;
  visibility_ = -1;
}

void TerminalWriter::MoveElsewhere(int row, int column, std::string_view rewrite) {
  if (row_ < 0) {
    Append(out_, AbsoluteMove(caps_, row, column));
  } else {
    AppendRelativeMove(out_, caps_, row_, column_, row, column, rewrite);
  }
  // The target counts as reached from here on, and the next relative move is measured from it. Put
  // does not update this place.
  row_ = row;
  column_ = column;
}

void TerminalWriter::SetLook(const TerminalLook& look) {
  if (lookKnown_ && look == look_) return;
  // Attributes can only be switched off all together, with the colours.
  bool reset = !lookKnown_ || (look_.attributes & ~look.attributes) != 0;
  // After a reset the comparison starts from the blank look, so what should remain is sent again:
  // going from bold and blink to blink alone sends the reset, then blink.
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
    // This sequence puts both colours back to the default, not just one. Going from colours 7 on 4
    // to 7 on default, from must forget the 7 as well, or the foreground would not be sent again.
    if ((look.foreground < 0 && from.foreground >= 0) || (look.background < 0 && from.background >= 0)) {
      out_ += caps_.opDefaultColours;
      from.foreground = from.background = -1;
    }
    if (look.foreground >= 0 && look.foreground != from.foreground && caps_.foreground)
      caps_.foreground.AppendTo(out_, look.foreground);
    if (look.background >= 0 && look.background != from.background && caps_.background)
      caps_.background.AppendTo(out_, look.background);
  }
  look_ = look;
  lookKnown_ = true;
}

void TerminalWriter::ResetLook() {
  out_ += caps_.resetLook;
  look_ = TerminalLook{};
  lookKnown_ = true;
}

// Without background erase, or while the look is unknown, the result is the default look;
// otherwise only the background in force carries over to cleared cells.
TerminalLook TerminalWriter::ErasedLook() const {
  TerminalLook erased;
  if (caps_.backgroundErase && lookKnown_) erased.background = look_.background;
  return erased;
}

// Erasing leaves the cursor where it is, so these three methods do not touch row_ and column_.
void TerminalWriter::EraseLine() { out_ += caps_.eraseLine; }

void TerminalWriter::EraseBelow() { out_ += caps_.eraseBelow; }

void TerminalWriter::EraseCells(int count) { caps_.eraseCells.AppendTo(out_, count); }

void TerminalWriter::ClearScreen() {
  // Uses rows_, so Forget must have set the size. The region goes first because setting it may
  // move the cursor, and the clear below brings the cursor home.
  if (caps_.scrollRegion) caps_.scrollRegion.AppendTo(out_, 0, rows_ - 1);
  out_ += caps_.exitInsertMode;
  if (caps_.autoMargins) out_ += caps_.autoMarginsOn;
  out_ += caps_.clear;
  row_ = column_ = 0;
}

// An empty result tells ScrollByLines that the terminal has neither form.
std::string TerminalWriter::LinesSequence(const std::string& one, const ParametrizedSequence& many, int count) const {
  std::string sequence;
  if (MovePart steps = Steps(one, many, count); steps.length >= 0) Append(sequence, steps);
  return sequence;
}

// Deleting lines at the top and inserting as many below the block: the rows
// under it stay in place without a scroll region.
bool TerminalWriter::ScrollByLines(int top, int bottom, int shift) {
  int count = shift > 0 ? shift : -shift;
  std::string deleting = LinesSequence(caps_.deleteLine, caps_.deleteLines, count);
  std::string inserting = LinesSequence(caps_.insertLine, caps_.insertLines, count);
  // A block that reaches the bottom needs only one of the two.
  bool toTheEnd = bottom == rows_ - 1;
  // Both checks come before any output, so a refusal leaves out_ and the cursor's place as they
  // were.
  if (deleting.empty() && !(shift < 0 && toTheEnd)) return false;
  if (inserting.empty() && !(shift > 0 && toTheEnd)) return false;
  // Deleting comes first in both directions; inserting first would push the screen's last rows off
  // the bottom and lose them. With top 2, bottom 10 and shift 3, three lines go at row 2 and three
  // come in at row 8, which puts the rows below the block back in place.
  if (shift > 0) {
    MoveTo(top, 0);
    out_ += deleting;
    if (!toTheEnd) {
      MoveTo(bottom - count + 1, 0);
      out_ += inserting;
    }
  } else {
    if (!toTheEnd) {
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
  caps_.scrollRegion.AppendTo(out_, top, bottom);
  row_ = column_ = -1;  // where a new region leaves the cursor differs between terminals
  // The step sequences scroll only from the region's edge: forward at its bottom row, reverse at
  // its top row.
  MoveTo(shift > 0 ? bottom : top, 0);
  for (int i = 0; i < count; ++i) out_ += step;
  // The full region comes back at once, since later output expects the whole screen to scroll.
  caps_.scrollRegion.AppendTo(out_, 0, rows_ - 1);
  row_ = column_ = -1;
  return true;
}

bool TerminalWriter::Scroll(int top, int bottom, int shift) {
  // Both attempts start from the same cursor place, and a failed or dearer one leaves no trace in
  // this writer.
  TerminalWriter byLines = *this, inRegion = *this;
  byLines.out_.clear();
  inRegion.out_.clear();
  bool lines = byLines.ScrollByLines(top, bottom, shift);
  bool region = inRegion.ScrollInRegion(top, bottom, shift);
  if (!lines && !region) return false;
  // The region's way leaves the cursor unknown: count a move back in.
  bool useLines = lines && (!region || byLines.out_.size() <= inRegion.out_.size() + 4);
  // With 12 bytes by lines and 9 in a region, lines win, as 12 is within 9 + 4.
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
    out_ += caps_.normalCursor;
    // Sent on top of the normal cursor, so a terminal without this sequence still shows one.
    if (visibility == 2) out_ += caps_.veryVisibleCursor;
  }
  visibility_ = visibility;
}
