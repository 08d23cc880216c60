#pragma once
// The system's default print queue: the bytes of one print command collect
// here and go to the queue as one raw job once the printer output has been
// idle for a while, and at the latest when the program ends.
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/host.h"

constexpr unsigned QueueHandOverIdleMs = 3000;

// A command made ready beforehand to be run from a signal handler: its
// program's path found on PATH, its arguments and environment in the form
// execve takes. Not copied: the pointers point into its own strings.
struct PreparedCommand {
  std::string program;  // empty: not found
  std::vector<std::string> arguments, environment;
  std::vector<char*> argv, envp;
  PreparedCommand() = default;
  PreparedCommand(const PreparedCommand&) = delete;
  PreparedCommand& operator=(const PreparedCommand&) = delete;
};
void PrepareCommand(const std::vector<std::string>& command, PreparedCommand& prepared);
// As RunWithInput, with async-signal-safe calls only.
bool RunPreparedWithInput(const PreparedCommand& command, const char* text, std::size_t size);

struct QueuePrinter : HostPrinter {
  // jobCommand reads the job's bytes on its standard input.
  QueuePrinter(HostClock& clock, std::vector<std::string> jobCommand,
               unsigned idleMs = QueueHandOverIdleMs);
  ~QueuePrinter() override;
  Byte Status() override;
  bool Write(const Byte* bytes, std::size_t count) override;
  void Idle() override;
  void Finish() override;
  // The waiting job from an ending signal's handler, when the program ends
  // before Finish can be called.
  void HandOverOnSignal();

 private:
  void HandOver();
  HostClock& clock_;
  std::vector<std::string> command_;
  PreparedCommand prepared_;
  std::uint64_t idleNs_;
  std::uint64_t lastWriteNs_ = 0;
  std::string job_;
};

// The ending signals' step (SetEndingSignalStep): hands over the waiting job of
// the queue printer made last, if there is one.
void HandOverWaitingQueueJob();

// The command that sends a raw job to the default queue ("lp -o raw", else
// "lpr -o raw -l"), or nothing when "lpstat -d" names no default queue.
std::optional<std::vector<std::string>> DefaultQueueCommand();

// Runs the command with text on its standard input and its output thrown
// away; false when it could not be started or did not end with code 0.
bool RunWithInput(const std::vector<std::string>& command, const std::string& text);
// Runs the command and gives back its standard output; nothing when it could
// not be started.
std::optional<std::string> OutputOf(const std::vector<std::string>& command);
// The path of a program as a shell finds it along PATH (a name with a slash
// as it stands); nothing when there is no such program.
std::optional<std::string> ProgramOnPath(const std::string& name);
