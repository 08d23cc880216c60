/*
 * Shows the emulated PC's video memory on the terminal. Opening reads the capabilities, switches
 * the modes and builds the glyph table; each present then turns character and attribute pairs into
 * wanted cells, lets the frame code put the changes into the writer's buffer, and sends that
 * buffer. All state is file-wide, so there is one screen at a time, and presenting, beeping and
 * closing do nothing unless it is open. The final text is taken from video memory, so it can be
 * written after closing.
 */
#include "host/terminal/terminal_screen.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/terminal/cell_style.h"
#include "host/terminal/terminal_capabilities.h"
#include "host/terminal/terminal_colours.h"
#include "host/terminal/terminal_frame.h"
#include "host/terminal/terminal_glyphs.h"
#include "host/terminal/terminal_modes.h"
#include "host/terminal/terminal_signals.h"
#include "host/terminal/terminal_writer.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"

namespace {

constexpr int MinimumRows = 24, MaximumRows = 60, Columns = 80;

bool opened = false;
int outputFd = STDOUT_FILENO;
Byte emulatedRows = 25;
bool utf8 = false;
const char* problem = "";
TerminalCapabilities capabilities;
GlyphTable glyphs;
std::optional<TerminalWriter> writer;
TerminalFrame frame;
int terminalRows = 25, terminalColumns = 80;

// What was drawn last, to do nothing when nothing changed.
std::vector<Byte> presentedCells;
// The frame wanted now, kept between frames so that a key costs no allocation.
std::vector<WantedCell> wanted;
VideoState presentedVideo;
bool presented = false;
TerminalLook looks[256];  // of each attribute byte in the video set-up presented

// A write may take only part of the bytes, so the loop goes on where it stopped. An interrupted
// write is tried again; any other failure drops the rest. Either way the caller's string ends up
// empty.
void WriteAll(std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(outputFd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += std::size_t(n);
  }
  bytes.clear();
}

// A size of 0 counts as unknown and the description's is used, raised to at least 1 so that the
// frame has a cell.
void TakeTerminalSize() {
  winsize size{};
  if (ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    terminalRows = size.ws_row;
    terminalColumns = size.ws_col;
  } else {
    terminalRows = std::max(capabilities.describedRows, 1);
    terminalColumns = std::max(capabilities.describedColumns, 1);
  }
}

// Everything is drawn again on a clear screen at the next frame.
void ForgetTerminal() {
  writer->Forget(terminalRows, terminalColumns);
  ForgetShownCells(frame, std::min<int>(presentedVideo.rows, terminalRows), std::min(Columns, terminalColumns));
  presented = false;
}

int CursorVisibility(const VideoState& v) {
  if (v.cursorHidden || v.cursorRow >= terminalRows || v.cursorColumn >= terminalColumns) return 0;
  int cellHeight = v.mode == 7 ? 14 : 8;
  int shown = v.cursorBottom - v.cursorTop + 1;
  return shown * 2 >= cellHeight ? 2 : 1;
}

// A difference here makes the looks be worked out anew. The cursor is compared apart, as moving it
// leaves them valid.
bool SameVideoSetUp(const VideoState& a, const VideoState& b) {
  return a.mode == b.mode && a.segment == b.segment && a.rows == b.rows && a.blinking == b.blinking &&
         a.adapter == b.adapter;
}

bool SameCursor(const VideoState& a, const VideoState& b) {
  return a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn && a.cursorTop == b.cursorTop &&
         a.cursorBottom == b.cursorBottom && a.cursorHidden == b.cursorHidden;
}

// Worked out once for each attribute byte, so that a cell costs only a table lookup. The palette
// must be chosen before.
void TakeLooks(const VideoState& v) {
  for (int attribute = 0; attribute < 256; ++attribute)
    looks[attribute] = LookOf(StyleOfAttribute(Byte(attribute), v.mode == 7, v.blinking));
}

}  // namespace

bool OpenTerminalScreen() { return OpenTerminalScreenOn(STDIN_FILENO, STDOUT_FILENO); }

bool OpenTerminalScreenOn(int input, int output) {
  if (!isatty(input) || !isatty(output)) {
    problem = "needs a terminal";
    return false;
  }
  int error = 0;
  if (!LoadTerminalDescription(output, error)) {
    problem = TerminalDescriptionProblem(error);
    return false;
  }
  capabilities = LoadTerminalCapabilities();
  // Drawing cannot do without moving and clearing. This is tested before the terminal's modes are
  // touched, so only the description has to be released.
  if (!capabilities.moveTo || capabilities.clear.empty()) {
    FreeTerminalDescription();
    problem = "cannot set up the terminal";
    return false;
  }
  // Has to precede EnterProgramModes, which changes the settings the shell left.
  CaptureShellTerminal(input, output);
  EnterProgramModes(input);
  outputFd = output;
  utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  MakeGlyphTable(glyphs, utf8);
  // A colour count is of use only when both foreground and background can be set.
  SetUpTerminalColours(capabilities.foreground && capabilities.background ? capabilities.colours : 0);
  TakeTerminalSize();
  // A terminal of 10 rows still gives the program 24, of which the frame shows the first 10; one
  // of 100 rows gives 60.
  emulatedRows = Byte(std::clamp(terminalRows, MinimumRows, MaximumRows));
  // A copy, because WriteAll empties the string it is given.
  std::string start = capabilities.alternateScreen;
  WriteAll(start);
  NoteProgramTerminal();
  writer.emplace(capabilities);
  presentedVideo = VideoState{};
  // ForgetTerminal takes the frame's height from presentedVideo, so the rows must be in place
  // before it is called.
  presentedVideo.rows = emulatedRows;
  ForgetTerminal();
  opened = true;
  return true;
}

const char* TerminalScreenProblem() { return problem; }

Byte TerminalScreenRows() { return emulatedRows; }

void PresentTerminalScreen() {
  if (!opened) return;
  TerminalRequests requests = TakeTerminalRequests();
  // The new size comes first, since ForgetTerminal hands it to the writer and the frame.
  if (requests.resize) TakeTerminalSize();
  if (requests.resize || requests.repaint) ForgetTerminal();
  VideoState v = CurrentVideoState();
  std::size_t bytes = std::size_t(v.rows) * Columns * 2;
  const Byte* cells = HostAddress(Ptr(v.segment, 0));
  // After a resize or repaint presented is false, so the frame is drawn even when video memory is
  // unchanged.
  bool sameSetUp = presented && SameVideoSetUp(v, presentedVideo);
  if (sameSetUp && SameCursor(v, presentedVideo) && presentedCells.size() == bytes &&
      std::memcmp(cells, presentedCells.data(), bytes) == 0)
    return;
  if (!sameSetUp) TakeLooks(v);
  int rows = std::min<int>(v.rows, terminalRows), columns = std::min(Columns, terminalColumns);
  // The program may have changed its row count; forgetting the cells makes this frame start from a
  // clear screen.
  if (frame.rows != rows || frame.columns != columns) ForgetShownCells(frame, rows, columns);
  wanted.resize(std::size_t(rows) * std::size_t(columns));
  for (int row = 0; row < rows; ++row) {
    const Byte* line = cells + row * Columns * 2;
    WantedCell* out = wanted.data() + std::size_t(row) * std::size_t(columns);
    // Each cell is a character byte, then its attribute: row 1, column 2 starts at byte 160 + 4 =
    // 164.
    for (int column = 0; column < columns; ++column) out[column] = {line[column * 2], looks[line[column * 2 + 1]]};
  }
  WriteFrameChanges(frame, wanted, glyphs, *writer);
  int visibility = CursorVisibility(v);
  // Placed after the drawing, which leaves the cursor wherever it wrote last.
  if (visibility != 0) writer->MoveTo(v.cursorRow, v.cursorColumn);
  writer->SetCursorVisibility(visibility);
  WriteAll(writer->output());
  presentedCells.assign(cells, cells + bytes);
  presentedVideo = v;
  presented = true;
}

void CloseTerminalScreen() {
  if (!opened) return;
  GiveTerminalBack();
  RemoveTerminalSignalHandlers();
  FreeTerminalDescription();
  writer.reset();
  opened = false;
  presented = false;
  presentedCells.clear();
}

void TerminalBeep() {
  if (!opened) return;
  std::string beep = !capabilities.ringBell.empty() ? capabilities.ringBell : capabilities.flashScreen;
  WriteAll(beep);
}

// Ends at the cursor's row. Blank rows are held back until text follows: A, blank, B, blank comes
// out as A, blank, B.
void WriteFinalScreenText() {
  VideoState v = CurrentVideoState();
  const Byte* cells = HostAddress(Ptr(v.segment, 0));
  std::string text, pendingBlankRows;
  for (int row = 0; row <= v.cursorRow && row < v.rows; ++row) {
    std::string line = TerminalText(cells + row * Columns * 2, Columns, 2, utf8);
    // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) {
      pendingBlankRows += "\n";
      continue;
    }
    text += pendingBlankRows + line + "\n";
    pendingBlankRows.clear();
  }
  (void)!write(outputFd, text.data(), text.size());
}
