#pragma once
// Child programs on the host: each runs with no shell on a pseudo-terminal of
// 80 columns by the emulated screen's rows; what it writes goes through the BIOS
// teletype onto the emulated screen, and the user's keys go to it.
#include <string>
#include <vector>

#include "platform/machine/host.h"

struct PtyProcesses : HostProcesses {
  static constexpr int NoUserInput = -1;
  // userInput: the terminal the user types on, or NoUserInput (the child's
  // standard input is then /dev/null).
  explicit PtyProcesses(int userInput) : userInput_(userInput) {}
  ChildRun Run(const std::string& hostPath, const std::vector<std::string>& args,
               const std::vector<std::string>& environment) override;

 private:
  int userInput_;
};

// The environment handed to a child: TERM=dumb in place of any TERM, since the
// emulated screen understands no terminal sequences.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& environment);
