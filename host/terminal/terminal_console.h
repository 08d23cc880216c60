#pragma once
// The terminal front end as the emulated PC's console: the screen is drawn at
// Present, the user's keys become PC keystrokes in the BIOS keyboard buffer.
#include <deque>
#include <vector>

#include "host/terminal/key_decoder.h"
#include "platform/machine/host.h"

struct TerminalConsole : HostConsole {
  explicit TerminalConsole(int input) : input_(input) {}
  void Present() override;
  // Takes in all the terminal has sent, waiting without using the processor
  // while no key is waiting. The BIOS buffer holds 15 keys; the rest of a paste
  // or a burst waits here and moves in behind them as the program takes keys.
  // Ctrl-C becomes Ctrl-Break and empties both, Ctrl-Z suspends the program.
  void WaitForInput(int timeoutMs) override;
  // Also here the terminal is read, so that a Ctrl-C behind keys typed ahead
  // breaks at once.
  void KeystrokeTaken() override;
  void Beep() override;

 private:
  void TakeInput(int timeoutMs);
  bool ReadKeys();
  void Deliver();
  void MoveTypeAhead();
  int input_;
  KeyDecoder decoder_;
  std::vector<KeyEvent> events_;  // of one read, kept so that a key costs no allocation
  std::deque<Word> typeAhead_;    // keys for which the BIOS buffer had no room yet
};
