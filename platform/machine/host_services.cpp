/*
 * Keeps one set of host service pointers, all null until InstallHost copies others in.
 */
#include "platform/machine/host.h"

namespace {
HostServices services;
}

void InstallHost(const HostServices& installed) { services = installed; }
HostServices& Host() { return services; }
