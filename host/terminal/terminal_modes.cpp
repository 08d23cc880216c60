#include "host/terminal/terminal_modes.h"

#include <termios.h>

void EnterProgramModes(int terminalFd) {
  termios modes{};
  if (tcgetattr(terminalFd, &modes) != 0) return;
  modes.c_iflag &= ~tcflag_t(ICRNL | IXON);
  modes.c_oflag &= ~tcflag_t(ONLCR);
  modes.c_lflag &= ~tcflag_t(ISIG | ICANON | IEXTEN | ECHO);
  // A Ctrl-C read as a key must not throw away what is still to be shown.
  modes.c_lflag |= NOFLSH;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(terminalFd, TCSADRAIN, &modes);
}
