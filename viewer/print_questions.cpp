// The questions before a print job: the printer type, the range and the page
// length.
#include "viewer/print_questions.h"

#include "platform/console/console.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "viewer/colour_schemes.h"
#include "viewer/letter_question.h"
#include "viewer/output_scope.h"
#include "viewer/printer_codes.h"
#include "viewer/prompts.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

namespace {

constexpr Integer StandardPageLength = 66;
constexpr Integer ShortestPage = 13;
constexpr Integer LongestPage = 199;
constexpr std::size_t PageLengthDigits = 8;

}  // namespace

bool AskPrinterType() {
  DrawAttr = PromptAttr;
  TextAttr = PromptAttr;
  MoveCursor(1, ScreenRows);
  KeyCode type = AskLetterQuestion(" <H>ewlett Packard laser compatible or <E>pson dot matrix compatible ? E ",
                                   {EnterKey, EscKey, 'E', 'H'});
  HideCursor();
  DrawStatusRows();
  // Esc leaves before anything is stored, so the earlier printer type and its codes remain in
  // force.
  if (type == EscKey) return false;
  PrinterIsHp = type == 'H' ? 1 : 0;
  // Needs PrinterIsHp already set. It also resets PageLength to 66, which the page-length question
  // then offers as its default.
  SelectPrinterCodes();
  return true;
}

// A refused page length starts again from the range question, not just from the number. Esc at the
// page length leaves the newly chosen range in place.
bool AskRangeAndPageLength() {
  for (;;) {
    AskOutputScope();
    if (LastPromptKey == EscKey) return false;
    String answer = InputLine("Printing page length: ", NumberString(PageLength));
    if (LastPromptKey == EscKey) return false;
    LongInt number = 0;
    Integer errorAt = 0;
    Val(Copy(answer, 1, PageLengthDigits).View(), number, errorAt);
    if (errorAt != 0) {
      PageLength = StandardPageLength;
      continue;
    }
    // A rejected number comes back as the next default, in the variable's 16 bits.
    PageLength = Integer(number);
    // The test uses the full number, not PageLength: 65602 would be 66 in 16 bits and pass. Both
    // limits, 13 and 199, are accepted.
    if (number >= ShortestPage && number <= LongestPage) return true;
  }
}
