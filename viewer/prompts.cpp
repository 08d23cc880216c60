// Questions and messages on the bottom row.
#include "viewer/prompts.h"

#include "platform/console/console.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "viewer/colour_schemes.h"
#include "viewer/letter_question.h"
#include "viewer/small_writers.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

namespace {
constexpr Byte InputFieldWidth = 37;
}

// The variables through which the bottom-row questions hand their answers on.
LineNumber RangeFirstLine = 0;
LineNumber RangeLastLine = 0;
Byte LastPromptKey = 0;
Byte PromptKey = 0;
Byte LastIoFailed = 0;

// The bottom-row message that waits for Esc, and the record of I/O failures.
void ShowMessageWaitEsc(const String& message) {
  PutAttrStr(1, ScreenRows, PromptAttr, "  " + message + ".  Press Esc.  ");
  while (!(GetKey() == EscKey && ExtendedKey == 0)) {
  }
  DrawStatusRows();
}

void CheckIoError() { LastIoFailed = IOResult() != 0 ? 1 : 0; }

// The yes/no question on the bottom row; it cannot be cancelled.
void AskYesNo(const String& prompt, bool& answer) {
  TextAttr = PromptAttr;
  MoveCursor(1, ScreenRows);
  answer = AskLetterQuestion(" " + prompt + " ? (Y/N) " + (answer ? "Y " : "N "), {EnterKey, 'N', 'Y'},
                             PromptKey) == 'Y';
  HideCursor();
  UseNormalAttr();
  DrawStatusRows();
}

// The one-line text input on the bottom row.
String InputLine(const String& prompt, const String& defaultText) {
  TextAttr = PromptAttr;
  String answer = defaultText;
  PromptLine(1, ScreenRows, InputFieldWidth, " " + prompt, answer, LastPromptKey);
  HideCursor();
  MoveCursor(1, 1);
  UseNormalAttr();
  DrawStatusRows();
  return answer;
}
