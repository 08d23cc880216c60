/*
 * Hands the arguments after the program name to RunContentBuilder and returns its code.
 */
#include <iostream>

#include "tools/builder_command.h"

int main(int argc, char** argv) {
  return RunContentBuilder(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
