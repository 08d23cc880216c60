#pragma once
// Printing on an HP PCL or an Epson printer.
#include "store/line_access.h"

void PrintManuscript();
bool PrinterReady();
