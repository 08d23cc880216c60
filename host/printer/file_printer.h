#pragma once
// A printer binding that writes every byte to a file (what the headless front
// end's printer file and the tests read back).
#include <string>

#include "host/printer/fd_printer.h"

// The file is created (emptied) when the binding is made; a file that cannot be
// opened makes a printer that is not ready.
struct FilePrinter : FdPrinter {
  explicit FilePrinter(const std::string& path);
  Byte Status() override;
};
