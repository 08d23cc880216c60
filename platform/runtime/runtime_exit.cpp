// The orderly exit: the chain of exit procedures, the run-time error report and
// the end of the process through DOS.
#include "platform/machine/interrupts.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_internal.h"
#include "platform/runtime/text_file_internal.h"

ExitProcedure ExitProc = nullptr;
Integer ExitCode = 0;

namespace {

// Each procedure is taken off before it runs; one that puts its saved
// predecessor back keeps the chain going.
void RunExitProcedures() {
  while (ExitProc != nullptr) {
    ExitProcedure next = ExitProc;
    ExitProc = nullptr;
    next();
  }
}

String HexWord(Word w) {
  constexpr char digits[] = "0123456789ABCDEF";
  String s;
  for (int shift = 12; shift >= 0; shift -= 4) s.Append(Byte(digits[(w >> shift) & 15]));
  return s;
}

// The segment is counted from the start of the load image (the paragraph after
// the prefix), as a link map of the program shows it.
void ReportRunTimeError(Byte code, RunTimeRoutine routine) {
  FarPtr at = RunTimeCodeAddress(routine);
  String message("Runtime error ");
  message.Append(NumberString(code).View());
  message.Append(" at ");
  message.Append(HexWord(Word(at.segment - PrefixSegment() - 0x10)).View());
  message.Append(":");
  message.Append(HexWord(at.offset).View());
  message.Append("\r\n");
  DosWriteBytes(1, message.chars, message.Length());
}

// Output redirected to a file may still hold bytes in its buffer.
[[noreturn]] void Terminate(Byte code) {
  if (Output.mode == TextFile::Mode::Output && !Output.console) FlushTextFile(Output);
  RestoreStartupVectors();
  Registers regs;
  regs.ax = MakeWord(0x4C, code);
  MsDos(regs);
  TerminateProcess(code);  // DOS function 4Ch does not come back
}

}  // namespace

void Halt(Word code) {
  ExitCode = Integer(code);
  RunExitProcedures();
  Terminate(Lo(Word(ExitCode)));
}

void RunErrorAt(Byte code, RunTimeRoutine routine) {
  ExitCode = code;
  RunExitProcedures();
  ReportRunTimeError(code, routine);
  Terminate(Lo(Word(ExitCode)));
}

void RunError(Byte code) { RunErrorAt(code, RunTimeRoutine::RunErrorCall); }
