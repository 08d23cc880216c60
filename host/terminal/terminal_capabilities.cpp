/*
 * Reads the terminal's terminfo entry into one structure of ready strings, parametrized sequences,
 * flags and numbers. The description must be loaded first, since the lookups work on the current
 * terminal that setupterm sets. Padding marks are removed from the sequences. Parametrized
 * sequences of a plain CSI form are recognised once and then written directly; other forms go
 * through tiparm at each use. Last, the loaded sequences are compared with the ANSI ones, which
 * sets two flags for the whole set.
 */
#include "host/terminal/terminal_capabilities.h"

#include <charconv>
#include <cstdlib>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace {

const char* Raw(const char* name) {
  char* text = tigetstr(name);
  // tigetstr answers -1 for a name that is no string capability and null for one the terminal
  // lacks; both become null here.
  return text == reinterpret_cast<char*>(-1) ? nullptr : text;
}

// Padding ($<5>) is for terminals that need time; the renderer sends none.
std::string WithoutPadding(const char* text) {
  std::string sequence = text ? text : "";
  for (std::size_t at; (at = sequence.find("$<")) != std::string::npos;) {
    std::size_t end = sequence.find('>', at);
    // A "$<" that is never closed stays as it is; without this exit the search would find it again
    // forever.
    if (end == std::string::npos) break;
    sequence.erase(at, end - at + 1);
  }
  return sequence;
}

// The characters AppendNumber writes for n, minus sign included: -12 starts at 2 and one division
// makes it 3. Negating as unsigned keeps the lowest int from overflowing.
int Digits(int n) {
  int length = n < 0 ? 2 : 1;
  for (unsigned rest = n < 0 ? 0u - unsigned(n) : unsigned(n); rest >= 10; rest /= 10) ++length;
  return length;
}

void AppendNumber(std::string& out, int n) {
  // Room for the longest int, "-2147483648", which takes 11 characters.
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// tigetflag gives 0 for an absent flag and -1 for a name that is no flag, so only a positive
// answer counts.
bool Flag(const char* name) { return tigetflag(name) > 0; }

std::string Csi(int n, char final) { return "\x1b[" + std::to_string(n) + final; }

// The colour sequences give ESC [ 3n m and ESC [ 9n m (4n and 10n for the
// background) for the 16 colours, and the attributes are ESC [ n m.
bool AnsiRendition(const TerminalCapabilities& t) {
  if (!t.foreground || !t.background) return false;
  for (int colour = 0; colour < 16; ++colour) {
    // Colours 8 to 15 lie 60 above the first eight: colour 9 gives 61, so ESC [ 91 m and, for the
    // background, ESC [ 101 m.
    int base = colour < 8 ? colour : colour - 8 + 60;
    if (t.foreground(colour) != Csi(30 + base, 'm')) return false;
    if (t.background(colour) != Csi(40 + base, 'm')) return false;
  }
  struct Attribute {
    const std::string& sequence;
    int code;
  } attributes[] = {{t.bold, 1}, {t.underline, 4}, {t.blink, 5}, {t.reverse, 7}};
  // An attribute the terminal lacks does not spoil the match; only a different sequence does.
  for (const Attribute& a : attributes)
    if (!a.sequence.empty() && a.sequence != Csi(a.code, 'm')) return false;
  return true;
}

}  // namespace

std::string CapabilityString(const char* name) { return WithoutPadding(Raw(name)); }

// Keeps the pointer, not a copy of the text, so the terminal description must outlive the object
// when tiparm has to expand it. The form ESC [ %i %p1%d ; %p2%d H is recognised with base 1, two
// parameters and final byte H. A form with conditions or other operators matches none of the four
// patterns and leaves the final byte unset.
ParametrizedSequence::ParametrizedSequence(const char* capability) : capability_(capability) {
  if (!capability) return;
  std::string form = WithoutPadding(capability);
  for (int base : {0, 1}) {
    for (int parameters : {1, 2}) {
      std::string common = std::string("\x1b[") + (base ? "%i" : "") + "%p1%d" + (parameters == 2 ? ";%p2%d" : "");
      if (form.size() == common.size() + 1 && form.starts_with(common) && form.back() != '%') {
        final_ = form.back();
        parameters_ = parameters;
        base_ = base;
      }
    }
  }
}

int ParametrizedSequence::Length(int a) const { return Length(a, 0); }

// Must agree with what AppendTo writes. A recognised form is counted without building it: 3 for
// ESC, [ and the final byte, then the digits, so 4 and 9 with base 1 give ESC [ 5 ; 10 H and 3 + 1
// + 1 + 2 = 7. An absent capability has length 0 and appends nothing.
int ParametrizedSequence::Length(int a, int b) const {
  if (!capability_) return 0;
  if (!final_) return int((*this)(a, b).size());
  return 3 + Digits(a + base_) + (parameters_ == 2 ? 1 + Digits(b + base_) : 0);
}

void ParametrizedSequence::AppendTo(std::string& out, int a) const { AppendTo(out, a, 0); }

void ParametrizedSequence::AppendTo(std::string& out, int a, int b) const {
  if (!capability_) return;
  if (!final_) {
    out += WithoutPadding(tiparm(capability_, a, b));
    return;
  }
  out += "\x1b[";
  AppendNumber(out, a + base_);
  if (parameters_ == 2) {
    out += ';';
    AppendNumber(out, b + base_);
  }
  out += final_;
}

std::string ParametrizedSequence::operator()(int a) const { return (*this)(a, 0); }

std::string ParametrizedSequence::operator()(int a, int b) const {
  std::string sequence;
  AppendTo(sequence, a, b);
  return sequence;
}

// Passing an error variable makes setupterm return on failure; with null it would print a message
// and end the program. The null name makes it use TERM.
bool LoadTerminalDescription(int fd, int& error) { return setupterm(nullptr, fd, &error) == OK; }

const char* TerminalDescriptionProblem(int error) {
  const char* type = std::getenv("TERM");
  if (!type || !*type) return "does not know the terminal type (TERM is not set)";
  return error == 0 ? "does not know this terminal type (TERM)" : "finds no terminal descriptions";
}

// Strings that tigetstr returned belong to this description, so sequences still holding such
// pointers must not be expanded afterwards.
void FreeTerminalDescription() { del_curterm(cur_term); }

TerminalCapabilities LoadTerminalCapabilities() {
  TerminalCapabilities t;
  t.clear = CapabilityString("clear");
  t.home = CapabilityString("home");
  t.carriageReturn = CapabilityString("cr");
  t.down = CapabilityString("cud1");
  t.up = CapabilityString("cuu1");
  t.left = CapabilityString("cub1");
  t.right = CapabilityString("cuf1");
  t.eraseLine = CapabilityString("el");
  t.eraseBelow = CapabilityString("ed");
  t.deleteLine = CapabilityString("dl1");
  t.insertLine = CapabilityString("il1");
  t.scrollForward = CapabilityString("ind");
  t.scrollReverse = CapabilityString("ri");
  t.resetLook = CapabilityString("sgr0");
  t.bold = CapabilityString("bold");
  t.blink = CapabilityString("blink");
  t.underline = CapabilityString("smul");
  t.reverse = CapabilityString("rev");
  t.opDefaultColours = CapabilityString("op");
  t.hideCursor = CapabilityString("civis");
  t.normalCursor = CapabilityString("cnorm");
  t.veryVisibleCursor = CapabilityString("cvvis");
  t.ringBell = CapabilityString("bel");
  t.flashScreen = CapabilityString("flash");
  t.noAutoMargins = CapabilityString("rmam");
  t.autoMarginsOn = CapabilityString("smam");
  t.alternateScreen = CapabilityString("smcup");
  t.exitInsertMode = CapabilityString("rmir");
  t.moveTo = ParametrizedSequence(Raw("cup"));
  t.column = ParametrizedSequence(Raw("hpa"));
  t.row = ParametrizedSequence(Raw("vpa"));
  t.rightBy = ParametrizedSequence(Raw("cuf"));
  t.leftBy = ParametrizedSequence(Raw("cub"));
  t.downBy = ParametrizedSequence(Raw("cud"));
  t.upBy = ParametrizedSequence(Raw("cuu"));
  t.eraseCells = ParametrizedSequence(Raw("ech"));
  t.deleteLines = ParametrizedSequence(Raw("dl"));
  t.insertLines = ParametrizedSequence(Raw("il"));
  t.scrollRegion = ParametrizedSequence(Raw("csr"));
  t.foreground = ParametrizedSequence(Raw("setaf"));
  t.background = ParametrizedSequence(Raw("setab"));
  t.autoMargins = Flag("am");
  t.newlineGlitch = Flag("xenl");
  t.backgroundErase = Flag("bce");
  // tigetnum gives a negative number when the description has no such value.
  t.colours = tigetnum("colors");
  t.describedRows = tigetnum("lines");
  t.describedColumns = tigetnum("cols");
  // Tests the expanded result, not the form: row 4 and column 9, counted from 0, must come out as
  // 5 and 10.
  t.ansiMoves = t.moveTo && t.moveTo(4, 9) == "\x1b[5;10H";
  // Needs the colour and attribute sequences loaded above.
  t.ansiRendition = AnsiRendition(t);
  return t;
}
