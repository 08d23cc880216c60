// A child for the tests: prints "child:" and its arguments on one line, then
// ends with the exit code of its first argument when that is a number, else 3.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  std::string line = "child:";
  for (int i = 1; i < argc; ++i) line += std::string(" ") + argv[i];
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  char* end = nullptr;
  long code = argc > 1 ? std::strtol(argv[1], &end, 10) : 3;
  return argc > 1 && end != nullptr && *end == '\0' ? int(code) : 3;
}
