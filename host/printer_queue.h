#pragma once
// The system's default print queue: the bytes of one print command collect
// here and go to the queue as one raw job once the printer output has been
// idle for a while, and at the latest when the program ends.
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

constexpr unsigned QueueHandOverIdleMs = 3000;

struct QueuePrinter : HostPrinter {
  // jobCommand reads the job's bytes on its standard input.
  QueuePrinter(HostClock& clock, std::vector<std::string> jobCommand,
               unsigned idleMs = QueueHandOverIdleMs);
  Byte Status() override;
  bool Write(const Byte* bytes, std::size_t count) override;
  void Idle() override;
  void Finish() override;

 private:
  void HandOver();
  HostClock& clock_;
  std::vector<std::string> command_;
  std::uint64_t idleNs_;
  std::uint64_t lastWriteNs_ = 0;
  std::string job_;
};

// The command that sends a raw job to the default queue ("lp -o raw", else
// "lpr -o raw -l"), or nothing when "lpstat -d" names no default queue.
std::optional<std::vector<std::string>> DefaultQueueCommand();

// Runs the command with text on its standard input and its output thrown
// away; false when it could not be started or did not end with code 0.
bool RunWithInput(const std::vector<std::string>& command, const std::string& text);
// Runs the command and gives back its standard output; nothing when it could
// not be started.
std::optional<std::string> OutputOf(const std::vector<std::string>& command);
