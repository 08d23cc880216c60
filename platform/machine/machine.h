#pragma once
// The emulated PC as a whole: its configuration, its reset, and what the front
// ends read from it and feed into it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine/types.h"

enum class AdapterProfile {
  Mda,  // mode 7, video memory at B000h, answers no EGA/VGA probe
  Cga,  // mode 3, answers no probe; blinking through port 3D8h
  Ega,  // answers only the third probe (AH = 12h, BL = 10h)
  Vga,  // answers the first probe (AX = 1C00h); the default
};

struct DriveConfig {
  char letter = 'C';
  std::string hostRoot = "/";  // host folder that is the drive's root
  bool fixed = true;           // media descriptor F8h, else F0h (removable)
  std::string currentDirectory = "\\";  // DOS form, from the root, e.g. "\\WORK"
  // Host folders, each by its host names from the root, that their DOS names
  // stand for exactly (the first listed wins): beside a sibling that differs
  // only in case, or with a name that DOS cannot write, each DOS name on the
  // way to them still leads to them.
  std::vector<std::vector<std::string>> exactFolders;
};

struct EmsConfig {
  bool present = true;       // the device EMMXXXX0 and interrupt 67h
  bool hasPageFrame = true;  // function 41h answers with E000h, else fails
  Word freePages = 256;      // 16 KiB logical pages free (4 MiB)
  int failMapAfter = -1;     // function 44h fails from this many successful maps on (-1: never)
};

struct MachineConfig {
  AdapterProfile adapter = AdapterProfile::Vga;
  Byte startMode = 3;  // BIOS video mode at power-on (MDA always 7)
  Byte rows = 25;      // text rows on EGA and VGA (0040:0084 holds rows - 1)
  std::vector<DriveConfig> drives = {DriveConfig{}};
  char currentDrive = 'C';
  EmsConfig ems;
  // The command-line arguments of the program (without its name).
  std::vector<std::string> arguments;
  // The environment of the program, NAME=value, PATH already in DOS form.
  std::vector<std::string> environment;
  // Paragraphs a child program needs to load; less free memory gives DOS error 8.
  Word childParagraphs = 0x1000;
  // A child that leaves a memory block of its own directly above the one it was
  // given, so that the program that ran it cannot grow its block back.
  bool childStaysResident = false;
};

// Puts the machine into its power-on state for the configuration: memory cleared,
// vector table and BIOS data area set up, devices reset, DOS and EMS ready.
void ResetMachine(const MachineConfig& config);
const MachineConfig& CurrentMachineConfig();

// What a front end shows.
struct VideoState {
  Byte mode = 3;          // BIOS video mode
  Word segment = 0xB800;  // text video memory
  Byte rows = 25;
  Byte cursorColumn = 0, cursorRow = 0;  // 0-based, active page
  Byte cursorTop = 6, cursorBottom = 7;  // scan lines; bit 5 of top or top > bottom hides
  bool cursorHidden = false;
  bool blinking = true;   // attribute bit 7 blinks; otherwise it is a bright background
  AdapterProfile adapter = AdapterProfile::Vga;
};
VideoState CurrentVideoState();

// A keystroke into the BIOS keyboard buffer: scan code in the high byte,
// character (0 for keys without one) in the low byte. False, and the key not
// taken, when the buffer is full.
bool PushKeystroke(Word scanAndChar);
bool KeyboardBufferEmpty();
// The Ctrl-Break key: the BIOS empties the buffer, calls interrupt 1Bh and puts
// the word 0000h into the buffer.
void SignalCtrlBreak();
// Thrown by a key read (interrupt 16h, 00h or 10h) that would wait on an empty
// buffer while no host console is installed, which could never bring a key.
struct NoInputSource {};

// The BIOS teletype (interrupt 10h function 0Eh): a child program's console output.
void TeletypeOutput(Byte character);

// The machine's own clock, in force while no host clock is installed: it stands
// still but for these calls and a microsecond per port access, so that tests can
// put the timer where they need it.
void AdvanceVirtualClock(std::uint64_t nanoseconds);
// Moves the virtual clock forward to timerClocks timer clocks (1,193,182 per
// second) before the next tick of timer channel 0 (a later one when that is closer).
void SetClockBeforeNextTick(LongWord timerClocks);
