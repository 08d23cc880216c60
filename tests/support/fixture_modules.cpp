/*
 * Turns module sources, read from the source tree or put together in memory, into content that can
 * be placed in the emulated machine. Most requests pass through one store that builds a given
 * source and bank limit once and then hands out the same object, so the references stay valid
 * until the program ends. BuiltBlocks goes round that store and returns a fresh build by value.
 */
#include "tests/support/fixture_modules.h"

#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

ModuleBlocks BlocksOf(std::string_view source, std::string_view name, std::size_t bank1Limit) {
  BuildOutcome outcome = BuildModule(source, name, BuildOptions{bank1Limit});
  if (!outcome.blocks) throw std::runtime_error("the test module was refused: " + outcome.error);
  return std::move(*outcome.blocks);
}

struct BuiltModule {
  ModuleBlocks blocks;
  // Made from the blocks beside it, so the two are kept together for as long as the content is in
  // use.
  EmbeddedContent content;
};

// Keyed by source and bank limit; a list keeps every element where it is.
const EmbeddedContent& Built(std::string_view source, std::string_view name, std::size_t bank1Limit) {
  static std::list<BuiltModule> modules;
  static std::map<std::pair<std::string, std::size_t>, const EmbeddedContent*> byKey;
  // The name is not in the key: a source already built with the same limit is returned whatever
  // name is given.
  auto key = std::make_pair(std::string(source), bank1Limit);
  if (auto found = byKey.find(key); found != byKey.end()) return *found->second;
  // The blocks are moved to their final place first and the content is made from them there. A
  // refused source throws before anything is added to the list.
  BuiltModule& module = modules.emplace_back(BuiltModule{BlocksOf(source, name, bank1Limit), {}});
  module.content = ContentOf(module.blocks);
  byKey.emplace(key, &module.content);
  return module.content;
}

// A file of the source tree, named from its top.
std::string SourceFile(const std::string& name) {
  // Binary mode passes the bytes on without any conversion of line ends.
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/../" + name, std::ios::binary);
  if (!in) throw std::runtime_error(name + " cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string FixtureSource() { return SourceFile("tests/fixtures/fixture_module.txt"); }

std::string TutorialSource(int number) {
  return SourceFile("content/module" + std::to_string(number) + ".txt");
}

const EmbeddedContent& FixtureModule() {
  static const EmbeddedContent& fixture = Built(FixtureSource(), "fixture_module.txt", FixtureBank1Limit);
  return fixture;
}

const EmbeddedContent& ModuleFromSource(std::string_view source) {
  return Built(source, "test module", TextBankSize);
}

const EmbeddedContent& ModuleFromSource(std::string_view source, std::size_t bank1Limit) {
  return Built(source, "test module", bank1Limit);
}

ModuleBlocks BuiltBlocks(std::string_view source, std::size_t bank1Limit) {
  return BlocksOf(source, "test module", bank1Limit);
}

std::string ModuleSourceWithSections(const std::vector<SectionSource>& sections) {
  std::string source =
      "@label Test module\n@banner A tutorial on DOS\n@banner Test module\n@banner For the tests\n"
      "@info A test module.\n@indent 0\n@colour-scheme 5\n@menu-colours 1\n@text-codes on\n@output both\n\n";
  for (const SectionSource& section : sections) {
    source += "@section " + section.title + "\n";
    // The title only goes into the @section line, so a heading must be among the lines.
    for (const std::string& line : section.lines) source += line + "\n";
  }
  return source;
}

std::string NumberedSectionsSource(int count, int linesPerSection) {
  std::vector<SectionSource> sections;
  for (int i = 1; i <= count; ++i) {
    SectionSource section{"Section " + std::to_string(i), {"Section " + std::to_string(i)}};
    for (int k = 2; k <= linesPerSection; ++k)
      section.lines.push_back("Line " + std::to_string(k) + " of section " + std::to_string(i));
    sections.push_back(std::move(section));
  }
  return ModuleSourceWithSections(sections);
}
