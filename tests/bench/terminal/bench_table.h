#pragma once
// The runs of one module at one terminal size as a Markdown table: per step the
// median with min and max of both programs, and the ratio viewer/less of the
// medians.
#include <string>
#include <vector>

#include "tests/bench/terminal/program_runs.h"

std::string MarkdownTable(const std::string& title, const std::vector<RunSteps>& viewer,
                          const std::vector<RunSteps>& less);
