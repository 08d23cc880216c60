#pragma once
// DOS paths on the drives: "X:" selects a drive, "\" (or "/") separates, "." and
// ".." are resolved against the drive's current directory, and each name is
// matched case-insensitively against the host folder's entries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/types.h"

enum class DeviceKind : Byte { None, Console, Null, Printer, EmsDevice };

struct ResolvedPath {
  Word error = 0;              // 0, or 3 when a folder on the way does not exist
  DriveConfig* drive = nullptr;
  std::vector<std::string> components;  // DOS names from the root, "." and ".." gone
  std::string hostPath;        // existing names in the host's case, a new last name as given
  std::string hostFolder;      // the host folder that holds the last name
  std::optional<HostStat> stat;  // empty when the last name does not exist
  DeviceKind device = DeviceKind::None;
};

ResolvedPath ResolvePath(std::string_view dosPath);

// The device a name stands for in any folder and with any extension.
DeviceKind DeviceNamed(std::string_view name);

// The drive's current directory in DOS form, "\" for the root.
std::string DosDirectoryText(const std::vector<std::string>& components);

// The path to a name inside a host folder.
std::string HostJoin(const std::string& folder, const std::string& name);

// A name of a host folder that equals name when case is ignored (the exact one first).
std::optional<std::string> MatchHostName(const std::string& folder, const std::string& name);

std::string UpperCase(std::string_view text);

// The ASCIIZ string at p (at most limit bytes).
std::string ReadAsciiz(FarPtr p, std::size_t limit = 128);
