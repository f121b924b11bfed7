// The bricks of the playground: the stone sheet (four strengths of five stones, steel, and the
// tall stones with growth on top), the sliding stones, the invisible and checkpoint markers and
// the large steel pictures that fill the inside of steel walls.
#include <cmath>

#include "WorldArt.h"

namespace gen {
namespace world {

namespace {

constexpr int kCell = 32;
constexpr int kTallH = 63;

// Tone and damage of a stone by its strength, 0 the weakest and 3 the strongest.
Rgb StoneTone(int strength) { return pal::kStone[strength]; }
int StoneDamage(int strength) { return 3 - strength; }

void Grass(cairo_t* cr, double cx, double baseY, double height, int blades, uint32_t seed, Rgb tone) {
  Rng rng(seed);
  cairo_save(cr);
  for (int i = 0; i < blades; ++i) {
    double bx = cx + (i - (blades - 1) / 2.0) * 3.2 + rng.Uniform(-0.8, 0.8);
    double lean = rng.Uniform(-5, 5) + (bx - cx) * 0.5;
    double hgt = height * rng.Uniform(0.6, 1.0);
    auto blade = [&](cairo_t* c) {
      cairo_move_to(c, bx - 2.2, baseY);
      cairo_curve_to(c, bx - 1.5, baseY - hgt * 0.5, bx + lean * 0.6, baseY - hgt * 0.8, bx + lean, baseY - hgt);
      cairo_curve_to(c, bx + lean * 0.5, baseY - hgt * 0.7, bx + 1.5, baseY - hgt * 0.4, bx + 2.2, baseY);
      cairo_close_path(c);
    };
    SolidStyle s = Flat(1.2);
    s.band = false;
    s.highlight = false;
    Solid(cr, blade, i % 2 ? tone : Light(tone), s);
  }
  cairo_restore(cr);
}

void Flower(cairo_t* cr, double x, double y, double r, Rgb petal) {
  cairo_move_to(cr, x, y + r);
  cairo_line_to(cr, x + 0.5, y + r * 3.2);
  SetColor(cr, Dark(pal::kGround));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  SolidStyle s = Flat(1.0);
  s.band = false;
  s.highlight = false;
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5 - kPi / 2;
    Solid(cr, [&](cairo_t* c) { Ellipse(c, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.62, r * 0.62); },
          petal, s);
  }
  Solid(cr, [&](cairo_t* c) { Ellipse(c, x, y, r * 0.5, r * 0.5); }, pal::kFlag, s);
}

void Mushroom(cairo_t* cr, double x, double baseY) {
  SolidStyle s = Flat(1.5);
  Solid(cr, [&](cairo_t* c) { RoundRect(c, x - 3.5, baseY - 12, 7, 12.5, 3); }, Hex(0xF4EBD6), s);
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, x - 12, baseY - 11);
          cairo_curve_to(c, x - 12, baseY - 26, x + 12, baseY - 26, x + 12, baseY - 11);
          cairo_close_path(c);
        },
        Hex(0xE5483A), s);
  const double spots[3][3] = {{-5, -17, 2.3}, {3.5, -19, 1.8}, {6, -13.5, 1.5}};
  for (const auto& d : spots) {
    Ellipse(cr, x + d[0], baseY + d[1], d[2], d[2] * 0.85);
    SetColor(cr, pal::kWhite, 0.95);
    cairo_fill(cr);
  }
}

void Bush(cairo_t* cr, double x, double baseY) {
  const Rgb leaf = Hex(0x5FA04A);
  SolidStyle s = Flat(1.6);
  s.bandFrom = 0.6;
  Solid(cr,
        [&](cairo_t* c) {
          Ellipse(c, x - 6, baseY - 8, 7.5, 7);
          Ellipse(c, x + 6, baseY - 8.5, 7.5, 7);
          Ellipse(c, x, baseY - 15, 8, 7.5);
        },
        leaf, s);
  // Berries.
  const double b[3][2] = {{-6, -10}, {4, -15}, {7, -7}};
  for (const auto& p : b) {
    Ellipse(cr, x + p[0], baseY + p[1], 1.7, 1.7);
    SetColor(cr, Hex(0xE8334A));
    cairo_fill(cr);
  }
}

void Sapling(cairo_t* cr, double x, double baseY) {
  cairo_move_to(cr, x, baseY);
  cairo_curve_to(cr, x + 1, baseY - 8, x - 1.5, baseY - 14, x, baseY - 20);
  SetColor(cr, Dark(pal::kWood));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  cairo_move_to(cr, x, baseY);
  cairo_curve_to(cr, x + 1, baseY - 8, x - 1.5, baseY - 14, x, baseY - 20);
  SetColor(cr, pal::kWood);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  SolidStyle s = Flat(1.4);
  const Rgb leaf = Hex(0x7CC25A);
  Solid(cr,
        [&](cairo_t* c) {
          cairo_save(c);
          cairo_translate(c, x - 5, baseY - 19);
          cairo_rotate(c, -0.6);
          Ellipse(c, 0, 0, 6.5, 3.6);
          cairo_restore(c);
        },
        leaf, s);
  Solid(cr,
        [&](cairo_t* c) {
          cairo_save(c);
          cairo_translate(c, x + 5.5, baseY - 22);
          cairo_rotate(c, 0.5);
          Ellipse(c, 0, 0, 6.5, 3.6);
          cairo_restore(c);
        },
        leaf, s);
  Solid(cr, [&](cairo_t* c) { Ellipse(c, x + 0.5, baseY - 27, 3.6, 4.6); }, Light(leaf), s);
}

// Moss hanging over the top edge of a stone.
void Moss(cairo_t* cr, double x, double y, double w, uint32_t seed) {
  Rng rng(seed);
  const Rgb moss = Hex(0x6FB04E);
  SolidStyle s = Flat(1.2);
  s.band = false;
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, x + 1.5, y + 4);
          int n = 5;
          for (int i = 0; i <= n; ++i) {
            double px = x + 1.5 + (w - 3) * i / n;
            double drip = rng.Uniform(4, 8);
            cairo_line_to(c, px, y + drip);
          }
          cairo_line_to(c, x + w - 1.5, y + 3);
          cairo_curve_to(c, x + w - 1.5, y - 0.5, x + w - 3, y - 1.5, x + w - 5, y - 1.5);
          cairo_line_to(c, x + 5, y - 1.5);
          cairo_curve_to(c, x + 3, y - 1.5, x + 1.5, y - 0.5, x + 1.5, y + 3);
          cairo_close_path(c);
        },
        moss, s);
}

// The growth on top of a tall stone, by column of the sheet (0 the lone chain, 1..5 the five
// variants of the second chain; 5 is also the look of the third chain).
void Growth(cairo_t* cr, int column, double x, double baseY) {
  const double cx = x + kCell / 2.0;
  switch (column) {
    case 0:
      Grass(cr, cx, baseY + 2, 20, 6, 11, pal::kHillNear);
      Flower(cr, cx + 5, baseY - 19, 3.2, Hex(0xFF8FB8));
      break;
    case 1:
      Grass(cr, cx, baseY + 2, 16, 7, 23, Hex(0x79B85A));
      Flower(cr, cx - 6, baseY - 16, 3.4, pal::kWhite);
      Flower(cr, cx + 6, baseY - 13, 3.0, pal::kWhite);
      break;
    case 2:
      Mushroom(cr, cx + 1, baseY + 1);
      Grass(cr, cx - 9, baseY + 2, 9, 2, 31, pal::kHillNear);
      break;
    case 3:
      Bush(cr, cx, baseY + 2);
      break;
    case 4:
      Grass(cr, cx - 2, baseY + 2, 26, 5, 47, Hex(0x5E9F45));
      Flower(cr, cx + 6, baseY - 22, 3.4, Hex(0x7FB2FF));
      break;
    default:
      Sapling(cr, cx, baseY + 2);
      Grass(cr, cx + 7, baseY + 2, 8, 2, 53, pal::kHillNear);
      break;
  }
}

Image StoneSheet() {
  Canvas c(353, 256);
  cairo_t* cr = c.cr();
  // Right block: five rows of five 32 x 32 stones from the strongest (top) to the weakest, and
  // the steel row.
  for (int row = 0; row < 4; ++row) {
    const int strength = 3 - row;
    for (int i = 0; i < 5; ++i)
      StoneBlock(cr, 193 + kCell * i, kCell * row, kCell, kCell, StoneTone(strength), 101 + i, StoneDamage(strength));
  }
  for (int i = 0; i < 5; ++i) SteelPlate(cr, 193 + kCell * i, 128, kCell, kCell, i);
  // Left block: 32 x 63 stones with growth, rows from the strongest (y 1) to the weakest (y 193).
  for (int row = 0; row < 4; ++row) {
    const int strength = 3 - row;
    const double top = 1 + 64 * row;
    for (int col = 0; col < 6; ++col) {
      const double x = kCell * col;
      cairo_save(cr);
      cairo_rectangle(cr, x, top, kCell, kTallH);
      cairo_clip(cr);
      const double stoneTop = top + kTallH - kCell;
      Growth(cr, col, x, stoneTop + 3);
      StoneBlock(cr, x, stoneTop, kCell, kCell, StoneTone(strength), 211 + col, StoneDamage(strength));
      Moss(cr, x, stoneTop, kCell, 300 + col);
      cairo_restore(cr);
    }
  }
  return c.ToImage();
}

// The sliding stone: grey, with a diagonal arrow that says it will move.
Image SlidingSheet() {
  Canvas c(160, 32);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 5; ++i) {
    const double x = kCell * i;
    StoneBlock(cr, x, 0, kCell, kCell, pal::kSliding, 401 + i, 0);
    cairo_save(cr);
    cairo_translate(cr, x + 16, 16);
    cairo_rotate(cr, kPi / 4 + (i % 2 ? kPi / 2 : 0));
    // A chevron arrow pointing along the diagonal.
    auto arrow = [&](cairo_t* p) {
      cairo_move_to(p, -8, -3);
      cairo_line_to(p, 2, -3);
      cairo_line_to(p, 2, -7);
      cairo_line_to(p, 9, 0);
      cairo_line_to(p, 2, 7);
      cairo_line_to(p, 2, 3);
      cairo_line_to(p, -8, 3);
      cairo_close_path(p);
    };
    SolidStyle s = Flat(1.4);
    s.band = false;
    s.hasOutlineColor = true;
    s.outlineColor = Dark(pal::kSliding);
    Solid(cr, arrow, Light(pal::kSliding), s);
    cairo_restore(cr);
  }
  return c.ToImage();
}

Image InvisibleBrick() {
  Canvas c(kCell, kCell);
  cairo_t* cr = c.cr();
  RoundRect(cr, 2, 2, 28, 28, 4);
  const double dash[2] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  return c.ToImage();
}

Image CheckpointBrick() {
  Canvas c(kCell, kCell);
  cairo_t* cr = c.cr();
  SolidStyle s = Flat(1.5);
  // A little mound, the pole and a waving yellow flag.
  Solid(cr, [&](cairo_t* p) { Ellipse(p, 16, 29, 10, 3); }, pal::kGround, s);
  Solid(cr, [&](cairo_t* p) { RoundRect(p, 9, 3, 3.5, 27, 1.5); }, Hex(0xB0895A), s);
  Solid(cr,
        [&](cairo_t* p) {
          cairo_move_to(p, 12, 4);
          cairo_curve_to(p, 18, 1.5, 22, 7, 28, 4.5);
          cairo_line_to(p, 27, 15);
          cairo_curve_to(p, 21, 17.5, 17, 12.5, 12, 15);
          cairo_close_path(p);
        },
        pal::kFlag, s);
  Solid(cr, [&](cairo_t* p) { Ellipse(p, 10.7, 3, 2.6, 2.6); }, pal::kFlag, s);
  return c.ToImage();
}

// Steel wall insides: plates of the given height across the whole width, so that every cut of
// that height is a complete plate.
Image SteelWall(int w, int h, int plateH, int seed) {
  Canvas c(w, h);
  for (int y = 0, i = 0; y < h; y += plateH, ++i) SteelPlate(c.cr(), 0, y, w, plateH, (seed + i * 3) % 5);
  return c.ToImage();
}

}  // namespace

void AddBrickPictures(AtlasSink& sink) {
  Image sheet = StoneSheet();
  Preview("stone_sheet.png", sheet);
  sink.Add("brakmolen_playscreen_stong_01.png", std::move(sheet));
  Image sliding = SlidingSheet();
  Preview("sliding.png", sliding);
  sink.Add("DES_stonehead_v01.png", std::move(sliding));
  sink.Add("brakmolen_playscreen_invisible_brick.png", InvisibleBrick(), 16, 16);
  sink.Add("brakmolen_playscreen_checkpoint_brick.png", CheckpointBrick(), 16, 16);
  // Large pictures keep hot spot (16, 16): their top-left lies on the first cell's top-left.
  sink.Add("brick_l_01.png", SteelWall(160, 160, 32, 0), 16, 16);
  sink.Add("stone_5x2.png", SteelWall(160, 128, 64, 1), 16, 16);
  sink.Add("stone_3x2.png", SteelWall(96, 128, 32, 2), 16, 16);
  sink.Add("stone_3x1.png", SteelWall(96, 64, 32, 4), 16, 16);
}

}  // namespace world
}  // namespace gen
