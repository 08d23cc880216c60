// The scan of the search range, with its progress and its Esc every 80 lines.
#include "viewer/search_scan.h"

#include <cmath>

#include "platform/console/console.h"
#include "screen/input.h"
#include "screen/strings.h"
#include "viewer/colour_schemes.h"
#include "viewer/prompts.h"
#include "viewer/search.h"
#include "viewer/small_writers.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

namespace {

constexpr Word PollInterval = 80;

// The share of the range already scanned. A repeat may scan lines before the
// range that a later range question set; that shows as 0 %.
Word ProgressPercent() {
  double p = (double(SearchLine) - double(RangeFirstLine)) /
             (double(RangeLastLine) - double(RangeFirstLine) + 1.0) * 100.0;
  p = std::floor(p + 0.5);
  return p < 0 ? 0 : Word(p);
}

// True when the reader pressed Esc; at most one key is read per poll.
bool PollStopsScan() {
  if (KeyPressed()) {
    Byte key = GetKey();
    if (key == EscKey && ExtendedKey == 0) return true;
  }
  PutAttrStr(13, ScreenRows, PromptAttr, NumberText(ProgressPercent(), 3) + "%");
  return false;
}

}  // namespace

ScanOutcome ScanForSearchText(Byte& hitPosition) {
  PutAttrStr(1, ScreenRows, PromptAttr, " Searching (    ) ");
  bool firstLineOfRepeat = RepeatSearchMode == 1;
  while (SearchLine <= RangeLastLine) {
    if (SearchLine % PollInterval == 0 && !firstLineOfRepeat && PollStopsScan()) {
      DrawStatusRows();
      DrawTextArea();
      return ScanOutcome::Stopped;
    }
    firstLineOfRepeat = false;
    LineText(SearchLine, LineBuffer, false);
    Integer pos = FindText(SearchTextUpper, UpcaseString(LineBuffer));
    ++SearchLine;
    if (pos > 0) {
      hitPosition = Byte(pos);
      return ScanOutcome::Hit;
    }
  }
  return ScanOutcome::NotFound;
}
