/*
 * Splits an attribute into colours and flags, with the monochrome rules kept in a helper of their
 * own that the public function turns to first.
 */
#include "host/terminal/cell_style.h"

namespace {

constexpr Byte LightGrey = 7, White = 15, Black = 0;

CellStyle MonochromeStyle(Byte attribute, bool blinking) {
  CellStyle style;
  style.blink = blinking && (attribute & 0x80);
  bool intense = attribute & 0x08;
  switch (attribute & 0x77) {
    case 0x00:  // invisible
      style.foreground = Black;
      break;
    case 0x70:  // reverse video
      style.foreground = Black;
      style.background = LightGrey;
      break;
    default:
      style.foreground = intense ? White : LightGrey;
      style.underline = (attribute & 0x07) == 0x01;
  }
  // With blinking off, bit 7 brightens only the reverse background: 0xF0 gives black on white,
  // while 0x87 keeps its black background.
  if (!blinking && (attribute & 0x80) && style.background == LightGrey) style.background = White;
  return style;
}

}  // namespace

CellStyle StyleOfAttribute(Byte attribute, bool monochrome, bool blinking) {
  if (monochrome) return MonochromeStyle(attribute, blinking);
  CellStyle style;
  style.foreground = attribute & 0x0F;
  style.background = Byte(attribute >> 4) & (blinking ? 0x07 : 0x0F);
  style.blink = blinking && (attribute & 0x80);
  return style;
}
