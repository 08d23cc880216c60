#pragma once
// A fuzz target's check: says what failed and aborts, so that libFuzzer keeps
// the input. The message is made only when the check fails, which keeps the
// checks after every key cheap.
#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void FuzzFailure(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

#define FUZZ_REQUIRE(holds, what) \
  do {                            \
    if (!(holds)) FuzzFailure(what); \
  } while (0)
