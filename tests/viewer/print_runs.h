#pragma once
// The whole viewer run in this process for the print and send-to-file tests:
// drive C: on a fresh host folder, LPT1 bound to a file beside it (or to a
// printer that is not ready), and what the run sent, showed and rang.
#include <filesystem>
#include <string>
#include <vector>

#include "core_harness.h"
#include "platform/machine/host.h"
#include "tests/support/scratch_folder.h"

struct OutputRunOptions {
  // 0: LPT1 bound to a file; else a printer with this BIOS status whose
  // writes are recorded.
  Byte printerStatus = 0;
  std::vector<DriveConfig> moreDrives;
  HostFiles* files = nullptr;  // the host's files, when not the plain ones
};

struct OutputRun {
  std::string printed;                 // every byte that reached the printer
  std::vector<std::string> bottomRows;  // the bottom row at every poll of the keyboard
  int beeps = 0;
  ScreenSnapshot last;  // the screen when the run ended or waited for a key
};

// In a script of RunWithOutputs, the key after this one arrives while the
// viewer is busy, at its next test for a waiting key; every other key arrives
// only when the viewer waits for one.
constexpr Word AtNextPoll = 0xFFFE;

// The program from MainProgram on, with the printer settings of a fresh program,
// until it ends or waits for a key that the script does not have.
OutputRun RunWithOutputs(const EmbeddedContent& module, const std::vector<Word>& keys,
                         const ScratchFolder& folder, const OutputRunOptions& options = {});

// The keystrokes of a typed text.
std::vector<Word> Typed(const std::string& text);

// The layout of a printout.
std::string PageHeader(int pageNumber);  // the number right-aligned in 73, ".", 6 line ends
std::string LineEnds(int count);

// The lines of the fixture's second section as the printer and the file get
// them: the box, the program lines with their markers, no screen-only line.
std::string FixtureSecondSectionOutput();
