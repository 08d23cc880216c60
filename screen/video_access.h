#pragma once
// Word and byte access to text video memory, one cell per retrace wait while
// SnowCheck is set, in one pass otherwise. Shared by the cell writers and the
// save areas.
#include "platform/machine/types.h"

// Waits for a retrace with interrupts disabled; the caller makes its one access
// and then enables interrupts again.
void WaitForRetrace();

// Copies count two-byte words into or out of video memory.
void CopyWordsFromVideo(const Byte* video, Byte* dst, Word count);
void CopyWordsToVideo(const Byte* src, Byte* video, Word count);
