#pragma once
// The viewer started in this process, so that a test can call one dialog
// directly, read the variables it leaves and see the screen while it waits.
#include <functional>

#include "host/headless/headless.h"
#include "tests/support/viewer_in_process.h"

// Runs step, which must end waiting for a key the script does not have, and
// gives the screen as it waits.
ScreenSnapshot WhileWaiting(const std::function<void()>& step);
