// The question before an existing file is overwritten.
#include "platform/console/console.h"
#include "screen/cursor.h"
#include "viewer/colour_schemes.h"
#include "viewer/prompts.h"
#include "viewer/send_to_file.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

bool ConfirmOverwrite() {
  MoveCursor(1, ScreenRows);
  DrawStatusRows();
  TextAttr = PromptAttr;
  // Enter counts as Y and overwrites, while N and Esc both give false. This form of the question
  // keeps the key local, so PromptKey and CurrentKey are left alone.
  bool overwrite =
      AskLetterQuestion(" File already exists, Overwrite? (Y/N) Y ", {EnterKey, EscKey, 'N', 'Y'}) == 'Y';
  HideCursor();
  DrawStatusRows();
  return overwrite;
}
