#include "runtime_fixture.h"

#include <fstream>
#include <sstream>

void RuntimeTest::MakeFile(const std::string& relative, const std::string& content) const {
  std::filesystem::path p = root / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
}

std::string RuntimeTest::ReadFile(const std::string& relative) const {
  std::ifstream in(root / relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int ExitCodeOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProcessExit& exit) {
    return exit.code;
  }
  ADD_FAILURE() << "the process did not end";
  return -1;
}
