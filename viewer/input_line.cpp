// The one-line text input on the bottom row.
#include "platform/console/console.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "viewer/colour_schemes.h"
#include "viewer/prompts.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

namespace {
constexpr Byte InputFieldWidth = 37;
}

String InputLine(const String& prompt, const String& defaultText) {
  TextAttr = PromptAttr;
  String answer = defaultText;
  // The answer goes in holding the default text. Callers recognise a cancelled prompt by EscKey in
  // LastPromptKey, not by the returned string.
  PromptLine(1, ScreenRows, InputFieldWidth, " " + prompt, answer, LastPromptKey);
  HideCursor();
  MoveCursor(1, 1);
  UseNormalAttr();
  // Puts back the bottom row that the prompt covered.
  DrawStatusRows();
  return answer;
}
