// The builder's command line: it writes its output only for a source it takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/builder_command.h"

namespace {

namespace fs = std::filesystem;

// Drives the builder's command line through RunContentBuilder with real files and checks exit
// codes, messages and what is left on disk. The process id in the folder name keeps test processes
// that run at once apart, and SetUp and TearDown make and remove the folder around each test. Both
// streams gather the text of successive runs within a test, so a test that wants one run's output
// alone must clear them in between.
class BuilderCommand : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() / ("builder_command_" + std::to_string(::getpid()));
  std::ostringstream out, err;

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  int Run(std::vector<std::string> args) { return RunContentBuilder(args, out, err); }
};

TEST_F(BuilderCommand, BuildsTheGeneratedSourceThatDecodesLikeTheSource) {
  std::string source = Write("module.txt", "@label Mine\n\n@section One\nOne\nThe {first} line.\n");
  std::string output = (folder / "module_content.cpp").string();
  ASSERT_EQ(Run({source, output}), 0) << err.str();
  std::ifstream generated(output);
  std::string firstLine;
  std::getline(generated, firstLine);
  EXPECT_NE(firstLine.find("module.txt"), std::string::npos) << firstLine;

  ASSERT_EQ(Run({"--decode", output}), 0) << err.str();
  std::string fromGenerated = out.str();
  // Without clearing, the second decode would be appended to the first and the comparison would
  // fail.
  out.str("");
  ASSERT_EQ(Run({"--decode", source}), 0) << err.str();
  EXPECT_EQ(out.str(), fromGenerated);
  EXPECT_NE(fromGenerated.find("@section One\nOne\nThe {first} line.\n"), std::string::npos) << fromGenerated;
  EXPECT_FALSE(fs::exists(output + ".tmp"));
}

TEST_F(BuilderCommand, ARefusedSourceWritesNothing) {
  std::string source = Write("bad.txt", "fine\n@section " + std::string(41, 'x') + "\nx\n");
  std::string output = (folder / "bad_content.cpp").string();
  EXPECT_EQ(Run({source, output}), 1);
  // The message has the bare file name, although the command was given the full path.
  EXPECT_EQ(err.str(), "bad.txt:2: a section title over 40 characters (41)\n");
  EXPECT_FALSE(fs::exists(output));
  EXPECT_FALSE(fs::exists(output + ".tmp"));
}

TEST_F(BuilderCommand, StatsAndUsage) {
  std::string source = Write("module.txt", "@section One\nOne\nthe text\n");
  ASSERT_EQ(Run({"--stats", source}), 0) << err.str();
  // The third line is the separator the builder adds for the section. The raw heading takes 5
  // bytes: marker, three letters, carriage return. The other 8 hold the separator and "the text",
  // which unpacked would need 9 by itself.
  EXPECT_NE(out.str().find("lines 3, sections 1\nbank 1: 13 of 64512 bytes\nbank 2: 0 of 64512 bytes\n"),
            std::string::npos)
      << out.str();
  // Exit code 2 stands for a wrong command line, 1 for a source that is refused or cannot be read.
  EXPECT_EQ(Run({}), 2);
  // The source is a good one, so the refusal comes from the limit that is no number.
  EXPECT_EQ(Run({source, "out.cpp", "--bank1-limit", "many"}), 2);
  EXPECT_EQ(Run({"--decode", (folder / "missing.txt").string()}), 1);
  EXPECT_NE(err.str().find("missing.txt: cannot be read"), std::string::npos) << err.str();
}

}  // namespace
