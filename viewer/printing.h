#pragma once
// Printing on an HP PCL or an Epson printer.
#include "platform/machine/short_string.h"
#include "store/line_access.h"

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

void PrintManuscript();
bool PrinterReady();

void SelectPrinterCodes();
ShortString<7> PageLengthCommand();
void SendPrinterCode(const ShortString<7>& code);
void ShowPrintingBanner();
void PrintPageHeader();
void SendPageEnd();
void PageChange();
void PrintChar(Byte c, LineNumber line);

// True when a plain Esc was waiting; any other waiting key is read and dropped.
// Printing and send to file test for it before or after each line.
bool EscWaiting();

// The printer-type question; false when it was cancelled.
bool AskPrinterType();
// The range and page-length questions until a page length is accepted; false
// when one of them was cancelled.
bool AskRangeAndPageLength();
