// The printer's state, its control sequences and the ready test.
#include "viewer/printer_codes.h"

#include "platform/machine/interrupts.h"
#include "platform/runtime/printer_file.h"
#include "platform/runtime/runtime.h"
#include "viewer/prompts.h"

Byte PrinterIsHp = 0;
Integer PageLength = 66;
Word PageNumber = 1;
ShortString<7> PrinterCodes[PrinterCodeCount];
Byte AltLineDrawing = 0;
Byte ContinueNextPage = 1;
Byte PauseEachPage = 0;
Word LinesOnPage = 0;
bool PrintJobEnded = false;

namespace {

constexpr Integer StandardPageLength = 66;

// Bold on and off, italic on and off, underline on and off, the page-length
// command in its stored form.
const char* const HpCodes[PrinterCodeCount] = {
    "\x1B(s5B", "\x1B(s0B", "\x1B(s1S", "\x1B(s0S", "\x1B&dD", "\x1B&d@", "\x1B&lP",
};
const ShortString<7> EpsonCodes[PrinterCodeCount] = {
    "\x1B" "E", "\x1B" "F", "\x1B" "4", "\x1B" "5",
    std::string_view("\x1B-\x01", 3), std::string_view("\x1B-\x00", 3), "\x1B" "C",
};

constexpr Byte ReadyMask = 0xB8;
constexpr Byte ReadyStatus = 0x90;  // not busy, selected, paper, no I/O error

}  // namespace

bool PrinterReady() {
  Registers regs;
  regs.set_ah(0x02);
  regs.dx = 0;
  Intr(0x17, regs);
  return (regs.ah() & ReadyMask) == ReadyStatus;
}

void SelectPrinterCodes() {
  PageLength = StandardPageLength;
  for (int i = 0; i < PrinterCodeCount; ++i) {
    PrinterCodes[i] = PrinterIsHp == 1 ? ShortString<7>(HpCodes[i]) : EpsonCodes[i];
  }
}

// HP takes the length as decimal digits before the command's last character,
// Epson as one byte behind it.
ShortString<7> PageLengthCommand() {
  ShortString<7> command = PrinterCodes[6];
  if (PrinterIsHp == 1) {
    command.Insert(NumberString(PageLength).View(), command.Length());
  } else {
    command.Append(Byte(PageLength));
  }
  return command;
}

void SendPrinterCode(const ShortString<7>& code) {
  WriteString(Lst, code);
  CheckIoError();
}
