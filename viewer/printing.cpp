// The print command: the questions, then numbered pages of the range.
#include "viewer/printing.h"

#include "platform/console/console.h"
#include "platform/runtime/printer_file.h"
#include "platform/runtime/runtime.h"
#include "screen/input.h"
#include "screen/strings.h"
#include "viewer/print_char.h"
#include "viewer/print_pages.h"
#include "viewer/print_questions.h"
#include "viewer/printer_codes.h"
#include "viewer/prompts.h"
#include "viewer/search.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

namespace {

// Asks for printer type, range, page length and options, then sends the range line by line.
// PrintManuscript puts its questions before any printer code goes out, then hands each line to
// PrintLine, which shares LinesOnPage and PrintJobEnded with the page functions. With PageLength
// 66 a page takes 66 - 12 = 54 text lines.
constexpr Integer HeaderAndFooterLines = 12;
constexpr Integer HeaderLines = 6;

void AskOptions() {
  DrawStatusRows();
  bool pause = PauseEachPage == 1;
  AskYesNo("Pause after each page", pause);
  PauseEachPage = pause ? 1 : 0;
  bool alternative = AltLineDrawing == 1;
  AskYesNo("Use alternative line drawing characters", alternative);
  AltLineDrawing = alternative ? 1 : 0;
}

// False when the job ended inside it.
bool PrintLine(LineNumber n) {
  // Tested before a line goes out, so a last page that is exactly full does not start another one.
  if (LinesOnPage == Word(PageLength - HeaderAndFooterLines)) {
    SendPageEnd();
    PageChange();
    if (PrintJobEnded) return false;
  }
  LineText(n, LineBuffer, true);
  // A screen-only line returns true, so the job goes on, and it adds nothing to LinesOnPage.
  if (FindText(ScreenOnlyMarker, LineBuffer) == 1) return true;
  String text = MarginText + LineBuffer;
  for (Word i = 1; i <= text.Length(); ++i) {
    PrintChar(text[i], n);
    if (PrintJobEnded) return false;
  }
  PrintChar(LineEnd, n);
  LinesOnPage = Word(LinesOnPage + 1);
  return true;
}

void FillLastPage() {
  // With PageLength 66 and 20 lines printed, 66 - 6 - 20 = 40 empty lines follow; zero or less
  // sends none.
  Integer fill = Integer(PageLength - HeaderLines - Integer(LinesOnPage));
  for (Integer i = 0; i < fill; ++i) {
    WriteLine(Lst);
    CheckIoError();
  }
}

}  // namespace

void PrintManuscript() {
  // Pausing starts as No for each job, while AltLineDrawing keeps its last answer.
  PauseEachPage = 0;
  if (!PrinterReady()) {
    ConsoleWrite("\x07");
    ShowMessageWaitEsc("Printer not ready");
    DrawStatusRows();
    return;
  }
  if (!AskPrinterType()) return;
  if (!AskRangeAndPageLength()) return;
  AskOptions();
  ShowPrintingBanner();

  SendPrinterCode(PageLengthCommand());
  PrintJobEnded = false;
  LinesOnPage = 0;
  PageNumber = 1;
  PrintPageHeader();

  for (LongInt n = RangeFirstLine; n <= RangeLastLine; ++n) {
    if (EscWaiting()) {
      DrawStatusRows();
      return;
    }
    if (!PrintLine(LineNumber(n))) return;
  }
  FillLastPage();
  DrawStatusRows();
}

// The test for Esc between the lines of a print job or a file being written.
bool EscWaiting() {
  if (!KeyPressed()) return false;
  Byte key = GetKey();
  return key == EscKey && ExtendedKey == 0;
}
