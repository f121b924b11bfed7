// The character sprite sheets: every animation row of the character animation table drawn for
// both teams from one pose table, the held-weapon sprites, and the pop-up training targets.
//   res/character01_03.nsc + .png   team 1 rows and the weapon sprites
//   res/character02_02.nsc + .png   team 2 rows
//   res/target.nsc                  the targets, cut from the atlas quad wood_target_sheet.png
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "CharacterParts.h"
#include "WorldArt.h"
#include "WorldNames.h"

namespace gen {
namespace world {

namespace {

// Frames are drawn on a canvas with the feet point here, then cropped to what they show.
constexpr int kCanvasW = 112, kCanvasH = 96;
// The feet point is centred across the 112-pixel canvas with 20 pixels left below it. AddRows uses
// the same pair as the drawing origin and as the hot point it gives AddQuad, so the two must stay
// equal or the sprites shift in the game. Whatever a pose draws outside the canvas is lost.
constexpr double kFeetX = 56, kFeetY = 76;

// A frame is a deferred drawing, not a picture. Because the team is an argument of the call, one
// list of rows can be rendered for both teams and drawn straight into the preview as well.
struct Frame {
  std::function<void(cairo_t*, double, double, int)> draw;  // (cr, feet x, feet y, team)
  int ms;
};
// The name carries no team prefix; AddRows puts P1_ or P2_ in front of it. CheckRows compares the
// bare name with the animation table.
struct Row {
  std::string name;
  std::vector<Frame> frames;
};

// The pose is captured by value, so a caller can go on changing its Pose, or let it go out of
// scope, after making the frame. Frames already made keep the values they had.
Frame F(const Pose& p, int ms) {
  return {[p](cairo_t* cr, double x, double y, int team) { DrawCharacter(cr, x, y, p, team); }, ms};
}

// --- Poses ------------------------------------------------------------------------------------

Pose Stand() { return Pose(); }

// Lying on the back, head to the back side, t = 0 standing .. 1 flat.
Pose Lying(double t) {
  // All four values run linearly with t, so a fall is a few calls with rising t and getting up the
  // same with falling t. At t = 0.5 the spin is 45, the body is 4 lower and the arms are at 45 and
  // -45.
  Pose p;
  p.spin = 90 * t;
  p.dy = 8 * t;
  p.armF = 15 + 60 * t;
  p.armB = -15 - 60 * t;
  return p;
}

// The finished corpse: Lying(1) leaves the arms at 75 and -75, and they are then spread to 100 and
// -100. The soot variant adds smoke at a fixed phase, since it is used for still or nearly still
// frames.
Pose Dead(bool soot) {
  Pose p = Lying(1);
  p.eyes = Eyes::kX;
  p.mouth = Mouth::kOpen;
  p.armF = 100;
  p.armB = -100;
  if (soot) {
    p.soot = 0.55;
    p.extras = kExtraSmoke;
    p.phase = 0.3;
  }
  return p;
}

// Both feet are shifted towards negative x, the side the figures face, so the legs stick out in
// front while the body sinks by 4.
Pose Sitting() {
  Pose p;
  p.dy = 4;
  p.sy = 0.96;
  p.footFx = -6;
  p.footFy = 1;
  p.footBx = -9;
  p.footBy = 1;
  p.armF = 30;
  p.armB = -30;
  p.eyes = Eyes::kHalf;
  p.mouth = Mouth::kFlat;
  return p;
}

// The base of the bound rows. HOLD_RESCUE, RESCUE, STRUGGLE, HURT_RESCUE and DEAD_RESCUE start
// from this pose or repeat its rope, so a change here shows in most of them at once.
Pose Tied() {
  Pose p;
  p.extras = kExtraRope;
  p.eyes = Eyes::kOpen;
  p.brows = Brows::kWorried;
  p.mouth = Mouth::kFrown;
  p.lookX = 0.3;
  p.lookY = 0.4;
  return p;
}

// The figure looks towards negative x, which is forward for all these poses. The arm angle and the
// item angle are set apart, so an attack can swing one against the other later.
Pose Holding(Item item, double arm, double angle) {
  Pose p;
  p.item = item;
  p.armF = arm;
  p.itemAngle = angle;
  p.lookX = -0.9;
  p.lookY = -0.2;
  return p;
}

// Holding the launcher or the handgun at an aim angle (degrees, up positive): the front arm
// reaches from the side of the body facing the aim to the grip.
Pose Aiming(Item gun, double aimDeg, double recoil) {
  // Positive aim goes up while canvas y goes down and the figure faces left, hence both minus
  // signs. At aim 0 the direction is (-1, 0) and the shoulder lies at (-12, -21); at 90 it would
  // be (0, -1) with the shoulder at (0, -33).
  Pose p;
  p.item = gun;
  p.aimDeg = aimDeg;
  p.recoil = recoil;
  // Recoil shortens the distance from pivot to grip, so the hand slides back along the aim line by
  // the same amount that is stored in the pose for the gun.
  const double a = aimDeg * kPi / 180, grip = (gun == Item::kLauncher ? kLauncherGrip : kHandgunGrip) - recoil;
  const double dx = -std::cos(a), dy = -std::sin(a);
  // With reach set, the arm is placed by its shoulder and hand points instead of by armF, which is
  // why armF is left alone here.
  p.reach = true;
  p.shoulderX = -std::cos(a) * 12;
  p.shoulderY = -21 - std::sin(a) * 12;
  p.handX = kPivotX + dx * grip;
  p.handY = kPivotY + dy * grip + 1.5;
  p.lookX = dx;
  p.lookY = dy;
  p.armB = 40;
  return p;
}

// With held false the arm still reaches for the grip but the weapon is left out of the picture.
// The AIM rows need that, because the game lays the separate weapon sprite under them; take, hide
// and attack rows pass true and carry the gun in the frame.
Pose Gun(Item gun, bool held, double aimDeg, double recoil) {
  if (held) return Aiming(gun, aimDeg, recoil);
  Pose p = Aiming(gun, aimDeg, recoil);
  p.item = Item::kNone;
  return p;
}

// --- The rows ---------------------------------------------------------------------------------

void Add(std::vector<Row>& rows, const std::string& name, std::vector<Frame> frames) {
  // The frames come in by value, so a caller's named vector is copied and stays usable, while a
  // temporary list is moved through.
  rows.push_back({name, std::move(frames)});
}

// Take: reach behind, bring the item round, hold it. Hide is the same backwards.
std::vector<Frame> TakeFrames(const Pose& hold, bool take) {
  // The first frame shows no item yet, so it is the same pose whatever is being taken, and AddQuad
  // then stores its picture once for the whole group of rows.
  Pose behind = Stand();
  behind.armF = -50;
  behind.lookX = 0.8;
  behind.spin = 4;
  // The middle pose starts as a copy of the hold, so it keeps the item, its angle and extras such
  // as sparkles. The arm goes halfway between 20 and the hold angle: for the stick, held at 70,
  // that is 45.
  Pose mid = hold;
  mid.armF = (hold.armF + 20) / 2;
  mid.itemScale = hold.itemScale * 0.8;
  mid.spin = 2;
  std::vector<Frame> f = {F(behind, 100), F(mid, 100), F(hold, 100)};
  // Reversing the finished list makes putting away end on the empty-handed frame and start on the
  // hold, so it joins the HOLD row without a jump.
  if (!take) std::reverse(f.begin(), f.end());
  return f;
}

// Builds the rows in the order in which they appear in the sheet. Later poses are often copies of
// earlier ones, so a field set once stays set down the chain until it is reset; check the copies
// before changing a base pose. Names must be unique and match the animation table, or CheckRows
// fails the step.
std::vector<Row> CharacterRows() {
  std::vector<Row> rows;
  const Pose stand = Stand();
  Add(rows, "STAND", {F(stand, 100)});
  {
    std::vector<Frame> f;
    // Stretch per frame: up in height, half as much inward in width, so the body seems to keep its
    // volume. At 0.045 the scales are 1.045 and 0.9775 and the arms open to 24 and -24. The last
    // entry is 0, which brings the loop back to rest.
    const double s[4] = {0.02, 0.045, 0.03, 0.0};
    for (int i = 0; i < 4; ++i) {
      Pose p = stand;
      p.sy = 1 + s[i];
      p.sx = 1 - s[i] * 0.5;
      p.armF = 15 + s[i] * 200;
      p.armB = -15 - s[i] * 200;
      if (i == 1) p.eyes = Eyes::kHappy;
      f.push_back(F(p, 150));
    }
    Add(rows, "BREATH", f);
  }
  {
    std::vector<Frame> f;
    for (int i = 0; i < 6; ++i) {
      Pose p;
      // The lean changes after two frames: 0 and 1 left, 2 and 3 right, 4 and 5 left. The hop
      // follows odd and even frames, so each lean has one low and one raised picture.
      const bool left = (i / 2) % 2 == 0;
      p.dy = (i % 2) ? -4 : 0;
      p.spin = left ? -9 : 9;
      p.armF = left ? 160 : 60;
      p.armB = left ? -60 : -160;
      p.footFy = left ? -3 : 0;
      p.footBy = left ? 0 : -3;
      p.eyes = Eyes::kHappy;
      p.mouth = Mouth::kGrin;
      p.shadow = true;
      f.push_back(F(p, 100));
    }
    Add(rows, "DANCE", f);
  }
  {
    std::vector<Frame> f;
    for (int i = 0; i < 6; ++i) {
      Pose p;
      p.dy = (i % 2) ? -5 : 0;
      p.armF = (i % 2) ? 165 : 140;
      p.armB = (i % 2) ? -165 : -140;
      p.mouth = Mouth::kRoar;
      p.eyes = (i % 2) ? Eyes::kHappy : Eyes::kWide;
      p.lookY = -0.6;
      p.lookX = -0.3;
      // The sway has a period of three (-3, 0, 3) while arms, eyes and height alternate every two
      // frames. The two periods meet again only after six, so all six frames differ.
      p.spin = (i % 3 - 1) * 3;
      p.sy = (i % 2) ? 1.06 : 0.96;
      f.push_back(F(p, 100));
    }
    Add(rows, "ROAR", f);
  }
  {
    std::vector<Frame> f;
    for (int i = 0; i < 6; ++i) {
      Pose p;
      // The hand has to land on the head, so it is placed by a point, not by an arm angle. It then
      // jitters by 3 pixels across and 1 down on odd frames.
      p.reach = true;
      p.shoulderX = -11;
      p.shoulderY = -24;
      p.handX = -10 + (i % 2) * 3;
      p.handY = -45 + (i % 2);
      p.eyes = Eyes::kHalf;
      p.lookY = -0.6;
      p.mouth = Mouth::kFlat;
      p.spin = -3;
      if (i >= 2) p.extras = kExtraSweat;
      f.push_back(F(p, 110));
    }
    Add(rows, "SCRATCH", f);
  }
  {
    std::vector<Frame> f;
    for (int i = 0; i < 6; ++i) {
      Pose p;
      p.brows = Brows::kAngry;
      p.mouth = Mouth::kTeeth;
      p.armF = 40 + (i % 2) * 25;
      p.armB = -40 - (i % 2) * 25;
      p.footFy = (i % 2) ? -4 : 0;
      p.dx = (i % 2) ? -1 : 1;
      p.sy = (i % 2) ? 0.95 : 1.0;
      p.flash = 0;
      p.soot = 0;
      p.extras = (i % 2) ? kExtraSmoke : kExtraNone;
      // The phase moves on through the six frames, so the smoke on odd frames is drawn at 1/6, 3/6
      // and 5/6 and does not repeat the same puff.
      p.phase = i / 6.0;
      f.push_back(F(p, 100));
    }
    Add(rows, "ANGRY", f);
  }
  const Pose tied = Tied();
  Add(rows, "HOLD_RESCUE", {F(tied, 100)});
  {
    // This frame still derives from the tied pose, with the rope swapped for its falling form. The
    // next ones derive from the standing pose instead, which is what makes the rope disappear.
    Pose a = tied;
    a.extras = kExtraRopeFalling;
    a.eyes = Eyes::kWide;
    a.brows = Brows::kNone;
    a.mouth = Mouth::kOpen;
    Pose b = stand;
    b.armF = 160;
    b.armB = -160;
    b.dy = -6;
    b.eyes = Eyes::kHappy;
    b.mouth = Mouth::kGrin;
    b.extras = kExtraSparkles;
    Pose c = b;
    c.dy = -3;
    c.phase = 0.3;
    Pose d = stand;
    d.eyes = Eyes::kHappy;
    d.mouth = Mouth::kGrin;
    d.sy = 0.94;
    Add(rows, "RESCUE", {F(tied, 100), F(a, 120), F(b, 120), F(c, 120), F(d, 120)});
  }
  const Pose sit = Sitting();
  {
    // The half-lowered pose serves both directions: it opens SITTING_DOWN and, with alarmed eyes,
    // is the middle of SITTING_UP. The first row ends on the single frame of SITTING and the
    // second on the standing pose, so the rows chain cleanly.
    Pose a = stand;
    a.dy = 1.5;
    a.sy = 0.97;
    a.footFx = -2;
    Pose b = sit;
    b.dy = 3;
    b.eyes = Eyes::kOpen;
    Add(rows, "SITTING_DOWN", {F(a, 100), F(b, 100), F(sit, 100)});
    Pose c = sit;
    c.eyes = Eyes::kWide;
    c.mouth = Mouth::kOpen;
    c.extras = kExtraExclaim;
    Pose d = a;
    d.eyes = Eyes::kWide;
    d.brows = Brows::kAngry;
    d.extras = kExtraExclaim;
    Add(rows, "SITTING_UP", {F(c, 120), F(d, 100), F(stand, 100)});
  }
  {
    std::vector<Frame> f;
    for (int i = 0; i < 6; ++i) {
      Pose p = sit;
      p.eyes = Eyes::kShut;
      p.mouth = (i % 3 == 2) ? Mouth::kOpen : Mouth::kFlat;
      // One full sine wave over six frames, 60 degrees each: 0.96, then about 0.977 twice, 0.96,
      // then about 0.943 twice. Frame 6 would equal frame 0, so the breathing loops without a
      // jerk.
      p.sy = 0.96 + 0.02 * std::sin(i * kPi / 3);
      p.extras = kExtraZzz;
      p.phase = i / 6.0;
      p.lookY = 0.5;
      f.push_back(F(p, 200));
    }
    Add(rows, "SITTING", {F(sit, 100)});
    Add(rows, "SLEEPING", f);
  }
  {
    std::vector<Frame> f;
    for (int i = 0; i < 4; ++i) {
      Pose p = tied;
      // Spin, shift and the lifted foot all flip together on odd and even frames, so four frames
      // hold two mirrored tugs repeated twice.
      p.spin = (i % 2 ? 10 : -10);
      p.dx = (i % 2 ? 2 : -2);
      p.eyes = Eyes::kWince;
      p.mouth = Mouth::kTeeth;
      p.brows = Brows::kNone;
      p.footFy = (i % 2) ? -3 : 0;
      p.footBy = (i % 2) ? 0 : -3;
      f.push_back(F(p, 100));
    }
    Add(rows, "STRUGGLE", f);
  }
  // Weapon holds.
  const Pose holdGrenade = Holding(Item::kGrenade, 125, 0);
  // These hold poses are shared: the HOLD rows show them as they are, TakeFrames leads to and from
  // them, and several attacks start or end on them. Changing an angle here moves all those rows
  // together.
  const Pose holdStick = Holding(Item::kStick, 70, 10);
  Add(rows, "HOLD_GRENADE", {F(holdGrenade, 100)});
  Add(rows, "HOLD_STICK", {F(holdStick, 100)});
  // Entry i stands for the angle -80 + 20 * i, so index 4 is 0 and index 6 is +40. The text, plus
  // sign included, becomes part of the row name that CheckRows compares and that PreviewRows reads
  // back as a number, so it must stay in step with the formula.
  static const char* kAngles[9] = {"-80", "-60", "-40", "-20", "0", "+20", "+40", "+60", "+80"};
  for (int i = 0; i < 9; ++i) Add(rows, std::string("AIM_CANNON") + kAngles[i], {F(Gun(Item::kLauncher, false, -80 + 20 * i, 0), 100)});
  for (int i = 0; i < 9; ++i) Add(rows, std::string("AIM_GUN") + kAngles[i], {F(Gun(Item::kHandgun, false, -80 + 20 * i, 0), 100)});
  Pose holdStone = Holding(Item::kStone, 140, 0);
  holdStone.extras = kExtraSparkles;
  holdStone.phase = 0.1;
  const Pose holdBall = Holding(Item::kBall, 115, 0);
  const Pose holdBanana = Holding(Item::kBanana, 135, -25);
  const Pose holdNail = Holding(Item::kNail, 110, 0);
  const Pose holdEgg = Holding(Item::kEgg, 115, 0);
  Pose holdMeat = Holding(Item::kMeat, 110, -20);
  holdMeat.mouth = Mouth::kGrin;
  Add(rows, "HOLD_STONE", {F(holdStone, 100)});
  Add(rows, "HOLD_BALL", {F(holdBall, 100)});
  Add(rows, "HOLD_BANANA", {F(holdBanana, 100)});
  Add(rows, "HOLD_NAIL", {F(holdNail, 100)});
  Add(rows, "HOLD_EGG", {F(holdEgg, 100)});
  // The hadouken's stance (this row's name is the shoryuken's; the game uses it for the
  // hadouken): palms forward with a pulsing ball of light.
  auto hadoukenStance = [](int i) {
    // Called with different frame numbers by the hold, take and attack rows, which then override
    // single fields of the pose they get back.
    Pose p;
    p.item = Item::kEnergy;
    p.armF = 88;
    p.armB = 80;
    // Two small steps of different period make the pulse uneven: frames 0 to 3 give 0.80, 0.97,
    // 0.90 and 0.92.
    p.itemScale = 0.8 + 0.12 * (i % 2) + 0.05 * (i % 3);
    p.brows = Brows::kAngry;
    p.mouth = Mouth::kFlat;
    p.sy = 0.95;
    p.sx = 1.03;
    p.footFx = -3;
    p.footBx = 3;
    p.lookX = -1;
    return p;
  };
  // The shoryuken's stance (under the hadouken's name): crouched, a burning fist drawn back.
  auto shoryukenStance = [](int i) {
    // The phase follows the frame number so the aura moves; TAKE_SHORYUKEN and the attack rows
    // reuse this with single frames.
    Pose p;
    p.item = Item::kFlameFist;
    p.armF = 35;
    p.armB = -60;
    p.brows = Brows::kAngry;
    p.mouth = Mouth::kTeeth;
    p.sy = 0.92;
    p.sx = 1.05;
    p.footFx = -4;
    p.footBx = 4;
    p.extras = kExtraAura;
    p.phase = i / 4.0;
    p.lookX = -1;
    p.lookY = -0.3;
    return p;
  };
  {
    std::vector<Frame> a, b;
    for (int i = 0; i < 4; ++i) {
      a.push_back(F(hadoukenStance(i), 100));
      b.push_back(F(shoryukenStance(i), 100));
    }
    // The two HOLD names are deliberately crossed. The take and attack rows further down are not:
    // there each name goes with the stance of the same move.
    Add(rows, "HOLD_SHORYUKEN", a);
    Add(rows, "HOLD_HADOKEN", b);
  }
  // The blood sucker: a vampire cape; frame 0 is the held pose, the rest swirl the cape (the
  // whole row plays when it is taken or put away).
  auto cape = [](int i) {
    Pose p;
    p.extras = kExtraCape;
    p.phase = i / 4.0;
    p.mouth = Mouth::kFang;
    p.brows = Brows::kAngry;
    // Frame 0 has its own arm angle because it is the resting pose. Frames 1 to 3 swing between
    // 130, 110 and 130.
    p.armF = i == 0 ? 70 : 110 + 20 * (i % 2);
    p.armB = i == 0 ? -70 : -110;
    p.lookX = -1;
    return p;
  };
  {
    std::vector<Frame> f;
    for (int i = 0; i < 4; ++i) f.push_back(F(cape(i), 100));
    Add(rows, "HOLD_BLOOD_HUNT", f);
  }
  Add(rows, "HOLD_MEAT", {F(holdMeat, 100)});
  // Walking, jumping.
  {
    std::vector<Frame> f;
    for (int i = 0; i < 6; ++i) {
      // One walk cycle in six steps of 60 degrees. The feet move in opposite phase, and a foot is
      // lifted only while its own cosine is positive, which is exactly while it travels forward
      // (towards negative x). At frame 1 the front foot is at about (-3.9, -1.6) and the back foot
      // at (3.9, 0).
      const double ph = i * 2 * kPi / 6;
      Pose p;
      // The absolute value makes the body rise twice per cycle, once for each step, where a plain
      // sine would push it below the ground line half the time.
      p.dy = -2.2 * std::fabs(std::sin(ph));
      p.footFx = -4.5 * std::sin(ph);
      p.footFy = -3.2 * std::max(0.0, std::cos(ph));
      p.footBx = 4.5 * std::sin(ph);
      p.footBy = -3.2 * std::max(0.0, -std::cos(ph));
      p.armF = 20 - 35 * std::sin(ph);
      p.armB = -20 - 35 * std::sin(ph);
      p.spin = -4;
      p.lookX = -1;
      f.push_back(F(p, 100));
    }
    Add(rows, "WALK", f);
  }
  {
    Pose crouch;
    crouch.sy = 0.84;
    crouch.sx = 1.1;
    crouch.armF = -30;
    crouch.armB = -60;
    crouch.brows = Brows::kAngry;
    // The three jump rows join up. The last rising pose is also the first one of JUMP_HIGHEST, and
    // JUMP_DOWN finishes standing. The switched-off shadow is carried by copying into the peak and
    // falling poses; the landing pose is built fresh and gets the default back.
    Pose up;
    up.sy = 1.12;
    up.sx = 0.92;
    up.armF = 165;
    up.armB = -165;
    up.footFy = 2;
    up.footBy = 2;
    up.mouth = Mouth::kGrin;
    up.shadow = false;
    Pose up2 = up;
    up2.sy = 1.08;
    Add(rows, "JUMP_UP", {F(crouch, 100), F(up, 100), F(up2, 100)});
    Pose top = up2;
    top.sy = 1.0;
    top.sx = 1.0;
    top.armF = 110;
    top.armB = -110;
    top.eyes = Eyes::kWide;
    top.mouth = Mouth::kOpen;
    Pose fall = top;
    fall.armF = 170;
    fall.armB = -150;
    fall.sy = 1.04;
    fall.brows = Brows::kWorried;
    fall.extras = kExtraSweat;
    fall.footFy = -2;
    fall.footBy = 1;
    fall.lookY = 0.8;
    Add(rows, "JUMP_HIGHEST", {F(up2, 100), F(top, 100), F(fall, 100)});
    Pose land;
    land.sy = 0.8;
    land.sx = 1.16;
    land.armF = 70;
    land.armB = -70;
    land.eyes = Eyes::kWince;
    Pose rebound;
    rebound.sy = 1.05;
    rebound.sx = 0.97;
    Add(rows, "JUMP_DOWN", {F(land, 80), F(rebound, 80), F(stand, 80)});
  }
  // Hurt and dying.
  Pose flashed;
  // The bright first frame of the bomb, stick and gun hits and of the three standing deaths. Since
  // the pose is identical in all six rows, its picture is stored once per team.
  flashed.flash = 0.85;
  flashed.eyes = Eyes::kWince;
  flashed.mouth = Mouth::kOpen;
  flashed.armF = 70;
  flashed.armB = -70;
  {
    Pose a = flashed;
    Pose b;
    b.soot = 0.3;
    b.spin = 12;
    b.dx = 2;
    b.eyes = Eyes::kSwirl;
    b.mouth = Mouth::kOpen;
    b.armF = 120;
    b.armB = -80;
    // The recovery is built step by step from the frame before: soot fades from 0.3 to 0.2 to 0.1,
    // the lean from 12 to 6 to 0, and the stars move on through their phase.
    Pose c = b;
    c.spin = 6;
    c.soot = 0.2;
    c.extras = kExtraStars;
    c.phase = 0.2;
    Pose d = c;
    d.spin = 0;
    d.soot = 0.1;
    d.phase = 0.55;
    d.armF = 30;
    d.armB = -30;
    Add(rows, "HURT_BOMB", {F(a, 100), F(b, 100), F(c, 120), F(d, 120)});
  }
  auto tumble = [&](int i) {
    Pose p;
    // Quarter turns: 0, 90, 180 and 270. A fifth frame would be 360, the same as the first, so the
    // row can repeat for as long as the body flies.
    p.spin = 90 * i;
    p.eyes = i % 2 ? Eyes::kSwirl : Eyes::kWince;
    p.mouth = Mouth::kOpen;
    p.armF = 130;
    p.armB = -130;
    p.soot = 0.25;
    p.shadow = false;
    p.footFy = -2;
    p.footBy = -2;
    return p;
  };
  {
    std::vector<Frame> f;
    for (int i = 0; i < 4; ++i) f.push_back(F(tumble(i), 80));
    Add(rows, "DEAD_BOMB_B_CYCLE", f);
  }
  {
    Pose b;
    b.sy = 0.74;
    b.sx = 1.2;
    b.eyes = Eyes::kWince;
    b.mouth = Mouth::kTeeth;
    b.armF = 80;
    b.armB = -80;
    Pose c = stand;
    c.eyes = Eyes::kSwirl;
    c.mouth = Mouth::kOpen;
    c.extras = kExtraStars;
    c.phase = 0.1;
    c.sy = 0.95;
    Pose d = c;
    d.phase = 0.45;
    d.sy = 1.0;
    Add(rows, "HURT_STICK", {F(flashed, 100), F(b, 100), F(c, 120), F(d, 120)});
  }
  {
    Pose b;
    b.spin = 14;
    b.dx = 3;
    b.eyes = Eyes::kWince;
    b.mouth = Mouth::kOpen;
    b.armF = 100;
    b.armB = -40;
    Pose c = b;
    c.spin = 5;
    c.dx = 1;
    c.eyes = Eyes::kOpen;
    c.brows = Brows::kWorried;
    Add(rows, "HURT_GUN", {F(flashed, 100), F(b, 100), F(c, 100)});
  }
  {
    // Getting up is the fall run backwards, with t at 1, 0.55 and 0.15 and then the standing pose.
    Pose a = Lying(1);
    a.eyes = Eyes::kSwirl;
    Pose b = Lying(0.55);
    b.eyes = Eyes::kHalf;
    Pose c = Lying(0.15);
    c.sy = 0.9;
    c.eyes = Eyes::kOpen;
    Add(rows, "GETUP", {F(a, 120), F(b, 120), F(c, 120), F(stand, 120)});
  }
  {
    Pose a = tied;
    a.flash = 0.85;
    a.eyes = Eyes::kWince;
    Pose b = tied;
    b.dx = 2;
    b.spin = 8;
    b.eyes = Eyes::kWince;
    Add(rows, "HURT_RESCUE", {F(a, 100), F(b, 100), F(tied, 100)});
  }
  auto dying = [&](const Pose& start, bool soot) {
    // Five frames: the given start, then Lying at 0.25, 0.5, 0.75 and 1. The eyes turn to crosses
    // only on the last one, when the body is flat. Callers that need an extra beat insert it into
    // the list they get back.
    std::vector<Frame> f = {F(start, 100)};
    for (int i = 1; i <= 4; ++i) {
      Pose p = Lying(i / 4.0);
      p.eyes = i < 4 ? Eyes::kWince : Eyes::kX;
      p.mouth = Mouth::kOpen;
      if (soot) {
        p.soot = 0.55;
        p.extras = kExtraSmoke;
        p.phase = i / 4.0;
      }
      f.push_back(F(p, 100));
    }
    return f;
  };
  Add(rows, "DEAD_GUN", dying(flashed, false));
  {
    Pose charred;
    charred.soot = 0.6;
    charred.eyes = Eyes::kX;
    charred.mouth = Mouth::kOpen;
    charred.extras = kExtraSmoke;
    charred.armF = 60;
    charred.armB = -60;
    auto f = dying(flashed, true);
    // Goes in behind the flash and before the fall, which gives six frames. The longer 150 ms
    // holds the charred figure upright for a moment.
    f.insert(f.begin() + 1, F(charred, 150));
    Add(rows, "DEAD_BOMB_A", f);
  }
  {
    // The body comes in 5 above its resting height without a shadow, is flattened on impact, and
    // settles into the same pose as DEADBODY_B, so the change to that row is not visible.
    Pose a = Dead(true);
    a.dy -= 5;
    a.shadow = false;
    Pose b = Dead(true);
    b.sy = 0.85;
    Add(rows, "DEAD_BOMB_B_LAND", {F(a, 100), F(b, 100), F(Dead(true), 100)});
  }
  {
    Pose squash;
    squash.sy = 0.62;
    squash.sx = 1.25;
    squash.eyes = Eyes::kX;
    squash.mouth = Mouth::kOpen;
    squash.extras = kExtraStars;
    auto f = dying(flashed, false);
    f.insert(f.begin() + 1, F(squash, 150));
    Add(rows, "DEAD_STICK", f);
  }
  {
    // Not made with dying(), because the rope has to stay on in all the falling frames and the
    // flash belongs on the first of them instead of on the start pose.
    std::vector<Frame> f = {F(tied, 100)};
    for (int i = 1; i <= 4; ++i) {
      Pose p = Lying(i / 4.0);
      p.extras = kExtraRope;
      p.eyes = i < 4 ? Eyes::kWince : Eyes::kX;
      p.mouth = Mouth::kOpen;
      if (i == 1) p.flash = 0.85;
      f.push_back(F(p, 100));
    }
    Add(rows, "DEAD_RESCUE", f);
  }
  Add(rows, "DEADBODY_A", {F(Dead(false), 100)});
  Add(rows, "DEADBODY_B", {F(Dead(true), 100)});
  // Taking and putting away.
  const Pose aimLauncher = Gun(Item::kLauncher, true, 0, 0), aimGun = Gun(Item::kHandgun, true, 0, 0);
  Add(rows, "TAKE_GRENADE", TakeFrames(holdGrenade, true));
  Add(rows, "TAKE_STICK", TakeFrames(holdStick, true));
  {
    // The guns do not go through TakeFrames: their arm is placed by reach points, so halving armF
    // would do nothing useful. The middle frame points the gun down at -50 degrees instead.
    Pose low = Gun(Item::kLauncher, true, -50, 0);
    // Holds the same values as the first pose in TakeFrames, so the gun rows share that picture
    // too.
    Pose behind = stand;
    behind.armF = -50;
    behind.spin = 4;
    behind.lookX = 0.8;
    Add(rows, "TAKE_CANNON", {F(behind, 100), F(low, 100), F(aimLauncher, 100)});
    Pose lowGun = Gun(Item::kHandgun, true, -50, 0);
    Add(rows, "TAKE_GUN", {F(behind, 100), F(lowGun, 100), F(aimGun, 100)});
    Add(rows, "HIDE_CANNON", {F(aimLauncher, 100), F(low, 100), F(behind, 100)});
    Add(rows, "HIDE_GUN", {F(aimGun, 100), F(lowGun, 100), F(behind, 100)});
  }
  Add(rows, "TAKE_STONE", TakeFrames(holdStone, true));
  Add(rows, "TAKE_BALL", TakeFrames(holdBall, true));
  Add(rows, "TAKE_BANANA", TakeFrames(holdBanana, true));
  Add(rows, "TAKE_NAIL", TakeFrames(holdNail, true));
  Add(rows, "TAKE_EGG", TakeFrames(holdEgg, true));
  {
    // The move builds up in three frames: arms low and nothing in the hands, a small ball at 0.4,
    // then the full stance.
    Pose a = hadoukenStance(0);
    a.item = Item::kNone;
    a.armF = 20;
    a.armB = 20;
    Pose b = hadoukenStance(1);
    b.itemScale = 0.4;
    Add(rows, "TAKE_HADOKEN", {F(a, 100), F(b, 100), F(hadoukenStance(2), 100)});
    Pose c = shoryukenStance(0);
    c.extras = kExtraNone;
    c.item = Item::kNone;
    Pose d = shoryukenStance(1);
    Add(rows, "TAKE_SHORYUKEN", {F(c, 100), F(d, 100), F(shoryukenStance(2), 100)});
  }
  Add(rows, "TAKE_MEAT", TakeFrames(holdMeat, true));
  Add(rows, "HIDE_GRENADE", TakeFrames(holdGrenade, false));
  Add(rows, "HIDE_STICK", TakeFrames(holdStick, false));
  Add(rows, "HIDE_STONE", TakeFrames(holdStone, false));
  Add(rows, "HIDE_BALL", TakeFrames(holdBall, false));
  Add(rows, "HIDE_BANANA", TakeFrames(holdBanana, false));
  Add(rows, "HIDE_NAIL", TakeFrames(holdNail, false));
  Add(rows, "HIDE_EGG", TakeFrames(holdEgg, false));
  Add(rows, "HIDE_MEAT", TakeFrames(holdMeat, false));
  // Attacks.
  {
    // A throw with an empty hand: the same row throws grenades, balls, bananas, nails and eggs.
    Pose wind;
    wind.armF = -70;
    wind.armB = 40;
    wind.spin = 8;
    wind.brows = Brows::kAngry;
    wind.mouth = Mouth::kTeeth;
    wind.lookX = -1;
    wind.lookY = -0.4;
    // Each pose copies the one before, so the speed lines set here have to be cleared again in the
    // follow-through, or they would stay on while the arm comes to rest.
    Pose throwing = wind;
    throwing.armF = 160;
    throwing.armB = -40;
    throwing.spin = -8;
    throwing.mouth = Mouth::kOpen;
    throwing.extras = kExtraSpeed;
    Pose follow = throwing;
    follow.armF = 100;
    follow.spin = -5;
    follow.extras = kExtraNone;
    Pose recover = stand;
    recover.armF = 45;
    Add(rows, "ATTACK_GRENADE", {F(wind, 100), F(throwing, 100), F(follow, 100), F(recover, 100)});
  }
  {
    // Arm and stick both turn: the arm sweeps 200, 80, 35 and the stick 20, -95, -130. The swing
    // frame is shorter than the others to make the blow look fast, and the row ends on the hold
    // pose.
    Pose wind = holdStick;
    wind.armF = 200;
    wind.itemAngle = 20;
    wind.spin = 6;
    wind.brows = Brows::kAngry;
    wind.mouth = Mouth::kTeeth;
    Pose swing = holdStick;
    swing.armF = 80;
    swing.itemAngle = -95;
    swing.spin = -10;
    swing.extras = kExtraSpeed;
    swing.mouth = Mouth::kOpen;
    Pose follow = swing;
    follow.armF = 35;
    follow.itemAngle = -130;
    follow.spin = -4;
    follow.extras = kExtraNone;
    Add(rows, "ATTACK_STICK", {F(wind, 100), F(swing, 80), F(follow, 100), F(holdStick, 100)});
  }
  for (int i = 0; i < 9; ++i) {
    const double a = -80 + 20 * i;
    // The shot pushes the launcher back along its own line by 5, then 2, then 0, without changing
    // the aim. The last frame is the plain aiming pose with the gun in the picture.
    Pose kick = Gun(Item::kLauncher, true, a, 5);
    kick.spin = 5;
    kick.eyes = Eyes::kWince;
    kick.mouth = Mouth::kOpen;
    Pose back = Gun(Item::kLauncher, true, a, 2);
    back.spin = 2;
    Add(rows, std::string("ATTACK_CANNON") + kAngles[i], {F(kick, 100), F(back, 100), F(Gun(Item::kLauncher, true, a, 0), 100)});
  }
  for (int i = 0; i < 9; ++i) {
    const double a = -80 + 20 * i;
    // The handgun kicks its muzzle up as well as back: 10 degrees, then 4, then 0. The cap matters
    // only for the steepest row, where 80 + 10 would be 90 and is held at 88, just short of
    // straight up.
    Pose kick = Gun(Item::kHandgun, true, std::min(88.0, a + 10), 3);
    kick.spin = 3;
    kick.eyes = Eyes::kWince;
    Pose back = Gun(Item::kHandgun, true, a + 4, 1);
    Add(rows, std::string("ATTACK_GUN") + kAngles[i], {F(kick, 100), F(back, 100), F(Gun(Item::kHandgun, true, a, 0), 100)});
  }
  {
    Pose up = holdStone;
    up.armF = 175;
    up.lookY = -0.8;
    up.brows = Brows::kAngry;
    Pose thrust = holdStone;
    thrust.armF = 95;
    thrust.spin = -6;
    thrust.extras = kExtraSparkles;
    thrust.phase = 0.4;
    thrust.mouth = Mouth::kOpen;
    // Copied from the thrust with the stone removed, while the sparkles run on to a later phase.
    // The final hold frame puts the stone back in the hand.
    Pose after = thrust;
    after.item = Item::kNone;
    after.phase = 0.7;
    Add(rows, "ATTACK_STONE", {F(up, 100), F(thrust, 100), F(after, 100), F(holdStone, 100)});
  }
  // The exchange: shrink into a column of light, and grow out of one somewhere else.
  {
    std::vector<Frame> out, fxOut, fxIn, in;
    for (int i = 0; i < 4; ++i) {
      Pose p = holdStone;
      // Over four frames the scale goes 1, 0.76, 0.52, 0.28 while the flash rises 0, 0.3, 0.6,
      // 0.9. The shadow is dropped from the third frame, when the figure is about half its size.
      p.scale = 1 - i * 0.24;
      p.flash = i * 0.3;
      p.extras = kExtraLightColumn | kExtraSparkles;
      p.phase = 0.4 + i * 0.15;
      p.shadow = i < 2;
      out.push_back(F(p, 80));
      Pose q = p;
      q.phase = 1 - i * 0.15;
      // Inserting at the front reverses the order, so the same sizes now grow from 0.28 to 1. The
      // light's phase is set anew and climbs from 0.55 to 1 in playing order.
      in.insert(in.begin(), F(q, 80));
    }
    for (int i = 0; i < 3; ++i) {
      Pose p;
      // Column of light without the figure, for the moments between vanishing and appearing. The
      // phase falls 1, 0.7, 0.4 in one row and rises 0.4, 0.7, 1 in the other.
      p.extras = kExtraNoFigure | kExtraLightColumn;
      p.phase = 1 - i * 0.3;
      fxOut.push_back(F(p, 80));
      Pose q = p;
      q.phase = 0.4 + i * 0.3;
      fxIn.push_back(F(q, 80));
    }
    Add(rows, "DISAPPEAR", out);
    Add(rows, "DISAPPEAR_EFFECT", fxOut);
    Add(rows, "APPEAR_EFFECT", fxIn);
    Add(rows, "APPEAR", in);
  }
  {
    // Draw back, push, release, recover: the body moves 2 back and then 3 forward, and the ball
    // grows to 1.3 and is shifted 8 ahead of the hand. On release the item is removed from the
    // frame, and the last frame brings a small one back.
    Pose a = hadoukenStance(0);
    a.armF = 60;
    a.armB = 50;
    a.dx = 2;
    a.itemScale = 1.1;
    Pose b = hadoukenStance(1);
    b.armF = 95;
    b.armB = 95;
    b.dx = -3;
    b.spin = -6;
    b.itemDx = -8;
    b.itemScale = 1.3;
    b.mouth = Mouth::kRoar;
    Pose c = b;
    c.item = Item::kNone;
    c.extras = kExtraSpeed;
    Pose d = hadoukenStance(3);
    d.itemScale = 0.5;
    Add(rows, "HADOKEN_ATTACK", {F(a, 100), F(b, 100), F(c, 100), F(d, 100)});
  }
  {
    Pose a = shoryukenStance(0);
    a.sy = 0.85;
    // The rising pose is the base for the two rows that follow. The top row spins it through -12,
    // -4, 4 and 12 degrees; the way down takes away the fist and aura and resets the stretch,
    // which would otherwise be carried along.
    Pose b = shoryukenStance(1);
    b.armF = 175;
    b.sy = 1.12;
    b.sx = 0.92;
    b.spin = -8;
    b.mouth = Mouth::kRoar;
    b.shadow = false;
    Add(rows, "SHORYUKEN_UP", {F(a, 120), F(b, 120)});
    std::vector<Frame> f;
    for (int i = 0; i < 4; ++i) {
      Pose p = b;
      p.spin = -12 + 8 * i;
      p.phase = i / 4.0;
      p.extras = kExtraAura | kExtraSpeed;
      f.push_back(F(p, 60));
    }
    Add(rows, "SHORYUKEN_HIGHEST", f);
    Pose c = b;
    c.item = Item::kNone;
    c.extras = kExtraNone;
    c.armF = 120;
    c.armB = -120;
    c.spin = 0;
    c.sy = 1.0;
    c.sx = 1.0;
    c.mouth = Mouth::kGrin;
    Pose d = c;
    d.armF = 100;
    d.armB = -100;
    Add(rows, "SHORYUKEN_DOWN", {F(c, 100), F(d, 100)});
  }
  {
    Pose a = cape(1);
    a.spin = 6;
    Pose b = cape(2);
    b.dx = -6;
    b.spin = -12;
    b.armF = 150;
    b.mouth = Mouth::kFang;
    // The extras are bit flags. Adding with |= keeps the cape that is already set; a plain
    // assignment would make it vanish for this frame.
    b.extras |= kExtraSpeed;
    Pose c = cape(3);
    c.dx = -4;
    c.spin = -8;
    c.eyes = Eyes::kHappy;
    Add(rows, "BLOOD_HUNT", {F(a, 100), F(b, 100), F(c, 120), F(cape(0), 100)});
  }
  {
    std::vector<Frame> f;
    for (int i = 0; i < 6; ++i) {
      Pose p = holdMeat;
      p.armF = i % 2 ? 150 : 135;
      p.itemAngle = -60;
      p.itemDx = 2;
      p.mouth = i % 2 ? Mouth::kChew : Mouth::kOpen;
      p.eyes = Eyes::kHappy;
      p.sy = i % 2 ? 0.97 : 1.0;
      // Hearts come in for the second half only, with the phase starting again from 0 and going
      // through 1/3 and 2/3. The first three frames just bite and chew.
      if (i >= 3) {
        p.extras = kExtraHearts;
        p.phase = (i - 3) / 3.0;
      }
      f.push_back(F(p, 100));
    }
    Add(rows, "EATING_MEAT", f);
  }
  {
    Pose a;
    a.armF = 165;
    a.armB = -165;
    a.dy = -6;
    a.eyes = Eyes::kHappy;
    a.mouth = Mouth::kGrin;
    a.extras = kExtraSparkles;
    a.shadow = true;
    Pose b = a;
    b.dy = -2;
    b.phase = 0.25;
    // The same slight crouch opens and closes the row, once as the take-off and once as the
    // landing.
    Pose c = stand;
    c.sy = 0.92;
    c.sx = 1.06;
    c.eyes = Eyes::kHappy;
    c.mouth = Mouth::kGrin;
    Add(rows, "GET_TREASURE", {F(c, 100), F(a, 100), F(b, 100), F(c, 100)});
  }
  return rows;
}

// The pop-up target's rows (team colours on the painted target).
Frame W(double raised, double tilt, int hit, double flash, int ms) {
  // The arguments are captured by value, as in F. The callers pass raised from 0 (down) to 1 (up),
  // and hit as 0, 1 or 2 for head, body or leg, or -1 for no hit.
  return {[=](cairo_t* cr, double x, double y, int team) { DrawWoodTarget(cr, x, y, team, raised, tilt, hit, flash); },
          ms};
}

std::vector<Row> TargetRows() {
  std::vector<Row> rows;
  // The target overshoots to 1.06 before settling at 1, which gives it a springy stop.
  Add(rows, "WOOD_APPEAR", {W(0.3, 0, -1, 0, 80), W(0.7, 0, -1, 0, 80), W(1.06, 0, -1, 0, 80), W(1, 0, -1, 0, 80)});
  Add(rows, "WOOD_HOLD", {W(1, 0, -1, 0, 100)});
  Add(rows, "WOOD_DISAPPEAR", {W(0.85, 0, -1, 0, 80), W(0.55, 0, -1, 0, 80), W(0.25, 0, -1, 0, 80), W(0, 0, -1, 0, 80)});
  for (int part = 0; part < 3; ++part) {
    static const char* kNames[3] = {"WOOD_HIT_HEAD", "WOOD_HIT_BODY", "WOOD_HIT_LEG"};
    // The tilt grows to 0.4, 1, 1.5 and 2 times this value while the target sinks: for head and
    // body 12, 30, 45 and 60 degrees, for the leg -10, -25, -37.5 and -50.
    const double tip = part == 2 ? -25 : 30;  // a hit on the leg knocks it forward
    Add(rows, kNames[part],
        {W(1, 0, part, 1, 80), W(1, tip * 0.4, part, 0, 100), W(0.9, tip, part, 0, 100), W(0.5, tip * 1.5, part, 0, 100),
         W(0, tip * 2, part, 0, 100)});
  }
  // Drawn with the same arguments as the last frame of WOOD_DISAPPEAR, so within a team it shares
  // that picture.
  Add(rows, "WOOD_DEAD", {W(0, 0, -1, 0, 100)});
  return rows;
}

// --- Sheets -----------------------------------------------------------------------------------

struct SheetFrame {
  // Refers to the quad by name, which may be the name of another row's frame when the pictures
  // were alike.
  std::string quad;
  int ms;
};
struct SheetAnim {
  std::string name;
  std::vector<SheetFrame> frames;
};
// The hot point is measured from the top left corner of this picture after cropping: the feet for
// characters and targets, the shoulder pivot for weapons and flashes.
struct SheetQuad {
  std::string name;
  Image image;
  double hotX, hotY;
};
// The order of quads matters: packing results are matched to them by index. The map is used only
// while pictures are being added.
struct Sheet {
  std::vector<SheetQuad> quads;
  std::vector<SheetAnim> anims;
  std::map<std::string, std::string> byPixels;  // identical pictures share one quad
};

std::string Lower(std::string s) {
  // The cast to unsigned char is required because tolower is undefined for negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Adds a picture to a sheet (or finds the same picture already there) and returns its quad.
std::string AddQuad(Sheet& sheet, const std::string& name, const Image& full, double hotX, double hotY, bool crop) {
  // Cropping moves the top left corner, so its offset is taken off the hot point. With the feet at
  // (56, 76) and a crop starting at (30, 20), the hot point becomes (26, 56) and the figure still
  // stands on the same spot. Without cropping the offsets stay 0.
  int ox = 0, oy = 0;
  Image img = crop ? CropToContent(full, 1, &ox, &oy) : full;
  // Pixels alone are not enough for a match. The width tells apart shapes with the same byte
  // count, such as 2 by 8 and 4 by 4, and the hot point must agree because a quad stores just one.
  // The height follows from byte count and width.
  std::string key(reinterpret_cast<const char*>(img.rgba.data()), img.rgba.size());
  key += std::to_string(img.w) + "x" + std::to_string(hotX - ox) + "," + std::to_string(hotY - oy);
  auto it = sheet.byPixels.find(key);
  // Hands back the name of the first picture stored, not the one asked for, so callers must use
  // the return value. The last frame of TAKE_GRENADE, for example, gets the quad of HOLD_GRENADE.
  if (it != sheet.byPixels.end()) return it->second;
  sheet.byPixels.emplace(key, name);
  sheet.quads.push_back({name, std::move(img), hotX - ox, hotY - oy});
  return name;
}

void AddRows(Sheet& sheet, const std::vector<Row>& rows, int team) {
  const std::string prefix = team == 0 ? "P1_" : "P2_";
  for (const Row& row : rows) {
    SheetAnim anim{prefix + row.name, {}};
    for (size_t i = 0; i < row.frames.size(); ++i) {
      // A fresh canvas for each frame, so nothing of the previous pose is left in the crop or in
      // the comparison.
      Canvas c(kCanvasW, kCanvasH);
      row.frames[i].draw(c.cr(), kFeetX, kFeetY, team);
      // The name is made from team, row and frame number, as in p1_walk_3. Numbers can be missing
      // from the sheet where AddQuad found an equal picture.
      const std::string quad = Lower(prefix + row.name) + "_" + std::to_string(i);
      anim.frames.push_back({AddQuad(sheet, quad, c.ToImage(), kFeetX, kFeetY, true), row.frames[i].ms});
    }
    sheet.anims.push_back(std::move(anim));
  }
}

// The launcher and the handgun as sprites of their own, drawn under the character and turned
// about the shoulder pivot, and their muzzle flashes.
void AddWeaponSprites(Sheet& sheet) {
  // The pivot lies 12 pixels from the right edge, leaving 48 for the barrel on the left. The
  // pictures are not cropped, so these numbers go out unchanged as the hot point.
  const double px = 48, py = 16;  // the pivot in the weapon pictures
  auto weapon = [&](const std::string& anim, const std::string& quad, const std::function<void(cairo_t*)>& draw) {
    Canvas c(60, 32);
    // Moves the origin to the pivot, because the weapon drawing functions work relative to it.
    // PreviewRows places them the same way.
    cairo_translate(c.cr(), px, py);
    draw(c.cr());
    sheet.anims.push_back({anim, {{AddQuad(sheet, quad, c.ToImage(), px, py, false), 100}}});
  };
  weapon("P1_AIM_CANNON_WEAPON", "p1_aim_cannon_weapon_0", DrawLauncher);
  weapon("P1_AIM_GUN_WEAPON", "p1_aim_gun_weapon_0", DrawHandgun);
  auto flash = [&](const std::string& anim, const std::string& quad, double muzzle, double size) {
    SheetAnim a{anim, {}};
    for (int i = 0; i < 3; ++i) {
      // The pivot sits right of the muzzle, far enough for the flash to fit on the left.
      const double fx = muzzle + size * 2 + 2, my = 20;
      // The canvas reaches 4 pixels past the pivot on the right. With size 9 the pivot is 20
      // beyond the muzzle, so the first star, centred 5.4 out with radius 9, ends 5.6 pixels from
      // the left edge.
      Canvas c(static_cast<int>(fx) + 4, 40);
      cairo_t* cr = c.cr();
      cairo_translate(cr, fx, my);
      // The centre drifts a little further from the muzzle with each frame. The x values are
      // negative because the barrel points left from the pivot.
      const double cx = -muzzle - size * (0.6 + 0.1 * i);
      if (i < 2) {
        const double r = size * (i == 0 ? 1.0 : 0.7);
        SolidStyle s = Flat(1.2);
        s.band = false;
        s.hasOutlineColor = true;
        s.outlineColor = pal::kFireOuter;
        Solid(cr, [&](cairo_t* p) { StarPath(p, cx, 0, r, r * 0.5, 7); }, pal::kFireMid, s);
        Solid(cr, [&](cairo_t* p) { Ellipse(p, cx + r * 0.1, 0, r * 0.45, r * 0.38); }, pal::kFireCore, s);
      } else {
        // The last frame is smoke: three puffs, each further left, higher, larger and fainter than
        // the one before, with opacity 0.55, 0.43 and 0.31.
        for (int k = 0; k < 3; ++k) {
          Ellipse(cr, cx - k * 4, -k * 2.5, size * 0.35 + k, size * 0.3 + k);
          SetColor(cr, Mix(pal::kSmoke, pal::kWhite, 0.4), 0.55 - k * 0.12);
          cairo_fill(cr);
        }
      }
      a.frames.push_back({AddQuad(sheet, quad + "_" + std::to_string(i), c.ToImage(), fx, my, false), 60});
    }
    sheet.anims.push_back(std::move(a));
  };
  flash("P1_ATTACK_CANNONFIRE", "p1_attack_cannonfire", kLauncherMuzzle, 9);
  flash("P1_ATTACK_GUN_FIRE", "p1_attack_gun_fire", kHandgunMuzzle, 6);
}

std::string Num(double v) {
  // The g format drops trailing zeros, so whole hot points are written as 26 and halves as 19.5.
  // It keeps six significant digits, and its longest output fits the buffer.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string AnimationsText(const Sheet& sheet) {
  // One line per animation, with fields split by spaces, so neither row nor quad names may contain
  // one. A single-frame row comes out as P1_STAND 0 1, followed by the quad name, 0 0 and 100.
  std::string t = "[ANIMATIONS]\n";
  for (const SheetAnim& a : sheet.anims) {
    t += a.name + " 0 " + std::to_string(a.frames.size());
    for (const SheetFrame& f : a.frames) t += "  " + f.quad + " 0 0 " + std::to_string(f.ms);
    t += "\n";
  }
  return t;
}

// Writes a sheet with its own texture pages ("<base>.png", "<base>_1.png", ...).
bool WriteSheet(const Context& ctx, const std::string& nscFile, const std::string& base, const Sheet& sheet) {
  // Pictures, names and placements run parallel to sheet.quads by index. The pointers aim into
  // that vector, which stays unchanged for the whole call.
  std::vector<const Image*> images;
  std::vector<std::string> names;
  for (const SheetQuad& q : sheet.quads) {
    images.push_back(&q.image);
    names.push_back(q.name);
  }
  std::vector<Placement> places;
  std::vector<PageSize> pages;
  // If packing fails, nothing is written for this sheet, neither pages nor text.
  if (!PackImages(images, names, 2048, places, pages)) {
    std::fprintf(stderr, "brakgen: %s: frames do not fit\n", nscFile.c_str());
    return false;
  }
  bool ok = true;
  std::string text;
  for (size_t page = 0; page < pages.size(); ++page) {
    const std::string tex = page == 0 ? base + ".png" : base + "_" + std::to_string(page) + ".png";
    Image img = ComposePage(images, places, static_cast<int>(page), pages[page]);
    Preview(tex, img);
    // The write comes before ok in the condition, so one failed page does not keep the following
    // pages from being written, yet the failure is still returned.
    ok = WritePng(ctx, "res/" + tex, img) && ok;
    std::string sprites;
    int count = 0;
    for (size_t i = 0; i < sheet.quads.size(); ++i) {
      // Each page lists just the quads placed on it, and the count in its header has to match.
      // That is why the lines are collected first and the header is put together afterwards.
      if (places[i].page != static_cast<int>(page)) continue;
      const SheetQuad& q = sheet.quads[i];
      sprites += q.name + " " + std::to_string(places[i].x) + " " + std::to_string(places[i].y) + " " +
                 std::to_string(q.image.w) + " " + std::to_string(q.image.h) + " " + Num(q.hotX) + " " + Num(q.hotY) +
                 "\n";
      ++count;
    }
    // Animations may use quads from several pages, so they come after the last block; the earlier
    // blocks announce 0 animations.
    const bool last = page + 1 == pages.size();
    text += "[SPRITEARRAY] sheet texture=" + tex + " sprites=" + std::to_string(count) +
            " animations=" + std::to_string(last ? sheet.anims.size() : 0) + " end\n[SPRITES]\n" + sprites + "end\n";
  }
  text += AnimationsText(sheet);
  return ctx.WriteFile("res/" + nscFile, text) && ok;
}

// The target sheet lives on one atlas picture; built once and shared by the atlas step and
// the sheet step.
struct TargetSheetData {
  // Stays empty when the frames do not fit on a single page. WriteCharacterSheets takes a width of
  // 0 as the sign of that failure.
  Image page;
  Sheet sheet;
  std::vector<Placement> places;
};
const TargetSheetData& TargetSheet() {
  // The static is filled on the first call, whichever step makes it, and later calls return the
  // same object. Picture and sprite rectangles therefore come from one packing and cannot drift
  // apart.
  static const TargetSheetData data = [] {
    TargetSheetData d;
    const std::vector<Row> rows = TargetRows();
    AddRows(d.sheet, rows, 0);
    d.sheet.byPixels.clear();  // each team keeps its own frames, even where they look alike
    AddRows(d.sheet, rows, 1);
    // Collected after both teams are in, since adding more quads could move the vector's storage
    // and leave these pointers dangling.
    std::vector<const Image*> images;
    std::vector<std::string> names;
    for (const SheetQuad& q : d.sheet.quads) {
      images.push_back(&q.image);
      names.push_back(q.name);
    }
    std::vector<PageSize> pages;
    // The result has to be exactly one page because the whole sheet refers to a single atlas
    // picture.
    if (PackImages(images, names, 1024, d.places, pages) && pages.size() == 1)
      d.page = ComposePage(images, d.places, 0, pages[0]);
    return d;
  }();
  return data;
}

bool ClaimSheet(const Sheet& sheet, const std::string& owner) {
  bool ok = true;
  // ClaimName is called first, so the remaining names are still claimed after one has failed.
  for (const SheetQuad& q : sheet.quads) ok = ClaimName(q.name, owner) && ok;
  return ok;
}

// Every row of the table exists exactly once per team, with the same frame counts.
bool CheckRows(const std::vector<Row>& character, const std::vector<Row>& target) {
  // The set swallows duplicates, so comparing its size with the number of rows exposes them: three
  // rows with one repeated name give 2 against 3. An equal size plus each table name being present
  // then means that the two sets are the same. Only names are compared; the teams have equal frame
  // counts because both are drawn from the same rows.
  std::set<std::string> names;
  for (const Row& r : character) names.insert(r.name);
  for (const Row& r : target) names.insert(r.name);
  bool ok = names.size() == character.size() + target.size() &&
            names.size() == sizeof(kCharacterAnims) / sizeof(kCharacterAnims[0]);
  for (const char* n : kCharacterAnims) ok = ok && names.count(n);
  if (!ok) std::fprintf(stderr, "brakgen: the character rows do not match the animation table\n");
  return ok;
}

// Contact sheets of the rows for looking at them during development (see Preview).
void PreviewRows(const std::vector<Row>& rows, const std::string& name) {
  if (!std::getenv("BRAKGEN_PREVIEW")) return;
  // A page holds 14 rows. Twelve cells across make room for six frames in both teams' colours, the
  // longest rows there are; a longer one would run off the right edge.
  const int cw = 76, ch = 74, perPage = 14;
  for (size_t first = 0; first < rows.size(); first += perPage) {
    const size_t n = std::min<size_t>(perPage, rows.size() - first);
    Canvas c(cw * 12 + 120, ch * static_cast<int>(n));
    cairo_t* cr = c.cr();
    cairo_set_source_rgb(cr, 0.62, 0.83, 0.94);
    cairo_paint(cr);
    for (size_t r = 0; r < n; ++r) {
      const Row& row = rows[first + r];
      LabelStyle ls;
      ls.align = 0;
      ls.outlineWidth = 0;
      ls.fill = pal::kInk;
      Label(cr, row.name, 2, ch * (r + 0.5), 9, ls);
      // Matches at the start of the name only, so the ATTACK rows, whose frames already hold the
      // gun, are left out.
      const bool cannon = row.name.rfind("AIM_CANNON", 0) == 0, gun = row.name.rfind("AIM_GUN", 0) == 0;
      for (size_t i = 0; i < row.frames.size(); ++i)
        for (int team = 0; team < 2; ++team) {
          // The two teams' versions of a frame stand side by side: frame 2 of the second team is
          // cell 5, centred at 120 + 76 * 5 + 38 = 538. The feet are 8 pixels above the bottom of
          // the row.
          const double fx = 120 + cw * (i * 2 + team) + cw / 2.0, fy = ch * (r + 1) - 8;
          if (cannon || gun) {
            // As the game draws it: the weapon sprite under the frame, turned by the aim.
            const double aim = std::atof(row.name.c_str() + (cannon ? 10 : 7));
            // Turning by a positive angle is clockwise here because y points down, and that lifts
            // a barrel pointing left. This agrees with the direction worked out in Aiming. The
            // restore afterwards keeps the turn off the character frame.
            cairo_save(cr);
            cairo_translate(cr, fx + kPivotX, fy + kPivotY);
            cairo_rotate(cr, aim * kPi / 180);
            if (cannon)
              DrawLauncher(cr);
            else
              DrawHandgun(cr);
            cairo_restore(cr);
          }
          row.frames[i].draw(cr, fx, fy, team);
        }
    }
    Preview(name + "_" + std::to_string(first / perPage) + ".png", c.ToImage());
  }
}

bool WriteCharacterSheets(const Context& ctx) {
  // One list serves the check, the preview and both teams. The first results are joined with ok
  // last in each condition, so a failed check or name claim is reported in the return value while
  // the remaining sheets are still written.
  const std::vector<Row> rows = CharacterRows();
  PreviewRows(rows, "rows");
  PreviewRows(TargetRows(), "targets");
  const TargetSheetData& target = TargetSheet();
  bool ok = CheckRows(rows, TargetRows());
  Sheet team1, team2;
  AddRows(team1, rows, 0);
  // Has to come before the names are claimed and the sheet is written, as it adds quads and
  // animations of its own. The second team's sheet gets none.
  AddWeaponSprites(team1);
  AddRows(team2, rows, 1);
  ok = ClaimSheet(team1, kCharacterSheetTeam1) && ok;
  ok = ClaimSheet(team2, kCharacterSheetTeam2) && ok;
  ok = ClaimSheet(target.sheet, kTargetSheet) && ok;
  ok = WriteSheet(ctx, kCharacterSheetTeam1, "character01_03", team1) && ok;
  ok = WriteSheet(ctx, kCharacterSheetTeam2, "character02_02", team2) && ok;
  // The targets: rectangles on the master quad, y written below it by the loader's adjustment.
  if (target.page.w == 0) {
    // By now both character sheets have been written; just the target sheet is left out.
    std::fprintf(stderr, "brakgen: the target frames do not fit on one picture\n");
    return false;
  }
  std::string text = "[SPRITEARRAY] sheet texture=" + std::string(kTargetSheetMaster) +
                     " sprites=" + std::to_string(target.sheet.quads.size()) +
                     " animations=" + std::to_string(target.sheet.anims.size()) + " end\n[SPRITES]\n";
  // The placements belong to these quads by index. This text cannot go through WriteSheet, because
  // the picture is part of the atlas and has no texture page of its own.
  for (size_t i = 0; i < target.sheet.quads.size(); ++i) {
    const SheetQuad& q = target.sheet.quads[i];
    text += q.name + " " + std::to_string(target.places[i].x) + " " +
            std::to_string(target.places[i].y + kTargetSheetYAdjust) + " " + std::to_string(q.image.w) + " " +
            std::to_string(q.image.h) + " " + Num(q.hotX) + " " + Num(q.hotY) + "\n";
  }
  text += "end\n" + AnimationsText(target.sheet);
  ok = ctx.WriteFile(std::string("res/") + kTargetSheet, text) && ok;
  return ok;
}

}  // namespace

// Goes through the same cached data as the sheet step, so the two steps can run in either order.
void AddTargetSheetPicture(AtlasSink& sink) { sink.Add(kTargetSheetMaster, TargetSheet().page); }

}  // namespace world
}  // namespace gen

// The qualified name works although the function sits in the unnamed namespace, whose members are
// visible in gen::world within this source file.
BRAKGEN_STEP("characters", gen::world::WriteCharacterSheets);
