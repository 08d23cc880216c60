/*
 * Puts the fixture's file helpers under drive D:'s host folder, which Start must have set, and
 * turns a ProcessExit exception into its exit code.
 */
#include "runtime_fixture.h"

void RuntimeTest::MakeFile(const std::string& relative, const std::string& content) const {
  WriteFileBytes(root / relative, content);
}

std::string RuntimeTest::ReadFile(const std::string& relative) const { return FileBytes(root / relative); }

int ExitCodeOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProcessExit& exit) {
    return exit.code;
  }
  ADD_FAILURE() << "the process did not end";
  return -1;
}
