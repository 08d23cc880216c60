#pragma once
// Questions and messages on the bottom row.
#include <initializer_list>

#include "platform/machine/short_string.h"
#include "screen/key_codes.h"
#include "store/line_access.h"

extern LineNumber RangeFirstLine;
extern LineNumber RangeLastLine;
extern Byte LastPromptKey;
extern Byte PromptKey;
extern Byte LastIoFailed;

void AskOutputScope();
String InputLine(const String& prompt, const String& defaultText);
void AskYesNo(const String& prompt, bool& answer);
void ShowMessageWaitEsc(const String& message);
void CheckIoError();

// A question on the bottom row that a letter answers, written at the cursor in
// the console's text attribute and ending in the default's letter and blanks.
// The cursor goes onto that letter and shows; keys, each upper-cased into key,
// are read until a plain one of answers (keys without a character are ignored).
// Gives the answer, the default's letter for Enter.
KeyCode AskLetterQuestion(const String& question, std::initializer_list<KeyCode> answers, Byte& key);
// The same, where the keys are kept in no variable of the viewer.
KeyCode AskLetterQuestion(const String& question, std::initializer_list<KeyCode> answers);
