#pragma once
// Numbers the whole game shares.

// pi, as the float nearest to it.
constexpr float kPi = 3.14159265358979f;

// The game's timing runs at 60 frames a second: durations given in seconds are counted down in
// frames, and a frame of the match is this long.
constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
