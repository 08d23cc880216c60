// The command line and the environment of the process.
#include <cstring>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "platform/runtime.h"
#include "runtime_fixture.h"

using CommandLineTest = RuntimeTest;

TEST_F(CommandLineTest, ArgumentsFromTheCommandTail) {
  MachineConfig config;
  config.arguments = {"7", "second"};
  Start(config);
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(1).Str(), "7");
  EXPECT_EQ(ParamStr(2).Str(), "second");
  EXPECT_EQ(ParamStr(3).Str(), "");

  // Blanks and tabs both separate; the tail ends at its length or a CR.
  const char tail[] = " \tone\t two  \rthree";
  FarPtr at = Ptr(PrefixSegment(), 0x80);
  PokeByte(at, Byte(std::strlen(tail)));
  std::memcpy(HostAddress(Offset(at, 1)), tail, std::strlen(tail));
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(1).Str(), "one");
  EXPECT_EQ(ParamStr(2).Str(), "two");
}

TEST_F(CommandLineTest, EnvironmentLookupUpperCasesTheName) {
  MachineConfig config;
  config.environment = {"PATHEXT=no", "PATH=C:\\BIN;D:\\TOOLS", "EMPTY="};
  Start(config);
  EXPECT_EQ(GetEnv("path").Str(), "C:\\BIN;D:\\TOOLS");
  EXPECT_EQ(GetEnv("PATHEXT").Str(), "no");
  EXPECT_EQ(GetEnv("EMPTY").Str(), "");
  EXPECT_EQ(GetEnv("PAT").Str(), "");
  EXPECT_EQ(GetEnv("MISSING").Str(), "");
}

// The block at PSP:2Ch in the DOS form: each NAME=value and its zero byte, one
// zero byte ending the list (alone when there is no variable), the word 0001
// and the program's full name with its zero byte; ParamStr(0) and GetEnv read
// that form.
TEST_F(CommandLineTest, EnvironmentBlockInTheDosForm) {
  using namespace std::string_literals;
  struct Case {
    std::vector<std::string> environment;
    std::string block;
  };
  const std::vector<Case> cases = {
      {{}, "\0\x01\0D:\\VIEWER.EXE\0"s},
      {{"A=1"}, "A=1\0\0\x01\0D:\\VIEWER.EXE\0"s},
      {{"PATH=C:\\BIN", "EMPTY=", "Z=x y"}, "PATH=C:\\BIN\0EMPTY=\0Z=x y\0\0\x01\0D:\\VIEWER.EXE\0"s},
  };
  for (const Case& c : cases) {
    MachineConfig config;
    config.environment = c.environment;
    Start(config);
    FarPtr block = Ptr(PeekWord(Ptr(PrefixSegment(), 0x2C)), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(HostAddress(block)), c.block.size()), c.block)
        << c.environment.size() << " variables";
    EXPECT_EQ(ParamStr(0).Str(), "D:\\VIEWER.EXE") << c.environment.size() << " variables";
    for (const std::string& entry : c.environment) {
      std::size_t equals = entry.find('=');
      EXPECT_EQ(GetEnv(entry.substr(0, equals)).Str(), entry.substr(equals + 1)) << entry;
    }
  }
}
