// The quit prompt, written over the start of the bottom row.
#include "platform/console.h"
#include "platform/runtime.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "viewer/key_loop.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

namespace {

constexpr Byte Enter = 0x0D;
constexpr Byte Esc = 0x1B;

bool AnswersQuitPrompt() {
  return ExtendedKey == 0 &&
         (CurrentKey == Enter || CurrentKey == Esc || CurrentKey == 'N' || CurrentKey == 'Y');
}

}  // namespace

void QuitPrompt() {
  MoveCursor(1, ScreenRows);
  TextAttr = 0x07;
  WriteAtCursor("  Quit? (Y/N) Y  ");
  MoveCursor(Byte(CursorX() - 3), CursorY());  // onto the default Y
  NormalCursor();
  do {
    CurrentKey = UpCase(GetKey());
  } while (!AnswersQuitPrompt());
  if (CurrentKey == Enter || CurrentKey == 'Y') {
    RestoreScreen();
    Halt(0);
  }
  HideCursor();
  DrawStatusRows();
}
