// Shared drawing pieces of the battle world: stone and steel blocks, the held weapons, glows.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "WorldArt.h"

namespace gen {
namespace world {

// Returns a style without shadow offset; callers change further fields, such as bandFrom or the
// outline colour, on their own copy.
SolidStyle Flat(double outline) {
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  s.outline = outline;
  return s;
}

namespace {

// A block outline: a rounded rectangle whose corners may be chipped off (cut > 0: a notch of
// that size with a jagged edge).
void ChippedRect(cairo_t* cr, double x, double y, double w, double h, double r, const double cut[4]) {
  // Corners in order: top-left, top-right, bottom-right, bottom-left.
  cairo_new_sub_path(cr);
  // The outline runs clockwise on screen. A cut of 10 replaces the rounded corner by the points
  // (x, y + 10), (x + 4.5, y + 5.5) and (x + 10, y).
  if (cut[0] > 0) {
    cairo_move_to(cr, x, y + cut[0]);
    cairo_line_to(cr, x + cut[0] * 0.45, y + cut[0] * 0.55);
    cairo_line_to(cr, x + cut[0], y);
  } else {
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  }
  if (cut[1] > 0) {
    cairo_line_to(cr, x + w - cut[1], y);
    cairo_line_to(cr, x + w - cut[1] * 0.5, y + cut[1] * 0.4);
    cairo_line_to(cr, x + w, y + cut[1]);
  } else {
    // Cairo draws a line from the current point to the start of an arc, so the straight sides need
    // no calls of their own.
    cairo_arc(cr, x + w - r, y + r, r, -0.5 * kPi, 0);
  }
  if (cut[2] > 0) {
    cairo_line_to(cr, x + w, y + h - cut[2]);
    cairo_line_to(cr, x + w - cut[2] * 0.55, y + h - cut[2] * 0.45);
    cairo_line_to(cr, x + w - cut[2], y + h);
  } else {
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 0.5 * kPi);
  }
  if (cut[3] > 0) {
    cairo_line_to(cr, x + cut[3], y + h);
    cairo_line_to(cr, x + cut[3] * 0.4, y + h - cut[3] * 0.5);
    cairo_line_to(cr, x, y + h - cut[3]);
  } else {
    cairo_arc(cr, x + r, y + h - r, r, 0.5 * kPi, kPi);
  }
  // Closing the path also draws the left side, from the last corner back to the first.
  cairo_close_path(cr);
}

}  // namespace

void StoneBlock(cairo_t* cr, double x, double y, double w, double h, Rgb tone, uint32_t seed, int damage) {
  // The multiplication wraps in 32 bits by design and spreads neighbouring seeds apart, so
  // adjacent blocks do not look alike.
  Rng rng(seed * 2654435761u + 977);
  const Rgb ink = Dark(tone);
  // The texture of the stone comes first from the seed, so it stays the same at every damage.
  const int facets = rng.Int(1, 3);
  struct Line {
    double x0, y0, x1, y1, x2, y2;
  };
  std::vector<Line> facetLines;
  for (int i = 0; i < facets; ++i) {
    double fx = rng.Uniform(x + w * 0.2, x + w * 0.8), fy = rng.Uniform(y + h * 0.2, y + h * 0.7);
    // A braced list is evaluated from left to right, which fixes the order of the random draws.
    // Moving them into ordinary function arguments would leave that order to the compiler and
    // could change the picture.
    facetLines.push_back({fx, fy, fx + rng.Uniform(-7, 7), fy + rng.Uniform(-4, 4), fx + rng.Uniform(-9, 9),
                          fy + rng.Uniform(3, 8)});
  }
  struct Dot {
    double x, y, r;
    bool light;
  };
  std::vector<Dot> dots;
  // The number of specks follows the area: a 40 by 40 block gets 29 + 3 = 32.
  const int dotCount = static_cast<int>(w * h / 55) + 3;
  for (int i = 0; i < dotCount; ++i)
    dots.push_back({rng.Uniform(x + 3, x + w - 3), rng.Uniform(y + 4, y + h - 3), rng.Uniform(0.5, 1.3),
                    rng.Uniform(0, 1) < 0.35});
  // The cracks come next: damage n shows the first n of them, so a weaker stone keeps the
  // cracks of the stronger one and adds more.
  struct Crack {
    double pts[5][2];
    int n;
  };
  std::vector<Crack> cracks;
  // All six cracks are generated whatever the damage; only the drawing loop at the end limits how
  // many appear.
  for (int i = 0; i < 6; ++i) {
    Crack c;
    // Start on an edge and run inward.
    int edge = rng.Int(0, 3);
    double px, py;
    switch (edge) {
      case 0: px = rng.Uniform(x + w * 0.25, x + w * 0.75); py = y + 1; break;
      case 1: px = x + w - 1; py = rng.Uniform(y + h * 0.25, y + h * 0.75); break;
      case 2: px = rng.Uniform(x + w * 0.25, x + w * 0.75); py = y + h - 1; break;
      default: px = x + 1; py = rng.Uniform(y + h * 0.25, y + h * 0.75); break;
    }
    // The crack aims at a point near the centre, shifted by up to 15 percent of the size, so the
    // cracks do not all meet in one spot.
    double cx = x + w / 2 + rng.Uniform(-w * 0.15, w * 0.15), cy = y + h / 2 + rng.Uniform(-h * 0.15, h * 0.15);
    c.n = 4;
    for (int k = 0; k < 4; ++k) {
      // Point 0 has t = 0 and gets no jitter, so it stays on the edge. The last point lies 55 to
      // 85 percent of the way, so the crack stops short of its target.
      double t = k / 3.0 * rng.Uniform(0.55, 0.85);
      c.pts[k][0] = px + (cx - px) * t + (k ? rng.Uniform(-2.5, 2.5) : 0);
      c.pts[k][1] = py + (cy - py) * t + (k ? rng.Uniform(-2.5, 2.5) : 0);
    }
    cracks.push_back(c);
  }
  double cut[4] = {0, 0, 0, 0};
  // The four entries are always different corners, and the first two are diagonal opposites: seed
  // 5 gives 1, 3, 2, 0, so top-right is chipped first and then bottom-left.
  const int chipOrder[4] = {static_cast<int>(seed % 4), static_cast<int>((seed + 2) % 4),
                            static_cast<int>((seed + 1) % 4), static_cast<int>((seed + 3) % 4)};
  const int chipCount = damage >= 3 ? 2 : (damage >= 2 ? 1 : 0);
  // The second chip is larger than the first: on a 40 by 40 block they measure 8.8 and 11.2
  // pixels.
  for (int i = 0; i < chipCount; ++i) cut[chipOrder[i]] = std::min(w, h) * (0.22 + 0.06 * i);
  const double r = std::min(w, h) * 0.17;

  auto path = [&](cairo_t* c) { ChippedRect(c, x + 1, y + 1, w - 2, h - 2, r, cut); };
  SolidStyle s = Flat();
  s.bandFrom = 0.7;
  Solid(cr, path, tone, s);
  cairo_save(cr);
  // The clip uses the same cuts as the body, so specks and cracks never spill over a chipped
  // corner. It lasts until the restore at the end.
  ChippedRect(cr, x + 2, y + 2, w - 4, h - 4, r * 0.8, cut);
  cairo_clip(cr);
  for (const Dot& d : dots) {
    Ellipse(cr, d.x, d.y, d.r, d.r * 0.8);
    if (d.light)
      SetColor(cr, Light(tone), 0.55);
    else
      SetColor(cr, ink, 0.3);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 1.0);
  for (const Line& l : facetLines) {
    cairo_move_to(cr, l.x0, l.y0);
    cairo_line_to(cr, l.x1, l.y1);
    cairo_line_to(cr, l.x2, l.y2);
    SetColor(cr, ink, 0.22);
    cairo_stroke(cr);
    // The lit side of each facet.
    cairo_move_to(cr, l.x0 + 0.8, l.y0 + 0.8);
    cairo_line_to(cr, l.x1 + 0.8, l.y1 + 0.8);
    SetColor(cr, Light(tone), 0.5);
    cairo_stroke(cr);
  }
  // Damage 0, 1, 2 and 3 show 0, 1, 3 and 5 cracks; from 4 on, all six. Since the first ones are
  // always taken, more damage only adds to the picture.
  const int crackCount = std::min<int>(static_cast<int>(cracks.size()), damage == 0 ? 0 : damage * 2 - 1);
  for (int i = 0; i < crackCount; ++i) {
    const Crack& c = cracks[i];
    cairo_move_to(cr, c.pts[0][0], c.pts[0][1]);
    for (int k = 1; k < c.n; ++k) cairo_line_to(cr, c.pts[k][0], c.pts[k][1]);
    SetColor(cr, ink, 0.95);
    // The first two cracks are drawn thicker, so they remain the main ones as thinner ones join
    // them.
    cairo_set_line_width(cr, i < 2 ? 1.6 : 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void SteelPlate(cairo_t* cr, double x, double y, double w, double h, int style) {
  SolidStyle s = Flat();
  // The outline colour is set together with its flag, giving the plate a steel edge.
  s.hasOutlineColor = true;
  s.outlineColor = pal::kSteelDark;
  s.bandFrom = 0.72;
  Solid(cr, [&](cairo_t* c) { RoundRect(c, x + 1, y + 1, w - 2, h - 2, 3); }, pal::kSteel, s);
  cairo_save(cr);
  // The clip lies one pixel inside the body, so the bevel and surface marks stay off the outline.
  RoundRect(cr, x + 2, y + 2, w - 4, h - 4, 2);
  cairo_clip(cr);
  // A bevel: light along the top and left, dark along the bottom and right.
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, x + 3, y + h - 4);
  cairo_line_to(cr, x + 3, y + 3);
  cairo_line_to(cr, x + w - 4, y + 3);
  SetColor(cr, pal::kSteelLight, 0.9);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w - 3.5, y + 4);
  cairo_line_to(cr, x + w - 3.5, y + h - 3.5);
  cairo_line_to(cr, x + 4, y + h - 3.5);
  SetColor(cr, pal::kSteelDark, 0.55);
  cairo_stroke(cr);
  // Styles repeat every five: 7 gives the seam of case 2, while 0 and 5 leave the plate plain.
  switch (style % 5) {
    case 1: {  // a diagonal sheen
      cairo_move_to(cr, x + w * 0.25, y + h);
      cairo_line_to(cr, x + w * 0.55, y);
      cairo_line_to(cr, x + w * 0.7, y);
      cairo_line_to(cr, x + w * 0.4, y + h);
      cairo_close_path(cr);
      SetColor(cr, pal::kSteelLight, 0.35);
      cairo_fill(cr);
      break;
    }
    case 2: {  // a seam across the middle
      cairo_move_to(cr, x + 3, y + h / 2);
      cairo_line_to(cr, x + w - 3, y + h / 2);
      SetColor(cr, pal::kSteelDark, 0.6);
      cairo_stroke(cr);
      cairo_move_to(cr, x + 3, y + h / 2 + 1.2);
      cairo_line_to(cr, x + w - 3, y + h / 2 + 1.2);
      SetColor(cr, pal::kSteelLight, 0.6);
      cairo_stroke(cr);
      break;
    }
    case 3: {  // a small dent
      Ellipse(cr, x + w * 0.62, y + h * 0.58, std::min(w, h) * 0.13, std::min(w, h) * 0.09);
      SetColor(cr, pal::kSteelDark, 0.35);
      cairo_fill(cr);
      // The smaller light ellipse is shifted up and left within the dark one, leaving a shadow
      // mostly at the lower right.
      Ellipse(cr, x + w * 0.6, y + h * 0.555, std::min(w, h) * 0.08, std::min(w, h) * 0.05);
      SetColor(cr, pal::kSteelLight, 0.5);
      cairo_fill(cr);
      break;
    }
    case 4: {  // brushed lines
      // The four lines are collected in one path and stroked once, at 30, 43, 56 and 69 percent of
      // the height.
      for (int i = 0; i < 4; ++i) {
        double ly = y + h * (0.3 + 0.13 * i);
        cairo_move_to(cr, x + w * 0.3, ly);
        cairo_line_to(cr, x + w * 0.7, ly);
      }
      SetColor(cr, pal::kSteelLight, 0.45);
      cairo_stroke(cr);
      break;
    }
    default:
      break;
  }
  // Ends the clip before the rivets, which are drawn over whichever surface style was chosen.
  cairo_restore(cr);
  // Rivets at the corners.
  const double rr = 1.8, off = 5.5;
  const double pts[4][2] = {{x + off, y + off}, {x + w - off, y + off}, {x + off, y + h - off}, {x + w - off, y + h - off}};
  for (const auto& p : pts) {
    // Each rivet is three discs: a dark one shifted down and right, the body, and a highlight up
    // and left, matching the light of the bevel. Every fill clears the path, so no line joins one
    // disc to the next.
    cairo_arc(cr, p[0] + 0.4, p[1] + 0.5, rr, 0, 2 * kPi);
    SetColor(cr, pal::kSteelDark);
    cairo_fill(cr);
    cairo_arc(cr, p[0] - 0.2, p[1] - 0.2, rr * 0.85, 0, 2 * kPi);
    SetColor(cr, Mix(pal::kSteel, pal::kSteelLight, 0.5));
    cairo_fill(cr);
    cairo_arc(cr, p[0] - 0.6, p[1] - 0.6, rr * 0.4, 0, 2 * kPi);
    SetColor(cr, pal::kWhite, 0.9);
    cairo_fill(cr);
  }
}

void DrawLauncher(cairo_t* cr) {
  // Barrel along -x from behind the pivot to the muzzle, a flared mouth and a back cap.
  const Rgb body = Hex(0x5A6A8A), dark = Hex(0x46546F), brass = Hex(0xE0B04A);
  SolidStyle s = Flat(1.8);
  s.bandFrom = 0.62;
  // The barrel ends at x = 6, where the back cap is centred, so the cap drawn later hides its end.
  Solid(cr, [&](cairo_t* c) { RoundRect(c, -kLauncherMuzzle + 4, -5.5, kLauncherMuzzle + 2, 11, 4); }, body, s);
  // The mouth ring reaches to 6 pixels behind the muzzle and overlaps the barrel by 2, so no gap
  // shows between them.
  Solid(cr, [&](cairo_t* c) { RoundRect(c, -kLauncherMuzzle - 1, -7.5, 7, 15, 2.5); }, dark, s);
  Solid(cr, [&](cairo_t* c) { RoundRect(c, -12, -6.5, 4, 13, 1.5); }, brass, s);
  Solid(cr, [&](cairo_t* c) { Ellipse(c, 6, 0, 4.5, 6.5); }, dark, s);
  // The dark mouth.
  Ellipse(cr, -kLauncherMuzzle - 1, 0, 1.6, 4.6);
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.16);
  cairo_fill(cr);
}

void DrawHandgun(cairo_t* cr) {
  // Held out at arm's length: the grip lies 15 px along the aim, the muzzle further out.
  cairo_save(cr);
  cairo_translate(cr, -15, 0);
  // Subtracting the same 15 that the translation added keeps the muzzle at kHandgunMuzzle from the
  // pivot, whatever the grip position.
  const double len = kHandgunMuzzle - 15;
  SolidStyle s = Flat(1.6);
  // Grip hangs below the slide, towards the character.
  Solid(cr,
        [&](cairo_t* c) {
          // The grip is painted before the slide, which then covers its upper edge.
          cairo_move_to(c, -1, 0);
          cairo_line_to(c, 5, 0);
          cairo_line_to(c, 6.5, 8.5);
          cairo_line_to(c, 1.5, 9);
          cairo_close_path(c);
        },
        pal::kWood, s);
  // Barrel and slide.
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, -len, -4);
          cairo_line_to(c, 3, -4);
          cairo_curve_to(c, 6, -4, 7, -3, 7, -1);
          cairo_line_to(c, 7, 1.5);
          cairo_line_to(c, -len, 1.5);
          cairo_close_path(c);
        },
        pal::kSteel, s);
  // The trigger guard is an open curve, so it is stroked rather than filled.
  cairo_move_to(cr, -3, 1.5);
  cairo_curve_to(cr, -3, 5, 1, 5, 1, 2);
  SetColor(cr, pal::kSteelDark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, -len - 0.5, -3, 1.5, 3.5);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
}

// All shape measures scale with s except the outline, which stays at 1.3. The egg reaches from 6 s
// above the centre to 5 s below it.
void WormEgg(cairo_t* cr, double cx, double cy, double s) {
  SolidStyle st = Flat(1.3);
  const Rgb shell = Hex(0xB9E07A);
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, cx, cy - 6 * s);
          cairo_curve_to(c, cx + 5 * s, cy - 6 * s, cx + 5.5 * s, cy + 5 * s, cx, cy + 5 * s);
          cairo_curve_to(c, cx - 5.5 * s, cy + 5 * s, cx - 5 * s, cy - 6 * s, cx, cy - 6 * s);
          cairo_close_path(c);
        },
        shell, st);
  // Each row holds the x offset, y offset and radius in units of s: with s = 2 the first spot lies
  // at (-3.6, -3) from the centre with radius 2.4.
  const double spots[3][3] = {{-1.8, -1.5, 1.2}, {1.8, 0.5, 1.0}, {-0.5, 2.6, 0.8}};
  for (const auto& d : spots) {
    Ellipse(cr, cx + d[0] * s, cy + d[1] * s, d[2] * s, d[2] * s);
    SetColor(cr, Hex(0x6FA040));
    cairo_fill(cr);
  }
}

// Adds a closed polygon to the current path without painting it; the caller fills or strokes. The
// callback sets an angle in radians and a radius for each corner, and one that sets neither puts
// that corner at the centre.
void PolarPolygon(cairo_t* cr, double cx, double cy, int n, const std::function<void(int, double*, double*)>& corner) {
  for (int k = 0; k < n; ++k) {
    double a = 0, r = 0;
    corner(k, &a, &r);
    if (k == 0)
      cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    else
      cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a) {
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, a * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this only gives up the one obtained at
  // creation; leaving it out would leak.
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

Image CropToContent(const Image& img, int margin, int* offX, int* offY) {
  // The bounds start inverted, so the first visible pixel sets all four and x1 stays -1 if there
  // is none.
  int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.At(x, y)[3] > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {  // nothing visible: keep one clear pixel
    *offX = 0;
    *offY = 0;
    return Image(1, 1);
  }
  // The margin is limited to the image, so content near a border gets less of it. Visible columns
  // 10 to 19 with margin 2 become 8 to 21, 14 wide, and offX is 8, which lets the caller put the
  // crop back in place.
  x0 = std::max(0, x0 - margin);
  y0 = std::max(0, y0 - margin);
  x1 = std::min(img.w - 1, x1 + margin);
  y1 = std::min(img.h - 1, y1 + margin);
  *offX = x0;
  *offY = y0;
  return img.Crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// Writes a picture only when the environment variable names a folder; unset or empty, it returns
// before encoding anything.
void Preview(const std::string& name, const Image& img) {
  const char* dir = std::getenv("BRAKGEN_PREVIEW");
  if (!dir || !*dir) return;
  std::error_code ec;
  // The error code overload reports a failure through ec instead of throwing, so a folder that
  // cannot be made does not end the generator here.
  std::filesystem::create_directories(dir, ec);
  // Binary mode keeps newline bytes inside the PNG from being translated on Windows.
  std::ofstream out(std::string(dir) + "/" + name, std::ios::binary);
  std::string bytes = EncodePng(img);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace world
}  // namespace gen
