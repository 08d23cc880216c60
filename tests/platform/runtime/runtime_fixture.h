#pragma once
// A freshly reset machine with the viewer's process created on it (the run
// time started), a temporary folder as drive D:, and helpers to catch the end
// of the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "host/headless/headless.h"
#include "platform/machine/machine.h"
#include "platform/process/process.h"
#include "tests/support/scratch_folder.h"

struct RuntimeTest : ::testing::Test {
  std::filesystem::path root;  // the host folder of drive D:

  // Resets with the configuration (drive D: on the temporary folder added, D:
  // current) and creates the process.
  void Start(MachineConfig config = MachineConfig(), const std::vector<Word>& keys = {},
             const std::string& printerFile = "") {
    root = EmptyFolderForThisTest("runtime");
    DriveConfig d;
    d.letter = 'D';
    d.hostRoot = root.string();
    d.currentDirectory = "\\";
    config.drives.push_back(d);
    config.currentDrive = 'D';
    ResetMachine(config);
    InstallHeadlessHost(keys, printerFile);
    CreateProcess({});
  }
  void TearDown() override {
    if (!root.empty()) std::filesystem::remove_all(root);
  }
  // A file (and its folders) below the drive's root.
  void MakeFile(const std::string& relative, const std::string& content = "x") const;
  std::string ReadFile(const std::string& relative) const;
};

// Runs body and gives the exit code the process ended with; fails the test
// when it did not end.
int ExitCodeOf(const std::function<void()>& body);
