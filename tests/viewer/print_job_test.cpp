// The questions and the course of a print job: the ready test, the page
// length answers, pauses, Esc, line drawing and the page-length byte.
#include <gtest/gtest.h>

#include "print_runs.h"
#include "tests/support/fixture_modules.h"

namespace {

std::vector<Word> FromMenu(const std::vector<Word>& keys) { return Keys({{Key::Enter}, keys}); }

// P, HP, the whole manuscript and 66 lines, then the two options as given.
std::vector<Word> PrintWholeHp(Word pause, Word altLines) {
  return {Key::Char('p'), Key::Char('h'), Key::Char('w'), Key::Enter, pause, altLines};
}

const std::string FixturePageOne =
    "\x1B&l66P" + PageHeader(1) +
    "\r\n"
    "\r\n"
    "Getting started with the command line\r\n"
    "The \x1B(s5" "BDIR\x1B(s0" "B command lists the files in the current directory.\r\n"
    "        A tab opens this line, and        another stands in it.\r\n"
    "Words can be \x1B&dDunderlined\x1B&d@, \x1B(s5" "Bbold\x1B(s0" "B or \x1B(s1Sin italics\x1B(s0S.\r\n"
    "Braces stand for themselves when doubled: {like this}.\r\n"
    "\r\n"
    "A form feed\f";

TEST(PrintJob, NotReadyPrinterRingsAndSendsNothing) {
  for (Byte status : {Byte(0x10), Byte(0xB0), Byte(0x98), Byte(0x80), Byte(0x08)}) {
    SCOPED_TRACE(int(status));
    ModulePlan plan;
    plan.lines = {"Text"};
    ScratchFolder folder;
    OutputRunOptions options;
    options.printerStatus = status;
    OutputRun run = RunWithOutputs(BuildModule(plan), {Key::Char('p')}, folder, options);
    EXPECT_EQ(run.beeps, 1);
    EXPECT_EQ(run.last.Text(25, 1, 34), "  Printer not ready.  Press Esc.  ");
    EXPECT_EQ(run.printed, "");
  }
}

// Bits 0, 1, 2 and 6 of the status are ignored.
TEST(PrintJob, ReadyPrinterWhateverTheIgnoredBits) {
  ModulePlan plan;
  plan.lines = {"Text"};
  ScratchFolder folder;
  OutputRunOptions options;
  options.printerStatus = 0xD7;
  OutputRun run = RunWithOutputs(BuildModule(plan), {Key::Char('p')}, folder, options);
  EXPECT_EQ(run.beeps, 0);
  EXPECT_EQ(run.last.Text(25, 1, 73),
            " <H>ewlett Packard laser compatible or <E>pson dot matrix compatible ? E ");
}

TEST(PrintJob, EscAtAnyQuestionSendsNothing) {
  const std::vector<std::vector<Word>> escapes = {
      {Key::Char('p'), Key::Esc},
      {Key::Char('p'), Key::Char('h'), Key::Esc},
      {Key::Char('p'), Key::Char('h'), Key::Char('w'), Key::Esc},
  };
  for (const auto& keys : escapes) {
    SCOPED_TRACE(keys.size());
    ScratchFolder folder;
    OutputRun run = RunWithOutputs(FixtureModule(), FromMenu(keys), folder);
    EXPECT_EQ(run.printed, "");
    EXPECT_NE(run.last.Text(25).find("<Q>uit"), std::string::npos) << run.last.Text(25);
  }
}

struct PageLengthCase {
  const char* answer;   // typed over the default
  const char* printed;  // the page-length command sent, or "" when the answer is refused
  const char* nextDefault;  // the default of the page-length prompt that comes again
};

TEST(PrintJob, PageLengthAnswers) {
  const PageLengthCase cases[] = {
      {" 70", "\x1B&l70P", ""},
      {"$46", "\x1B&l70P", ""},
      {"+13", "\x1B&l13P", ""},
      {"70 ", "", "66"},
      {"12", "", "12"},
      {"200", "", "200"},
      {"-5", "", "-5"},
      {"abc", "", "66"},
  };
  for (const PageLengthCase& c : cases) {
    SCOPED_TRACE(c.answer);
    ModulePlan plan;
    plan.lines = {"Text"};
    ScratchFolder folder;
    // An accepted answer is followed by the two options; a refused one brings
    // the range question back, and the run ends at the next page-length prompt.
    bool accepted = *c.printed != '\0';
    std::vector<Word> keys = Keys({{Key::Char('p'), Key::Char('h'), Key::Char('w')}, Typed(c.answer),
                                   Times(accepted ? 3 : 2, Key::Enter)});
    OutputRun run = RunWithOutputs(BuildModule(plan), keys, folder);
    if (accepted) {
      EXPECT_EQ(run.printed.substr(0, std::string(c.printed).size()), c.printed);
    } else {
      EXPECT_EQ(run.printed, "");
      EXPECT_EQ(run.last.Text(25, 1, 23 + int(std::string(c.nextDefault).size())),
                std::string(" Printing page length: ") + c.nextDefault);
    }
  }
}

// An empty answer is no number: 66 comes back as the default and is taken.
TEST(PrintJob, EmptyPageLengthFallsBackTo66) {
  ModulePlan plan;
  plan.lines = {"Text"};
  ScratchFolder folder;
  std::vector<Word> keys = {Key::Char('p'), Key::Char('h'), Key::Char('w'), Key::Char('4'),
                            Key::Char('0'), Key::Char('0'), Key::Enter,
                            // 400 refused: the next prompt offers 400; it is emptied.
                            Key::Enter, Key::Backspace, Key::Backspace, Key::Backspace, Key::Enter,
                            // no number: 66 is offered and taken.
                            Key::Enter, Key::Enter, Key::Enter, Key::Enter};
  OutputRun run = RunWithOutputs(BuildModule(plan), keys, folder);
  EXPECT_EQ(run.printed, "\x1B&l66P" + PageHeader(1) + "Text\r\n" + LineEnds(66 - 6 - 1));
}

TEST(PrintJob, NoAtContinueEndsTheJobAndBecomesTheDefault) {
  ScratchFolder folder;
  // First job: pause Y, then N at the first page change. Second job: pause Y,
  // and Enter takes the N offered now.
  std::vector<Word> keys = FromMenu(Keys({PrintWholeHp(Key::Char('y'), Key::Enter), {Key::Char('n')},
                                          PrintWholeHp(Key::Char('y'), Key::Enter), {Key::Enter}}));
  OutputRun run = RunWithOutputs(FixtureModule(), keys, folder);
  EXPECT_EQ(run.printed, FixturePageOne + FixturePageOne);
  EXPECT_NE(run.last.Text(25).find("<Q>uit"), std::string::npos) << run.last.Text(25);
}

// Pages of 13 lines hold one text line: the page end after it is sent, and
// No at the page change that follows ends the job there, before any more text.
TEST(PrintJob, NoAtContinueAfterAFullPageSendsNothingMore) {
  const struct {
    Word printerType;
    std::string start, pageEnd;
  } cases[] = {{Key::Char('h'), "\x1B&l13P", LineEnds(6)}, {Key::Char('e'), "\x1B" "C\x0D", "\f"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    ModulePlan plan;
    plan.lines = {"One", "Two", "Three"};
    ScratchFolder folder;
    std::vector<Word> keys = Keys({{Key::Char('p'), c.printerType, Key::Char('w')}, Typed("13"),
                                   {Key::Enter, Key::Char('y'), Key::Enter, Key::Char('n')}});
    OutputRun run = RunWithOutputs(BuildModule(plan), keys, folder);
    EXPECT_EQ(run.printed, c.start + PageHeader(1) + "One\r\n" + c.pageEnd);
    EXPECT_NE(run.last.Text(25).find("<Q>uit"), std::string::npos) << run.last.Text(25);
  }
}

TEST(PrintJob, YesAtContinueShowsTheBannerAgain) {
  ScratchFolder folder;
  std::vector<Word> keys = FromMenu(Keys({PrintWholeHp(Key::Char('y'), Key::Enter),
                                          {Key::Char('y'), Key::Enter, Key::Enter}}));
  OutputRun run = RunWithOutputs(FixtureModule(), keys, folder);
  ASSERT_GT(run.printed.size(), FixturePageOne.size());
  EXPECT_EQ(run.printed.substr(0, FixturePageOne.size() + PageHeader(2).size()),
            FixturePageOne + PageHeader(2));
  EXPECT_EQ(std::count(run.printed.begin(), run.printed.end(), '\f'), 3);
  // While the job prints, the last row that is not the status row is the
  // banner, written again over the question.
  std::string statusStart = run.last.Text(25, 1, 34);
  std::string lastOther;
  for (const std::string& row : run.bottomRows) {
    if (row.substr(0, 34) != statusStart) lastOther = row.substr(0, 34);
  }
  EXPECT_EQ(lastOther, "  PRINTING (press Esc to cancel)  ");
}

// Esc is taken before a line; a key that is not Esc is read and dropped.
TEST(PrintJob, EscMidJobStopsWithoutFill) {
  ScratchFolder folder;
  std::vector<Word> keys = FromMenu(Keys({PrintWholeHp(Key::Char('y'), Key::Enter),
                                          {Key::Char('y'), AtNextPoll, Key::Char('x'), AtNextPoll, Key::Esc}}));
  OutputRun run = RunWithOutputs(FixtureModule(), keys, folder);
  EXPECT_EQ(run.printed, FixturePageOne + PageHeader(2) +
                             "stands in this line.\r\n"
                             "Glyphs \xB0\xB1\xB2\xDB and \x82 make this line raw.\r\n");
}

TEST(PrintJob, AlternativeLineDrawing) {
  ModulePlan plan;
  // Raw lines: the bytes are taken as they stand.
  plan.lines = {"\x01\xDA\xC4\xC2\xBF\xC9\xCD\xCB\xBB",
                "\x01\xB3 \xBA\xC3\xC5\xB4\xCC\xCE\xB9",
                "\x01\xC0\xC1\xD9\xC8\xCA\xBC\xB5\xD1"};
  const std::string lineDrawn = "\xDA\xC4\xC2\xBF\xC9\xCD\xCB\xBB\r\n"
                                "\xB3 \xBA\xC3\xC5\xB4\xCC\xCE\xB9\r\n"
                                "\xC0\xC1\xD9\xC8\xCA\xBC\xB5\xD1\r\n";
  const std::string alternative = "+-\xC2++-\xCB+\r\n"
                                  "| |++++++\r\n"
                                  "+\xC1++\xCA+\xB5\xD1\r\n";
  struct {
    Word answer;
    const std::string& text;
  } cases[] = {{Key::Char('y'), alternative}, {Key::Char('n'), lineDrawn}};
  for (const auto& c : cases) {
    ScratchFolder folder;
    OutputRun run = RunWithOutputs(
        BuildModule(plan), {Key::Char('p'), Key::Char('e'), Key::Char('w'), Key::Enter, Key::Enter, c.answer},
        folder);
    EXPECT_EQ(run.printed, "\x1B" "C" "\x42" + PageHeader(1) + c.text + LineEnds(66 - 6 - 3));
  }
}

// The answer to the line-drawing question is the next job's default.
TEST(PrintJob, LineDrawingAnswerIsKept) {
  ModulePlan plan;
  plan.lines = {"\x01\xC4"};
  ScratchFolder folder;
  std::vector<Word> job = {Key::Char('p'), Key::Char('e'), Key::Char('w'), Key::Enter, Key::Enter};
  OutputRun run = RunWithOutputs(BuildModule(plan), Keys({job, {Key::Char('y')}, job, {Key::Enter}}),
                                 folder);
  std::string one = "\x1B" "C" "\x42" + PageHeader(1) + "-\r\n" + LineEnds(66 - 6 - 1);
  EXPECT_EQ(run.printed, one + one);
}

// The raw printer file passes 1Ah and 1Bh as the Epson page length unchanged.
TEST(PrintJob, EpsonPageLengthByte) {
  const std::pair<const char*, char> cases[] = {{"26", '\x1A'}, {"27", '\x1B'}};
  for (const auto& [answer, byte] : cases) {
    SCOPED_TRACE(answer);
    ModulePlan plan;
    plan.lines = {"Text"};
    ScratchFolder folder;
    OutputRun run = RunWithOutputs(
        BuildModule(plan),
        Keys({{Key::Char('p'), Key::Char('e'), Key::Char('w')}, Typed(answer),
              {Key::Enter, Key::Enter, Key::Enter}}),
        folder);
    int length = std::stoi(answer);
    EXPECT_EQ(run.printed, std::string("\x1B" "C") + byte + PageHeader(1) + "Text\r\n" +
                               LineEnds(length - 6 - 1));
  }
}

}  // namespace
