#pragma once
// The timer's line (IRQ0) of the 8259 interrupt controller.

bool PicTimerMasked();
bool PicTimerRequest();  // bit 0 of the request register: a tick waits
void PicSetTimerRequest(bool pending);
