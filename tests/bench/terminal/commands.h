#pragma once
// Other programs run from the benchmark, and the one way it gives up: a
// BenchFailure with a message that says which step went wrong.
#include <stdexcept>
#include <string>
#include <vector>

struct BenchFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs the program (searched on PATH) to its end and gives what it wrote to
// standard output; a start that fails or a non-zero exit is a BenchFailure.
std::string RunCommand(const std::vector<std::string>& argv);

// True when the program can be found on PATH.
bool OnPath(const std::string& program);

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
