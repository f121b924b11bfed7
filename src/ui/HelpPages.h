#pragma once
// The help pages: one picture each, drawn with its top-left corner at its place on the screen.
// The help screen turns through them; the loading screen shows one of them as a tip.

struct HelpPage {
  const char* image;  // in folder "res"
  int x, y;
};

constexpr int kHelpPageCount = 18;

inline constexpr HelpPage kHelpPages[kHelpPageCount] = {
    {"tips_01.png", 69, 35},           {"tutorial_pc.png", 65, 0},        {"tutorial_retry.png", 85, 95},
    {"tutorial_rescue.png", 83, 87},   {"tutorial_meat.png", 94, 72},     {"tutorial_cannon.png", 78, 48},
    {"tutorial_grenade.png", 77, 20},  {"tutorial_stick.png", 84, 60},    {"tutorial_gun.png", 84, 52},
    {"tutorial_brick.png", 77, 69},    {"tutorial_ball.png", 80, 57},     {"tutorial_nail.png", 79, 41},
    {"tutorial_hadoken.png", 81, 50},  {"tutorial_shoryuken.png", 82, 38}, {"tutorial_banana.png", 86, 56},
    {"tutorial_worm.png", 80, 56},     {"tutorial_teleport.png", 78, 57}, {"tutorial_vampire.png", 85, 52},
};
