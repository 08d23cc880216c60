// One character of a printed line: highlight codes become the printer's
// sequences, box-drawing characters may become "-", "|" and "+", and "~" and
// form feed break the page.
#include "viewer/print_char.h"

#include "platform/runtime/printer_file.h"
#include "platform/runtime/runtime.h"
#include "viewer/print_pages.h"
#include "viewer/printer_codes.h"
#include "viewer/prompts.h"

namespace {

bool IsHorizontalLine(Byte c) { return c == 0xC4 || c == 0xCD; }
bool IsVerticalLine(Byte c) { return c == 0xB3 || c == 0xBA; }

bool IsCornerOrCrossing(Byte c) {
  switch (c) {
    case 0xBF: case 0xBB: case 0xDA: case 0xC9: case 0xC0: case 0xC8: case 0xD9:
    case 0xBC: case 0xC5: case 0xCE: case 0xCC: case 0xB9: case 0xC3: case 0xB4:
      return true;
    default:
      return false;
  }
}

// The "~" line just before the first section would otherwise open the job
// with a page of only the lines in front of the first section.
bool IsLineBeforeFirstSection(LineNumber line) {
  const IndexRecord& index = Index();
  return index.SectionStartCount > 0 && line == LineNumber(index.SectionStarts[0] - 1);
}

void PageBreak() {
  WriteChar(Lst, FormFeed);
  CheckIoError();
  PageChange();
}

void Send(Byte c) {
  WriteChar(Lst, c);
  CheckIoError();
}

}  // namespace

void PrintChar(Byte c, LineNumber line) {
  switch (c) {
    case BoldOn: SendPrinterCode(PrinterCodes[0]); return;
    case BoldOff: SendPrinterCode(PrinterCodes[1]); return;
    case ItalicOn: SendPrinterCode(PrinterCodes[2]); return;
    case ItalicOff: SendPrinterCode(PrinterCodes[3]); return;
    case UnderlineOn: SendPrinterCode(PrinterCodes[4]); return;
    case UnderlineOff: SendPrinterCode(PrinterCodes[5]); return;
    case LineEnd:
      WriteLine(Lst);
      CheckIoError();
      return;
    case Tab:
      for (int i = 0; i < 8; ++i) Send(' ');
      return;
    case FormFeed:
      PageBreak();
      return;
    case PageMark:
      if (LinesOnPage != 0 && !IsLineBeforeFirstSection(line)) PageBreak();
      return;
  }
  if (AltLineDrawing == 1) {
    if (IsHorizontalLine(c)) c = '-';
    else if (IsVerticalLine(c)) c = '|';
    else if (IsCornerOrCrossing(c)) c = '+';
  }
  Send(c);
}
