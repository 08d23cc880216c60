// The output-range question of the send-to-file and print commands.
#include "viewer/output_scope.h"

#include "platform/console/console.h"
#include "screen/cursor.h"
#include "screen/strings.h"
#include "viewer/colour_schemes.h"
#include "viewer/letter_question.h"
#include "viewer/prompts.h"
#include "viewer/sections.h"
#include "viewer/small_writers.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

namespace {

// For Esc no case matches and the previous range stays, so callers must check LastPromptKey before
// using it.
void SetRangeByChoice(Byte choice) {
  switch (choice) {
    case 'W':
      RangeFirstLine = 1;
      RangeLastLine = TotalLines;
      break;
    case 'S':
      RangeFirstLine = SectionStart();
      RangeLastLine = SectionEnd();
      break;
    case 'C': {
      RangeFirstLine = LineNumber(TopOffset + 1);
      LineNumber lastOnScreen = LineNumber(TopOffset + ScreenRows - 2);
      RangeLastLine = lastOnScreen > TotalLines ? TotalLines : lastOnScreen;
      break;
    }
  }
}

}  // namespace

void AskOutputScope() {
  DrawAttr = PromptAttr;
  TextAttr = DrawAttr;
  MoveCursor(1, ScreenRows);
  PutAttrStr(1, ScreenRows, PromptAttr, FillString(' ', 80));
  KeyCode choice = AskLetterQuestion(" <W>hole manuscript, <S>ection only, or s<C>reen only ? (or Esc) S ",
                                     {EnterKey, EscKey, 'C', 'S', 'W'}, PromptKey);
  // This is how the caller learns of Esc; the 0 clears an Esc left by an earlier prompt.
  LastPromptKey = choice == EscKey ? EscKey : 0;
  HideCursor();
  // Without sections, S, which Enter also gives, means the whole manuscript, so SectionStart and
  // SectionEnd are not called.
  if (Index().SectionStartCount == 0 && choice == 'S') choice = 'W';
  SetRangeByChoice(choice);

  UseNormalAttr();
  DrawStatusRows();
}
