// Running the program of a marker: the screen given back, the launch, the
// outcome shown, and the screen set up again for the same page.
#include "viewer/run_program.h"

#include "exec/launcher.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/shapes.h"
#include "screen/windows.h"
#include "viewer/program_marker.h"
#include "viewer/small_writers.h"
#include "viewer/start_up.h"

namespace {

// Runs the program that a marker line names and shows how it ended. RunProgram gives the screen
// back, launches and reads RunResult: nonzero goes to ShowFailure, zero waits for a key. Both
// paths call VideoSetup before returning, so the caller can draw its page again.
constexpr Byte MessageColour = 14, MessageBackground = 0;

void ShowFailure(const String& programName) {
  // Needed before drawing, since RestoreScreen gave the screen up; the success path calls it only
  // after the key.
  VideoSetup();
  FillRect(1, 1, 80, ScreenRows, 7, 0, ' ');
  auto line = [](Byte row, const String& text) { PutCentred(1, 80, row, MessageColour, MessageBackground, text); };
  if (RunResult == 2) {
    line(10, programName + " not found.  " + "Press any key.");
  } else if (RunResult == 8) {
    line(10, "Not enough memory to run program.");
    line(11, "Consider increasing the availability of");
    line(12, "either EMS memory or disk space on current drive.");
    line(13, "Press any key.");
  } else {
    line(10, "Cannot execute " + programName + "   " + "Press any key.");
  }
  GetKey();
}

}  // namespace

void RunProgram(String& lineText) {
  ShortString<80> argumentText;
  // From here on lineText holds just the upper-cased name, which the launch and the messages use.
  ParseProgramMarker(lineText, argumentText);
  RestoreScreen();
  WriteString(Output, "Executing ");
  WriteString(Output, lineText);
  WriteLine(Output);
  LaunchProgram(lineText, argumentText);
  if (RunResult != 0) {
    ShowFailure(lineText);
    return;
  }
  HideCursor();
  WriteCentred(1, 80, ScreenRows, 0x0E, "Press any key to return to text viewer");
  GetKey();
  VideoSetup();
}
