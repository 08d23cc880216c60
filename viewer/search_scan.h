#pragma once
// The scan of the search range.
#include "platform/machine/types.h"

enum class ScanOutcome { Hit, NotFound, Stopped };
// Scans from SearchLine to RangeLastLine; on a hit LineBuffer holds the line,
// SearchLine is the line after it and hitPosition the match's position.
ScanOutcome ScanForSearchText(Byte& hitPosition);
