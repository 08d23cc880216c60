// The marker of a program line split into the program name and the argument text.
#include <gtest/gtest.h>

#include "viewer/program_marker.h"

namespace {

TEST(ProgramMarker, SplitsIntoUpperCasedNameAndArgumentsAsWritten) {
  struct Case {
    const char* line;
    const char* name;
    const char* arguments;
  };
  for (const Case& c : {
           Case{"[X:edit]Text", "EDIT", ""},
           Case{"[X:   edit file.txt]", "EDIT", "file.txt"},
           Case{"[X:copy   a.txt  b.Txt ]rest", "COPY", "a.txt  b.Txt "},
           Case{"[X:dir    ]", "DIR", ""},
           Case{"[X:dir /w", "DIR", "/w"},  // no "]": up to the end of the line
           Case{"[X:echo a]b]", "ECHO", "a"},
           Case{"[X:]", "", ""},
       }) {
    String text(c.line);
    ShortString<80> arguments("left over");
    ParseProgramMarker(text, arguments);
    EXPECT_EQ(text.Str(), c.name) << c.line;
    EXPECT_EQ(arguments.Str(), c.arguments) << c.line;
  }
}

TEST(ProgramMarker, MarkerTextIsCutTo80Characters) {
  String text("[X:run " + std::string(100, 'a') + "]");
  ShortString<80> arguments;
  ParseProgramMarker(text, arguments);
  EXPECT_EQ(text.Str(), "RUN");
  EXPECT_EQ(arguments.Str(), std::string(76, 'a'));
}

}  // namespace
