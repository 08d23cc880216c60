#include "host/terminal/terminal_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "host/terminal/terminal_screen.h"
#include "host/terminal/terminal_signals.h"
#include "platform/machine/machine.h"

namespace {

// How long the rest of a key's sequence may take after its ESC: terminals send a
// sequence all at once, so this only tells the Esc key from the start of one.
constexpr int EscapeSequenceMs = 15;

bool Readable(int fd, int timeoutMs) {
  pollfd watched{fd, POLLIN, 0};
  return poll(&watched, 1, timeoutMs) > 0;
}

}  // namespace

void TerminalConsole::Present() { PresentTerminalScreen(); }

void TerminalConsole::Beep() { TerminalBeep(); }

void TerminalConsole::MoveTypeAhead() {
  while (!typeAhead_.empty() && PushKeystroke(typeAhead_.front())) typeAhead_.pop_front();
}

void TerminalConsole::Deliver() {
  for (const KeyEvent& event : events_) {
    switch (event.kind) {
      case KeyEvent::Kind::Keystroke:
        typeAhead_.push_back(event.keystroke);
        break;
      case KeyEvent::Kind::CtrlBreak:
        // As the BIOS does, the break takes every key typed before it with it.
        typeAhead_.clear();
        SignalCtrlBreak();
        break;
      case KeyEvent::Kind::Suspend:
        MoveTypeAhead();
        SuspendProgram();
        PresentTerminalScreen();
        break;
    }
  }
  events_.clear();
}

// Reads until the terminal has nothing more for now, so that a Ctrl-C behind a
// long paste is seen at once. False when the terminal has gone away.
bool TerminalConsole::ReadKeys() {
  char buffer[4096];
  bool open = true;
  for (;;) {
    ssize_t n = read(input_, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
      open = false;
      break;
    }
    if (n > 0) DecodeKeys(decoder_, std::string_view(buffer, std::size_t(n)), events_);
    bool sequenceOpen = !decoder_.pending.empty();
    if (!Readable(input_, sequenceOpen ? EscapeSequenceMs : 0)) {
      if (sequenceOpen) FlushPendingKeys(decoder_, events_);
      break;
    }
  }
  Deliver();
  return open;
}

void TerminalConsole::TakeInput(int timeoutMs) {
  pollfd watched[2] = {{input_, POLLIN, 0}, {TerminalWakeFd(), POLLIN, 0}};
  if (poll(watched, 2, timeoutMs) > 0) {
    if (watched[1].revents) PresentTerminalScreen();
    // A terminal that is gone ends the program as a hang-up does.
    if ((watched[0].revents & (POLLIN | POLLHUP | POLLERR)) && !ReadKeys()) raise(SIGHUP);
  }
  MoveTypeAhead();
}

void TerminalConsole::WaitForInput(int timeoutMs) {
  bool keyWaiting = !typeAhead_.empty() || !KeyboardBufferEmpty();
  TakeInput(keyWaiting ? 0 : timeoutMs);
}

void TerminalConsole::KeystrokeTaken() { TakeInput(0); }
