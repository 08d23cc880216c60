// The top and bottom status rows and the position indicator on them.
#include "viewer/status_rows.h"

#include "screen/strings.h"
#include "viewer/colour_schemes.h"
#include "viewer/small_writers.h"
#include "viewer/start_up.h"

namespace {

constexpr Byte LabelWidth = 64;
constexpr Byte OutputCommandsWidth = 19;

String OutputCommands(Byte permission) {
  String commands;
  if (AllowsPrinting(permission)) commands.Append("<P>rint, ");
  if (AllowsSendingToFile(permission)) commands.Append("<T>o file,");
  return commands + FillString(' ', Byte(OutputCommandsWidth - commands.Length()));
}

// The last line on the screen as a share of the manuscript, halves rounded up.
// In whole numbers, so that an exact half is one. A manuscript without lines
// counts as read to the end.
Word Percentage(Word lastLine) {
  if (TotalLines == 0) return 100;
  return Word((LongWord(lastLine) * 200 + TotalLines) / (LongWord(TotalLines) * 2));
}

// The section that holds the first line on the screen.
Byte CurrentSection() {
  const IndexRecord& index = Index();
  for (Byte i = 1; i + 1 <= index.SectionCount; ++i) {
    if (index.SectionStarts[i] > TopLine) return i;  // [i] is start i + 1
  }
  return index.SectionCount;
}

}  // namespace

void DrawStatusRows() {
  const IndexRecord& index = Index();
  String top = index.ModuleLabel + FillString(' ', Byte(LabelWidth - index.ModuleLabel.Length()));
  top.Append(index.SectionCount > 0 ? " <I>nfo, <M>enu " : "         <I>nfo ");
  PutAttrStr(1, 1, StatusAttr, top);

  String bottom(" L: ");
  bottom.Append(FillString(' ', 10));
  bottom.Append("\x18/\x19, ");
  bottom.Append("PgUp/Dn,Hm,End, <F>ind, <R>epeat, ");
  bottom.Append(OutputCommands(index.OutputPermission));
  bottom.Append(" <Q>uit ");
  WriteCentred(1, 80, ScreenRows, StatusAttr, bottom);
  UpdatePositionIndicator();
}

void UpdatePositionIndicator() {
  Word lastLine = Word(TopOffset + ScreenRows - 2);
  if (lastLine > TotalLines) lastLine = TotalLines;
  String indicator = NumberText(lastLine, 5) + NumberText(Percentage(lastLine), 4) + "%";
  PutAttrStr(4, ScreenRows, StatusAttr, indicator);

  const IndexRecord& index = Index();
  if (index.SectionCount == 0) return;
  String title("\x15-");
  title.Append(index.SectionTitles[CurrentSection() - 1]);
  WriteCentred(23, 64, 1, StatusAttr, title);
}
