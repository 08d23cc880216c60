/*
 * Holds the one pointer to the deliverable's content; it stays null until main sets it.
 */
#include "store/embedded.h"

const EmbeddedContent* Embedded = nullptr;
