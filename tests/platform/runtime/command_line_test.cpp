// The command line and the environment of the process.
#include <cstring>
#include <string>
#include <vector>

#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"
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
      {{}, "\0\x01\0D:\\PROGRAM.EXE\0"s},
      {{"A=1"}, "A=1\0\0\x01\0D:\\PROGRAM.EXE\0"s},
      {{"PATH=C:\\BIN", "EMPTY=", "Z=x y"}, "PATH=C:\\BIN\0EMPTY=\0Z=x y\0\0\x01\0D:\\PROGRAM.EXE\0"s},
  };
  for (const Case& c : cases) {
    MachineConfig config;
    config.environment = c.environment;
    Start(config);
    FarPtr block = Ptr(PeekWord(Ptr(PrefixSegment(), 0x2C)), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(HostAddress(block)), c.block.size()), c.block)
        << c.environment.size() << " variables";
    EXPECT_EQ(ParamStr(0).Str(), "D:\\PROGRAM.EXE") << c.environment.size() << " variables";
    for (const std::string& entry : c.environment) {
      std::size_t equals = entry.find('=');
      EXPECT_EQ(GetEnv(entry.substr(0, equals)).Str(), entry.substr(equals + 1)) << entry;
    }
  }
}

// The block holds at most 32 KiB, as DOS keeps it: PATH first and always,
// then each further variable that still fits; one that does not is left out
// whole, and a later, shorter one still comes in.
TEST_F(CommandLineTest, EnvironmentBlockKeepsToItsThirtyTwoKilobytes) {
  auto big = [](std::size_t count, std::size_t bytes) {
    std::vector<std::string> variables;
    for (std::size_t i = 0; i < count; ++i) {
      variables.push_back("BIG" + std::to_string(i) + "=" + std::string(bytes, 'v'));
    }
    return variables;
  };
  struct Case {
    const char* name;
    std::vector<std::string> before;  // given before PATH, after the small variable
    std::size_t bigKept;
  };
  const std::vector<Case> cases = {
      {"33 KB", big(1, 33000), 0},
      {"700 KB", big(6, 120000), 0},
      {"1.1 MB", big(10, 110000), 0},
      {"three of 12,000", big(3, 12000), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineConfig config;
    config.environment = {"SMALL=kept"};
    config.environment.insert(config.environment.end(), c.before.begin(), c.before.end());
    config.environment.push_back("PATH=C:\\BIN");
    config.environment.push_back("LATE=also kept");
    Start(config);
    Word segment = PeekWord(Ptr(PrefixSegment(), 0x2C));
    Word paragraphs = PeekWord(Ptr(Word(segment - 1), 3));
    EXPECT_LE(paragraphs, 2048);
    const char* block = reinterpret_cast<const char*>(HostAddress(Ptr(segment, 0)));
    EXPECT_EQ(std::string(block, 12), std::string("PATH=C:\\BIN\0", 12));
    EXPECT_EQ(GetEnv("PATH").Str(), "C:\\BIN");
    EXPECT_EQ(GetEnv("SMALL").Str(), "kept");
    EXPECT_EQ(GetEnv("LATE").Str(), "also kept");
    EXPECT_EQ(ParamStr(0).Str(), "D:\\PROGRAM.EXE");
    std::size_t kept = 0;
    for (std::size_t i = 0; i < c.before.size(); ++i) kept += !GetEnv("BIG" + std::to_string(i)).Empty();
    EXPECT_EQ(kept, c.bigKept);
  }
}

TEST_F(CommandLineTest, PathThatCannotFitIsRefused) {
  MachineConfig config;
  config.environment = {"PATH=" + std::string(33000, 'p')};
  EXPECT_THROW(Start(config), std::length_error);
}
