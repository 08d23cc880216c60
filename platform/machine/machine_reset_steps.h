#pragma once
// The steps of a machine reset, one per device or table, called by ResetMachine
// in this order.
#include "platform/machine/machine.h"

void ClearAddressSpace();
void ResetMachineClock();
void ResetInterruptVectors();
void ResetInterruptDelivery();
void ResetPorts();
void ResetPit();
void ResetPic();
void ResetCgaPorts(AdapterProfile adapter);
void ResetBiosDataArea();
void ResetVideoBios(const MachineConfig& config);
void ResetKeyboardBios();
void ResetPrinterBios();
