// The deliverable's entry point: the embedded module, then the program in the terminal.
#include "host/terminal/terminal_runner.h"
#include "store/embedded.h"
#include "viewer/main_program.h"

int main(int argc, char** argv) {
  Embedded = &ManuscriptContent;
  return RunInTerminal(argc, argv, MainProgram);
}
