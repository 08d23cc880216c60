#pragma once
// Helpers for the machine's tests: a machine freshly reset per test, BIOS calls
// in one line, and a console that brings scripted keys.
#include <gtest/gtest.h>

#include <deque>

#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"

inline Registers CallBios(Byte vector, Word ax, Word bx = 0, Word cx = 0, Word dx = 0) {
  Registers regs;
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  Intr(vector, regs);
  return regs;
}

inline MachineConfig ConfigFor(AdapterProfile adapter, Byte rows = 25) {
  MachineConfig config;
  config.adapter = adapter;
  config.rows = rows;
  return config;
}

// Keys come in one per wait, as a user types them; the waits are counted.
struct ScriptedConsole : HostConsole {
  std::deque<Word> keys;
  int presents = 0, waits = 0, beeps = 0;
  void Present() override { ++presents; }
  void WaitForInput(int) override {
    ++waits;
    if (keys.empty()) return;
    PushKeystroke(keys.front());
    keys.pop_front();
  }
  void Beep() override { ++beeps; }
};

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallHost(HostServices{});
    ResetMachine(MachineConfig{});
  }
  void TearDown() override { InstallHost(HostServices{}); }
};
