#pragma once
// The steps of a launch that choose where the swap file goes.
#include "platform/machine/short_string.h"

// Drive letter, ":" and "\" of the current drive when it is a fixed disk, else
// of C: when that is one, else of the current drive. Leaves the current drive
// and directory as they were.
ShortString<3> ChooseSwapRoot();
// The root followed by the template with the first digit, from the current one
// upward, whose name does not exist; empty when the names up to 9 all exist.
ShortString<16> ChooseSwapFilePath(const ShortString<3>& swapRoot);
