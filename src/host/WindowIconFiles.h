#pragma once
// The files of the window's icon in the working directory, which the data generator draws.
// The desktop shows the large one in task switchers and docks and shrinks it for title bars;
// the small one is drawn for 16 pixels.

struct WindowIconFiles {
  static constexpr const char* kLarge = "pc_icon_01.png";
  static constexpr const char* kSmall = "pc_icon_small_01.png";
  static constexpr int kLargeSide = 64;
  static constexpr int kSmallSide = 16;
};
