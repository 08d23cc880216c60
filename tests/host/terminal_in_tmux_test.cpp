// The renderer's frames as a real terminal shows them: tmux's screen, cell by
// cell, against the emulated screen after every frame of a random series.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <string>
#include <vector>

#include "host/terminal/terminal_screen.h"
#include "platform/machine/cp437.h"
#include "screen_frames.h"
#include "tmux_session.h"

namespace {

// A cell as tmux shows it: blanks by the colour they show and their underline.
struct ShownCell {
  std::string glyph = " ";
  // 39 and 49 are the escape codes for the default colours, the state after a reset.
  int foreground = 39, background = 49;
  bool bold = false, blink = false, reverse = false;
  // Beyond the end of its row in the capture, which leaves out blanks there
  // (also those of an erase in a colour).
  bool beyondTheEnd = false;
  // Compares beyondTheEnd too, so a padding cell never equals a wanted one; Difference deals with
  // it separately.
  bool operator==(const ShownCell&) const = default;
};

// Handles code points up to FFFF in at most three bytes, enough for the code page's glyphs: U+2500
// becomes E2 94 80.
std::string Utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += char(c);
  } else if (c < 0x800) {
    text += char(0xC0 | (c >> 6));
    text += char(0x80 | (c & 0x3F));
  } else {
    text += char(0xE0 | (c >> 12));
    text += char(0x80 | ((c >> 6) & 0x3F));
    text += char(0x80 | (c & 0x3F));
  }
  return text;
}

// A blank shows no foreground, bold or blinking, so these are dropped and cannot cause a
// difference. With reverse on, the foreground is what fills the cell: 34 becomes background 44.
ShownCell AsBlankWhenBlank(ShownCell cell) {
  if (cell.glyph != " ") return cell;
  ShownCell blank;
  blank.background = cell.reverse ? cell.foreground + 10 : cell.background;
  blank.reverse = cell.reverse;
  return blank;
}

// The screen in capture-pane's escapes, row by row, 80 cells each.
std::vector<std::vector<ShownCell>> ParseCapture(const std::string& capture) {
  std::vector<std::vector<ShownCell>> rows(1);
  // Kept outside the loop because a look stays in force over line ends until another escape
  // changes it.
  ShownCell look;
  for (std::size_t at = 0; at < capture.size();) {
    if (capture[at] == '\n') {
      rows.emplace_back();
      ++at;
    } else if (capture.compare(at, 2, "\x1b[") == 0) {
      std::size_t end = capture.find('m', at);
      std::string parameters = capture.substr(at + 2, end - at - 2);
      at = end + 1;
      // The <= lets an empty list through once, read as 0, so "\x1b[m" resets the look. "1;34"
      // gives 1 and then 34.
      for (std::size_t p = 0; p <= parameters.size();) {
        std::size_t next = parameters.find(';', p);
        if (next == std::string::npos) next = parameters.size();
        int n = next > p ? std::stoi(parameters.substr(p, next - p)) : 0;
        p = next + 1;
        if (n == 0) look = ShownCell{};
        if (n == 1) look.bold = true;
        if (n == 5) look.blink = true;
        if (n == 7) look.reverse = true;
        if ((n >= 30 && n <= 39) || (n >= 90 && n <= 97)) look.foreground = n;
        if ((n >= 40 && n <= 49) || (n >= 100 && n <= 107)) look.background = n;
      }
    } else {
      // The first byte tells the length: below 80h one byte, C0h to DFh two, otherwise three.
      std::size_t length = (capture[at] & 0x80) == 0 ? 1 : (capture[at] & 0xE0) == 0xC0 ? 2 : 3;
      ShownCell cell = look;
      cell.glyph = capture.substr(at, length);
      rows.back().push_back(AsBlankWhenBlank(cell));
      at += length;
    }
  }
  ShownCell beyondTheEnd;
  beyondTheEnd.beyondTheEnd = true;
  // Drops the empty row that the last line feed opened and makes sure that Difference can index 25
  // rows of 80 cells.
  rows.resize(25);
  for (auto& row : rows) row.resize(80, beyondTheEnd);
  return rows;
}

enum class Colours { Sixteen, Eight, None };

// The PC has blue in bit 0 and red in bit 2, ANSI the other way round, so the table swaps them.
// Colour 1, blue, gives 34; colour 14 takes entry 6, which is 3, and gives 93.
int AnsiColour(int cga) { return (cga & 8 ? 90 : 30) + int("\0\4\2\6\1\5\3\7"[cga & 7]); }

// How the emulated screen should look in tmux, worked out here from the
// attribute bytes.
ShownCell Expected(Byte character, Byte attribute, Colours colours, bool blinking) {
  ShownCell cell;
  cell.glyph = Utf8(Cp437Glyphs[character]);
  // With blinking on, bit 7 is no longer part of the background: attribute 9E is background 1 and
  // blinks, but with blinking off it is background 9.
  int foreground = attribute & 0x0F, background = (attribute >> 4) & (blinking ? 0x07 : 0x0F);
  cell.blink = blinking && (attribute & 0x80);
  switch (colours) {
    case Colours::Sixteen:
      cell.foreground = AnsiColour(foreground);
      cell.background = AnsiColour(background) + 10;
      break;
    case Colours::Eight:
      cell.foreground = AnsiColour(foreground & 7);
      cell.background = AnsiColour(background & 7) + 10;
      // Eight colours leave no bright codes: a bright foreground becomes bold, and the bright bit
      // of a background is lost.
      cell.bold = foreground & 8;
      break;
    case Colours::None:
      // Without colours, any background other than black is shown as reverse.
      cell.reverse = background != 0;
      cell.bold = foreground & 8;
  }
  return AsBlankWhenBlank(cell);
}

// Describes the first cell that differs, or gives an empty string when the whole screen matches.
std::string Difference(const std::vector<std::vector<ShownCell>>& shown, Colours colours) {
  bool blinking = CurrentVideoState().blinking;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      ShownCell want = Expected(Cells(row + 1)[column * 2], Cells(row + 1)[column * 2 + 1], colours, blinking);
      const ShownCell& got = shown[std::size_t(row)][std::size_t(column)];
      // The capture leaves out blanks at a row's end, so their colour cannot be checked there; any
      // wanted blank is accepted.
      if (got == want || (got.beyondTheEnd && want.glyph == " ")) continue;
      return "row " + std::to_string(row + 1) + " column " + std::to_string(column + 1) + ": shows '" + got.glyph +
             "' " + std::to_string(got.foreground) + "/" + std::to_string(got.background) + " bold " +
             std::to_string(got.bold) + " reverse " + std::to_string(got.reverse) + ", wanted '" + want.glyph +
             "' " + std::to_string(want.foreground) + "/" + std::to_string(want.background) + " bold " +
             std::to_string(want.bold) + " reverse " + std::to_string(want.reverse);
    }
  }
  return "";
}

TEST(RendererInTmux, TheTerminalShowsTheEmulatedScreenAfterEveryFrame) {
  struct Case {
    const char* term;
    Colours colours;
  } cases[] = {{"tmux-256color", Colours::Sixteen}, {"xterm", Colours::Eight}, {"vt100", Colours::None}};
  for (const Case& c : cases) {
    TmuxSession tmux;
    std::string tty = tmux.Query("#{pane_tty}");
    // The query's answer ends in a line feed, which is cut off. O_NOCTTY keeps the pane's terminal
    // from becoming the test's own controlling terminal.
    int fd = open(tty.substr(0, tty.find('\n')).c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0) << tty;
    // What an earlier program may leave: a scroll region, no wrap.
    const std::string leftBehind = "\x1b[5;10r\x1b[?7l";
    ASSERT_EQ(write(fd, leftBehind.data(), leftBehind.size()), ssize_t(leftBehind.size()));
    // tmux does the showing in all three cases; it is TERM that tells the renderer which colours
    // and sequences it may use.
    setenv("TERM", c.term, 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    ResetMachine(MachineConfig{});
    HideCursor();
    ASSERT_TRUE(OpenTerminalScreenOn(fd, fd)) << c.term;
    // The same seed for each terminal type, so a frame number in a failure can be reached again.
    RandomFrames frames(11);
    frames.Page();
    for (int frame = 0; frame < 80; ++frame) {
      PresentTerminalScreen();
      std::string difference;
      // A capture may catch the pane in the middle of an update, so it is taken again until it
      // matches; the last difference stays for the message.
      WaitUntil([&] { return (difference = Difference(ParseCapture(tmux.Capture(true)), c.colours)).empty(); },
                     std::chrono::seconds(2));
      EXPECT_EQ(difference, "") << c.term << " frame " << frame;
      // Later frames are updates on top of this one, so they would mostly repeat the same failure.
      if (!difference.empty()) break;
      frames.Step();
    }
    // The screen was opened on fd, so it is closed while the descriptor is still open.
    CloseTerminalScreen();
    close(fd);
  }
}

}  // namespace
