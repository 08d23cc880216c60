#pragma once
// The emulated PC as this host presents it: drive C: is the host's root folder,
// a fixed disk, with the folder the program was started in as its current
// directory; the environment is the host's, PATH in DOS form.
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"

// The folder the program was started in, or why there is none.
struct StartFolder {
  std::string path;     // absolute, as the host gives it
  std::string problem;  // empty when the folder was found
};
StartFolder FindStartFolder();

MachineConfig HostMachineConfig(const std::string& startFolder, Byte terminalRows,
                                const std::vector<std::string>& arguments = {});

// The host's PATH in DOS form for drive C: on the host's root, whose exact
// folders gain each entry kept: "/usr/bin:/bin" -> "C:\USR\BIN;C:\BIN". Left
// out are empty entries, entries with a name DOS cannot write (";" or "\" in
// it, for one), entries that are no folder, repeats and entries whose DOS
// form leads to another folder; entries are kept whole, as many as fit into
// 255 characters. A relative entry stays relative to startFolder.
std::string DosPathList(std::string_view hostPathList, const std::string& startFolder, DriveConfig& drive);
// The DOS directory of a host folder: "/work/main" -> "\WORK\MAIN", "/" -> "\";
// a character DOS cannot write in a name becomes "_".
std::string DosDirectory(std::string_view hostDirectory);
