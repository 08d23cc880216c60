// The viewer's one main loop: a key, its command, the position indicator;
// and the two commands it holds itself, the colour step and the quit prompt.
#include "viewer/key_loop.h"

#include "platform/console/console.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "viewer/colour_schemes.h"
#include "viewer/info_box.h"
#include "viewer/letter_question.h"
#include "viewer/printing.h"
#include "viewer/program_list.h"
#include "viewer/scroll_commands.h"
#include "viewer/search.h"
#include "viewer/section_menu.h"
#include "viewer/send_to_file.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

Byte CurrentKey;

namespace {

// By value after the upper-casing, so that the Alt and Ctrl function keys whose
// scan codes lie in 61h to 7Ah land on the entry 20h below.
void HandleExtendedKey() {
  switch (CurrentKey) {
    case UpKey: LineUp(); break;              // and Alt-F1
    case DownKey: LineDown(); break;          // and Alt-F9
    case LeftKey: ColumnLeft(); break;        // and Alt-F4
    case RightKey: ColumnRight(); break;      // and Alt-F6
    case ShiftF1Key: TabRight(); break;       // and Ctrl-Right
    case DelKey: TabLeft(); break;            // and Ctrl-Left
    case ShiftTabKey: TabLeft(); break;
    case PgDnKey: PageDown(); break;          // and Alt-F10
    case PgUpKey: PageUp(); break;            // and Alt-F2
    case HomeKey: GoToStart(); break;         // and Ctrl-F10
    case CtrlPgUpKey: GoToStart(); break;
    case EndKey: GoToEnd(); break;            // and Alt-F8
    case ShiftF3Key: GoToEnd(); break;        // and Ctrl-PgDn
    case AltCKey: if (IsColourScreen()) ColourStep(); break;
    default: break;
  }
}

void RepeatSearch() {
  if (SearchText.Empty()) return;
  RepeatSearchMode = 1;
  FindInManuscript();
  RepeatSearchMode = 0;
}

void HandlePlainKey() {
  const IndexRecord& index = Index();
  switch (CurrentKey) {
    case 'I': ShowInfoBox(); break;
    case 'F': FindInManuscript(); break;
    case 'R': RepeatSearch(); break;
    case 'T': if (AllowsSendingToFile(index.OutputPermission)) SendToFile(); break;
    case 'P': if (AllowsPrinting(index.OutputPermission)) PrintManuscript(); break;
    case 'M': if (index.SectionCount > 1) SectionMenuCommand(); break;
    case 'X': SelectAndRunProgram(); break;
    case ' ': LineDown(); break;
    case TabKey: TabRight(); break;
    case EscKey:
      if (index.SectionCount > 1) SectionMenuCommand();
      else QuitPrompt();
      break;
    default: break;  // Q ends the loop below
  }
}

}  // namespace

bool ViewerKeyStep() {
  CurrentKey = UpCase(GetKey());
  if (ExtendedKey == 1 && CurrentKey == F10Key) {
    ExtendedKey = 0;
    CurrentKey = 'M';
  } else if (EnterRepeatsSearch == 1) {
    EnterRepeatsSearch = (ExtendedKey == 0 && CurrentKey == EnterKey) ? 1 : 0;
    if (EnterRepeatsSearch == 1) CurrentKey = 'R';
  }
  if (ExtendedKey == 1) HandleExtendedKey();
  else HandlePlainKey();
  UpdatePositionIndicator();
  return !(ExtendedKey == 0 && CurrentKey == 'Q');
}

void ViewerKeyLoop() {
  while (ViewerKeyStep()) {
  }
}

// Alt-C: the next colour scheme, 18 wrapping to 0; the scheme lives in the
// record in memory only.
void ColourStep() {
  IndexRecord& index = Index();
  index.ColourScheme = index.ColourScheme >= 18 ? 0 : Byte(index.ColourScheme + 1);
  ApplyColourScheme(index.ColourScheme);
  SetPromptAttr();
  DrawStatusRows();
  DrawTextArea();
}

// The quit prompt, written over the start of the bottom row.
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
