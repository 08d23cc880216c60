#pragma once
// The terminal front end as the emulated PC's console: the screen is drawn at
// Present, the user's keys become PC keystrokes in the BIOS keyboard buffer.
#include "host/key_decoder.h"
#include "platform/host.h"

struct TerminalConsole : HostConsole {
  explicit TerminalConsole(int input) : input_(input) {}
  void Present() override;
  // Waits for a key without using the processor; Ctrl-C becomes Ctrl-Break,
  // Ctrl-Z suspends the program.
  void WaitForInput(int timeoutMs) override;
  void Beep() override;

 private:
  bool ReadKeys();
  int input_;
  KeyDecoder decoder_;
};
