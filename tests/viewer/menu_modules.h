#pragma once
// Modules for the dialog tests: N sections with titles of one width, and copies
// of a module with fields of its record changed.
#include <functional>
#include <string>

#include "core_harness.h"
#include "store/content_format.h"

// Title i of a sectioned module: "T" and two digits, filled up with letters to width.
std::string SectionTitle(int i, int width);
// The first line of section i says "Snn L01"; line k of it "Snn Lkk".
std::string SectionLine(int section, int k);
// An empty line, then per section a "~" line and linesPerSection lines.
ModulePlan SectionModule(int sections, int titleWidth, int linesPerSection = 3);

// A copy of the module whose record has been changed by edit; kept alive.
const EmbeddedContent& WithRecord(const EmbeddedContent& module,
                                  const std::function<void(IndexRecord&)>& edit);
