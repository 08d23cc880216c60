// The viewer's run: initialisation and first screen, the key loop, and the
// giving back of the screen.
#include "viewer/start_up.h"

#include "platform/console/console.h"
#include "screen/cursor.h"
#include "screen/strings.h"
#include "screen/windows.h"
#include "viewer/colour_schemes.h"
#include "viewer/colour_startup.h"
#include "viewer/key_loop.h"
#include "viewer/search.h"
#include "viewer/section_menu.h"
#include "viewer/send_to_file.h"
#include "viewer/small_writers.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"
#include "viewer/title_preparation.h"

// Runs the viewer from start to finish: RunViewer prepares the state and first screen, hands
// control to the key loop, and restores the screen once that loop returns. ViewerInit resets the
// view position and search state kept in globals. VideoSetup sets the row count and adapter class
// that drawing and RestoreScreen rely on.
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
  // Replaces the value saved on entry, so RestoreScreen brings back the attribute in force after
  // ColourStartup; it must be taken before UseNormalAttr changes TextAttr.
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
  // MarginText holds at most 80 characters, so a larger indent is cut to 80.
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

// Puts the screen into the state the viewer draws in.
namespace {

constexpr Byte HighestTextMode = 7;
constexpr Word ColourText80 = 3;

}  // namespace

void VideoSetup() {
  // A child program may have left a graphics mode behind.
  if (GetVideoMode() > HighestTextMode) TextMode(ColourText80);
  // Read after any TextMode call, so the count fits the mode in use; window rows 0 to 24 give 25.
  ScreenRows = Byte(WindowBottom() - WindowTop() + 1);
  if (!IsColourScreen()) AdapterClass = 1;
  else if (!HasEgaOrVga()) AdapterClass = 2;
  else AdapterClass = 3;
  BlinkOff(AdapterClass);
  HideCursor();
}
