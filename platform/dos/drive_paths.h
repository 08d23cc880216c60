#pragma once
// DOS paths on the drives: "X:" selects a drive, "\" (or "/") separates, "." and
// ".." are resolved against the drive's current directory, and each name is
// matched to a host name: the drive's exact folders first, else the host
// folder's entries without regard to case.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/host.h"
#include "platform/machine/machine.h"
#include "platform/machine/types.h"

// UnconnectedPort: COM1 to COM4 (AUX), LPT2 and LPT3, with nothing behind them.
enum class DeviceKind : Byte { None, Console, Null, Printer, EmsDevice, UnconnectedPort };

struct ResolvedPath {
  Word error = 0;              // 0, or 3 when a folder on the way does not exist or a name is not a DOS name
  DriveConfig* drive = nullptr;
  std::vector<std::string> components;  // DOS names from the root, "." and ".." gone
  std::string hostPath;        // existing names in the host's case, a new last name as given
  std::string hostFolder;      // the host folder that holds the last name
  std::optional<HostStat> stat;  // empty when the last name does not exist
  DeviceKind device = DeviceKind::None;
};

// A pattern may hold the wildcards "*" and "?" in its last name.
ResolvedPath ResolvePath(std::string_view dosPath, bool pattern = false);
// The same for the ASCIIZ path at p, which DOS takes up to 127 characters long:
// a longer one is not cut into another name but refused with error 3.
ResolvedPath ResolvePathAt(FarPtr p, bool pattern = false);

// The characters DOS does not allow in a name: the wildcards "*" and "?",
// " [ ] | < > + = ; , : and the control characters, and the separators.
bool RefusedInDosName(char c);
// The DOS name of a host name: letters upper-cased, and each character DOS
// does not allow in a name written as "_".
std::string DosNameOf(std::string_view hostName);

// The device a name stands for in any folder and with any extension.
DeviceKind DeviceNamed(std::string_view name);

// The drive's current directory in DOS form, "\" for the root.
std::string DosDirectoryText(const std::vector<std::string>& components);

// The path to a name inside a host folder.
std::string HostJoin(const std::string& folder, const std::string& name);

// The host names that the drive's exact folders give the first DOS names of a
// path from the root, as far as one of them decides (the first listed wins).
std::vector<std::string> ExactHostNames(const DriveConfig& drive, const std::vector<std::string>& dosNames);

// A name of a host folder that equals name when case is ignored: the exact
// spelling first, else the first in sorted order.
std::optional<std::string> MatchHostName(const std::string& folder, const std::string& name);

std::string UpperCase(std::string_view text);

// The ASCIIZ string at p (at most limit bytes).
std::string ReadAsciiz(FarPtr p, std::size_t limit = 128);
