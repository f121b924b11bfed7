#pragma once
// Sizes of the host's pictures and the hot rectangles their buttons must show (client-area
// pixels of the start/end screens). The tests include this too.

namespace gen {

struct HostRect {
  int x, y, w, h;
};

constexpr int kHostScreenW = 544, kHostScreenH = 388;  // pc_01.png, pc_demo_04.png
constexpr int kFrameW = 640, kFrameH = 450;            // pc_demo_game_01.png
constexpr HostRect kFrameGame{147, 13, 480, 320};      // the game picture is drawn here
constexpr int kLogoW = 186, kLogoH = 136;              // res/Logo_01.png, centred at (147, 92)

constexpr HostRect kStartGame{356, 309, 151, 38};
constexpr HostRect kStartFullVersion{356, 240, 151, 38};
constexpr HostRect kStartHome{12, 5, 107, 70};

constexpr HostRect kEndHome{13, 3, 106, 77};
constexpr HostRect kEndFullVersion{356, 235, 153, 44};
constexpr HostRect kEndPellamor{216, 298, 59, 60};
constexpr HostRect kEndGumbletwirl{281, 298, 61, 60};
constexpr HostRect kEndMoreGames{356, 308, 153, 40};

}  // namespace gen
