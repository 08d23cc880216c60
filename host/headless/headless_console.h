#pragma once
// The headless console: nothing is drawn, and the keys come from a script, one
// at a time, whenever the BIOS keyboard buffer is empty.
#include <cstddef>
#include <vector>

#include "platform/machine/host.h"

struct HeadlessConsole : HostConsole {
  std::vector<Word> script;
  std::size_t next = 0;
  void (*keyObserver)() = nullptr;  // see SetKeyObserver
  // Throws KeysExhausted on a wait with a timeout once the script is used up:
  // the program would wait for ever.
  void WaitForInput(int timeoutMs) override;
  void Present() override {}
  void Beep() override {}
};
