// What the renderer sends to the terminal: on a pseudo-terminal of the test's
// own, the bytes of each frame; in tmux, the screen they make.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "host/terminal_screen.h"
#include "platform/cp437.h"
#include "platform/interrupts.h"
#include "platform/machine.h"
#include "platform/memory.h"
#include "tmux_session.h"

namespace {

Byte* Cells(int row) { return HostAddress(Ptr(CurrentVideoState().segment, Word((row - 1) * 160))); }

void WriteRow(int row, const std::string& text, Byte attribute) {
  for (int column = 0; column < 80; ++column) {
    Cells(row)[column * 2] = Byte(column < int(text.size()) ? text[std::size_t(column)] : ' ');
    Cells(row)[column * 2 + 1] = attribute;
  }
}

std::string LineText(int n) { return "line " + std::to_string(n) + " of the text, with words to tell it by"; }

void DrawPage(Byte textAttribute, Byte statusAttribute) {
  WriteRow(1, "status at the top", statusAttribute);
  for (int row = 2; row <= 24; ++row) WriteRow(row, LineText(row), textAttribute);
  WriteRow(25, "status at the bottom", statusAttribute);
}

void SetBlinking(bool on) {
  Registers r;
  r.ax = 0x1003;
  r.bx = on ? 1 : 0;
  Intr(0x10, r);
}

void HideCursor() {
  Registers r;
  r.ax = 0x0100;
  r.cx = 0x2000;
  Intr(0x10, r);
}

// Frames of every kind: blocks of rows moved, single cells and runs of colour
// changed, runs of blanks, new pages, blinking switched.
class RandomFrames {
 public:
  explicit RandomFrames(unsigned seed) : random_(seed) {}
  void Page() {
    for (int row = 1; row <= 25; ++row) RandomRow(row);
  }
  void Step() {
    switch (Below(8)) {
      case 0:
      case 1: {
        int top = 1 + Below(12), bottom = top + 1 + Below(25 - top), shift = 1 + Below(3);
        shift = std::min(shift, bottom - top);
        bool up = Below(2) == 0;
        std::size_t moved = std::size_t(bottom - top + 1 - shift) * 160;
        if (up) {
          std::memmove(Cells(top), Cells(top + shift), moved);
          for (int row = bottom - shift + 1; row <= bottom; ++row) RandomRow(row);
        } else {
          std::memmove(Cells(top + shift), Cells(top), moved);
          for (int row = top; row < top + shift; ++row) RandomRow(row);
        }
        break;
      }
      case 2:
        for (int n = Below(6); n >= 0; --n) Put(1 + Below(25), Below(80), Character(), Attribute());
        break;
      case 3: {
        int row = 1 + Below(25), from = Below(80), count = 1 + Below(80 - from);
        Byte attribute = Attribute();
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
      default:
        RandomRow(1 + Below(25));
    }
  }

 private:
  int Below(int n) { return int(random_() % unsigned(n)); }
  Byte Character() {
    static const Byte characters[] = {'A', 'z', '0', '.', ' ', ' ', ' ', 0x00, 0xB3, 0xC4, 0xDA, 0xD9,
                                      0xB0, 0xB2, 0xDB, 0x10, 0x1E, 0x03, 0xE1, 0xFF};
    return characters[Below(int(sizeof characters))];
  }
  Byte Attribute() {
    static const Byte common[] = {0x07, 0x1E, 0x70, 0x4F, 0x0F, 0x00};
    return Below(2) == 0 ? common[Below(int(sizeof common))] : Byte(Below(256));
  }
  void Put(int row, int column, Byte character, Byte attribute) {
    Cells(row)[column * 2] = character;
    Cells(row)[column * 2 + 1] = attribute;
  }
  // Words and blanks in one or two looks.
  void RandomRow(int row) {
    Byte first = Attribute(), second = Below(3) == 0 ? Attribute() : first;
    int split = Below(81);
    for (int column = 0; column < 80; ++column)
      Put(row, column, Below(3) == 0 ? ' ' : Character(), column < split ? first : second);
  }
  std::mt19937 random_;
};

class TerminalSink {
 public:
  explicit TerminalSink(const char* term) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    setenv("TERM", term, 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    ResetMachine(MachineConfig{});
    HideCursor();
    opened_ = OpenTerminalScreenOn(slave_, slave_);
    EXPECT_TRUE(opened_);
    Drain();
  }
  ~TerminalSink() {
    CloseTerminalScreen();
    close(slave_);
    close(master_);
  }
  std::string Present() {
    PresentTerminalScreen();
    return Drain();
  }
  // What reached the terminal: all before a mark the test writes after it.
  std::string Drain() {
    static const std::string mark = "<end of what was written>";
    EXPECT_EQ(write(slave_, mark.data(), mark.size()), ssize_t(mark.size()));
    std::string bytes;
    char buffer[8192];
    pollfd watched{master_, POLLIN, 0};
    while (bytes.find(mark) == std::string::npos && poll(&watched, 1, 5000) > 0) {
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, std::size_t(n));
    }
    EXPECT_NE(bytes.find(mark), std::string::npos);
    return bytes.substr(0, bytes.find(mark));
  }

 private:
  int master_ = -1, slave_ = -1;
  bool opened_ = false;
};

std::vector<std::string> Renditions(const std::string& bytes) {
  std::vector<std::string> found;
  static const std::regex rendition("\x1b\\[[0-9;]*m");
  for (std::sregex_iterator at(bytes.begin(), bytes.end(), rendition), end; at != end; ++at)
    found.push_back(at->str());
  return found;
}

TEST(Renderer, AnUnchangedFrameWritesNothing) {
  TerminalSink terminal("xterm-256color");
  DrawPage(0x1E, 0x70);
  EXPECT_NE(terminal.Present().find(LineText(10)), std::string::npos);
  EXPECT_EQ(terminal.Present(), "");
  Cells(10)[0] = Cells(10)[0];
  EXPECT_EQ(terminal.Present(), "");
}

TEST(Renderer, ARowScrollIsAScrollAndTheNewRowOnly) {
  struct Case {
    bool down;
    int newRow;
  } cases[] = {{true, 24}, {false, 2}, {true, 24}};
  TerminalSink terminal("xterm-256color");
  DrawPage(0x1E, 0x70);
  terminal.Present();
  int first = 2;
  for (const Case& c : cases) {
    first += c.down ? 1 : -1;
    if (c.down) {
      std::memmove(Cells(2), Cells(3), 22 * 160);
    } else {
      std::memmove(Cells(3), Cells(2), 22 * 160);
    }
    std::string newText = LineText(first + c.newRow - 2);
    WriteRow(c.newRow, newText, 0x1E);
    std::string sent = terminal.Present();
    EXPECT_NE(sent.find(newText), std::string::npos) << sent;
    EXPECT_NE(sent.find("\x1b[M"), std::string::npos) << "lines deleted: " << sent;
    EXPECT_NE(sent.find("\x1b[L"), std::string::npos) << "lines inserted: " << sent;
    EXPECT_EQ(sent.find("line", sent.find(newText) + 1), std::string::npos) << "no other row again: " << sent;
    EXPECT_LE(sent.size(), newText.size() + 30) << sent;
  }
}

TEST(Renderer, AChangeOfLookSendsOnlyWhatChanged) {
  struct Case {
    Byte attribute;
    bool blinking;
    std::vector<std::string> renditions;
  } cases[] = {
      {0x4E, false, {"\x1b[41m"}},     // the background only
      {0x1F, false, {"\x1b[97m"}},     // the foreground only
      {0x4F, false, {"\x1b[97;41m"}},  // both in one sequence
      {0xCE, false, {"\x1b[101m"}},    // a bright background while blinking is off
      {0x9E, true, {"\x1b[5m"}},       // blinking
  };
  for (const Case& c : cases) {
    TerminalSink terminal("xterm-256color");
    SetBlinking(c.blinking);
    DrawPage(0x1E, 0x1E);
    terminal.Present();
    for (int column = 10; column < 15; ++column) Cells(5)[column * 2 + 1] = c.attribute;
    std::string sent = terminal.Present();
    EXPECT_EQ(Renditions(sent), c.renditions) << std::hex << int(c.attribute) << ": " << sent;
  }
}

// Whether the bytes end with an attribute reset, cursor moves and the like after it aside.
bool EndsWithAReset(std::string bytes) {
  static const std::regex notShown(R"((\x1b\[[0-9;?]*[A-Za-ln-z]|\x1b\(B|[\x01-\x1a\x1c-\x1f])$)");
  static const std::regex reset(R"(\x1b\[0?m$)");
  for (std::smatch found; std::regex_search(bytes, found, notShown);) bytes.erase(std::size_t(found.position()));
  return std::regex_search(bytes, reset);
}

TEST(Renderer, NoFrameEndsWithAnAttributeReset) {
  for (const char* term : {"xterm-256color", "xterm", "vt100"}) {
    TerminalSink terminal(term);
    RandomFrames frames(7);
    frames.Page();
    for (int frame = 0; frame < 60; ++frame) {
      std::string sent = terminal.Present();
      EXPECT_FALSE(EndsWithAReset(sent)) << term << " frame " << frame << ": " << sent;
      frames.Step();
    }
  }
}

// A cell as tmux shows it: blanks by the colour they show and their underline.
struct ShownCell {
  std::string glyph = " ";
  int foreground = 39, background = 49;
  bool bold = false, blink = false, reverse = false;
  // Beyond the end of its row in the capture, which leaves out blanks there
  // (also those of an erase in a colour).
  bool beyondTheEnd = false;
  bool operator==(const ShownCell&) const = default;
};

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
  ShownCell look;
  for (std::size_t at = 0; at < capture.size();) {
    if (capture[at] == '\n') {
      rows.emplace_back();
      ++at;
    } else if (capture.compare(at, 2, "\x1b[") == 0) {
      std::size_t end = capture.find('m', at);
      std::string parameters = capture.substr(at + 2, end - at - 2);
      at = end + 1;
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
      std::size_t length = (capture[at] & 0x80) == 0 ? 1 : (capture[at] & 0xE0) == 0xC0 ? 2 : 3;
      ShownCell cell = look;
      cell.glyph = capture.substr(at, length);
      rows.back().push_back(AsBlankWhenBlank(cell));
      at += length;
    }
  }
  ShownCell beyondTheEnd;
  beyondTheEnd.beyondTheEnd = true;
  rows.resize(25);
  for (auto& row : rows) row.resize(80, beyondTheEnd);
  return rows;
}

enum class Colours { Sixteen, Eight, None };

int AnsiColour(int cga) { return (cga & 8 ? 90 : 30) + int("\0\4\2\6\1\5\3\7"[cga & 7]); }

// How the emulated screen should look in tmux, worked out here from the
// attribute bytes.
ShownCell Expected(Byte character, Byte attribute, Colours colours, bool blinking) {
  ShownCell cell;
  cell.glyph = Utf8(Cp437Glyphs[character]);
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
      cell.bold = foreground & 8;
      break;
    case Colours::None:
      cell.reverse = background != 0;
      cell.bold = foreground & 8;
  }
  return AsBlankWhenBlank(cell);
}

std::string Difference(const std::vector<std::vector<ShownCell>>& shown, Colours colours) {
  bool blinking = CurrentVideoState().blinking;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      ShownCell want = Expected(Cells(row + 1)[column * 2], Cells(row + 1)[column * 2 + 1], colours, blinking);
      const ShownCell& got = shown[std::size_t(row)][std::size_t(column)];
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
    int fd = open(tty.substr(0, tty.find('\n')).c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0) << tty;
    setenv("TERM", c.term, 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    ResetMachine(MachineConfig{});
    HideCursor();
    ASSERT_TRUE(OpenTerminalScreenOn(fd, fd)) << c.term;
    RandomFrames frames(11);
    frames.Page();
    for (int frame = 0; frame < 80; ++frame) {
      PresentTerminalScreen();
      std::string difference;
      tmux.WaitUntil([&] { return (difference = Difference(ParseCapture(tmux.Capture(true)), c.colours)).empty(); },
                     std::chrono::seconds(2));
      EXPECT_EQ(difference, "") << c.term << " frame " << frame;
      if (!difference.empty()) break;
      frames.Step();
    }
    CloseTerminalScreen();
    close(fd);
  }
}

}  // namespace
