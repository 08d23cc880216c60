#pragma once
// The run time of the 16-bit language the system is written for: the orderly
// exit with its chain of exit procedures, run-time errors, the heap, text files
// that report through a status code, number conversion, the command line, the
// environment, paths, directories, the interrupt-vector exchange and program
// execution. It reaches DOS only through interrupt 21h.
#include <string_view>

#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

// The run time's own start-up, made by CreateProcess: the heap between heapOrg
// and heapEnd, an empty exit chain, status 0, Input and Output on the standard
// handles, and the 18 vectors it takes over saved and replaced by its handlers.
void RunTimeStartup(FarPtr heapOrg, FarPtr heapEnd);

// --- The orderly exit -------------------------------------------------------
// Each unit that must clean up saves ExitProc at start-up and puts its own
// procedure there; at exit the run time calls ExitProc until it is null,
// clearing it before each call, so the procedure chained last runs first.
using ExitProcedure = void (*)();
extern ExitProcedure ExitProc;
extern Integer ExitCode;

// Ends the program: exit procedures, then DOS function 4Ch with the code.
[[noreturn]] void Halt(Word code);
// Ends the program with "Runtime error N at XXXX:YYYY" on standard output
// after the exit procedures; the exit code is N.
[[noreturn]] void RunError(Byte code);

// --- The heap (inside the program's memory block) ---------------------------
// Exhausted heap: run-time error 203.
void GetMem(FarPtr& p, Word size);
void FreeMem(FarPtr p, Word size);
FarPtr HeapPtr();  // the first byte above the heap in use

// --- I/O status -------------------------------------------------------------
// The status of the last I/O operation; reading it resets it to 0. While it is
// not 0, every further text-file operation does nothing.
Integer IOResult();

// --- Text files -------------------------------------------------------------
constexpr Word TextFileDefaultBuffer = 128;
struct TextFile {
  Word handle = 0;
  enum class Mode { Closed, Input, Output } mode = Mode::Closed;
  ShortString<79> name;
  Byte* buffer = nullptr;  // the file's buffer (its own or one given by SetTextBuf)
  Word bufferSize = TextFileDefaultBuffer;
  Word bufferUsed = 0;
  bool device = false;      // a character device: every write is passed on at once
  bool console = false;     // the console driver's window
  Byte ownBuffer[TextFileDefaultBuffer] = {};
};

void Assign(TextFile& f, std::string_view name);
void Reset(TextFile& f);    // open an existing file for reading
void Rewrite(TextFile& f);  // create (an existing file is emptied) for writing
void Close(TextFile& f);
void Erase(TextFile& f);    // delete the closed file by its name
void SetTextBuf(TextFile& f, Byte* buffer, Word size);
void WriteChar(TextFile& f, Byte c);
void WriteString(TextFile& f, std::string_view s);
template <std::size_t N>
void WriteString(TextFile& f, const ShortString<N>& s) { WriteString(f, s.View()); }
void WriteNumber(TextFile& f, LongInt value, Integer width);  // right-aligned in width
void WriteLine(TextFile& f);                                  // 0Dh 0Ah

extern TextFile Input;
extern TextFile Output;  // the console (the console driver takes it over)

// --- Number conversion -------------------------------------------------------
// Leading blanks skipped, an optional sign, then decimal digits or "$" and
// hexadecimal digits, and nothing else. code 0 on success, else the position of
// the first bad character (the length + 1 when the text ends too early).
void Val(std::string_view text, LongInt& value, Integer& code);
String NumberString(LongInt value, Integer width = 0);

// --- Command line and environment -------------------------------------------
Word ParamCount();
String ParamStr(Word index);
String GetEnv(std::string_view name);  // the name upper-cased; empty when not set

// --- Directories and paths --------------------------------------------------
extern Integer DosError;  // set by FindFirst and Exec
constexpr Byte ReadOnlyAttr = 0x01, HiddenAttr = 0x02, SysFileAttr = 0x04, VolumeIdAttr = 0x08,
               DirectoryAttr = 0x10, ArchiveAttr = 0x20, AnyFileAttr = 0x3F;
struct SearchRec {
  Byte attr = 0;
  LongInt time = 0;
  LongInt size = 0;
  ShortString<12> name;
};
void FindFirst(std::string_view path, Byte attr, SearchRec& found);
// The name unchanged, then behind each ";"-separated directory of the list; the
// first that exists and is neither a directory nor a volume label, else empty.
String FSearch(std::string_view name, std::string_view dirList);
// Drive letter, the path from the root, "." and ".." resolved, upper-cased.
String FExpand(std::string_view path);
void GetDir(Byte drive, String& dir);  // drive 0 = current; the full path, e.g. C:\WORK
void ChDir(std::string_view dir);      // "C:" selects drive C:; status through IOResult

// --- Child programs ---------------------------------------------------------
// Exchanges the 18 vectors the run time took over at start-up (00h, 02h, 1Bh,
// 23h, 24h, 34h to 3Fh, 75h) with the values found then; a second call undoes it.
void SwapVectors();
// DOS load and execute of path (cut to 79) with the command tail made from
// cmdLine (cut to 126); the DOS error code, or 0, in DosError.
void Exec(std::string_view path, std::string_view cmdLine);
