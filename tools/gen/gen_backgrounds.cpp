// The four match backgrounds, res/bg01.pvr .. bg04.pvr: a day meadow, a sunset over a village,
// a desert and a night over a town. Each is painted back to front in the same layers: the sky
// with its sun or moon and clouds, a far range in the haze of the horizon, a middle range with
// its trees, mill, rooftops or dunes, a near range with bushes and rocks, and the ground in
// front, whose earth shows its layers, stones and roots down to the bottom edge. Light comes
// from the top left; each range further back is paler and closer to the sky's colour. Written
// as uncompressed PVR textures of 512 x 512 (the game shows the top-left 480 x 320), opaque,
// rows from the top.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "WorldArt.h"
#include "WorldNames.h"

namespace gen {
namespace world {

namespace {

constexpr int kTexSide = 512;
constexpr int kW = 480, kH = 320;

enum class Mood { kMeadow, kSunset, kDesert, kNight };

// The colours of one background, back to front.
struct Look {
  Mood mood;
  Rgb skyTop, skyHorizon;
  Rgb far, mid, near, ground;  // the ranges' fills
  Rgb soil, soilDeep;          // the earth under the ground's top
  Rgb detail;                  // trees and bushes of the middle range
  double cloudAlpha;
};

// --- Shapes of the ranges --------------------------------------------------------------------------

// A height profile across the picture: y of the range's top line at each x.
using Profile = std::function<double(double)>;

// Rolling hills around baseY.
Profile Rolling(double baseY, double amplitude, double waves, double phase) {
  return [=](double x) {
    return baseY - amplitude * (0.5 + 0.5 * std::sin(phase + waves * 2 * kPi * x / kW)) -
           amplitude * 0.25 * std::sin(phase * 1.7 + waves * 4.3 * kPi * x / kW);
  };
}

// A mountain range: peaks made of folded sines, sharper than hills.
Profile Peaks(double baseY, double amplitude, double phase) {
  return [=](double x) {
    const double t = x / kW;
    const double a = std::fabs(std::sin(phase + t * 2.6 * kPi));
    const double b = std::fabs(std::sin(phase * 2.3 + t * 5.9 * kPi));
    return baseY - amplitude * (0.65 * a + 0.35 * b);
  };
}

void ProfilePath(cairo_t* cr, const Profile& top, double bottom) {
  cairo_move_to(cr, -4, bottom);
  for (int x = -4; x <= kW + 4; x += 3) cairo_line_to(cr, x, top(x));
  cairo_line_to(cr, kW + 4, bottom);
  cairo_close_path(cr);
}

// A range filled from its top line down to the bottom, with a lit rim along the top and a soft
// darkening further down, so it has a body and not one flat colour.
void Range(cairo_t* cr, const Profile& top, Rgb fill, double rim, double deepen) {
  double highest = kH;
  for (int x = 0; x <= kW; x += 4) highest = std::min(highest, top(x));
  cairo_save(cr);
  ProfilePath(cr, top, kH + 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, highest, 0, kH);
  const Rgb deep = Mix(fill, Hex(0x000000), deepen);
  cairo_pattern_add_color_stop_rgb(g, 0, fill.r, fill.g, fill.b);
  cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (rim > 0) {
    cairo_move_to(cr, -4, top(-4));
    for (int x = -4; x <= kW + 4; x += 3) cairo_line_to(cr, x, top(x) + 1.2);
    SetColor(cr, Light(fill), rim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The haze of distance: the sky's horizon colour laid over everything from y0 down to y1,
// strongest at y1.
void Haze(cairo_t* cr, double y0, double y1, Rgb colour, double alpha) {
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, alpha);
  cairo_rectangle(cr, 0, y0, kW, y1 - y0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// --- The sky -----------------------------------------------------------------------------------------

void Stars(cairo_t* cr, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 160; ++i) {
    double x = rng.Uniform(0, kW), y = rng.Uniform(0, 200), r = rng.Uniform(0.4, 1.3);
    double a = rng.Uniform(0.4, 1.0) * (1 - y / 260);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 0.92, a);
    cairo_fill(cr);
  }
  for (int i = 0; i < 7; ++i) {
    double x = rng.Uniform(20, kW - 20), y = rng.Uniform(10, 140);
    Glow(cr, x, y, 5, Hex(0xFFFFE0), 0.6);
    cairo_move_to(cr, x - 4, y);
    cairo_line_to(cr, x + 4, y);
    cairo_move_to(cr, x, y - 4);
    cairo_line_to(cr, x, y + 4);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

void Moon(cairo_t* cr, double cx, double cy, double r) {
  Glow(cr, cx, cy, r * 3.4, Hex(0xDDE6FF), 0.35);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.97, 0.96, 0.86);
  cairo_fill(cr);
  const double craters[3][3] = {{-0.3, -0.2, 0.22}, {0.3, 0.25, 0.16}, {0.05, 0.45, 0.1}};
  for (const auto& c : craters) {
    cairo_arc(cr, cx + c[0] * r, cy + c[1] * r, c[2] * r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.8, 0.8, 0.72, 0.7);
    cairo_fill(cr);
  }
}

// The low evening sun: a big soft disc with rays of light fanning out over the sky.
void EveningSun(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = kPi + i * kPi / 11;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, 420, a - 0.05, a + 0.05);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 0.93, 0.7, 0.13);
  cairo_fill(cr);
  cairo_restore(cr);
  Glow(cr, cx, cy, r * 5, Hex(0xFFE7A0), 0.55);
  SolidStyle s = Flat(0);
  s.band = false;
  Solid(cr, [&](cairo_t* c) { Ellipse(c, cx, cy, r, r); }, Hex(0xFFD46A), s);
}

// Clouds in the sky's mood: lit white by day, pink and gold from below at sunset, pale and
// thin at night.
void Clouds(cairo_t* cr, const Look& look, uint32_t seed) {
  Rng rng(seed);
  const int count = look.mood == Mood::kDesert ? 3 : 6;
  for (int i = 0; i < count; ++i) {
    const double x = (i + rng.Uniform(0.1, 0.9)) * kW / count, y = rng.Uniform(24, 112);
    const double size = rng.Uniform(18, 34) * (1.1 - y / 300);
    cairo_push_group(cr);
    Cloud(cr, x, y, size);
    if (look.mood == Mood::kSunset) {
      // Lit from the sun below: a warm tint over the lower half.
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, y - size * 0.5, 0, y + size * 0.4);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.9, 0.55);
      cairo_pattern_add_color_stop_rgba(g, 1, 0.98, 0.62, 0.45, 0.85);
      cairo_rectangle(cr, x - size, y - size, size * 2, size * 2);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, look.cloudAlpha);
  }
}

// A flight of birds, little "v" strokes.
void Birds(cairo_t* cr, double x, double y, int count, Rgb ink, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double bx = x + i * 11 + rng.Uniform(-3, 3), by = y + rng.Uniform(-6, 6), s = rng.Uniform(2.5, 4);
    cairo_move_to(cr, bx - s, by - s * 0.4);
    cairo_curve_to(cr, bx - s * 0.5, by - s * 0.8, bx - s * 0.2, by - s * 0.5, bx, by);
    cairo_curve_to(cr, bx + s * 0.2, by - s * 0.5, bx + s * 0.5, by - s * 0.8, bx + s, by - s * 0.4);
  }
  SetColor(cr, ink, 0.7);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

// --- Things on the ranges ------------------------------------------------------------------------------

void Tree(cairo_t* cr, double x, double baseY, double s, Rgb leaf) {
  SolidStyle st = Flat(1.5);
  Solid(cr, [&](cairo_t* c) { RoundRect(c, x - 2.5 * s, baseY - 16 * s, 5 * s, 16 * s, 1.5); }, Hex(0x8A5A32), st);
  Solid(cr,
        [&](cairo_t* c) {
          Ellipse(c, x, baseY - 24 * s, 11 * s, 10 * s);
          Ellipse(c, x - 7 * s, baseY - 18 * s, 7 * s, 6 * s);
          Ellipse(c, x + 7 * s, baseY - 18 * s, 7 * s, 6 * s);
        },
        leaf, st);
}

// A tall narrow tree or a pine, as a flat shape of one colour (a silhouette in the distance).
void Poplar(cairo_t* cr, double x, double baseY, double h, Rgb fill) {
  Ellipse(cr, x, baseY - h * 0.55, h * 0.16, h * 0.5);
  cairo_rectangle(cr, x - h * 0.03, baseY - h * 0.1, h * 0.06, h * 0.1);
  SetColor(cr, fill);
  cairo_fill(cr);
}

void Pine(cairo_t* cr, double x, double baseY, double h, Rgb fill) {
  for (int k = 0; k < 3; ++k) {
    const double top = baseY - h + k * h * 0.24, w = h * (0.2 + k * 0.09);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w, top + h * 0.38);
    cairo_line_to(cr, x - w, top + h * 0.38);
    cairo_close_path(cr);
  }
  cairo_rectangle(cr, x - h * 0.04, baseY - h * 0.14, h * 0.08, h * 0.14);
  SetColor(cr, fill);
  cairo_fill(cr);
}

// The windmill of the meadow on its hill: a tapering tower, a cap, four sails.
void Windmill(cairo_t* cr, double x, double baseY, double s, Rgb body) {
  SolidStyle st = Flat(1.4);
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, x - 9 * s, baseY);
          cairo_line_to(c, x - 5.5 * s, baseY - 30 * s);
          cairo_line_to(c, x + 5.5 * s, baseY - 30 * s);
          cairo_line_to(c, x + 9 * s, baseY);
          cairo_close_path(c);
        },
        body, st);
  Solid(cr, [&](cairo_t* c) { Ellipse(c, x, baseY - 31 * s, 7 * s, 4.5 * s); }, Hex(0xB4574A), st);
  Solid(cr, [&](cairo_t* c) { RoundRect(c, x - 2 * s, baseY - 9 * s, 4 * s, 9 * s, 1.5 * s); }, Hex(0x7A5234), st);
  const double hx = x, hy = baseY - 30 * s;
  for (int i = 0; i < 4; ++i) {
    const double a = 0.5 + i * kPi / 2;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, a);
    cairo_rectangle(cr, 2 * s, -2.6 * s, 21 * s, 5.2 * s);
    SetColor(cr, Hex(0xF4EEDF));
    cairo_fill_preserve(cr);
    SetColor(cr, Dark(body), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, 2 * s, 0);
    cairo_line_to(cr, 23 * s, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  Ellipse(cr, hx, hy, 1.8 * s, 1.8 * s);
  SetColor(cr, Dark(body));
  cairo_fill(cr);
}

// Rooftops along baseY: houses of different widths and heights with pitched roofs, chimneys
// and a church tower, filled with one colour; lit windows when windowColour has alpha.
void Rooftops(cairo_t* cr, double baseY, double height, uint32_t seed, Rgb fill, Rgb window, double windowAlpha) {
  Rng rng(seed);
  std::vector<std::vector<double>> windows;
  cairo_new_path(cr);
  for (double x = -10; x < kW + 10;) {
    const double w = rng.Uniform(22, 40), h = height * rng.Uniform(0.55, 1.0);
    const bool tower = rng.Uniform(0, 1) < 0.12;
    if (tower) {
      const double tw = 14, th = height * 1.7;
      cairo_rectangle(cr, x, baseY - th, tw, th);
      cairo_move_to(cr, x - 2, baseY - th);
      cairo_line_to(cr, x + tw / 2, baseY - th - 20);
      cairo_line_to(cr, x + tw + 2, baseY - th);
      cairo_close_path(cr);
      windows.push_back({x + tw / 2 - 2, baseY - th + 8, 4, 6});
      x += tw + rng.Uniform(2, 6);
      continue;
    }
    cairo_rectangle(cr, x, baseY - h, w, h);
    cairo_move_to(cr, x - 3, baseY - h);
    cairo_line_to(cr, x + w / 2, baseY - h - w * 0.42);
    cairo_line_to(cr, x + w + 3, baseY - h);
    cairo_close_path(cr);
    if (rng.Uniform(0, 1) < 0.6) cairo_rectangle(cr, x + w * 0.68, baseY - h - w * 0.36, 4, 10);
    for (int k = 0; k < 3; ++k)
      if (rng.Uniform(0, 1) < 0.55) windows.push_back({x + 4 + k * (w - 10) / 2.5, baseY - h + 5, 4, 5});
    x += w + rng.Uniform(-4, 6);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  if (windowAlpha <= 0) return;
  for (const auto& wdw : windows) {
    Glow(cr, wdw[0] + wdw[2] / 2, wdw[1] + wdw[3] / 2, 6, window, windowAlpha * 0.35);
    cairo_rectangle(cr, wdw[0], wdw[1], wdw[2], wdw[3]);
    SetColor(cr, window, windowAlpha);
    cairo_fill(cr);
  }
}

// Flat-topped desert rocks, lit on their left faces.
void Mesas(cairo_t* cr, double baseY, Rgb fill) {
  const double tops[][4] = {{30, 42, 118, 128}, {300, 312, 350, 360}, {408, 416, 446, 452}};
  const double heights[] = {60, 46, 30};
  cairo_move_to(cr, -5, baseY);
  for (int i = 0; i < 3; ++i) {
    cairo_line_to(cr, tops[i][0], baseY - 10);
    cairo_line_to(cr, tops[i][1], baseY - heights[i]);
    cairo_line_to(cr, tops[i][2], baseY - heights[i] - 3);
    cairo_line_to(cr, tops[i][3], baseY - 12);
  }
  cairo_line_to(cr, 485, baseY - 6);
  cairo_line_to(cr, 485, kH);
  cairo_line_to(cr, -5, kH);
  cairo_close_path(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
  // Bands of rock strata and the light on the left faces.
  for (int i = 0; i < 3; ++i) {
    for (int k = 1; k <= 2; ++k) {
      const double y = baseY - heights[i] * k / 3.0;
      cairo_move_to(cr, tops[i][1] - 2, y);
      cairo_line_to(cr, tops[i][2] + 2, y);
    }
    SetColor(cr, Shade(fill), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, tops[i][1], baseY - heights[i]);
    cairo_line_to(cr, tops[i][0] + 3, baseY - 10);
    SetColor(cr, Light(fill), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void Cactus(cairo_t* cr, double x, double baseY, double h) {
  const Rgb green = Hex(0x5E9A52);
  SolidStyle s = Flat(1.6);
  Solid(cr,
        [&](cairo_t* c) {
          RoundRect(c, x - 4, baseY - h, 8, h, 4);
          RoundRect(c, x - 13, baseY - h * 0.72, 6, h * 0.34, 3);
          RoundRect(c, x - 13, baseY - h * 0.45, 12, 5, 2.5);
          RoundRect(c, x + 7, baseY - h * 0.85, 6, h * 0.32, 3);
          RoundRect(c, x + 1, baseY - h * 0.58, 12, 5, 2.5);
        },
        green, s);
}

// Round bushes along a range's top line.
void Bushes(cairo_t* cr, const Profile& top, uint32_t seed, int count, Rgb leaf, double size) {
  Rng rng(seed);
  SolidStyle st = Flat(1.3);
  st.bandFrom = 0.7;
  for (int i = 0; i < count; ++i) {
    const double x = (i + rng.Uniform(0.1, 0.9)) * kW / count, y = top(x) + 3, s = size * rng.Uniform(0.7, 1.2);
    Solid(cr,
          [&](cairo_t* c) {
            Ellipse(c, x - s * 0.6, y - s * 0.5, s * 0.7, s * 0.6);
            Ellipse(c, x + s * 0.5, y - s * 0.45, s * 0.65, s * 0.55);
            Ellipse(c, x, y - s * 0.8, s * 0.8, s * 0.7);
          },
          leaf, st);
  }
}

// A few boulders sitting on a range.
void Boulders(cairo_t* cr, const Profile& top, uint32_t seed, int count, Rgb stone, double size) {
  Rng rng(seed);
  SolidStyle st = Flat(1.4);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Uniform(10, kW - 10), s = size * rng.Uniform(0.6, 1.2), y = top(x) + s * 0.35;
    Solid(cr,
          [&](cairo_t* c) {
            cairo_move_to(c, x - s, y);
            cairo_curve_to(c, x - s, y - s * 0.8, x - s * 0.3, y - s, x + s * 0.1, y - s * 0.95);
            cairo_curve_to(c, x + s * 0.8, y - s * 0.9, x + s, y - s * 0.4, x + s, y);
            cairo_close_path(c);
          },
          stone, st);
  }
}

void Flowers(cairo_t* cr, uint32_t seed, double top, double bottom, int count) {
  Rng rng(seed);
  const Rgb colours[4] = {pal::kWhite, Hex(0xFFD23F), Hex(0xFF8FB8), Hex(0x9FC8FF)};
  for (int i = 0; i < count; ++i) {
    double x = rng.Uniform(0, kW), y = rng.Uniform(top, bottom);
    Rgb c = colours[rng.Int(0, 3)];
    for (int k = 0; k < 4; ++k) {
      double a = k * kPi / 2;
      cairo_arc(cr, x + std::cos(a) * 1.4, y + std::sin(a) * 1.4, 1.2, 0, 2 * kPi);
      SetColor(cr, c, 0.9);
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, 0.8, 0, 2 * kPi);
    SetColor(cr, Hex(0xFFB030));
    cairo_fill(cr);
  }
}

// Ripples on a dune's face: short curved strokes in the light tone.
void Ripples(cairo_t* cr, const Profile& top, uint32_t seed, Rgb tone, int count) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Uniform(0, kW), y = top(x) + rng.Uniform(6, 40), w = rng.Uniform(14, 30);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 4, y - 3, x + w / 4, y - 3, x + w / 2, y);
  }
  SetColor(cr, tone, 0.5);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

// --- The ground in front ------------------------------------------------------------------------------

// The front of the picture from its top line down: a grass or sand skin, then the earth in
// wavy layers getting darker with depth, with embedded stones, roots and pebbles, so the
// lower part of the screen is never one flat colour.
void Ground(cairo_t* cr, const Look& look, const Profile& top, uint32_t seed) {
  Range(cr, top, look.ground, 0.8, 0.12);
  const bool sand = look.mood == Mood::kDesert;
  // Earth layers below the skin.
  for (int k = 0; k < 3; ++k) {
    const double depth = 14 + k * 14;
    Profile layer = [&, depth, k](double x) { return top(x) + depth + 3 * std::sin(x * 0.035 + k * 1.9 + seed); };
    const Rgb tone = Mix(look.soil, look.soilDeep, k / 2.0);
    Range(cr, layer, tone, 0, 0.1);
    // The layer's upper edge, a little darker.
    cairo_move_to(cr, -4, layer(-4));
    for (int x = -4; x <= kW + 4; x += 3) cairo_line_to(cr, x, layer(x));
    SetColor(cr, Dark(tone), 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  Rng rng(seed * 31 + 7);
  // Stones set into the earth, lit from the top left.
  SolidStyle st = Flat(1.2);
  for (int i = 0; i < 22; ++i) {
    const double x = rng.Uniform(0, kW), y = top(x) + rng.Uniform(18, 70), rx = rng.Uniform(3, 7),
                 ry = rx * rng.Uniform(0.5, 0.8);
    if (y > kH + 4) continue;
    const Rgb stone = Mix(look.soilDeep, Hex(0xD8CFC0), rng.Uniform(0.35, 0.6));
    Solid(cr, [&](cairo_t* c) { Ellipse(c, x, y, rx, ry); }, stone, st);
  }
  // Pebbles and grains.
  for (int i = 0; i < 140; ++i) {
    const double x = rng.Uniform(0, kW), y = top(x) + rng.Uniform(10, 80);
    Ellipse(cr, x, y, rng.Uniform(0.6, 1.6), rng.Uniform(0.5, 1.1));
    SetColor(cr, i % 3 ? Dark(look.soil) : Light(look.soil), 0.45);
    cairo_fill(cr);
  }
  if (!sand) {
    // Roots reaching down from the grass.
    for (int i = 0; i < 9; ++i) {
      const double x = rng.Uniform(10, kW - 10), y = top(x) + 8, len = rng.Uniform(10, 22);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + rng.Uniform(-6, 6), y + len * 0.4, x + rng.Uniform(-8, 8), y + len * 0.7,
                     x + rng.Uniform(-6, 6), y + len);
    }
    SetColor(cr, Dark(look.soil), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The skin on top: the grass's lit edge or the sand's crest.
  cairo_move_to(cr, -4, top(-4));
  for (int x = -4; x <= kW + 4; x += 3) cairo_line_to(cr, x, top(x) + 9 + 1.5 * std::sin(x * 0.3));
  for (int x = kW + 4; x >= -4; x -= 3) cairo_line_to(cr, x, top(x));
  cairo_close_path(cr);
  SetColor(cr, look.ground);
  cairo_fill(cr);
  if (sand) return;
  // Grass tufts along the skin.
  for (int i = 0; i < 70; ++i) {
    const double gx = rng.Uniform(0, kW), gy = top(gx) + rng.Uniform(2, 9);
    cairo_move_to(cr, gx - 3, gy);
    cairo_line_to(cr, gx - 1, gy - 5);
    cairo_line_to(cr, gx + 1, gy);
    cairo_line_to(cr, gx + 3, gy - 4);
    cairo_line_to(cr, gx + 4, gy);
  }
  SetColor(cr, Light(look.ground), 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// --- The four backgrounds -------------------------------------------------------------------------------

void MeadowScenery(cairo_t* cr, const Look& look, uint32_t seed) {
  Sun(cr, 400, 58, 24);
  Clouds(cr, look, seed);
  Birds(cr, 118, 70, 3, Hex(0x4A6A8A), seed + 1);
  // Far blue mountains with snow on the peaks, deep in the haze.
  const Profile far = Peaks(200, 70, 0.7);
  Range(cr, far, Mix(look.far, look.skyHorizon, 0.35), 0.5, 0.05);
  // Snow above a wavy line on the highest peaks.
  cairo_save(cr);
  ProfilePath(cr, far, kH);
  cairo_clip(cr);
  cairo_move_to(cr, -4, 0);
  for (int x = -4; x <= kW + 4; x += 3) cairo_line_to(cr, x, 146 + 4 * std::sin(x * 0.21) + 2 * std::sin(x * 0.53));
  cairo_line_to(cr, kW + 4, 0);
  cairo_close_path(cr);
  SetColor(cr, pal::kWhite, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
  Haze(cr, 120, 215, look.skyHorizon, 0.7);
  // The middle range: rolling hills with round trees and the mill.
  const Profile mid = Rolling(214, 34, 1.3, 1.8);
  Range(cr, mid, look.mid, 0.6, 0.18);
  Rng rng(seed);
  Windmill(cr, 318, mid(318) + 4, 1.05, Hex(0xE9DCC4));
  for (int i = 0; i < 6; ++i) {
    const double x = 30 + i * 78 + rng.Uniform(-16, 16);
    if (std::fabs(x - 318) < 28) continue;
    Tree(cr, x, mid(x) + 3, 0.7, look.detail);
  }
  Haze(cr, 190, 250, look.skyHorizon, 0.25);
  // The near range: bushes, a few boulders, flowers in the grass.
  const Profile near = Rolling(246, 16, 2.1, 3.1);
  Range(cr, near, look.near, 0.7, 0.2);
  Bushes(cr, near, seed + 4, 5, Mix(look.near, Hex(0x2E6B2A), 0.5), 9);
  Boulders(cr, near, seed + 5, 3, Hex(0xB9B1A2), 7);
  Flowers(cr, seed + 6, near(240) + 6, 272, 24);
  Ground(cr, look, Rolling(276, 6, 3.4, 2.2), seed + 7);
  Flowers(cr, seed + 8, 276, 282, 14);
}

// The ranges of a background with a village or town on its middle hills: far peaks in the
// haze, the hills with their rooftops (windows lit) and a row of trees, then the near range
// with bushes and the ground.
struct TownRanges {
  double farBase, farHeight, farPhase, farToSky;
  double midBase, midHeight, midWaves, midPhase;
  double roofBase, roofHeight;
  uint32_t window;
  int trees;
  double treeStep, treeJitter, treeDrop, treeMin, treeMax;
  void (*tree)(cairo_t*, double, double, double, Rgb);
  double nearBase, nearHeight, nearWaves, nearPhase;
  uint32_t bushTint;
  double groundBase, groundWaves, groundPhase;
};

void Town(cairo_t* cr, const Look& look, uint32_t seed, const TownRanges& t) {
  const Profile far = Peaks(t.farBase, t.farHeight, t.farPhase);
  Range(cr, far, Mix(look.far, look.skyHorizon, t.farToSky), 0.5, 0.05);
  Haze(cr, t.farBase - t.farHeight, t.farBase + 12, look.skyHorizon, 0.5);
  const Profile mid = Rolling(t.midBase, t.midHeight, t.midWaves, t.midPhase);
  Range(cr, mid, look.mid, 0.45, 0.12);
  Rooftops(cr, t.roofBase, t.roofHeight, seed + 2, look.mid, Hex(t.window), 0.85);
  Rng rng(seed);
  for (int i = 0; i < t.trees; ++i) {
    const double x = 15 + i * t.treeStep + rng.Uniform(-t.treeJitter, t.treeJitter);
    t.tree(cr, x, mid(x) + t.treeDrop, rng.Uniform(t.treeMin, t.treeMax), look.detail);
  }
  Haze(cr, t.midBase - 20, t.nearBase + 6, look.skyHorizon, 0.2);
  const Profile near = Rolling(t.nearBase, t.nearHeight, t.nearWaves, t.nearPhase);
  Range(cr, near, look.near, 0.6, 0.22);
  Bushes(cr, near, seed + 4, 6, Mix(look.near, Hex(t.bushTint), 0.4), 8);
  Ground(cr, look, Rolling(t.groundBase, 6, t.groundWaves, t.groundPhase), seed + 7);
}

void SunsetScenery(cairo_t* cr, const Look& look, uint32_t seed) {
  EveningSun(cr, 300, 170, 30);
  Clouds(cr, look, seed);
  Birds(cr, 90, 92, 4, Hex(0x6A3A3A), seed + 1);
  // The village against the evening light: rooftops and poplars.
  Town(cr, look, seed,
       {196, 58, 2.1, 0.25, 222, 22, 1.1, 0.4, 226, 16, 0xFFD27A, 7, 70, 12, 6, 26, 38, Poplar, 250, 14, 2.3, 1.2,
        0x2A2A1A, 278, 3.0, 0.8});
}

void DesertScenery(cairo_t* cr, const Look& look, uint32_t seed) {
  Sun(cr, 96, 50, 22);
  Clouds(cr, look, seed);
  Mesas(cr, 206, Mix(look.far, look.skyHorizon, 0.3));
  Haze(cr, 140, 210, look.skyHorizon, 0.55);
  const Profile dunesFar = Rolling(224, 26, 1.4, 2.6);
  Range(cr, dunesFar, look.mid, 0.7, 0.12);
  Ripples(cr, dunesFar, seed + 1, Light(look.mid), 26);
  Haze(cr, 200, 250, look.skyHorizon, 0.18);
  const Profile near = Rolling(252, 16, 2.2, 0.9);
  Range(cr, near, look.near, 0.8, 0.16);
  Ripples(cr, near, seed + 2, Light(look.near), 20);
  Cactus(cr, 70, near(70) + 6, 34);
  Cactus(cr, 402, near(402) + 6, 26);
  Boulders(cr, near, seed + 5, 4, Hex(0xC4926A), 6);
  Ground(cr, look, Rolling(280, 5, 2.8, 1.6), seed + 7);
}

void NightScenery(cairo_t* cr, const Look& look, uint32_t seed) {
  Stars(cr, seed);
  Moon(cr, 388, 62, 20);
  Clouds(cr, look, seed);
  // The town asleep: rooftops, a church tower, a few lit windows, pines on the hills.
  Town(cr, look, seed,
       {204, 56, 1.3, 0.0, 226, 18, 0.9, 2.2, 232, 18, 0xFFE08A, 9, 56, 10, 10, 22, 32, Pine, 252, 14, 2.0, 0.3,
        0x0E2A24, 280, 3.2, 2.9});
  // Fireflies.
  Rng rng(seed + 11);
  for (int i = 0; i < 16; ++i) Glow(cr, rng.Uniform(10, kW - 10), rng.Uniform(200, 300), 4, Hex(0xE8FF7A), 0.8);
}

Image Background(const Look& look, uint32_t seed) {
  Canvas canvas(kTexSide, kTexSide);
  cairo_t* cr = canvas.cr();
  // Everything beyond the shown 480 x 320 repeats the ground colour, so filtering at the edge
  // never picks up black.
  SetColor(cr, look.soilDeep);
  cairo_paint(cr);
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_clip(cr);
  SkyGradient(cr, kW, kH, look.skyTop, look.skyHorizon);
  switch (look.mood) {
    case Mood::kMeadow: MeadowScenery(cr, look, seed); break;
    case Mood::kSunset: SunsetScenery(cr, look, seed); break;
    case Mood::kDesert: DesertScenery(cr, look, seed); break;
    case Mood::kNight: NightScenery(cr, look, seed); break;
  }
  Image img = canvas.ToImage();
  // Opaque everywhere: the match draws the picture with blending off.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The legacy 52-byte PVR header with RGBA 8888 pixels, rows from the top.
std::string EncodePvr(const Image& img) {
  std::string out;
  const uint32_t dataSize = static_cast<uint32_t>(img.w) * static_cast<uint32_t>(img.h) * 4;
  Put32(out, 52);
  Put32(out, static_cast<uint32_t>(img.h));
  Put32(out, static_cast<uint32_t>(img.w));
  Put32(out, 0);     // no mipmaps
  Put32(out, 0x12);  // RGBA 8888
  Put32(out, dataSize);
  Put32(out, 32);
  Put32(out, 0x000000FFu);
  Put32(out, 0x0000FF00u);
  Put32(out, 0x00FF0000u);
  Put32(out, 0xFF000000u);
  Put32(out, 0x21525650u);  // "PVR!"
  Put32(out, 1);
  out.append(reinterpret_cast<const char*>(img.rgba.data()), img.rgba.size());
  return out;
}

bool WriteBackgrounds(const Context& ctx) {
  const Look looks[4] = {
      {Mood::kMeadow, pal::kSkyTop, pal::kSkyHorizon, Hex(0x7FA8C8), pal::kHillFar, pal::kHillNear, pal::kGround,
       Hex(0x8A6A44), Hex(0x5A4230), Hex(0x4F8A3A), 0.95},
      {Mood::kSunset, pal::kSunsetTop, pal::kSunsetHorizon, Hex(0xC98A86), Hex(0x9C6E72), Hex(0x6E6A4A),
       Hex(0x565A38), Hex(0x6E4A3A), Hex(0x3E2A26), Hex(0x7A5A5E), 0.8},
      {Mood::kDesert, Hex(0x8FCFEF), Hex(0xFBEBC4), Hex(0xD9A466), Hex(0xE2B771), pal::kDesert, Hex(0xE3BE6E),
       Hex(0xC99A58), Hex(0x9C6E3E), Hex(0x5E9A52), 0.6},
      {Mood::kNight, pal::kNight, Hex(0x3E5284), Hex(0x34466E), Hex(0x273A58), Hex(0x2A4A44), Hex(0x24483E),
       Hex(0x3A4A40), Hex(0x2A3A2E), Hex(0x1C3042), 0.22},
  };
  bool ok = true;
  for (int i = 0; i < 4; ++i) {
    Image img = Background(looks[i], 11 + i * 7);
    Preview(std::string("bg0") + std::to_string(i + 1) + ".png", img.Crop(0, 0, kW, kH));
    ok = ctx.WriteFile(std::string("res/") + kBackgrounds[i], EncodePvr(img)) && ok;
  }
  return ok;
}

}  // namespace

}  // namespace world
}  // namespace gen

BRAKGEN_STEP("backgrounds", gen::world::WriteBackgrounds);
