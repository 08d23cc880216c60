#pragma once
// What the user's terminal can do, read from its terminfo description once
// setupterm has loaded it: the sequences the renderer writes and the flags that
// say how the terminal behaves at the margins and when it erases.
#include <string>

struct TerminalCapabilities {
  // Sequences without parameters; empty when the terminal has none.
  std::string clear, home, carriageReturn, down, up, left, right, eraseLine, eraseBelow, deleteLine, insertLine,
      scrollForward, scrollReverse, resetLook, bold, blink, underline, reverse, opDefaultColours, hideCursor,
      normalCursor, veryVisibleCursor, ringBell, flashScreen, noAutoMargins, autoMarginsOn, alternateScreen, exitInsertMode;
  // Sequences with parameters, for tiparm; nullptr when the terminal has none.
  const char *moveTo = nullptr, *column = nullptr, *row = nullptr, *rightBy = nullptr, *leftBy = nullptr,
             *downBy = nullptr, *upBy = nullptr, *eraseCells = nullptr, *deleteLines = nullptr,
             *insertLines = nullptr, *scrollRegion = nullptr, *foreground = nullptr, *background = nullptr;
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
void FreeTerminalDescription();
// From the description loaded last.
TerminalCapabilities LoadTerminalCapabilities();
// The sequence of a capability with its parameters.
std::string Parametrized(const char* capability, int a);
std::string Parametrized(const char* capability, int a, int b);
