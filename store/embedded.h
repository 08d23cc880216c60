#pragma once
// The content a deliverable carries in its static data. Start-up copies the
// blocks into the viewer's emulated memory (store/line_access.h has their addresses).
#include <span>

#include "platform/machine/types.h"

struct EmbeddedContent {
  std::span<const Byte> indexRecord;  // 36,946 bytes
  std::span<const Byte> textBank1;    // 64,512 bytes
  std::span<const Byte> textBank2;    // 64,512 bytes
};

// The deliverable's content; its main sets it before the program starts.
extern const EmbeddedContent* Embedded;

// Defined by the source that the content builder generates for each deliverable.
extern const EmbeddedContent ManuscriptContent;
