#pragma once
// Host files for a test: a folder of its own that goes away with everything in
// it, and the bytes a file holds.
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

// Empty when the file cannot be read.
std::string FileBytes(const std::filesystem::path& path);
