// The match screen's interface pictures ("ImgGameLev1.xml"): HUD buttons and icons, the weapon
// chooser, the selection frame, the character signs and the tutorial hint bubbles.
#include <cmath>

#include "MenuArt.h"
#include "MenuNames.h"

namespace gen {
namespace {

// Draws the pictures of the match screen in code, each on its own small canvas, and hands them
// over as one atlas. The drawing functions share no state: each builds a finished Image from its
// arguments, fixed coordinates and the palette. HudQuads calls them, files each result under its
// picture name, with a hot spot where the picture is not placed by its top-left corner, and then
// delivers the whole set against kHudQuads.
constexpr double kPi = 3.14159265358979323846;

Image Sign(int w, int h, Rgb fill) {
  Canvas c(w, h);
  SolidStyle s;
  s.shadowDx = 1;
  s.shadowDy = 1;
  // A triangle pointing down, with its tip under the middle of its top edge. For 22 x 26 the
  // corners are (2, 2) and (19, 2) and the tip is (10.5, 23); the margin at the right and bottom
  // leaves room for the outline and the one-pixel shadow.
  Solid(c.cr(),
        [&](cairo_t* k) {
          cairo_move_to(k, 2, 2);
          cairo_line_to(k, w - 3, 2);
          cairo_line_to(k, (w - 1) / 2.0, h - 3);
          cairo_close_path(k);
        },
        fill, s);
  return c.ToImage();
}

Image WeaponIcon(Weapon w) {
  Canvas c(44, 44);
  // The centre (22, 22) is repeated as the hot spot in HudQuads, so a change of cell size must be
  // made in both places.
  DrawWeapon(c.cr(), w, 22, 22, 38);
  return c.ToImage();
}

Image ChooserCell(bool disabled) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  // Both states use the same rounded square, so they line up when one is put in place of the
  // other. The disabled one is a dark layer at 60% opacity, which lets whatever lies beneath show
  // through.
  if (!disabled) {
    SolidStyle s;
    s.shadowDx = 0;
    s.shadowDy = 0;
    s.hasOutlineColor = true;
    s.outlineColor = pal::kPanelOutline;
    Solid(cr, [](cairo_t* k) { RoundRect(k, 3, 3, 58, 58, 10); }, pal::kPanel, s);
  } else {
    RoundRect(cr, 3, 3, 58, 58, 10);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.6);
    cairo_fill(cr);
    // A coin beside the price the chooser writes at the right.
    SolidStyle s;
    s.shadowDx = 0;
    s.shadowDy = 0;
    s.hasOutlineColor = true;
    s.outlineColor = pal::kCoinRim;
    Solid(cr, [](cairo_t* k) { Ellipse(k, 14, 42, 7, 7); }, pal::kCoin, s);
  }
  return c.ToImage();
}

// The selection frame around the chosen weapon: four frames of a slowly pulsing glow.
Image SelectionFrames() {
  Canvas c(48 * 4, 48);
  cairo_t* cr = c.cr();
  for (int f = 0; f < 4; ++f) {
    // Over the four frames the glow is 0.5, 1, 0.5 and 0, which gives the wide stroke an opacity
    // of 0.6, 0.75, 0.6 and 0.45. The next step would equal frame 0 again, so the cycle loops
    // without a jump.
    double glow = 0.5 + 0.5 * std::sin(f * kPi / 2);
    double x = f * 48;
    RoundRect(cr, x + 3, 3, 42, 42, 9);
    SetColor(cr, pal::kButtonPrimary, 0.45 + 0.3 * glow);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Stroking clears the path, so the outline is built again for the thin white line on top.
    RoundRect(cr, x + 3, 3, 42, 42, 9);
    SetColor(cr, pal::kWhite, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The sparkle moves a quarter turn per frame: right, bottom, left, top, because y grows
    // downwards. At radius 19 its centre stays 5 pixels inside the 48-pixel cell, which keeps it
    // out of the neighbouring frame.
    double a = f * kPi / 2;
    Sparkle(cr, x + 24 + std::cos(a) * 19, 24 + std::sin(a) * 19, 4, pal::kWhite);
  }
  return c.ToImage();
}

Image FireHint() {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  // A soft ring: clear out to radius 14, strongest halfway at 22.5 and clear again at 31. All
  // stops have the same colour and differ only in opacity, so the edges fade without a change of
  // tint.
  cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 14, 32, 32, 31);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.4, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.9, 0.4, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.4, 0);
  cairo_arc(cr, 32, 32, 31, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so the one made by the create call has to
  // be released here or it leaks.
  cairo_pattern_destroy(g);
  return c.ToImage();
}

Image Controls() {
  Canvas c(171, 57);
  // Left, right, up, in cell order. Angles turn clockwise on screen, so -pi/2 points up. The cells
  // are 57 wide, which puts the disc centres at x 27.5, 84.5 and 141.5.
  const double angles[3] = {kPi, 0, -kPi / 2};
  for (int i = 0; i < 3; ++i) ArrowDisc(c.cr(), 57 * i + 27.5, 27.5, 25, 25, pal::kButtonSecondary, angles[i]);
  return c.ToImage();
}

Image Fire() {
  Canvas c(88, 61);
  Button(c.cr(), 0, 0, 88, 61, pal::kButtonBack, "FIRE", 20);
  return c.ToImage();
}

Image PauseButton() {
  Canvas c(42, 48);
  cairo_t* cr = c.cr();
  Solid(cr, [](cairo_t* k) { Ellipse(k, 20, 27, 18, 18); }, pal::kButtonPrimary);
  // Runs for -1 and 1 only: bars from x 12.5 to 17.5 and from 22.5 to 27.5, even about the disc's
  // centre at 20.
  for (int i = -1; i <= 1; i += 2) {
    RoundRect(cr, 20 + i * 5 - 2.5, 19, 5, 15, 1.5);
    SetColor(cr, pal::kWhite);
    // Keeps the path so that the same bar can be outlined by the stroke below.
    cairo_fill_preserve(cr);
    SetColor(cr, Dark(pal::kButtonPrimary));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

Image WeaponTile() {
  Canvas c(62, 58);
  SolidStyle s;
  s.hasOutlineColor = true;
  s.outlineColor = pal::kPanelOutline;
  s.band = false;
  Solid(c.cr(), [](cairo_t* k) { RoundRect(k, 2, 2, 56, 52, 12); }, pal::kPanel, s);
  return c.ToImage();
}

Image ZoomTrack() {
  Canvas c(110, 20);
  cairo_t* cr = c.cr();
  RoundRect(cr, 2, 6, 106, 8, 4);
  cairo_set_source_rgba(cr, 0.15, 0.1, 0.05, 0.5);
  cairo_fill_preserve(cr);
  SetColor(cr, pal::kWhite, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return c.ToImage();
}

Image ZoomThumb() {
  Canvas c(16, 22);
  Solid(c.cr(), [](cairo_t* k) { RoundRect(k, 1.5, 1.5, 12, 18, 5); }, pal::kButtonPrimary);
  return c.ToImage();
}

Image ZoomButton(bool in) {
  Canvas c(30, 30);
  cairo_t* cr = c.cr();
  Solid(cr, [](cairo_t* k) { Ellipse(k, 14, 14, 12.5, 12.5); }, pal::kButtonSecondary);
  cairo_move_to(cr, 8, 14);
  cairo_line_to(cr, 20, 14);
  // The plus is the minus with an upright added to the same path, so a single TwoToneStroke call
  // draws both arms together.
  if (in) {
    cairo_move_to(cr, 14, 8);
    cairo_line_to(cr, 14, 20);
  }
  TwoToneStroke(cr, Dark(pal::kButtonSecondary), 5.5, pal::kWhite, 3);
  return c.ToImage();
}

Image PlayerIcon(Rgb body, Rgb light, bool faceLeft) {
  Canvas c(40, 28);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 40, 28);
  cairo_clip(cr);
  // The fighter stands at y 44, which is 16 pixels below the picture's bottom edge, so just its
  // upper part is seen.
  Creature(cr, 20, 44, 46, body, light, faceLeft, 0.0);
  cairo_restore(cr);
  return c.ToImage();
}

Image TimeIcon() {
  Canvas c(26, 36);
  cairo_t* cr = c.cr();
  SolidStyle s;
  s.shadowDx = 1;
  s.shadowDy = 1.5;
  Solid(cr, [](cairo_t* k) { RoundRect(k, 8, 1, 8, 5, 1.5); }, pal::kSteel, s);
  Solid(cr, [](cairo_t* k) { Ellipse(k, 12, 20, 11, 11); }, pal::kWhite, s);
  cairo_arc(cr, 12, 20, 8, 0, 2 * kPi);
  SetColor(cr, pal::kButtonSecondary);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Each hand starts with its own move to the dial's centre, so the two are separate lines in one
  // stroke.
  cairo_move_to(cr, 12, 20);
  cairo_line_to(cr, 12, 14);
  cairo_move_to(cr, 12, 20);
  cairo_line_to(cr, 16, 22);
  SetColor(cr, pal::kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return c.ToImage();
}

Image RetryButton() {
  Canvas c(56, 56);
  cairo_t* cr = c.cr();
  Solid(cr, [](cairo_t* k) { Ellipse(k, 26, 26, 24, 24); }, pal::kButtonGo);
  // Runs clockwise from -63 to 243 degrees, leaving a 54-degree gap centred on the top.
  cairo_arc(cr, 26, 27, 12, -kPi * 0.35, kPi * 1.35);
  TwoToneStroke(cr, Dark(pal::kButtonGo), 7, pal::kWhite, 4);
  // The point where the arc starts, about (31.4, 16.3). It repeats the arc's centre, radius and
  // start angle, so these must change together or the arrowhead comes away from the ring.
  double ax = 26 + 12 * std::cos(-kPi * 0.35), ay = 27 + 12 * std::sin(-kPi * 0.35);
  cairo_move_to(cr, ax - 7, ay - 5);
  cairo_line_to(cr, ax + 6, ay - 6);
  cairo_line_to(cr, ax + 2, ay + 7);
  cairo_close_path(cr);
  SetColor(cr, Dark(pal::kButtonGo));
  cairo_set_line_width(cr, 3);
  // The dark line goes first and the white fill covers its inner half, leaving a rim of 1.5
  // pixels.
  cairo_stroke_preserve(cr);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  return c.ToImage();
}

// A speech bubble with up to two lines, pointing down-left at what it explains.
Image HintBubble(int w, int h, const std::string& a, const std::string& b) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  SolidStyle s;
  s.band = false;
  s.hasOutlineColor = true;
  s.outlineColor = pal::kPanelOutline;
  Solid(cr,
        [&](cairo_t* k) {
          // The body ends at h - 12 and the tail reaches down to h - 3. For h 58 that is y 46 and
          // y 55.
          RoundRect(k, 2, 2, w - 6, h - 14, 12);
          cairo_move_to(k, 18, h - 13);
          cairo_line_to(k, 12, h - 3);
          cairo_line_to(k, 32, h - 13);
          cairo_close_path(k);
        },
        pal::kPanel, s);
  LabelStyle ls;
  ls.fill = pal::kInk;
  ls.outlineWidth = 0;
  // Both lines take the smaller of their two fitted sizes, so they match. An empty second line
  // counts as 12, the upper limit, and therefore does not shrink the first.
  double size = std::min(FitSize(a, 12, w - 20), b.empty() ? 12.0 : FitSize(b, 12, w - 20));
  // The middle of the body without the tail. For h 58 it is y 24, and two lines then sit at 16 and
  // 32.
  double mid = (h - 12) / 2.0 + 1;
  if (b.empty()) {
    Label(cr, a, (w - 4) / 2.0, mid, size, ls);
  } else {
    Label(cr, a, (w - 4) / 2.0, mid - 8, size, ls);
    Label(cr, b, (w - 4) / 2.0, mid + 8, size, ls);
  }
  return c.ToImage();
}

bool HudQuads(AtlasSink& sink) {
  Pictures p("match interface pictures");
  Image cur = Sign(22, 26, pal::kButtonPrimary), next = Sign(18, 20, pal::kWhite);
  // The signs stand on the character's head: hot spot at the middle of the bottom edge.
  p.Add("brakmolen_playscreen_current_character.png", cur, cur.w / 2.0, cur.h);
  p.Add("brakmolen_playscreen_next_character.png", next, next.w / 2.0, next.h);
  // The name is the middle part of the picture name and often differs from the enum: "exchange" is
  // kTeleport and "food" is kMeat. "cannon" becomes brakmolen_playscreen_weapon_cannon_icon.png.
  const struct {
    const char* name;
    Weapon w;
  } icons[] = {{"cannon", Weapon::kCannon},         {"grenade", Weapon::kGrenade},     {"stick", Weapon::kStick},
               {"gun", Weapon::kGun},               {"brick_creator", Weapon::kBrick}, {"prickly_ball", Weapon::kBall},
               {"nail", Weapon::kNail},             {"hadouken", Weapon::kHadouken},   {"banana", Weapon::kBanana},
               {"worm", Weapon::kWorm},             {"shoryuken", Weapon::kShoryuken}, {"blood_sucker", Weapon::kVampire},
               {"exchange", Weapon::kTeleport},     {"food", Weapon::kMeat}};
  for (const auto& i : icons) {
    // Icons are drawn centred on their cell.
    p.Add(std::string("brakmolen_playscreen_weapon_") + i.name + "_icon.png", WeaponIcon(i.w), 22, 22);
  }
  p.Add("brakmolen_playscreen_weapon_chooser_btn_backgrnd.png", ChooserCell(false));
  p.Add("brakmolen_playscreen_weapon_chooser_btn_disable.png", ChooserCell(true));
  p.Add("weapon_selected.png", SelectionFrames());
  p.Add("hint_02.png", FireHint(), 32, 32);
  // Singular and plural share one picture size, so changing between them does not move the layout.
  p.Add("shot_01.png", WordImage("SHOT", 50, 16, 13, Hex(0x2F5FA8)));
  p.Add("shots_01.png", WordImage("SHOTS", 50, 16, 13, Hex(0x2F5FA8)));
  p.Add("control_03.png", Controls());
  p.Add("fire_03.png", Fire());
  p.Add("brakmolen_playscreen_pause_btn.png", PauseButton());
  p.Add("brakmolen_playscreen_weapon_icon_backgrnd.png", WeaponTile());
  p.Add("brakmolen_playscreen_zoom_scrollbar_backgrnd.png", ZoomTrack());
  p.Add("brakmolen_playscreen_zoom_scrollbar_btn.png", ZoomThumb());
  p.Add("brakmolen_playscreen_zoomin_btn.png", ZoomButton(true));
  p.Add("brakmolen_playscreen_zoomout_btn.png", ZoomButton(false));
  p.Add("brakmolen_playscreen_player1_icon.png", PlayerIcon(pal::kTeam1, pal::kTeam1Light, false));
  p.Add("brakmolen_playscreen_player2_icon.png", PlayerIcon(pal::kTeam2, pal::kTeam2Light, true));
  p.Add("brakmolen_playscreen_time_icon.png", TimeIcon());
  p.Add("brakmolen_playscreen_level_label.png", WordImage("LEVEL", 70, 18, 14, Hex(0x2F5FA8)));
  p.Add("brakmolen_playscreen_retry_btn.png", RetryButton());
  p.Add("tutorial_t01.png", HintBubble(204, 64, "DRAG FROM YOUR FIGHTER TO AIM.", "A LONGER DRAG SHOOTS HARDER."));
  p.Add("tutorial_t03.png", HintBubble(204, 64, "DRAG FROM YOUR FIGHTER", "TO AIM THE SHOT."));
  p.Add("tutorial_t02.png", HintBubble(204, 58, "PRESS ENTER OR SPACE", "TO FIRE!"));
  // This bubble is wider because its first line is the longest; at 204 FitSize would have just 184
  // pixels to fit it into.
  p.Add("tutorial_t04.png", HintBubble(300, 58, "HOLD ENTER OR SPACE TO SET THE POWER,", "LET GO TO FIRE!"));
  p.Add("tutorial_t05.png", HintBubble(204, 58, "PRESS ENTER OR SPACE", "TO SHOOT!"));
  p.Add("tutorial_t07.png", HintBubble(204, 58, "TREASURE! GRAB THE COINS", "TO BUY SPECIAL WEAPONS."));
  p.Add("tutorial_t08.png", HintBubble(194, 58, "FOUR CHECKPOINTS", "TO GO!"));
  p.Add("tutorial_t09.png", HintBubble(204, 58, "BOOM! BLASTS BREAK BRICKS", "AND PUSH FIGHTERS AWAY."));
  p.Add("tutorial_t10.png", HintBubble(204, 58, "LAST CHECKPOINT!", "NOW FINISH THE STAGE."));
  // Comes last, since a picture added after it would not be part of the delivered set.
  return p.Deliver(sink, kHudQuads);
}

}  // namespace

BRAKGEN_ATLAS("ImgGameLev1.xml", "hud", HudQuads);

}  // namespace gen
