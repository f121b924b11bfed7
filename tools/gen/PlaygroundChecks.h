#pragma once
// Geometry checks of a playground on its brick grid, shared by the generator (which only keeps
// designs that pass them) and the data tests (which check the files the game reads): where a
// character can stand, whether a straight shot gets through, and whether a thrown or fired
// projectile can reach a group of targets. Units are metres, y grows downward, cell (c, r) is
// centred at (0.32 c, 0.32 r).
#include <cmath>
#include <cstdlib>
#include <vector>

namespace pgcheck {

constexpr float kCell = 0.32f;
constexpr float kBrickHalf = 0.16f;
constexpr float kCharHalfW = 0.13f;
constexpr float kCharHalfH = 0.23f;
constexpr float kGravity = 4.0f;  // mGravitateY

// Bricks that get a body in a match; invisible, checkpoint and weapon-box bricks do not.
inline bool HasBody(int type) { return (type >= 0 && type <= 4) || (type >= 6 && type <= 18); }

// Brick types over the editor's grid (cols -50..50, rows -20..20); outside it nothing is solid.
class CellGrid {
 public:
  static constexpr int kMinCol = -50, kMaxCol = 50, kMinRow = -20, kMaxRow = 20;
  CellGrid()
      : types_((kMaxCol - kMinCol + 1) * (kMaxRow - kMinRow + 1), -1),
        near_((kMaxCol - kMinCol + 1) * (kMaxRow - kMinRow + 1), 0) {}
  static bool Inside(int col, int row) { return col >= kMinCol && col <= kMaxCol && row >= kMinRow && row <= kMaxRow; }
  // The first brick of a cell counts, as in the match's lookups.
  void Set(int col, int row, int type) {
    if (!Inside(col, row) || types_[Index(col, row)] >= 0) return;
    types_[Index(col, row)] = type;
    if (!HasBody(type)) return;
    for (int r = row - 1; r <= row + 1; ++r)
      for (int c = col - 1; c <= col + 1; ++c)
        if (Inside(c, r)) near_[Index(c, r)] = 1;
  }
  // A brick with a body lies in the cell or one of its eight neighbours.
  bool NearSolid(int col, int row) const { return Inside(col, row) && near_[Index(col, row)] != 0; }
  int Type(int col, int row) const { return Inside(col, row) ? types_[Index(col, row)] : -1; }
  bool Solid(int col, int row) const { return HasBody(Type(col, row)); }

 private:
  static int Index(int col, int row) { return (row - kMinRow) * (kMaxCol - kMinCol + 1) + (col - kMinCol); }
  std::vector<int> types_;
  std::vector<char> near_;
};

inline int CellOf(float metres) { return static_cast<int>(std::floor(metres / kCell + 0.5f)); }

// A character placed at the cell fits there (its cell and the one above are free) and has a
// brick under its feet within `maxDrop` cells.
inline bool Standing(const CellGrid& g, int col, int row, int maxDrop = 1) {
  if (g.Solid(col, row) || g.Solid(col, row - 1)) return false;
  for (int d = 1; d <= maxDrop; ++d) {
    if (g.Solid(col, row + d)) return true;
  }
  return false;
}

// Whether a disc of the radius (at most half a cell) overlaps a brick with a body.
inline bool DiscHitsBrick(const CellGrid& g, float x, float y, float radius) {
  if (!g.NearSolid(CellOf(x), CellOf(y))) return false;
  const int c0 = CellOf(x - radius - kBrickHalf), c1 = CellOf(x + radius + kBrickHalf);
  const int r0 = CellOf(y - radius - kBrickHalf), r1 = CellOf(y + radius + kBrickHalf);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      if (!g.Solid(c, r)) continue;
      const float dx = std::fabs(x - c * kCell) - kBrickHalf, dy = std::fabs(y - r * kCell) - kBrickHalf;
      const float ex = dx > 0 ? dx : 0, ey = dy > 0 ? dy : 0;
      if (ex * ex + ey * ey < radius * radius) return true;
    }
  return false;
}

// A straight path of the half width from (x0, y0) to (x1, y1) touches no brick with a body.
inline bool ClearLine(const CellGrid& g, float x0, float y0, float x1, float y1, float halfWidth) {
  const float len = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
  const int steps = static_cast<int>(len / 0.02f) + 1;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    if (DiscHitsBrick(g, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, halfWidth)) return false;
  }
  return true;
}

struct Point {
  float x, y;
};

// Where a character placed at the cell comes to rest: lifted out of the floor it overlaps.
inline Point RestingCentre(int col, int row) { return {col * kCell, row * kCell - 0.065f}; }

// Whether a straight shot can pass between two characters resting at the points: a thin line
// from the shooter's middle, its head or either shoulder (where a held gun's muzzle may be) to
// the target's middle, head, feet or either side of its chest touches no brick with a body.
inline bool InStraightShot(const CellGrid& g, Point shooter, Point target) {
  const Point from[] = {{0, 0}, {0.3f, -0.05f}, {-0.3f, -0.05f}, {0, -0.15f}};
  const Point to[] = {{0, 0}, {0, -0.17f}, {0, 0.17f}, {0.1f, -0.1f}, {-0.1f, -0.1f}};
  for (const Point& f : from)
    for (const Point& t : to)
      if (ClearLine(g, shooter.x + f.x, shooter.y + f.y, target.x + t.x, target.y + t.y, 0.02f)) return true;
  return false;
}

// Whether one straight line from (x0, y0) can pass through the boxes of two characters (grown
// by `margin`): the directions in which the two boxes are seen overlap.
inline bool OneLineMeetsBoth(float x0, float y0, Point a, Point b, float margin) {
  const float base = std::atan2(a.y - y0, a.x - x0);
  auto span = [&](Point t, float& lo, float& hi) {
    lo = 1e9f;
    hi = -1e9f;
    for (int i = 0; i < 4; ++i) {
      const float cx = t.x + ((i & 1) ? 1 : -1) * (kCharHalfW + margin);
      const float cy = t.y + ((i & 2) ? 1 : -1) * (kCharHalfH + margin);
      float d = std::atan2(cy - y0, cx - x0) - base;
      while (d > 3.14159265f) d -= 6.2831853f;
      while (d < -3.14159265f) d += 6.2831853f;
      lo = std::fmin(lo, d);
      hi = std::fmax(hi, d);
    }
  };
  float alo, ahi, blo, bhi;
  span(a, alo, ahi);
  span(b, blo, bhi);
  return alo <= bhi && blo <= ahi;
}

// A projectile that flies freely under gravity from the shooter's centre.
struct Projectile {
  float minSpeed, maxSpeed;  // m/s at aim power 0 and 1
  float launchDistance;      // from the shooter's centre
  float radius;
};
inline Projectile GrenadeShot() { return {1.0f, 6.0f, 0.13f, 0.06f}; }
inline Projectile CannonShot() { return {1.0f, 6.0f, 0.38f, 0.01f}; }
inline Projectile PricklyBallShot() { return {2.0f, 8.0f, 0.13f, 0.095f}; }

struct Border {
  float left, top, right, bottom;  // metres
};

// Traces shots over every aim (angle in 2.5 degree steps, power in 1/20 steps: kShotTraces of
// them) and counts, up to `enough`, those that first touch a brick or a character at a point
// within `reach` of every member of the group. Characters in `bodies` (targets of every group)
// are obstacles too; the shooter is not. With `bodyOnly` a first touch of a brick is a miss: the
// projectile has to strike a character (it hurts by striking, it has no blast).
constexpr int kShotTraces = 144 * 21;
inline int GroupHits(const CellGrid& g, Point shooter, const Projectile& p, const std::vector<Point>& bodies,
                     const std::vector<Point>& group, float reach, const Border& border, bool bodyOnly, int enough) {
  const float kPi = 3.14159265f;
  int hits = 0;
  const float dt = 0.02f;  // the match's physics step
  float bx0 = 1e9f, bx1 = -1e9f, by0 = 1e9f, by1 = -1e9f;  // box around every body
  for (const Point& b : bodies) {
    bx0 = std::fmin(bx0, b.x - kCharHalfW - p.radius);
    bx1 = std::fmax(bx1, b.x + kCharHalfW + p.radius);
    by0 = std::fmin(by0, b.y - kCharHalfH - p.radius);
    by1 = std::fmax(by1, b.y + kCharHalfH + p.radius);
  }
  for (int a = 0; a < 144; ++a) {
    const float angle = -kPi + a * (2 * kPi / 144);
    const float cx = std::cos(angle), cy = std::sin(angle);
    for (int k = 0; k <= 20; ++k) {
      const float speed = p.minSpeed + (p.maxSpeed - p.minSpeed) * (k / 20.0f);
      float x = shooter.x + cx * p.launchDistance, y = shooter.y + cy * p.launchDistance;
      float vx = cx * speed, vy = cy * speed;
      for (int step = 0; step < 400; ++step) {
        bool hit = DiscHitsBrick(g, x, y, p.radius);
        if (hit && bodyOnly) break;
        if (!hit && x >= bx0 && x <= bx1 && y >= by0 && y <= by1)
          for (const Point& b : bodies)
            if (std::fabs(x - b.x) < kCharHalfW + p.radius && std::fabs(y - b.y) < kCharHalfH + p.radius) hit = true;
        if (hit) {
          bool all = true;
          for (const Point& t : group)
            if ((t.x - x) * (t.x - x) + (t.y - y) * (t.y - y) > reach * reach) all = false;
          if (all && ++hits >= enough) return hits;
          break;
        }
        if (x < border.left || x > border.right || y < border.top || y > border.bottom) break;
        vy += kGravity * dt;
        x += vx * dt;
        y += vy * dt;
      }
    }
  }
  return hits;
}

// Whether one traced shot clears the group.
inline bool CanHitGroup(const CellGrid& g, Point shooter, const Projectile& p, const std::vector<Point>& bodies,
                        const std::vector<Point>& group, float reach, const Border& border, bool bodyOnly = false) {
  return GroupHits(g, shooter, p, bodies, group, reach, border, bodyOnly, 1) > 0;
}

// The banana's flight (metres per update of the 0.02 s step, y down): it leaves 0.33 m out
// along the aim and 0.06 m up, its forward speed (the throw, 2 to 8.5 m/s at power 0 to 1)
// falls by 0.01 each update until it flies back, while it drifts sideways by 0.1 per update at
// a right angle to the aim (to the upper left of a throw to the upper right or lower left, else
// to the lower right); when it turns back, both directions turn by 1 rad (the other way for a
// throw without that side, whose drift then halves), and its way back levels off near 0.17.
// It hurts every character it touches and ends at its first brick.
struct BananaThrow {
  float minSpeed = 2.0f * 0.02f, maxSpeed = 8.5f * 0.02f;
  float lateralSpeed = 0.1f;
  float accel = 0.01f;
  float turnAngle = 1.0f;
  float maxBackSpeed = 8.5f * 0.02f;
  float radius = 0.1f;  // the spinning triangle, as a disc
};

// Traces throws over every aim (angle in 2.5 degree steps, power in 1/20 steps: kBananaThrows
// of them) and counts those that touch every member of the group before they touch a brick,
// stopping at `enough`.
constexpr int kBananaThrows = 144 * 21;
inline int BananaHits(const CellGrid& g, Point shooter, const std::vector<Point>& group, const Border& border,
                      int enough, const BananaThrow& b = BananaThrow()) {
  const float kPi = 3.14159265f, kHalfPi = 1.5707963f;
  int hits = 0;
  for (int a = 0; a < 144; ++a) {
    const float angle = -kPi + a * (2 * kPi / 144);
    for (int k = 0; k <= 20; ++k) {
      const float speed = b.minSpeed + (b.maxSpeed - b.minSpeed) * (k / 20.0f);
      const bool side = (std::fabs(angle) < kHalfPi && angle <= 0.0f) || (std::fabs(angle) >= kHalfPi && angle > 0.0f);
      float forwardAngle = angle, lateralAngle = side ? angle - kHalfPi : angle + kHalfPi;
      float forward = speed, lateral = b.lateralSpeed, accel = -b.accel;
      bool turned = false;
      float x = shooter.x + (0.33f - speed) * std::cos(angle), y = shooter.y + (0.33f - speed) * std::sin(angle) - 0.06f;
      std::vector<char> touched(group.size(), 0);
      for (int step = 0; step < 600; ++step) {
        forward += accel;
        if (forward < -b.maxBackSpeed) accel *= 0.9f;
        if (forward < 0.0f && !turned) {
          forwardAngle += side ? b.turnAngle : -b.turnAngle;
          lateralAngle += side ? b.turnAngle : -b.turnAngle;
          if (!side) lateral *= 0.5f;
          turned = true;
        }
        x += lateral * std::cos(lateralAngle) + forward * std::cos(forwardAngle);
        y += lateral * std::sin(lateralAngle) + forward * std::sin(forwardAngle);
        bool all = true;
        for (size_t i = 0; i < group.size(); ++i) {
          if (std::fabs(x - group[i].x) < kCharHalfW + b.radius && std::fabs(y - group[i].y) < kCharHalfH + b.radius)
            touched[i] = 1;
          all = all && touched[i];
        }
        if (all) {
          if (++hits >= enough) return hits;
          break;
        }
        if (DiscHitsBrick(g, x, y, b.radius)) break;
        if (x < border.left || x > border.right || y < border.top || y > border.bottom) break;
      }
    }
  }
  return hits;
}

// Whether one throw touches every member of the group before it touches a brick.
inline bool CanHitGroupBanana(const CellGrid& g, Point shooter, const std::vector<Point>& group, const Border& border) {
  return BananaHits(g, shooter, group, border, 1) > 0;
}

}  // namespace pgcheck
