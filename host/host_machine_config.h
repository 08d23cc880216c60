#pragma once
// The emulated PC as this host presents it: drive C: is the host's root folder,
// a fixed disk, with the working directory as its current directory; the
// environment is the host's, PATH in DOS form.
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

MachineConfig HostMachineConfig(Byte terminalRows, const std::vector<std::string>& arguments = {});

// "/usr/bin:/bin" -> "C:\USR\BIN;C:\BIN"; empty entries are left out.
std::string DosPathList(std::string_view hostPathList);
// "/work/main" -> "\WORK\MAIN", "/" -> "\".
std::string DosDirectory(std::string_view hostDirectory);
