// The X command without EMS: the viewer swaps itself out to a swap file in the
// root of the swap drive while a real child runs, and removes it afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core_harness.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace Key;

// Line 2 runs LIST.COM on the folder of drive C: (the same in every test of
// this process).
const EmbeddedContent& ListingModule(const std::filesystem::path& folder) {
  static const EmbeddedContent& module = [&]() -> const EmbeddedContent& {
    ModulePlan plan;
    plan.sections = {{1, "Swap"}};
    for (int n = 1; n <= 40; ++n) plan.lines.push_back("Line " + std::to_string(n));
    plan.lines[1] = "[X:LIST.COM " + folder.string() + "]Line 2 lists the swap drive";
    return BuildModule(plan);
  }();
  return module;
}

// Drive C: on a folder of its own holding LIST.COM, a child that prints the
// names in that folder while it runs; no EMS.
struct SwapFileMachine {
  std::filesystem::path folder;
  MachineConfig config;
  SwapFileMachine() {
    folder = std::filesystem::temp_directory_path() / ("programs-swap-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(LIST_FOLDER_PROGRAM, folder / "LIST.COM");
    DriveConfig c;
    c.letter = 'C';
    c.hostRoot = folder.string();
    config.drives = {c};
    config.ems.present = false;
  }
  ~SwapFileMachine() { std::filesystem::remove_all(folder); }
  HeadlessResult Run(const std::vector<Word>& keys) const { return RunOn(ListingModule(folder), keys, config); }
};

TEST(ProgramSwapFile, WithoutEmsTheViewerSwapsToAFileThatIsGoneAfterwards) {
  struct Case {
    const char* what;
    bool leftBehind;  // a zqswap1.$$$ of an earlier run is in the root
    std::string namesDuringRun;
  };
  const std::vector<Case> cases = {
      {"first digit free", false, "names: LIST.COM zqswap1.$$$"},
      {"first digit taken", true, "names: LIST.COM zqswap1.$$$ zqswap2.$$$"},
  };
  for (const Case& c : cases) {
    SwapFileMachine machine;
    if (c.leftBehind) std::ofstream(machine.folder / "zqswap1.$$$") << "old";

    HeadlessResult during = machine.Run({Char('X')});
    ASSERT_FALSE(during.exited) << c.what << ": exit code " << during.exitCode;
    EXPECT_EQ(during.screen.Text(1).substr(0, 20), "Executing LIST.COM  ") << c.what;
    EXPECT_EQ(during.screen.Text(2).substr(0, c.namesDuringRun.size() + 1), c.namesDuringRun + " ") << c.what;

    HeadlessResult before = machine.Run({});
    HeadlessResult back = machine.Run({Char('X'), Space});
    ASSERT_FALSE(back.exited) << c.what << ": exit code " << back.exitCode;
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(back.screen.Text(row), before.screen.Text(row)) << c.what << " row " << row;
      EXPECT_EQ(RowAttrs(back.screen, row), RowAttrs(before.screen, row)) << c.what << " row " << row;
    }
    EXPECT_FALSE(std::filesystem::exists(machine.folder / "zqswap2.$$$")) << c.what;
    if (c.leftBehind) {
      EXPECT_EQ(FileBytes(machine.folder / "zqswap1.$$$"), "old") << c.what;
    } else {
      EXPECT_FALSE(std::filesystem::exists(machine.folder / "zqswap1.$$$")) << c.what;
    }
  }
}

}  // namespace
