#pragma once
// Short strings: a length byte followed by a fixed capacity of characters (at most
// 255). Bytes behind the length are filler. Positions are 1-based, as the system's
// string operations count them. Every record of this kind may live in emulated
// memory, so it holds bytes only.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/machine/types.h"

template <std::size_t Capacity>
struct ShortString {
  static_assert(Capacity >= 1 && Capacity <= 255);
  static constexpr std::size_t capacity = Capacity;

  Byte length;
  Byte chars[Capacity];

  ShortString() : length(0) {}
  ShortString(std::string_view text) { Assign(text); }
  ShortString(const char* text) { Assign(std::string_view(text)); }
  template <std::size_t Other>
  ShortString(const ShortString<Other>& other) { Assign(other.View()); }
  template <std::size_t Other>
  ShortString& operator=(const ShortString<Other>& other) { Assign(other.View()); return *this; }
  ShortString& operator=(std::string_view text) { Assign(text); return *this; }
  ShortString& operator=(const char* text) { Assign(std::string_view(text)); return *this; }

  // Copies text, cut to the capacity.
  void Assign(std::string_view text) {
    length = Byte(std::min(text.size(), Capacity));
    std::memmove(chars, text.data(), length);
  }

  Byte Length() const { return length; }
  bool Empty() const { return length == 0; }
  // Sets the length byte only; the characters behind it are left as they are.
  void SetLength(std::size_t n) { length = Byte(std::min(n, Capacity)); }

  Byte& operator[](std::size_t position) { return chars[position - 1]; }
  Byte operator[](std::size_t position) const { return chars[position - 1]; }

  std::string_view View() const { return {reinterpret_cast<const char*>(chars), length}; }
  std::string Str() const { return std::string(View()); }

  // Appends, dropping whatever goes beyond the capacity.
  ShortString& Append(std::string_view text) {
    std::size_t n = std::min(text.size(), Capacity - length);
    std::memmove(chars + length, text.data(), n);
    length = Byte(length + n);
    return *this;
  }
  ShortString& Append(Byte c) {
    if (length < Capacity) chars[length++] = c;
    return *this;
  }
  template <std::size_t Other>
  ShortString& Append(const ShortString<Other>& s) { return Append(s.View()); }

  // Removes count characters from position on (nothing when position is beyond the end).
  void Delete(std::size_t position, std::size_t count) {
    if (position < 1 || position > length || count == 0) return;
    std::size_t tail = length - (position - 1);
    count = std::min(count, tail);
    std::memmove(chars + position - 1, chars + position - 1 + count, tail - count);
    length = Byte(length - count);
  }
  // Inserts text before position (appends when position is behind the end), cut to capacity.
  void Insert(std::string_view text, std::size_t position) {
    position = std::clamp<std::size_t>(position, 1, std::size_t(length) + 1);
    std::string joined(View().substr(0, position - 1));
    joined.append(text);
    joined.append(View().substr(position - 1));
    Assign(joined);
  }
  template <std::size_t Other>
  bool operator==(const ShortString<Other>& other) const { return View() == other.View(); }
  bool operator==(std::string_view text) const { return View() == text; }
};

using String = ShortString<255>;

// The characters from position on, count of them (fewer at the end of s).
template <std::size_t N>
String Copy(const ShortString<N>& s, std::size_t position, std::size_t count) {
  if (position < 1 || position > s.Length()) return String();
  return String(s.View().substr(position - 1, count));
}

// Position of the first occurrence of sub in s, 0 when none (or sub is empty).
template <std::size_t A, std::size_t B>
Byte Pos(const ShortString<A>& sub, const ShortString<B>& s) {
  if (sub.Empty()) return 0;
  std::size_t at = s.View().find(sub.View());
  return at == std::string_view::npos ? 0 : Byte(at + 1);
}

// Concatenation, cut to 255 characters.
template <std::size_t A, std::size_t B>
String operator+(const ShortString<A>& a, const ShortString<B>& b) {
  String r(a);
  r.Append(b.View());
  return r;
}
template <std::size_t A>
String operator+(const ShortString<A>& a, std::string_view b) {
  String r(a);
  r.Append(b);
  return r;
}
template <std::size_t A>
String operator+(std::string_view a, const ShortString<A>& b) {
  String r(a);
  r.Append(b.View());
  return r;
}

// The run time's one-character upper-casing: a to z only.
constexpr Byte UpCase(Byte c) { return (c >= 'a' && c <= 'z') ? Byte(c - 32) : c; }
