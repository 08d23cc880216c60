// Alt-C: the next colour scheme, 18 wrapping to 0; the scheme lives in the
// record in memory only.
#include "viewer/colour_schemes.h"
#include "viewer/key_loop.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

void ColourStep() {
  IndexRecord& index = Index();
  index.ColourScheme = index.ColourScheme >= 18 ? 0 : Byte(index.ColourScheme + 1);
  ApplyColourScheme(index.ColourScheme);
  SetPromptAttr();
  DrawStatusRows();
  DrawTextArea();
}
