#pragma once
// The characters are drawn from a few parts (body, face, arms, feet, held item, extras) placed
// by a pose, so every animation frame of both teams comes from the same drawing code. A pose
// is measured in pixels from the feet point (the bottom centre of the body, the frames' hot
// spot), y growing downward; the character faces left.
#include <cairo.h>

#include "Art.h"

namespace gen {
namespace world {

enum class Eyes { kOpen, kHalf, kHappy, kShut, kX, kWide, kSwirl, kWince };
enum class Mouth { kSmile, kGrin, kOpen, kRoar, kFrown, kFlat, kTeeth, kChew, kFang };
enum class Brows { kNone, kAngry, kWorried };
enum class Item {
  kNone, kGrenade, kStick, kLauncher, kHandgun, kStone, kBall, kBanana, kNail, kEgg, kMeat, kEnergy, kFlameFist
};
// Extras drawn over (or behind) the figure; a bit set.
enum Extra : unsigned {
  kExtraNone = 0,
  kExtraZzz = 1u << 0,
  kExtraStars = 1u << 1,
  kExtraRope = 1u << 2,
  kExtraSparkles = 1u << 3,
  kExtraSweat = 1u << 4,
  kExtraHearts = 1u << 5,
  kExtraSpeed = 1u << 6,
  kExtraExclaim = 1u << 7,
  kExtraSmoke = 1u << 8,
  kExtraAura = 1u << 9,
  kExtraCape = 1u << 10,
  kExtraRopeFalling = 1u << 11,
  kExtraLightColumn = 1u << 12,
  kExtraNoFigure = 1u << 13,  // only the extras (teleport light)
};

struct Team {
  Rgb body, light;
};
Team TeamColours(int team);  // 0 warm, 1 cool

struct Pose {
  // The whole figure.
  double dx = 0, dy = 0;   // offset of the figure
  double spin = 0;         // degrees, clockwise on screen, about the body's centre
  double sx = 1, sy = 1;   // stretch of the body about its bottom
  double scale = 1;        // size of the whole figure about the feet point
  double alpha = 1;
  double flash = 0;        // 0..1 towards white (hurt)
  double soot = 0;         // 0..1 towards soot black (blasts)
  bool shadow = true;      // ground shadow under the feet
  // The face.
  Eyes eyes = Eyes::kOpen;
  Mouth mouth = Mouth::kSmile;
  Brows brows = Brows::kNone;
  double lookX = -0.7, lookY = 0.1;  // where the pupils look, -1..1
  // Arms: degrees from hanging down, 90 = forward (to the left), 180 = straight up, negative
  // = backward.
  double armF = 15, armB = -15;
  double armLen = 8;
  // When set, the front arm runs from (shoulderX, shoulderY) to the hand at (handX, handY)
  // instead of following armF (holding a weapon at an aim angle).
  bool reach = false;
  double shoulderX = 0, shoulderY = 0, handX = 0, handY = 0;
  // Feet offsets from their resting places.
  double footFx = 0, footFy = 0, footBx = 0, footBy = 0;
  // The held item: in the front hand, turned by itemAngle degrees; the launcher and the
  // handgun are held at the shoulder pivot instead, aimed by aimDeg (up positive) and pushed
  // back by recoil pixels.
  Item item = Item::kNone;
  double itemAngle = 0, itemScale = 1;
  double itemDx = 0, itemDy = 0;
  double aimDeg = 0, recoil = 0;
  // Extras and their animation phase (0..1).
  unsigned extras = kExtraNone;
  double phase = 0;
};

// The shoulder pivot of the launcher and the handgun, from the feet point.
constexpr double kPivotX = 0, kPivotY = -29;
// Where the held launcher and handgun have their grip, from the pivot along the aim.
constexpr double kLauncherGrip = 14, kHandgunGrip = 15;

// Draws a character of a team in a pose with its feet point at (x, y).
void DrawCharacter(cairo_t* cr, double x, double y, const Pose& pose, int team);

// The wooden pop-up target of the gun training at (x, y) (its feet point): raised 0 (hidden in
// its hole) .. 1, tipped back by tilt degrees, hit on part 0 head / 1 body / 2 leg (-1 none).
void DrawWoodTarget(cairo_t* cr, double x, double y, int team, double raised, double tilt, int hitPart,
                    double flash);

}  // namespace world
}  // namespace gen
