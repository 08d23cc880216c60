/*
 * Opens the file once, in the constructor; Status then depends only on whether that succeeded.
 */
#include "host/printer/file_printer.h"

#include <fcntl.h>

#include "host/printer/printer_status.h"

FilePrinter::FilePrinter(const std::string& path)
    : FdPrinter(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}

Byte FilePrinter::Status() { return fd_ >= 0 ? ReadyPrinterStatus : NotReadyPrinterStatus; }
