#pragma once
// Printing on an HP PCL or an Epson printer.

void PrintManuscript();

// True when a plain Esc was waiting; any other waiting key is read and dropped.
// Printing and send to file test for it before or after each line.
bool EscWaiting();
