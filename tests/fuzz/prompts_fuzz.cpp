// Every question and message of the viewer with any keys, asked again and again
// until the keys run out: each answer is one the question may give, no window
// stays open, and a question on the bottom row leaves the rows above it as they
// were and the status rows as DrawStatusRows draws them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/process/process.h"
#include "screen/input.h"
#include "screen/windows.h"
#include "tests/fuzz/fuzz_viewer_session.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/keystrokes.h"
#include "viewer/key_loop.h"
#include "viewer/output_scope.h"
#include "viewer/print_questions.h"
#include "viewer/printer_codes.h"
#include "viewer/program_list.h"
#include "viewer/prompts.h"
#include "viewer/search.h"
#include "viewer/send_to_file.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

namespace {

// The low four bits of the first input byte, modulo Count, pick the question. With 11 questions
// the values 11 to 15 wrap to the first five, so 15 gives PrinterType. Count has to stay last, and
// a question inserted earlier changes what existing inputs ask.
enum class Prompt {
  Input, YesNo, OutputScope, Message, PrinterType, PageLength, Overwrite, SendFile, ProgramBar, Quit, Search,
  Count
};

constexpr Byte FieldLength = 37;  // the text field of every InputLine

// Global because the key observer takes no arguments; it has to be set before CheckBeforeKey is
// installed.
Prompt Current;
std::vector<Byte> TextRows;  // rows 1 to R - 1 when the question came

// The program bar and the search may change the upper rows while they are open, so these rows are
// not compared before their keys.
bool OnlyOnBottomRow(Prompt prompt) { return prompt != Prompt::ProgramBar && prompt != Prompt::Search; }

void RequireRowsAboveUnchanged(const char* where) {
  FUZZ_REQUIRE(ScreenCells(1, ScreenRows - 1) == TextRows, std::string(where) + ": a row above the bottom row changed");
}

void CheckBeforeKey() {
  RequireViewInvariants("before a key");
  if (OnlyOnBottomRow(Current)) RequireRowsAboveUnchanged("before a key");
}

// Stricter than the check before a key: the program bar must have restored the upper rows by now.
// Only a search may leave them changed.
void CheckAfterReturn() {
  FUZZ_REQUIRE(WindowDepth == 0, std::to_string(WindowDepth) + " windows open after the question");
  RequireViewInvariants("after the question");
  if (Current != Prompt::Search) RequireRowsAboveUnchanged("after the question");
  RequireStatusRowsIntact("after the question");
}

bool ValidRange() { return RangeFirstLine >= 1 && RangeFirstLine <= RangeLastLine && RangeLastLine <= TotalLines; }

String Repeated(char c, std::size_t count) { return String(std::string(count, c)); }

// The remainder picks the prompt and StartText uses the quotient, so the 16 variants cover every
// pairing. Variants 3, 7, 11 and 15 give 16, 24, 32 and 40 question marks; 40 plus the field's 37
// columns makes 77.
String InputPrompt(int variant) {
  switch (variant % 4) {
    case 0: return "Filename to send to: ";
    case 1: return "Printing page length: ";
    case 2: return "Text to find: ";
    default: return Repeated('?', std::size_t(variant) * 2 + 10);  // up to 40: the field ends before column 80
  }
}

String StartText(int variant) {
  switch (variant / 4) {
    case 0: return "";
    case 1: return "66";
    case 2: return "README.TXT";
    // Fills the field exactly, so typing starts with no room left.
    default: return Repeated('x', FieldLength);
  }
}

const char* const YesNoQuestions[] = {"Pause after each page", "Use alternative line drawing characters",
                                      "Continue with next page"};
const char* const Messages[] = {"Printer not ready", "File write error",
                                "Cannot create xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};

// The first line of a program line that has another right below it.
LineNumber TwoProgramLines() {
  // Stops one short of TotalLines because the line below is looked at too.
  for (LineNumber line = 1; line < TotalLines; ++line) {
    if (IsProgramLine(line) && IsProgramLine(LineNumber(line + 1))) return line;
  }
  FUZZ_REQUIRE(false, "the fixture has no two program lines in a row");
  return 1;
}

// Asks once and checks the answer; the variant chooses texts and defaults.
void AskOnce(int variant, String& text) {
  switch (Current) {
    case Prompt::Input: {
      String before = text;
      // The answer goes back into the caller's text and is the default of the next round, so edits
      // build up over the loop.
      text = InputLine(InputPrompt(variant), text);
      FUZZ_REQUIRE(text.Length() <= FieldLength, "InputLine gave " + std::to_string(text.Length()) + " characters");
      bool plainEnd = ExtendedKey == 0 && (LastPromptKey == EnterKey || LastPromptKey == EscKey);
      bool arrowEnd = ExtendedKey == 1 && (LastPromptKey == 0x48 || LastPromptKey == 0x50);
      FUZZ_REQUIRE(plainEnd || arrowEnd, "InputLine ended by " + std::to_string(LastPromptKey));
      // ExtendedKey is tested as well because an extended key's code may equal a plain key's.
      if (ExtendedKey == 0 && LastPromptKey == EscKey) FUZZ_REQUIRE(text == before, "Esc did not keep the default");
      break;
    }
    case Prompt::YesNo: {
      bool before = variant & 1;
      // Kept apart because AskYesNo overwrites answer, while Enter must leave the default. Variant
      // 3 asks the first question with yes as default: Enter must give true, N false.
      bool answer = before;
      AskYesNo(YesNoQuestions[variant % 3], answer);
      FUZZ_REQUIRE(ExtendedKey == 0 && (PromptKey == EnterKey || PromptKey == 'Y' || PromptKey == 'N'),
                  "AskYesNo took " + std::to_string(PromptKey));
      bool expected = PromptKey == 'Y' || (PromptKey == EnterKey && before);
      FUZZ_REQUIRE(answer == expected, "AskYesNo answered against its key");
      break;
    }
    case Prompt::OutputScope: {
      // A reversed range that ValidRange rejects: an accepted answer that sets neither end is
      // caught, and a cancelled one must leave both numbers as they are.
      RangeFirstLine = 7777;
      RangeLastLine = 3;
      AskOutputScope();
      bool answered = PromptKey == EnterKey || PromptKey == 'C' || PromptKey == 'S' || PromptKey == 'W';
      FUZZ_REQUIRE(ExtendedKey == 0 && (answered || PromptKey == EscKey), "AskOutputScope took " + std::to_string(PromptKey));
      FUZZ_REQUIRE((LastPromptKey == EscKey) == (PromptKey == EscKey), "LastPromptKey does not follow Esc");
      if (PromptKey == EscKey) {
        FUZZ_REQUIRE(RangeFirstLine == 7777 && RangeLastLine == 3, "a cancelled scope changed the range");
      } else {
        FUZZ_REQUIRE(ValidRange(), "the range " + std::to_string(RangeFirstLine) + ".." +
                                      std::to_string(RangeLastLine) + " of " + std::to_string(TotalLines));
        // S and Enter have no rule of their own here; their range only has to be valid.
        if (PromptKey == 'W') FUZZ_REQUIRE(RangeFirstLine == 1 && RangeLastLine == TotalLines, "W is not all");
        if (PromptKey == 'C') FUZZ_REQUIRE(RangeFirstLine == TopLine, "C does not start at the top line");
      }
      break;
    }
    case Prompt::Message:
      ShowMessageWaitEsc(Messages[variant % 3]);
      FUZZ_REQUIRE(ExtendedKey == 0, "the message ended on an extended key");
      break;
    case Prompt::PrinterType:
      if (AskPrinterType()) {
        FUZZ_REQUIRE(PrinterIsHp <= 1 && PageLength == 66, "the printer type left a bad setting");
      }
      break;
    case Prompt::PageLength:
      if (AskRangeAndPageLength()) {
        // Both ends are allowed: 13 and 199 pass, 12 and 200 fail.
        FUZZ_REQUIRE(PageLength >= 13 && PageLength <= 199, "page length " + std::to_string(PageLength));
        FUZZ_REQUIRE(ValidRange() && LastPromptKey != EscKey, "accepted without a range");
      } else {
        FUZZ_REQUIRE(LastPromptKey == EscKey, "refused without Esc");
      }
      break;
    case Prompt::Overwrite:
      ConfirmOverwrite();
      FUZZ_REQUIRE(ExtendedKey == 0, "the overwrite question ended on an extended key");
      break;
    case Prompt::SendFile:
      SendToFile();
      FUZZ_REQUIRE(LastSendFileName.Length() <= FieldLength, "a file name longer than the field");
      break;
    case Prompt::ProgramBar:
      SelectAndRunProgram();
      break;
    case Prompt::Quit:
      QuitPrompt();
      // A yes leaves through ProcessExit with code 0, so a normal return can only follow N or Esc.
      FUZZ_REQUIRE(ExtendedKey == 0 && (CurrentKey == 'N' || CurrentKey == EscKey), "the quit prompt returned on a yes");
      break;
    case Prompt::Search:
      FindInManuscript();
      FUZZ_REQUIRE(SearchText.Length() <= FieldLength, "a search text longer than the field");
      break;
    // Never reached, as the modulo keeps Current below Count.
    case Prompt::Count: break;
  }
}

}  // namespace

// The first byte: the question (low four bits) and its variant (high four bits);
// the second: bits 0-1 the adapter, the others the top line. Then the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Current = Prompt((data[0] & 15) % int(Prompt::Count));
  int variant = data[0] >> 4;
  ScriptedKeys keys = FuzzKeys(data + 2, size - 2, 400);

  EmptyScratchFolder();
  // Start-up reads a key of its own, before TextRows holds anything to compare with, so no
  // observer may be active yet.
  SetKeyObserver(nullptr);
  StartViewerProgram(FixtureModule(), ScratchMachine(data[1] & 3), {{Key::Enter}, {false}}, true);  // Enter in the menu
  TopLine = LineNumber(1 + (data[1] >> 2) % TotalLines);
  if (Current == Prompt::ProgramBar) TopLine = TwoProgramLines();
  // TopOffset counts from zero, TopLine from one; both must move together before drawing.
  TopOffset = Word(TopLine - 1);
  DrawTextArea();
  DrawStatusRows();
  // Taken after drawing, since the top line was set directly and the screen still showed the old
  // view.
  TextRows = ScreenCells(1, ScreenRows - 1);
  // With odd variants the default name already exists on the drive, so keeping it can lead to the
  // overwrite question.
  if (Current == Prompt::SendFile && (variant & 1)) {
    LastSendFileName = "OUT.TXT";
    PutFileOnDriveC("OUT.TXT", "an older text\r\n");
  }
  String text = StartText(variant);

  // Added only after start-up, which would otherwise use up keys meant for the question.
  AddFuzzKeys(keys);
  SetKeyObserver(CheckBeforeKey);
  try {
    // Has no exit of its own: it ends by an exception, when the keys run out or the program exits.
    for (;;) {
      AskOnce(variant, text);
      CheckAfterReturn();
      // A search may have moved the text, so the next round is compared with what is shown now.
      TextRows = ScreenCells(1, ScreenRows - 1);
    }
  } catch (const KeysExhausted&) {
    // The question may still stand on the bottom row, so the status rows are not compared here.
    FUZZ_REQUIRE(WindowDepth == 0, "a window open while the question waits");
  } catch (const ProcessExit& end) {
    // Code 0 is accepted only from the quit prompt, and 255 only if the keys contain a break key.
    bool quit = Current == Prompt::Quit && end.code == 0;
    FUZZ_REQUIRE(quit || (end.code == 255 && HasBreakKey(keys.keys)), "ended with exit code " + std::to_string(end.code));
  }
  SetKeyObserver(nullptr);
  return 0;
}
