#include "host/printer/printer_queue.h"

#include "host/printer/printer_status.h"
#include "host/terminal/terminal_signals.h"

namespace {

QueuePrinter* volatile queueForSignals = nullptr;

}  // namespace

QueuePrinter::QueuePrinter(HostClock& clock, std::vector<std::string> jobCommand, unsigned idleMs)
    : clock_(clock), command_(std::move(jobCommand)), idleNs_(std::uint64_t(idleMs) * 1'000'000) {
  PrepareCommand(command_, prepared_);
  queueForSignals = this;
}

QueuePrinter::~QueuePrinter() {
  if (queueForSignals == this) queueForSignals = nullptr;
}

// A queue takes a job at any time.
Byte QueuePrinter::Status() { return ReadyPrinterStatus; }

bool QueuePrinter::Write(const Byte* bytes, std::size_t count) {
  EndingSignalsHeld held;
  job_.append(reinterpret_cast<const char*>(bytes), count);
  lastWriteNs_ = clock_.MonotonicNanoseconds();
  return true;
}

void QueuePrinter::Idle() {
  if (!job_.empty() && clock_.MonotonicNanoseconds() - lastWriteNs_ >= idleNs_) HandOver();
}

void QueuePrinter::Finish() {
  if (!job_.empty()) HandOver();
}

// Write and HandOver hold the ending signals back, so the job seen here is
// whole and not handed over yet.
void QueuePrinter::HandOverOnSignal() {
  if (!job_.empty()) RunPreparedWithInput(prepared_, job_.data(), job_.size());
}

// A job the queue refuses is dropped, as a print capture drops one whose
// printer has gone: the program has no way to hear of it.
void QueuePrinter::HandOver() {
  EndingSignalsHeld held;
  RunWithInput(command_, job_);
  job_.clear();
}

void HandOverWaitingQueueJob() {
  if (QueuePrinter* queue = queueForSignals) queue->HandOverOnSignal();
}
