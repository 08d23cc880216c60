#pragma once
// The heap's start-up, made by the run time's start-up.
#include "platform/machine/types.h"

void InitHeap(FarPtr heapOrg, FarPtr heapEnd);
