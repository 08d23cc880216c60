#pragma once
// The embedded manuscript: the index record, the two text banks and the
// text-code table, laid out byte for byte as the executable carries them.
#include <cstddef>

#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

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
// The highlight codes: all mean highlight on the screen, and their names in print.
constexpr Byte UnderlineOn = 0x03, UnderlineOff = 0x04;
constexpr Byte BoldOn = 0x06, BoldOff = 0x05;
constexpr Byte ItalicOn = 0x10, ItalicOff = 0x11;
constexpr bool IsHighlightOn(Byte b) { return b == UnderlineOn || b == BoldOn || b == ItalicOn; }
constexpr bool IsHighlightOff(Byte b) { return b == UnderlineOff || b == BoldOff || b == ItalicOff; }
constexpr bool InHighlightCodes(Byte b) { return IsHighlightOn(b) || IsHighlightOff(b); }
inline const ShortString<3> ScreenOnlyMarker("-C-");
inline const ShortString<3> ProgramMarker("[X:");

// The record is laid out byte for byte as the executable carries it.
static_assert(alignof(IndexRecord) == 1);
static_assert(offsetof(IndexRecord, Reserved0) == 0x0000);
static_assert(offsetof(IndexRecord, Indent) == 0x0001);
static_assert(offsetof(IndexRecord, ColourScheme) == 0x0002);
static_assert(offsetof(IndexRecord, ModuleLabel) == 0x0003);
static_assert(offsetof(IndexRecord, BannerLineCount) == 0x0022);
static_assert(offsetof(IndexRecord, BannerLines) == 0x0023);
static_assert(offsetof(IndexRecord, MenuColourScheme) == 0x009E);
static_assert(offsetof(IndexRecord, SectionCount) == 0x009F);
static_assert(offsetof(IndexRecord, SectionTitles) == 0x00A0);
static_assert(offsetof(IndexRecord, BankLastLine) == 0x0998);
static_assert(offsetof(IndexRecord, LineTable) == 0x09A6);
static_assert(offsetof(IndexRecord, SectionStartCount) == 0x8CE8);
static_assert(offsetof(IndexRecord, SectionStarts) == 0x8CE9);
static_assert(offsetof(IndexRecord, TextCodesFlag) == 0x8E01);
static_assert(offsetof(IndexRecord, InfoLineCount) == 0x8E02);
static_assert(offsetof(IndexRecord, InfoLines) == 0x8E03);
static_assert(offsetof(IndexRecord, OutputPermission) == 0x9051);
static_assert(sizeof(IndexRecord) == 0x9052);  // 36,946 bytes
static_assert(sizeof(TextCodeEntry) == 7);

// The settings a module's record carries.
constexpr Byte Reserved0Value = 2;
constexpr Byte FillerByte = 0x49;   // behind every count and length
constexpr Byte BankTailByte = 0x20; // behind a bank's last line
constexpr int MaxModuleLabel = 30;
constexpr int MaxTitleLength = 40;
constexpr int MaxBannerLength = 40;
constexpr int MaxInfoLength = 58;
constexpr int MaxLineText = 255;
constexpr int TabWidth = 8;
constexpr Byte MaxColourScheme = 18;
enum OutputPermissionValue : Byte { OutputNone = 0, OutputPrintOnly = 1, OutputFileOnly = 2, OutputBoth = 3 };
// Any other value of the record's byte allows neither.
constexpr bool AllowsPrinting(Byte permission) { return permission == OutputPrintOnly || permission == OutputBoth; }
constexpr bool AllowsSendingToFile(Byte permission) { return permission == OutputFileOnly || permission == OutputBoth; }
