/*
 * Builds the process with the module's three blocks in its load image, then points the viewer's
 * globals at them.
 */
#include "tests/support/place_content.h"

#include "platform/process/process.h"
#include "store/line_access.h"
#include "viewer/main_program.h"

void PlaceContentForTest(const EmbeddedContent& content) {
  const StaticBlock blocks[] = {
      {content.indexRecord, &IndexRecordAddress},
      {content.textBank1, &TextBank1Address},
      {content.textBank2, &TextBank2Address},
  };
  CreateProcess(ViewerLoadImage(blocks));
  IndexPtr = IndexRecordAddress;
  BankPtr = TextBank1Address;
  // Entry 0 of the line table holds the line count.
  TotalLines = Index().LineTable[0];
}
