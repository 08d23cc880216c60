// The test for Esc between the lines of a print job or a file being written.
#include "platform/console/console.h"
#include "screen/input.h"
#include "viewer/printing.h"

bool EscWaiting() {
  if (!KeyPressed()) return false;
  Byte key = GetKey();
  return key == EscKey && ExtendedKey == 0;
}
