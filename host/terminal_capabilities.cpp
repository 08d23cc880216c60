/*
 * Reads the terminal's terminfo entry through ncurses into a TerminalCapabilities and expands
 * parametrized sequences. LoadTerminalDescription must succeed first, because the lookups use the
 * current terminal that it sets up, and FreeTerminalDescription ends their use. Fixed sequences
 * are stored without padding, while those with parameters are fetched raw and lose their padding
 * once expanded. Two tests at the end of loading compare expanded sequences with the ANSI forms,
 * which lets the writer use shorter ones.
 */
#include "host/terminal_capabilities.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace {

// tigetstr gives -1 for a name that is no string capability and null for one the terminal lacks;
// both become null.
const char* Raw(const char* name) {
  char* text = tigetstr(name);
  return text == reinterpret_cast<char*>(-1) ? nullptr : text;
}

// Padding ($<5>) is for terminals that need time; the renderer sends none.
std::string WithoutPadding(const char* text) {
  std::string sequence = text ? text : "";
  for (std::size_t at; (at = sequence.find("$<")) != std::string::npos;) {
    std::size_t end = sequence.find('>', at);
    // A "$<" without its closing ">" is no padding and stays in the text.
    if (end == std::string::npos) break;
    sequence.erase(at, end - at + 1);
  }
  return sequence;
}

std::string Plain(const char* name) { return WithoutPadding(Raw(name)); }

// tigetflag gives -1 for a name that is no flag, which must not count as true.
bool Flag(const char* name) { return tigetflag(name) > 0; }

std::string Csi(int n, char final) { return "\x1b[" + std::to_string(n) + final; }

// The colour sequences give ESC [ 3n m and ESC [ 9n m (4n and 10n for the
// background) for the 16 colours, and the attributes are ESC [ n m.
bool AnsiRendition(const TerminalCapabilities& t) {
  if (!t.foreground || !t.background) return false;
  for (int colour = 0; colour < 16; ++colour) {
    // Colour 9 gives base 61, so the foreground must be ESC [ 91 m and the background ESC [ 101 m.
    int base = colour < 8 ? colour : colour - 8 + 60;
    if (Parametrized(t.foreground, colour) != Csi(30 + base, 'm')) return false;
    if (Parametrized(t.background, colour) != Csi(40 + base, 'm')) return false;
  }
  struct Attribute {
    const std::string& sequence;
    int code;
  } attributes[] = {{t.bold, 1}, {t.underline, 4}, {t.blink, 5}, {t.reverse, 7}};
  // An attribute that the terminal does not describe passes. SetLook then still sends its number.
  for (const Attribute& a : attributes)
    if (!a.sequence.empty() && a.sequence != Csi(a.code, 'm')) return false;
  return true;
}

}  // namespace

// tiparm's result lies in a buffer that ncurses reuses, so it is copied into a string at once.
std::string Parametrized(const char* capability, int a) { return WithoutPadding(tiparm(capability, a)); }

std::string Parametrized(const char* capability, int a, int b) {
  return WithoutPadding(tiparm(capability, a, b));
}

// With an error pointer given, setupterm returns on failure instead of printing a message and
// ending the process. The null name makes it take TERM.
bool LoadTerminalDescription(int fd, int& error) { return setupterm(nullptr, fd, &error) == OK; }

void FreeTerminalDescription() { del_curterm(cur_term); }

TerminalCapabilities LoadTerminalCapabilities() {
  TerminalCapabilities t;
  t.clear = Plain("clear");
  t.home = Plain("home");
  t.carriageReturn = Plain("cr");
  t.down = Plain("cud1");
  t.up = Plain("cuu1");
  t.left = Plain("cub1");
  t.right = Plain("cuf1");
  t.eraseLine = Plain("el");
  t.eraseBelow = Plain("ed");
  t.deleteLine = Plain("dl1");
  t.insertLine = Plain("il1");
  t.scrollForward = Plain("ind");
  t.scrollReverse = Plain("ri");
  t.resetLook = Plain("sgr0");
  t.bold = Plain("bold");
  t.blink = Plain("blink");
  t.underline = Plain("smul");
  t.reverse = Plain("rev");
  t.opDefaultColours = Plain("op");
  t.hideCursor = Plain("civis");
  t.normalCursor = Plain("cnorm");
  t.veryVisibleCursor = Plain("cvvis");
  t.ringBell = Plain("bel");
  t.flashScreen = Plain("flash");
  t.noAutoMargins = Plain("rmam");
  t.autoMarginsOn = Plain("smam");
  t.alternateScreen = Plain("smcup");
  t.exitInsertMode = Plain("rmir");
  t.moveTo = Raw("cup");
  t.column = Raw("hpa");
  t.row = Raw("vpa");
  t.rightBy = Raw("cuf");
  t.leftBy = Raw("cub");
  t.downBy = Raw("cud");
  t.upBy = Raw("cuu");
  t.eraseCells = Raw("ech");
  t.deleteLines = Raw("dl");
  t.insertLines = Raw("il");
  t.scrollRegion = Raw("csr");
  t.foreground = Raw("setaf");
  t.background = Raw("setab");
  t.autoMargins = Flag("am");
  t.newlineGlitch = Flag("xenl");
  t.backgroundErase = Flag("bce");
  // A negative number means that the description does not give the value.
  t.colours = tigetnum("colors");
  t.describedRows = tigetnum("lines");
  t.describedColumns = tigetnum("cols");
  // Row 4 and column 9, counted from 0, must come out as 5 and 10.
  t.ansiMoves = t.moveTo && Parametrized(t.moveTo, 4, 9) == "\x1b[5;10H";
  // Must follow the colour and attribute fields, which it reads from t.
  t.ansiRendition = AnsiRendition(t);
  return t;
}
