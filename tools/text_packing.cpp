#include "tools/text_packing.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::size_t LongestEntry = TextCodeEntry::capacity;

// Entry text to its code. Only entries of plain printable characters pack: the
// viewer appends an entry as it stands, so a tab or highlight code in an entry
// would not mean what it meant in the source.
const std::unordered_map<std::string_view, Byte>& CodeOfEntry() {
  static const std::unordered_map<std::string_view, Byte> codes = [] {
    std::unordered_map<std::string_view, Byte> map;
    for (int i = 0; i < TextCodeCount; ++i) {
      std::string_view entry = TextCodeTable[i].View();
      bool printable = std::all_of(entry.begin(), entry.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
      if (printable && entry.size() >= 2) map.emplace(entry, Byte(FirstTextCode + i));
    }
    return map;
  }();
  return codes;
}

}  // namespace

Bytes PackWithTextCodes(const Bytes& text) {
  const auto& codes = CodeOfEntry();
  std::string_view chars(reinterpret_cast<const char*>(text.data()), text.size());
  Bytes packed;
  packed.reserve(text.size());
  for (std::size_t at = 0; at < chars.size();) {
    std::size_t length = std::min(LongestEntry, chars.size() - at);
    for (; length >= 2; --length) {
      auto code = codes.find(chars.substr(at, length));
      if (code != codes.end()) {
        packed.push_back(code->second);
        break;
      }
    }
    if (length >= 2) {
      at += length;
    } else {
      packed.push_back(text[at]);
      ++at;
    }
  }
  return packed;
}
