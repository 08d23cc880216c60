#pragma once
// The printer the terminal runner binds to LPT1.
#include "platform/host.h"

HostPrinter& ChooseHostPrinter();
