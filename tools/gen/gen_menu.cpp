// The screen layouts' pictures ("ImgMenu.xml"): backgrounds, button bodies, their label
// pictures, the top bar and its titles, words and panels. Every one is drawn at a top-left
// position, so every hot spot is (0, 0).
#include <algorithm>
#include <cmath>

#include "MenuArt.h"
#include "MenuNames.h"

namespace gen {
namespace {

// Draws the pictures of the menu screens and delivers them as one atlas. Each drawing function
// paints a canvas of its own and returns an Image; those with scattered detail use a random
// generator with a fixed seed, so the pattern is repeatable. Most of the text buttons are split
// into a blank body and a separate label picture, tied together by the body's colour, while others
// have their caption drawn in. MenuQuads runs all of this, pairs each result with its picture name
// and ends with Deliver. The loading background is the exception: it is added by file name and not
// drawn here.
constexpr double kPi = 3.14159265358979323846;
// Shared by the top bar's outline and grain, the bar titles and the VS signs, so a change here
// recolours them all.
const Rgb kWoodDark = Hex(0x6B3A12);

// --- Backgrounds ---------------------------------------------------------------------------------

Image SplashBackground() {
  Canvas c(480, 320);
  cairo_t* cr = c.cr();
  // The sun sits low over the hills, clear of the title above and the button board to the right.
  Meadow(cr, 480, 320, 240, 11, [](cairo_t* k) { Sun(k, 292, 150, 16); });
  // The pile is three bricks of 26 high on a base at y 300, so its top is 300 - 78 = 222, the
  // height at which the red fighter stands. Four bricks across from x 16 put the middle at 68, the
  // fighter's x. Move a pile and its fighter together. The blue one follows the same rule: 302 -
  // 52 = 250.
  BrickPile(cr, 16, 300, 4, 3, 26, 3);
  SteelBrick(cr, 150, 274, 26, 26);
  BrickPile(cr, 200, 302, 3, 2, 26, 5);
  Creature(cr, 68, 222, 54, pal::kTeam1, pal::kTeam1Light, false, 0.7);
  Creature(cr, 240, 250, 54, pal::kTeam2, pal::kTeam2Light, true, 0.0);
  Shell(cr, 92, 190, 196, 150, 50);
  Burst(cr, 262, 196, 12);
  Title(cr, "BRAKMOLEN", 168, 56, 46);
  LabelStyle sub;
  sub.outline = Hex(0x2F6FC9);
  sub.shadow = true;
  Label(cr, "BRICKS, BOMBS AND BUDDIES!", 168, 100, 13, sub);
  // A soft board behind the menu buttons.
  cairo_save(cr);
  // The board spans x 334 to 476. It is only 55% opaque, so the meadow stays visible behind the
  // buttons.
  RoundRect(cr, 334, 26, 142, 284, 16);
  cairo_set_source_rgba(cr, 1, 0.97, 0.88, 0.55);
  cairo_fill_preserve(cr);
  SetColor(cr, pal::kPanelOutline, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  return c.ToImage();
}

Image VsBackground() {
  Canvas c(480, 320);
  cairo_t* cr = c.cr();
  Meadow(cr, 480, 320, 236, 12);
  // The piles end above the bottom row of buttons (BACK from y 269), so no button hides them.
  BrickPile(cr, 18, 264, 4, 2, 26, 1);
  // Mirrors the left pile about the screen's middle at x 240: both leave 18 pixels at the side.
  // Two bricks of 26 above y 264 give the 212 on which both fighters stand.
  BrickPile(cr, 358, 264, 4, 2, 26, 2);
  Creature(cr, 70, 212, 62, pal::kTeam1, pal::kTeam1Light, false, 0.8);
  Creature(cr, 410, 212, 62, pal::kTeam2, pal::kTeam2Light, true, 0.8);
  // Sparks where the two sides' lines meet, behind the buttons.
  Burst(cr, 130, 150, 10);
  Burst(cr, 352, 150, 10);
  LabelStyle vs;
  vs.fill = pal::kButtonPrimary;
  vs.outline = kWoodDark;
  vs.outlineWidth = 3;
  vs.shadow = true;
  Label(cr, "VS", 118, 118, 30, vs);
  Label(cr, "VS", 364, 118, 30, vs);
  return c.ToImage();
}

Image MapSelectBackground() {
  Canvas c(480, 320);
  cairo_t* cr = c.cr();
  Meadow(cr, 480, 320, 250, 13);
  // A light veil keeps lists and thumbnails readable.
  cairo_rectangle(cr, 0, 0, 480, 320);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_fill(cr);
  return c.ToImage();
}

Image HelpCreditBackground() {
  Canvas c(480, 320);
  cairo_t* cr = c.cr();
  SkyGradient(cr, 480, 320, Hex(0x2B3F7A), Hex(0x6A8FD0));
  // The fixed seed gives the same stars on each run.
  Rng rng(21);
  for (int i = 0; i < 46; ++i) {
    // The draws are taken in the order x, y, radius, with the opacity following below. Adding,
    // removing or swapping one shifts the sequence and so moves every later star.
    double x = rng.Uniform(0, 480), y = rng.Uniform(0, 200), r = rng.Uniform(0.6, 1.6);
    Ellipse(cr, x, y, r, r);
    cairo_set_source_rgba(cr, 1, 1, 0.9, rng.Uniform(0.4, 0.9));
    cairo_fill(cr);
  }
  Sparkle(cr, 420, 60, 7, pal::kFlag);
  Sparkle(cr, 64, 110, 5, pal::kFlag);
  // Painted from far to near, so each range covers the foot of the one behind it. The usual
  // daytime colours are darkened by a factor to suit the night sky.
  Hills(cr, 480, 320, 262, 40, 1.2, 0.4, Scale(pal::kHillFar, 0.75));
  Hills(cr, 480, 320, 286, 20, 2.0, 1.7, Scale(pal::kHillNear, 0.75));
  Hills(cr, 480, 320, 306, 6, 3.0, 1.0, Scale(pal::kGround, 0.8));
  return c.ToImage();
}

// --- Buttons -------------------------------------------------------------------------------------

Image ArrowButton(int w, int h, Rgb fill, double angle) {
  Canvas c(w, h);
  // The disc keeps clear of the right and bottom edges, where its shadow falls. 40 x 40 gives
  // centre 19 and radius 18, so it spans 1 to 37. Unequal sides give an oval: 60 x 36 has radii 28
  // and 16. The angle turns the arrow clockwise from pointing right.
  ArrowDisc(c.cr(), (w - 2) / 2.0, (h - 2) / 2.0, (w - 4) / 2.0, (h - 4) / 2.0, fill, angle);
  return c.ToImage();
}

// The weapon cards of the training screen, all five courses in a row. Every card's name is
// written at one size, the largest at which each line of every name fits the card; a long name
// takes two lines.
constexpr int kTrainingIconW = 84, kTrainingIconH = 100;

// Everything that differs between two training cards. There must be at least one line, because
// TrainingIcon subtracts 1 from the unsigned line count. The tile colour also gives the dark tone
// used for the lettering.
struct TrainingCard {
  const char* picture;
  Weapon weapon;
  std::vector<std::string> lines;
  Rgb tile;
};

// Built on the first call and then shared by reference. The size search and the drawing loop both
// read this list, so a card added here also takes part in choosing the common label size.
const std::vector<TrainingCard>& TrainingCards() {
  static const std::vector<TrainingCard> cards = {
      {"trainingIcon_grenade.png", Weapon::kGrenade, {"GRENADE"}, pal::kButtonGo},
      {"trainingIcon_cannon.png", Weapon::kCannon, {"EGG", "LAUNCHER"}, pal::kButtonPrimary},
      {"trainingIcon_gun.png", Weapon::kGun, {"HANDGUN"}, pal::kButtonSecondary},
      {"trainingIcon_ball.png", Weapon::kBall, {"PRICKLY", "BALL"}, pal::kButtonBack},
      {"trainingIcon_banana.png", Weapon::kBanana, {"BANANERANG"}, pal::kButtonSecondary},
  };
  return cards;
}

// The largest size a name may have, and the card's width less 10 pixels, which is 74.
constexpr double kCardLabelSize = 13, kCardLabelWidth = kTrainingIconW - 10;

// Starts from the upper limit and keeps the smallest fit over all lines of all cards. If one name
// fitted only at 10, all the cards would be lettered at 10.
double TrainingCardLabelSize() {
  double size = kCardLabelSize;
  for (const TrainingCard& card : TrainingCards())
    for (const std::string& line : card.lines) size = std::min(size, FitSize(line, kCardLabelSize, kCardLabelWidth));
  return size;
}

Image TrainingIcon(const TrainingCard& card) {
  Canvas c(kTrainingIconW, kTrainingIconH);
  cairo_t* cr = c.cr();
  // The middle of the tile, which spans x 1 to 81, and not of the canvas, which is wider to hold
  // the shadow.
  const double cx = (kTrainingIconW - 2) / 2.0, cy = 37;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, 1, 1, kTrainingIconW - 4, kTrainingIconH - 4, 13); }, card.tile);
  // A bright disc behind the weapon.
  cairo_save(cr);
  Ellipse(cr, cx, cy, 26, 26);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  DrawWeapon(cr, card.weapon, cx, cy, 40);
  const double size = TrainingCardLabelSize(), pitch = size + 1;
  // Centres the block of lines on y 80, whatever their number. One line sits at 80; two lines at
  // size 12 have a pitch of 13 and sit at 73.5 and 86.5.
  const double top = kTrainingIconH - 20 - pitch * (card.lines.size() - 1) / 2.0;
  for (size_t i = 0; i < card.lines.size(); ++i) Label(cr, card.lines[i], cx, top + pitch * i, size, Dark(card.tile));
  return c.ToImage();
}

// A switch of the settings screen under its two-line caption, showing its state.
Image SettingSwitch(const char* line1, const char* line2, bool on) {
  Canvas c(108, 74);
  cairo_t* cr = c.cr();
  LabelStyle cap;
  cap.fill = pal::kWhite;
  cap.outline = Dark(pal::kButtonSecondary);
  // Each caption line is fitted by itself to 104 of the 108 pixels, so a long line can come out
  // smaller than its partner.
  Label(cr, line1, 54, 7, FitSize(line1, 11, 104), cap);
  Label(cr, line2, 54, 21, FitSize(line2, 11, 104), cap);
  // The state colour is used twice: for the track and, darkened, for the word on it.
  Rgb fill = on ? pal::kButtonGo : Hex(0xB9B2A8);
  // The corner radius of 20 is half the height of 40, which makes the ends full half circles.
  Solid(cr, [&](cairo_t* k) { RoundRect(k, 6, 30, 92, 40, 20); }, fill);
  // The knob rests 22 pixels from either end of the track, which runs from x 6 to 98. The word
  // below takes the side the knob leaves free.
  double kx = on ? 76 : 28;
  SolidStyle knob;
  knob.shadowDx = 0;
  knob.shadowDy = 1.5;
  Solid(cr, [&](cairo_t* k) { Ellipse(k, kx, 49, 15, 15); }, pal::kWhite, knob);
  Label(cr, on ? "ON" : "OFF", on ? 38 : 68, 49, 14, Dark(fill));
  return c.ToImage();
}

// The setting: shot power set by holding the fire button.
Image PowerToggle(bool on) { return SettingSwitch("HOLD FIRE TO", "SET THE POWER", on); }

// The plate the settings screen writes the player's name on; a pencil says it can be changed.
Image NamePlate() {
  constexpr int w = 220, h = 35;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  SolidStyle s;
  s.band = false;
  s.hasOutlineColor = true;
  s.outlineColor = Hex(0xE9DCC0);
  s.shadowDx = 0;
  s.shadowDy = 2;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, 1, 1, w - 3, h - 3, 9); }, Hex(0x3B2A1C), s);
  // The pencil, slanted, at the right end.
  cairo_save(cr);
  // Moves the origin to the pencil's place and turns it by an eighth, so the pencil can be drawn
  // lying flat along the x axis. Its point at (10, 0) ends up facing the upper right.
  cairo_translate(cr, w - 20, h / 2.0 - 1);
  cairo_rotate(cr, -kPi / 4);
  Solid(cr, [](cairo_t* k) { RoundRect(k, -9, -3, 14, 6, 1.5); }, pal::kButtonPrimary);
  cairo_move_to(cr, 5, -3);
  cairo_line_to(cr, 10, 0);
  cairo_line_to(cr, 5, 3);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xF2D6A2));
  cairo_fill(cr);
  // The rubber overlaps the body's end at -9 by one pixel, so no gap shows between them.
  cairo_rectangle(cr, -11, -3, 3, 6);
  SetColor(cr, pal::kButtonBack);
  cairo_fill(cr);
  // Undoes the shift and the turn; anything drawn later would otherwise be slanted too.
  cairo_restore(cr);
  return c.ToImage();
}

// A framed window for a game tile of the more-games screen; the screen's picture shows the
// game's icon through it.
Image MoreGamesTile() {
  Canvas c(74, 84);
  cairo_t* cr = c.cr();
  SolidStyle s;
  s.band = false;
  s.highlight = false;
  s.outline = 2;
  cairo_save(cr);
  // An outer and an inner rounded rectangle in one path, 6 pixels apart on all sides. They make up
  // the frame and its window.
  RoundRect(cr, 2, 2, 68, 78, 12);
  RoundRect(cr, 8, 8, 56, 66, 8);
  // With the even-odd rule the area inside both rectangles is left unpainted, whichever way the
  // two are wound. That is what keeps the window transparent. The rule belongs to the saved state,
  // so the restore below puts the former one back.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, pal::kButtonPrimary);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  // The fill used up the path, so both rectangles are added again, and one stroke then edges the
  // frame outside and inside.
  RoundRect(cr, 2, 2, 68, 78, 12);
  RoundRect(cr, 8, 8, 56, 66, 8);
  SetColor(cr, Dark(pal::kButtonPrimary));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_save(cr);
  RoundRect(cr, 3, 3, 66, 20, 10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  return c.ToImage();
}

// A big menu choice with a symbol at its left.
Image BigChoice(const char* label, Rgb fill, int symbol) {
  Canvas c(192, 60);
  cairo_t* cr = c.cr();
  ButtonBody(cr, 0, 0, 192, 60, fill);
  // The symbols are drawn relative to this point, so it moves any of them as a whole. Its y is
  // also the label's, which keeps the two level.
  double sx = 30, sy = 28;
  cairo_save(cr);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 3);
  // Symbols 0, 1 and 2 have their own branch, and any other number draws the arrow and door.
  if (symbol == 0) {  // a globe
    cairo_arc(cr, sx, sy, 13, 0, 2 * kPi);
    cairo_stroke(cr);
    // The meridian and the equator go into a new path with a thinner line than the globe's rim.
    Ellipse(cr, sx, sy, 6, 13);
    cairo_move_to(cr, sx - 13, sy);
    cairo_line_to(cr, sx + 13, sy);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else if (symbol == 1) {  // radio waves
    for (int i = 1; i <= 3; ++i) {
      // Without a new sub-path, cairo would draw a straight line from the end of one arc to the
      // start of the next.
      cairo_new_sub_path(cr);
      // Quarter circles opening upwards, from -135 to -45 degrees, with radii 6, 12 and 18. All
      // are centred on the dot at (30, 38).
      cairo_arc(cr, sx, sy + 10, i * 6.0, -0.75 * kPi, -0.25 * kPi);
    }
    cairo_stroke(cr);
    Ellipse(cr, sx, sy + 10, 2.5, 2.5);
    cairo_fill(cr);
  } else if (symbol == 2) {  // a house (host)
    cairo_move_to(cr, sx - 13, sy);
    cairo_line_to(cr, sx, sy - 12);
    cairo_line_to(cr, sx + 13, sy);
    // The walls start 3 pixels above the eaves, close to where the sloping roof passes x 9 on
    // either side, so walls and roof appear to meet.
    cairo_move_to(cr, sx - 9, sy - 3);
    cairo_line_to(cr, sx - 9, sy + 12);
    cairo_line_to(cr, sx + 9, sy + 12);
    cairo_line_to(cr, sx + 9, sy - 3);
    cairo_stroke(cr);
  } else {  // an arrow into a door (join)
    cairo_rectangle(cr, sx + 2, sy - 12, 11, 24);
    cairo_move_to(cr, sx - 14, sy);
    // The shaft ends at sx + 4, two pixels beyond the door's left edge at sx + 2, so the arrow
    // reads as going in.
    cairo_line_to(cr, sx + 4, sy);
    cairo_move_to(cr, sx - 2, sy - 6);
    cairo_line_to(cr, sx + 4, sy);
    cairo_line_to(cr, sx - 2, sy + 6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The label is centred at 112 with up to 124 pixels of width, so it stays between x 50 and 174.
  // The symbols reach about x 43, which leaves a gap between the two.
  Label(cr, label, 112, 28, FitSize(label, 16, 124), Dark(fill));
  return c.ToImage();
}

Image SymbolKeys() {
  // The four symbol keys of the room-name keyboard (hit areas 38 px apart from x 161).
  Canvas c(160, 31);
  const char* keys[4] = {"_", "-", ".", "@"};
  // Paired with the keys by index. The steps are uneven, and the last cap ends at 121 + 38 = 159,
  // inside the 160-pixel picture.
  const int xs[4] = {0, 41, 79, 121};
  for (int i = 0; i < 4; ++i) KeyCap(c.cr(), xs[i], 0, 38, 31, keys[i], 16);
  return c.ToImage();
}

Image BackspaceKey() {
  Canvas c(53, 31);
  KeyCap(c.cr(), 0, 0, 53, 31, "\u2190", 18);
  return c.ToImage();
}

// --- Top bar ---------------------------------------------------------------------------------------

Image TopBar() {
  Canvas c(198, 62);
  cairo_t* cr = c.cr();
  // One outline serves both the board and the clip for its grain, so the two cannot drift apart.
  // It starts at y -4, above the picture, which cuts off the top edge and makes the board seem to
  // hang from the top of the screen.
  auto path = [](cairo_t* k) {
    cairo_move_to(k, 1, -4);
    cairo_line_to(k, 195, -4);
    cairo_line_to(k, 195, 40);
    cairo_curve_to(k, 195, 52, 190, 57, 178, 57);
    cairo_line_to(k, 18, 57);
    cairo_curve_to(k, 6, 57, 1, 52, 1, 40);
    cairo_close_path(k);
  };
  SolidStyle s;
  s.hasOutlineColor = true;
  s.outlineColor = kWoodDark;
  s.bandFrom = 0.8;
  Solid(cr, path, pal::kWood, s);
  // Plank grain.
  cairo_save(cr);
  // The clip keeps the grain lines, which run the full width, within the rounded lower corners.
  // The restore after the stroke lifts it again; otherwise it would also apply to the nails.
  path(cr);
  cairo_clip(cr);
  SetColor(cr, kWoodDark, 0.25);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 3; ++i) {
    // The lines lie at y 13.5, 28.5 and 43.5. With a width of 1, the half pixel makes each fill
    // exactly one row of pixels instead of blurring over two.
    cairo_move_to(cr, 0, 13.5 + i * 15);
    cairo_line_to(cr, 198, 13.5 + i * 15);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  for (double x : {10.0, 186.0}) {
    Ellipse(cr, x, 48, 2.2, 2.2);
    SetColor(cr, pal::kFlag);
    cairo_fill(cr);
  }
  return c.ToImage();
}

// Titles and subtitles differ in height, letter size and colour, and the caller gives just the
// width each text needs.
Image BarTitle(const char* text, int w) { return WordImage(text, w, 22, 19, kWoodDark); }
Image BarSubtitle(const char* text, int w) { return WordImage(text, w, 18, 14, kWoodDark, Hex(0xFFE9A8)); }

// --- Panels ----------------------------------------------------------------------------------------

Image Underline() {
  Canvas c(212, 6);
  cairo_t* cr = c.cr();
  // Fades in over the first fifth and out over the last, so it is solid from about x 42 to 170.
  // The gradient uses the same coordinates as the bar, so its end must change with the bar's
  // length.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 212, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.3, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.2, 1, 0.85, 0.3, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 0.85, 0.3, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.3, 0);
  RoundRect(cr, 0, 1, 212, 4, 2);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  return c.ToImage();
}

Image BigStone() {
  Canvas c(358, 188);
  cairo_t* cr = c.cr();
  SolidStyle s;
  s.shadowDx = 3;
  s.shadowDy = 4;
  s.outline = 3;
  Solid(cr,
        [](cairo_t* k) {
          // The corners are deliberately uneven. The outline reaches x 351 and y 182, and the rest
          // of the 358 x 188 picture holds the thick outline and the shadow.
          cairo_move_to(k, 22, 6);
          cairo_line_to(k, 330, 3);
          cairo_curve_to(k, 348, 4, 352, 18, 351, 40);
          cairo_line_to(k, 348, 150);
          cairo_curve_to(k, 347, 172, 336, 180, 318, 180);
          cairo_line_to(k, 36, 182);
          cairo_curve_to(k, 14, 182, 5, 170, 6, 150);
          cairo_line_to(k, 4, 34);
          cairo_curve_to(k, 4, 14, 10, 6, 22, 6);
          cairo_close_path(k);
        },
        pal::kStone[1], s);
  Rng rng(77);
  // Faint specks over the face, at 22% opacity. Their ranges stop short of the stone's outermost
  // edges.
  for (int i = 0; i < 160; ++i) {
    Ellipse(cr, rng.Uniform(16, 340), rng.Uniform(14, 172), rng.Uniform(0.8, 2.2), rng.Uniform(0.6, 1.6));
    SetColor(cr, Dark(pal::kStone[1]), 0.22);
    cairo_fill(cr);
  }
  cairo_save(cr);
  SetColor(cr, Dark(pal::kStone[1]), 0.7);
  cairo_set_line_width(cr, 1.5);
  // Two separate cracks in one path. A single stroke paints the half-transparent colour once, so
  // the bends do not come out darker.
  cairo_move_to(cr, 300, 12);
  cairo_line_to(cr, 292, 30);
  cairo_line_to(cr, 298, 44);
  cairo_move_to(cr, 30, 160);
  cairo_line_to(cr, 46, 150);
  cairo_line_to(cr, 52, 162);
  cairo_stroke(cr);
  cairo_restore(cr);
  return c.ToImage();
}

Image FileListBackground() {
  Canvas c(300, 140);
  cairo_t* cr = c.cr();
  Panel(cr, 0, 0, 300, 140, 10);
  cairo_save(cr);
  // Rows are 30 high and begin at y 4. Bands lie behind the second and fourth rows, at 34 and 94.
  // The fifth row begins at 124 and is cut short by the picture's end at 140.
  for (int i = 0; i < 5; ++i) {
    if (i % 2 == 1) {
      cairo_rectangle(cr, 5, 4 + 30 * i, 288, 30);
      SetColor(cr, pal::kPanelOutline, 0.08);
      cairo_fill(cr);
    }
    // The first row needs no divider, as the panel's own edge bounds it. The half pixel keeps the
    // others one crisp row thick.
    if (i > 0) {
      cairo_move_to(cr, 8, 4 + 30 * i + 0.5);
      cairo_line_to(cr, 290, 4 + 30 * i + 0.5);
      SetColor(cr, pal::kPanelOutline, 0.25);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  return c.ToImage();
}

// --- Labels ----------------------------------------------------------------------------------------

struct LabelDef {
  const char* name;
  const char* text;
  // The height also decides the letter size in the loop that draws these.
  int w, h;
  // The colour of the button body the label lies on; it has to match the body drawn for that
  // button.
  Rgb host;
};

bool MenuQuads(AtlasSink& sink) {
  Pictures p("ImgMenu.xml pictures");
  p.Add("BG_splash.png", SplashBackground());
  p.Add("BG_vsMode.png", VsBackground());
  p.Add("BG_mapSelect.png", MapSelectBackground());
  p.Add("BG_helpCreditScore.png", HelpCreditBackground());
  // The only picture here taken by file name, with its size given as 480 x 320.
  p.AddWhole("loading_bg_01.png", "loading_bg_01.png", 480, 320);

  // Bodies without text. The label table further down names the same btn colours, so one body can
  // carry many different words.
  p.Add("button_short_a.png", ButtonImage(kShortW, kShortH, btn::kShortA));
  p.Add("button_short_b.png", ButtonImage(kShortW, kShortH, btn::kShortB));
  p.Add("button_short_c.png", ButtonImage(kShortW, kShortH, btn::kShortC));
  {
    // Drawn in place because the gold body alone has sparkles. The block keeps the canvas local.
    Canvas c(kShortW, kShortH);
    ButtonBody(c.cr(), 0, 0, kShortW, kShortH, btn::kGold);
    Sparkle(c.cr(), 12, 10, 6, pal::kWhite);
    Sparkle(c.cr(), kShortW - 14, kShortH - 12, 4, pal::kWhite);
    p.Add("button_gold.png", c.ToImage());
  }
  p.Add("button_long_a.png", ButtonImage(kLongW, kLongH, btn::kLongA));
  p.Add("button_long_b.png", ButtonImage(kLongW, kLongH, btn::kLongB));
  p.Add("button_long_c.png", ButtonImage(kLongW, kLongH, btn::kLongC));
  p.Add("button_left.png", ArrowButton(40, 40, pal::kButtonPrimary, kPi));
  p.Add("button_right.png", ArrowButton(40, 40, pal::kButtonPrimary, 0));
  p.Add("button_up.png", ArrowButton(40, 40, pal::kButtonSecondary, -kPi / 2));
  p.Add("button_down.png", ArrowButton(40, 40, pal::kButtonSecondary, kPi / 2));
  p.Add("brakmolen_menu_scroll_up_btn.png", ArrowButton(30, 30, pal::kButtonSecondary, -kPi / 2));
  p.Add("brakmolen_menu_scroll_down_btn.png", ArrowButton(30, 30, pal::kButtonSecondary, kPi / 2));
  for (const TrainingCard& card : TrainingCards()) p.Add(card.picture, TrainingIcon(card));
  // For the switches, 01 is off and 02 is on. Both states are the same size, so one can replace
  // the other in place.
  p.Add("settings_power_01.png", PowerToggle(false));
  p.Add("settings_power_02.png", PowerToggle(true));
  p.Add("settings_sound_01.png", SettingSwitch("SOUND", "EFFECTS", false));
  p.Add("settings_sound_02.png", SettingSwitch("SOUND", "EFFECTS", true));
  p.Add("settings_music_01.png", SettingSwitch("BACKGROUND", "MUSIC", false));
  p.Add("settings_music_02.png", SettingSwitch("BACKGROUND", "MUSIC", true));
  p.Add("settings_name_btn.png", NamePlate());
  p.Add("moregames_button_00.png", MoreGamesTile());
  p.Add("moregames_button_01.png", ButtonImage(150, 44, pal::kButtonGo, "FULL VERSION"));
  p.Add("moregames_button_02.png", ButtonImage(150, 44, pal::kButtonSecondary, "FREE VERSION"));
  p.Add("moregames_button_03.png", ButtonImage(100, 44, pal::kButtonBack, "BACK"));
  // The last argument picks the symbol: globe, radio waves, house, then arrow and door.
  p.Add("brakmolen_menu_battle_server_btn.png", BigChoice("INTERNET", pal::kButtonGo, 0));
  p.Add("brakmolen_menu_wifi_btn.png", BigChoice("LOCAL WI-FI", pal::kButtonSecondary, 1));
  p.Add("brakmolen_menu_run_as_server_btn.png", BigChoice("HOST A GAME", pal::kButtonPrimary, 2));
  p.Add("brakmolen_menu_run_as_client_btn.png", BigChoice("JOIN A GAME", pal::kButtonSecondary, 3));
  p.Add("brakmolen_menu_run_server_btn.png", ButtonImage(kShortW, kShortH, pal::kButtonGo, "START"));
  p.Add("brakmolen_menu_ip_up_btn.png", ArrowButton(60, 36, pal::kButtonSecondary, -kPi / 2));
  p.Add("brakmolen_menu_ip_down_btn.png", ArrowButton(60, 36, pal::kButtonSecondary, kPi / 2));
  p.Add("xbutton_noPassword.png", ButtonImage(kWideW, kWideH, pal::kButtonSecondary, "NO PASSWORD", 13));
  p.Add("button_cancel.png", ButtonImage(kWideW, kWideH, pal::kButtonBack, "CANCEL", 14));
  p.Add("button_done.png", ButtonImage(kWideW, kWideH, pal::kButtonGo, "DONE", 14));
  p.Add("button_create.png", ButtonImage(kWideW, kWideH, pal::kButtonGo, "CREATE", 14));
  p.Add("button_join.png", ButtonImage(kWideW, kWideH, pal::kButtonGo, "JOIN", 14));
  p.Add("button_space.png", ButtonImage(kWideW, kWideH, pal::kSteel, "SPACE", 14));
  p.Add("button_symbol.png", SymbolKeys());
  p.Add("button_backspace.png", BackspaceKey());
  // Empty pictures. The first two are as large as a symbol key and the backspace key, whose caps
  // are drawn in the pictures above.
  p.Add("trans_38_31.png", ClearImage(38, 31));
  p.Add("trans_53_31.png", ClearImage(53, 31));
  p.Add("trans_126_31.png", ClearImage(126, 31));

  // Label pictures sit inside their buttons (offsets as the layouts place them).
  const LabelDef labels[] = {
      {"button_continue.png", "CONTINUE", 84, 18, btn::kShortA},
      {"button_arcade.png", "ARCADE", 64, 18, btn::kShortA},
      {"button_VSmode.png", "VS MODE", 80, 18, btn::kShortB},
      {"button_training.png", "TRAINING", 82, 18, btn::kShortC},
      {"button_options.png", "OPTIONS", 72, 18, btn::kShortA},
      {"button_moreGame.png", "MORE GAMES", 92, 18, btn::kGold},
      {"button_back.png", "BACK", 46, 18, btn::kShortA},
      {"button_exitGame.png", "EXIT GAME", 92, 18, btn::kShortA},
      {"button_resume.png", "RESUME", 66, 18, btn::kShortA},
      {"button_settings.png", "SETTINGS", 80, 18, btn::kShortB},
      {"button_help.png", "HELP", 46, 18, btn::kShortC},
      {"button_menu.png", "MENU", 50, 18, btn::kShortA},
      {"button_yes.png", "YES", 36, 18, btn::kShortC},
      {"button_no.png", "NO", 28, 18, btn::kShortA},
      {"button_retry.png", "RETRY", 54, 18, btn::kShortC},
      {"button_next.png", "NEXT", 46, 18, btn::kShortC},
      {"button_stop.png", "STOP", 46, 18, btn::kShortB},
      {"button_ok.png", "OK", 28, 18, btn::kShortB},
      {"button_play.png", "PLAY", 46, 18, btn::kShortC},
      {"button_editor.png", "EDITOR", 64, 18, btn::kShortB},
      // Placed at two different offsets on its button; the taller picture splits the difference.
      {"button_connect.png", "CONNECT", 80, 30, btn::kShortB},
      {"button_internet.png", "INTERNET", 90, 22, btn::kLongC},
      {"button_1PvsCPU.png", "1P VS CPU", 94, 22, btn::kLongB},
      {"button_1Pvs2P.png", "1P VS 2P", 82, 22, btn::kLongA},
      {"button_anyRoom.png", "ANY ROOM", 96, 22, btn::kLongB},
      {"button_createRoom.png", "CREATE ROOM", 128, 22, btn::kLongA},
      {"button_joinRoom.png", "JOIN ROOM", 102, 22, btn::kLongC},
      {"button_credits.png", "CREDITS", 74, 22, btn::kLongB},
  };
  // Labels 22 high, all of them on long buttons, are lettered at 17. Every other height gets 15,
  // including CONNECT with its 30.
  for (const auto& l : labels) p.Add(l.name, LabelImage(l.text, l.w, l.h, l.host, l.h == 22 ? 17 : 15));

  p.Add("topbar_base.png", TopBar());
  p.Add("topbar_vsMode.png", BarTitle("VS MODE", 132));
  p.Add("topbar_training.png", BarTitle("TRAINING", 130));
  p.Add("topbar_arcade.png", BarTitle("ARCADE", 130));
  p.Add("topbar_help.png", BarTitle("HELP", 80));
  p.Add("topbar_credits.png", BarTitle("CREDITS", 116));
  p.Add("topbar_settings.png", BarTitle("SETTINGS", 146));
  // Subtitles are lower and lighter in colour than the titles, which sets them apart on the same
  // bar.
  p.Add("topbar_password.png", BarSubtitle("PASSWORD", 100));
  p.Add("topbar_vsMode_internet.png", BarSubtitle("INTERNET", 88));
  p.Add("topbar_vsMode_1PvsCPU.png", BarSubtitle("1P VS CPU", 96));
  p.Add("topbar_vsMode_1Pvs2P.png", BarSubtitle("1P VS 2P", 82));
  p.Add("topbar_vsMode_createRoom.png", BarSubtitle("CREATE ROOM", 126));
  p.Add("topbar_vsMode_WIFI.png", BarSubtitle("LOCAL WI-FI", 126));
  p.Add("topbar_editor.png", BarTitle("EDITOR", 132));
  p.Add("topbar_playerName.png", BarTitle("YOUR NAME", 132));

  const Rgb wordInk = Hex(0x2F5FA8);
  // The weapon names share one picture size, so choosing another weapon does not shift the text's
  // place.
  p.Add("word_grenade.png", WordImage("GRENADE", 92, 24, 17, wordInk));
  p.Add("word_cannon.png", WordImage("EGG LAUNCHER", 92, 24, 17, wordInk));
  p.Add("word_gun.png", WordImage("HANDGUN", 92, 24, 17, wordInk));
  p.Add("word_ball.png", WordImage("PRICKLY BALL", 92, 24, 17, wordInk));
  p.Add("banana.png", WordImage("BANANERANG", 92, 24, 17, wordInk));
  p.Add("word_selectStage.png", WordImage("SELECT STAGE", 132, 24, 17, wordInk));
  p.Add("word_selectWeapon.png", WordImage("SELECT WEAPON", 172, 28, 21, wordInk));
  p.Add("word_sound.png", WordImage("SOUND VOLUME", 228, 16, 14, wordInk));
  p.Add("word_name.png", WordImage("YOUR NAME", 84, 16, 14, wordInk));

  p.Add("underline.png", Underline());
  p.Add("BG_bigStone.png", BigStone());
  p.Add("brakmolen_menu_filelist_backgrnd.png", FileListBackground());
  // Its result is the result of the whole step, so a failed delivery is passed on to the caller.
  return p.Deliver(sink, kMenuQuads);
}

}  // namespace

// Registers MenuQuads under the layout's file name. The function is local to this file, so the
// registration has to stand here, below it.
BRAKGEN_ATLAS("ImgMenu.xml", "menu", MenuQuads);

}  // namespace gen
