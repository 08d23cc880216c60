#pragma once
// A search hit shown on the screen.
#include "store/line_access.h"

void ShowSearchHit(LineNumber hitLine, Byte hitPosition);
