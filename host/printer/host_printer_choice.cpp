/*
 * Chooses the printer once and keeps it for the rest of the run. Status and Write of
 * FirstUsePrinter trigger the choice, while Idle and Finish only pass on to a printer already
 * chosen.
 */
#include "host/printer/host_printer_choice.h"

#include <memory>

#include "host/host_clocks.h"
#include "host/printer/printer_device.h"
#include "host/printer/printer_queue.h"
#include "host/printer/printer_status.h"

namespace {
std::unique_ptr<HostPrinter> chosen;
}  // namespace

// A printer attached directly comes first, then the default print queue;
// with neither, LPT1 has nothing attached.
HostPrinter& ChooseHostPrinter() {
  // Static because QueuePrinter keeps a reference to it.
  static MonotonicClock clock;
  if (chosen) return *chosen;
  if (std::optional<std::string> device = WritablePrinterDevice()) {
    chosen = std::make_unique<DevicePrinter>(*device);
  } else if (std::optional<std::vector<std::string>> command = DefaultQueueCommand()) {
    chosen = std::make_unique<QueuePrinter>(clock, std::move(*command));
  } else {
    chosen = std::make_unique<NotReadyPrinter>();
  }
  return *chosen;
}

Byte FirstUsePrinter::Status() { return ChooseHostPrinter().Status(); }

bool FirstUsePrinter::Write(const Byte* bytes, std::size_t count) { return ChooseHostPrinter().Write(bytes, count); }

void FirstUsePrinter::Idle() {
  // Without a choice nothing has been written, so there is no job to look after.
  if (chosen) chosen->Idle();
}

void FirstUsePrinter::Finish() {
  if (chosen) chosen->Finish();
}
