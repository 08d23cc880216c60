#include "screen/video_access.h"

#include <cstring>

#include "platform/machine/interrupts.h"
#include "platform/machine/ports.h"
#include "screen/video.h"

namespace {
constexpr Byte HorizontalRetrace = 0x01;
constexpr Byte VerticalRetrace = 0x08;
}  // namespace

void WaitForRetrace() {
  DisableInterrupts();
  Byte status;
  do {
    status = PortIn(CgaStatusPort);
    if (status & VerticalRetrace) return;
  } while (status & HorizontalRetrace);
  // The loop above let a horizontal retrace already under way run out, so this one returns at the
  // start of a fresh one.
  while (!(PortIn(CgaStatusPort) & HorizontalRetrace)) {
  }
}

void CopyWordsFromVideo(const Byte* video, Byte* dst, Word count) {
  if (!SnowCheck) {
    std::memmove(dst, video, std::size_t(count) * 2);
    return;
  }
  for (Word i = 0; i < count; ++i) {
    WaitForRetrace();
    Byte lo = video[2 * i];
    Byte hi = video[2 * i + 1];
    EnableInterrupts();
    dst[2 * i] = lo;
    dst[2 * i + 1] = hi;
  }
}

void CopyWordsToVideo(const Byte* src, Byte* video, Word count) {
  if (!SnowCheck) {
    std::memmove(video, src, std::size_t(count) * 2);
    return;
  }
  for (Word i = 0; i < count; ++i) {
    Byte lo = src[2 * i];
    Byte hi = src[2 * i + 1];
    WaitForRetrace();
    video[2 * i] = lo;
    video[2 * i + 1] = hi;
    EnableInterrupts();
  }
}
