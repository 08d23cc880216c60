#pragma once
// The viewer started in the fuzzing process as the program starts it, on a
// machine whose only drive is a scratch folder of this process, with host
// files and processes that stop the run when a path leaves that folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "store/embedded.h"
#include "tests/fuzz/fuzz_require.h"


// 0 the fixture, 1 to 3 the tutorial's modules; each is built once.
const EmbeddedContent& FuzzModule(int choice);

// 0 VGA with 25 rows, 1 VGA with 50 rows, 2 CGA, 3 MDA; drive C: on the scratch
// folder, its root the current directory, an environment without PATH.
MachineConfig ScratchMachine(int adapterChoice);
// Emptied again, so that no input sees what an earlier one wrote.
void EmptyScratchFolder();
// Writes a file into the root of drive C:.
void PutFileOnDriveC(const std::string& name, const std::string& bytes);

// Keystrokes for the headless host. A key arrives when the program waits for
// one; a key typed ahead arrives at the program's next test for a waiting key,
// while it is busy (Esc in the middle of a print job).
struct ScriptedKeys {
  std::vector<Word> keys;
  std::vector<bool> typedAhead;
};
// Bytes to keys: below 9Fh a key of the viewer's and its dialogs' tables, 9Fh
// types the key after it ahead, A0h to FEh a printable character, FFh the next
// two bytes as a raw keystroke word (FFFFh is Ctrl-Break). At most limit keys.
ScriptedKeys FuzzKeys(const std::uint8_t* data, std::size_t size, std::size_t limit);

// Resets the machine, installs the headless host with the keys (LPT1 bound to a
// file in the scratch folder or not ready) and the guards, puts the viewer's
// variables back to a fresh program's values, and runs the program's start-up
// up to and with ViewerInit, which may already take keys (the section menu).
void StartViewerProgram(const EmbeddedContent& module, const MachineConfig& machine, const ScriptedKeys& keys,
                        bool printerReady);
void AddFuzzKeys(const ScriptedKeys& keys);

// Whether the keys hold one that can end the program with Ctrl-Break's 255.
bool HasBreakKey(const std::vector<Word>& keys);

// The cells of rows from..to (1-based, all 80 columns), character and attribute.
std::vector<Byte> ScreenCells(int fromRow, int toRow);
// The view's own invariants: TopLine from 1, TopOffset = TopLine - 1,
// HorizontalOffset 0 to 193.
void RequireViewInvariants(const char* where);
// The top and bottom rows as DrawStatusRows draws them for the present view.
void RequireStatusRowsIntact(const char* where);
