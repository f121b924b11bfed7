// The effect animations played at points of the playground: explosions, the brick creator's
// stone appearing, gun hits, the worm egg hatching, the worm, hadouken hits and the prickly
// ball's end. Every frame is centred on the point it is played at.
#include <cmath>
#include <cstdio>

#include "WorldArt.h"

namespace gen {
namespace world {

namespace {

// Frame numbers below ten get a leading zero, so ("worm_egg", 1) gives worm_egg_01.png and 10
// gives worm_egg_10.png. WorldQuads compares these strings with its name list, so a change of
// format here makes the pictures fail that check. The buffer holds 63 characters, and snprintf
// cuts anything longer.
std::string FrameName(const char* base, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, n < 10 ? "%s_%02d.png" : "%s_%d.png", base, n);
  return buf;
}

// Takes the picture by value and hands it on to the sink. The hot spot is half the size, for
// example (98, 98) for a 196 px explosion frame, and it is worked out first because img may be
// emptied by the move.
void AddFrame(AtlasSink& sink, const char* base, int n, Image img) {
  const double hx = img.w / 2.0, hy = img.h / 2.0;
  sink.Add(FrameName(base, n), std::move(img), hx, hy);
}

// A round puff of smoke or fire of radius r, lit from the top left.
void Puff(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  // Restoring the state afterwards puts back the caller's source colour. The current path is not
  // part of that state, so a caller should have no path open: the arc would join it and be filled
  // with it.
  cairo_save(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  // The small inner circle lies about 0.53 r from the centre and has radius 0.1 r, so it stays
  // inside the outer circle and the gradient covers the whole disc.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
  Rgb light = Light(c);
  cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.7, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, Shade(c).r, Shade(c).g, Shade(c).b, alpha);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern while it is the source, so this releases
  // just the one from the create call.
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// The blast: a flash, a fireball that grows and breaks into puffs, then smoke that rises and
// fades. Nine frames, about 190 px across at the widest.
Image Explosion(int f) {
  const int side = 196;
  Canvas c(side, side);
  cairo_t* cr = c.cr();
  const double cx = side / 2.0, cy = side / 2.0;
  // The fixed seed gives each frame the same eleven blobs, so a puff keeps its direction and
  // relative size while R grows. A seed that depended on f would make the cloud jump about from
  // frame to frame.
  Rng rng(31);
  struct Blob {
    double a, d, r;
  };
  std::vector<Blob> blobs;
  for (int i = 0; i < 11; ++i) blobs.push_back({rng.Uniform(0, 2 * kPi), rng.Uniform(0.35, 0.75), rng.Uniform(0.22, 0.34)});
  // One entry for each frame, so f must be 0 to 8. R runs from about 20 px in frame 0 to 103 px in
  // frame 8.
  const double grow[9] = {0.22, 0.5, 0.78, 0.92, 1.0, 1.04, 1.07, 1.1, 1.12};
  const double R = 92 * grow[f];
  // The first two frames are just the flash and return here, so the smoke and fire below start at
  // f = 2.
  if (f <= 1) {
    Glow(cr, cx, cy, R * 1.3, pal::kFireCore, 0.95);
    SolidStyle s = Flat(0);
    s.band = false;
    s.highlight = false;
    Solid(cr, [&](cairo_t* p) { StarPath(p, cx, cy, R, R * 0.55, 10); }, pal::kFireMid, s);
    Solid(cr, [&](cairo_t* p) { Ellipse(p, cx, cy, R * 0.55, R * 0.55); }, pal::kFireCore, s);
    return c.ToImage();
  }
  // Smoke behind the fire, thickening then fading; it drifts upwards.
  const double smokeAlpha = f < 5 ? 0.35 + 0.1 * f : 0.85 - (f - 5) * 0.2;
  // The smoke stays put up to frame 4, then climbs 6 px a frame: 6 at f = 5, 24 at f = 8. Its
  // alpha peaks at 0.85 in frame 5 and is down to 0.25 in frame 8.
  const double rise = f < 5 ? 0 : (f - 4) * 6;
  for (const Blob& b : blobs)
    Puff(cr, cx + std::cos(b.a) * b.d * R, cy + std::sin(b.a) * b.d * R * 0.85 - rise, b.r * R * (f < 5 ? 1 : 1.1),
         pal::kSmoke, std::max(0.0, smokeAlpha));
  // The fire has to end before frame 7: its scale is 0.72, 0.44 and 0.16 in frames 4 to 6 and
  // would be -0.12 in frame 7, giving puffs a negative radius.
  if (f < 7) {
    // Fire: the outer orange ring shrinks away from the core as it burns out.
    const double fire = f < 4 ? 1.0 : 1.0 - (f - 3) * 0.28;
    const Rgb tones[3] = {pal::kFireOuter, pal::kFireMid, pal::kFireCore};
    for (int t = 0; t < 3; ++t) {
      // Each tone is drawn over the one before at 1.0, 0.7 and 0.4 of the size, so the hot core
      // ends up on top. The core uses every second blob, six of the eleven, which lets the middle
      // tone show between them.
      const double k = (1.0 - t * 0.3) * fire;
      for (size_t i = 0; i < blobs.size(); i += (t == 2 ? 2 : 1)) {
        const Blob& b = blobs[i];
        Puff(cr, cx + std::cos(b.a) * b.d * R * 0.7 * k, cy + std::sin(b.a) * b.d * R * 0.6 * k - rise * 0.5,
             b.r * R * k * 0.95, tones[t], f < 5 ? 1.0 : 0.85);
      }
    }
    if (f < 4) Glow(cr, cx, cy, R * 0.6, pal::kFireCore, 0.8);
  }
  return c.ToImage();
}

// The brick creator: sparkles gather, a glowing stone takes shape, a flash, a last glint.
Image StoneAppear(int f) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  const double cx = 24, cy = 24;
  const double t = f / 6.0;
  if (f < 4) {
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3 + t * 2;
      // The sparkles close in from 26 px at f = 0 to about 14 px at f = 3, turning a third of a
      // radian each frame.
      const double d = 22 * (1 - t * 1.1) + 4;
      Glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 4, Hex(0xFFF4B0), 0.9);
    }
  }
  if (f >= 2) {
    // Grows by thirds: 1/3 at f = 2, 2/3 at f = 3 and full size from f = 4.
    const double grow = std::min(1.0, (f - 1) / 3.0);
    // The stone is drawn into a group so that its overlapping layers fade as one picture. The
    // alpha is about 0.52, 0.68 and then 0.85, so the finished stone still lets a little of the
    // background through.
    cairo_push_group(cr);
    StoneBlock(cr, cx - 16 * grow, cy - 16 * grow, 32 * grow, 32 * grow, pal::kStone[1], 3, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(1.0, 0.35 + grow * 0.5));
  }
  if (f == 4) Glow(cr, cx, cy, 22, pal::kWhite, 0.9);
  if (f >= 5) {
    const double g = f == 5 ? 1.0 : 0.5;
    // Both arms of the glint share one path and one stroke, so the half-transparent cross of the
    // last frame is not brighter where they meet.
    cairo_move_to(cr, cx + 10, cy - 20);
    cairo_line_to(cr, cx + 10, cy - 6);
    cairo_move_to(cr, cx + 3, cy - 13);
    cairo_line_to(cr, cx + 17, cy - 13);
    cairo_set_source_rgba(cr, 1, 1, 0.85, g);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Glow(cr, cx, cy, 20, Hex(0xFFF4B0), 0.25 * g);
  }
  return c.ToImage();
}

// A gun hit on a brick: sparks and a puff of dust.
Image BulletHit(int f) {
  Canvas c(28, 28);
  cairo_t* cr = c.cr();
  const double cx = 14, cy = 14;
  Puff(cr, cx, cy, 4 + f * 3, pal::kStone[0], 0.8 - f * 0.25);
  // Each spark is 4 px long and moves outward: from 0 to 4 px at f = 0, and from 8 to 12 px at f =
  // 2.
  const double len = 4 + f * 4;
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + 0.4;
    cairo_move_to(cr, cx + std::cos(a) * (len - 4), cy + std::sin(a) * (len - 4));
    cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
  }
  cairo_set_source_rgba(cr, 1, 0.9, 0.45, 1 - f * 0.3);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  if (f == 0) Glow(cr, cx, cy, 8, pal::kFireCore, 1);
  return c.ToImage();
}

// The worm, pink and segmented, facing right, its bottom on the picture's centre line.
void Worm(cairo_t* cr, double cx, double bottom, double bunch, double lift, double squash, bool dead) {
  const Rgb pink = Hex(0xF28AA0);
  SolidStyle s = Flat(1.3);
  const int segs = 4;
  for (int i = 0; i < segs; ++i) {
    const double t = i / (segs - 1.0);
    // A bunch of b pulls each end in by 3b, so at 1.2 the end segments are 8.8 px apart instead of
    // 16. The arch lifts the two middle segments by about 4.2 px meanwhile and leaves the ends
    // down.
    const double x = cx - 8 + 16 * t - bunch * (t - 0.5) * 6;
    const double arch = std::sin(t * kPi) * bunch * 4;
    const double r = (i == segs - 1 ? 4.2 : 3.6) * (1 + squash * 0.4);
    // The centre is set from the flattened height, so a squashed segment spreads sideways while
    // its underside stays on the ground line.
    const double y = bottom - r * (1 - squash * 0.5) - arch - lift;
    Solid(cr, [&](cairo_t* p) { Ellipse(p, x, y, r, r * (1 - squash * 0.5)); }, i == segs - 1 ? pink : Shade(pink), s);
  }
  // hx repeats the loop's x for t = 1, where the head is drawn. A change to that formula has to be
  // made here too, or the eye slides off the head.
  const double hx = cx + 8 - bunch * 3, hy = bottom - 4.2 * (1 - squash * 0.5) - lift;
  if (dead) {
    cairo_move_to(cr, hx - 1, hy - 2.5);
    cairo_line_to(cr, hx + 2, hy + 0.5);
    cairo_move_to(cr, hx + 2, hy - 2.5);
    cairo_line_to(cr, hx - 1, hy + 0.5);
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.12);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  } else {
    cairo_arc(cr, hx + 1, hy - 1, 1.6, 0, 2 * kPi);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
    cairo_arc(cr, hx + 1.5, hy - 1, 0.9, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.12);
    cairo_fill(cr);
  }
}

Image WormWalk(int f) {
  Canvas c(28, 28);
  // One entry for each walking frame, so f must be 0 to 3. The bottom of 14 is half the picture's
  // height, which puts the worm's underside on the hot spot from AddFrame.
  const double bunch[4] = {0.0, 0.45, 0.9, 1.2};
  Worm(c.cr(), 14, 14, bunch[f], 0, 0, false);
  return c.ToImage();
}

Image WormJump(int f) {
  Canvas c(28, 28);
  // Frame 0 is the crouch, bunched as in the last walking frame; then the worm stretches out and
  // is 4 and 8 px up.
  Worm(c.cr(), 14, 14, f == 0 ? 1.2 : 0.2, f * 4.0, 0, false);
  return c.ToImage();
}

Image WormDie(int f) {
  Canvas c(28, 28);
  cairo_t* cr = c.cr();
  if (f < 4) {
    cairo_push_group(cr);
    // Squash goes 0, 0.35, 0.7 and then 1, where the clamp cuts off 1.05. The group keeps
    // overlapping segments from showing through each other as the worm fades.
    Worm(cr, 14, 14, 0, 0, std::min(1.0, f * 0.35), f >= 1);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - f * 0.15);
  }
  // Smoke overlaps the flattened worm in frames 2 and 3 and is alone in frames 4 and 5, rising 2
  // px a frame.
  if (f >= 2) {
    for (int i = 0; i < 3; ++i)
      Puff(cr, 9 + i * 5, 10 - (f - 2) * 2 - (i % 2) * 2, 3 + (f - 2) * 1.2, pal::kSmoke, 0.6 - (f - 2) * 0.13);
  }
  return c.ToImage();
}

// The egg lands (its bottom on the centre line), wobbles, cracks and a worm pops out.
Image WormEggHatch(int f) {
  Canvas c(32, 32);
  cairo_t* cr = c.cr();
  const double cx = 16, bottom = 16;
  const double s = 1.35;
  if (f < 6) {
    const double wob = (f == 1 ? -0.25 : f == 2 ? 0.25 : f == 3 ? -0.15 : f == 4 ? 0.15 : 0.0);
    cairo_save(cr);
    // With the origin at the egg's foot, the tilt and the landing squash both pivot there, so the
    // egg does not leave the ground line. The crack below uses the same coordinates and tilts with
    // the shell.
    cairo_translate(cr, cx, bottom);
    cairo_rotate(cr, wob);
    cairo_scale(cr, f == 0 ? 1.12 : 1.0, f == 0 ? 0.88 : 1.0);
    WormEgg(cr, 0, -5 * s, s);
    if (f >= 4) {
      cairo_move_to(cr, -6, -7.5);
      cairo_line_to(cr, -3, -9.5);
      cairo_line_to(cr, -0.5, -7);
      cairo_line_to(cr, 2.5, -10);
      cairo_line_to(cr, 6, -7.5);
      cairo_set_source_rgb(cr, 0.25, 0.35, 0.15);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    return c.ToImage();
  }
  // Broken open: the lower shell stays, the cap flies off, the worm rises.
  const double open = f - 6;  // 0..3
  cairo_save(cr);
  // Keeps the strip from y = 7 to 19, so a whole egg is drawn but just its lower part shows.
  cairo_rectangle(cr, 0, bottom - 9, 32, 12);
  cairo_clip(cr);
  WormEgg(cr, cx, bottom - 5 * s, s);
  cairo_restore(cr);
  if (open < 3) {
    cairo_save(cr);
    cairo_translate(cr, cx + open * 3, bottom - 12 - open * 4);
    cairo_rotate(cr, open * 0.6);
    // The clip is set after the rotation, so the cut edge turns with the cap as it flies 3 px
    // right and 4 px up each frame.
    cairo_rectangle(cr, -10, -10, 20, 8.5);
    cairo_clip(cr);
    WormEgg(cr, 0, 0, s);
    cairo_restore(cr);
  }
  if (open >= 1) {
    cairo_save(cr);
    // Nothing of the worm is painted below y = 12, which keeps it off the lower shell. Its
    // underside is at 12, 10 and 8 in the last three frames.
    cairo_rectangle(cr, 0, 0, 32, bottom - 4);
    cairo_clip(cr);
    Worm(cr, cx, bottom - 2 - open * 2, 1.2, 0, 0, false);
    cairo_restore(cr);
  }
  if (open >= 2) Glow(cr, cx + 6, bottom - 16, 4, Hex(0xFFF4B0), 0.9);
  return c.ToImage();
}

// A hadouken hit: a ring of blue light bursting outward.
Image HadoukenHit(int f) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  // With f from 0 to 4 the radius goes from 8 to 30 px while the line thins from 4 to 1.6 px. The
  // widths and alphas here fall in a straight line with f, so more frames would need gentler
  // slopes.
  const double cx = 32, cy = 32, r = 8 + f * 5.5;
  Glow(cr, cx, cy, r + 8, Hex(0x5AB0F0), 0.7 - f * 0.12);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.85, 0.95, 1, 1 - f * 0.18);
  cairo_set_line_width(cr, 4 - f * 0.6);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + f * 0.2;
    cairo_move_to(cr, cx + std::cos(a) * (r + 2), cy + std::sin(a) * (r + 2));
    cairo_line_to(cr, cx + std::cos(a) * (r + 7), cy + std::sin(a) * (r + 7));
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9 - f * 0.17);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (f < 2) Glow(cr, cx, cy, 10, pal::kWhite, 0.9);
  return c.ToImage();
}

// The prickly ball pops: spikes fly off in a purple puff.
Image BallHit(int f) {
  Canvas c(56, 56);
  cairo_t* cr = c.cr();
  const double cx = 28, cy = 28;
  const Rgb ball = Hex(0x9B5BD6);
  Puff(cr, cx, cy, 7 + f * 4, ball, 0.85 - f * 0.2);
  // The spike tips reach d + 4, which is 27 px in frame 3, just inside the 28 px half width of the
  // picture.
  const double d = 8 + f * 5;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + 0.2;
    const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
    cairo_move_to(cr, x + std::cos(a) * 4, y + std::sin(a) * 4);
    // Adding 1.57, about a quarter turn, gives the direction across the spike, so its base is 3.2
    // px wide.
    cairo_line_to(cr, x + std::cos(a + 1.57) * 1.6, y + std::sin(a + 1.57) * 1.6);
    cairo_line_to(cr, x - std::cos(a + 1.57) * 1.6, y - std::sin(a + 1.57) * 1.6);
    cairo_close_path(cr);
  }
  SetColor(cr, pal::kSteelLight, 1 - f * 0.2);
  // The path is kept so that the same eight spikes can be outlined next.
  cairo_fill_preserve(cr);
  SetColor(cr, pal::kSteelDark, 1 - f * 0.2);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (f == 0) Glow(cr, cx, cy, 12, pal::kFireCore, 0.9);
  return c.ToImage();
}

}  // namespace

// Frames are drawn from index 0 but named from 1. Each loop bound has to fit its drawing function,
// since Explosion and WormWalk index tables of nine and four entries, and the names must agree
// with the list that WorldQuads checks.
void AddEffectPictures(AtlasSink& sink) {
  for (int i = 0; i < 9; ++i) {
    Image img = Explosion(i);
    // The preview has to come before the move on the next line, which gives the picture away.
    if (i == 3) Preview("explosion_04.png", img);
    AddFrame(sink, "explosion", i + 1, std::move(img));
  }
  for (int i = 0; i < 7; ++i) AddFrame(sink, "stoneAppear", i + 1, StoneAppear(i));
  for (int i = 0; i < 3; ++i) AddFrame(sink, "bulletHit", i + 1, BulletHit(i));
  for (int i = 0; i < 10; ++i) AddFrame(sink, "worm_egg", i + 1, WormEggHatch(i));
  for (int i = 0; i < 4; ++i) AddFrame(sink, "worm_walk", i + 1, WormWalk(i));
  for (int i = 0; i < 3; ++i) AddFrame(sink, "worm_jump", i + 1, WormJump(i));
  for (int i = 0; i < 6; ++i) AddFrame(sink, "worm_die", i + 1, WormDie(i));
  for (int i = 0; i < 5; ++i) AddFrame(sink, "hadokenHit", i + 1, HadoukenHit(i));
  for (int i = 0; i < 4; ++i) AddFrame(sink, "ballHit", i + 1, BallHit(i));
}

}  // namespace world
}  // namespace gen
