#pragma once
// The console driver's Ctrl-Break handler on interrupt 1Bh.
void InstallCtrlBreakHandler();
