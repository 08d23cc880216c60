#pragma once
// The user's terminal as the emulated PC's screen, drawn by our own renderer
// (terminal_frame, terminal_writer) from the terminal's terminfo description,
// read through ncursesw. The emulated screen has 80 columns and, for the whole
// run, the rows the terminal had at start-up (24 to 60). A terminal that is smaller, at start-up or
// after a resize, shows the top-left part of the screen that fits; the cursor is
// hidden while it lies outside. A larger terminal shows the screen in its top-left
// corner, the rest blank.
#include "platform/machine/types.h"

// Takes over the terminal (alternate screen, raw keys, no echo). False when
// standard input and output are not a terminal this front end can drive; then
// TerminalScreenProblem says why.
bool OpenTerminalScreen();
// The same on another terminal (the standard streams stay as they are).
bool OpenTerminalScreenOn(int input, int output);
const char* TerminalScreenProblem();
// The emulated row count for the terminal's height at start-up.
Byte TerminalScreenRows();
// Draws video memory as it stands, changing only what differs from the last draw.
void PresentTerminalScreen();
// Gives the terminal back as the shell had it.
void CloseTerminalScreen();
void TerminalBeep();
// The text rows of the final screen, from the top to the cursor's row, written
// to standard output after the terminal was given back (as DOS leaves the screen).
void WriteFinalScreenText();
