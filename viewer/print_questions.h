#pragma once
// The questions of the print command.

// The printer-type question; false when it was cancelled.
bool AskPrinterType();
// The range and page-length questions until a page length is accepted; false
// when one of them was cancelled.
bool AskRangeAndPageLength();
