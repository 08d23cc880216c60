#pragma once
// Host files for a test: a folder of its own, files and stand-in scripts
// written into it, and the bytes a file holds.
#include <filesystem>
#include <string>

// A host folder that is removed with everything in it at the end of the test;
// its subfolder c serves as drive C:.
struct ScratchFolder {
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::filesystem::path path;
  std::filesystem::path DriveC() const { return path / "c"; }
};

// A folder under the system's temporary folder named after prefix and the
// running test, made empty, so that every test has one of its own.
std::filesystem::path EmptyFolderForThisTest(const std::string& prefix);

// Makes the file's folders first; gives the path back.
std::filesystem::path WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
// A shell script of the body that its owner may run, to stand in for a command.
void WriteShellScript(const std::filesystem::path& path, const std::string& body);
// Empty when the file cannot be read.
std::string FileBytes(const std::filesystem::path& path);
