// A prompt with a coloured input field behind it, edited by EditLine.
#include "platform/console/console.h"
#include "screen/input.h"
#include "screen/strings.h"

void PromptLine(Byte x, Byte y, Byte fieldLen, const String& promptText, String& answerText,
                Byte& exitKey) {
  GotoXY(x, y);
  Byte callerAttr = TextAttr;
  TextColor(15);
  ConsoleWrite(promptText.View());
  TextAttr = MonoScreen ? 0x70 : 0x1F;
  ConsoleWrite(FillString(' ', fieldLen).View());
  // The answer passed in serves as the default text, so Esc hands it back unchanged.
  answerText = EditLine(Byte(x + promptText.Length()), y, fieldLen, answerText, exitKey);
  // The caller's attribute returns before the final rewrite, so the finished line, answer and
  // padding included, loses the field colours.
  TextAttr = callerAttr;
  ConsoleWriteAt(x, y, promptText + answerText);
  if (answerText.Length() < fieldLen)
    ConsoleWrite(FillString(' ', Byte(fieldLen - answerText.Length())).View());
}
