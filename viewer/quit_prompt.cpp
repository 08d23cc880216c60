// The quit prompt, written over the start of the bottom row.
#include "platform/console/console.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "viewer/key_loop.h"
#include "viewer/prompts.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

void QuitPrompt() {
  MoveCursor(1, ScreenRows);
  TextAttr = 0x07;
  if (AskLetterQuestion("  Quit? (Y/N) Y  ", {EnterKey, EscKey, 'N', 'Y'}, CurrentKey) == 'Y') {
    RestoreScreen();
    Halt(0);
  }
  HideCursor();
  DrawStatusRows();
}
