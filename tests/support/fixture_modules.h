#pragma once
// Built modules for tests: the fixture of tests/fixtures/fixture_module.txt and
// modules made from a source text. The bytes stay alive for the whole test
// program; a source the builder refuses fails the test with the builder's message.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/embedded.h"
#include "tools/content_builder.h"

// Bank 1 of the fixture holds this many bytes at most, so that it reaches bank 2.
constexpr std::size_t FixtureBank1Limit = 680;

const EmbeddedContent& FixtureModule();
std::string FixtureSource();

// The source of the tutorial's module number (content/module1..3.txt).
std::string TutorialSource(int number);

const EmbeddedContent& ModuleFromSource(std::string_view source);
const EmbeddedContent& ModuleFromSource(std::string_view source, std::size_t bank1Limit);

// The builder's blocks of a source, built afresh.
ModuleBlocks BuiltBlocks(std::string_view source, std::size_t bank1Limit = TextBankSize);

// A module source with the default settings of the three modules and the
// sections given, each with its title and lines (the first is its heading).
struct SectionSource {
  std::string title;
  std::vector<std::string> lines;
};
std::string ModuleSourceWithSections(const std::vector<SectionSource>& sections);

// count sections titled "Section 1" and on, each of linesPerSection lines:
// "Section i" as its heading, then "Line k of section i".
std::string NumberedSectionsSource(int count, int linesPerSection = 3);
