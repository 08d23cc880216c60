/*
 * Builds section modules with predictable titles and lines, and edited copies of modules that live
 * until the program ends.
 */
#include "menu_modules.h"

#include <cstdio>
#include <deque>
#include <vector>

namespace {

struct EditedModule {
  std::vector<Byte> index;
  EmbeddedContent content;
};

}  // namespace

// The filler letter follows the position: T01 at width 10 becomes T01defghij, and after z comes a.
// A width below 3 cuts nothing.
std::string SectionTitle(int i, int width) {
  char head[16];
  std::snprintf(head, sizeof head, "T%02d", i);
  std::string title(head);
  while (int(title.size()) < width) title.push_back(char('a' + title.size() % 26));
  return title;
}

std::string SectionLine(int section, int k) {
  char text[32];
  std::snprintf(text, sizeof text, "S%02d L%02d", section, k);
  return text;
}

ModulePlan SectionModule(int sections, int titleWidth, int linesPerSection) {
  ModulePlan plan;
  plan.lines.push_back("");
  for (int s = 1; s <= sections; ++s) {
    plan.lines.push_back("~");
    plan.sections.emplace_back(LineNumber(plan.lines.size() + 1), SectionTitle(s, titleWidth));
    for (int k = 1; k <= linesPerSection; ++k) plan.lines.push_back(SectionLine(s, k));
  }
  return plan;
}

const EmbeddedContent& WithRecord(const EmbeddedContent& module,
                                  const std::function<void(IndexRecord&)>& edit) {
  // A deque leaves its elements in place as it grows at the end, so references returned earlier
  // stay valid.
  static std::deque<EditedModule> modules;
  EditedModule& m = modules.emplace_back();
  m.index.assign(module.indexRecord.begin(), module.indexRecord.end());
  edit(*reinterpret_cast<IndexRecord*>(m.index.data()));
  m.content = EmbeddedContent{m.index, module.textBank1, module.textBank2};
  return m.content;
}
