/*
 * Compares the code page 437 table with its reverse lookup: sample glyphs in both directions, then
 * a round trip through both, then code points that must give no byte.
 */
#include "platform/machine/cp437.h"

#include <gtest/gtest.h>

#include <set>

TEST(Cp437, KnownGlyphsBothWays) {
  struct Case {
    Byte byte;
    char32_t glyph;
  } cases[] = {
      {0x01, U'☺'}, {0x02, U'☻'}, {0x03, U'♥'}, {0x1F, U'▼'}, {0x41, U'A'}, {0x7F, U'⌂'},
      {0x80, U'Ç'}, {0xB3, U'│'}, {0xBF, U'┐'}, {0xC0, U'└'}, {0xC4, U'─'}, {0xC9, U'╔'},
      {0xCD, U'═'}, {0xD9, U'┘'}, {0xDA, U'┌'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xFE, U'■'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437Glyphs[c.byte], c.glyph) << std::hex << int(c.byte);
    EXPECT_EQ(Cp437FromUnicode(c.glyph), c.byte) << std::hex << int(c.byte);
  }
}

TEST(Cp437, EveryByteComesBackFromItsGlyph) {
  // Starts at 1 because byte 0 shows as a blank: its glyph is the space, which the reverse lookup
  // gives to 0x20, so 0 cannot come back.
  for (int byte = 1; byte < 256; ++byte) EXPECT_EQ(Cp437FromUnicode(Cp437Glyphs[byte]), Byte(byte)) << byte;
  EXPECT_EQ(Cp437Glyphs[0], U' ');
  EXPECT_EQ(Cp437FromUnicode(U' '), Byte(0x20));
  for (int byte = 0x20; byte < 0x7F; ++byte) EXPECT_EQ(Cp437Glyphs[byte], char32_t(byte));
}

TEST(Cp437, CodePointsOutsideThePageHaveNoByte) {
  for (char32_t glyph : {U'€', U'✓', U'\u00C0', U'\U0001F600'}) EXPECT_FALSE(Cp437FromUnicode(glyph).has_value());
}
