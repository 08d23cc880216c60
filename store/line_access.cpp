// Line access: which bank holds a line, and the plain text of a line.
#include "store/line_access.h"

#include "platform/machine/memory.h"
#include "store/line_expansion.h"

FarPtr IndexPtr;
FarPtr BankPtr;
Word TotalLines = 0;
Byte CurrentLineRaw = 0;

FarPtr IndexRecordAddress;
FarPtr TextBank1Address;
FarPtr TextBank2Address;

IndexRecord& Index() { return *FarAs<IndexRecord>(IndexPtr); }

LineNumber SelectBank(LineNumber line) {
  BankPtr = line <= Index().BankLastLine[0] ? TextBank1Address : TextBank2Address;
  return line;
}

void LineText(LineNumber line, String& text, bool keepHighlightCodes) {
  text.SetLength(0);
  if (line == 0 || line > TotalLines) return;
  const IndexRecord& index = Index();
  SelectBank(line);
  // LineTable offsets count from the start of the line's bank, so SelectBank has to run first.
  const Byte* position = HostAddress(Offset(BankPtr, index.LineTable[line]));
  bool textCodes = index.TextCodesFlag != 0;
  CurrentLineRaw = textCodes && *position == RawLineByte;
  if (CurrentLineRaw) ++position;
  ExpandLineBytes(position, textCodes && !CurrentLineRaw, keepHighlightCodes, TextCodeTable, text);
}
