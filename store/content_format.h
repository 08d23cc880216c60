#pragma once
// The embedded manuscript: the index record, the two text banks and the
// text-code table, laid out byte for byte as the executable carries them.
#include <cstddef>

#include "platform/short_string.h"
#include "platform/types.h"

constexpr std::size_t TextBankSize = 0xFC00;  // 64,512 bytes
constexpr int MaxLines = 16800;
constexpr int MaxSectionTitles = 56;
constexpr int MaxSectionStarts = 140;
constexpr int MaxBannerLines = 3;
constexpr int MaxInfoLines = 10;
constexpr int BankLimitCount = 7;

struct IndexRecord {
  Byte Reserved0;
  Byte Indent;
  Byte ColourScheme;
  ShortString<30> ModuleLabel;
  Byte BannerLineCount;
  ShortString<40> BannerLines[MaxBannerLines];      // [k - 1] is line k
  Byte MenuColourScheme;
  Byte SectionCount;
  ShortString<40> SectionTitles[MaxSectionTitles];  // [i - 1] is title i
  LeWord BankLastLine[BankLimitCount];              // [k - 1] is entry k
  LeWord LineTable[MaxLines + 1];                   // [0] line count, [n] offset of line n
  Byte SectionStartCount;
  LeWord SectionStarts[MaxSectionStarts];           // [i - 1] is entry i
  Byte TextCodesFlag;
  Byte InfoLineCount;
  ShortString<58> InfoLines[MaxInfoLines];          // [i - 1] is line i
  Byte OutputPermission;
};

using TextBank = Byte[TextBankSize];

// 128 entries of 2 to 6 characters; text code b stands for entry b - 7Fh.
using TextCodeEntry = ShortString<6>;
constexpr int TextCodeCount = 128;
extern const TextCodeEntry TextCodeTable[TextCodeCount];

constexpr Byte RawLineByte = 0x01;
constexpr Byte LineEnd = 0x0D;
constexpr Byte Tab = 0x09;
constexpr Byte FormFeed = 0x0C;
constexpr Byte PageMark = '~';
constexpr Byte FirstTextCode = 0x7F, LastTextCode = 0xFE;
constexpr bool InTextCodeSet(Byte b) { return b >= FirstTextCode && b <= LastTextCode; }
constexpr bool InHighlightCodes(Byte b) { return b == 3 || b == 4 || b == 5 || b == 6 || b == 16 || b == 17; }
constexpr bool IsHighlightOn(Byte b) { return b == 3 || b == 6 || b == 16; }
inline const ShortString<3> ScreenOnlyMarker("-C-");
inline const ShortString<3> ProgramMarker("[X:");
