// The viewer's one main loop: a key, its command, the position indicator.
#include "viewer/key_loop.h"

#include "screen/input.h"
#include "viewer/info_box.h"
#include "viewer/printing.h"
#include "viewer/program_list.h"
#include "viewer/search.h"
#include "viewer/section_menu.h"
#include "viewer/send_to_file.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

Byte CurrentKey;

namespace {

constexpr Byte F10 = 0x44;
constexpr Byte Enter = 0x0D;
constexpr Byte Esc = 0x1B;

// By value after the upper-casing, so that the Alt and Ctrl function keys whose
// scan codes lie in 61h to 7Ah land on the entry 20h below.
void HandleExtendedKey() {
  switch (CurrentKey) {
    case 0x48: LineUp(); break;                  // Up, Alt-F1
    case 0x50: LineDown(); break;                // Down, Alt-F9
    case 0x4B: ColumnLeft(); break;              // Left, Alt-F4
    case 0x4D: ColumnRight(); break;             // Right, Alt-F6
    case 0x54: TabRight(); break;                // Ctrl-Right, Shift-F1
    case 0x53: TabLeft(); break;                 // Ctrl-Left, Del
    case 0x0F: TabLeft(); break;                 // Shift-Tab
    case 0x51: PageDown(); break;                // PgDn, Alt-F10
    case 0x49: PageUp(); break;                  // PgUp, Alt-F2
    case 0x47: GoToStart(); break;               // Home, Ctrl-F10
    case 0x84: GoToStart(); break;               // Ctrl-PgUp
    case 0x4F: GoToEnd(); break;                 // End, Alt-F8
    case 0x56: GoToEnd(); break;                 // Ctrl-PgDn, Shift-F3
    case 0x2E: if (IsColourScreen()) ColourStep(); break;  // Alt-C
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
    case Tab: TabRight(); break;
    case Esc:
      if (index.SectionCount > 1) SectionMenuCommand();
      else QuitPrompt();
      break;
    default: break;  // Q ends the loop below
  }
}

}  // namespace

bool ViewerKeyStep() {
  CurrentKey = UpCase(GetKey());
  if (ExtendedKey == 1 && CurrentKey == F10) {
    ExtendedKey = 0;
    CurrentKey = 'M';
  } else if (EnterRepeatsSearch == 1) {
    EnterRepeatsSearch = (ExtendedKey == 0 && CurrentKey == Enter) ? 1 : 0;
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
