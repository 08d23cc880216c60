#pragma once
// Writing and reading the fields of an index record held as bytes, at the
// offsets of IndexRecord.
#include <cstddef>
#include <vector>

#include "platform/machine/types.h"
#include "store/content_format.h"

#define RECORD_FIELD(field) offsetof(IndexRecord, field)

inline void PutByte(std::vector<Byte>& record, std::size_t at, Byte value) { record.at(at) = value; }
inline void PutWord(std::vector<Byte>& record, std::size_t at, Word value) {
  record.at(at) = Lo(value);
  record.at(at + 1) = Hi(value);
}
// A short string: its length byte and characters; the rest of the slot keeps its filler.
inline void PutString(std::vector<Byte>& record, std::size_t at, const std::vector<Byte>& text) {
  record.at(at) = Byte(text.size());
  std::copy(text.begin(), text.end(), record.begin() + std::ptrdiff_t(at + 1));
}

inline Byte GetByte(const std::vector<Byte>& record, std::size_t at) { return record.at(at); }
inline Word GetWord(const std::vector<Byte>& record, std::size_t at) {
  return MakeWord(record.at(at + 1), record.at(at));
}
inline std::vector<Byte> GetString(const std::vector<Byte>& record, std::size_t at) {
  auto first = record.begin() + std::ptrdiff_t(at + 1);
  return std::vector<Byte>(first, first + record.at(at));
}

// Slot k (from 0) of an array of short strings of the given capacity.
constexpr std::size_t StringSlot(std::size_t field, std::size_t capacity, std::size_t k) {
  return field + (capacity + 1) * k;
}
constexpr std::size_t WordSlot(std::size_t field, std::size_t k) { return field + 2 * k; }
