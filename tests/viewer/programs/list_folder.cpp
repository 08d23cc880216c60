// A child for the tests: prints "names:" and the names in the host folder of
// its first argument, sorted, on one line, so that a test sees which files
// exist while the child runs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  std::string line = "names:";
  for (const std::string& name : names) line += " " + name;
  std::printf("%s\n", line.c_str());
  return 0;
}
