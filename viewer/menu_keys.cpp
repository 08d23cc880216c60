// The section menu's run: layout, picture, then the keys until Enter, Esc or Q.
#include "viewer/menu_keys.h"

#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "store/line_access.h"
#include "viewer/menu_drawing.h"
#include "viewer/menu_layout.h"
#include "viewer/prompts.h"
#include "viewer/section_menu.h"
#include "viewer/start_up.h"

namespace {

Byte AtMost(Word s, Byte n) { return s > n ? n : Byte(s); }

// Extended keys move the bar and never end the menu. The key byte has been
// upper-cased like every other, so Alt-F1 (68h) arrives as Up, and so on.
Byte SelectionAfterKey(Byte key, Byte s, Byte n) {
  switch (key) {
    case UpKey: return s == 1 ? n : Byte(s - 1);
    case DownKey: return s == n ? 1 : Byte(s + 1);
    case HomeKey: return 1;
    case EndKey: return n;
    case LeftKey: return MenuSelectionLeft(s);
    case RightKey: return MenuSelectionRight(s);
    default: return s;
  }
}

}  // namespace

// Left and Right keep the row and step to the neighbouring column, wrapping
// round; where the target column is shorter the bar lands on the last item.
Byte MenuSelectionLeft(Byte s) {
  Byte n = Index().SectionCount, a = Column1Items, b = Column12Items;
  switch (ColumnCount) {
    case 2: return s <= a ? AtMost(s + a, n) : Byte(s - a);
    case 3:
      if (s <= a) return AtMost(s + b, n);
      if (s <= b) return Byte(s - a);
      return Byte(s - b + a);
    default: return s;
  }
}

// In three columns Right from column 1 is not limited: with N mod 3 = 1 the
// last item of column 1 moves on to the first item of column 3.
Byte MenuSelectionRight(Byte s) {
  Byte n = Index().SectionCount, a = Column1Items, b = Column12Items;
  switch (ColumnCount) {
    case 2: return s <= a ? AtMost(s + a, n) : Byte(s - a);
    case 3:
      if (s <= a) return Byte(s + a);
      if (s <= b) return AtMost(s - a + b, n);
      return Byte(s - b);
    default: return s;
  }
}

void RunSectionMenu() {
  LayOutSectionMenu();
  DrawSectionMenu();
  Byte n = Index().SectionCount;
  for (;;) {
    PromptKey = UpCase(GetKey());
    DrawMenuItem();
    if (ExtendedKey == 1) {
      MenuSelection = SelectionAfterKey(PromptKey, MenuSelection, n);
      DrawMenuItemSelected();
      continue;
    }
    DrawMenuItemSelected();
    if (PromptKey == EnterKey) {
      LastPromptKey = 0;
      break;
    }
    if (PromptKey == EscKey) {
      LastPromptKey = EscKey;
      break;
    }
    if (PromptKey == 'Q') {
      RestoreScreen();
      Halt(0);
    }
  }
  HideCursor();
}
