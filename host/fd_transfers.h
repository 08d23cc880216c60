#pragma once
// Whole transfers on a file descriptor: a short write or read is continued and
// an interrupted one retried.
#include <cstddef>

// False when the descriptor took fewer bytes than asked.
bool WriteAll(int fd, const void* data, std::size_t count);
// False when the descriptor ended or failed before count bytes.
bool ReadAll(int fd, void* data, std::size_t count);
