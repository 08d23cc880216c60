// A line as the text file shows it.
#include "viewer/send_to_file.h"

// Copies a line, turning six control codes into "<" or ">" and form feeds into blanks; page marks
// are dropped, which shortens the result.
String SendFileLine(const String& text) {
  String written;
  for (Word i = 1; i <= text.Length(); ++i) {
    Byte c = text[i];
    switch (c) {
      case 0x03: case 0x06: case 0x10: written.Append('<'); break;
      case 0x04: case 0x05: case 0x11: written.Append('>'); break;
      case FormFeed: written.Append(' '); break;
      case PageMark: break;
      default: written.Append(c); break;
    }
  }
  return written;
}
