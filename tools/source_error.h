#pragma once
// A refusal of the module source, naming the file and the line.
#include <string>
#include <string_view>

struct SourceError {
  std::string message;
};

[[noreturn]] inline void Refuse(std::string_view fileName, int sourceLine, std::string_view what) {
  throw SourceError{std::string(fileName) + ":" + std::to_string(sourceLine) + ": " + std::string(what)};
}
