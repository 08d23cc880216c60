/*
 * Gives every caller the same NotReadyPrinter, made on the first call.
 */
#include "host/host_printer_choice.h"

#include "host/test_printers.h"

HostPrinter& ChooseHostPrinter() {
  static NotReadyPrinter notReady;
  return notReady;
}
