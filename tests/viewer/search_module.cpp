/*
 * Builds a 500-line text with known words planted at fixed lines, and the key scripts that search
 * it. SearchLineText picks the text of a line, SearchModule joins the lines once into a module
 * that later calls share, and Find returns keys that a test can extend.
 */
#include "search_module.h"

#include <cstdio>
#include <map>

namespace {

const std::map<int, std::string> SpecialLines = {
    {5, "Line 0005 alpha"},
    {11, "Line 0011 bravo"},
    {12, "Line 0012 charlie"},
    {79, "Line 0079 golf"},
    {30, "Line 0030 DOS"},
    {50, "Line 0050 Dos"},
    {70, "Line 0070 dos"},
    {250, "Line 0250 \x06" "fox\x05trot"},
    {300, "abcdefghijklmnXYZZY"},
    {350, "-C-delta screen only"},
    {400, "[X:PROG ARG]shown text"},
    {420, "Line 0420 " + std::string(70, 'x') + " kilo"},
    {450, "Line 0450 tab\there"},
    {500, "Line 0500 echo"},
};

}  // namespace

std::string SearchLineText(int n) {
  if (n == 1) return "";
  if (n == 2) return "~";
  auto special = SpecialLines.find(n);
  if (special != SpecialLines.end()) return special->second;
  char text[16];
  std::snprintf(text, sizeof text, "Line %04d", n);
  return text;
}

const EmbeddedContent& SearchModule() {
  static const EmbeddedContent& module = []() -> const EmbeddedContent& {
    ModulePlan plan;
    for (int n = 1; n <= 500; ++n) plan.lines.push_back(SearchLineText(n));
    plan.sections.emplace_back(3, "Everything");
    return BuildModule(plan);
  }();
  return module;
}

std::vector<Word> Find(const std::string& text, Word scope) {
  std::vector<Word> keys = {Key::Char('f')};
  for (char c : text) keys.push_back(Key::Char(c));
  keys.push_back(Key::Enter);
  keys.push_back(scope);
  return keys;
}
