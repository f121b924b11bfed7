// What flies and what marks the aim: the projectiles, the hadouken ball, the treasure coins,
// the life bar, the aim arrows, the target marks and the aiming hint.
#include <cmath>

#include "MenuArt.h"
#include "WorldArt.h"

namespace gen {
namespace world {

namespace {

void AddCentred(AtlasSink& sink, const std::string& name, Image img) {
  // The half sizes are read before the image is moved from, as an argument of the same call could
  // be evaluated after the move. Odd sizes give half-pixel hot spots: the 11 x 13 shell gets (5.5,
  // 6.5).
  const double hx = img.w / 2.0, hy = img.h / 2.0;
  sink.Add(name, std::move(img), hx, hy);
}

Image Grenade() {
  Canvas c(14, 19);
  cairo_t* cr = c.cr();
  const Rgb green = Hex(0x5E8F3E);
  SolidStyle s = Flat(1.4);
  Solid(cr, [&](cairo_t* p) { Ellipse(p, 7, 12, 6, 6); }, green, s);
  // Both grooves go into one path as two separate lines, so a single stroke draws the cross at an
  // even strength where they meet.
  cairo_move_to(cr, 2.5, 12);
  cairo_line_to(cr, 11.5, 12);
  cairo_move_to(cr, 7, 6.5);
  cairo_line_to(cr, 7, 17.5);
  SetColor(cr, Dark(green), 0.6);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  Solid(cr, [&](cairo_t* p) { RoundRect(p, 4.5, 3.5, 5, 3.5, 1); }, pal::kSteel, s);
  // Radius 2 plus half the 1.1 line reaches 2.55 from (10.5, 3), so the ring spans y 0.45 to 5.55
  // and just stays inside the canvas.
  cairo_arc(cr, 10.5, 3, 2, 0, 2 * kPi);
  SetColor(cr, pal::kSteelDark);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  return c.ToImage();
}

// The launcher's shell is a small egg.
Image Shell() {
  Canvas c(11, 13);
  cairo_t* cr = c.cr();
  SolidStyle s = Flat(1.3);
  Solid(cr,
        [&](cairo_t* p) {
          // The control points lie outside the outline they shape: the sides bulge only to about x
          // 2.3 and 8.7. The lower controls are half a pixel further out than the upper ones,
          // which makes the bottom end the blunter.
          cairo_move_to(p, 5.5, 1);
          cairo_curve_to(p, 9.5, 1, 10, 12, 5.5, 12);
          cairo_curve_to(p, 1, 12, 1.5, 1, 5.5, 1);
          cairo_close_path(p);
        },
        Hex(0xFFF3D6), s);
  return c.ToImage();
}

Image PricklyBall() {
  Canvas c(24, 24);
  DrawWeapon(c.cr(), Weapon::kBall, 12, 12, 23);
  return c.ToImage();
}

Image Nail() {
  Canvas c(16, 13);
  cairo_t* cr = c.cr();
  SolidStyle s = Flat(1.2);
  s.hasOutlineColor = true;
  s.outlineColor = pal::kSteelDark;
  // The body's triangle, points sharpened.
  Solid(cr,
        [&](cairo_t* p) {
          cairo_move_to(p, 1, 10.5);
          cairo_line_to(p, 9, 1);
          cairo_line_to(p, 15, 11.5);
          cairo_close_path(p);
        },
        pal::kSteel, s);
  cairo_move_to(cr, 9, 3);
  cairo_line_to(cr, 8.5, 9.5);
  SetColor(cr, pal::kSteelLight);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return c.ToImage();
}

Image WormEggPicture() {
  Canvas c(17, 17);
  WormEgg(c.cr(), 8.5, 8.5, 1.35);
  return c.ToImage();
}

// The gun's bullet points +x from its hot spot (0, 5), with a streak behind it.
Image Bullet() {
  Canvas c(16, 10);
  cairo_t* cr = c.cr();
  // The streak goes from clear at x 0 to 0.8 opaque at x 9. The shell starts at x 7 and is drawn
  // later, so it covers the streak's hard end.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 9, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0.8);
  cairo_rectangle(cr, 0, 3.5, 9, 3);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  SolidStyle s = Flat(1.2);
  Solid(cr,
        [&](cairo_t* p) {
          cairo_move_to(p, 7, 2.5);
          cairo_line_to(p, 11.5, 2.5);
          cairo_curve_to(p, 14.5, 2.5, 15.5, 5, 15.5, 5);
          cairo_curve_to(p, 15.5, 5, 14.5, 7.5, 11.5, 7.5);
          cairo_line_to(p, 7, 7.5);
          cairo_close_path(p);
        },
        Hex(0xE0B04A), s);
  return c.ToImage();
}

Image Banana() {
  Canvas c(18, 30);
  cairo_t* cr = c.cr();
  // The origin moves to the canvas centre before the turn, so the picture turns about its middle.
  // The angle is about 81 degrees, clockwise as y runs down; the offset of 1 along the turned y
  // axis therefore shifts the banana about 1 px left.
  cairo_translate(cr, 9, 15);
  cairo_rotate(cr, kPi / 2 - 0.15);
  DrawWeapon(cr, Weapon::kBanana, 0, 1, 30);
  return c.ToImage();
}

// The hadouken: a ball of light centred at (35, 13) with its trail to the left.
Image HadoukenBall(int frame) {
  Canvas c(52, 26);
  cairo_t* cr = c.cr();
  // Frames 0 to 2 give a wobble of 0, 0.7 and 1.4, which spreads the outer two streaks a little
  // more each frame.
  const double wobble = frame * 0.7;
  for (int i = 0; i < 3; ++i) {
    const double y = 13 + (i - 1) * (6 + wobble * 0.5);
    cairo_move_to(cr, 26, 13 + (i - 1) * 4);
    // The streaks' far ends start at x 2, 5 and 8 in frame 0 and move 2 px right per frame, so the
    // trail shortens to 6, 9 and 12 in frame 2.
    cairo_curve_to(cr, 18, y, 10, y + (i - 1) * 2, 2 + i * 3 + frame * 2, y + (i - 1) * 2);
    cairo_set_source_rgba(cr, 0.55, 0.85, 1, 0.7 - i * 0.1);
    cairo_set_line_width(cr, 3.5 - i * 0.5);
    cairo_stroke(cr);
  }
  // The light goes over the streaks to cover their starts at x 26. The inner glow and the white
  // core sit 1 and 1.5 px ahead of the outer glow, towards the flying side.
  Glow(cr, 35, 13, 16, Hex(0x5AB0F0), 0.9);
  Glow(cr, 36, 13, 10 + frame * 0.6, Hex(0xBFE6FF), 0.95);
  cairo_arc(cr, 36.5, 13, 5.5, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
  return c.ToImage();
}

// A treasure coin: k frames of the coin's width, frame 0 at rest, then a glint passing over.
Image Coin(int frameW, int h, int frames, int mark) {
  Canvas c(frameW * frames, h);
  cairo_t* cr = c.cr();
  for (int f = 0; f < frames; ++f) {
    // The radius leaves 0.6 px, half of the 1.2 given to Flat below, between the hexagon and the
    // nearer frame edge: a 10 px coin gets 4.4.
    const double cx = frameW * f + frameW / 2.0, cy = h / 2.0, r = std::min(frameW, h) / 2.0 - 0.6;
    // Adds only the path, at any radius, so the body, the inner line and the glint's clip all
    // share one shape and centre.
    auto hex = [&](cairo_t* p, double rr) {
      PolarPolygon(p, cx, cy, 6, [&](int k, double* a, double* radius) {
        *a = k * kPi / 3 + kPi / 6;
        *radius = rr;
      });
    };
    SolidStyle s = Flat(1.2);
    s.hasOutlineColor = true;
    s.outlineColor = pal::kCoinRim;
    s.band = false;
    Solid(cr, [&](cairo_t* p) { hex(p, r); }, pal::kCoin, s);
    hex(cr, r * 0.62);
    SetColor(cr, pal::kCoinRim, 0.7);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // A mark of 0 leaves the coin plain; marks 2 and 3 pass 5 and 6 to StarPath.
    if (mark > 0) {
      StarPath(cr, cx, cy, r * 0.42, r * 0.2, mark + 3);
      SetColor(cr, Light(pal::kCoin));
      cairo_fill(cr);
    }
    // Skipping frame 0 also keeps the division below valid: a strip of one frame never gets here
    // with frames - 1 equal to 0.
    if (f > 0) {
      // The glint: a bright band sweeping from left to right, then a sparkle.
      const double t = f / static_cast<double>(frames - 1);
      // A cairo clip can only shrink until it is restored. Without the save and restore, this
      // coin's clip would blank the frames to its right.
      cairo_save(cr);
      hex(cr, r);
      cairo_clip(cr);
      // With 6 frames, t runs 0.2, 0.4 up to 1, so on a 10 px coin the band moves 1.76 px a frame.
      // By the last frame it has all but left the coin.
      const double gx = cx - r + 2 * r * t;
      cairo_move_to(cr, gx - 2, cy + r);
      cairo_line_to(cr, gx + 1, cy - r);
      cairo_line_to(cr, gx + 3.5, cy - r);
      cairo_line_to(cr, gx + 0.5, cy + r);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
      cairo_fill(cr);
      cairo_restore(cr);
      if (f == frames - 1) {
        // Drawn after the restore, as the top of the upright arm lies outside the hexagon and
        // would be clipped. The cross is centred at (0.5 r, -0.6 r) from the coin's centre, with
        // arms of 0.4 r.
        cairo_move_to(cr, cx + r * 0.5, cy - r);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.2);
        cairo_move_to(cr, cx + r * 0.1, cy - r * 0.6);
        cairo_line_to(cr, cx + r * 0.9, cy - r * 0.6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    }
  }
  return c.ToImage();
}

// --- Overlays ---------------------------------------------------------------------------------

constexpr int kBarW = 25, kBarH = 4;

Image Bar(Rgb fill) {
  Canvas c(kBarW, kBarH);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, kBarW, kBarH);
  SetColor(cr, fill);
  cairo_fill(cr);
  // The height of 1.2 covers the top row fully and, through antialiasing, a fifth of the second
  // row, which softens the edge of the highlight.
  cairo_rectangle(cr, 0, 0, kBarW, 1.2);
  SetColor(cr, Light(fill), 0.9);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kBarH - 1, kBarW, 1);
  SetColor(cr, Shade(fill));
  cairo_fill(cr);
  return c.ToImage();
}

// The frame drawn over the bars: a dark rim around the 25 x 4 inside, transparent within.
Image BarFrame() {
  // Two pixels more on each side than a bar. Centred hot spots then line the two up: (14.5, 4)
  // here less the 2 px rim is (12.5, 2), the bar's own hot spot.
  Canvas c(kBarW + 4, kBarH + 4);
  cairo_t* cr = c.cr();
  RoundRect(cr, 0.5, 0.5, kBarW + 3, kBarH + 3, 2);
  cairo_rectangle(cr, 2, 2, kBarW, kBarH);
  // The inner rectangle lies within both shapes, so the even-odd rule counts it twice and leaves
  // it clear. The default winding rule could fill it and hide the bar.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source_rgb(cr, 0.22, 0.15, 0.1);
  cairo_fill(cr);
  RoundRect(cr, 0.5, 0.5, kBarW + 3, kBarH + 3, 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  return c.ToImage();
}

// The aim arrow, 120 px long, pointing +x; the fill is cut to the power from its left.
void ArrowPath(cairo_t* cr) {
  // Both the fill and the border use this path, so they match when laid over each other. It is
  // symmetric about y 8, the height of the arrows' hot spot.
  cairo_move_to(cr, 1, 5);
  cairo_line_to(cr, 100, 5);
  cairo_line_to(cr, 100, 1);
  cairo_line_to(cr, 119, 8);
  cairo_line_to(cr, 100, 15);
  cairo_line_to(cr, 100, 11);
  cairo_line_to(cr, 1, 11);
  cairo_close_path(cr);
}

Image ArrowFill(bool previous) {
  Canvas c(120, 16);
  cairo_t* cr = c.cr();
  ArrowPath(cr);
  if (previous) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  } else {
    // The gradient is fixed to the whole length, not to the visible part: a fill cut at x 60 ends
    // in the middle orange, and the red shows only near full power.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 120, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.69, 0.19);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.94, 0.32, 0.16);
    cairo_set_source(cr, g);
    // The context holds its own reference to the source, so the pattern can be released before the
    // fill that uses it.
    cairo_pattern_destroy(g);
  }
  cairo_fill(cr);
  if (!previous) {
    cairo_rectangle(cr, 2, 5.5, 98, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
  }
  return c.ToImage();
}

Image ArrowBorder(bool previous) {
  Canvas c(120, 16);
  cairo_t* cr = c.cr();
  ArrowPath(cr);
  // A mitred corner at the sharp tip would run about 3.5 px past x 119 with the 2.4 line and be
  // cut off by the canvas; a round one adds only 1.2.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (previous) {
    const double dash[2] = {5, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  } else {
    cairo_set_source_rgba(cr, 0.35, 0.15, 0.05, 0.9);
    cairo_set_line_width(cr, 2.4);
    // The path is kept for the second stroke. White 1.0 over dark 2.4 leaves a dark edge of 0.7 on
    // both sides of the line.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

// The exchange mark: a swirl of light turning through its frames.
Image ExchangeMark(int frames, bool disabled) {
  Canvas c(40 * frames, 40);
  cairo_t* cr = c.cr();
  for (int f = 0; f < frames; ++f) {
    const double cx = 40 * f + 20, cy = 20;
    // The glow pulses once per strip: with 8 frames its strength peaks at 0.5 in frame 2 and falls
    // to 0.2 in frame 6.
    if (!disabled) Glow(cr, cx, cy, 18, Hex(0x9B7BFF), 0.35 + 0.15 * std::sin(f * 2 * kPi / frames));
    for (int k = 0; k < 3; ++k) {
      // The whole strip turns the swirl by a third of a circle, 15 degrees a frame with 8 frames.
      // That is the spacing of the three arcs, so frame 7 leads back into frame 0 without a
      // visible jump.
      const double a0 = f * 2 * kPi / frames / 3 + k * 2 * kPi / 3;
      // An arc is joined by a line to any current point, so the path is emptied first.
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, 13 - k * 0.5, a0, a0 + 1.6);
      cairo_set_line_width(cr, 3.2);
      if (disabled)
        cairo_set_source_rgba(cr, 0.55, 0.55, 0.55, 0.85);
      else
        cairo_set_source_rgba(cr, 0.75, 0.9, 1, 0.95);
      cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 3, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, disabled ? 0.5 : 0.95);
    cairo_fill(cr);
    if (disabled) {
      cairo_move_to(cr, cx - 11, cy + 11);
      cairo_line_to(cr, cx + 11, cy - 11);
      cairo_set_source_rgb(cr, 0.86, 0.2, 0.15);
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
    }
  }
  return c.ToImage();
}

// The brick creator's mark: corner brackets around the 32 px cell, breathing in and out.
Image CellMark(int frames, bool disabled) {
  Canvas c(40 * frames, 40);
  cairo_t* cr = c.cr();
  for (int f = 0; f < frames; ++f) {
    const double cx = 40 * f + 20, cy = 20;
    // Half the cell, swinging by up to 2 px. The limit matters: 18 plus half the 4 px stroke
    // reaches exactly the edge of the 40 px frame, and more would spill into the next one.
    const double h = 16 + (disabled ? 0 : 2.0 * std::sin(f * 2 * kPi / frames));
    if (disabled) {
      cairo_rectangle(cr, cx - 15, cy - 15, 30, 30);
      cairo_set_source_rgba(cr, 0.9, 0.2, 0.15, 0.25);
      cairo_fill(cr);
    } else {
      cairo_rectangle(cr, cx - 15, cy - 15, 30, 30);
      // The cosine puts the fill a quarter cycle ahead of the brackets: it is strongest, 0.28, in
      // frame 0 and weakest, 0.08, halfway through the strip.
      cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.18 + 0.1 * std::cos(f * 2 * kPi / frames));
      cairo_fill(cr);
    }
    for (int k = 0; k < 4; ++k) {
      // The low bit of k picks left or right and the high bit top or bottom, so 0 to 3 are top
      // left, top right, bottom left and bottom right.
      const double sx = (k % 2) ? 1 : -1, sy = (k / 2) ? 1 : -1;
      cairo_move_to(cr, cx + sx * h, cy + sy * (h - 7));
      cairo_line_to(cr, cx + sx * h, cy + sy * h);
      cairo_line_to(cr, cx + sx * (h - 7), cy + sy * h);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.05, 0.8);
    cairo_set_line_width(cr, 4);
    // All four brackets are one path, stroked twice: the 2 px colour over the 4 px dark leaves a 1
    // px rim.
    cairo_stroke_preserve(cr);
    if (disabled)
      cairo_set_source_rgb(cr, 0.95, 0.35, 0.3);
    else
      SetColor(cr, pal::kFlag);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (disabled) {
      cairo_move_to(cr, cx - 8, cy - 8);
      cairo_line_to(cr, cx + 8, cy + 8);
      cairo_move_to(cr, cx + 8, cy - 8);
      cairo_line_to(cr, cx - 8, cy + 8);
      cairo_set_source_rgb(cr, 0.86, 0.2, 0.15);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  return c.ToImage();
}

// The aiming hint: a bright ring with two curved arrows, "turn the aim".
Image AimHint() {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  Glow(cr, 24, 24, 23, Hex(0xFFF4B0), 0.6);
  cairo_arc(cr, 24, 24, 15, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int k = 0; k < 2; ++k) {
    // The two arcs lie half a turn apart, each sweeping 1.5 radians, about 86 degrees, clockwise
    // on the screen.
    const double a0 = k * kPi - 0.9, a1 = a0 + 1.5;
    cairo_new_path(cr);
    cairo_arc(cr, 24, 24, 20, a0, a1);
    SetColor(cr, pal::kButtonPrimary);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double ax = 24 + std::cos(a1) * 20, ay = 24 + std::sin(a1) * 20;
    // The unit tangent at the arc's end, in the direction of the sweep. The head's tip lies 5 px
    // along it, and its base reaches 4 px to either side along the radius.
    const double tx = -std::sin(a1), ty = std::cos(a1);
    cairo_move_to(cr, ax + tx * 5, ay + ty * 5);
    cairo_line_to(cr, ax + std::cos(a1) * 4, ay + std::sin(a1) * 4);
    cairo_line_to(cr, ax - std::cos(a1) * 4, ay - std::sin(a1) * 4);
    cairo_close_path(cr);
    // The fill reuses the colour set for the arc, so the head and its tail match.
    cairo_fill(cr);
  }
  return c.ToImage();
}

}  // namespace

void AddProjectilePictures(AtlasSink& sink) {
  AddCentred(sink, "brakmolen_playscreen_bullet_grenade.png", Grenade());
  AddCentred(sink, "brakmolen_playscreen_bullet_cannon.png", Shell());
  AddCentred(sink, "brakmolen_playscreen_bullet_prickly_ball.png", PricklyBall());
  AddCentred(sink, "brakmolen_playscreen_bullet_nail.png", Nail());
  AddCentred(sink, "brakmolen_playscreen_bullet_worm_egg.png", WormEggPicture());
  sink.Add("brakmolen_playscreen_bullet_gun.png", Bullet(), 0, 5);
  AddCentred(sink, "brakmolen_playscreen_bullet_banana.png", Banana());
  // The names count from 1 but the frames from 0. The hot spot is the ball's centre, not the
  // picture's, so the trail hangs behind the position.
  for (int i = 1; i <= 3; ++i) sink.Add("hadokenBall_0" + std::to_string(i) + ".png", HadoukenBall(i - 1), 35, 13);
  // Coins of 20, 50, 100 and 150: frames of 10, 12, 16 and 15 px.
  sink.Add("coin01.png", Coin(10, 10, 6, 0), 5, 5);
  // The hot spot is the centre of one frame. AddCentred would take the middle of the whole strip,
  // x 36 instead of 6 here.
  sink.Add("coin02.png", Coin(12, 12, 6, 0), 6, 6);
  sink.Add("coin03.png", Coin(16, 16, 6, 2), 8, 8);
  sink.Add("coin04.png", Coin(15, 15, 6, 3), 7.5, 7.5);
}

void AddOverlayPictures(AtlasSink& sink) {
  AddCentred(sink, "healthBarBg.png", BarFrame());
  AddCentred(sink, "healthBarWhite.png", Bar(Hex(0xF4F1EA)));
  AddCentred(sink, "healthBarGreen.png", Bar(pal::kButtonGo));
  AddCentred(sink, "healthBarRed.png", Bar(pal::kButtonBack));
  // These marks are strips as well, so (20, 20) is the middle of a single 40 px frame, whatever
  // the number of frames.
  sink.Add("tg_01.png", ExchangeMark(8, false), 20, 20);
  sink.Add("tg_01_disable.png", ExchangeMark(1, true), 20, 20);
  sink.Add("tg_02.png", CellMark(6, false), 20, 20);
  sink.Add("tg_02_disable.png", CellMark(1, true), 20, 20);
  // All four arrow pictures share a hot spot at the tail end on the axis, so they overlap exactly
  // and turn about the tail.
  sink.Add("brakmolen_playscreen_aim_arrow_border.png", ArrowBorder(false), 0, 8);
  sink.Add("brakmolen_playscreen_aim_arrow_fill.png", ArrowFill(false), 0, 8);
  sink.Add("brakmolen_playscreen_aim_arrow_border_previous.png", ArrowBorder(true), 0, 8);
  sink.Add("brakmolen_playscreen_aim_arrow_fill_previous.png", ArrowFill(true), 0, 8);
  AddCentred(sink, "hint_01.png", AimHint());
}

}  // namespace world
}  // namespace gen
