#pragma once
// The game's colours, in one place. Every picture the generator draws takes its colours from
// here, so a change of look is a change in this file only.
#include <cstdint>

namespace gen {

struct Rgb {
  double r, g, b;
};

// An sRGB colour from 0xRRGGBB.
constexpr Rgb Hex(uint32_t v) {
  return Rgb{((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}
constexpr Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb Scale(Rgb a, double f) { return Rgb{a.r * f, a.g * f, a.b * f}; }
// The outline tint of a fill: the same hue, much darker.
constexpr Rgb Dark(Rgb a) { return Rgb{a.r * 0.52, a.g * 0.46, a.b * 0.44}; }
// The lower band of a solid object.
constexpr Rgb Shade(Rgb a) { return Scale(a, 0.84); }
// A lighter tint for highlights.
constexpr Rgb Light(Rgb a) { return Mix(a, Rgb{1, 1, 1}, 0.45); }

namespace pal {
// Sky and land.
constexpr Rgb kSkyTop = Hex(0x7EC8F2);
constexpr Rgb kSkyHorizon = Hex(0xDDF3FF);
constexpr Rgb kCloud = Hex(0xFFFFFF);
constexpr Rgb kCloudShade = Hex(0xCFE6F5);
constexpr Rgb kHillFar = Hex(0x8DBF7A);
constexpr Rgb kHillNear = Hex(0x6FA562);
constexpr Rgb kGround = Hex(0x5E8F3E);
constexpr Rgb kSunsetTop = Hex(0xF6A35B);
constexpr Rgb kSunsetHorizon = Hex(0xFBD7A1);
constexpr Rgb kDesert = Hex(0xE9C77B);
constexpr Rgb kNight = Hex(0x1E2A4F);
constexpr Rgb kSun = Hex(0xFFE27A);

// Bricks, light (weak) to dark (strong).
constexpr Rgb kStone[4] = {Hex(0xD9C7A3), Hex(0xBFA77A), Hex(0xA08657), Hex(0x7E6842)};
constexpr Rgb kSteel = Hex(0x9AA7B4);
constexpr Rgb kSteelLight = Hex(0xC9D3DC);
constexpr Rgb kSteelDark = Hex(0x5E6B78);
constexpr Rgb kSliding = Hex(0xB7B0A6);
constexpr Rgb kFlag = Hex(0xFFD23F);

// The two teams.
constexpr Rgb kTeam1 = Hex(0xE8553B);
constexpr Rgb kTeam1Light = Hex(0xFFB38A);
constexpr Rgb kTeam2 = Hex(0x3B7BE8);
constexpr Rgb kTeam2Light = Hex(0x8AC2FF);

// Pick-ups and effects.
constexpr Rgb kCoin = Hex(0xFFD23F);
constexpr Rgb kCoinRim = Hex(0xC98A00);
constexpr Rgb kWood = Hex(0xC58B4E);
constexpr Rgb kFireCore = Hex(0xFFF4B0);
constexpr Rgb kFireMid = Hex(0xFFB030);
constexpr Rgb kFireOuter = Hex(0xF0602A);
constexpr Rgb kSmoke = Hex(0x6E6A66);

// Interface.
constexpr Rgb kButtonPrimary = Hex(0xFFC93C);
constexpr Rgb kButtonGo = Hex(0x7CD05A);
constexpr Rgb kButtonBack = Hex(0xF0674F);
constexpr Rgb kButtonSecondary = Hex(0x5AB0F0);
constexpr Rgb kPanel = Hex(0xFFF6E0);
constexpr Rgb kPanelOutline = Hex(0x8A5A2B);
constexpr Rgb kWhite = Hex(0xFFFFFF);
constexpr Rgb kInk = Hex(0x4A2E14);  // dark brown text on light panels
constexpr double kDialogDimAlpha = 0.45;
constexpr double kShadowAlpha = 0.35;
}  // namespace pal

}  // namespace gen
