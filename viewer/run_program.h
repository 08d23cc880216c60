#pragma once
// Running the program of a marker.
#include "platform/machine/short_string.h"

void RunProgram(String& lineText);
