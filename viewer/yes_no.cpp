// The yes/no question on the bottom row; it cannot be cancelled.
#include "platform/console.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "viewer/colour_schemes.h"
#include "viewer/prompts.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

void AskYesNo(const String& prompt, bool& answer) {
  TextAttr = PromptAttr;
  MoveCursor(1, ScreenRows);
  WriteAtCursor(" " + prompt + " ? (Y/N) " + (answer ? "Y " : "N "));
  // Steps back over the letter and its blank, so the cursor stands on the default answer.
  MoveCursor(Byte(CursorX() - 2), CursorY());
  NormalCursor();

  // Esc and extended keys keep the loop waiting. Enter ends it with answer as the caller passed
  // it.
  do {
    PromptKey = UpCase(GetKey());
  } while (ExtendedKey != 0 || (PromptKey != 13 && PromptKey != 'N' && PromptKey != 'Y'));
  if (PromptKey == 'Y') answer = true;
  if (PromptKey == 'N') answer = false;

  HideCursor();
  UseNormalAttr();
  // Brings back the bottom row that the question overwrote.
  DrawStatusRows();
}
