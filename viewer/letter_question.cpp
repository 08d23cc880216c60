// The bottom-row question answered by a letter, written once for all of them.
#include "viewer/letter_question.h"

#include <algorithm>

#include "screen/cursor.h"
#include "screen/input.h"
#include "viewer/small_writers.h"

KeyCode AskLetterQuestion(const String& question, std::initializer_list<KeyCode> answers, Byte& key) {
  WriteAtCursor(question);
  // The default's letter is the question's last; only blanks follow it.
  std::size_t letter = question.View().find_last_not_of(' ') + 1;
  MoveCursor(Byte(CursorX() - (question.Length() - letter + 1)), CursorY());
  NormalCursor();
  do {
    key = UpCase(GetKey());
  } while (ExtendedKey != 0 || std::find(answers.begin(), answers.end(), key) == answers.end());
  return key == EnterKey ? KeyCode(question[letter]) : key;
}

KeyCode AskLetterQuestion(const String& question, std::initializer_list<KeyCode> answers) {
  Byte key = 0;
  return AskLetterQuestion(question, answers, key);
}
