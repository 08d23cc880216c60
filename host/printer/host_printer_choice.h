#pragma once
// The printer the terminal runner binds to LPT1.
#include "platform/machine/host.h"

HostPrinter& ChooseHostPrinter();

// LPT1 as the terminal runner installs it: the choice above is made the first
// time the program asks for the printer's status or sends it bytes, so that a
// run that never prints starts no print-system command.
class FirstUsePrinter : public HostPrinter {
 public:
  Byte Status() override;
  bool Write(const Byte* bytes, std::size_t count) override;
  void Idle() override;
  void Finish() override;
};
