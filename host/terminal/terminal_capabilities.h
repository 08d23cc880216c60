#pragma once
// What the user's terminal can do, read from its terminfo description once
// setupterm has loaded it: the sequences the renderer writes and the flags that
// say how the terminal behaves at the margins and when it erases.
#include <string>

// A sequence with one or two parameters. The common form ESC [ n X (ESC [ n ; m X),
// counted from 0 or from 1, is measured and written directly: the renderer
// measures every way of moving the cursor for each cell. Any other form goes
// through tiparm.
class ParametrizedSequence {
 public:
  ParametrizedSequence() = default;
  // capability: the terminfo form, nullptr when the terminal has none.
  explicit ParametrizedSequence(const char* capability);
  explicit operator bool() const { return capability_ != nullptr; }
  int Length(int a) const;
  int Length(int a, int b) const;
  void AppendTo(std::string& out, int a) const;
  void AppendTo(std::string& out, int a, int b) const;
  std::string operator()(int a) const;
  std::string operator()(int a, int b) const;

 private:
  const char* capability_ = nullptr;
  char final_ = 0;  // 0: not the common form
  int parameters_ = 0;
  int base_ = 0;  // 1 when counted from 1
};

struct TerminalCapabilities {
  // Sequences without parameters; empty when the terminal has none.
  std::string clear, home, carriageReturn, down, up, left, right, eraseLine, eraseBelow, deleteLine, insertLine,
      scrollForward, scrollReverse, resetLook, bold, blink, underline, reverse, opDefaultColours, hideCursor,
      normalCursor, veryVisibleCursor, ringBell, flashScreen, noAutoMargins, autoMarginsOn, alternateScreen, exitInsertMode;
  // Sequences with parameters; false when the terminal has none.
  ParametrizedSequence moveTo, column, row, rightBy, leftBy, downBy, upBy, eraseCells, deleteLines, insertLines,
      scrollRegion, foreground, background;
  bool autoMargins = false;
  bool newlineGlitch = false;  // a write to the last column leaves the cursor there until the next character
  bool backgroundErase = false;  // erasing fills with the background colour in force
  int colours = 0;
  int describedRows = 0, describedColumns = 0;  // the size the description gives
  // Moves are ESC [ row ; column H: ESC [ row H reaches the first column.
  bool ansiMoves = false;
  // Colours and attributes are ANSI's ESC [ ... m: several go into one sequence.
  bool ansiRendition = false;
};

// Loads the description of the terminal type in TERM for the terminal on fd;
// error is 0 when the type is unknown, -1 when there are no descriptions.
bool LoadTerminalDescription(int fd, int& error);
// Why the description could not be loaded, for the user.
const char* TerminalDescriptionProblem(int error);
void FreeTerminalDescription();
// A capability's sequence in the description loaded last, without the padding
// that slow terminals once needed (nothing here waits for it); empty when the
// terminal has none.
std::string CapabilityString(const char* name);
// From the description loaded last.
TerminalCapabilities LoadTerminalCapabilities();
