// The host's pictures in the run folder: the start screen, the end screen and the play-screen
// frame, plus the maker's logo shown by the logo state.
#include <cmath>

#include "Art.h"
#include "HostLayout.h"
#include "MenuArt.h"
#include "host/WindowIconFiles.h"

namespace gen {
namespace {

void DrawButton(cairo_t* cr, const HostRect& r, Rgb fill, const char* label) {
  Button(cr, r.x, r.y, r.w, r.h, fill, label);
}

void LogoPlate(cairo_t* cr, const HostRect& r) {
  SolidStyle s;
  s.band = false;
  s.hasOutlineColor = true;
  s.outlineColor = Hex(0x2F6FC9);
  Solid(cr, [&](cairo_t* c) { RoundRect(c, r.x + 1, r.y + 1, r.w - 4, r.h - 4, 12); }, pal::kWhite, s);
  MakerLogo(cr, r.x + 3, r.y + 3, r.w - 8, r.h - 8);
}

bool StartScreen(const Context& ctx) {
  Canvas c(kHostScreenW, kHostScreenH);
  cairo_t* cr = c.cr();
  Meadow(cr, c.w(), c.h(), 300, 1);
  Sun(cr, 480, 150, 20);
  // The battlefield: a red fighter on its pile, a blue one across the field, a shell in flight.
  BrickPile(cr, 28, 352, 4, 3, 26, 0);
  BrickPile(cr, 226, 356, 3, 2, 26, 2);
  SteelBrick(cr, 150, 330, 26, 26);
  SteelBrick(cr, 176, 330, 26, 26);
  Creature(cr, 80, 274, 58, pal::kTeam1, pal::kTeam1Light, false, 0.6);
  Creature(cr, 265, 304, 58, pal::kTeam2, pal::kTeam2Light, true, 0.0);
  Shell(cr, 104, 236, 232, 206, 60);
  Burst(cr, 300, 250, 14);
  Title(cr, "BRAKMOLEN", 334, 62, 54);
  LabelStyle sub;
  sub.outline = Hex(0x2F6FC9);
  sub.shadow = true;
  Label(cr, "BRICKS, BOMBS AND BUDDIES!", 330, 118, 16, sub);
  LogoPlate(cr, kStartHome);
  DrawButton(cr, kStartFullVersion, pal::kButtonSecondary, "FULL VERSION");
  DrawButton(cr, kStartGame, pal::kButtonGo, "START GAME");
  return WritePng(ctx, "pc_01.png", c.ToImage());
}

bool EndScreen(const Context& ctx) {
  Canvas c(kHostScreenW, kHostScreenH);
  cairo_t* cr = c.cr();
  // The same field at sunset: the match is over.
  SkyGradient(cr, c.w(), 300, pal::kSunsetTop, pal::kSunsetHorizon);
  Sun(cr, 110, 250, 26);
  Rng rng(7);
  for (int i = 0; i < 4; ++i) Cloud(cr, rng.Uniform(0.1, 0.9) * c.w(), rng.Uniform(120, 200), rng.Uniform(20, 34));
  Hills(cr, c.w(), c.h(), 282, 46, 1.3, 2.4, pal::kHillFar);
  Hills(cr, c.w(), c.h(), 306, 26, 2.1, 0.8, pal::kHillNear);
  Hills(cr, c.w(), c.h(), 330, 8, 3.0, 1.0, pal::kGround);
  BrickPile(cr, 30, 370, 4, 2, 26, 1);
  Creature(cr, 70, 318, 54, pal::kTeam1, pal::kTeam1Light, false, 1.0);
  Creature(cr, 130, 320, 54, pal::kTeam2, pal::kTeam2Light, true, 1.0);
  Title(cr, "BRAKMOLEN", 332, 56, 58);
  Panel(cr, 150, 96, 380, 100, 14);
  LabelStyle ink;
  ink.fill = pal::kInk;
  ink.outlineWidth = 0;
  Label(cr, "THANKS FOR PLAYING!", 340, 124, 20, ink);
  LabelStyle small = ink;
  small.bold = false;
  Label(cr, "SEE YOU SOON ON THE", 340, 154, 13, small);
  Label(cr, "BRICK BATTLEFIELD!", 340, 174, 13, small);
  LabelStyle more;
  more.outline = Hex(0x2F6FC9);
  more.shadow = true;
  Label(cr, "MORE FROM TALVORINE", 279, 284, 11, more);
  LogoPlate(cr, kEndHome);
  DrawButton(cr, kEndFullVersion, pal::kButtonSecondary, "FULL VERSION");
  for (bool pellamor : {true, false}) {
    const HostRect& r = pellamor ? kEndPellamor : kEndGumbletwirl;
    OtherGameIcon(cr, pellamor, r.x + 1, r.y + 1, r.w - 4, r.h - 4);
  }
  DrawButton(cr, kEndMoreGames, pal::kButtonPrimary, "MORE GAMES");
  return WritePng(ctx, "pc_demo_04.png", c.ToImage());
}

// One row of the key panel: key caps, then what they do.
double KeyRow(cairo_t* cr, double x, double y, const std::vector<std::pair<std::string, double>>& keys,
              const std::string& what, double textX) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].first == "/") {
      LabelStyle ls;
      ls.fill = pal::kInk;
      ls.outlineWidth = 0;
      Label(cr, "OR", x + 9, y + 10, 10, ls);
      x += 20;
      continue;
    }
    KeyCap(cr, x, y, keys[i].second, 22, keys[i].first, 11);
    x += keys[i].second + 3;
  }
  LabelStyle ls;
  ls.fill = pal::kInk;
  ls.outlineWidth = 0;
  ls.align = 0;
  Label(cr, what, textX, y + 10, 12, ls);
  return x;
}

bool PlayFrame(const Context& ctx) {
  Canvas c(kFrameW, kFrameH);
  cairo_t* cr = c.cr();
  Meadow(cr, c.w(), c.h(), 330, 3);
  // Left column: the two teams face the screen from their brick towers.
  BrickPile(cr, 8, 340, 3, 4, 28, 1);
  Creature(cr, 50, 226, 54, pal::kTeam1, pal::kTeam1Light, false, 0.8);
  Creature(cr, 115, 352, 40, pal::kTeam2, pal::kTeam2Light, true, 0.0);
  // The screen bezel around the game picture.
  const HostRect& g = kFrameGame;
  SolidStyle bezel;
  bezel.shadowDx = 2;
  bezel.shadowDy = 3;
  bezel.hasOutlineColor = true;
  bezel.outlineColor = Hex(0x2A1A0C);
  bezel.bandFrom = 0.9;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, g.x - 9, g.y - 9, g.w + 18, g.h + 18, 14); }, Hex(0x8A5A2B), bezel);
  cairo_save(cr);
  RoundRect(cr, g.x - 4, g.y - 4, g.w + 8, g.h + 8, 8);
  SetColor(cr, Hex(0x4A2E14));
  cairo_fill(cr);
  cairo_rectangle(cr, g.x, g.y, g.w, g.h);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  // Rivets on the bezel.
  for (int i = 0; i < 4; ++i) {
    double rx = (i % 2 == 0) ? g.x - 4.5 : g.x + g.w + 4.5, ry = (i < 2) ? g.y - 4.5 : g.y + g.h + 4.5;
    Ellipse(cr, rx, ry, 2.5, 2.5);
    SetColor(cr, pal::kButtonPrimary);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Bottom: the title and the keys.
  Title(cr, "BRAKMOLEN", 150, 392, 40);
  LabelStyle sub;
  sub.outline = Hex(0x2F6FC9);
  sub.shadow = true;
  Label(cr, "KNOCK DOWN THEIR BRICKS!", 150, 428, 12, sub);
  Panel(cr, 300, 346, 334, 100, 12);
  const double tx = 494;
  KeyRow(cr, 312, 356, {{"\u2190", 22}, {"\u2192", 22}, {"\u2191", 22}, {"/", 0}, {"A", 22}, {"D", 22}, {"W", 22}},
         "MOVE AND JUMP", tx);
  KeyRow(cr, 312, 384, {{"ENTER", 46}, {"/", 0}, {"SPACE", 70}}, "FIRE", tx);
  KeyRow(cr, 312, 412, {{"ESC", 34}}, "EXIT", tx);
  return WritePng(ctx, "pc_demo_game_01.png", c.ToImage());
}

bool MakerLogoPicture(const Context& ctx) {
  Canvas c(kLogoW, kLogoH);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  MakerLogo(cr, 8, 6, kLogoW - 16, kLogoH - 12);
  return WritePng(ctx, "res/Logo_01.png", c.ToImage());
}

// The window's icons: the red fighter on its bricks with a shell on the way. The large one is
// drawn with the game's usual look; the small one is reduced to a round body with big eyes on
// one brick, at whole pixels, so it stays clear at 16 x 16.
Image LargeIcon() {
  const int side = WindowIconFiles::kLargeSide;
  Canvas c(side, side);
  cairo_t* cr = c.cr();
  StoneBrick(cr, 4, 44, 28, 18, pal::kStone[1], 3);
  StoneBrick(cr, 32, 44, 28, 18, pal::kStone[2], 8);
  Creature(cr, 27, 47, 38, pal::kTeam1, pal::kTeam1Light, false, 0.7);
  Shell(cr, 40, 18, 54, 12, 6);
  Sparkle(cr, 55, 31, 5, pal::kFlag);
  return c.ToImage();
}

Image SmallIcon() {
  const int side = WindowIconFiles::kSmallSide;
  Canvas c(side, side);
  cairo_t* cr = c.cr();
  SolidStyle flat;
  flat.shadowDx = flat.shadowDy = 0;
  flat.outline = 1;
  flat.band = false;
  Solid(cr, [](cairo_t* k) { RoundRect(k, 1.5, 11.5, 13, 4, 1); }, pal::kStone[1], flat);
  Solid(cr, [](cairo_t* k) { Ellipse(k, 8, 7, 6, 5.5); }, pal::kTeam1, flat);
  for (double ex : {5.5, 10.5}) {
    Ellipse(cr, ex, 6, 2, 2.3);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
    Ellipse(cr, ex + 0.6, 6.3, 0.8, 1.1);
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.1);
    cairo_fill(cr);
  }
  return c.ToImage();
}

bool WindowIcons(const Context& ctx) {
  bool ok = WritePng(ctx, WindowIconFiles::kLarge, LargeIcon());
  return WritePng(ctx, WindowIconFiles::kSmall, SmallIcon()) && ok;
}

bool HostPictures(const Context& ctx) {
  bool ok = StartScreen(ctx);
  ok = EndScreen(ctx) && ok;
  ok = PlayFrame(ctx) && ok;
  ok = MakerLogoPicture(ctx) && ok;
  ok = WindowIcons(ctx) && ok;
  return ok;
}

}  // namespace

BRAKGEN_STEP("host", HostPictures);

}  // namespace gen
