#pragma once
// Section ranges.
#include "store/line_access.h"

LineNumber SectionStart();
LineNumber SectionEnd();
