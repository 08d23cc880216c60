// The command line (the tail at PSP:80h), the program's name and the
// environment block (its segment at PSP:2Ch).
#include <string>

#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr Word CommandTailOffset = 0x80;
constexpr Word EnvironmentSegmentOffset = 0x2C;
constexpr Word EnvironmentLimit = 0x8000;  // DOS keeps an environment below 32 KiB

std::string CommandTail() {
  FarPtr tail = Ptr(PrefixSegment(), CommandTailOffset);
  Byte length = PeekByte(tail);
  std::string s;
  for (Word i = 1; i <= length && i < 128; ++i) s.push_back(char(PeekByte(Offset(tail, i))));
  return s;
}

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// The arguments one by one; index 1 is the first. Gives the count when index is 0.
std::string Argument(Word index, Word& count) {
  std::string tail = CommandTail();
  std::string found;
  count = 0;
  std::size_t i = 0;
  while (true) {
    while (i < tail.size() && IsSeparator(tail[i])) ++i;
    if (i >= tail.size() || tail[i] == '\r') break;
    std::size_t start = i;
    while (i < tail.size() && !IsSeparator(tail[i]) && tail[i] != '\r') ++i;
    if (++count == index) found = tail.substr(start, i - start);
  }
  return found;
}

FarPtr EnvironmentBlock() { return Ptr(PeekWord(Ptr(PrefixSegment(), EnvironmentSegmentOffset)), 0); }

// Calls visit with each NAME=value entry until it returns true; gives the
// offset just behind the closing empty entry.
template <class Visit>
Word ForEachEnvironmentEntry(Visit visit) {
  FarPtr env = EnvironmentBlock();
  Word at = 0;
  while (at < EnvironmentLimit && PeekByte(Offset(env, at)) != 0) {
    std::string entry;
    while (at < EnvironmentLimit && PeekByte(Offset(env, at)) != 0) entry.push_back(char(PeekByte(Offset(env, at++))));
    ++at;
    if (visit(entry)) return at;
  }
  return Word(at + 1);
}

}  // namespace

Word ParamCount() {
  Word count = 0;
  Argument(0, count);
  return count;
}

// ParamStr(0) is the program's path, which DOS puts behind the environment's
// entries after a word count.
String ParamStr(Word index) {
  if (index == 0) {
    Word behind = ForEachEnvironmentEntry([](const std::string&) { return false; });
    FarPtr name = Offset(EnvironmentBlock(), Word(behind + 2));
    String s;
    for (Word i = 0; i < 255 && PeekByte(Offset(name, i)) != 0; ++i) s.Append(PeekByte(Offset(name, i)));
    return s;
  }
  Word count = 0;
  return String(Argument(index, count));
}

String GetEnv(std::string_view name) {
  std::string key;
  for (char c : name) key.push_back(char(UpCase(Byte(c))));
  key.push_back('=');
  String value;
  ForEachEnvironmentEntry([&](const std::string& entry) {
    if (entry.compare(0, key.size(), key) != 0) return false;
    value = std::string_view(entry).substr(key.size());
    return true;
  });
  return value;
}
