// The question before an existing file is overwritten.
#include "platform/console.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "viewer/colour_schemes.h"
#include "viewer/send_to_file.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

// Enter counts as the default Y, while N and Esc both return false; other keys and extended keys
// keep the question waiting.
bool ConfirmOverwrite() {
  NormalCursor();
  MoveCursor(1, ScreenRows);
  DrawStatusRows();
  TextAttr = PromptAttr;
  WriteAtCursor(" File already exists, Overwrite? (Y/N) Y ");
  MoveCursor(Byte(CursorX() - 2), CursorY());
  Byte key;
  do {
    key = UpCase(GetKey());
  } while (ExtendedKey != 0 || (key != 13 && key != 27 && key != 'N' && key != 'Y'));
  HideCursor();
  // Drawing the status rows again takes the question off the bottom row.
  DrawStatusRows();
  return key == 13 || key == 'Y';
}
