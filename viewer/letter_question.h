#pragma once
// The bottom-row question answered by a letter.
#include <initializer_list>

#include "platform/machine/short_string.h"
#include "screen/key_codes.h"

// A question on the bottom row that a letter answers, written at the cursor in
// the console's text attribute and ending in the default's letter and blanks.
// The cursor goes onto that letter and shows; keys, each upper-cased into key,
// are read until a plain one of answers (keys without a character are ignored).
// Gives the answer, the default's letter for Enter.
KeyCode AskLetterQuestion(const String& question, std::initializer_list<KeyCode> answers, Byte& key);
// The same, where the keys are kept in no variable of the viewer.
KeyCode AskLetterQuestion(const String& question, std::initializer_list<KeyCode> answers);
