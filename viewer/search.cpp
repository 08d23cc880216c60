// The find and repeat-find command: the questions of a new search, the start
// of a repeat, and what the scan's outcome shows.
#include "viewer/search.h"

#include "platform/console/console.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "viewer/colour_schemes.h"
#include "viewer/letter_question.h"
#include "viewer/prompts.h"
#include "viewer/search_failed.h"
#include "viewer/search_hit.h"
#include "viewer/search_scan.h"
#include "viewer/sections.h"
#include "viewer/small_writers.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

ShortString<80> SearchText;
ShortString<80> SearchTextUpper;
Byte GlobalSearch = 1;
LineNumber SearchLine = 1;
// 0 until the first hit of the run: no hit has given a line to go on from.
LineNumber NextSearchLine = 0;
Byte RepeatSearchMode = 0;
Byte EnterRepeatsSearch = 0;
CellAttr SearchHitAttr = 0x30;
String LineBuffer;

namespace {

// The scope question; false when it was cancelled.
bool AskSearchScope() {
  TextAttr = PromptAttr;
  MoveCursor(1, ScreenRows);
  KeyCode scope = AskLetterQuestion(String(" <G>lobal or <L>ocal search? ") + (GlobalSearch == 1 ? "G " : "L "),
                                    {EnterKey, EscKey, 'G', 'L'}, PromptKey);
  if (scope == EscKey) LastPromptKey = EscKey;
  if (scope == 'G') GlobalSearch = 1;
  if (scope == 'L') GlobalSearch = 0;
  HideCursor();
  UseNormalAttr();
  DrawStatusRows();
  return scope != EscKey;
}

void SetSearchRange() {
  if (GlobalSearch == 1) {
    RangeFirstLine = 1;
    RangeLastLine = TotalLines;
  } else {
    RangeFirstLine = SectionStart();
    RangeLastLine = SectionEnd();
  }
}

// False when the reader cancelled one of the two questions.
bool StartNewSearch() {
  SearchText = InputLine("Text to find: ", SearchText);
  EnterRepeatsSearch = LastPromptKey != EscKey ? 1 : 0;
  if (LastPromptKey == EscKey) {
    DrawStatusRows();
    return false;
  }
  SearchTextUpper = UpcaseString(SearchText);
  bool confirmed = AskSearchScope();
  // The range follows the scope even when the question was cancelled, so that a
  // repeat finds the new text in it.
  SetSearchRange();
  if (!confirmed) {
    DrawStatusRows();
    return false;
  }
  SearchLine = RangeFirstLine;
  return true;
}

// A repeat goes on from the line after the last hit. Before the first hit of
// the run there is no such line, and a repeat then searches its range from the
// start, as the search that set the text would have.
void StartRepeatSearch() {
  SearchLine = NextSearchLine != 0 ? NextSearchLine : RangeFirstLine;
}

}  // namespace

void FindInManuscript() {
  LastPromptKey = 0;
  if (RepeatSearchMode == 1) {
    StartRepeatSearch();
  } else if (!StartNewSearch()) {
    return;
  }
  Byte hitPosition = 0;
  switch (ScanForSearchText(hitPosition)) {
    case ScanOutcome::Hit: ShowSearchHit(LineNumber(SearchLine - 1), hitPosition); break;
    case ScanOutcome::NotFound: ReportSearchFailed(); break;
    case ScanOutcome::Stopped: break;
  }
}
