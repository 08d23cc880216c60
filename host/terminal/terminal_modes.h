#pragma once
// The terminal's modes while the program has it: every key arrives as typed,
// unechoed, Ctrl-C, Ctrl-Z, Ctrl-S and Enter as their own bytes; a line feed
// written moves the cursor down only.
void EnterProgramModes(int terminalFd);
