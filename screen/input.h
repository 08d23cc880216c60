#pragma once
// Key input and the line editor.
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"
#include "screen/key_codes.h"

extern Byte ExtendedKey;
extern Byte MonoScreen;
extern Byte InsertMode;

KeyCode GetKey();
String UpcaseString(const String& s);
void InputInit();
void DetectMonoScreen();
void ConfigureSnowCheck();
void SetInputCursor();
void ConsoleWriteAt(Byte x, Byte y, const String& s);
String EditLine(Byte x, Byte y, Integer maxLen, const String& defaultText, Byte& exitKey);
void PromptLine(Byte x, Byte y, Byte fieldLen, const String& promptText, String& answerText, Byte& exitKey);
