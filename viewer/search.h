#pragma once
// Search and repeat search.
#include "platform/machine/short_string.h"
#include "screen/video.h"
#include "store/line_access.h"

extern ShortString<80> SearchText;
extern ShortString<80> SearchTextUpper;
extern Byte GlobalSearch;
extern LineNumber SearchLine;
extern LineNumber NextSearchLine;
extern Byte RepeatSearchMode;
extern Byte EnterRepeatsSearch;
extern CellAttr SearchHitAttr;
extern String LineBuffer;

void FindInManuscript();
void ShowSearchFailed();

// The steps of FindInManuscript, each in its own file.
enum class ScanOutcome { Hit, NotFound, Stopped };
// Scans from SearchLine to RangeLastLine; on a hit LineBuffer holds the line,
// SearchLine is the line after it and hitPosition the match's position.
ScanOutcome ScanForSearchText(Byte& hitPosition);
void ShowSearchHit(LineNumber hitLine, Byte hitPosition);
void ReportSearchFailed();
