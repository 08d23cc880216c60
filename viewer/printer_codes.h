#pragma once
// The printer's settings and control codes.
#include "platform/machine/short_string.h"

// Settings that live for the whole run.
extern Byte PrinterIsHp;
extern Integer PageLength;
extern Word PageNumber;
constexpr int PrinterCodeCount = 7;
extern ShortString<7> PrinterCodes[PrinterCodeCount];  // [i - 1] is entry i
extern Byte AltLineDrawing;
extern Byte ContinueNextPage;

// The state of one job.
extern Byte PauseEachPage;
extern Word LinesOnPage;
extern bool PrintJobEnded;  // a page change was answered No: nothing more is sent

bool PrinterReady();
void SelectPrinterCodes();
ShortString<7> PageLengthCommand();
void SendPrinterCode(const ShortString<7>& code);
