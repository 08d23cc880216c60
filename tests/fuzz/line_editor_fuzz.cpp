// The line editor with any keys, in any field that fits the screen: before every
// key and after every call the cursor is inside the field, the text within its
// length, the screen outside the field untouched, the window stack as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "screen/input.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "tests/fuzz/fuzz_require.h"
#include "tests/support/screen_machine.h"
#include "tests/support/keystrokes.h"

namespace {

using namespace Key;

constexpr Word Tilde = Keystroke(0x29, '~'), CtrlBackspace = Keystroke(0x0E, 0x7F), AltX = Extended(0x2D);
constexpr Word NamedKeys[] = {Left, Right, Home, End, Ins, Del, Backspace, CtrlLeft, CtrlRight, Enter, Esc,
                              Up, Down, F1, Tab, Tilde, CtrlBackspace, ShiftTab, AltX, Left, Right, Del, Backspace};

// Bytes below 40h name a key of the table, 40h to BFh type the characters 20h
// to 9Fh, C0h to FEh type themselves without a scan code (as Alt and the keypad
// give them), FFh takes the next two bytes as the keystroke's word.
std::vector<Word> KeysFrom(const std::uint8_t* data, std::size_t size) {
  std::vector<Word> keys;
  for (std::size_t i = 0; i < size; ++i) {
    std::uint8_t b = data[i];
    if (b < 0x40) {
      keys.push_back(NamedKeys[b % std::size(NamedKeys)]);
    } else if (b < 0xC0) {
      keys.push_back(Word(0x1000 | (b - 0x40 + 0x20)));
    } else if (b < 0xFF) {
      keys.push_back(b);
    } else if (i + 2 < size) {
      keys.push_back(MakeWord(data[i + 1], data[i + 2]));
      i += 2;
    }
  }
  return keys;
}

struct Field {
  Byte x = 1, y = 1;
  Integer maxLen = 1;
};
Field Current;
FarPtr DosIdleVector;  // the idle handler, which brings the keys

void CheckCursor() {
  FUZZ_REQUIRE(WhereY() == Current.y && WhereX() >= Current.x && WhereX() <= Current.x + Current.maxLen,
          "the cursor left the field: at " + std::to_string(WhereX()) + "," + std::to_string(WhereY()));
}

// The editor's idle call before every key: the cursor stands inside the field
// or right behind its last column. Then DOS's own idle handler runs.
void CheckCursorBeforeKey(Registers& regs) {
  CheckCursor();
  FarPtr own = GetIntVec(0x28);
  SetIntVec(0x28, DosIdleVector);
  Intr(0x28, regs);
  SetIntVec(0x28, own);
}

// Nothing outside the field's columns of its row changed.
void CheckScreen(const std::vector<Byte>& before, Byte rows) {
  std::vector<Byte> now = ScreenCells(rows);
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= 80; ++column) {
      std::size_t at = std::size_t((row - 1) * 80 + column - 1) * 2;
      bool inField = row == Current.y && column >= Current.x && column < Current.x + Current.maxLen;
      FUZZ_REQUIRE(inField || (now[at] == before[at] && now[at + 1] == before[at + 1]),
              "the cell at " + std::to_string(column) + "," + std::to_string(row) + " changed");
    }
}

void CheckState(const std::vector<Byte>& before, Byte rows) {
  FUZZ_REQUIRE(WindowDepth == 0, "the window stack changed");
  FUZZ_REQUIRE(InsertMode == 0 || InsertMode == 1, "InsertMode is " + std::to_string(InsertMode));
  CheckCursor();
  CheckScreen(before, rows);
}

void CheckResult(const String& result, const String& defaultText, Byte exitKey) {
  FUZZ_REQUIRE(result.Length() <= Current.maxLen, "the text has " + std::to_string(result.Length()) + " characters");
  bool plainEnd = ExtendedKey == 0 && (exitKey == 0x0D || exitKey == 0x1B);
  bool extendedEnd = ExtendedKey == 1 && (exitKey == 0x48 || exitKey == 0x50);
  FUZZ_REQUIRE(plainEnd || extendedEnd, "ended by the key " + std::to_string(exitKey));
  if (ExtendedKey == 0 && exitKey == 0x1B) FUZZ_REQUIRE(result == defaultText, "Esc did not give the default text back");
  const Byte* row = HostAddress(Ptr(VideoSeg, Word((Current.y - 1) * 160 + (Current.x - 1) * 2)));
  for (Byte i = 1; i <= result.Length(); ++i)
    FUZZ_REQUIRE(row[(i - 1) * 2] == result[i], "the field does not show the text \"" + result.Str() + "\"");
}

}  // namespace

// Six bytes choose the field (column, row, length), the default text's length,
// the screen and insert mode, the attribute; the default text follows, then the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t Header = 6;
  if (size < Header) return 0;
  static constexpr AdapterProfile Adapters[] = {AdapterProfile::Vga, AdapterProfile::Mda, AdapterProfile::Cga,
                                                AdapterProfile::Ega};
  static constexpr Byte RowChoices[] = {25, 43, 50, 25};
  AdapterProfile adapter = Adapters[(data[4] >> 1) & 3];
  bool tall = adapter == AdapterProfile::Vga || adapter == AdapterProfile::Ega;
  Byte rows = tall ? RowChoices[(data[4] >> 3) & 3] : 25;
  Current.x = Byte(1 + data[0] % 79);
  Current.y = Byte(1 + data[1] % rows);
  Current.maxLen = Integer(1 + data[2] % (80 - Current.x));
  std::size_t defaultLength = std::min<std::size_t>(data[3] % (Current.maxLen + 1), size - Header);
  String defaultText;
  for (std::size_t i = 0; i < defaultLength; ++i) {
    Byte c = data[Header + i];
    defaultText.Append(c < 0x20 ? Byte(c | 0x40) : c);
  }
  std::vector<Word> keys = KeysFrom(data + Header + defaultLength, size - Header - defaultLength);

  StartScreenMachine(adapter, rows, keys);
  InputInit();
  DosIdleVector = GetIntVec(0x28);
  InstallBiosHandler(0x28, CheckCursorBeforeKey);
  FillScreenWithPattern(rows);
  std::vector<Byte> before = ScreenCells(rows);
  InsertMode = data[4] & 1;
  TextAttr = data[5];

  bool breaks = false;
  for (Word key : keys) breaks = breaks || key == 0 || key == CtrlBreakKey;
  try {
    for (;;) {
      Byte exitKey = 0;
      String result = EditLine(Current.x, Current.y, Current.maxLen, defaultText, exitKey);
      CheckResult(result, defaultText, exitKey);
      CheckState(before, rows);
    }
  } catch (const KeysExhausted&) {
    CheckState(before, rows);
  } catch (const ProcessExit& exit) {
    FUZZ_REQUIRE(breaks && exit.code == 255, "the editor ended the program with " + std::to_string(exit.code));
  }
  return 0;
}
