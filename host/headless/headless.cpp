#include "host/headless/headless.h"

#include <memory>

#include "host/printer/file_printer.h"
#include "host/headless/headless_console.h"
#include "host/host_clocks.h"
#include "host/posix_files.h"
#include "host/printer/printer_status.h"
#include "host/pty_processes.h"
#include "platform/machine/host.h"
#include "platform/machine/memory.h"

namespace {

struct HeadlessHost {
  VirtualClock clock;
  HeadlessConsole console;
  PosixFiles files;
  PtyProcesses processes{PtyProcesses::NoUserInput};
  std::unique_ptr<HostPrinter> printer;
};

// Outlives every program run in this process; replaced by the next install.
std::unique_ptr<HeadlessHost> installed;
void (*keyObserver)() = nullptr;

}  // namespace

void InstallHeadlessHost(const std::vector<Word>& keys, const std::string& printerFile) {
  auto host = std::make_unique<HeadlessHost>();
  host->console.script = keys;
  host->console.keyObserver = keyObserver;
  if (printerFile.empty()) {
    host->printer = std::make_unique<NotReadyPrinter>();
  } else {
    host->printer = std::make_unique<FilePrinter>(printerFile);
  }
  InstallHost(HostServices{&host->clock, &host->console, &host->files, &host->processes,
                           host->printer.get()});
  installed = std::move(host);
}

void AddScriptedKeys(const std::vector<Word>& keys) {
  if (!installed) {
    InstallHeadlessHost(keys);
    return;
  }
  auto& script = installed->console.script;
  script.insert(script.end(), keys.begin(), keys.end());
}

void SetKeyObserver(void (*observer)()) {
  keyObserver = observer;
  if (installed) installed->console.keyObserver = observer;
}

ScreenSnapshot TakeScreenSnapshot() {
  ScreenSnapshot snapshot;
  snapshot.video = CurrentVideoState();
  const Byte* cells = HostAddress(Ptr(snapshot.video.segment, 0));
  snapshot.cells.assign(cells, cells + snapshot.video.rows * 160);
  return snapshot;
}

std::string ScreenSnapshot::Text(int row, int from, int to) const {
  std::string text;
  for (int column = from; column <= to; ++column) text.push_back(char(Char(column, row)));
  return text;
}
