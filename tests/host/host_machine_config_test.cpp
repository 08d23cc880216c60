/*
 * Checks the translation of host paths into DOS paths, and the machine configuration that presents
 * the host's root as drive C.
 */
#include "host/host_machine_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

namespace {

TEST(DosPathList, ConvertsEachEntry) {
  EXPECT_EQ(DosPathList("/usr/bin:/bin"), "C:\\USR\\BIN;C:\\BIN");
  EXPECT_EQ(DosPathList("/usr/local/bin/"), "C:\\USR\\LOCAL\\BIN");
  // Empty entries vanish and doubled or trailing slashes collapse, so just one entry is left here.
  EXPECT_EQ(DosPathList("::/opt//tools::"), "C:\\OPT\\TOOLS");
  // A relative entry gets no drive, and the root keeps its backslash.
  EXPECT_EQ(DosPathList("bin:/"), "BIN;C:\\");
  EXPECT_EQ(DosPathList(""), "");
}

TEST(DosDirectory, IsThePathFromTheRoot) {
  EXPECT_EQ(DosDirectory("/"), "\\");
  EXPECT_EQ(DosDirectory("/work/main"), "\\WORK\\MAIN");
}

TEST(HostMachineConfig, MapsTheHostOntoDriveC) {
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  // PATH is set before the configuration is built, since its converted form is looked for in the
  // environment below.
  setenv("PATH", "/usr/bin:/bin", 1);
  MachineConfig config = HostMachineConfig(43, {"7"});
  EXPECT_EQ(config.rows, 43);
  ASSERT_EQ(config.drives.size(), 1u);
  EXPECT_EQ(config.drives[0].letter, 'C');
  EXPECT_EQ(config.drives[0].hostRoot, "/");
  EXPECT_TRUE(config.drives[0].fixed);
  EXPECT_EQ(config.drives[0].currentDirectory, DosDirectory(here));
  EXPECT_EQ(config.currentDrive, 'C');
  EXPECT_EQ(config.arguments, std::vector<std::string>{"7"});
  auto& env = config.environment;
  EXPECT_NE(std::find(env.begin(), env.end(), "PATH=C:\\USR\\BIN;C:\\BIN"), env.end());
}

}  // namespace
