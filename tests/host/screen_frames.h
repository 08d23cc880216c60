/*
 * Writes character and attribute bytes into the emulated video memory, two bytes to a cell and 160
 * to a row, and goes through interrupt 10h only for blinking and the cursor. Rows count from 1 and
 * columns from 0 throughout. A test fills the screen with RandomFrames::Page and then calls Step
 * for each further frame; within one build, the same seed gives the same series of choices.
 */
#pragma once
// The emulated screen's video memory written straight by the renderer tests:
// rows of text, and random frames of every kind the viewer makes and more.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"

// The segment is looked up on each call, so the address follows the current video state. Row 1 is
// at offset 0 and row 25 at 3840.
inline Byte* Cells(int row) { return HostAddress(Ptr(CurrentVideoState().segment, Word((row - 1) * 160))); }

inline void WriteRow(int row, const std::string& text, Byte attribute) {
  for (int column = 0; column < 80; ++column) {
    // Short text is filled up with blanks and text beyond 80 characters is cut, so the whole row
    // is replaced.
    Cells(row)[column * 2] = Byte(column < int(text.size()) ? text[std::size_t(column)] : ' ');
    Cells(row)[column * 2 + 1] = attribute;
  }
}

inline std::string LineText(int n) { return "line " + std::to_string(n) + " of the text, with words to tell it by"; }

inline void DrawPage(Byte textAttribute, Byte statusAttribute) {
  WriteRow(1, "status at the top", statusAttribute);
  for (int row = 2; row <= 24; ++row) WriteRow(row, LineText(row), textAttribute);
  WriteRow(25, "status at the bottom", statusAttribute);
}

inline void SetBlinking(bool on) {
  Registers r;
  // Function 1003h takes its choice in BL: 1 makes attribute bit 7 blink, 0 makes it a bright
  // background.
  r.ax = 0x1003;
  r.bx = on ? 1 : 0;
  Intr(0x10, r);
}

inline void HideCursor() {
  Registers r;
  r.ax = 0x0100;
  // Bit 5 of CH, the 20h here, turns the cursor off.
  r.cx = 0x2000;
  Intr(0x10, r);
}

// Frames of every kind: blocks of rows moved, single cells and runs of colour
// changed, runs of blanks, the bottom of the screen cleared, new pages,
// blinking switched.
class RandomFrames {
 public:
  explicit RandomFrames(unsigned seed) : random_(seed) {}
  void Page() {
    for (int row = 1; row <= 25; ++row) RandomRow(row);
  }
  void Step() {
    switch (Below(9)) {
      case 0:
      case 1: {
        // The block has at least two rows and ends by row 25: with top 12, bottom lies between 13
        // and 25.
        int top = 1 + Below(12), bottom = top + 1 + Below(25 - top), shift = 1 + Below(3);
        // Leaves at least one row to move: for rows 5 to 6 a shift of 3 becomes 1, and 160 bytes
        // are moved.
        shift = std::min(shift, bottom - top);
        bool up = Below(2) == 0;
        std::size_t moved = std::size_t(bottom - top + 1 - shift) * 160;
        if (up) {
          // Source and target overlap when the block is taller than twice the shift, so this must
          // be memmove. The rows left free at the bottom then get new content.
          std::memmove(Cells(top), Cells(top + shift), moved);
          for (int row = bottom - shift + 1; row <= bottom; ++row) RandomRow(row);
        } else {
          std::memmove(Cells(top + shift), Cells(top), moved);
          for (int row = top; row < top + shift; ++row) RandomRow(row);
        }
        break;
      }
      case 2:
        // Counts down to 0 inclusive, so one to six cells change; the same cell may be hit twice.
        for (int n = Below(6); n >= 0; --n) Put(1 + Below(25), Below(80), Character(), Attribute());
        break;
      case 3: {
        int row = 1 + Below(25), from = Below(80), count = 1 + Below(80 - from);
        Byte attribute = Attribute();
        // Only the attribute bytes change, so the renderer has to notice a new colour under
        // unchanged characters.
        for (int column = from; column < from + count; ++column) Cells(row)[column * 2 + 1] = attribute;
        break;
      }
      case 4: {
        int row = 1 + Below(25), from = Below(80), count = 1 + Below(80 - from);
        Byte attribute = Attribute();
        for (int column = from; column < from + count; ++column) Put(row, column, ' ', attribute);
        break;
      }
      case 5:
        Page();
        break;
      case 6:
        SetBlinking(Below(2) == 0);
        break;
      case 7: {  // the screen cleared from a row down
        Byte attribute = Attribute();
        for (int row = 1 + Below(25); row <= 25; ++row)
          for (int column = 0; column < 80; ++column) Put(row, column, ' ', attribute);
        break;
      }
      default:
        RandomRow(1 + Below(25));
    }
  }

 private:
  // Gives 0 to n - 1; n must be above 0.
  int Below(int n) { return int(random_() % unsigned(n)); }
  Byte Character() {
    static const Byte characters[] = {'A', 'z', '0', '.', ' ', ' ', ' ', 0x00, 0xB3, 0xC4, 0xDA, 0xD9,
                                      0xB0, 0xB2, 0xDB, 0x10, 0x1E, 0x03, 0xE1, 0xFF};
    return characters[Below(int(sizeof characters))];
  }
  Byte Attribute() {
    static const Byte common[] = {0x07, 0x1E, 0x70, 0x4F, 0x0F, 0x00};
    // Half the picks come from the short list, so neighbouring runs often share a look; the others
    // may be any attribute, blinking ones included.
    return Below(2) == 0 ? common[Below(int(sizeof common))] : Byte(Below(256));
  }
  void Put(int row, int column, Byte character, Byte attribute) {
    Cells(row)[column * 2] = character;
    Cells(row)[column * 2 + 1] = attribute;
  }
  // Words and blanks in one or two looks.
  void RandomRow(int row) {
    Byte first = Attribute(), second = Below(3) == 0 ? Attribute() : first;
    // A split of 0 gives the whole row the second look, and 80 gives it the first.
    int split = Below(81);
    for (int column = 0; column < 80; ++column)
      Put(row, column, Below(3) == 0 ? ' ' : Character(), column < split ? first : second);
  }
  std::mt19937 random_;
};
