// The five training courses: one playground per row of each weapon's skill table. A trainee
// stands still (trainees cannot walk) and fires a single weapon at groups of targets; the
// groups lie far enough apart that no shot reaches two of them, so the fewest shots that clear
// a level equal its number of groups, which is the level's first skill threshold. Through a
// course the groups move farther out, higher up, down into pits, onto narrow pillars and
// floating ledges, behind walls (lobs) and under roofs (flat shots); every design is traced
// with the weapon's own launch speeds before it is kept.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "PlaygroundChecks.h"
#include "PlaygroundModel.h"
#include "TrainingCourses.h"

namespace gen {
namespace {

// Small deterministic generator: the same course on every build.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // Uniform in lo..hi inclusive.
  int Range(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
  bool Chance(float p) { return (Next() % 1000u) < static_cast<uint32_t>(p * 1000.0f); }

 private:
  uint32_t s_;
};

constexpr int kGroundRow = 12;    // top row of the ground; characters stand in row 11
constexpr int kBedrockRow = 18;   // steel under everything
constexpr int kTopBorderRow = -20;

struct Group {
  std::vector<std::pair<int, int>> cells;  // target cells (col, row)
};

struct Design {
  GenPlayground pg;
  int trainee[2];
  std::vector<Group> groups;
  int minCol, maxCol;
};

// The ground surface from col0 to col1: a strong stone crust with grass on top over steel.
void Ground(GenPlayground& pg, int col0, int col1) {
  for (int c = col0; c <= col1; ++c) {
    pg.Brick(kTallB4, c, kGroundRow);
    for (int r = kGroundRow + 1; r < kBedrockRow; ++r) pg.Brick(r < kGroundRow + 3 ? kStone4 : kStone3, c, r);
    pg.Brick(kSteel, c, kBedrockRow);
  }
}

bool Removable(const GenBrick& b) { return b.type != kSteel || b.row != kBedrockRow; }

void ClearCells(GenPlayground& pg, int col0, int col1, int row0, int row1) {
  std::vector<GenBrick> kept;
  for (const GenBrick& b : pg.bricks)
    if (!(b.col >= col0 && b.col <= col1 && b.row >= row0 && b.row <= row1 && Removable(b))) kept.push_back(b);
  pg.bricks.swap(kept);
}

Design Build(const TrainingCourse& course, int level, int groupsWanted, float p, uint32_t seed) {
  Rng rng(seed);
  Design d;
  // Gun targets stand on both sides: one behind another would fall to a single shot. So do
  // the two groups of a prickly-ball level: the ball bounces on from the first group it strikes
  // to the next one beyond it.
  const bool bothSides = groupsWanted >= 3 || (course.weapon == TrainingWeapon::kGun && groupsWanted >= 2);
  // Drawn only where it decides something, as it always was: the draws of every other level
  // and so its design stay the same.
  const bool drawn = !bothSides && p > 0.45f && rng.Chance(0.5f);
  const bool centred =
      bothSides || drawn || (course.weapon == TrainingWeapon::kPricklyBall && groupsWanted == 2);
  d.trainee[0] = 0;
  d.trainee[1] = kGroundRow - 1;
  // Where the trainee stands: a hill later in the course, so shots go down as well as up.
  const int hill = p > 0.3f ? rng.Range(0, 1 + static_cast<int>(p * 4)) : 0;
  d.trainee[1] -= hill;

  int maxStep = course.weapon == TrainingWeapon::kPricklyBall ? 12 : 8;
  int reach[2] = {4, 4};  // next free distance on each side (left 0, right 1)
  for (int g = 0; g < groupsWanted; ++g) {
    int side = centred ? (g + static_cast<int>(seed & 1)) % 2 : 1;
    if (!centred && p > 0.3f && groupsWanted == 1 && rng.Chance(0.4f)) side = 0;
    const int dir = side == 1 ? 1 : -1;
    const int first = reach[side] == 4;
    const int gap = first ? rng.Range(2 + static_cast<int>(6 * p), 4 + static_cast<int>(maxStep * p * 1.5f))
                          : rng.Range(7, 8 + static_cast<int>(3 * p));
    int size = 1;
    if (course.weapon == TrainingWeapon::kGrenade || course.weapon == TrainingWeapon::kCannon)
      size = rng.Range(1, 1 + static_cast<int>(p * 3.0f + 0.5f) > 3 ? 3 : 1 + static_cast<int>(p * 3.0f + 0.5f));
    else if (course.weapon == TrainingWeapon::kPricklyBall || course.weapon == TrainingWeapon::kBanana)
      size = rng.Range(1, p > 0.4f ? 2 : 1);
    if (groupsWanted == 1 && p > 0.2f && course.weapon != TrainingWeapon::kGun) size = rng.Range(1, size + 1 > 3 ? 3 : size + 1);
    const int nearCol = dir * (reach[side] + gap);
    const int farCol = nearCol + dir * (size - 1);
    reach[side] += gap + size - 1;
    // Gun targets also need heights of their own, so that no line of sight meets two.
    const int up = 1 + static_cast<int>(9 * p) + (course.weapon == TrainingWeapon::kGun ? 3 : 0);
    const int down = static_cast<int>(5 * p + 0.3f);
    const int height = rng.Range(-up, down);  // rows relative to the ground's standing row
    Group group;
    const int standRow = kGroundRow - 1 + height;
    const int c0 = nearCol < farCol ? nearCol : farCol, c1 = nearCol < farCol ? farCol : nearCol;
    for (int c = c0; c <= c1; ++c) group.cells.push_back({c, standRow});
    d.groups.push_back(group);
  }
  d.minCol = -reach[0] - 4;
  d.maxCol = reach[1] + 4;
  if (d.minCol > -8) d.minCol = -8;
  if (d.maxCol < 8) d.maxCol = 8;
  Ground(d.pg, d.minCol, d.maxCol);

  // The trainee's hill. The cannon kicks its firer back, far enough to slide off a small hill
  // in one shot, so a cannon trainee stands on a broad one.
  const int hillHalf = course.weapon == TrainingWeapon::kCannon ? 6 : 2;
  if (hill > 0)
    for (int c = -hillHalf; c <= hillHalf; ++c)
      for (int r = kGroundRow - hill; r < kGroundRow; ++r) d.pg.Brick(r == kGroundRow - hill ? kTallB4 : kStone4, c, r);

  // Stations under the groups, then cover and roofs.
  for (const Group& group : d.groups) {
    const int c0 = group.cells.front().first, c1 = group.cells.back().first, standRow = group.cells.front().second;
    const int w0 = c0 - 1, w1 = c1 + 1;
    const int floorRow = standRow + 1;
    if (floorRow > kGroundRow) {
      // A pit dug into the ground.
      ClearCells(d.pg, w0, w1, kGroundRow, floorRow - 1);
      for (int c = w0; c <= w1; ++c) {
        ClearCells(d.pg, c, c, floorRow, floorRow);
        d.pg.Brick(kTallB4, c, floorRow);
      }
    } else if (floorRow < kGroundRow) {
      const bool ledge = p > 0.35f && kGroundRow - floorRow > 3 && rng.Chance(0.5f);
      // A pillar or ledge no wider than its group: a bouncing grenade does not stay on it, so
      // grenade stations keep a cell to spare on each side (the draw is made all the same, so
      // the rest of the design stays as it was).
      const bool narrow = p > 0.55f && rng.Chance(0.5f) && course.weapon != TrainingWeapon::kGrenade;
      const int s0 = narrow ? c0 : w0, s1 = narrow ? c1 : w1;
      for (int c = s0; c <= s1; ++c) {
        d.pg.Brick(kTallB4, c, floorRow);
        if (ledge) {
          d.pg.Brick(kSteel, c, floorRow + 1);
        } else {
          for (int r = floorRow + 1; r < kGroundRow; ++r) d.pg.Brick(kStone4, c, r);
        }
      }
    }
    const int dir = c0 > 0 ? 1 : -1;
    const int nearEdge = dir > 0 ? w0 : w1;
    const int distance = nearEdge > 0 ? nearEdge : -nearEdge;
    // Cover: a wall half way that the shot has to clear.
    if (p > 0.15f && distance > 5 && rng.Chance(0.15f + 0.7f * p)) {
      const int wallCol = dir * (distance / 2 + rng.Range(0, 1));
      const int wallHeight = 2 + rng.Range(0, static_cast<int>(7 * p));
      if (!d.pg.At(wallCol, kGroundRow - 1)) {
        // A straight shot needs a slit in the wall, cut where the line to the group crosses it.
        const bool slit = course.weapon == TrainingWeapon::kGun || course.weapon == TrainingWeapon::kBanana;
        for (int r = kGroundRow - wallHeight; r < kGroundRow; ++r) {
          bool open = false;
          for (const auto& cell : group.cells) {
            const float t = static_cast<float>(wallCol - d.trainee[0]) / static_cast<float>(cell.first - d.trainee[0]);
            const float lineRow = d.trainee[1] - 0.2f + (cell.second - d.trainee[1] + 0.2f) * t;
            if (slit && lineRow > r - 1.2f && lineRow < r + 1.2f) open = true;
          }
          if (!open) d.pg.Brick(r == kGroundRow - wallHeight ? kTallC4 : (rng.Chance(0.5f) ? kStone4 : kStone3), wallCol, r);
        }
      }
    }
    // A roof over the group: only a flat shot in from the open side gets there. A grenade,
    // which bounces and rolls until its fuse burns down, does not come to rest in such a cave.
    const bool roof = p > 0.5f && rng.Chance(0.35f);
    if (roof && course.weapon != TrainingWeapon::kGrenade) {
      const int roofRow = standRow - 3;
      const int r0 = w0 - (dir < 0 ? 2 : 0), r1 = w1 + (dir > 0 ? 2 : 0);
      for (int c = r0; c <= r1; ++c) d.pg.Brick(kSteel, c, roofRow);
      // The back wall closes the cave.
      const int back = dir > 0 ? r1 : r0;
      for (int r = roofRow + 1; r <= standRow; ++r) d.pg.Brick(kSteel, back, r);
    }
  }

  d.pg.Character(0, d.trainee[0], d.trainee[1]);
  for (const Group& group : d.groups)
    for (const auto& cell : group.cells) d.pg.Character(1, cell.first, cell.second);
  d.pg.Border(d.minCol - 1, kTopBorderRow, d.maxCol + 1, kBedrockRow + 1);
  d.pg.backgrnd = level % 4;
  d.pg.music = (level / 2) % 4;
  return d;
}

// A design as the checks see it: its brick grid, the trainee's centre, the target groups and
// the border, in metres.
struct DesignModel {
  pgcheck::CellGrid grid;
  pgcheck::Point shooter;
  std::vector<std::vector<pgcheck::Point>> groups;
  pgcheck::Border border;
};

DesignModel ModelOf(const Design& d) {
  DesignModel m;
  for (const GenBrick& b : d.pg.bricks) m.grid.Set(b.col, b.row, b.type);
  m.shooter = {d.trainee[0] * pgcheck::kCell, d.trainee[1] * pgcheck::kCell};
  for (const Group& g : d.groups) {
    m.groups.emplace_back();
    for (const auto& c : g.cells) m.groups.back().push_back({c.first * pgcheck::kCell, c.second * pgcheck::kCell});
  }
  m.border = {(d.minCol - 0.5f) * pgcheck::kCell, (kTopBorderRow + 0.5f) * pgcheck::kCell,
              (d.maxCol + 0.5f) * pgcheck::kCell, (kBedrockRow + 0.5f) * pgcheck::kCell};
  return m;
}

// Everything a kept design has to satisfy.
bool Valid(const TrainingCourse& course, const Design& d) {
  const DesignModel m = ModelOf(d);
  if (!pgcheck::Standing(m.grid, d.trainee[0], d.trainee[1])) return false;
  for (const Group& g : d.groups)
    for (const auto& c : g.cells) {
      if (!pgcheck::Standing(m.grid, c.first, c.second)) return false;
      if (m.grid.Type(c.first, c.second) >= 0) return false;
    }
  return TrainingGroupsReachable(course.weapon, m.grid, m.shooter, m.groups, m.border);
}

// How hard a banana level is to aim: the mean over its groups of log2(throws / throws that
// clear the group), over the traced throws. The banana's curve does not get harder with the
// distance and height of its targets the way a lob does, so its course picks by this.
float BananaDifficulty(const Design& d) {
  const DesignModel m = ModelOf(d);
  float bits = 0.0f;
  for (const auto& g : m.groups) {
    const int hits = pgcheck::BananaHits(m.grid, m.shooter, g, m.border, 1 << 30);
    bits += std::log2(static_cast<float>(pgcheck::kBananaThrows) / std::max(hits, 1));
  }
  return m.groups.empty() ? 0.0f : bits / m.groups.size();
}

// Levels first to end - 1 of a course.
bool WriteCourse(const Context& ctx, const TrainingCourse& course, int first, int end) {
  for (int level = first; level < end; ++level) {
    const int groups = course.skills[level].first;
    const float p0 = course.count > 1 ? static_cast<float>(level) / (course.count - 1) : 0.0f;
    // The banana course takes several valid designs of a level and keeps the one whose aim is
    // as hard, among them, as the level's place in the course: the easiest first, the hardest last.
    const size_t wanted = course.weapon == TrainingWeapon::kBanana ? 12 : 1;
    std::vector<Design> found;
    for (int tries = 0; tries < 8 && found.size() < wanted; ++tries) {
      const float p = p0 * (1.0f - 0.12f * tries);
      for (uint32_t attempt = 0; attempt < 400 && found.size() < wanted; ++attempt) {
        const uint32_t seed = static_cast<uint32_t>(course.weapon) * 100003u + level * 1009u + tries * 131u + attempt;
        Design design = Build(course, level, groups, p, seed);
        if (Valid(course, design)) found.push_back(std::move(design));
      }
    }
    const bool kept = !found.empty();
    Design design;
    if (kept && wanted > 1) {
      std::vector<std::pair<float, size_t>> order;
      for (size_t i = 0; i < found.size(); ++i) order.push_back({BananaDifficulty(found[i]), i});
      std::stable_sort(order.begin(), order.end());
      design = found[order[static_cast<size_t>(p0 * (order.size() - 1) + 0.5f)].second];
    } else if (kept) {
      design = found.front();
    }
    if (!kept) {
      std::fprintf(stderr, "brakgen: no valid design for %s level %d\n", course.prefix, level + 1);
      return false;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%s_%02d", course.prefix, level + 1);
    if (!WritePlayground(ctx, course.folder, name, design.pg)) return false;
  }
  return true;
}

// Every level of every course is designed on its own, so each is a part of the step: the
// levels of the courses in turn.
int TrainingLevelCount() {
  int levels = 0;
  for (const TrainingCourse& course : TrainingCourses()) levels += course.count;
  return levels;
}

bool WriteTrainingLevel(const Context& ctx, int part) {
  for (const TrainingCourse& course : TrainingCourses()) {
    if (part < course.count) return WriteCourse(ctx, course, part, part + 1);
    part -= course.count;
  }
  return false;
}

}  // namespace
}  // namespace gen

BRAKGEN_STEP_PARTS("playgrounds_training", gen::TrainingLevelCount, gen::WriteTrainingLevel);
