#pragma once
// Runs a program on the emulated PC in the user's terminal: sets up the machine
// for this host (terminal height as the row count, drive C: the host's root),
// installs the terminal front end and the host services, runs the program and
// gives the terminal back in good order however the program ends.
using ProgramEntry = void (*)();

int RunInTerminal(int argc, char** argv, ProgramEntry program);
