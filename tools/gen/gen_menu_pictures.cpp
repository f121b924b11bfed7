// Whole pictures in "res" that the menus read directly or through the temporary-image cache:
// the loading screen and bar, tips and help pages, the on-screen keyboards, the result
// pictures of the dialogs, the win screen and the other games' pages.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HostLayout.h"
#include "MenuArt.h"
#include "MenuNames.h"

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Outline colour shared by the titles of the help, controls and tips pages and by the stage
// banner, so a change here alters them together.
const Rgb kTitleInk = Hex(0x6B3A12);

// --- Loading ---------------------------------------------------------------------------------------

Image LoadingBackground() {
  Canvas c(480, 320);
  cairo_t* cr = c.cr();
  // The tips page and the controls page cover the middle (x 65 to 415, y 0 to 262) and the
  // loading bar the strip at the lower right: the sun and the bricks keep to the left of them.
  Meadow(cr, 480, 320, 250, 17, [](cairo_t* k) { Sun(k, 34, 46, 14); });
  BrickPile(cr, 8, 292, 3, 2, 24, 4);
  BrickPile(cr, 92, 296, 2, 1, 22, 6);
  // The strip under the loading bar.
  cairo_save(cr);
  // The shape runs 10 pixels past both sides and 12 past the bottom, so it shows as a band from y
  // 272 downward with its rounded corners almost wholly cut off. Being translucent and painted
  // last, it darkens whatever of the meadow and bricks lies under it.
  RoundRect(cr, -10, 272, 500, 60, 12);
  cairo_set_source_rgba(cr, 0.25, 0.16, 0.07, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  return c.ToImage();
}

Image LoadingBar() {
  Canvas c(kLoadingBarW, kLoadingBarH);
  cairo_t* cr = c.cr();
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  Solid(cr, [](cairo_t* k) { RoundRect(k, 1, 1, kLoadingBarW - 2, kLoadingBarH - 2, 6); }, pal::kButtonGo, s);
  // Diagonal stripes.
  cairo_save(cr);
  // Keeps the stripes 2 pixels inside the picture's edge, clear of the bar's rim; the restore
  // below lifts the clip again.
  RoundRect(cr, 2, 2, kLoadingBarW - 4, kLoadingBarH - 4, 5);
  cairo_clip(cr);
  // A stripe is 6 wide and leans right by the bar's full height, which makes 45 degrees, and the
  // step of 12 leaves a gap as wide as the stripe. The loop starts left of the bar and ends right
  // of it because the clip trims the slanted ends. The stripes form one path filled once, so the
  // white has the same strength throughout.
  for (int x = -16; x < kLoadingBarW + 16; x += 12) {
    cairo_move_to(cr, x, kLoadingBarH);
    cairo_line_to(cr, x + 6, kLoadingBarH);
    cairo_line_to(cr, x + 6 + kLoadingBarH, 0);
    cairo_line_to(cr, x + kLoadingBarH, 0);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
  cairo_fill(cr);
  cairo_restore(cr);
  return c.ToImage();
}

// --- Help pages ------------------------------------------------------------------------------------

enum class Path { kArc, kStraight, kNone };
// The page table fills this by position, so the order of the fields matters and a new one belongs
// at the end. Fields left out keep their defaults: the meat page gives weapon, path and false,
// which removes the foe but still shows the weapon. Pages whose prop is not kWeapon must still
// name a weapon, though it is not drawn.
struct HelpScene {
  Weapon weapon;
  Path path;
  bool foe = true;        // a blue target on the right
  bool tiedFriend = false;
  enum Prop { kWeapon, kNothing, kRetryButton } prop = kWeapon;  // what the middle of the scene shows
};

// Finds the smallest size that FitSize gives for the lines and uses it for the whole block, so one
// long line shrinks its neighbours too. The pitch stays fixed when that happens. An empty list
// draws nothing.
void TextLines(cairo_t* cr, const std::vector<std::string>& lines, double cx, double y0, double pitch, double size,
               double maxW) {
  LabelStyle ls;
  ls.fill = pal::kInk;
  ls.outlineWidth = 0;
  double s = size;
  for (const auto& l : lines) s = std::min(s, FitSize(l, size, maxW));
  for (size_t i = 0; i < lines.size(); ++i) Label(cr, lines[i], cx, y0 + i * pitch, s, ls);
}

// A small framed field scene: our fighter, the weapon on its way, maybe a foe.
void SceneBox(cairo_t* cr, double x, double y, double w, double h, const HelpScene& sc) {
  // The clip path is set in page coordinates before the translate; from there on the scene works
  // in its own 0 to w and 0 to h. The restore near the end undoes both together.
  cairo_save(cr);
  RoundRect(cr, x, y, w, h, 8);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  SkyGradient(cr, w, h, pal::kSkyTop, pal::kSkyHorizon);
  Cloud(cr, w * 0.7, h * 0.22, 14);
  Hills(cr, w, h, h - 14, 10, 1.2, 0.3, pal::kHillNear, false);
  double ground = h - 8;
  // The fighters grow with the box up to 44, a limit reached at a height of 88. A box 60 high
  // gives 30.
  double size = std::min(44.0, h * 0.5);
  BrickPile(cr, 6, ground + 2, 2, 1, 20, 2);
  // The 18 follows from the bricks: the pile's base at ground + 2 less one brick of 20 gives
  // ground - 18, where the fighter is placed. Change the brick size and this offset together.
  Creature(cr, 26, ground - 18, size, pal::kTeam1, pal::kTeam1Light, false, 0.7);
  if (sc.foe) {
    BrickPile(cr, w - 48, ground + 2, 2, 1, 20, 3);
    Creature(cr, w - 28, ground - 18, size, pal::kTeam2, pal::kTeam2Light, true, 0.0);
  }
  if (sc.tiedFriend) {
    Creature(cr, w * 0.55, ground, size * 0.9, pal::kTeam1, pal::kTeam1Light, true, 0.0);
    cairo_move_to(cr, w * 0.55 - 14, ground - size * 0.45);
    cairo_line_to(cr, w * 0.55 + 14, ground - size * 0.35);
    cairo_move_to(cr, w * 0.55 - 14, ground - size * 0.3);
    cairo_line_to(cr, w * 0.55 + 14, ground - size * 0.22);
    SetColor(cr, Hex(0xA9824F));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  double sx = 48, sy = ground - size * 0.9;
  // With a foe the flight ends just before it, 46 pixels from the right edge; without one it ends
  // at 60 percent of the width.
  double tx = sc.foe ? w - 46 : w * 0.6, ty = ground - size * 0.6;
  cairo_save(cr);
  // The dash pattern belongs to the drawing state, so the surrounding save and restore keep it
  // from reaching the weapon's own lines.
  double dash[2] = {4, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 2);
  double mx = (sx + tx) / 2, my = 10;
  if (sc.path == Path::kArc) {
    cairo_move_to(cr, sx, sy);
    // Both control points lie at height my, halfway between the middle and either end, which makes
    // the arc even. The curve itself stays below my: in a box 200 by 100 it runs from (48, 52.4)
    // to (154, 65.6) and passes x 101 at about y 22. That is why the weapon on an arc is placed at
    // my + 16, here 26, and not at my.
    cairo_curve_to(cr, sx + (mx - sx) * 0.5, my, tx - (tx - mx) * 0.5, my, tx, ty);
    cairo_stroke(cr);
  } else if (sc.path == Path::kStraight) {
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, tx, ty);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  double wx = sc.path == Path::kArc ? mx : (sx + tx) / 2, wy = sc.path == Path::kArc ? my + 16 : (sy + ty) / 2;
  // Without a flight path the midpoint has no meaning, so the prop moves to the middle of the box,
  // a little above half height.
  if (sc.path == Path::kNone) {
    wx = w * 0.5;
    wy = h * 0.4;
  }
  double ps = std::min(34.0, h * 0.36);
  if (sc.prop == HelpScene::kWeapon) {
    DrawWeapon(cr, sc.weapon, wx, wy, ps);
  } else if (sc.prop == HelpScene::kRetryButton) {
    // The retry button of the training screen, with a click mark.
    ArrowDisc(cr, wx, wy, ps * 0.6, ps * 0.6, pal::kButtonGo, 0);
    Sparkle(cr, wx + ps * 0.55, wy - ps * 0.5, 6, pal::kFlag);
  }
  cairo_restore(cr);
  cairo_save(cr);
  // The frame is stroked after the clip is gone and in page coordinates again. Inside the clip,
  // the outer half of its 2 pixel line would be cut away.
  RoundRect(cr, x, y, w, h, 8);
  SetColor(cr, pal::kPanelOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Title and text take fixed room and the scene gets what remains. Two lines need 40 pixels, so the
// box is h - 38 - 40 - 10, or h - 88. A third text line costs the scene another 16.
Image HelpPage(int w, int h, const std::string& title, const std::vector<std::string>& lines, const HelpScene& sc) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  Panel(cr, 0, 0, w, h, 14);
  LabelStyle ts;
  ts.fill = pal::kButtonPrimary;
  ts.outline = kTitleInk;
  ts.outlineWidth = 2.5;
  ts.shadow = true;
  Label(cr, title, w / 2.0, 22, FitSize(title, 20, w - 30), ts);
  double textH = lines.size() * 16.0 + 8;
  double boxY = 38, boxH = h - boxY - textH - 10;
  // Below 40 pixels the scene is dropped and the text kept. With two lines that happens under a
  // page height of 128; the lowest page in the table, RETRY, is 130 high and gets a box of 42.
  if (boxH >= 40) SceneBox(cr, 14, boxY, w - 19, boxH, sc);
  TextLines(cr, lines, w / 2.0, h - textH - 2 + 6, 16, 12, w - 28);
  return c.ToImage();
}

// The controls page: keys and mouse.
// The picture is drawn from the top of the screen; its panel starts below the top bar so the
// screen's title stays visible.
Image ControlsPage(int w, int h) {
  // The layout is tuned to the height of 262 passed by MenuPictures. Four rows of 27 starting at y
  // 90 put the mouse at 200 to 236, above the panel's bottom; a fifth row would push it to 263,
  // past the end of the picture.
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double top = 58;
  Panel(cr, 0, top, w, h - top, 14);
  LabelStyle ts;
  ts.fill = pal::kButtonPrimary;
  ts.outline = kTitleInk;
  ts.outlineWidth = 2.5;
  ts.shadow = true;
  Label(cr, "CONTROLS", w / 2.0, top + 18, 17, ts);
  LabelStyle ink;
  ink.fill = pal::kInk;
  ink.outlineWidth = 0;
  ink.align = 0;
  double y = top + 32;
  // Draws one line of key caps from pairs of label and width, then the action's name at x 212. The
  // label "/" is a marker: it prints OR, moves on by 20 and ignores its width. y is captured by
  // reference and grows with a call, so the order of the calls is the order on the page. The
  // widest row, ENTER or SPACE, ends at x 160; a longer one must stay clear of 212.
  auto row = [&](const std::vector<std::pair<std::string, double>>& keys, const std::string& what) {
    double x = 20;
    for (const auto& k : keys) {
      if (k.first == "/") {
        LabelStyle o = ink;
        o.align = 0.5;
        Label(cr, "OR", x + 9, y + 11, 10, o);
        x += 20;
        continue;
      }
      KeyCap(cr, x, y, k.second, 24, k.first, 11);
      x += k.second + 3;
    }
    Label(cr, what, 212, y + 11, 12, ink);
    y += 27;
  };
  row({{"\u2190", 24}, {"\u2192", 24}, {"/", 0}, {"A", 24}, {"D", 24}}, "WALK");
  row({{"\u2191", 24}, {"/", 0}, {"W", 24}}, "JUMP");
  row({{"ENTER", 48}, {"/", 0}, {"SPACE", 66}}, "FIRE");
  row({{"ESC", 36}}, "EXIT");
  // The mouse.
  double mx = 40, my = y + 2;
  SolidStyle ms;
  ms.shadowDx = 0;
  ms.shadowDy = 2;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, mx - 12, my, 24, 36, 12); }, Hex(0xF4F1EA), ms);
  cairo_move_to(cr, mx, my);
  cairo_line_to(cr, mx, my + 14);
  cairo_move_to(cr, mx - 12, my + 14);
  cairo_line_to(cr, mx + 12, my + 14);
  SetColor(cr, Hex(0x6F675C));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Fills the left button alone, after the dividing lines, to mark it as the one to click.
  RoundRect(cr, mx - 11, my + 1, 11, 13, 5);
  SetColor(cr, pal::kButtonPrimary);
  cairo_fill(cr);
  Label(cr, "CLICK THE BUTTONS ON SCREEN,", 70, my + 6, 11, ink);
  Label(cr, "DRAG FROM YOUR FIGHTER TO AIM,", 70, my + 20, 11, ink);
  Label(cr, "HOLD FIRE TO SET THE POWER.", 70, my + 34, 11, ink);
  return c.ToImage();
}

Image TipsPage(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  Panel(cr, 0, 0, w, h, 14);
  LabelStyle ts;
  ts.fill = pal::kButtonPrimary;
  ts.outline = kTitleInk;
  ts.outlineWidth = 2.5;
  ts.shadow = true;
  Label(cr, "TIPS", w / 2.0, 24, 22, ts);
  const char* tips[] = {"BREAK THE BRICKS UNDER YOUR FOES.", "HIGH GROUND GIVES YOU LONGER SHOTS.",
                        "EACH TURN LASTS 30 SECONDS.", "GRAB COINS TO BUY SPECIAL WEAPONS.",
                        "STEEL BRICKS NEVER BREAK."};
  LabelStyle ink;
  ink.fill = pal::kInk;
  ink.outlineWidth = 0;
  ink.align = 0;
  // Every tip at one size, with as much room to the right edge as the stars have to the left.
  const double textX = 42, margin = 24;
  double size = 13;
  for (const char* tip : tips) size = std::min(size, FitSize(tip, 13, w - textX - margin));
  // The 5 is written apart from the tips array, so change them together. Rows are 32 apart from y
  // 60 to 188; a sixth would land at 220, on the bottom edge of the 227 high page.
  for (int i = 0; i < 5; ++i) {
    double y = 60 + i * 32;
    Sparkle(cr, 26, y, 8, i % 2 ? pal::kButtonSecondary : pal::kButtonGo);
    Label(cr, tips[i], textX, y, size, ink);
  }
  // The fighter stands on the panel's floor, inside its frame.
  Creature(cr, w - 44, h - 10, 36, pal::kTeam1, pal::kTeam1Light, true, 1.0);
  return c.ToImage();
}

// x and y are the margins of the page on the 480 by 320 screen. MenuPictures works out the
// picture's size from them, so a larger margin means a smaller picture.
struct HelpDef {
  const char* file;
  int x, y;
  const char* title;
  std::vector<std::string> lines;
  HelpScene scene;
};

// --- Keyboards -------------------------------------------------------------------------------------

void KeyboardBase(cairo_t* cr, int w, int h) {
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  s.band = false;
  s.highlight = false;
  s.hasOutlineColor = true;
  s.outlineColor = pal::kPanelOutline;
  s.outline = 3;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, 1.5, 1.5, w - 3, h - 3, 14); }, Hex(0xE8D9B8), s);
}

void TextField(cairo_t* cr, double x, double y, double w, double h) {
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  s.band = false;
  s.highlight = false;
  s.hasOutlineColor = true;
  s.outlineColor = pal::kPanelOutline;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, x, y, w, h, 8); }, Hex(0x3A2A1A), s);
}

// Key rows are listed in screen coordinates and top is subtracted when drawing: the first row at
// 97 lands at 54, below the text field that ends at 48. The x values need no shift. With top 43
// and a height of 277 the picture reaches the bottom of a 320 high screen.
Image TextKeyboard() {
  const int top = 43;  // the picture is drawn at (0, 43)
  Canvas c(480, 277);
  cairo_t* cr = c.cr();
  KeyboardBase(cr, 480, 277);
  TextField(cr, 12, 6, 456, 42);
  const char* rows[4] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM", "1234567890"};
  const int y[4] = {97, 134, 171, 203};
  const int xs[4][10] = {{27, 73, 118, 160, 203, 245, 291, 332, 372, 415},
                         {48, 91, 134, 178, 222, 266, 311, 354, 397, 0},
                         {38, 81, 127, 172, 217, 264, 310, 0, 0, 0},
                         {25, 66, 108, 152, 194, 236, 280, 326, 372, 415}};
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; rows[r][i]; ++i) KeyCap(cr, xs[r][i], y[r] - top, 38, 31, std::string(1, rows[r][i]), 15);
  }
  // Shares the third row's height. The last letter there ends at x 348, which leaves room for this
  // wider key at 380.
  KeyCap(cr, 380, 171 - top, 53, 31, "\u2190", 18);
  return c.ToImage();
}

Image PasswordKeyboard() {
  const int top = 62;
  Canvas c(480, 175);
  cairo_t* cr = c.cr();
  KeyboardBase(cr, 480, 175);
  TextField(cr, 130, 8, 220, 40);
  // The same x positions as the number row of TextKeyboard, so the digits stand in the same
  // columns on both pictures.
  const int xs[10] = {25, 66, 108, 152, 194, 236, 280, 326, 372, 415};
  const char* digits = "1234567890";
  for (int i = 0; i < 10; ++i) KeyCap(cr, xs[i], 124 - top, 38, 31, std::string(1, digits[i]), 15);
  return c.ToImage();
}

Image WifiList() {
  Canvas c(480, 218);
  cairo_t* cr = c.cr();
  Panel(cr, 8, 6, 410, 206, 12);
  // Five lines split the panel into six rows of 33.5 pixels. They are gathered into one path and
  // stroked once below.
  for (int i = 1; i < 6; ++i) {
    cairo_move_to(cr, 20, 6 + i * 33.5);
    cairo_line_to(cr, 404, 6 + i * 33.5);
  }
  SetColor(cr, pal::kPanelOutline, 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return c.ToImage();
}

// --- Results ---------------------------------------------------------------------------------------

void Confetti(cairo_t* cr, int w, int h, uint32_t seed) {
  Rng rng(seed);
  const Rgb cols[4] = {pal::kButtonPrimary, pal::kButtonGo, pal::kButtonSecondary, pal::kButtonBack};
  for (int i = 0; i < 26; ++i) {
    double x = rng.Uniform(4, w - 4), y = rng.Uniform(4, h * 0.6);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.Uniform(0, kPi));
    cairo_rectangle(cr, -3, -1.5, 6, 3);
    SetColor(cr, cols[i % 4]);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Measures are in units of s / 60, so the cup scales as a whole: its rim is 58 units above bottom,
// or about 97 pixels for s = 100. The handles are stroked before the cup, which then hides their
// inner halves.
void Trophy(cairo_t* cr, double cx, double bottom, double s) {
  const Rgb gold = Hex(0xFFC83D);
  double u = s / 60;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, cx - 16 * u, bottom - 10 * u, 32 * u, 10 * u, 2 * u); }, pal::kWood);
  Solid(cr, [&](cairo_t* k) { RoundRect(k, cx - 4 * u, bottom - 22 * u, 8 * u, 13 * u, 2 * u); }, gold);
  cairo_save(cr);
  for (int i = -1; i <= 1; i += 2) {
    // Without a new sub-path, cairo_arc would join the second handle to the first with a straight
    // line, and the stroke would show it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + i * 20 * u, bottom - 46 * u, 7 * u, 0, 2 * kPi);
  }
  SetColor(cr, Dark(gold));
  cairo_set_line_width(cr, 4 * u);
  cairo_stroke(cr);
  cairo_restore(cr);
  Solid(cr,
        [&](cairo_t* k) {
          cairo_move_to(k, cx - 22 * u, bottom - 58 * u);
          cairo_line_to(k, cx + 22 * u, bottom - 58 * u);
          cairo_curve_to(k, cx + 22 * u, bottom - 30 * u, cx + 8 * u, bottom - 22 * u, cx, bottom - 22 * u);
          cairo_curve_to(k, cx - 8 * u, bottom - 22 * u, cx - 22 * u, bottom - 30 * u, cx - 22 * u, bottom - 58 * u);
          cairo_close_path(k);
        },
        gold);
  Sparkle(cr, cx, bottom - 44 * u, 8 * u, pal::kWhite);
}

// A fighter knocked flat, with stars over its head.
void Knocked(cairo_t* cr, double cx, double ground, double size, Rgb body, Rgb light) {
  cairo_save(cr);
  cairo_translate(cr, cx, ground);
  // After a quarter turn to the left, x points up the page and y points right. The offset of size
  // * 0.45 along x therefore lifts the lying figure off the ground, 27 pixels for a size of 60,
  // and its head end points left. The stars come after the restore, so they use plain coordinates
  // and gather over that left side.
  cairo_rotate(cr, -kPi / 2);
  Creature(cr, size * 0.45, 0, size, body, light, false, 0.0);
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) Sparkle(cr, cx - size * 0.55 + i * 9, ground - size * 0.8 - (i % 2) * 4, 4, pal::kFlag);
}

// Team picks the colours and the confetti seed, win picks the scene. Sizes follow the height up to
// a limit: a win at 140 high would give 86.8 and is held to 86, while a loss at 94 high gives
// 58.3, under its limit of 64.
Image PlayerResult(int w, int h, bool team1, bool win) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  Rgb body = team1 ? pal::kTeam1 : pal::kTeam2, light = team1 ? pal::kTeam1Light : pal::kTeam2Light;
  double ground = h - 8;
  cairo_save(cr);
  Ellipse(cr, w / 2.0, ground - 2, w * 0.42, 8);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
  if (win) {
    Confetti(cr, w, h, team1 ? 3 : 4);
    Trophy(cr, w / 2.0 + 40, ground, 62);
    Creature(cr, w / 2.0 - 26, ground - 6, std::min(86.0, h * 0.62), body, light, false, 1.0);
  } else {
    Knocked(cr, w / 2.0, ground - 4, std::min(64.0, h * 0.62), body, light);
    // A little rain cloud.
    Cloud(cr, w / 2.0 + 6, 16, 16);
  }
  return c.ToImage();
}

Image BothLose(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // At 198 by 66 the figures are about 41 long and their centres 83 apart, so they lie side by
  // side without touching.
  Knocked(cr, w * 0.3, h - 6, h * 0.62, pal::kTeam1, pal::kTeam1Light);
  Knocked(cr, w * 0.72, h - 6, h * 0.62, pal::kTeam2, pal::kTeam2Light);
  return c.ToImage();
}

Image TrainingWin(int w, int h, Weapon wp) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // Pictures higher than about 63 keep the weapon 24 pixels above the bottom; shorter ones use 62
  // percent of the height. A height of 112 gives 88, while 56 gives 34.7 because 32 would be less.
  double cy = std::max(h * 0.62, h - 24.0);
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, cy, 2, w / 2.0, cy, w * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9);
  // The glow ends fully transparent at half the width, and cairo carries that last colour on
  // beyond the radius. The rectangle filled with it therefore shows no visible edge at the sides.
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  DrawWeapon(cr, wp, w / 2.0, cy, std::min(w - 8.0, 40.0));
  Sparkle(cr, 7, cy - 20, 4, pal::kWhite);
  Sparkle(cr, w - 7, cy - 14, 3.5, pal::kWhite);
  return c.ToImage();
}

Image TrainingLose(int w, int h, Weapon wp) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  double cx = w / 2.0, cy = h * 0.62;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, 0.5);
  // The origin has been moved to the weapon's position, so it is drawn at 0, 0 and tilts in place
  // by half a radian, about 29 degrees. The size limit matters for the 42 wide picture, which gets
  // 32 instead of 40. The smoke follows the restore and is not tilted.
  DrawWeapon(cr, wp, 0, 0, std::min(w - 10.0, 40.0));
  cairo_restore(cr);
  // A grey puff: the shot fizzled.
  for (int i = 0; i < 3; ++i) {
    Ellipse(cr, cx - 8 + i * 8, cy - 24 - (i % 2) * 5, 7, 6);
    cairo_set_source_rgba(cr, pal::kSmoke.r, pal::kSmoke.g, pal::kSmoke.b, 0.55);
    cairo_fill(cr);
  }
  return c.ToImage();
}

Image MissionScene(int w, int h, int level, bool win) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  RoundRect(cr, 2, 2, w - 4, h - 4, 14);
  cairo_clip(cr);
  const Rgb tops[4] = {pal::kSkyTop, pal::kSunsetTop, Hex(0xF2C46B), pal::kNight};
  const Rgb bottoms[4] = {pal::kSkyHorizon, pal::kSunsetHorizon, Hex(0xFBE7B5), Hex(0x4A5C9A)};
  // Selects the same entry from both sky tables. Won stages cycle through the four looks, so
  // levels 0 and 4 share one; a lost mission uses the night sky whatever its level. Level also
  // shifts the hills, which sets stages with the same sky apart.
  int look = win ? (level % 4) : 3;
  SkyGradient(cr, w, h, tops[look], bottoms[look]);
  Hills(cr, w, h, h - 34, 18, 1.3, 0.5 + level, pal::kHillFar);
  Hills(cr, w, h, h - 16, 8, 2.4, 1.0 + level, look == 2 ? pal::kDesert : pal::kGround);
  if (win) {
    Confetti(cr, w, h, 10 + level);
    // The checkpoint flag of the stage just cleared.
    cairo_move_to(cr, w - 60, h - 18);
    cairo_line_to(cr, w - 60, h - 92);
    SetColor(cr, Hex(0x6B4A1A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    SolidStyle fs;
    fs.shadowDx = 0;
    fs.shadowDy = 0;
    Solid(cr,
          [&](cairo_t* k) {
            cairo_move_to(k, w - 58, h - 92);
            cairo_line_to(k, w - 24, h - 82);
            cairo_line_to(k, w - 58, h - 70);
            cairo_close_path(k);
          },
          pal::kFlag, fs);
    int team = 1 + level % 3;
    // Draws one fighter more than team says, so two to four appear: level 0 gives two, level 2
    // gives four and level 3 starts again at two. They stand 40 apart, and odd ones are raised by
    // 8.
    for (int i = 0; i < team + 1; ++i) {
      Creature(cr, 44 + i * 40, h - 16 - (i % 2) * 8, 50, pal::kTeam1, pal::kTeam1Light, false, i % 2 ? 1.0 : 0.6);
    }
    // Position and seed both follow the level, so the pile differs from stage to stage. It is
    // painted after the fighters and covers whatever it overlaps.
    BrickPile(cr, 150 + level * 4, h - 8, 3, 2, 22, level);
    LabelStyle ts;
    ts.fill = pal::kButtonPrimary;
    ts.outline = kTitleInk;
    ts.outlineWidth = 2.5;
    ts.shadow = true;
    Label(cr, "STAGE " + std::to_string(level + 1) + " CLEAR!", w / 2.0, 24, 20, ts);
  } else {
    Cloud(cr, w / 2.0, 30, 30);
    cairo_save(cr);
    for (int i = 0; i < 8; ++i) {
      cairo_move_to(cr, w / 2.0 - 30 + i * 8, 48);
      cairo_line_to(cr, w / 2.0 - 34 + i * 8, 60);
    }
    cairo_set_source_rgba(cr, 0.6, 0.75, 1, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    Knocked(cr, w / 2.0, h - 18, 52, pal::kTeam1, pal::kTeam1Light);
    Creature(cr, w - 60, h - 16, 48, pal::kTeam2, pal::kTeam2Light, true, 1.0);
  }
  cairo_restore(cr);
  cairo_save(cr);
  // Retraces the clip's outline after the clip has been lifted, so the full 3 pixel line shows and
  // covers the cut edges of the scene.
  RoundRect(cr, 2, 2, w - 4, h - 4, 14);
  SetColor(cr, pal::kPanelOutline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  return c.ToImage();
}

Image WinAll(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  Confetti(cr, w, h, 99);
  cairo_save(cr);
  // The glow is laid over the confetti and tints it, while the trophy and fighters come later and
  // stay in full colour.
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h * 0.55, 4, w / 2.0, h * 0.55, w * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.93, 0.55, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.93, 0.55, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  Trophy(cr, w / 2.0, h - 8, 100);
  Creature(cr, w / 2.0 - 70, h - 8, 60, pal::kTeam1, pal::kTeam1Light, false, 1.0);
  Creature(cr, w / 2.0 + 70, h - 8, 60, pal::kTeam1, pal::kTeam1Light, true, 1.0);
  return c.ToImage();
}

Image EndGame() {
  Canvas c(480, 320);
  cairo_t* cr = c.cr();
  SkyGradient(cr, 480, 320, pal::kNight, Hex(0x5A6FB5));
  // Fireworks.
  const double fw[4][3] = {{90, 70, 30}, {390, 60, 34}, {250, 40, 22}, {160, 130, 18}};
  const Rgb cols[4] = {pal::kButtonPrimary, pal::kButtonBack, pal::kButtonGo, pal::kButtonSecondary};
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    for (int k = 0; k < 12; ++k) {
      double a = k * kPi / 6;
      cairo_move_to(cr, fw[i][0] + std::cos(a) * fw[i][2] * 0.3, fw[i][1] + std::sin(a) * fw[i][2] * 0.3);
      cairo_line_to(cr, fw[i][0] + std::cos(a) * fw[i][2], fw[i][1] + std::sin(a) * fw[i][2]);
    }
    SetColor(cr, cols[i]);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  Hills(cr, 480, 320, 270, 30, 1.3, 0.8, Scale(pal::kHillFar, 0.8));
  Hills(cr, 480, 320, 296, 12, 2.2, 1.4, Scale(pal::kGround, 0.85));
  Title(cr, "CONGRATULATIONS!", 240, 110, 34);
  LabelStyle sub;
  sub.outline = Hex(0x2F5FA8);
  sub.shadow = true;
  Label(cr, "YOU CLEARED EVERY STAGE!", 240, 150, 16, sub);
  Trophy(cr, 240, 280, 96);
  Creature(cr, 160, 284, 56, pal::kTeam1, pal::kTeam1Light, false, 1.0);
  Creature(cr, 320, 284, 56, pal::kTeam2, pal::kTeam2Light, true, 1.0);
  // Leave the back button's corner to the layout below.
  cairo_save(cr);
  // The clear operator erases to transparent whatever the source colour is, so this must stay the
  // last drawing step. The rectangle runs past the bottom edge, which leaves just its upper
  // corners rounded. The restore brings back normal painting.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  RoundRect(cr, 0, 262, 140, 70, 10);
  cairo_fill(cr);
  cairo_restore(cr);
  return c.ToImage();
}

// The other games' pages; the tiles at (305, 50) and (385, 50) show the two games' icons.
Image MoreGamesPage(bool pellamor) {
  Canvas c(480, 320);
  cairo_t* cr = c.cr();
  Rgb top = pellamor ? Hex(0x7E4FB8) : Hex(0x2A9D8F);
  SkyGradient(cr, 480, 320, top, Mix(top, pal::kWhite, 0.6));
  Rng rng(pellamor ? 5 : 6);
  for (int i = 0; i < 20; ++i) {
    double r = rng.Uniform(4, 14);
    Ellipse(cr, rng.Uniform(0, 300), rng.Uniform(0, 320), r, r);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
  }
  const char* name = pellamor ? "PELLAMOR" : "GUMBLETWIRL";
  // Limited to 270 wide around x 150, the title spans at most 15 to 285 and stays clear of the
  // tiles that begin at 305.
  Title(cr, name, 150, 60, FitSize(name, 40, 270));
  // Big art of the game.
  OtherGameIcon(cr, pellamor, 70, 100, 160, 150);
  LabelStyle ls;
  ls.outline = Dark(top);
  ls.shadow = true;
  Label(cr, "ANOTHER GAME BY TALVORINE", 150, 274, 13, ls);
  // The tiles' windows: the page's own game is lit.
  OtherGameIcon(cr, true, 313, 58, 56, 66);
  OtherGameIcon(cr, false, 393, 58, 56, 66);
  cairo_save(cr);
  // Both icons are painted first, then a dark sheet goes over the tile of the game that the page
  // is not about. Its rectangle must match the icon's position and size above.
  RoundRect(cr, pellamor ? 393 : 313, 58, 56, 66, 8);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  LabelStyle small = ls;
  Label(cr, "PELLAMOR", 342, 140, 10, small);
  Label(cr, "GUMBLETWIRL", 422, 140, FitSize("GUMBLETWIRL", 10, 76), small);
  return c.ToImage();
}

// Draws the pictures one after another and passes them through put, which writes the file under
// "res" and remembers its name. At the end the names are compared with kMenuFiles, so a picture
// added here must be added to that list as well. A failed write does not stop the run, but it
// makes the step return false.
bool MenuPictures(const Context& ctx) {
  std::vector<std::string> made;
  bool ok = true;
  auto put = [&](const std::string& file, const Image& img) {
    made.push_back(file);
    // WritePng stands on the left on purpose of evaluation: with ok first, one failure would
    // short-circuit the expression and the later pictures would not be written.
    ok = WritePng(ctx, "res/" + file, img) && ok;
  };
  put("loading_bg_01.png", LoadingBackground());
  put("loading_01.png", LoadingBar());
  put("tips_01.png", TipsPage(342, 227));
  // 350 wide and 262 high is the area that LoadingBackground keeps clear, x 65 to 415 and y 0 to
  // 262. A change of size here affects that layout too.
  put("tutorial_pc.png", ControlsPage(350, 262));

  const HelpDef pages[] = {
      {"tutorial_retry.png", 85, 95, "RETRY", {"MISSED? PRESS RETRY", "TO PLAY THE LEVEL AGAIN."},
       {Weapon::kGrenade, Path::kNone, false, false, HelpScene::kRetryButton}},
      {"tutorial_rescue.png", 83, 87, "RESCUE", {"WALK UP TO A TIED-UP FRIEND", "TO SET THEM FREE."},
       {Weapon::kGrenade, Path::kNone, false, true, HelpScene::kNothing}},
      {"tutorial_meat.png", 94, 72, "MEAT", {"EAT IT TO GET YOUR", "LIFE BACK."}, {Weapon::kMeat, Path::kNone, false}},
      {"tutorial_cannon.png", 78, 48, "EGG LAUNCHER", {"A FAST SHOT THAT BURSTS", "WHERE IT HITS."},
       {Weapon::kCannon, Path::kArc}},
      {"tutorial_grenade.png", 77, 20, "GRENADE", {"IT BOUNCES AROUND AND", "BLOWS UP AFTER A FEW SECONDS."},
       {Weapon::kGrenade, Path::kArc}},
      {"tutorial_stick.png", 84, 60, "STICK", {"WALK UP CLOSE AND SWING", "TO KNOCK A FOE AWAY."},
       {Weapon::kStick, Path::kNone}},
      {"tutorial_gun.png", 84, 52, "HANDGUN", {"SHOOTS IN A STRAIGHT LINE.", "A HEAD SHOT HURTS THE MOST."},
       {Weapon::kGun, Path::kStraight}},
      {"tutorial_brick.png", 77, 69, "BRICK MAKER", {"BUILDS A STONE BRICK", "WHERE YOU AIM."},
       {Weapon::kBrick, Path::kNone}},
      {"tutorial_ball.png", 80, 57, "PRICKLY BALL", {"IT ROLLS AND BOUNCES AND", "HURTS WHOEVER IT TOUCHES."},
       {Weapon::kBall, Path::kArc}},
      {"tutorial_nail.png", 79, 41, "NAILS", {"SCATTERS SHARP NAILS.", "STEPPING ON THEM HURTS!"},
       {Weapon::kNail, Path::kArc}},
      {"tutorial_hadoken.png", 81, 50, "HADOUKEN", {"A FIREBALL THAT FLIES", "STRAIGHT AT YOUR FOE."},
       {Weapon::kHadouken, Path::kStraight}},
      {"tutorial_shoryuken.png", 82, 38, "SHORYUKEN", {"JUMP UP WITH A RISING PUNCH", "THAT SENDS FOES FLYING."},
       {Weapon::kShoryuken, Path::kNone}},
      {"tutorial_banana.png", 86, 56, "BANANERANG", {"IT CURVES THROUGH THE AIR", "LIKE A BOOMERANG."},
       {Weapon::kBanana, Path::kArc}},
      {"tutorial_worm.png", 80, 56, "WORM EGG", {"HATCHES WORMS THAT CRAWL", "TO YOUR FOES AND BITE."},
       {Weapon::kWorm, Path::kArc}},
      {"tutorial_teleport.png", 78, 57, "EXCHANGE", {"SWAP PLACES WITH", "ANOTHER FIGHTER."},
       {Weapon::kTeleport, Path::kNone}},
      {"tutorial_vampire.png", 85, 52, "BLOOD SUCKER", {"BITE A FOE NEXT TO YOU", "AND TAKE SOME OF ITS LIFE."},
       {Weapon::kVampire, Path::kNone}},
  };
  for (const auto& pg : pages) {
    // Centred on the screen, clear of the bottom bar (page buttons, back button, loading bar).
    int w = 480 - 2 * pg.x, h = std::min(320 - 2 * pg.y, 262 - pg.y);
    put(pg.file, HelpPage(w, h, pg.title, pg.lines, pg.scene));
  }

  put("button_keyboard.png", TextKeyboard());
  put("button_password_keyboard.png", PasswordKeyboard());
  put("WIFI_contentBG.png", WifiList());

  put("player1_w_01.png", PlayerResult(192, 140, true, true));
  put("player1_l_01.png", PlayerResult(222, 94, true, false));
  put("player2_w_01.png", PlayerResult(212, 140, false, true));
  put("player2_l_01.png", PlayerResult(228, 92, false, false));
  put("player_2l_01.png", BothLose(198, 66));
  put("training_w_grenade.png", TrainingWin(48, 112, Weapon::kGrenade));
  put("training_w_cannon.png", TrainingWin(52, 82, Weapon::kCannon));
  put("training_w_gun.png", TrainingWin(52, 78, Weapon::kGun));
  put("training_w_ball.png", TrainingWin(52, 56, Weapon::kBall));
  put("training_w_banana.png", TrainingWin(48, 76, Weapon::kBanana));
  put("training_l_grenade.png", TrainingLose(98, 64, Weapon::kGrenade));
  put("training_l_cannon.png", TrainingLose(90, 94, Weapon::kCannon));
  put("training_l_gun.png", TrainingLose(66, 92, Weapon::kGun));
  put("training_l_ball.png", TrainingLose(82, 82, Weapon::kBall));
  put("training_l_banana.png", TrainingLose(42, 92, Weapon::kBanana));
  for (int i = 0; i < 8; ++i) {
    char name[32];
    // Levels count from 0 and file names from 1, matching the number on the stage banner. The
    // fourth picture is 20 pixels higher than the others.
    std::snprintf(name, sizeof name, "mission_win_%02d.png", i + 1);
    put(name, MissionScene(288, i == 3 ? 160 : 140, i, true));
  }
  put("winAll_01.png", WinAll(240, 140));
  put("mission_lose_01.png", MissionScene(288, 140, 0, false));
  put("end_game.png", EndGame());
  put("moregames_gumtw_01.png", MoreGamesPage(false));
  put("moregames_pellamor_01.png", MoreGamesPage(true));
  std::vector<std::string> listed(std::begin(kMenuFiles), std::end(kMenuFiles));
  // The comparison comes first so that it also runs after a failed write. The step succeeds when
  // the names match and the writes went well.
  return SameNames("menu pictures", made, listed) && ok;
}

}  // namespace

// Outside the unnamed namespace, this ties the step's name to MenuPictures, which has no direct
// caller here.
BRAKGEN_STEP("menu-pictures", MenuPictures);

}  // namespace gen
