// The message of a search that found nothing, shown for a moment.
#include "viewer/search_failed.h"

#include "platform/console/console.h"
#include "screen/shapes.h"
#include "viewer/search.h"
#include "viewer/small_writers.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

namespace {
// Shows the message of a failed search for 1500 ms, then draws the status rows again. The wording
// follows RepeatSearchMode and GlobalSearch as they stand at that moment, so both must still
// describe the search that failed.
constexpr Word FailedMessageMs = 1500;
}

void ShowSearchFailed() {
  const char* message;
  if (RepeatSearchMode == 1) {
    message = GlobalSearch == 1 ? "- Repeat (global) search unsuccessful -"
                                : "- Repeat (local) search unsuccessful -";
  } else {
    message = GlobalSearch == 1 ? "- Global search unsuccessful -" : "- Local search unsuccessful -";
  }
  PutCentred(1, 80, ScreenRows, 14, 0, message);
}

void ReportSearchFailed() {
  ClearStatusRow();
  ShowSearchFailed();
  Delay(FailedMessageMs);
  DrawStatusRows();
}
