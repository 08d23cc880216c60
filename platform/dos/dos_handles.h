#pragma once
// The handle table and the attributes of files, shared by the file, device and
// process services.
#include <string>

#include "platform/dos/dos_state.h"
#include "platform/dos/drive_paths.h"

// The handle BX names, or null when it is not open.
DosHandle* OpenHandle(Word number);
// A free handle number, or -1 when all are in use.
int FreeHandleNumber();
// A handle for a device opened by name.
DosHandle DeviceHandle(DeviceKind device);

// The DOS attributes of an existing entry: read-only from the host, directory,
// and the hidden, system and archive bits of the table.
Byte EntryAttributes(const std::string& hostPath, const HostStat& stat);
void RecordAttributes(const std::string& hostPath, Byte attributes);
void ForgetAttributes(const std::string& hostPath);

// A DOS error for a failed host call (-errno).
Word DosErrorFromHost(int result);
