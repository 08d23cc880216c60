// Interrupt 17h for the first parallel port, through the host's printer.
#include "platform/bios/bios_data_area.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine_reset_steps.h"

namespace {
constexpr Word Lpt1Base = 0x378;
// A port with nothing attached reads busy, out of paper and selected.
constexpr Byte NothingAttached = 0x30;
constexpr Byte TimeoutBit = 0x01;

Byte Status(Word printer) {
  HostPrinter* host = Host().printer;
  return (printer == 0 && host) ? host->Status() : NothingAttached;
}

void PrinterService(Registers& regs) {
  Word printer = regs.dx;
  switch (regs.ah()) {
    case 0x00: {  // print the character in AL
      Byte character = regs.al();
      HostPrinter* host = Host().printer;
      bool sent = printer == 0 && host && host->Write(&character, 1);
      regs.set_ah(sent ? Status(printer) : Byte(Status(printer) | TimeoutBit));
      return;
    }
    case 0x01:  // initialise
    case 0x02:  // status
      regs.set_ah(Status(printer));
      return;
  }
}
}  // namespace

void ResetPrinterBios() {
  PokeWord(BdaPrinterPorts, Lpt1Base);
  InstallBiosHandler(0x17, PrinterService);
}
