// The viewer's run: initialisation and first screen, the key loop, and the
// giving back of the screen.
#include "viewer/start_up.h"

#include "platform/console/console.h"
#include "screen/cursor.h"
#include "screen/strings.h"
#include "screen/windows.h"
#include "viewer/colour_schemes.h"
#include "viewer/key_loop.h"
#include "viewer/search.h"
#include "viewer/section_menu.h"
#include "viewer/sections.h"
#include "viewer/send_to_file.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

LineNumber TopLine = 1;
Word TopOffset = 0;
Byte HorizontalOffset = 0;
Byte ScreenRows = 25;
ShortString<80> MarginText;
CellAttr StartAttr;
AdapterKind AdapterClass;

void ViewerUnitInit() {}

void ViewerInit() {
  StartAttr = TextAttr;
  VideoSetup();
  GlobalSearch = 1;
  IndexPtr = IndexRecordAddress;
  BankPtr = TextBank1Address;
  ColourStartup();
  StartAttr = TextAttr;
  TotalLines = Index().LineTable[0];
  SearchLine = 1;
  SearchText = "";
  LastSendFileName = "";
  HorizontalOffset = 0;
  UseNormalAttr();
  if (IsColourScreen()) {
    SearchHitAttr = 0x30;
    SetPromptAttr();
  } else {
    SearchHitAttr = 0x70;
    PromptAttr = 0x0F;
  }
  FillRect(1, 1, 80, ScreenRows, 7, 0, ' ');
  HideCursor();
  TopLine = 1;
  TopOffset = 0;
  MenuSelection = 1;
  Byte indent = Index().Indent;
  MarginText = FillString(' ', indent > 80 ? 80 : indent);
  PadTitles();
  if (Index().SectionCount > 1) {
    SectionMenuCommand();
  } else {
    DrawStatusRows();
    DrawTextArea();
  }
}

void RestoreScreen() {
  BlinkOn(AdapterClass);
  NormalCursor();
  TextAttr = StartAttr;
  ClrScr();
}

void RunViewer() {
  ViewerInit();
  ViewerKeyLoop();
  RestoreScreen();
}
