#pragma once
// Places content in a reset machine as the viewer's start-up does: the process
// with the blocks in its image, IndexPtr, BankPtr and TotalLines set.
#include "store/embedded.h"

void PlaceContentForTest(const EmbeddedContent& content);
