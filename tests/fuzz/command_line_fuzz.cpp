// The command line both ways. Host arguments become the viewer's command tail
// at PSP:80h, the run time's ParamCount and ParamStr read it, and the viewer's
// colour argument takes a scheme or refuses with the range. A DOS command tail
// becomes a child's host arguments.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/dos/dos_exec_host.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"
#include "screen/input.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "store/line_access.h"
#include "tests/fuzz/fuzz_require.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/place_content.h"
#include "viewer/colour_startup.h"
#include "viewer/start_up.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The tail DOS holds for the arguments: each behind a blank, at most 126
// characters; and the words of it up to a carriage return.
std::string ExpectedTail(const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& argument : arguments) tail += " " + argument;
  return tail.substr(0, 126);
}

std::vector<std::string> Words(std::string_view tail) {
  std::vector<std::string> words;
  std::string word;
  for (char c : tail) {
    if (c == '\r') break;
    if (IsBlank(c)) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The scheme a colour argument asks for: an optional sign, then decimal digits
// or "$" and hexadecimal digits, within 0 to 18; none when it is refused.
std::optional<int> SchemeOf(std::string_view argument) {
  std::size_t i = 0;
  bool negative = i < argument.size() && argument[i] == '-';
  if (i < argument.size() && (argument[i] == '+' || argument[i] == '-')) ++i;
  bool hex = i < argument.size() && argument[i] == '$';
  if (hex) ++i;
  if (i == argument.size()) return std::nullopt;
  long value = 0;
  for (; i < argument.size(); ++i) {
    char c = argument[i];
    int digit = c >= '0' && c <= '9' ? c - '0' : -1;
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + digit;
  }
  if (negative) value = -value;
  if (value < 0 || value > 18) return std::nullopt;
  return int(value);
}

void CheckViewerArguments(const std::vector<std::string>& arguments, AdapterProfile adapter) {
  MachineConfig machine;
  machine.adapter = adapter;
  machine.startMode = adapter == AdapterProfile::Mda ? 7 : 3;
  machine.arguments = arguments;
  ResetMachine(machine);
  InstallHeadlessHost({});
  PlaceContentForTest(FixtureModule());

  std::string expected = ExpectedTail(arguments);
  FarPtr tail = Ptr(PrefixSegment(), 0x80);
  Byte length = PeekByte(tail);
  FUZZ_REQUIRE(length <= 126 && PeekByte(Offset(tail, Word(length + 1))) == 0x0D, "the tail's length or its end is wrong");
  std::string held(reinterpret_cast<const char*>(HostAddress(Offset(tail, 1))), length);
  FUZZ_REQUIRE(held == expected, "the tail holds \"" + held + "\" for \"" + expected + "\"");

  std::vector<std::string> words = Words(expected);
  Word count = ParamCount();
  FUZZ_REQUIRE(count == words.size(), "ParamCount " + std::to_string(count) + " for " + std::to_string(words.size()) + " words");
  for (Word i = 1; i <= count; ++i) {
    String word = ParamStr(i);
    FUZZ_REQUIRE(!word.Empty() && word.View().find_first_of(" \t") == std::string_view::npos && word.Str() == words[i - 1],
            "ParamStr(" + std::to_string(i) + ") is \"" + word.Str() + "\"");
  }
  FUZZ_REQUIRE(ParamStr(Word(count + 1)).Empty(), "ParamStr behind the last argument is not empty");

  ConsoleInit();
  ScreenInit();
  WindowsInit();
  InputInit();
  VideoSetup();
  IndexPtr = IndexRecordAddress;
  Byte defaultScheme = Index().ColourScheme;
  std::optional<int> scheme = count == 1 ? SchemeOf(words[0].substr(0, 6)) : std::optional<int>(defaultScheme);
  try {
    ColourStartup();
  } catch (const ProcessExit& exit) {
    FUZZ_REQUIRE(!scheme.has_value(), "the argument \"" + words[0] + "\" was refused");
    FUZZ_REQUIRE(exit.code == 0, "the refusal ends with exit code " + std::to_string(exit.code));
    FUZZ_REQUIRE(TakeScreenSnapshot().Text(2, 1, 19) == "Valid colours 0..18", "the refusal does not show the range");
    return;
  }
  FUZZ_REQUIRE(scheme.has_value(), "the argument \"" + (count == 1 ? words[0] : std::string()) + "\" was taken");
  FUZZ_REQUIRE(Index().ColourScheme == *scheme, "the scheme is " + std::to_string(Index().ColourScheme) + " for " +
                                               std::to_string(*scheme));
}

// The tail up to a carriage return with the quotes and the blanks outside them
// left out: what the arguments hold between them.
std::string ArgumentCharacters(std::string_view tail) {
  std::string kept;
  bool quoted = false;
  for (char c : tail) {
    if (c == '\r') break;
    if (c == '"')
      quoted = !quoted;
    else if (quoted || !IsBlank(c))
      kept.push_back(c);
  }
  return kept;
}

void CheckChildArguments(std::string_view tail) {
  std::vector<std::string> arguments = SplitCommandTail(tail);
  std::string_view beforeReturn = tail.substr(0, tail.find('\r'));
  bool quotes = beforeReturn.find('"') != std::string_view::npos;
  std::string joined, quotedJoin;
  for (const std::string& argument : arguments) {
    FUZZ_REQUIRE(argument.find_first_of("\"\r") == std::string::npos, "an argument holds a quote or a carriage return");
    FUZZ_REQUIRE(quotes || (!argument.empty() && argument.find_first_of(" \t") == std::string::npos),
            "an unquoted argument is empty or holds a blank: \"" + argument + "\"");
    joined += argument;
    quotedJoin += (quotedJoin.empty() ? "\"" : " \"") + argument + "\"";
  }
  FUZZ_REQUIRE(joined == ArgumentCharacters(tail), "the arguments lose or add characters of the tail");
  if (!quotes) FUZZ_REQUIRE(arguments == Words(tail), "a tail without quotes splits other than at its blanks");
  FUZZ_REQUIRE(SplitCommandTail(quotedJoin) == arguments, "the quoted arguments split into others: " + quotedJoin);
}

}  // namespace

// The first byte chooses the adapter; the rest, split at its zero bytes, are the
// host arguments, and as a whole the DOS command tail of a child.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static constexpr AdapterProfile Adapters[] = {AdapterProfile::Vga, AdapterProfile::Mda, AdapterProfile::Cga,
                                                AdapterProfile::Ega};
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> arguments;
  for (std::size_t start = 0; start <= rest.size();) {
    std::size_t end = std::min(rest.find('\0', start), rest.size());
    arguments.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }
  if (rest.empty()) arguments.clear();
  CheckViewerArguments(arguments, Adapters[data[0] & 3]);
  CheckChildArguments(rest);
  return 0;
}
