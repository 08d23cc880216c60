/*
 * Feeds terminal input bytes to the key decoder and compares the events with the keystrokes a PC
 * BIOS would report. A table covers whole inputs, each decoded by a new decoder and then flushed.
 * The tests after it cut the input at awkward places, because an escape byte may be a key by
 * itself or the start of a sequence, and the decoder has to hold unfinished bytes in pending until
 * more arrive or the wait runs out.
 */
#include "host/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_names.h"

namespace {

using Kind = KeyEvent::Kind;

// The high byte is the scan code and the low byte the character, which is 0 for keys without one:
// K(0x1E61) is 'a', K(0x3B00) is F1.
KeyEvent K(Word w) { return KeyEvent{Kind::Keystroke, w}; }

// Decodes the chunks as separate reads, then lets the escape wait run out.
std::vector<KeyEvent> Decode(const std::vector<std::string>& chunks) {
  KeyDecoder decoder;
  std::vector<KeyEvent> events;
  // The chunks share one decoder, so bytes left pending by one chunk are joined to the next.
  for (const auto& chunk : chunks) DecodeKeys(decoder, chunk, events);
  FlushPendingKeys(decoder, events);
  return events;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<KeyEvent> expected;
};
// The case's name in the test's name, in place of its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KeyDecoding : public testing::TestWithParam<Case> {};

TEST_P(KeyDecoding, GivesThePcKeystrokes) {
  const Case& c = GetParam();
  EXPECT_EQ(Decode({c.bytes}), c.expected) << c.name;
}

// In the xterm sequences the number after the semicolon is the modifier: 2 shift, 3 alt, 5 ctrl.
// So ESC [1;5D is ctrl-left, 7300, while shift-up stays 4800. Characters from UTF-8 carry scan
// code 0 and their code page byte: C3 A9 gives 0082. Literals such as "\x1b" "c" are split because
// a hex escape takes in all hex digits that follow, and c would become part of it.
const Case Cases[] = {
    {"lower-case a", "a", {K(0x1E61)}},
    {"upper-case A", "A", {K(0x1E41)}},
    {"digits and punctuation", "1!/", {K(0x0231), K(0x0221), K(0x352F)}},
    {"space", " ", {K(0x3920)}},
    {"enter", "\r", {K(0x1C0D)}},
    {"backspace as DEL and as BS", "\x7f\b", {K(0x0E08), K(0x0E08)}},
    {"tab and shift-tab", "\t\x1b[Z", {K(0x0F09), K(0x0F00)}},
    {"ctrl-a", "\x01", {K(0x1E01)}},
    {"ctrl-c is ctrl-break", "\x03", {KeyEvent{Kind::CtrlBreak, 0}}},
    {"ctrl-z suspends", "\x1a", {KeyEvent{Kind::Suspend, 0}}},
    {"lone esc", "\x1b", {K(0x011B)}},
    {"esc esc", "\x1b\x1b", {K(0x011B), K(0x011B)}},
    {"alt-c", "\x1b" "c", {K(0x2E00)}},
    {"alt-shift-c", "\x1b" "C", {K(0x2E00)}},
    {"alt-1", "\x1b" "1", {K(0x7800)}},
    {"esc then a key without alt", "\x1b!", {K(0x011B), K(0x0221)}},
    {"cursor keys, normal mode", "\x1b[A\x1b[B\x1b[C\x1b[D", {K(0x4800), K(0x5000), K(0x4D00), K(0x4B00)}},
    {"cursor keys, application mode", "\x1bOA\x1bOD", {K(0x4800), K(0x4B00)}},
    {"home and end", "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH", {K(0x4700), K(0x4F00), K(0x4700), K(0x4F00), K(0x4700)}},
    {"ins del pgup pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {K(0x5200), K(0x5300), K(0x4900), K(0x5100)}},
    {"ctrl-left, ctrl-right", "\x1b[1;5D\x1b[1;5C", {K(0x7300), K(0x7400)}},
    {"ctrl-pgup, ctrl-pgdn", "\x1b[5;5~\x1b[6;5~", {K(0x8400), K(0x7600)}},
    {"alt-up", "\x1b[1;3A", {K(0x9800)}},
    {"shift-up is up", "\x1b[1;2A", {K(0x4800)}},
    {"rxvt ctrl-left", "\x1bOd", {K(0x7300)}},
    {"rxvt ctrl-pgdn", "\x1b[6^", {K(0x7600)}},
    {"rxvt shift-F11, shift-F12", "\x1b[23$\x1b[24$", {K(0x8700), K(0x8800)}},
    {"F1 to F4, SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {K(0x3B00), K(0x3C00), K(0x3D00), K(0x3E00)}},
    {"ctrl-F1, shift-F4, alt-F2, SS3 with the modifier alone", "\x1bO5P\x1bO2S\x1bO3Q",
     {K(0x5E00), K(0x5700), K(0x6900)}},
    {"F1, VT220", "\x1b[11~", {K(0x3B00)}},
    {"F5 to F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {K(0x3F00), K(0x4000), K(0x4100), K(0x4200), K(0x4300), K(0x4400)}},
    {"F1 and F5 on the Linux console", "\x1b[[A\x1b[[E", {K(0x3B00), K(0x3F00)}},
    {"shift-F1", "\x1b[1;2P", {K(0x5400)}},
    {"ctrl-F1", "\x1b[1;5P", {K(0x5E00)}},
    {"alt-F1", "\x1b[1;3P", {K(0x6800)}},
    {"shift-F10, ctrl-F10, alt-F10", "\x1b[21;2~\x1b[21;5~\x1b[21;3~", {K(0x5D00), K(0x6700), K(0x7100)}},
    {"F11 and F12", "\x1b[23~\x1b[24~", {K(0x8500), K(0x8600)}},
    {"code page character from UTF-8", "\xc3\xa9\xe2\x94\x80", {K(0x0082), K(0x00C4)}},
    {"a character the code page lacks", "\xe2\x82\xac" "a", {K(0x1E61)}},
    {"an unknown sequence means no key", "\x1b[200~x", {K(0x2D78)}},
    {"mouse report means no key", "\x1b[<0;1;1M", {}},
};

// Test names may hold just letters, digits and underscores, so the readable names go through
// TestNameOf; they must still differ afterwards.
INSTANTIATE_TEST_SUITE_P(Keys, KeyDecoding, testing::ValuesIn(Cases),
                         [](const auto& p) { return TestNameOf(p.param.name); });

TEST(KeyDecoderPending, ASequenceCutBetweenReadsWaitsForItsEnd) {
  KeyDecoder decoder;
  std::vector<KeyEvent> events;
  DecodeKeys(decoder, "\x1b[1;", events);
  // The bytes so far fit many keys, so nothing may be reported yet; the final D and the 5 before
  // it decide on ctrl-left.
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(decoder.pending.empty());
  DecodeKeys(decoder, "5D", events);
  EXPECT_EQ(events, std::vector<KeyEvent>{K(0x7300)});
  // Bytes left here would be taken as the start of the next key.
  EXPECT_TRUE(decoder.pending.empty());
}

TEST(KeyDecoderPending, EscAloneIsHeldUntilTheWaitRunsOut) {
  KeyDecoder decoder;
  std::vector<KeyEvent> events;
  DecodeKeys(decoder, "\x1b", events);
  EXPECT_TRUE(events.empty());
  // The flush stands for the wait running out: with nothing after it, the byte was the Esc key.
  FlushPendingKeys(decoder, events);
  EXPECT_EQ(events, std::vector<KeyEvent>{K(0x011B)});
}

TEST(KeyDecoderPending, AnIntroducerCutOffIsAltWithItsCharacter) {
  // After the flush, ESC [ can no longer become a cursor key, so it is read as alt with the [ key:
  // scan code 1A, character 0. ESC O gives alt-O, 1800, in the same way.
  EXPECT_EQ(Decode({"\x1b["}), std::vector<KeyEvent>{K(0x1A00)});
  EXPECT_EQ(Decode({"\x1bO"}), std::vector<KeyEvent>{K(0x1800)});
}

TEST(KeyDecoderPending, AUtf8CharacterCutBetweenReadsComesWhole) {
  // E2 94 8C is one box-drawing corner, DA in the code page; decoding the first two bytes alone
  // would lose it.
  EXPECT_EQ(Decode({"\xe2\x94", "\x8c"}), std::vector<KeyEvent>{K(0x00DA)});
}

}  // namespace
