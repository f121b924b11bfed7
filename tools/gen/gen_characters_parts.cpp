// The parts of a character and how a pose places them.
#include <algorithm>
#include <cmath>

#include "CharacterParts.h"
#include "MenuArt.h"
#include "WorldArt.h"

namespace gen {
namespace world {

namespace {

// Poses give angles in degrees, while cairo_rotate and std::sin take radians, so each angle is
// multiplied by this first.
constexpr double kDeg = kPi / 180.0;
// Height of the point that DrawCharacter spins the figure about. The feet are at y = 0 and y grows
// downwards, so heights above the ground are negative.
constexpr double kBodyCentreY = -23;
const Rgb kPupil = Hex(0x1F1A22);
const Rgb kRope = Hex(0xC9A26B);

// The body: a round blob, slightly pear shaped, 31 px wide and 40 px high above the feet.
void BodyPath(cairo_t* c) {
  // Only adds the outline to the current path and paints nothing, so it can serve both as the
  // shape handed to Solid and as the clip for the belly. It ends at y = -5, which leaves room
  // below for the feet.
  cairo_move_to(c, 0, -45);
  cairo_curve_to(c, 14, -45, 16, -30, 15.5, -20);
  cairo_curve_to(c, 15, -9, 10, -5, 0, -5);
  cairo_curve_to(c, -10, -5, -15, -9, -15.5, -20);
  cairo_curve_to(c, -16, -30, -14, -45, 0, -45);
  cairo_close_path(c);
}

// A tapered limb from (x0, y0) to (x1, y1) with a round hand.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb fill, Rgb ink) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  // The whole ink layer, arm and hand, goes down before any fill. The fill is then laid inside it,
  // leaving a border of (8 - 4.6) / 2 = 1.7 along the arm and 4.6 - 2.9 = 1.7 around the hand.
  // Finishing the arm first would let the ink hand cover its fill.
  SetColor(cr, ink);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_arc(cr, x1, y1, 4.6, 0, 2 * kPi);
  cairo_fill(cr);
  // cairo_stroke and cairo_fill clear the path, so the same line has to be built again for the
  // second pass.
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColor(cr, fill);
  cairo_set_line_width(cr, 4.6);
  cairo_stroke(cr);
  cairo_arc(cr, x1, y1, 2.9, 0, 2 * kPi);
  cairo_fill(cr);
  // A light dot on the hand.
  cairo_arc(cr, x1 - 0.9, y1 - 1.0, 1.0, 0, 2 * kPi);
  SetColor(cr, Light(fill), 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

struct Point {
  double x, y;
};
// Angle 0 hangs straight down and positive angles swing towards -x, the side the face is on. From
// a shoulder at (-12.5, -15.5) with length 10, 90 degrees ends at (-22.5, -15.5). The back arm
// uses the same rule, so it needs negative angles to lift away from the body.
Point ArmEnd(Point shoulder, double angleDeg, double len) {
  double a = angleDeg * kDeg;
  return {shoulder.x - std::sin(a) * len, shoulder.y + std::cos(a) * len};
}

// Draws one eye centred on (ex, ey). The near eye is slightly larger, and near also decides which
// way a wince points. The body colour is needed only for the eyelid of kHalf, which has to blend
// into the skin.
void Eye(cairo_t* cr, double ex, double ey, const Pose& p, Rgb ink, Rgb body, bool near) {
  const double rx = near ? 4.5 : 4.0, ry = near ? 5.5 : 5.0;
  cairo_save(cr);
  switch (p.eyes) {
    case Eyes::kHappy:
      // Cairo angles grow towards +y, which is down, so 1.1 to 1.9 pi passes over the top and
      // gives an arch.
      cairo_arc(cr, ex, ey + 1.5, 3.4, kPi * 1.1, kPi * 1.9);
      SetColor(cr, kPupil);
      cairo_set_line_width(cr, 1.9);
      cairo_stroke(cr);
      break;
    case Eyes::kShut:
      // 0.15 to 0.85 pi passes through the bottom, so the closed lid sags where the happy eye
      // arches.
      cairo_arc(cr, ex, ey - 0.5, 3.4, kPi * 0.15, kPi * 0.85);
      SetColor(cr, kPupil);
      cairo_set_line_width(cr, 1.7);
      cairo_stroke(cr);
      break;
    case Eyes::kX:
      cairo_move_to(cr, ex - 3, ey - 3);
      cairo_line_to(cr, ex + 3, ey + 3);
      cairo_move_to(cr, ex + 3, ey - 3);
      cairo_line_to(cr, ex - 3, ey + 3);
      SetColor(cr, kPupil);
      cairo_set_line_width(cr, 1.9);
      cairo_stroke(cr);
      break;
    case Eyes::kWince: {
      // Mirrors the chevron so the two tips point away from each other, the far eye as < and the
      // near eye as >.
      const double d = near ? 1 : -1;
      cairo_move_to(cr, ex - 3 * d, ey - 3);
      cairo_line_to(cr, ex + 2.5 * d, ey);
      cairo_line_to(cr, ex - 3 * d, ey + 3);
      SetColor(cr, kPupil);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      break;
    }
    // All eyes with a visible ball come here: the white and its outline are shared, then the
    // swirl, pupil and eyelid differ. A value without its own case gets a plain open eye.
    default: {
      const double grow = p.eyes == Eyes::kWide ? 1.12 : 1.0;
      Ellipse(cr, ex, ey, rx * grow, ry * grow);
      SetColor(cr, pal::kWhite);
      cairo_fill_preserve(cr);
      SetColor(cr, ink);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      if (p.eyes == Eyes::kSwirl) {
        cairo_new_path(cr);
        for (int i = 0; i <= 24; ++i) {
          double a = i * 0.55, r = 0.25 + i * 0.13;
          // With no current point the first cairo_line_to acts as a move, so the spiral starts at
          // its own centre. At i = 24 the radius is 0.25 + 24 * 0.13 = 3.37, still inside the far
          // eye's rx of 4.0.
          cairo_line_to(cr, ex + std::cos(a) * r, ey + std::sin(a) * r);
        }
        SetColor(cr, kPupil);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        // Leaves the switch before the pupil is drawn; the cairo_restore at the end still runs.
        break;
      }
      const double pr = p.eyes == Eyes::kWide ? 1.6 : 2.4;
      // The look direction is scaled by the room left in the ball. For the near eye with a normal
      // pupil that is 4.5 - 2.4 - 0.4 = 1.7 sideways, so lookX = 1 stops 0.4 short of the edge.
      // lookX and lookY are not clamped here, so poses should keep them within -1 to 1.
      const double px = ex + p.lookX * (rx - pr - 0.4), py = ey + p.lookY * (ry - pr - 0.8) + 0.4;
      Ellipse(cr, px, py, pr, pr * 1.2);
      SetColor(cr, kPupil);
      cairo_fill(cr);
      Ellipse(cr, px - 0.8, py - 1.0, pr * 0.38, pr * 0.38);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
      if (p.eyes == Eyes::kHalf) {
        // A heavy eyelid over the top half.
        cairo_rectangle(cr, ex - rx - 1, ey - ry - 1, 2 * rx + 2, ry + 0.6);
        SetColor(cr, body);
        cairo_fill(cr);
        // The crease lies exactly on the lid's lower edge: -ry - 1 plus the height ry + 0.6 gives
        // -0.4.
        cairo_move_to(cr, ex - rx, ey - 0.4);
        cairo_line_to(cr, ex + rx, ey - 0.4);
        SetColor(cr, ink);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
      }
      break;
    }
  }
  cairo_restore(cr);
}

void Face(cairo_t* cr, const Pose& p, Rgb body, Rgb ink) {
  // Eye centres in unstretched body coordinates. DrawCharacter calls Face inside the body's scale,
  // so the features squash and stretch with the body.
  const Point e1{-12.0, -31.0}, e2{-2.5, -31.5};
  Eye(cr, e1.x, e1.y, p, ink, body, false);
  Eye(cr, e2.x, e2.y, p, ink, body, true);
  // Brows.
  if (p.brows != Brows::kNone) {
    // The sign decides which end of each brow is lower. For the far eye an angry brow runs from
    // 7.7 above the eye centre at the outer end to 4.9 at the inner end, a frown. Other brow kinds
    // flip this to 5.3 and 8.1, which lifts the inner ends.
    const double tilt = p.brows == Brows::kAngry ? 1 : -1;
    cairo_move_to(cr, e1.x - 3.5, e1.y - 6.5 - tilt * 1.2);
    cairo_line_to(cr, e1.x + 3, e1.y - 6.5 + tilt * 1.6);
    cairo_move_to(cr, e2.x - 3, e2.y - 7 + tilt * 1.6);
    cairo_line_to(cr, e2.x + 3.8, e2.y - 7 - tilt * 1.2);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 1.9);
    cairo_stroke(cr);
  }
  // Cheek.
  Ellipse(cr, 4.5, -24.5, 2.6, 1.6);
  cairo_set_source_rgba(cr, 1, 0.55, 0.6, 0.55);
  cairo_fill(cr);
  // Mouth.
  const double mx = -8.0, my = -22.5;
  const Rgb inside = Hex(0x7A1F2B), tongue = Hex(0xF07A8A);
  cairo_save(cr);
  cairo_set_line_width(cr, 1.5);
  switch (p.mouth) {
    case Mouth::kSmile:
      cairo_arc(cr, mx, my - 1.5, 3.4, 0.18 * kPi, 0.82 * kPi);
      SetColor(cr, ink);
      cairo_stroke(cr);
      break;
    case Mouth::kFrown:
      // The upper part of a circle, with the centre moved down so that the curve stays near the
      // mouth position; the smile uses the lower part of a circle moved up.
      cairo_arc(cr, mx, my + 2.5, 3.0, 1.2 * kPi, 1.8 * kPi);
      SetColor(cr, ink);
      cairo_stroke(cr);
      break;
    case Mouth::kFlat:
      cairo_move_to(cr, mx - 2.5, my);
      cairo_line_to(cr, mx + 2.5, my + 0.3);
      SetColor(cr, ink);
      cairo_stroke(cr);
      break;
    case Mouth::kChew:
      cairo_move_to(cr, mx - 3, my);
      cairo_curve_to(cr, mx - 1.5, my + 2, mx - 0.5, my - 1.5, mx + 1, my + 0.5);
      cairo_curve_to(cr, mx + 2, my + 2, mx + 2.5, my, mx + 3, my - 0.5);
      SetColor(cr, ink);
      cairo_stroke(cr);
      break;
    case Mouth::kTeeth:
      RoundRect(cr, mx - 3.5, my - 1.8, 7, 3.8, 1.2);
      SetColor(cr, pal::kWhite);
      cairo_fill_preserve(cr);
      SetColor(cr, ink);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
      cairo_move_to(cr, mx - 3.5, my + 0.1);
      cairo_line_to(cr, mx + 3.5, my + 0.1);
      cairo_move_to(cr, mx, my - 1.8);
      cairo_line_to(cr, mx, my + 2);
      cairo_stroke(cr);
      break;
    default: {
      // Open mouths: small O, grin, roar, fangs.
      double w = 2.6, h = 2.8, top = my - 1.5;
      if (p.mouth == Mouth::kGrin) {
        cairo_move_to(cr, mx - 4, top);
        cairo_line_to(cr, mx + 4, top);
        cairo_curve_to(cr, mx + 4, top + 5.5, mx - 4, top + 5.5, mx - 4, top);
        cairo_close_path(cr);
      } else {
        if (p.mouth == Mouth::kRoar) w = 4.2, h = 4.6;
        if (p.mouth == Mouth::kFang) w = 3.8, h = 3.4;
        Ellipse(cr, mx, my + 0.5, w, h);
      }
      SetColor(cr, inside);
      cairo_fill_preserve(cr);
      SetColor(cr, ink);
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      if (p.mouth == Mouth::kGrin || p.mouth == Mouth::kRoar) {
        Ellipse(cr, mx + 0.5, my + (p.mouth == Mouth::kRoar ? 3 : 2), 2.2, 1.2);
        SetColor(cr, tongue);
        cairo_fill(cr);
      }
      if (p.mouth == Mouth::kFang) {
        // i takes the values -1 and 1, giving one fang on each side of the mouth centre.
        for (int i = -1; i <= 1; i += 2) {
          cairo_move_to(cr, mx + i * 2.2 - 1.2, my - 2.5);
          cairo_line_to(cr, mx + i * 2.2 + 1.2, my - 2.5);
          cairo_line_to(cr, mx + i * 2.2, my + 1.2);
          cairo_close_path(cr);
          SetColor(cr, pal::kWhite);
          cairo_fill(cr);
        }
      }
      break;
    }
  }
  cairo_restore(cr);
}

void HeldItem(cairo_t* cr, const Pose& p, Point hand) {
  cairo_save(cr);
  // The origin moves to the hand before the turn and the scale, so the item rotates and grows
  // about the grip. itemDx and itemDy are applied first and so are not affected by itemAngle or
  // itemScale.
  cairo_translate(cr, hand.x + p.itemDx, hand.y + p.itemDy);
  cairo_rotate(cr, p.itemAngle * kDeg);
  cairo_scale(cr, p.itemScale, p.itemScale);
  switch (p.item) {
    case Item::kGrenade: DrawWeapon(cr, Weapon::kGrenade, -1, -7, 17); break;
    case Item::kStick: DrawWeapon(cr, Weapon::kStick, -6, -8, 28); break;
    case Item::kBall: DrawWeapon(cr, Weapon::kBall, -1, -8, 18); break;
    case Item::kBanana: DrawWeapon(cr, Weapon::kBanana, -2, -5, 19); break;
    case Item::kNail: DrawWeapon(cr, Weapon::kNail, -1, -6, 17); break;
    case Item::kMeat: DrawWeapon(cr, Weapon::kMeat, -2, -5, 19); break;
    case Item::kStone: StoneBlock(cr, -8, -16, 15, 15, pal::kStone[1], 7, 0); break;
    case Item::kEgg: WormEgg(cr, -1, -7, 1.2); break;
    // Items without a case draw nothing. The guns and the two glowing items are drawn by other
    // code in DrawCharacter.
    default: break;
  }
  cairo_restore(cr);
}

void HeldGun(cairo_t* cr, const Pose& p) {
  cairo_save(cr);
  // The gun hangs on a fixed pivot and not on the computed hand, so a pose that shows a hand on it
  // must place that hand itself.
  cairo_translate(cr, kPivotX, kPivotY);
  cairo_rotate(cr, p.aimDeg * kDeg);
  // Applied after the rotation, so the recoil slides the gun along its own axis at whatever angle
  // it is aimed.
  cairo_translate(cr, p.recoil, 0);
  if (p.item == Item::kLauncher)
    DrawLauncher(cr);
  else
    DrawHandgun(cr);
  cairo_restore(cr);
}

void SmallStar(cairo_t* cr, double x, double y, double r, Rgb fill) {
  SolidStyle s = Flat(1.0);
  s.band = false;
  s.highlight = false;
  Solid(cr, [&](cairo_t* c) { StarPath(c, x, y, r, r * 0.45); }, fill, s);
}

void Twinkle(cairo_t* cr, double x, double y, double r, double alpha) {
  cairo_save(cr);
  cairo_move_to(cr, x - r, y);
  // Both control points sit at 0.2 r from the centre, which pulls each side inwards and leaves
  // four thin points.
  cairo_curve_to(cr, x - r * 0.2, y - r * 0.2, x - r * 0.2, y - r * 0.2, x, y - r);
  cairo_curve_to(cr, x + r * 0.2, y - r * 0.2, x + r * 0.2, y - r * 0.2, x + r, y);
  cairo_curve_to(cr, x + r * 0.2, y + r * 0.2, x + r * 0.2, y + r * 0.2, x, y + r);
  cairo_curve_to(cr, x - r * 0.2, y + r * 0.2, x - r * 0.2, y + r * 0.2, x - r, y);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 0.97, 0.7, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Heart(cairo_t* cr, double x, double y, double s, double alpha) {
  // Two mirrored curves run from the bottom tip at y + 3s to the notch at y - 1.5s and back. There
  // is no save and restore here, so the colour and line width stay changed for the caller.
  cairo_move_to(cr, x, y + 3 * s);
  cairo_curve_to(cr, x - 4 * s, y, x - 3 * s, y - 3.5 * s, x, y - 1.5 * s);
  cairo_curve_to(cr, x + 3 * s, y - 3.5 * s, x + 4 * s, y, x, y + 3 * s);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.95, 0.3, 0.42, alpha);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.5, 0.1, 0.2, alpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Cape(cairo_t* cr, const Pose& p) {
  const Rgb outer = Hex(0x3A2450), inner = Hex(0xC0283C);
  // Swings between 0 and 1 once per unit of phase: 1 at phase 0.25 and 0 at 0.75. The left hem
  // therefore moves between x = -26 and x = -18.
  const double spread = 0.5 + 0.5 * std::sin(p.phase * 2 * kPi);
  SolidStyle s = Flat(1.6);
  s.hasOutlineColor = true;
  s.outlineColor = Hex(0x1E1230);
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, -12, -34);
          cairo_curve_to(c, -20 - spread * 6, -24, -22 - spread * 8, -10, -18 - spread * 8, -4);
          cairo_line_to(c, 20 + spread * 4, -4);
          cairo_curve_to(c, 22 + spread * 3, -12, 20, -26, 12, -34);
          cairo_close_path(c);
        },
        outer, s);
  // The lining is painted over the outer cloth, on the left side only. It uses smaller spread
  // factors, so a rim of the outer colour remains as the cape billows.
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, -10, -32);
          cairo_curve_to(c, -16 - spread * 5, -24, -18 - spread * 6, -12, -15 - spread * 6, -6);
          cairo_line_to(c, -4, -6);
          cairo_close_path(c);
        },
        inner, s);
}

void Aura(cairo_t* cr, const Pose& p) {
  // Two flickers per unit of phase, between 0.6 and 1.0, so the outer glow's radius runs from 18
  // to 30 while the inner one stays at 20.
  const double flicker = 0.8 + 0.2 * std::sin(p.phase * 2 * kPi * 2);
  Glow(cr, 0, -24, 30 * flicker, Hex(0xFFB030), 0.55);
  Glow(cr, 0, -24, 20, Hex(0xFFF4B0), 0.35);
}

void LightColumn(cairo_t* cr, const Pose& p) {
  // Phase is used as the growth of the column, clamped so that something shows from the start: the
  // height 60a + 4 is 13 at phase 0 and 64 at phase 1.
  const double a = std::max(0.15, std::min(1.0, p.phase));
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(-14, 0, 14, 0);
  // The gradient runs sideways and is fully transparent at both edges, so the rectangle shows no
  // hard sides.
  cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.9, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0.85, 0.97, 1, 0.85 * a);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.9, 1, 0);
  cairo_rectangle(cr, -14, -60 * a - 4, 28, 60 * a + 4);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // cairo_set_source holds its own reference, so the one from creation must be released here or
  // the pattern leaks.
  cairo_pattern_destroy(g);
  // A glowing ring on the ground.
  Ellipse(cr, 0, -1.5, 14 * (0.5 + 0.5 * a), 3.5 * (0.5 + 0.5 * a));
  cairo_set_source_rgba(cr, 0.75, 0.95, 1, 0.9);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0; i < 4; ++i) {
    // Each twinkle climbs as t goes from 0 to 1, then starts again at the bottom; i * 0.27 keeps
    // them at different heights. The x positions come out as -11, 7, -7 and 11.
    double t = std::fmod(p.phase * 1.7 + i * 0.27, 1.0);
    Twinkle(cr, (i % 2 ? 8 : -8) + (i - 1.5) * 2, -6 - t * 50 * a, 3.2, 0.9);
  }
}

// Extras drawn over the figure (not tinted by flash or soot).
void ExtrasOver(cairo_t* cr, const Pose& p) {
  // A bit mask tested flag by flag, so extras can be combined. The moving ones take their position
  // from phase, so the same pose gives the same picture.
  const unsigned e = p.extras;
  if (e & kExtraZzz) {
    for (int i = 0; i < 3; ++i) {
      // The letters are a third of a cycle apart. Each drifts from (8, -46) towards (18, -58) as t
      // grows, then wraps back.
      double t = std::fmod(p.phase + i / 3.0, 1.0);
      LabelStyle ls;
      ls.outline = Hex(0x2D4B7A);
      ls.outlineWidth = 1.2;
      ls.fill = pal::kWhite;
      Label(cr, "Z", 8 + t * 10, -46 - t * 12, 6 + t * 5, ls);
    }
  }
  if (e & kExtraStars) {
    for (int i = 0; i < 3; ++i) {
      // One turn per unit of phase with the stars 120 degrees apart. The path is 11 wide but only
      // 3.5 high, so it looks like a ring circling the head seen from the side.
      double a = p.phase * 2 * kPi + i * 2 * kPi / 3;
      SmallStar(cr, -4 + std::cos(a) * 11, -49 + std::sin(a) * 3.5, 3.4, pal::kFlag);
    }
  }
  if (e & kExtraSweat) {
    cairo_move_to(cr, 9, -45);
    cairo_curve_to(cr, 12, -40, 12, -37, 9.5, -37);
    cairo_curve_to(cr, 7, -37, 7, -40, 9, -45);
    cairo_set_source_rgba(cr, 0.55, 0.85, 1, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.45, 0.7, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (e & kExtraHearts) {
    for (int i = 0; i < 2; ++i) {
      double t = std::fmod(p.phase + i * 0.5, 1.0);
      // The two hearts are half a cycle apart, and each fades from alpha 1 to 0.4 as it rises by
      // 10.
      Heart(cr, (i ? 8 : -10) + t * 3, -46 - t * 10, 1.3, 1 - t * 0.6);
    }
  }
  if (e & kExtraExclaim) {
    LabelStyle ls;
    ls.outline = Hex(0x8A2A10);
    ls.fill = pal::kFlag;
    Label(cr, "!", -2, -55, 13, ls);
  }
  if (e & kExtraSmoke) {
    for (int i = 0; i < 3; ++i) {
      double t = std::fmod(p.phase + i / 3.0, 1.0);
      Ellipse(cr, -4 + i * 5 + t * 3, -44 - t * 12, 3 + t * 3, 2.5 + t * 2.5);
      // Alpha reaches zero as t nears 1, so a puff has vanished by the time it jumps back to the
      // start.
      SetColor(cr, pal::kSmoke, 0.6 * (1 - t));
      cairo_fill(cr);
    }
  }
  if (e & kExtraSpeed) {
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 18 + i * 2, -34 + i * 9);
      cairo_line_to(cr, 28 + i * 3, -34 + i * 9);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
  }
  if (e & kExtraSparkles) {
    for (int i = 0; i < 4; ++i) {
      // Four twinkles a quarter turn apart circle the body on an ellipse of 17 by 20, with sizes
      // alternating between 3.5 and 4.5.
      double a = p.phase * 2 * kPi + i * kPi / 2;
      Twinkle(cr, std::cos(a) * 17, -24 + std::sin(a) * 20, 3.5 + (i % 2), 0.95);
    }
  }
}

void Rope(cairo_t* cr, double y, double halfW) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -halfW, y);
  cairo_curve_to(cr, -halfW * 0.4, y + 2.5, halfW * 0.4, y + 2.5, halfW, y);
  SetColor(cr, Dark(kRope));
  cairo_set_line_width(cr, 4.2);
  // Keeps the path so that the lighter, thinner stroke follows the same curve, leaving a dark edge
  // of (4.2 - 2.4) / 2 = 0.9 on each side.
  cairo_stroke_preserve(cr);
  SetColor(cr, kRope);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

Team TeamColours(int team) {
  // Any team number other than 0 gets the second team's colours.
  return team == 0 ? Team{pal::kTeam1, pal::kTeam1Light} : Team{pal::kTeam2, pal::kTeam2Light};
}

// Draws the posed figure with its feet at (x, y). Painting runs from back to front: shadow, light
// column, aura, then the figure in a group of its own, then the extras. With kExtraNoFigure the
// shadow and the figure are skipped but the effects are still drawn.
void DrawCharacter(cairo_t* cr, double x, double y, const Pose& p, int team) {
  const Team t = TeamColours(team);
  const Rgb body = t.body, ink = Dark(t.body), foot = Mix(t.body, Dark(t.body), 0.35);
  const bool figure = !(p.extras & kExtraNoFigure);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Drawn before the pose's offset is applied, so the shadow stays on the ground when dy lifts the
  // figure. It follows only half of the sideways shift: dx = 10 moves it by 5.
  if (p.shadow && figure) {
    Ellipse(cr, p.dx * 0.5, -0.3, 13.5 * p.scale, 2.8 * p.scale);
    cairo_set_source_rgba(cr, 0, 0, 0, pal::kShadowAlpha * 0.85);
    cairo_fill(cr);
  }
  // Also placed before the offset, scale and spin, so the column stands still while the figure
  // moves within it.
  if (p.extras & kExtraLightColumn) LightColumn(cr, p);
  cairo_translate(cr, p.dx, p.dy);
  cairo_scale(cr, p.scale, p.scale);
  // Moves the origin to the body centre, turns, and moves back. Without this pair of translations
  // the figure would swing about its feet instead of tumbling in place.
  cairo_translate(cr, 0, kBodyCentreY);
  cairo_rotate(cr, p.spin * kDeg);
  cairo_translate(cr, 0, -kBodyCentreY);
  if (p.extras & kExtraAura) Aura(cr, p);

  if (figure) {
    // Everything up to the pop is collected on a transparent layer. This lets soot and flash
    // colour only the figure's own pixels, and lets p.alpha fade it as one picture, without hidden
    // parts showing through.
    cairo_push_group(cr);
    const bool gun = p.item == Item::kLauncher || p.item == Item::kHandgun;
    if (p.extras & kExtraCape) Cape(cr, p);
    if (gun) HeldGun(cr, p);
    // Shoulders follow the body's stretch.
    const Point shoulderF{-12.5 * p.sx, -15.5 * p.sy}, shoulderB{12.5 * p.sx, -15.5 * p.sy};
    // A tied figure shows neither arm nor any item held in the hand. A gun is drawn above this
    // test and so still appears.
    const bool pinned = (p.extras & kExtraRope) != 0;
    if (!pinned) {
      // The back arm is drawn before the body, which then covers its inner end.
      Point hb = ArmEnd(shoulderB, p.armB, p.armLen);
      Limb(cr, shoulderB.x, shoulderB.y, hb.x, hb.y, Shade(body), ink);
    }
    SolidStyle fs = Flat(1.8);
    fs.highlight = false;
    // The feet are drawn outside the body's stretch, so they keep their size and move only by
    // their own offsets. The body comes later and overlaps their tops.
    Solid(cr, [&](cairo_t* c) { Ellipse(c, 6.5 + p.footBx, -3.6 + p.footBy, 6.0, 3.6); }, Shade(foot), fs);
    Solid(cr, [&](cairo_t* c) { Ellipse(c, -6.5 + p.footFx, -3.6 + p.footFy, 6.2, 3.7); }, foot, fs);
    // Body, belly, face and tuft, stretched about the bottom.
    cairo_save(cr);
    cairo_scale(cr, p.sx, p.sy);
    SolidStyle bs = Flat(2.0);
    bs.bandFrom = 0.72;
    bs.hasOutlineColor = true;
    bs.outlineColor = ink;
    Solid(cr, BodyPath, body, bs);
    cairo_save(cr);
    BodyPath(cr);
    // Keeps the belly patch inside the body's outline. The clip must end before Face, because the
    // far eye reaches x = -16, past the body's half width of 15.5.
    cairo_clip(cr);
    Ellipse(cr, -3, -14.5, 8.5, 7);
    SetColor(cr, t.light, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    Face(cr, p, body, ink);
    cairo_move_to(cr, -1, -44);
    cairo_curve_to(cr, -3, -50, 3, -52, 5, -48.5);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (pinned) {
      // The body's scale has been undone by now, so the rope positions are multiplied by sx and sy
      // by hand. They follow the stretch while the rope keeps its thickness.
      Rope(cr, -26 * p.sy, 16 * p.sx);
      Rope(cr, -15 * p.sy, 15.5 * p.sx);
      Solid(cr, [&](cairo_t* c) { Ellipse(c, 13 * p.sx, -15 * p.sy, 2.6, 2.2); }, kRope, Flat(1.2));
    }
    if (p.extras & kExtraRopeFalling) Rope(cr, -6, 13);
    if (!pinned) {
      // With reach set, the pose gives both ends of the front arm directly. armF, armLen and the
      // stretched shoulder are then ignored, so those coordinates must already allow for any
      // stretch.
      Point hf = p.reach ? Point{p.handX, p.handY} : ArmEnd(shoulderF, p.armF, p.armLen);
      Point sf = p.reach ? Point{p.shoulderX, p.shoulderY} : shoulderF;
      // The item is drawn before the arm so that the hand lies over it and seems to grip it. The
      // energy ball and the burning fist are glows painted after the arm, on top of the hand.
      if (!gun && p.item != Item::kNone && p.item != Item::kEnergy && p.item != Item::kFlameFist) HeldItem(cr, p, hf);
      Limb(cr, sf.x, sf.y, hf.x, hf.y, body, ink);
      if (p.item == Item::kEnergy) {
        const double r = 7 * p.itemScale;
        Glow(cr, hf.x - 5 + p.itemDx, hf.y + p.itemDy, r * 2.2, Hex(0x5AB0F0), 0.8);
        Glow(cr, hf.x - 5 + p.itemDx, hf.y + p.itemDy, r, Hex(0xFFFFFF), 0.95);
      }
      if (p.item == Item::kFlameFist) {
        Glow(cr, hf.x, hf.y, 10, Hex(0xF0602A), 0.8);
        Glow(cr, hf.x, hf.y, 6, Hex(0xFFF4B0), 0.9);
      }
    }
    // Hurt flash and blast soot tint the figure only.
    if (p.soot > 0) {
      // ATOP paints only where the layer already has pixels, so the full-surface cairo_paint
      // leaves the background of the group transparent.
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      cairo_set_source_rgba(cr, 0.16, 0.13, 0.12, std::min(1.0, p.soot));
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // Comes after the soot, so a full flash whitens a sooty figure as well.
    if (p.flash > 0) {
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      cairo_set_source_rgba(cr, 1, 1, 1, std::min(1.0, p.flash));
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, p.alpha);
  }
  // Drawn after the group is painted, so p.alpha does not fade the extras, but they still follow
  // the pose's offset, scale and spin.
  ExtrasOver(cr, p);
  cairo_restore(cr);
}

// Draws the target standing in a hole at (x, y). raised runs from 0 (hidden) to 1 (fully up).
// hitPart is negative for no hit, 0 for the head, 1 for the board and anything higher for the
// post.
void DrawWoodTarget(cairo_t* cr, double x, double y, int team, double raised, double tilt, int hitPart,
                    double flash) {
  const Team t = TeamColours(team);
  const Rgb wood = pal::kWood, ink = Dark(pal::kWood);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The hole in the ground.
  Ellipse(cr, 0, -1, 14, 3.2);
  cairo_set_source_rgb(cr, 0.22, 0.16, 0.1);
  cairo_fill(cr);
  cairo_save(cr);
  // Set before the board is moved, so the clip stays fixed to the ground and cuts off everything
  // below y = -1. At raised = 0 and no tilt the head's top goes from -47.5 to 2.5, so the target
  // disappears into the hole.
  cairo_rectangle(cr, -40, -80, 80, 79);
  cairo_clip(cr);
  cairo_translate(cr, 0, (1 - raised) * 50);
  cairo_translate(cr, 0, -2);
  // The translations on either side make the board tilt about (0, -2), near the ground, and not
  // about its own middle.
  cairo_rotate(cr, tilt * kDeg);
  cairo_translate(cr, 0, 2);
  cairo_push_group(cr);
  SolidStyle s = Flat(2.0);
  s.hasOutlineColor = true;
  s.outlineColor = ink;
  // Post, board with a painted target, and a round head with a face.
  Solid(cr, [&](cairo_t* c) { RoundRect(c, -2.5, -12, 5, 13, 1.5); }, Shade(wood), s);
  Solid(cr, [&](cairo_t* c) { RoundRect(c, -12, -32, 24, 23, 6); }, wood, s);
  Solid(cr, [&](cairo_t* c) { Ellipse(c, 0, -39, 8.5, 8.5); }, wood, s);
  for (int i = 0; i < 3; ++i) {
    // Discs of radius 8, 5.3 and 2.6 are painted largest first, so each leaves a ring of the one
    // before it: team colour, white, team colour.
    Ellipse(cr, 0, -20.5, 8 - i * 2.7, 8 - i * 2.7);
    SetColor(cr, i % 2 ? pal::kWhite : t.body);
    cairo_fill(cr);
  }
  Ellipse(cr, 0, -20.5, 1.4, 1.4);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  // Wood grain lines.
  cairo_set_line_width(cr, 0.9);
  SetColor(cr, ink, 0.4);
  cairo_move_to(cr, -10, -27);
  cairo_line_to(cr, -9, -13);
  cairo_move_to(cr, 10, -28);
  cairo_line_to(cr, 9.5, -12);
  cairo_stroke(cr);
  // A painted face.
  for (int i = -1; i <= 1; i += 2) {
    Ellipse(cr, i * 3.2 - 1, -40.5, 1.4, 1.8);
    SetColor(cr, ink);
    cairo_fill(cr);
  }
  cairo_arc(cr, -1, -38.5, 2.8, 0.2 * kPi, 0.8 * kPi);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  if (hitPart >= 0) {
    // The first two heights are the centres of the head and of the painted rings, so the mark
    // lands in the middle of the part that was hit.
    const double hy = hitPart == 0 ? -39 : (hitPart == 1 ? -20.5 : -6);
    Ellipse(cr, 1, hy, 2.6, 2.6);
    cairo_set_source_rgb(cr, 0.18, 0.12, 0.08);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 5; ++i) {
      // Five cracks 72 degrees apart, turned by 0.3 radians, running from the rim of the hole at
      // 2.5 out to 6.
      double a = i * 2 * kPi / 5 + 0.3;
      cairo_move_to(cr, 1 + std::cos(a) * 2.5, hy + std::sin(a) * 2.5);
      cairo_line_to(cr, 1 + std::cos(a) * 6, hy + std::sin(a) * 6);
    }
    SetColor(cr, ink);
    cairo_stroke(cr);
  }
  if (flash > 0) {
    // The group holds only the target, so the flash whitens it without touching the ground or the
    // hole.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 1, 1, 1, flash);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // Drops the clip, the tilt and the raise together, so the lip below is drawn level and in full.
  cairo_restore(cr);
  // The front lip of the hole, over the board's foot.
  SolidStyle lip = Flat(1.5);
  lip.highlight = false;
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, -15, -1);
          cairo_curve_to(c, -8, 2.5, 8, 2.5, 15, -1);
          cairo_curve_to(c, 10, 3.5, -10, 3.5, -15, -1);
          cairo_close_path(c);
        },
        Hex(0x8A6A42), lip);
  cairo_restore(cr);
}

}  // namespace world
}  // namespace gen
