// The command line and the environment of the process.
#include <cstring>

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
