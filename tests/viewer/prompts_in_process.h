#pragma once
// The viewer started in this process, so that a test can call one dialog
// directly, read the variables it leaves and see the screen while it waits.
#include <functional>
#include <vector>

#include "host/headless.h"
#include "platform/machine.h"
#include "store/embedded.h"

// Machine reset, headless host with the keys, process with the module, the
// units' start-up and ViewerInit (which opens the menu for two or more
// sections, so the keys then begin with the menu's answer).
void StartViewerHere(const EmbeddedContent& module, const std::vector<Word>& keys,
                     const MachineConfig& machine = {});

// Runs step, which must end waiting for a key the script does not have, and
// gives the screen as it waits.
ScreenSnapshot WhileWaiting(const std::function<void()>& step);
