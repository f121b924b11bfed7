// The country flags, drawn small: each flag is reduced to what makes it recognisable at 23 x 15
// pixels (its stripes, crosses, triangles, discs, stars and crescents; emblems become a small
// disc or shape in their colours).
#include "Flags.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/CountryFlag.h"

namespace gen {
namespace {

// Draws the sheet of small country flags, one cell for each code in the game's own list. FlagSheet
// walks that list and hands each code to DrawFlag, which looks up a painter in the table from
// FlagPainters, clips the canvas to the cell's field and runs the painter on a FlagField. The
// painters layer flat shapes, so their order of calls decides what stays visible, and they share
// one cairo context whose path each fill or stroke uses up. DrawFlag then adds the shine and frame
// on top. A code without a painter makes the whole sheet come back empty.
constexpr double kPi = 3.14159265358979323846;

// Drawing on one flag's field; positions and sizes are fractions of the field's width (u) and
// height (v), so each flag reads like its description.
class FlagField {
 public:
  // The rectangle is in canvas pixels. The context is only borrowed: the class never destroys it,
  // so it must outlive the field.
  FlagField(cairo_t* cr, double x, double y, double w, double h) : mCr(cr), mX(x), mY(y), mW(w), mH(h) {}
  // X and Y turn fractions into pixels. On a field 23 pixels wide that starts at x = 1, X(0.5)
  // gives 12.5. Values outside 0..1 are not clamped; the caller's clip cuts them off.
  double X(double u) const { return mX + u * mW; }
  double Y(double v) const { return mY + v * mH; }

  void Fill(uint32_t colour) { Rect(0, 0, 1, 1, colour); }
  void Rect(double u, double v, double du, double dv, uint32_t colour) {
    cairo_rectangle(mCr, X(u), Y(v), du * mW, dv * mH);
    Paint(colour);
  }
  // Horizontal stripes from the top, each `weights[i]` parts of the height.
  void HStripes(const std::vector<uint32_t>& colours, const std::vector<double>& weights = {}) {
    Stripes(colours, weights, true);
  }
  // Vertical stripes from the hoist.
  void VStripes(const std::vector<uint32_t>& colours, const std::vector<double>& weights = {}) {
    Stripes(colours, weights, false);
  }
  // A Nordic cross: its upright at `u` from the hoist, arms `t` of the height thick.
  void NordicCross(uint32_t colour, double t, double u = 0.36) {
    // The thickness is a share of the height, so it is multiplied by mH / mW to become a share of
    // the width; both arms then come out equally thick. At 23 x 15, t = 0.22 is 3.3 pixels, or
    // about 0.143 of the width, centred on u.
    Rect(u - t * mH / mW / 2, 0, t * mH / mW, 1, colour);
    Rect(0, 0.5 - t / 2, 1, t, colour);
  }
  void Disc(double u, double v, double r, uint32_t colour) {  // r: fraction of the height
    // Starts a fresh sub-path, so that cairo_arc does not join a leftover current point to the
    // start of the circle with a line.
    cairo_new_sub_path(mCr);
    cairo_arc(mCr, X(u), Y(v), r * mH, 0, 2 * kPi);
    Paint(colour);
  }
  void Ring(double u, double v, double r, double width, uint32_t colour) {
    cairo_new_sub_path(mCr);
    cairo_arc(mCr, X(u), Y(v), r * mH, 0, 2 * kPi);
    SetColor(mCr, Hex(colour));
    // The width is in pixels and straddles the radius, half of it inside and half outside, unlike
    // r, which is a fraction of the height.
    cairo_set_line_width(mCr, width);
    cairo_stroke(mCr);
  }
  void Star(double u, double v, double r, uint32_t colour, int points = 5, double inner = 0.42) {
    // `inner` is a share of the outer radius: r = 0.34 on a 15 pixel high field gives 5.1 pixels
    // outside and about 2.1 inside.
    StarPath(mCr, X(u), Y(v), r * mH, r * mH * inner, points);
    Paint(colour);
  }
  // A crescent opening to the right: a disc with a disc of the field's colour cut from it.
  void Crescent(double u, double v, double r, uint32_t colour, uint32_t field, double shift = 0.3) {
    Disc(u, v, r, colour);
    // The cut is painted, not erased, so `field` must match the colour behind, and anything lying
    // in the opening, such as a star, must be drawn afterwards. The cutting disc reaches shift +
    // 0.82 radii to the right, so the crescent is open only when shift is above 0.18. With 0.3 the
    // thickest part at the left is 1 - (0.82 - 0.3) = 0.48 of the radius.
    Disc(u + shift * r * mH / mW, v, r * 0.82, field);
  }
  // A triangle from the hoist's whole height to a point at `depth` of the width.
  void HoistTriangle(double depth, uint32_t colour) { Polygon({{0, 0}, {depth, 0.5}, {0, 1}}, colour); }
  void Polygon(const std::vector<std::pair<double, double>>& corners, uint32_t colour) {
    for (size_t i = 0; i < corners.size(); ++i) {
      if (i == 0)
        cairo_move_to(mCr, X(corners[i].first), Y(corners[i].second));
      else
        cairo_line_to(mCr, X(corners[i].first), Y(corners[i].second));
    }
    // Closes the outline back to the first corner, so callers list each corner once.
    cairo_close_path(mCr);
    Paint(colour);
  }
  // A straight band from (u0, v0) to (u1, v1), `width` pixels wide.
  void Band(double u0, double v0, double u1, double v1, double width, uint32_t colour) {
    cairo_move_to(mCr, X(u0), Y(v0));
    cairo_line_to(mCr, X(u1), Y(v1));
    SetColor(mCr, Hex(colour));
    cairo_set_line_width(mCr, width);
    cairo_stroke(mCr);
  }
  // The field of the British flag in the rectangle (fractions of this field).
  void UnionFlag(double u, double v, double du, double dv) {
    // The save and restore pair confines the clip to this flag. Without the clip the thick
    // diagonals would spill past the corners of a canton into the rest of the field.
    cairo_save(mCr);
    cairo_rectangle(mCr, X(u), Y(v), du * mW, dv * mH);
    cairo_clip(mCr);
    // A nested field makes the fractions below relative to the small rectangle, so the same steps
    // draw a whole flag or a quarter of one.
    FlagField f(mCr, X(u), Y(v), du * mW, dv * mH);
    // Band takes its width in pixels, so the diagonals are scaled by the rectangle's pixel height
    // to stay in proportion at either size.
    const double h = dv * mH;
    f.Fill(0x012169);
    // Painted from the bottom layer up: white diagonals, narrower red ones on them, then the white
    // upright cross and the red one inside it. Another order would bury the thin red parts or let
    // the diagonals run across the cross.
    f.Band(0, 0, 1, 1, h * 0.2, 0xFFFFFF);
    f.Band(0, 1, 1, 0, h * 0.2, 0xFFFFFF);
    f.Band(0, 0, 1, 1, h * 0.08, 0xC8102E);
    f.Band(0, 1, 1, 0, h * 0.08, 0xC8102E);
    // Dividing by the pixel width makes the upright as thick as the crossbar. On a 23 x 15 field
    // 0.34 of the height is 5.1 pixels, which is about 0.222 of the width, starting half of that
    // left of the centre.
    f.Rect(0.5 - h * 0.17 / (du * mW), 0, h * 0.34 / (du * mW), 1, 0xFFFFFF);
    f.Rect(0, 0.33, 1, 0.34, 0xFFFFFF);
    f.Rect(0.5 - h * 0.1 / (du * mW), 0, h * 0.2 / (du * mW), 1, 0xC8102E);
    f.Rect(0, 0.4, 1, 0.2, 0xC8102E);
    cairo_restore(mCr);
  }
  // A sun: a disc with short rays.
  void Sun(double u, double v, double r, uint32_t colour, int rays = 12) {
    for (int i = 0; i < rays; ++i) {
      const double a = i * 2 * kPi / rays;
      // Rays run from 0.9 to 1.5 radii. They begin inside the disc, which is painted last and
      // covers their inner ends, so no gap shows between disc and rays. All rays gather in one
      // path and are stroked together.
      cairo_move_to(mCr, X(u) + std::cos(a) * r * mH * 0.9, Y(v) + std::sin(a) * r * mH * 0.9);
      cairo_line_to(mCr, X(u) + std::cos(a) * r * mH * 1.5, Y(v) + std::sin(a) * r * mH * 1.5);
    }
    SetColor(mCr, Hex(colour));
    cairo_set_line_width(mCr, 0.8);
    cairo_stroke(mCr);
    Disc(u, v, r, colour);
  }
  // Lets a painter draw shapes that the helpers do not cover. Such code works in canvas pixels and
  // has to undo any transform or clip it sets, because later drawing uses the same context.
  cairo_t* cr() const { return mCr; }
  double PixelsWide(double du) const { return du * mW; }

 private:
  void Paint(uint32_t colour) {
    SetColor(mCr, Hex(colour));
    // cairo_fill clears the path after painting, which is why each shape can begin its own path
    // without resetting it. It also fills open outlines as if they were closed.
    cairo_fill(mCr);
  }
  // The weights are taken by value, so that an empty list can be replaced here by equal ones. A
  // list that is given needs at least one entry per colour, since it is indexed by the colour's
  // position.
  void Stripes(const std::vector<uint32_t>& colours, std::vector<double> weights, bool horizontal) {
    if (weights.empty()) weights.assign(colours.size(), 1.0);
    double total = 0;
    for (double w : weights) total += w;
    // Each stripe is painted from its start to the far edge and the next one over it, so no
    // seam shows between two stripes that meet inside a pixel.
    double at = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
      if (horizontal)
        Rect(0, at, 1, 1 - at, colours[i]);
      else
        Rect(at, 0, 1 - at, 1, colours[i]);
      // Weights are relative, so their sum is free: {2, 1, 1} totals 4 and starts the stripes at
      // 0, 0.5 and 0.75.
      at += weights[i] / total;
    }
  }

  cairo_t* mCr;
  double mX, mY, mW, mH;
};

// Colours used by several flags.
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x1A1A1A, kRed = 0xD52B1E, kNavy = 0x0038A8, kGold = 0xFCD116,
                   kGreen = 0x007A3D;

using FlagPaint = std::function<void(FlagField&)>;

// Alternating stripes of two colours, `count` of them, starting with the first colour.
void Alternating(FlagField& f, int count, uint32_t a, uint32_t b) {
  std::vector<uint32_t> colours;
  // An odd count puts the first colour at both edges: with 7, stripes 0, 2, 4 and 6 take `a`.
  for (int i = 0; i < count; ++i) colours.push_back(i % 2 == 0 ? a : b);
  f.HStripes(colours);
}

// Horizontal tricolour with an emblem disc in the middle.
FlagPaint Tricolour(uint32_t a, uint32_t b, uint32_t c, uint32_t emblem = 0, double r = 0.16) {
  // Captures by value, because the returned painter is stored and run long after these parameters
  // are gone. An emblem of 0 means none, so pure black cannot be chosen as an emblem colour;
  // kBlack, being 0x1A1A1A, can.
  return [=](FlagField& f) {
    f.HStripes({a, b, c});
    if (emblem) f.Disc(0.5, 0.5, r, emblem);
  };
}
FlagPaint VTricolour(uint32_t a, uint32_t b, uint32_t c, uint32_t emblem = 0, double r = 0.16) {
  // As in Tricolour, the copies keep the stored painter valid, but the stripes run from the hoist.
  return [=](FlagField& f) {
    f.VStripes({a, b, c});
    if (emblem) f.Disc(0.5, 0.5, r, emblem);
  };
}

const std::map<std::string, FlagPaint>& FlagPainters() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. It is keyed by code, so a code that appears twice in the sheet's list, as Portugal's
  // does, gets the same drawing in both cells.
  static const std::map<std::string, FlagPaint> painters = {
      {"US",
       [](FlagField& f) {
         // Seven stripes are a little over 2 pixels each on a 15 pixel high field, where the real
         // thirteen would be about 1. The canton ends at 4/7, exactly on a stripe's edge, and
         // every second row of dots is shifted by half a column.
         Alternating(f, 7, 0xB22234, kWhite);
         f.Rect(0, 0, 0.44, 4 / 7.0, 0x3C3B6E);
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 4; ++c) f.Disc(0.06 + c * 0.1 + (r % 2) * 0.05, 0.1 + r * 0.18, 0.035, kWhite);
       }},
      {"AR", Tricolour(0x74ACDF, kWhite, 0x74ACDF, 0xF6B40E, 0.12)},
      {"AU",
       [](FlagField& f) {
         f.Fill(0x012169);
         f.UnionFlag(0, 0, 0.5, 0.5);
         f.Star(0.25, 0.76, 0.15, kWhite, 7);
         f.Star(0.75, 0.22, 0.08, kWhite, 7);
         f.Star(0.63, 0.48, 0.08, kWhite, 7);
         f.Star(0.87, 0.42, 0.08, kWhite, 7);
         f.Star(0.75, 0.82, 0.09, kWhite, 7);
       }},
      {"BE", [](FlagField& f) { f.VStripes({kBlack, 0xFDDA24, 0xEF3340}); }},
      {"BR",
       [](FlagField& f) {
         f.Fill(0x009C3B);
         f.Polygon({{0.5, 0.1}, {0.92, 0.5}, {0.5, 0.9}, {0.08, 0.5}}, 0xFFDF00);
         f.Disc(0.5, 0.5, 0.24, 0x002776);
         f.Band(0.38, 0.45, 0.63, 0.58, 0.9, kWhite);
       }},
      {"CA",
       [](FlagField& f) {
         f.VStripes({kRed, kWhite, kRed}, {1, 2, 1});
         // The maple leaf: a many-pointed leaf on a short stem.
         f.Star(0.5, 0.47, 0.3, kRed, 7, 0.5);
         // The stem starts at 0.6, inside the star that reaches down to about 0.77, so leaf and
         // stem join.
         f.Rect(0.485, 0.6, 0.03, 0.28, kRed);
       }},
      {"CL",
       [](FlagField& f) {
         f.HStripes({kWhite, kRed});
         // A third of 23 pixels by half of 15 gives a nearly square canton, 7.7 x 7.5, with the
         // star at its centre.
         f.Rect(0, 0, 1 / 3.0, 0.5, 0x0039A6);
         f.Star(1 / 6.0, 0.25, 0.16, kWhite);
       }},
      {"CN",
       [](FlagField& f) {
         f.Fill(0xDE2910);
         f.Star(0.17, 0.27, 0.2, 0xFFDE00);
         f.Star(0.34, 0.1, 0.06, 0xFFDE00);
         f.Star(0.41, 0.22, 0.06, 0xFFDE00);
         f.Star(0.41, 0.38, 0.06, 0xFFDE00);
         f.Star(0.34, 0.5, 0.06, 0xFFDE00);
       }},
      {"CO", [](FlagField& f) { f.HStripes({0xFCD116, 0x003893, 0xCE1126}, {2, 1, 1}); }},
      {"CR", [](FlagField& f) { f.HStripes({0x002B7F, kWhite, 0xCE1126, kWhite, 0x002B7F}, {1, 1, 2, 1, 1}); }},
      {"HR",
       [](FlagField& f) {
         // The shield goes over all three stripes as a 3 x 3 board. Cells whose row and column add
         // up to an even number are red, so its corners and centre are red.
         f.HStripes({0xFF0000, kWhite, 0x171796});
         // The chequered shield.
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 3; ++c)
             f.Rect(0.4 + c * 0.067, 0.3 + r * 0.13, 0.067, 0.13, (r + c) % 2 ? kWhite : 0xFF0000);
       }},
      {"CZ",
       [](FlagField& f) {
         f.HStripes({kWhite, 0xD7141A});
         f.HoistTriangle(0.5, 0x11457E);
       }},
      {"DK",
       [](FlagField& f) {
         f.Fill(0xC8102E);
         f.NordicCross(kWhite, 0.22);
       }},
      {"DE", [](FlagField& f) { f.HStripes({kBlack, 0xDD0000, 0xFFCE00}); }},
      {"DO",
       [](FlagField& f) {
         f.Rect(0, 0, 0.5, 0.5, 0x002D62);
         f.Rect(0.5, 0, 0.5, 0.5, 0xCE1126);
         f.Rect(0, 0.5, 0.5, 0.5, 0xCE1126);
         f.Rect(0.5, 0.5, 0.5, 0.5, 0x002D62);
         // The cross covers the seams of the four quarters. Its two shares differ because the
         // field is wider than it is high: 0.12 of 23 and 0.18 of 15 both come to about 2.7
         // pixels.
         f.Rect(0.44, 0, 0.12, 1, kWhite);
         f.Rect(0, 0.41, 1, 0.18, kWhite);
       }},
      {"EC",
       [](FlagField& f) {
         f.HStripes({0xFFDD00, 0x034EA2, 0xED1C24}, {2, 1, 1});
         f.Disc(0.5, 0.5, 0.14, 0x8B5A2B);
       }},
      {"EG", Tricolour(0xCE1126, kWhite, kBlack, 0xC09300, 0.12)},
      {"SV", Tricolour(0x0F47AF, kWhite, 0x0F47AF, 0xE1B000, 0.1)},
      {"ES",
       [](FlagField& f) {
         f.HStripes({0xAA151B, 0xF1BF00, 0xAA151B}, {1, 2, 1});
         f.Rect(0.26, 0.36, 0.1, 0.3, 0xAA151B);
       }},
      {"EE", [](FlagField& f) { f.HStripes({0x0072CE, kBlack, kWhite}); }},
      {"FI",
       [](FlagField& f) {
         f.Fill(kWhite);
         f.NordicCross(0x002F6C, 0.26);
       }},
      {"FR", [](FlagField& f) { f.VStripes({0x0055A4, kWhite, 0xEF4135}); }},
      {"GR",
       [](FlagField& f) {
         Alternating(f, 9, 0x0D5EAF, kWhite);
         // The canton spans the first five of nine stripes, so the crossbar at 2/9 with height 1/9
         // sits in its middle and lines up with the third stripe.
         f.Rect(0, 0, 0.4, 5 / 9.0, 0x0D5EAF);
         f.Rect(0.16, 0, 0.08, 5 / 9.0, kWhite);
         f.Rect(0, 2 / 9.0, 0.4, 1 / 9.0, kWhite);
       }},
      {"GT", VTricolour(0x4997D0, kWhite, 0x4997D0, 0x5A8F3A, 0.12)},
      {"HN",
       [](FlagField& f) {
         f.HStripes({0x0073CF, kWhite, 0x0073CF});
         for (double u : {0.38, 0.62}) {
           f.Star(u, 0.42, 0.07, 0x0073CF);
           f.Star(u, 0.6, 0.07, 0x0073CF);
         }
         f.Star(0.5, 0.51, 0.07, 0x0073CF);
       }},
      {"HK",
       [](FlagField& f) {
         f.Fill(0xDE2910);
         // The five petals of the flower.
         for (int i = 0; i < 5; ++i) {
           // Starts at the top, since y grows downward and -90 degrees points up, then steps by 72
           // degrees.
           const double a = -kPi / 2 + i * 2 * kPi / 5;
           cairo_t* cr = f.cr();
           // Each petal is moved and turned in its own saved state; without the restore the
           // transforms would pile up from one petal to the next.
           cairo_save(cr);
           cairo_translate(cr, f.X(0.5) + std::cos(a) * 2.6, f.Y(0.5) + std::sin(a) * 2.6);
           cairo_rotate(cr, a);
           Ellipse(cr, 0, 0, 2.8, 1.7);
           SetColor(cr, pal::kWhite);
           cairo_fill(cr);
           cairo_restore(cr);
         }
       }},
      {"HU", [](FlagField& f) { f.HStripes({0xCE2939, kWhite, 0x477050}); }},
      {"IN",
       [](FlagField& f) {
         f.HStripes({0xFF9933, kWhite, 0x138808});
         f.Ring(0.5, 0.5, 0.13, 1.0, 0x000080);
         f.Disc(0.5, 0.5, 0.04, 0x000080);
       }},
      {"ID", [](FlagField& f) { f.HStripes({0xCE1126, kWhite}); }},
      {"IE", [](FlagField& f) { f.VStripes({0x169B62, kWhite, 0xFF883E}); }},
      {"IL",
       [](FlagField& f) {
         f.Fill(kWhite);
         f.Rect(0, 0.1, 1, 0.15, 0x0038B8);
         f.Rect(0, 0.75, 1, 0.15, 0x0038B8);
         // The star: two triangles drawn as lines.
         cairo_t* cr = f.cr();
         for (int k = 0; k < 2; ++k) {
           for (int i = 0; i < 3; ++i) {
             // The first triangle starts at the top and the second at the bottom, so the two
             // interlock. The radius of 3.4 pixels keeps the corners between the stripes: from a
             // centre at 7.5 they reach 4.1 and 10.9, while the stripes end at 3.75 and start
             // again at 11.25.
             const double a = (k ? kPi / 2 : -kPi / 2) + i * 2 * kPi / 3;
             const double px = f.X(0.5) + std::cos(a) * 3.4, py = f.Y(0.5) + std::sin(a) * 3.4;
             if (i == 0)
               cairo_move_to(cr, px, py);
             else
               cairo_line_to(cr, px, py);
           }
           cairo_close_path(cr);
         }
         SetColor(cr, Hex(0x0038B8));
         cairo_set_line_width(cr, 0.9);
         cairo_stroke(cr);
       }},
      {"IT", [](FlagField& f) { f.VStripes({0x009246, kWhite, 0xCE2B37}); }},
      {"JM",
       [](FlagField& f) {
         f.Fill(0x009B3A);
         f.Polygon({{0, 0}, {0.5, 0.5}, {0, 1}}, kBlack);
         f.Polygon({{1, 0}, {0.5, 0.5}, {1, 1}}, kBlack);
         // The gold bands come after the black triangles and cover their slanted edges.
         f.Band(0, 0, 1, 1, 2.4, 0xFED100);
         f.Band(0, 1, 1, 0, 2.4, 0xFED100);
       }},
      {"KZ",
       [](FlagField& f) {
         f.Fill(0x00AFCA);
         f.Sun(0.52, 0.42, 0.16, 0xFEC50C, 16);
         f.Rect(0.06, 0.05, 0.07, 0.9, 0xFEC50C);
       }},
      {"KR",
       [](FlagField& f) {
         f.Fill(kWhite);
         cairo_t* cr = f.cr();
         const double cx = f.X(0.5), cy = f.Y(0.5), r = 3.6;
         // With y downward, angles from pi to 2 pi trace the upper half, so red lies above and
         // blue below. The two discs of half the radius then turn the straight seam into an S: the
         // red one at the left bulges down, the blue one at the right bulges up.
         cairo_arc(cr, cx, cy, r, kPi, 2 * kPi);
         SetColor(cr, Hex(0xCD2E3A));
         cairo_fill(cr);
         cairo_arc(cr, cx, cy, r, 0, kPi);
         SetColor(cr, Hex(0x0047A0));
         cairo_fill(cr);
         cairo_arc(cr, cx - r / 2, cy, r / 2, 0, 2 * kPi);
         SetColor(cr, Hex(0xCD2E3A));
         cairo_fill(cr);
         cairo_arc(cr, cx + r / 2, cy, r / 2, 0, 2 * kPi);
         SetColor(cr, Hex(0x0047A0));
         cairo_fill(cr);
         // The four bar signs in the corners.
         f.Band(0.12, 0.3, 0.24, 0.12, 2.0, kBlack);
         f.Band(0.76, 0.12, 0.88, 0.3, 2.0, kBlack);
         f.Band(0.12, 0.7, 0.24, 0.88, 2.0, kBlack);
         f.Band(0.76, 0.88, 0.88, 0.7, 2.0, kBlack);
       }},
      {"KW",
       [](FlagField& f) {
         f.HStripes({0x007A3D, kWhite, 0xCE1126});
         // The slanted corners sit at 1/3 and 2/3, where the stripes meet.
         f.Polygon({{0, 0}, {0.25, 1 / 3.0}, {0.25, 2 / 3.0}, {0, 1}}, kBlack);
       }},
      {"LV", [](FlagField& f) { f.HStripes({0x9E3039, kWhite, 0x9E3039}, {2, 1, 2}); }},
      {"LB",
       [](FlagField& f) {
         f.HStripes({0xED1C24, kWhite, 0xED1C24}, {1, 2, 1});
         f.Polygon({{0.5, 0.27}, {0.62, 0.62}, {0.38, 0.62}}, 0x00A651);
         f.Rect(0.485, 0.6, 0.03, 0.12, 0x00A651);
       }},
      {"LT", [](FlagField& f) { f.HStripes({0xFDB913, 0x006A44, 0xC1272D}); }},
      {"LU", [](FlagField& f) { f.HStripes({0xED2939, kWhite, 0x00A1DE}); }},
      {"MO",
       [](FlagField& f) {
         f.Fill(0x00785E);
         f.Polygon({{0.5, 0.38}, {0.6, 0.62}, {0.5, 0.7}, {0.4, 0.62}}, kWhite);
         f.Rect(0.33, 0.72, 0.34, 0.06, kWhite);
         // The middle star is raised. The exact comparison with 0.5 holds because both sides are
         // the same literal; a position computed by adding steps might miss it.
         for (double u : {0.3, 0.4, 0.5, 0.6, 0.7}) f.Star(u, u == 0.5 ? 0.16 : 0.24, 0.06, 0xFBD116);
       }},
      {"MY",
       [](FlagField& f) {
         Alternating(f, 7, 0xCC0001, kWhite);
         f.Rect(0, 0, 0.5, 4 / 7.0, 0x010066);
         // The star drawn next overlaps the disc that cuts this crescent, so it has to follow.
         f.Crescent(0.2, 0.29, 0.2, 0xFFCC00, 0x010066, 0.35);
         f.Star(0.37, 0.29, 0.11, 0xFFCC00, 7);
       }},
      {"MX", VTricolour(0x006847, kWhite, 0xCE1126, 0x8C5A2B, 0.12)},
      {"NL", [](FlagField& f) { f.HStripes({0xAE1C28, kWhite, 0x21468B}); }},
      {"NZ",
       [](FlagField& f) {
         f.Fill(0x012169);
         f.UnionFlag(0, 0, 0.5, 0.5);
         for (auto p : std::vector<std::pair<double, double>>{{0.75, 0.2}, {0.64, 0.48}, {0.86, 0.42}, {0.75, 0.8}}) {
           // The larger white star leaves a rim about 0.6 pixels deep at the points of the red one
           // drawn over it.
           f.Star(p.first, p.second, 0.11, kWhite);
           f.Star(p.first, p.second, 0.07, 0xC8102E);
         }
       }},
      {"NI",
       [](FlagField& f) {
         f.HStripes({0x0067C6, kWhite, 0x0067C6});
         f.Polygon({{0.5, 0.36}, {0.59, 0.62}, {0.41, 0.62}}, 0x5BA3D9);
       }},
      {"NO",
       [](FlagField& f) {
         f.Fill(0xBA0C2F);
         // Both crosses use the same default upright position, so the blue one lies centred in the
         // white one, leaving (0.34 - 0.16) / 2 of the height, about 1.35 pixels, of white on each
         // side.
         f.NordicCross(kWhite, 0.34);
         f.NordicCross(0x00205B, 0.16);
       }},
      {"AT", [](FlagField& f) { f.HStripes({0xED2939, kWhite, 0xED2939}); }},
      {"PK",
       [](FlagField& f) {
         f.Fill(0x01411C);
         f.Rect(0, 0, 0.25, 1, kWhite);
         // The crescent opens to the upper right, the star beside it.
         f.Crescent(0.6, 0.52, 0.3, kWhite, 0x01411C, 0.3);
         f.Star(0.74, 0.36, 0.11, kWhite);
       }},
      {"PA",
       [](FlagField& f) {
         f.Fill(kWhite);
         f.Rect(0.5, 0, 0.5, 0.5, 0xDA121A);
         f.Rect(0, 0.5, 0.5, 0.5, 0x072357);
         f.Star(0.25, 0.25, 0.15, 0x072357);
         f.Star(0.75, 0.75, 0.15, 0xDA121A);
       }},
      {"PY", Tricolour(0xD52B1E, kWhite, 0x0038A8, 0x8FB8DE, 0.11)},
      {"PE", [](FlagField& f) { f.VStripes({0xD91023, kWhite, 0xD91023}); }},
      {"PH",
       [](FlagField& f) {
         f.HStripes({0x0038A8, 0xCE1126});
         f.HoistTriangle(0.45, kWhite);
         f.Sun(0.15, 0.5, 0.1, 0xFCD116, 8);
       }},
      {"PL", [](FlagField& f) { f.HStripes({kWhite, 0xDC143C}); }},
      {"PT",
       [](FlagField& f) {
         f.VStripes({0x006600, 0xFF0000}, {2, 3});
         // The ring is centred at 0.4, which is where the 2 : 3 stripes meet.
         f.Ring(0.4, 0.5, 0.22, 1.2, 0xFFE900);
         f.Rect(0.35, 0.38, 0.1, 0.26, kWhite);
         f.Rect(0.35, 0.52, 0.1, 0.12, 0xFF0000);
       }},
      {"MT",
       [](FlagField& f) {
         f.VStripes({kWhite, 0xCF142B});
         f.Rect(0.1, 0.14, 0.14, 0.16, 0xA0A0A0);
         f.Rect(0.15, 0.08, 0.04, 0.28, 0xA0A0A0);
         f.Rect(0.07, 0.19, 0.2, 0.06, 0xA0A0A0);
       }},
      {"MD", VTricolour(0x0046AE, 0xFFD200, 0xCC092F, 0x8C5A2B, 0.13)},
      {"RO", [](FlagField& f) { f.VStripes({0x002B7F, 0xFCD116, 0xCE1126}); }},
      {"RU", [](FlagField& f) { f.HStripes({kWhite, 0x0039A6, 0xD52B1E}); }},
      {"SA",
       [](FlagField& f) {
         f.Fill(0x006C35);
         // A line of writing over a sword.
         cairo_t* cr = f.cr();
         cairo_move_to(cr, f.X(0.24), f.Y(0.42));
         // Ten steps of 0.052 carry the zigzag from 0.24 to 0.76, the same span as the sword
         // below.
         for (int i = 1; i <= 10; ++i)
           cairo_line_to(cr, f.X(0.24 + i * 0.052), f.Y(0.42 + (i % 2 ? -0.1 : 0.04)));
         SetColor(cr, pal::kWhite);
         cairo_set_line_width(cr, 0.9);
         cairo_stroke(cr);
         f.Band(0.24, 0.7, 0.76, 0.7, 1.2, kWhite);
         f.Rect(0.7, 0.64, 0.04, 0.13, kWhite);
       }},
      {"CH",
       [](FlagField& f) {
         f.Fill(0xDA291C);
         // The cross is given in pixels, 3.2 thick and 9 long, and converted back to fractions.
         // The 0.6 and the divisor 15 assume a field 15 pixels high, so they have to change with
         // the flag's height.
         f.Rect(0.5 - 1.6 / f.PixelsWide(1), 0.2, 3.2 / f.PixelsWide(1), 0.6, kWhite);
         f.Rect(0.5 - 4.5 / f.PixelsWide(1), 0.5 - 1.6 / 15, 9 / f.PixelsWide(1), 3.2 / 15, kWhite);
       }},
      {"SG",
       [](FlagField& f) {
         f.HStripes({0xEF3340, kWhite});
         f.Crescent(0.18, 0.25, 0.17, kWhite, 0xEF3340, 0.35);
         for (int i = 0; i < 5; ++i) {
           const double a = -kPi / 2 + i * 2 * kPi / 5;
           // The two radii make a near circle in pixels: 0.06 of 23 is 1.38 and 0.09 of 15 is
           // 1.35.
           f.Star(0.3 + std::cos(a) * 0.06, 0.25 + std::sin(a) * 0.09, 0.04, kWhite);
         }
       }},
      {"SK",
       [](FlagField& f) {
         f.HStripes({kWhite, 0x0B4EA2, 0xEE1C25});
         f.Polygon({{0.22, 0.22}, {0.44, 0.22}, {0.44, 0.6}, {0.33, 0.8}, {0.22, 0.6}}, 0xEE1C25);
         f.Rect(0.315, 0.28, 0.03, 0.38, kWhite);
         f.Rect(0.27, 0.38, 0.12, 0.06, kWhite);
         f.Rect(0.285, 0.5, 0.09, 0.06, kWhite);
       }},
      {"SI",
       [](FlagField& f) {
         f.HStripes({kWhite, 0x005DA4, 0xED1C24});
         f.Polygon({{0.2, 0.18}, {0.38, 0.18}, {0.38, 0.48}, {0.29, 0.6}, {0.2, 0.48}}, 0x005DA4);
         f.Polygon({{0.22, 0.46}, {0.29, 0.28}, {0.36, 0.46}}, kWhite);
       }},
      {"ZA",
       [](FlagField& f) {
         f.HStripes({0xDE3831, 0x002395});
         // Each later shape lies inside the one before and leaves its rim showing: the green band
         // from 0.42 to 0.58 keeps 0.06 of the height in white on each side, and the black
         // triangle keeps a gold edge.
         f.Polygon({{0, 0}, {0.14, 0}, {0.5, 0.36}, {1, 0.36}, {1, 0.64}, {0.5, 0.64}, {0.14, 1}, {0, 1}}, kWhite);
         f.Polygon({{0, 0.06}, {0.06, 0}, {0.46, 0.42}, {1, 0.42}, {1, 0.58}, {0.46, 0.58}, {0.06, 1}, {0, 0.94}},
                   0x007749);
         f.Polygon({{0, 0.2}, {0.3, 0.5}, {0, 0.8}}, 0xFFB81C);
         f.Polygon({{0, 0.28}, {0.22, 0.5}, {0, 0.72}}, kBlack);
       }},
      {"LK",
       [](FlagField& f) {
         f.Fill(0xFFBE29);
         f.Rect(0.05, 0.08, 0.12, 0.84, 0x00534E);
         f.Rect(0.17, 0.08, 0.12, 0.84, 0xEB7400);
         f.Rect(0.34, 0.08, 0.61, 0.84, 0x8D153A);
         f.Polygon({{0.5, 0.7}, {0.56, 0.3}, {0.72, 0.26}, {0.8, 0.4}, {0.76, 0.7}}, 0xFFBE29);
       }},
      {"SE",
       [](FlagField& f) {
         f.Fill(0x006AA7);
         f.NordicCross(0xFECC02, 0.24);
       }},
      {"TW",
       [](FlagField& f) {
         f.Fill(0xFE0000);
         f.Rect(0, 0, 0.5, 0.5, 0x000095);
         f.Sun(0.25, 0.25, 0.11, kWhite, 12);
       }},
      {"TH", [](FlagField& f) { f.HStripes({0xA51931, 0xF4F5F8, 0x2D2A4A, 0xF4F5F8, 0xA51931}, {1, 1, 2, 1, 1}); }},
      {"TR",
       [](FlagField& f) {
         f.Fill(0xE30A17);
         f.Crescent(0.38, 0.5, 0.27, kWhite, 0xE30A17, 0.3);
         f.Star(0.6, 0.5, 0.14, kWhite);
       }},
      {"AE",
       [](FlagField& f) {
         f.HStripes({0x00732F, kWhite, kBlack});
         f.Rect(0, 0, 0.27, 1, 0xFF0000);
       }},
      {"GB", [](FlagField& f) { f.UnionFlag(0, 0, 1, 1); }},
      {"UY",
       [](FlagField& f) {
         Alternating(f, 9, kWhite, 0x0038A8);
         // A white canton over the top five stripes clears the ground for the sun, whose 0.28 is
         // about half of 5/9.
         f.Rect(0, 0, 0.4, 5 / 9.0, kWhite);
         f.Sun(0.2, 0.28, 0.12, 0xFCD116, 12);
       }},
      {"VE",
       [](FlagField& f) {
         f.HStripes({0xFFCC00, 0x00247D, 0xCF142B});
         for (int i = 0; i < 7; ++i) {
           // Seven angles from 1.15 pi to 1.85 pi in steps of 21 degrees. Their sines are
           // negative, which is upward here, so the stars form an arch: the middle one at v =
           // 0.36, the outer ones near 0.52, all within the middle stripe.
           const double a = kPi * (1.15 + i * 0.7 / 6);
           f.Star(0.5 + std::cos(a) * 0.2, 0.66 + std::sin(a) * 0.3, 0.045, kWhite);
         }
       }},
      {"VN",
       [](FlagField& f) {
         f.Fill(0xDA251D);
         f.Star(0.5, 0.52, 0.34, 0xFFFF00);
       }},
      {"JP",
       [](FlagField& f) {
         f.Fill(kWhite);
         f.Disc(0.5, 0.5, 0.3, 0xBC002D);
       }},
      // A flag of no country: a plain white flag with a question mark.
      {"UNKNOWN",
       [](FlagField& f) {
         f.Fill(0xE9EEF2);
         LabelStyle ls;
         ls.fill = Hex(0x5E6B78);
         // No outline, so the mark stays a plain grey sign at this small size.
         ls.outlineWidth = 0;
         Label(f.cr(), "?", f.X(0.5), f.Y(0.5), 10, ls);
       }},
  };
  return painters;
}

// One flag in its cell: the field inside a 1 px margin, a thin dark frame and a soft shine.
bool DrawFlag(cairo_t* cr, const std::string& code, double x, double y) {
  // Looks the code up with find, because indexing the map would need a mutable table and would add
  // an empty painter for an unknown code. A miss is reported and nothing is drawn.
  const auto found = FlagPainters().find(code);
  if (found == FlagPainters().end()) {
    std::fprintf(stderr, "brakgen: no flag drawn for %s\n", code.c_str());
    return false;
  }
  const double w = CountryFlag::kFlagWidth, h = CountryFlag::kFlagHeight;
  cairo_save(cr);
  cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
  // Painters may draw past the field, as diagonal bands do. The clip keeps them out of the margin
  // and so out of the neighbouring cells.
  cairo_clip(cr);
  FlagField field(cr, x + 1, y + 1, w - 2, h - 2);
  found->second(field);
  // Light from the top left: a faint shine over the upper half.
  cairo_pattern_t* shine = cairo_pattern_create_linear(x, y, x, y + h);
  // White fades from 0.22 at the top to nothing at the middle, then a faint darkening grows to 0.1
  // at the bottom.
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(shine, 0.5, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(shine, 1, 0, 0, 0, 0.1);
  // Covers the whole cell, but the clip is still set, so only the field inside the margin is
  // shaded.
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this one must be given up or it would
  // leak for each flag.
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
  cairo_save(cr);
  // The half pixel offset centres the 1 pixel line on a row of pixels, so it stays sharp. It runs
  // from x + 1 to x + 2 and covers the outermost pixels of the field, leaving the margin
  // untouched.
  cairo_rectangle(cr, x + 1.5, y + 1.5, w - 3, h - 3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  return true;
}

}  // namespace

Image FlagSheet() {
  constexpr int perRow = CountryFlag::kFlagsPerRow, w = CountryFlag::kFlagWidth, h = CountryFlag::kFlagHeight;
  // The row count is rounded up, so a part-filled last row still gets its space: 78 codes at ten
  // to a row need (78 + 9) / 10 = 8 rows.
  Canvas c(w * perRow, h * ((kCountryCodeCount + perRow - 1) / perRow));
  // A code's position in the list fixes its cell: with ten to a row, number 23 lands in column 3
  // of row 2. The first code that cannot be drawn abandons the sheet, so callers get either a
  // complete sheet or an empty image.
  for (int i = 0; i < kCountryCodeCount; ++i)
    if (!DrawFlag(c.cr(), gCountryCode[i], (i % perRow) * w, (i / perRow) * h)) return Image();
  return c.ToImage();
}

}  // namespace gen
