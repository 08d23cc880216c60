/*
 * Answers a wait for input with one key from the script, delivered as a Ctrl-Break signal or as a
 * buffered keystroke.
 */
#include "host/headless_console.h"

#include "host/headless.h"
#include "platform/machine.h"

void HeadlessConsole::WaitForInput(int timeoutMs) {
  if (!KeyboardBufferEmpty()) return;
  if (next == script.size()) {
    if (timeoutMs > 0) throw KeysExhausted{};
    return;
  }
  // The observer runs before next moves, so it sees the program while it is still waiting for this
  // key.
  if (keyObserver != nullptr) keyObserver();
  Word key = script[next++];
  if (key == CtrlBreakKey) {
    SignalCtrlBreak();
  } else {
    PushKeystroke(key);
  }
}
