// The send-to-file command: the range, the file name, the overwrite question,
// then the range's lines written to the file, with Esc erasing it.
#include "viewer/send_to_file.h"

#include "platform/console/console.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/strings.h"
#include "screen/video.h"
#include "viewer/colour_schemes.h"
#include "viewer/letter_question.h"
#include "viewer/output_scope.h"
#include "viewer/printing.h"
#include "viewer/prompts.h"
#include "viewer/search.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

ShortString<80> LastSendFileName;
Byte SendFileBuffer[SendFileBufferSize];

namespace {

TextFile SendFile;

bool FileExists() {
  Reset(SendFile);
  CheckIoError();
  if (LastIoFailed != 0) return false;
  Close(SendFile);
  CheckIoError();
  return true;
}

// Reports the failure and closes what reached the disk so far.
void StopOnWriteError() {
  ShowMessageWaitEsc("File write error");
  Close(SendFile);
  CheckIoError();
  DrawStatusRows();
}

void WriteLineEnd() {
  WriteLine(SendFile);
  CheckIoError();
}

// Esc while the lines are written: the file goes, whatever it held before.
void CancelAndErase() {
  Close(SendFile);
  CheckIoError();
  Erase(SendFile);
  CheckIoError();
  DrawStatusRows();
  DrawTextArea();
}

void ReportCannotCreate() {
  ShowMessageWaitEsc("Cannot create " + LastSendFileName);
  DrawStatusRows();
}

enum class LineOutcome { Written, Cancelled, Failed };

// Writes the line in LineBuffer, then takes a waiting key.
LineOutcome WriteRangeLine() {
  String text = MarginText + LineBuffer;
  WriteString(SendFile, SendFileLine(text));
  CheckIoError();
  bool failed = LastIoFailed != 0;
  WriteLineEnd();
  failed = failed || LastIoFailed != 0;
  if (EscWaiting()) return LineOutcome::Cancelled;
  return failed ? LineOutcome::Failed : LineOutcome::Written;
}

}  // namespace

void SendToFile() {
  AskOutputScope();
  if (LastPromptKey == EscKey) return;
  LastSendFileName = InputLine("Filename to send to: ", LastSendFileName);
  if (LastPromptKey == EscKey) {
    DrawStatusRows();
    return;
  }
  // An empty name would bind the file to the standard input and output, so it
  // is refused as a name that cannot be created: nothing is opened or erased.
  if (LastSendFileName.Empty()) return ReportCannotCreate();
  Assign(SendFile, LastSendFileName.View());
  if (FileExists() && !ConfirmOverwrite()) return;

  Rewrite(SendFile);
  CheckIoError();
  if (LastIoFailed != 0) return ReportCannotCreate();
  SetTextBuf(SendFile, SendFileBuffer, SendFileBufferSize);
  PutAttrStr(1, ScreenRows, PromptAttr,
             " . . . sending text to " + UpcaseString(String(LastSendFileName)) + " ");

  WriteLineEnd();
  if (LastIoFailed == 0) WriteLineEnd();
  if (LastIoFailed != 0) return StopOnWriteError();

  for (LongInt n = RangeFirstLine; n <= RangeLastLine; ++n) {
    LineText(LineNumber(n), LineBuffer, true);
    if (FindText(ScreenOnlyMarker, LineBuffer) == 1) continue;
    switch (WriteRangeLine()) {
      case LineOutcome::Written: break;
      case LineOutcome::Cancelled: return CancelAndErase();
      case LineOutcome::Failed: return StopOnWriteError();
    }
  }
  // The close writes what is left in the buffer, for a short file all of it, so
  // a disk that fills up may first show here.
  Close(SendFile);
  CheckIoError();
  if (LastIoFailed != 0) ShowMessageWaitEsc("File write error");
  DrawStatusRows();
}

// The question before an existing file is overwritten.
bool ConfirmOverwrite() {
  MoveCursor(1, ScreenRows);
  DrawStatusRows();
  TextAttr = PromptAttr;
  bool overwrite =
      AskLetterQuestion(" File already exists, Overwrite? (Y/N) Y ", {EnterKey, EscKey, 'N', 'Y'}) == 'Y';
  HideCursor();
  DrawStatusRows();
  return overwrite;
}

// A line as the text file shows it.
String SendFileLine(const String& text) {
  String written;
  for (Word i = 1; i <= text.Length(); ++i) {
    Byte c = text[i];
    switch (c) {
      case UnderlineOn: case BoldOn: case ItalicOn: written.Append('<'); break;
      case UnderlineOff: case BoldOff: case ItalicOff: written.Append('>'); break;
      case FormFeed: written.Append(' '); break;
      case PageMark: break;
      default: written.Append(c); break;
    }
  }
  return written;
}
