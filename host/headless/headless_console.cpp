/*
 * Hands the program one scripted key per wait: next marks the first unused key, and the observer
 * runs before that key is delivered.
 */
#include "host/headless/headless_console.h"

#include "host/headless/headless.h"
#include "platform/machine/machine.h"

void HeadlessConsole::WaitForInput(int timeoutMs) {
  if (!KeyboardBufferEmpty()) return;
  if (next == script.size()) {
    if (timeoutMs > 0) throw KeysExhausted{};
    return;
  }
  if (keyObserver != nullptr) keyObserver();
  Word key = script[next++];
  if (key == CtrlBreakKey) {
    SignalCtrlBreak();
  } else {
    PushKeystroke(key);
  }
}
