// A small program for the terminal tests: it draws a box of line-drawing
// characters and coloured cells straight into video memory, then shows each
// keystroke it reads (scan code, character, extended flag) until Ctrl-Break.
// The ready line shows the BIOS row count. After each key the cursor goes to row 9, column = the key's number; F3 hides
// it, F4 shows it as a block. It shows its process id for tests that signal it,
// runs a child program on F2 that reads a line from the user, and crashes on F12
// (a fault) and F11 (a stack overflow) for tests of the terminal after a crash.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "host/terminal/terminal_runner.h"
#include "platform/console/console.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "tests/host/video_text.h"

namespace {

void DrawTestCard() {
  Registers r;
  r.ax = 0x1003;  // bright backgrounds in place of blinking
  r.bx = 0x0000;
  Intr(0x10, r);
  PutText(1, 1, "\xDA\xC4\xC4\xBF", 0x1E);
  PutText(1, 2, "\xB3  \xB3", 0x1E);
  PutText(1, 3, "\xC0\xC4\xC4\xD9", 0x1E);
  PutText(6, 2, "RED", 0x4F);
  PutText(10, 2, "BRIGHT", 0xE1);
  char ready[48];
  std::snprintf(ready, sizeof ready, "ready pid %d rows %d", int(getpid()), PeekByte(Ptr(BiosDataSegment, 0x84)) + 1);
  PutText(1, 5, ready, 0x07);
}

void ShowKey(int count, Word key) {
  Byte scan = Hi(key), character = Lo(key);
  bool extended = character == 0x00 || character == 0xE0;
  char line[64];
  // The number again at the end: the terminal has the whole line once it shows.
  std::snprintf(line, sizeof line, "key %d: scan %02X char %02X ext %d (%d)   ", count, scan, character, extended,
                count);
  PutText(1, 7, line, 0x07);
}

void SetCursor(int count, Word key) {
  Registers r;
  r.set_ah(0x02);
  r.set_bh(0);
  r.set_dh(8);
  r.set_dl(Byte(count - 1));
  Intr(0x10, r);
  if (key != 0x3D00 && key != 0x3E00) return;
  r.set_ah(0x01);
  r.cx = key == 0x3D00 ? 0x2000 : 0x0007;
  Intr(0x10, r);
}

void RunChild() {
  GotoXY(1, 10);
  ChildRun run = Host().processes->Run("/bin/sh", {"-c", "read line; echo \"got $line\"; exit 5"}, {});
  char line[40];
  std::snprintf(line, sizeof line, "child error %d exit %d", run.error, run.exitCode);
  PutText(1, 20, line, 0x07);
}

// Each call keeps a page of the stack, so that the stack runs out.
int OverflowTheStack(int depth) {
  volatile char page[4096];
  page[depth % sizeof page] = 1;
  return depth < 0 ? 0 : OverflowTheStack(depth + 1) + page[0];
}

void KeyEcho() {
  CreateProcess({});
  ConsoleInit();
  DrawTestCard();
  for (int count = 1;; ++count) {
    Registers r;
    do {
      Intr(0x28, r);
    } while (!KeyPressed());  // Ctrl-Break here ends the program with 255
    r.set_ah(0x00);
    Intr(0x16, r);
    ShowKey(count, r.ax);
    SetCursor(count, r.ax);
    if (r.ax == 0x3C00) RunChild();
    if (r.ax == 0x8500) OverflowTheStack(0);
    if (r.ax == 0x8600) {
      void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      *static_cast<volatile int*>(page) = 1;
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return RunInTerminal(argc, argv, KeyEcho); }
