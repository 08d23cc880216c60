// The yes/no question on the bottom row; it cannot be cancelled.
#include "platform/console/console.h"
#include "screen/cursor.h"
#include "viewer/colour_schemes.h"
#include "viewer/prompts.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

void AskYesNo(const String& prompt, bool& answer) {
  TextAttr = PromptAttr;
  MoveCursor(1, ScreenRows);
  answer = AskLetterQuestion(" " + prompt + " ? (Y/N) " + (answer ? "Y " : "N "), {EnterKey, 'N', 'Y'},
                             PromptKey) == 'Y';
  HideCursor();
  UseNormalAttr();
  DrawStatusRows();
}
