#pragma once
// Clock and process services that the game takes from the operating system.
#include <cstdint>

// Milliseconds since boot (CLOCK_MONOTONIC), wrapping like a 32-bit tick counter. Not time since
// start-up: seeds drawn from it must differ from run to run.
uint32_t GetTickCount();
