// The parts of a printed page: the banner on the bottom row, the header, the
// page end and the change to the next page.
#include "viewer/print_pages.h"

#include "platform/runtime/printer_file.h"
#include "platform/runtime/runtime.h"
#include "screen/video.h"
#include "viewer/printer_codes.h"
#include "viewer/prompts.h"
#include "viewer/start_up.h"

namespace {
constexpr Integer PageNumberWidth = 73;
constexpr int HeaderLines = 6;
constexpr int HpPageEndLines = 6;
}  // namespace

void ShowPrintingBanner() {
  PutAttrStr(1, ScreenRows, MakeAttr(14, 1), "  PRINTING (press Esc to cancel)  ");
}

void PrintPageHeader() {
  WriteNumber(Lst, PageNumber, PageNumberWidth);
  CheckIoError();
  WriteChar(Lst, '.');
  CheckIoError();
  WriteLine(Lst);
  CheckIoError();
  for (int i = 2; i <= HeaderLines; ++i) {
    WriteLine(Lst);
    CheckIoError();
  }
}

// A laser printer gets the rest of the page as empty lines, a dot-matrix
// printer a form feed.
void SendPageEnd() {
  if (PrinterIsHp == 1) {
    for (int i = 0; i < HpPageEndLines; ++i) {
      WriteLine(Lst);
      CheckIoError();
    }
  } else {
    WriteChar(Lst, FormFeed);
    CheckIoError();
  }
}

void PageChange() {
  PageNumber = Word(PageNumber + 1);
  if (PauseEachPage == 1) {
    bool goOn = ContinueNextPage == 1;
    AskYesNo("Continue with next page", goOn);
    ContinueNextPage = goOn ? 1 : 0;
    if (!goOn) {
      PrintJobEnded = true;
      return;
    }
    ShowPrintingBanner();
  }
  PrintPageHeader();
  LinesOnPage = 0;
}
