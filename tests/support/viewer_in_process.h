#pragma once
// The viewer started in this process, so that a test or a benchmark can call
// its routines directly and read the variables they leave.
#include <vector>

#include "platform/machine/machine.h"
#include "store/embedded.h"

// Machine reset, headless host with the keys, process with the module, the
// units' start-up and ViewerInit (which opens the menu for two or more
// sections, so the keys then begin with the menu's answer).
void StartViewerHere(const EmbeddedContent& module, const std::vector<Word>& keys,
                     const MachineConfig& machine = {});

// The whole program from MainProgram, on the host already installed, until it
// ends (true) or waits for a key that the script does not have (false).
bool RunMainProgramHere(const EmbeddedContent& module);
