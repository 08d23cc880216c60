// The bottom-row message that waits for Esc, and the record of I/O failures.
#include "platform/runtime/runtime.h"
#include "screen/input.h"
#include "viewer/colour_schemes.h"
#include "viewer/prompts.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

void ShowMessageWaitEsc(const String& message) {
  PutAttrStr(1, ScreenRows, PromptAttr, "  " + message + ".  Press Esc.  ");
  while (!(GetKey() == EscKey && ExtendedKey == 0)) {
  }
  DrawStatusRows();
}

void CheckIoError() { LastIoFailed = IOResult() != 0 ? 1 : 0; }
