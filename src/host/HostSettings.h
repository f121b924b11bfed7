#pragma once
// The settings the host takes from the game's configuration.
#include <string>

// The frame-rate value (frames per second the loop may reach), as configured; the host falls
// back to 70 when it is not a positive number.
float TicksForDebugSetting();

// The profile's value for a key, or an empty string when it has none.
std::string ProfileSetting(const char* key);
