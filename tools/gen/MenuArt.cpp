// Shared menu pieces: standard buttons and labels, weapon drawings, name-list checks.
#include "MenuArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gen {

namespace {
// Draws menu pieces with cairo and checks finished picture sets against their name lists. The
// image functions return a picture of their own, while ArrowDisc, Sparkle and DrawWeapon paint on
// a context the caller supplies, at the place and size it gives. Pictures gathers named images;
// DeliverList compares their names through SameNames and then moves them to the shared sink.
// Coordinates follow cairo, with y growing downward, so negative y offsets lie above the centre.
constexpr double kPi = 3.14159265358979323846;

// Style for small drawings made of overlapping parts: zero offsets keep one part from casting a
// displaced shadow on the next. The other fields keep their defaults until the caller changes
// them.
SolidStyle Flat() {
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  return s;
}
}  // namespace

Image ButtonImage(int w, int h, Rgb fill, const std::string& label, double labelSize) {
  Canvas c(w, h);
  Button(c.cr(), 0, 0, w, h, fill, label, labelSize);
  return c.ToImage();
}

Image LabelImage(const std::string& text, int w, int h, Rgb host, double size) {
  Canvas c(w, h);
  // Fitting to w - 4 leaves 2 px free on either side of the centred text. The floor of 10 wins
  // over the fit, so a very long text may run past that margin.
  double s = std::max(10.0, FitSize(text, size, w - 4));
  Label(c.cr(), text, w / 2.0, h / 2.0 - 1, s, Dark(host));
  return c.ToImage();
}

Image WordImage(const std::string& text, int w, int h, double size, Rgb outline, Rgb fill) {
  Canvas c(w, h);
  LabelStyle ls;
  ls.fill = fill;
  ls.outline = outline;
  ls.outlineWidth = 2.5;
  ls.shadow = true;
  // The text may take w - 7 px and its centre sits half a pixel to the left, which leaves 3 px on
  // the left and 4 px on the right for the outline and shadow.
  double s = std::max(10.0, FitSize(text, size, w - 7));
  Label(c.cr(), text, w / 2.0 - 0.5, h / 2.0 - 1, s, ls);
  return c.ToImage();
}

Image ClearImage(int w, int h) { return Image(w, h); }

void ArrowDisc(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb fill, double angle) {
  Solid(cr, [&](cairo_t* k) { Ellipse(k, cx, cy, rx, ry); }, fill);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Moving before turning makes the arrow spin about the disc's centre. Angle 0 points right and
  // kPi / 2 points down.
  cairo_rotate(cr, angle);
  // The smaller radius sets the size, so the arrow fits a flat disc at whatever angle. For rx = 20
  // and ry = 16, s is 8.32: the tip lies 9.2 px from the centre and the back corners 10.2 px.
  double s = std::min(rx, ry) * 0.52;
  cairo_move_to(cr, s * 1.1, 0);
  cairo_line_to(cr, -s * 0.7, -s);
  cairo_line_to(cr, -s * 0.7, s);
  cairo_close_path(cr);
  SetColor(cr, Dark(fill));
  cairo_set_line_width(cr, 4);
  // Half of the 4 px stroke falls inside the triangle and is covered by the white fill, leaving a
  // 2 px dark edge. The fill needs the same path, hence the preserve.
  cairo_stroke_preserve(cr);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb fill) {
  SolidStyle s = Flat();
  s.band = false;
  Solid(cr, [&](cairo_t* c) { StarPath(c, cx, cy, r, r * 0.45); }, fill, s);
}

void DrawWeapon(cairo_t* cr, Weapon w, double cx, double cy, double s) {
  const double u = s / 40.0;  // drawn on a 40-unit square
  SolidStyle st = Flat();
  // The outline follows the scale between two limits: s = 40 or more gives 2 px, s = 30 gives 1.5
  // px, and s = 24 or less stays at 1.2 px.
  st.outline = std::max(1.2, 2.0 * std::min(1.0, u));
  // Later parts cover earlier ones, so the order of calls within a case matters. An enum value
  // without a case draws nothing.
  switch (w) {
    case Weapon::kGrenade: {
      const double bx = cx + (0) * u, by = cy + (3) * u;
      Solid(cr, [&](cairo_t* c) { Ellipse(c, bx, by, 14 * u, 15 * u); }, Hex(0x5E8F3E), st);
      cairo_save(cr);
      SetColor(cr, Dark(Hex(0x5E8F3E)), 0.6);
      cairo_set_line_width(cr, 1.2 * u);
      // The seams and the belt go into one path and are stroked once, so the 0.6 opacity does not
      // build up where they cross. With i = 0 the middle seam is straight; the outer two bow
      // outward.
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, bx + i * 6 * u, by - 12 * u);
        cairo_curve_to(cr, bx + i * 8 * u, by - 4 * u, bx + i * 8 * u, by + 4 * u, bx + i * 6 * u, by + 13 * u);
      }
      cairo_move_to(cr, bx - 13 * u, by);
      cairo_line_to(cr, bx + 13 * u, by);
      cairo_stroke(cr);
      cairo_restore(cr);
      const double tx = cx + (0) * u, ty = cy + (-14) * u;
      Solid(cr, [&](cairo_t* c) { RoundRect(c, tx - 5 * u, ty - 3 * u, 10 * u, 6 * u, 1.5 * u); }, pal::kSteel, st);
      cairo_save(cr);
      // The ring is centred 18 units above cy, so its top reaches about 23 units up, beyond the
      // 40-unit square; a caller needs spare room there.
      cairo_arc(cr, tx + 8 * u, ty - 4 * u, 4 * u, 0, 2 * kPi);
      SetColor(cr, pal::kSteelDark);
      cairo_set_line_width(cr, 1.8 * u);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
    case Weapon::kCannon: {
      // A stubby egg launcher on a wheel, an egg leaving its mouth.
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // A negative angle lifts the right end: the mouth at x = 17 units lands near (15.3, -7.4).
      // The egg and the wheel come after the restore, so their offsets are not turned.
      cairo_rotate(cr, -0.45);
      Solid(cr, [&](cairo_t* c) { RoundRect(c, -16 * u, -7 * u, 30 * u, 14 * u, 5 * u); }, Hex(0x5A6A8A), st);
      Solid(cr, [&](cairo_t* c) { RoundRect(c, 10 * u, -9 * u, 7 * u, 18 * u, 2.5 * u); }, Hex(0x46546F), st);
      cairo_restore(cr);
      const double ex = cx + (13) * u, ey = cy + (-15) * u;
      Solid(cr, [&](cairo_t* c) { Ellipse(c, ex, ey, 5 * u, 6.5 * u); }, Hex(0xFFF3D6), st);
      const double wx = cx + (-4) * u, wy = cy + (9) * u;
      Solid(cr, [&](cairo_t* c) { Ellipse(c, wx, wy, 8 * u, 8 * u); }, pal::kWood, st);
      cairo_save(cr);
      Ellipse(cr, wx, wy, 2.5 * u, 2.5 * u);
      SetColor(cr, Dark(pal::kWood));
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case Weapon::kGun: {
      // A chunky pistol pointing right: slide with sights and grip lines, the frame under it, a
      // trigger in its guard and a wooden grip raked back.
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      const Rgb slide = Hex(0x7D8A99), frame = Hex(0x5E6B78);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // Trigger guard and trigger, behind the frame.
      cairo_move_to(cr, -3 * u, 1 * u);
      cairo_curve_to(cr, -3 * u, 9 * u, 7 * u, 9 * u, 7 * u, 1 * u);
      TwoToneStroke(cr, Dark(frame), 3.6 * u, frame, 1.8 * u);
      cairo_move_to(cr, 2.5 * u, 0);
      cairo_curve_to(cr, 1.5 * u, 3 * u, 1.5 * u, 4.5 * u, 0.5 * u, 5.5 * u);
      SetColor(cr, Dark(frame));
      cairo_set_line_width(cr, 1.6 * u);
      cairo_stroke(cr);
      // The grip.
      Solid(cr,
            [&](cairo_t* c) {
              cairo_move_to(c, -15 * u, -2 * u);
              cairo_line_to(c, -2 * u, -2 * u);
              cairo_line_to(c, -4 * u, 15 * u);
              cairo_curve_to(c, -4.5 * u, 17 * u, -6 * u, 17.5 * u, -8 * u, 17.5 * u);
              cairo_line_to(c, -14 * u, 17.5 * u);
              cairo_curve_to(c, -16 * u, 17.5 * u, -17 * u, 16 * u, -16.5 * u, 14 * u);
              cairo_close_path(c);
            },
            pal::kWood, st);
      cairo_save(cr);
      SetColor(cr, Dark(pal::kWood), 0.55);
      cairo_set_line_width(cr, 1.1 * u);
      // The lines get shorter towards the bottom: 7 units at y = 4, 5.6 units at y = 12.
      for (int i = 0; i < 3; ++i) {
        const double gy = 4 * u + i * 4 * u;
        cairo_move_to(cr, -13.5 * u + i * 0.4 * u, gy);
        cairo_line_to(cr, -6.5 * u - i * 0.3 * u, gy);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      // The frame under the slide.
      Solid(cr, [&](cairo_t* c) { RoundRect(c, -16 * u, -4 * u, 26 * u, 6 * u, 1.5 * u); }, frame, st);
      // The slide with its front and rear sights.
      Solid(cr,
            [&](cairo_t* c) {
              cairo_move_to(c, -17 * u, -12 * u);
              cairo_line_to(c, -14 * u, -12 * u);
              cairo_line_to(c, -14 * u, -14 * u);
              cairo_line_to(c, -11 * u, -14 * u);
              cairo_line_to(c, -11 * u, -12 * u);
              cairo_line_to(c, 12 * u, -12 * u);
              cairo_line_to(c, 13 * u, -14.5 * u);
              cairo_line_to(c, 15.5 * u, -14.5 * u);
              cairo_line_to(c, 16 * u, -12 * u);
              cairo_curve_to(c, 18.5 * u, -12 * u, 19 * u, -11 * u, 19 * u, -8.5 * u);
              cairo_line_to(c, 19 * u, -6 * u);
              cairo_curve_to(c, 19 * u, -4 * u, 18.5 * u, -3 * u, 16 * u, -3 * u);
              cairo_line_to(c, -17 * u, -3 * u);
              cairo_close_path(c);
            },
            slide, st);
      cairo_save(cr);
      // Grip lines at the back of the slide, the muzzle and a shine along the top.
      SetColor(cr, Dark(slide), 0.7);
      cairo_set_line_width(cr, 1.1 * u);
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, (-12 + i * 2.6) * u, -10 * u);
        cairo_line_to(cr, (-12 + i * 2.6) * u, -5 * u);
      }
      cairo_stroke(cr);
      // Centred on the slide's front edge at x = 19, so half of the ellipse sticks out past it.
      Ellipse(cr, 19 * u, -7.5 * u, 1.2 * u, 2 * u);
      SetColor(cr, Dark(slide));
      cairo_fill(cr);
      cairo_move_to(cr, -4 * u, -10.2 * u);
      cairo_line_to(cr, 14 * u, -10.2 * u);
      SetColor(cr, pal::kWhite, 0.55);
      cairo_set_line_width(cr, 1.4 * u);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      cairo_restore(cr);
      // The inner restore undid the line cap; this one undoes the move to (cx, cy) and the round
      // joins.
      cairo_restore(cr);
      break;
    }
    case Weapon::kBall: {
      const Rgb ball = Hex(0x9B5BD6);
      cairo_save(cr);
      // Ten spikes stand 36 degrees apart, the first pointing right. Their bases at radius 11
      // disappear under the ball of radius 12.5 drawn afterwards. A base spans 0.5 radians of the
      // 0.63 step, which leaves gaps between spikes.
      for (int i = 0; i < 10; ++i) {
        double a = i * 2 * kPi / 10;
        cairo_move_to(cr, cx + std::cos(a - 0.25) * 11 * u, cy + std::sin(a - 0.25) * 11 * u);
        cairo_line_to(cr, cx + std::cos(a) * 19 * u, cy + std::sin(a) * 19 * u);
        cairo_line_to(cr, cx + std::cos(a + 0.25) * 11 * u, cy + std::sin(a + 0.25) * 11 * u);
        cairo_close_path(cr);
      }
      SetColor(cr, pal::kSteelLight);
      cairo_fill_preserve(cr);
      SetColor(cr, pal::kSteelDark);
      cairo_set_line_width(cr, 1.2 * u);
      cairo_stroke(cr);
      cairo_restore(cr);
      Solid(cr, [&](cairo_t* c) { Ellipse(c, cx, cy, 12.5 * u, 12.5 * u); }, ball, st);
      break;
    }
    case Weapon::kBanana: {
      const Rgb yel = Hex(0xFFD84A);
      Solid(cr,
            [&](cairo_t* c) {
              cairo_move_to(c, cx - 16 * u, cy - 10 * u);
              // The first curve is the lower edge, the second runs back along the upper one. At
              // their middles they pass about 8.3 and 0.8 units below cy, so the fruit is some 7.5
              // units thick there.
              cairo_curve_to(c, cx - 10 * u, cy + 14 * u, cx + 12 * u, cy + 14 * u, cx + 17 * u, cy - 8 * u);
              cairo_curve_to(c, cx + 10 * u, cy + 4 * u, cx - 8 * u, cy + 4 * u, cx - 16 * u, cy - 10 * u);
              cairo_close_path(c);
            },
            yel, st);
      cairo_save(cr);
      cairo_move_to(cr, cx + 16 * u, cy - 8 * u);
      cairo_line_to(cr, cx + 19 * u, cy - 13 * u);
      SetColor(cr, Hex(0x6B4A1A));
      cairo_set_line_width(cr, 2.5 * u);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
    case Weapon::kStick: {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, -0.7);
      Solid(cr,
            [&](cairo_t* c) {
              cairo_move_to(c, -18 * u, -2.5 * u);
              cairo_line_to(c, 10 * u, -6 * u);
              // The control points at x = 20 pull the rounded end out to 17.5 units, which
              // balances the thin end at -18 around the turning point.
              cairo_curve_to(c, 20 * u, -7 * u, 20 * u, 7 * u, 10 * u, 6 * u);
              cairo_line_to(c, -18 * u, 2.5 * u);
              cairo_close_path(c);
            },
            pal::kWood, st);
      cairo_restore(cr);
      break;
    }
    case Weapon::kBrick: {
      StoneBrick(cr, cx - 13 * u, cy - 10 * u, 26 * u, 26 * u, pal::kStone[1], 5);
      // Centred just outside the brick's top right corner and drawn last, so it overlaps the
      // brick. Neither shape here uses st.
      Sparkle(cr, cx + 13 * u, cy - 12 * u, 8 * u, pal::kFlag);
      break;
    }
    case Weapon::kNail: {
      for (int i = 0; i < 3; ++i) {
        // Bases are 12 units wide but stand 11 apart; raising the middle nail by 8 units keeps the
        // triangles from overlapping.
        double nx = cx + (i - 1) * 11 * u, ny = cy + (i == 1 ? -4 : 4) * u;
        Solid(cr,
              [&](cairo_t* c) {
                cairo_move_to(c, nx, ny - 11 * u);
                cairo_line_to(c, nx + 6 * u, ny + 8 * u);
                cairo_line_to(c, nx - 6 * u, ny + 8 * u);
                cairo_close_path(c);
              },
              pal::kSteel, st);
      }
      break;
    }
    case Weapon::kHadouken: {
      cairo_save(cr);
      // The inner circle is shifted 4 units right, so the white core sits off-centre. The outer
      // colour has zero alpha at 18 units, the radius of the arc filled below, and the glow fades
      // out without a hard rim.
      cairo_pattern_t* g = cairo_pattern_create_radial(cx + 4 * u, cy, 2 * u, cx, cy, 18 * u);
      cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
      cairo_pattern_add_color_stop_rgba(g, 0.4, 0.55, 0.85, 1, 1);
      cairo_pattern_add_color_stop_rgba(g, 1, 0.25, 0.5, 1, 0);
      cairo_arc(cr, cx, cy, 18 * u, 0, 2 * kPi);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      // The context holds its own reference to the pattern, so this releases the one from the
      // create call.
      cairo_pattern_destroy(g);
      for (int i = 0; i < 3; ++i) {
        // The trails fan out to the left: the outer two start 8 units from the middle line and end
        // 9 units from it.
        cairo_move_to(cr, cx - 8 * u, cy - 8 * u + i * 8 * u);
        cairo_line_to(cr, cx - 20 * u, cy - 9 * u + i * 9 * u);
      }
      cairo_set_source_rgba(cr, 0.6, 0.85, 1, 0.9);
      cairo_set_line_width(cr, 2.5 * u);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
    case Weapon::kShoryuken: {
      Solid(cr, [&](cairo_t* c) { RoundRect(c, cx - 9 * u, cy - 14 * u, 18 * u, 16 * u, 6 * u); }, pal::kTeam1Light,
            st);
      // Starts 1 unit above the lower edge of the shape before it, so no gap shows between the
      // two.
      Solid(cr, [&](cairo_t* c) { RoundRect(c, cx - 6 * u, cy + 1 * u, 12 * u, 10 * u, 3 * u); }, pal::kTeam1, st);
      cairo_save(cr);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 8 * u, cy + 14 * u);
        cairo_line_to(cr, cx + i * 8 * u, cy + 20 * u);
      }
      SetColor(cr, pal::kFireMid);
      cairo_set_line_width(cr, 2.5 * u);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
    case Weapon::kWorm: {
      const Rgb pink = Hex(0xF48FB1);
      cairo_save(cr);
      cairo_move_to(cr, cx - 15 * u, cy + 8 * u);
      cairo_curve_to(cr, cx - 8 * u, cy - 4 * u, cx - 2 * u, cy + 14 * u, cx + 6 * u, cy + 2 * u);
      cairo_curve_to(cr, cx + 9 * u, cy - 3 * u, cx + 12 * u, cy - 6 * u, cx + 14 * u, cy - 8 * u);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColor(cr, Dark(pink));
      cairo_set_line_width(cr, 10 * u);
      // The same path is stroked at 10 and then at 7 units, which leaves a dark edge of 1.5 units
      // along the body and around its round ends.
      cairo_stroke_preserve(cr);
      SetColor(cr, pink);
      cairo_set_line_width(cr, 7 * u);
      cairo_stroke(cr);
      // Lies slightly past the end of the path, but within the 5-unit round cap.
      Ellipse(cr, cx + 15 * u, cy - 10 * u, 1.5 * u, 1.5 * u);
      cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case Weapon::kTeleport: {
      cairo_save(cr);
      // Two spiral arms, the second turned by half a circle so that it runs between the windings
      // of the first.
      for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        for (int i = 0; i < 50; ++i) {
          // Fifty points 0.25 radians apart make nearly two turns, from radius 1.5 to about 18.2
          // units. A winding gains some 8.5 units, so the arms lie about 4.3 apart and their
          // 3-unit strokes stay separate.
          double a = i * 0.25 + k * kPi, r = (1.5 + i * 0.34) * u;
          double px = cx + r * std::cos(a), py = cy + r * std::sin(a) * 0.8;
          if (i == 0)
            cairo_move_to(cr, px, py);
          else
            cairo_line_to(cr, px, py);
        }
        SetColor(cr, k == 0 ? Hex(0x7A4FD6) : Hex(0x4FC3F7));
        cairo_set_line_width(cr, 3 * u);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
      break;
    }
    case Weapon::kVampire: {
      const Rgb red = Hex(0xD8324A);
      Solid(cr,
            [&](cairo_t* c) {
              cairo_move_to(c, cx, cy - 17 * u);
              cairo_curve_to(c, cx + 6 * u, cy - 6 * u, cx + 13 * u, cy, cx + 13 * u, cy + 7 * u);
              cairo_curve_to(c, cx + 13 * u, cy + 15 * u, cx - 13 * u, cy + 15 * u, cx - 13 * u, cy + 7 * u);
              cairo_curve_to(c, cx - 13 * u, cy, cx - 6 * u, cy - 6 * u, cx, cy - 17 * u);
              cairo_close_path(c);
            },
            red, st);
      // Steps from -1 to 1 for a left and a right tooth. Nothing is saved here, so the white
      // source colour stays set on the caller's context.
      for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, cx + i * 6 * u - 2.5 * u, cy + 3 * u);
        cairo_line_to(cr, cx + i * 6 * u + 2.5 * u, cy + 3 * u);
        cairo_line_to(cr, cx + i * 6 * u, cy + 10 * u);
        cairo_close_path(cr);
        SetColor(cr, pal::kWhite);
        cairo_fill(cr);
      }
      break;
    }
    case Weapon::kMeat: {
      const Rgb meat = Hex(0xC8553D);
      cairo_save(cr);
      cairo_move_to(cr, cx + 4 * u, cy + 2 * u);
      cairo_line_to(cr, cx + 16 * u, cy + 14 * u);
      SetColor(cr, Hex(0x8B7D6B));
      cairo_set_line_width(cr, 6.5 * u);
      cairo_stroke_preserve(cr);
      SetColor(cr, Hex(0xF5EEDC));
      cairo_set_line_width(cr, 4.5 * u);
      cairo_stroke(cr);
      cairo_restore(cr);
      Solid(cr, [&](cairo_t* c) { Ellipse(c, cx + 16 * u, cy + 15 * u, 3.5 * u, 3.5 * u); }, Hex(0xF5EEDC), st);
      // Drawn last to hide the bone's inner end: that point, 8 units right of and 7 below this
      // centre, falls inside the ellipse.
      Solid(cr, [&](cairo_t* c) { Ellipse(c, cx - 4 * u, cy - 5 * u, 14 * u, 11 * u); }, meat, st);
      break;
    }
  }
}

// Reports every mismatch before returning, so one run shows them all. With a, a and c made against
// a and b listed, it complains that a is made twice, c is not listed and b is not made.
bool SameNames(const std::string& what, const std::vector<std::string>& made, const std::vector<std::string>& listed) {
  // Multisets keep repeated names; plain sets would hide a picture made twice.
  std::multiset<std::string> a(made.begin(), made.end());
  std::multiset<std::string> b(listed.begin(), listed.end());
  bool ok = true;
  for (const auto& n : a) {
    if (a.count(n) > 1 && n == *a.find(n)) {
      std::fprintf(stderr, "brakgen: %s: %s made twice\n", what.c_str(), n.c_str());
      ok = false;
    }
    if (!b.count(n)) {
      std::fprintf(stderr, "brakgen: %s: %s is not in its name list\n", what.c_str(), n.c_str());
      ok = false;
    }
  }
  for (const auto& n : b) {
    if (!a.count(n)) {
      std::fprintf(stderr, "brakgen: %s: %s is listed but not made\n", what.c_str(), n.c_str());
      ok = false;
    }
  }
  return ok;
}

// Pictures move to the sink whatever the check returned, so the caller must act on the result.
bool Pictures::DeliverList(AtlasSink& sink, const std::vector<std::string>& names) {
  std::vector<std::string> made;
  // The names are copied before the images are moved, because a moved-from name can no longer be
  // relied on.
  for (const auto& img : mSink.images()) made.push_back(img.name);
  bool ok = SameNames(mWhat, made, names);
  for (auto& img : mSink.images()) sink.images().push_back(std::move(img));
  // Drops the moved-from entries, so that a later delivery does not pass them on again.
  mSink.images().clear();
  return ok;
}

}  // namespace gen
