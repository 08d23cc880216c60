// A line as the text file shows it.
#include "viewer/send_to_file.h"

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
