#include "host/terminal_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "host/terminal_screen.h"
#include "host/terminal_signals.h"
#include "platform/machine.h"

namespace {

// How long the rest of a key's sequence may take after its ESC: terminals send a
// sequence all at once, so this only tells the Esc key from the start of one.
constexpr int EscapeSequenceMs = 15;

void Deliver(const std::vector<KeyEvent>& events) {
  for (const KeyEvent& event : events) {
    switch (event.kind) {
      case KeyEvent::Kind::Keystroke:
        PushKeystroke(event.keystroke);
        break;
      case KeyEvent::Kind::CtrlBreak:
        SignalCtrlBreak();
        break;
      case KeyEvent::Kind::Suspend:
        SuspendProgram();
        PresentTerminalScreen();
        break;
    }
  }
}

bool Readable(int fd, int timeoutMs) {
  pollfd watched{fd, POLLIN, 0};
  return poll(&watched, 1, timeoutMs) > 0;
}

}  // namespace

void TerminalConsole::Present() { PresentTerminalScreen(); }

void TerminalConsole::Beep() { TerminalBeep(); }

// False when the terminal has gone away.
bool TerminalConsole::ReadKeys() {
  char buffer[256];
  ssize_t n = read(input_, buffer, sizeof buffer);
  if (n < 0) return errno == EINTR || errno == EAGAIN;
  if (n == 0) return false;
  std::vector<KeyEvent> events;
  DecodeKeys(decoder_, std::string_view(buffer, std::size_t(n)), events);
  while (!decoder_.pending.empty()) {
    if (!Readable(input_, EscapeSequenceMs)) {
      FlushPendingKeys(decoder_, events);
      break;
    }
    n = read(input_, buffer, sizeof buffer);
    if (n <= 0) {
      FlushPendingKeys(decoder_, events);
      break;
    }
    DecodeKeys(decoder_, std::string_view(buffer, std::size_t(n)), events);
  }
  Deliver(events);
  return true;
}

void TerminalConsole::WaitForInput(int timeoutMs) {
  pollfd watched[2] = {{input_, POLLIN, 0}, {TerminalWakeFd(), POLLIN, 0}};
  if (poll(watched, 2, timeoutMs) <= 0) return;
  if (watched[1].revents) PresentTerminalScreen();
  if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    // A terminal that is gone ends the program as a hang-up does.
    if (!ReadKeys()) raise(SIGHUP);
  }
}
