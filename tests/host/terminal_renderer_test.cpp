// What the renderer sends to the terminal, frame by frame, on a
// pseudo-terminal of the test's own.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "host/terminal/terminal_screen.h"
#include "host/terminal/terminal_writer.h"
#include "screen_frames.h"

namespace {

// Plays the terminal: the renderer writes to the slave side and the test reads from the master
// side. TERM, the machine and the open screen belong to the whole process, so only one sink may
// exist at a time.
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
    // What opening the screen sends is thrown away here, so that the first Present returns the
    // first frame alone.
    Drain();
  }
  ~TerminalSink() {
    // The renderer still holds the slave side, so its screen is closed before the descriptors.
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
    // A read may bring only a part, so the mark is looked for in all the bytes so far. Five
    // seconds without a byte end the loop, and the check after it then fails instead of the test
    // hanging.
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
  // Takes only sequences that end in m, so cursor moves and erasures are left out.
  static const std::regex rendition("\x1b\\[[0-9;]*m");
  for (std::sregex_iterator at(bytes.begin(), bytes.end(), rendition), end; at != end; ++at)
    found.push_back(at->str());
  return found;
}

// The description of a terminal type, loaded on a pseudo-terminal of the test's
// own for as long as the object lives: the capabilities point into it.
class LoadedDescription {
 public:
  explicit LoadedDescription(const char* term) {
    EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    setenv("TERM", term, 1);
    int error = 0;
    loaded_ = LoadTerminalDescription(slave_, error);
    EXPECT_TRUE(loaded_) << term;
    if (loaded_) capabilities = LoadTerminalCapabilities();
  }
  ~LoadedDescription() {
    if (loaded_) FreeTerminalDescription();
    close(slave_);
    close(master_);
  }
  LoadedDescription(const LoadedDescription&) = delete;
  LoadedDescription& operator=(const LoadedDescription&) = delete;
  TerminalCapabilities capabilities;

 private:
  int master_ = -1, slave_ = -1;
  bool loaded_ = false;
};

// Every way of moving wins somewhere; of two as short, the first way tried wins.
TEST(Renderer, EachMoveIsTheShortestTheTerminalOffers) {
  const char* terms[] = {"tmux-256color", "xterm", "vt100"};
  struct Case {
    int fromRow, fromColumn, row, column;  // from -1: the cursor's place unknown
    const char* rewrite;
    const char* sent[3];
  } cases[] = {
      {-1, -1, 0, 0, "", {"\x1b[H", "\x1b[H", "\x1b[H"}},
      {-1, -1, 9, 0, "", {"\x1b[10H", "\x1b[10H", "\x1b[10H"}},
      {-1, -1, 9, 50, "", {"\x1b[10;51H", "\x1b[10;51H", "\x1b[10;51H"}},
      {2, 3, 120, 130, "", {"\x1b[121;131H", "\x1b[121;131H", "\x1b[121;131H"}},
      {10, 79, 0, 0, "", {"\x1b[H", "\x1b[H", "\x1b[H"}},
      {5, 10, 5, 11, "", {"\x1b[C", "\x1b[C", "\x1b[C"}},
      {5, 10, 5, 9, "", {"\b", "\b", "\b"}},
      {5, 50, 5, 10, "", {"\x1b[11G", "\x1b[11G", "\x1b[40D"}},
      {5, 50, 5, 1, "", {"\x1b[2G", "\x1b[2G", "\r\x1b[C"}},
      {5, 7, 5, 8, "a", {"a", "a", "a"}},
      {5, 8, 5, 11, "abc", {"abc", "abc", "abc"}},
      {5, 8, 5, 11, "abcd", {"\x1b[3C", "\x1b[3C", "\x1b[3C"}},
      {5, 10, 9, 10, "", {"\x1b[4B", "\x1b[4B", "\x1b[4B"}},
      {5, 10, 2, 10, "", {"\x1b[3d", "\x1b[3d", "\x1b[3A"}},
      {99, 98, 100, 0, "", {"\n\r", "\n\r", "\n\r"}},
      {100, 0, 99, 100, "", {"\x1bM\x1b[101G", "\x1b[A\x1b[101G", "\x1b[A\x1b[100C"}},
  };
  for (int term = 0; term < 3; ++term) {
    LoadedDescription description(terms[term]);
    TerminalWriter writer(description.capabilities);
    for (const Case& c : cases) {
      writer.Forget(130, 140);
      if (c.fromRow >= 0) writer.MoveTo(c.fromRow, c.fromColumn);
      writer.output().clear();
      writer.MoveTo(c.row, c.column, c.rewrite);
      EXPECT_EQ(writer.output(), c.sent[term]) << terms[term] << " from " << c.fromRow << "," << c.fromColumn
                                               << " to " << c.row << "," << c.column << " rewrite " << c.rewrite;
    }
  }
}

// The common forms are written without terminfo: the same bytes, and the
// length measured beforehand is theirs.
TEST(Renderer, ParametrizedSequencesAreWrittenAsTerminfoWritesThem) {
  struct Case {
    // %i adds 1 to both numbers, so 4 and 9 are sent as 5 and 10, and a delay such as $<5> is not
    // sent. In the last form 12 is not below 8, so 9 is followed by 12 - 8, which gives 94.
    const char* form;
    int a, b;
    const char* sent;
  } cases[] = {
      {"\x1b[%i%p1%d;%p2%dH", 4, 9, "\x1b[5;10H"},
      {"\x1b[%i%p1%d;%p2%dr", 0, 123, "\x1b[1;124r"},
      {"\x1b[%p1%dX", 12, 0, "\x1b[12X"},
      {"\x1b[%i%p1%dd$<5>", 99, 0, "\x1b[100d"},
      {"\x1b[%p2%d;%p1%dH", 4, 9, "\x1b[9;4H"},
      {"\x1b[3%p1%dm", 5, 0, "\x1b[35m"},
      {"\x1b[%?%p1%{8}%<%t3%p1%d%e9%p1%{8}%-%d%;m", 12, 0, "\x1b[94m"},
  };
  for (const Case& c : cases) {
    ParametrizedSequence sequence(c.form);
    EXPECT_EQ(sequence(c.a, c.b), c.sent) << c.form;
    EXPECT_EQ(sequence.Length(c.a, c.b), int(std::strlen(c.sent))) << c.form;
  }
  // A null form stands for a capability the terminal lacks: it tests as false and writes nothing.
  ParametrizedSequence none(nullptr);
  EXPECT_FALSE(none);
  EXPECT_EQ(none(3), "");
}

// Only a terminal that erases with the background in force leaves erased cells
// in that colour; the others leave them in their default colours.
TEST(Renderer, ErasedCellsHaveTheBackgroundOnlyOnTerminalsThatEraseWithIt) {
  struct Case {
    const char* term;
    bool backgroundErase;
  } cases[] = {{"xterm-256color", true}, {"xterm", true}, {"screen", false}, {"tmux-256color", false}};
  for (const Case& c : cases) {
    LoadedDescription description(c.term);
    const TerminalCapabilities& capabilities = description.capabilities;
    ASSERT_EQ(capabilities.backgroundErase, c.backgroundErase) << c.term;
    TerminalWriter writer(capabilities);
    writer.Forget(25, 80);
    writer.SetLook(TerminalLook{7, 4, 0});
    EXPECT_EQ(writer.ErasedLook().background, c.backgroundErase ? 4 : -1) << c.term;
  }
}

// Where colours are set through terminfo's own sequences, going back to the
// default foreground, background or both takes the terminal's reset of the
// colours, and a colour kept is set again after it.
TEST(Renderer, DefaultColoursComeBackThroughTheTerminalsColourReset) {
  struct Case {
    TerminalLook from, to;
    int foregroundAfter;  // -1: none set after the reset
  } cases[] = {
      {{3, -1, 0}, {-1, -1, 0}, -1},
      {{-1, 4, 0}, {-1, -1, 0}, -1},
      {{3, 4, 0}, {3, -1, 0}, 3},
      {{3, 4, 0}, {-1, 4, 0}, -1},
  };
  for (const char* term : {"xterm", "screen"}) {
    LoadedDescription description(term);
    const TerminalCapabilities& capabilities = description.capabilities;
    ASSERT_FALSE(capabilities.ansiRendition) << term;
    ASSERT_FALSE(capabilities.opDefaultColours.empty()) << term;
    for (const Case& c : cases) {
      TerminalWriter writer(capabilities);
      writer.Forget(25, 80);
      writer.SetLook(c.from);
      writer.output().clear();
      writer.SetLook(c.to);
      std::string expected = capabilities.opDefaultColours;
      if (c.foregroundAfter >= 0) expected += capabilities.foreground(c.foregroundAfter);
      if (c.to.background >= 0) expected += capabilities.background(c.to.background);
      EXPECT_EQ(writer.output(), expected) << term << " from " << int(c.from.foreground) << "/"
                                           << int(c.from.background) << " to " << int(c.to.foreground) << "/"
                                           << int(c.to.background);
    }
  }
}

TEST(Renderer, AnUnchangedFrameWritesNothing) {
  TerminalSink terminal("xterm-256color");
  DrawPage(0x1E, 0x70);
  EXPECT_NE(terminal.Present().find(LineText(10)), std::string::npos);
  EXPECT_EQ(terminal.Present(), "");
  // Video memory is written but keeps its value, so there must still be nothing to send.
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
  // The number of the line that stands in row 2, the top text row.
  int first = 2;
  for (const Case& c : cases) {
    first += c.down ? 1 : -1;
    if (c.down) {
      // Of the 23 text rows 22 move; the status rows 1 and 25 stay.
      std::memmove(Cells(2), Cells(3), 22 * 160);
    } else {
      std::memmove(Cells(3), Cells(2), 22 * 160);
    }
    std::string newText = LineText(first + c.newRow - 2);
    WriteRow(c.newRow, newText, 0x1E);
    std::string sent = terminal.Present();
    EXPECT_NE(sent.find(newText), std::string::npos) << sent;
    // As rows 1 and 25 must not move, a line is deleted at one end of the text and another
    // inserted at its other end.
    EXPECT_NE(sent.find("\x1b[M"), std::string::npos) << "lines deleted: " << sent;
    EXPECT_NE(sent.find("\x1b[L"), std::string::npos) << "lines inserted: " << sent;
    // newText itself starts with "line", so the search goes on one character later and finds only
    // another row's text.
    EXPECT_EQ(sent.find("line", sent.find(newText) + 1), std::string::npos) << "no other row again: " << sent;
    // The 30 bytes leave room for moves, colours and the scroll, but not for a second row of about
    // 45 characters.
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
    // Blinking is set before the first frame, so that between the two frames only the five
    // attributes differ.
    SetBlinking(c.blinking);
    DrawPage(0x1E, 0x1E);
    terminal.Present();
    // The characters stay and the look changes from 1E: with 4F both the foreground, E to F, and
    // the background, 1 to 4, are new.
    for (int column = 10; column < 15; ++column) Cells(5)[column * 2 + 1] = c.attribute;
    std::string sent = terminal.Present();
    // The whole list is compared, so a needless reset or a return to the old look fails as well.
    EXPECT_EQ(Renditions(sent), c.renditions) << std::hex << int(c.attribute) << ": " << sent;
  }
}

// Whether the bytes end with an attribute reset, cursor moves and modes after
// it aside (an erase after it is what it was for).
bool EndsWithAReset(std::string bytes) {
  static const std::regex notShown(R"((\x1b\[[0-9;]*[A-HdHr]|\x1b\[\?[0-9;]*[hl]|\x1b\(B|[\x01-\x1a\x1c-\x1f])$)");
  static const std::regex reset(R"(\x1b\[0?m$)");
  // Each pass takes one match off the end: a reset followed by ESC [5;1H and a carriage return
  // loses the return, then the move, and is found to end with the reset.
  for (std::smatch found; std::regex_search(bytes, found, notShown);) bytes.erase(std::size_t(found.position()));
  return std::regex_search(bytes, reset);
}

TEST(Renderer, NoFrameEndsWithAnAttributeReset) {
  for (const char* term : {"xterm-256color", "xterm", "vt100"}) {
    // Made anew for each type, so the previous screen is closed before the next TERM is set.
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

}  // namespace
