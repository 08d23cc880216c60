#pragma once
// The section menu's run and its keys.
#include "platform/machine/types.h"

void RunSectionMenu();
Byte MenuSelectionLeft(Byte s);  // the item that Left selects from item s
Byte MenuSelectionRight(Byte s);
