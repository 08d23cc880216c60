#pragma once
// A freshly reset emulated PC with the viewer's process, the console and the
// screen units started, for the toolkit's tests.
#include <ostream>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/types.h"

void StartScreenMachine(AdapterProfile adapter, Byte rows = 25, const std::vector<Word>& keys = {});

// Fills every cell of the visible screen with a pattern that differs from cell
// to cell, so that a changed cell is always seen.
void FillScreenWithPattern(Byte rows);

// The cells (character, attribute) of the whole visible screen.
std::vector<Byte> ScreenCells(Byte rows);

const char* AdapterName(AdapterProfile adapter);
// Test parameters show the adapter by its name.
inline void PrintTo(AdapterProfile adapter, std::ostream* os) { *os << AdapterName(adapter); }
