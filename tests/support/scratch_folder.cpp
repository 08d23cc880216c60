/*
 * Creates, fills and reads test files below the system's temporary folder. ScratchFolder gets a
 * unique folder and deletes it in its destructor, while EmptyFolderForThisTest builds a repeatable
 * name and clears it on entry, leaving its files behind after the test.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "test-scratch-XXXXXX").string();
  // mkdtemp writes the final name over the X's in pattern itself, so path may be taken from it
  // only after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  path = pattern;
  std::filesystem::create_directories(DriveC());
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path EmptyFolderForThisTest(const std::string& prefix) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + "-" + test->test_suite_name() + "-" + test->name();
  for (char& c : name) {
    // Parameterised tests have slashes in their names, which would otherwise become nested
    // folders.
    if (c == '/') c = '_';
  }
  std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void WriteShellScript(const std::filesystem::path& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
