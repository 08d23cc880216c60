/*
 * Turns the measured runs of both programs into Markdown text, one table row per step. For each
 * row a small function picks one Step from a run, its bytes and milliseconds are gathered over the
 * runs, and the values are reduced to median, minimum and maximum before they are printed. Nothing
 * is kept between calls. Both lists need at least one run, since the spread of no values has no
 * first or last element.
 */
#include "tests/bench/terminal/bench_table.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace {

struct Spread {
  double median = 0, min = 0, max = 0;
};

// Sorts its own copy, so the caller's order stays. An even count takes the mean of the two middle
// values: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

std::string Format(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Cell(const Spread& s, int decimals) {
  return Format(s.median, decimals) + " (" + Format(s.min, decimals) + "–" + Format(s.max, decimals) + ")";
}

// A median of 0 for less gives a dash instead of a division by zero; 300 against 120 gives 2.50.
std::string Ratio(const Spread& viewer, const Spread& less) {
  return less.median > 0 ? Format(viewer.median / less.median, 2) : "–";
}

using StepOf = std::function<const Step*(const RunSteps&)>;

Spread Gather(const std::vector<RunSteps>& runs, const StepOf& step, double Step::*field) {
  std::vector<double> values;
  for (const RunSteps& run : runs) values.push_back(step(run)->*field);
  return SpreadOf(values);
}

std::string StepRow(const std::string& name, const std::vector<RunSteps>& viewer,
                    const std::vector<RunSteps>& less, const StepOf& step, bool lessHasIt) {
  Spread viewerBytes = Gather(viewer, step, &Step::bytes);
  Spread viewerMs = Gather(viewer, step, &Step::milliseconds);
  std::string row = "| " + name + " | " + Cell(viewerBytes, 0) + " | ";
  // Returns before the step is picked from less's runs, which matters for a step that those runs
  // leave unset. The fixed texts fill the same seven columns as a full row.
  if (!lessHasIt) return row + "no counterpart | – | " + Cell(viewerMs, 1) + " | no counterpart | – |\n";
  Spread lessBytes = Gather(less, step, &Step::bytes);
  Spread lessMs = Gather(less, step, &Step::milliseconds);
  return row + Cell(lessBytes, 0) + " | " + Ratio(viewerBytes, lessBytes) + " | " + Cell(viewerMs, 1) +
         " | " + Cell(lessMs, 1) + " | " + Ratio(viewerMs, lessMs) + " |\n";
}

Spread PeakOf(const std::vector<RunSteps>& runs) {
  std::vector<double> values;
  for (const RunSteps& run : runs) values.push_back(run.peakKib);
  return SpreadOf(values);
}

// The places the bursts of the runs ended on, each once.
std::string EndsOfBursts(const std::vector<RunSteps>& runs) {
  // The set also sorts the places as text, so their order doesn't follow the runs.
  std::set<std::string> ends;
  for (const RunSteps& run : runs) ends.insert(run.burstEnd);
  std::string text;
  for (const std::string& end : ends) text += (text.empty() ? "`" : ", `") + end + "`";
  return text;
}

}  // namespace

std::string MarkdownTable(const std::string& title, const std::vector<RunSteps>& viewer,
                          const std::vector<RunSteps>& less) {
  std::string table = "### " + title + "\n\n";
  table += "| step | viewer bytes | less bytes | bytes viewer/less | viewer ms | less ms | ms viewer/less |\n";
  table += "|---|---|---|---|---|---|---|\n";
  table += StepRow("start-up to the first screen", viewer, less, [](const RunSteps& r) { return &r.startUp; }, true);
  // RunViewerOnce fills escToFirstPage and RunLessOnce doesn't, so the pointer may be formed only
  // for the viewer's runs; the false at the end sees to that.
  table += StepRow("Esc to the first page", viewer, less, [](const RunSteps& r) { return &*r.escToFirstPage; }, false);
  table += StepRow("Down", viewer, less, [](const RunSteps& r) { return &r.down; }, true);
  table += StepRow("Down, mean of the next ten", viewer, less, [](const RunSteps& r) { return &r.nextDowns; }, true);
  table += StepRow("PgDn", viewer, less, [](const RunSteps& r) { return &r.pageDown; }, true);
  table += StepRow("End", viewer, less, [](const RunSteps& r) { return &r.end; }, true);
  table += StepRow("global search", viewer, less, [](const RunSteps& r) { return &r.search; }, true);
  table += StepRow("1,000 Downs in one write, from the top", viewer, less,
                   [](const RunSteps& r) { return &r.burst; }, true);
  table += StepRow("quit", viewer, less, [](const RunSteps& r) { return &r.quit; }, true);
  Spread viewerPeak = PeakOf(viewer), lessPeak = PeakOf(less);
  // The peak has no time, so dashes fill the three ms columns.
  table += "| peak RSS (KiB) | " + Cell(viewerPeak, 0) + " | " + Cell(lessPeak, 0) + " | " +
           Ratio(viewerPeak, lessPeak) + " | – | – | – |\n";
  table += "\nWhere the 1,000 Downs ended, as each program tells it: the viewer's indicator " +
           EndsOfBursts(viewer) + ", less's `=` " + EndsOfBursts(less) + ".\n";
  return table;
}
