// The four match backgrounds, res/bg01.pvr .. bg04.pvr: a day meadow, a sunset, a desert and
// a night, each with the same layering (sky gradient, sun or moon, clouds, far hills, near
// hills, ground). Written as uncompressed PVR textures of 512 x 512 (the game shows the
// top-left 480 x 320), opaque, rows from the top.
#include <cmath>
#include <cstdint>

#include "WorldArt.h"
#include "WorldNames.h"

namespace gen {
namespace world {

namespace {

constexpr int kTexSide = 512;
constexpr int kW = 480, kH = 320;

struct Look {
  Rgb skyTop, skyBottom;
  Rgb far, mid, near, ground;
  double cloudAlpha;
  int kind;  // 0 meadow, 1 sunset, 2 desert, 3 night
};

void Stars(cairo_t* cr, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 140; ++i) {
    double x = rng.Uniform(0, kW), y = rng.Uniform(0, 200), r = rng.Uniform(0.4, 1.3);
    double a = rng.Uniform(0.4, 1.0) * (1 - y / 260);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 0.92, a);
    cairo_fill(cr);
  }
  for (int i = 0; i < 6; ++i) {
    double x = rng.Uniform(20, kW - 20), y = rng.Uniform(10, 150);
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
  Glow(cr, cx, cy, r * 3, Hex(0xDDE6FF), 0.35);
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

// Distant flat-topped rocks of the desert.
void Mesas(cairo_t* cr, double baseY, Rgb fill) {
  SolidStyle s = Flat(0);
  s.band = false;
  s.highlight = false;
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, -5, baseY);
          cairo_line_to(c, 30, baseY - 10);
          cairo_line_to(c, 42, baseY - 58);
          cairo_line_to(c, 118, baseY - 62);
          cairo_line_to(c, 128, baseY - 18);
          cairo_line_to(c, 250, baseY - 14);
          cairo_line_to(c, 300, baseY - 20);
          cairo_line_to(c, 312, baseY - 44);
          cairo_line_to(c, 350, baseY - 47);
          cairo_line_to(c, 360, baseY - 22);
          cairo_line_to(c, 485, baseY - 8);
          cairo_line_to(c, 485, kH);
          cairo_line_to(c, -5, kH);
          cairo_close_path(c);
        },
        fill, s);
  // Light on the left faces of the rocks.
  cairo_move_to(cr, 42, baseY - 58);
  cairo_line_to(cr, 34, baseY - 12);
  cairo_move_to(cr, 312, baseY - 44);
  cairo_line_to(cr, 304, baseY - 19);
  SetColor(cr, Light(fill), 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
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

void Flowers(cairo_t* cr, uint32_t seed, double top) {
  Rng rng(seed);
  const Rgb colours[4] = {pal::kWhite, Hex(0xFFD23F), Hex(0xFF8FB8), Hex(0x9FC8FF)};
  for (int i = 0; i < 40; ++i) {
    double x = rng.Uniform(0, kW), y = rng.Uniform(top, kH - 4);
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

void Tufts(cairo_t* cr, uint32_t seed, double top, Rgb tone) {
  Rng rng(seed);
  for (int i = 0; i < 70; ++i) {
    double gx = rng.Uniform(0, kW), gy = rng.Uniform(top, kH);
    cairo_move_to(cr, gx - 3, gy);
    cairo_line_to(cr, gx - 1, gy - 5);
    cairo_line_to(cr, gx + 1, gy);
    cairo_line_to(cr, gx + 3, gy - 4);
    cairo_line_to(cr, gx + 4, gy);
    SetColor(cr, tone, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

Image Background(const Look& look, uint32_t seed) {
  Canvas canvas(kTexSide, kTexSide);
  cairo_t* cr = canvas.cr();
  // Everything beyond the shown 480 x 320 repeats the ground colour, so filtering at the edge
  // never picks up black.
  SetColor(cr, look.ground);
  cairo_paint(cr);
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_clip(cr);
  SkyGradient(cr, kW, kH, look.skyTop, look.skyBottom);
  Rng rng(seed);
  switch (look.kind) {
    case 0: Sun(cr, 396, 56, 24); break;
    case 1: {
      Glow(cr, 300, 150, 150, Hex(0xFFE7A0), 0.6);
      SolidStyle s = Flat(0);
      s.band = false;
      Solid(cr, [&](cairo_t* c) { Ellipse(c, 300, 152, 30, 30); }, Hex(0xFFD46A), s);
      break;
    }
    case 2: Sun(cr, 96, 50, 22); break;
    default:
      Stars(cr, seed);
      Moon(cr, 388, 62, 20);
      break;
  }
  // Clouds, fewer and fainter towards the horizon.
  for (int i = 0; i < 6; ++i) {
    double x = rng.Uniform(0.0, 1.0) * kW, y = rng.Uniform(24, 120), size = rng.Uniform(18, 34);
    cairo_push_group(cr);
    Cloud(cr, x, y, size);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, look.cloudAlpha);
  }
  if (look.kind == 2) {
    Mesas(cr, 214, look.far);
    Hills(cr, kW, kH, 236, 20, 1.2, 1.4, look.mid, false);
  } else {
    Hills(cr, kW, kH, 200, 42, 1.3, 0.6 + seed * 0.1, look.far, false);
    if (look.kind == 0)
      for (int i = 0; i < 5; ++i) Tree(cr, 40 + i * 100 + rng.Uniform(-20, 20), 214 + rng.Uniform(-6, 4), 0.8, look.mid);
    Hills(cr, kW, kH, 236, 26, 2.1, 2.0 + seed * 0.2, look.mid, false);
  }
  if (look.kind == 2) {
    Cactus(cr, 70, 262, 34);
    Cactus(cr, 402, 270, 26);
  }
  Hills(cr, kW, kH, 268, 10, 2.6, 1.0 + seed, look.near, false);
  Hills(cr, kW, kH, 292, 6, 3.4, 2.2 + seed, look.ground, false);
  if (look.kind == 0) Flowers(cr, seed + 5, 276);
  if (look.kind != 2) Tufts(cr, seed + 9, 264, Light(look.near));
  if (look.kind == 3) {
    // Fireflies.
    for (int i = 0; i < 14; ++i) Glow(cr, rng.Uniform(10, kW - 10), rng.Uniform(200, 300), 4, Hex(0xE8FF7A), 0.8);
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
      {pal::kSkyTop, pal::kSkyHorizon, pal::kHillFar, pal::kHillNear, Hex(0x66A047), pal::kGround, 0.95, 0},
      {pal::kSunsetTop, pal::kSunsetHorizon, Hex(0xC98A86), Hex(0x9C6E72), Hex(0x6E6A4A), Hex(0x565A38), 0.75, 1},
      {Hex(0x8FCFEF), Hex(0xFBEBC4), Hex(0xD9A466), Hex(0xE2B771), pal::kDesert, Hex(0xD8B163), 0.6, 2},
      {pal::kNight, Hex(0x3E5284), Hex(0x2E3E68), Hex(0x273A58), Hex(0x2A4A44), Hex(0x24483E), 0.22, 3},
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
