// The search for winning aims of the training courses, in the game's match. Too slow for every
// test run, so it is disabled; run it after a course or the match changes:
//   test_training --gtest_also_run_disabled_tests --gtest_filter='DISABLED_Search/*'
// (one course per test, so the five can run side by side with a filter each). It keeps the
// entries of levels whose text has not changed and whose shots still win, and searches the
// others again.
//
// For every level it first fires every aim of a grid from the start (angles in 5 degree steps
// all round, power in tenths, or twice as fine for the banana and for a level that the coarse
// grid does not win; the gun, whose power is fixed, in half degrees around each target, fired
// when that target has popped up) and notes which targets each aim brings down.
// The level's difficulty is the mean, over its target groups, of log2(aims in the grid / aims
// that bring the whole group down): the bits of aim a player has to get right for one shot.
// Then the shots are chosen one by one: the aims that brought down most of the targets still
// standing (moving the trainee least, and whose neighbours in the grid did the same) are fired
// after the shots already chosen, and the first that brings down a whole group more is kept.
// When that order does not win the level, it is searched again taking the group with the
// narrowest window first (its few aims may work only from where the trainee starts), and then
// taking the shots that move the trainee least (the cannon's recoil pushes it about).
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "TrainingAims.h"
#include "engine/JConstants.h"

namespace {

struct Candidate {
  TrainingAim aim;
  int popUp = -1;        // gun: the target whose appearance the shot waits for
  int angleIndex = 0, powerIndex = 0;
  uint32_t killed = 0;   // targets down after the shot, from the start
  bool lost = false;     // the trainee went down
  int steady = 0;        // grid neighbours with the same outcome
  float moved = 0.0f;    // how far the shot moved the trainee (the cannon's recoil), m
};

uint32_t DownMask(TrainingMatch& m) {
  uint32_t mask = 0;
  for (int i = 0; i < m.Targets()->GetCharacterCount(); ++i)
    if (!m.Targets()->GetCharacter(i)->IsLive()) mask |= 1u << i;
  return mask;
}

// Plays the shots, then the candidate; false when a shot could not be fired.
bool Attempt(const gen::TrainingCourse& course, int level, const std::vector<TrainingAim>& shots, Candidate& c) {
  TrainingMatch m(course, level);
  if (!m.Ok()) return false;
  for (const TrainingAim& aim : shots)
    if (!m.Shoot(aim)) return false;
  if (!m.WaitUntilReady()) return false;
  if (c.popUp >= 0) {
    auto* target = dynamic_cast<CharacterFlash*>(m.Targets()->GetCharacter(c.popUp));
    if (!target || !target->IsLive()) return false;
    // Fired as the target pops up, so it stays up while the shot flies.
    int wait = 0;
    while (target->IsShown() && wait < 900) {
      m.Frame();
      ++wait;
    }
    while (!target->IsShown() && wait < 900) {
      m.Frame();
      ++wait;
    }
    if (!target->IsShown()) return false;
    c.aim.waitFrames = wait;
  }
  const b2Vec2 before = m.Trainee()->GetPosition();
  if (!m.FireNow(c.aim)) return false;
  c.moved = (m.Trainee()->GetPosition() - before).Length();
  c.killed = DownMask(m);
  c.lost = m.Lost();
  return true;
}

// The grid's steps: 5 degrees and tenths of power, or for a narrow window (and always for the
// banana's curve) 2.5 degrees and twentieths.
bool gFineGrid = false;
// The order in which the aims are tried for the next shot: those that bring down most of the
// targets still standing; or (when that order loses the level) those that clear the group with
// the narrowest window of aims, while the trainee still stands where the level puts it and the
// bricks around it are whole; or those that clear a group and move the trainee least.
enum class ShotOrder { kMostTargets, kNarrowestWindow, kLeastMoved };
ShotOrder gShotOrder = ShotOrder::kMostTargets;
int AngleSteps(const gen::TrainingCourse& course) {
  return gFineGrid || course.weapon == gen::TrainingWeapon::kBanana ? 144 : 72;
}
int PowerSteps(const gen::TrainingCourse& course) {
  return gFineGrid || course.weapon == gen::TrainingWeapon::kBanana ? 20 : 10;
}

std::vector<Candidate> Grid(const gen::TrainingCourse& course, int level) {
  std::vector<Candidate> grid;
  if (course.weapon == gen::TrainingWeapon::kGun) {
    TrainingMatch m(course, level);
    const b2Vec2 eye = m.Trainee()->GetPosition() + b2Vec2(0.0f, -0.06f);
    for (int t = 0; t < m.Targets()->GetCharacterCount(); ++t) {
      const b2Vec2 d = m.Targets()->GetCharacter(t)->GetPosition() - eye;
      const float centre = std::round(std::atan2(d.y, d.x) * 180.0f / kPi * 2.0f) / 2.0f;
      for (int k = -60; k <= 60; ++k) {
        Candidate c;
        c.aim = {centre + k * 0.5f, 1.0f, 0};
        c.popUp = t;
        c.angleIndex = k;
        c.powerIndex = t;
        grid.push_back(c);
      }
    }
  } else {
    // The banana's curve needs a finer grid to find its narrow windows.
    const int angles = AngleSteps(course), powers = PowerSteps(course);
    for (int a = 0; a < angles; ++a)
      for (int p = 0; p <= powers; ++p) {
        Candidate c;
        c.aim = {-180.0f + a * (360.0f / angles), static_cast<float>(p) / powers, 0};
        c.angleIndex = a;
        c.powerIndex = p;
        grid.push_back(c);
      }
  }
  return grid;
}

// Aims in the whole grid: the gun's half degrees all round, or every angle and power.
float GridSize(const gen::TrainingCourse& course) {
  return course.weapon == gen::TrainingWeapon::kGun ? 720.0f
                                                    : static_cast<float>(AngleSteps(course) * (PowerSteps(course) + 1));
}

void MarkSteady(const gen::TrainingCourse& course, std::vector<Candidate>& grid) {
  std::map<std::pair<int, int>, const Candidate*> at;
  for (const Candidate& c : grid) at[{c.angleIndex, c.powerIndex}] = &c;
  const bool gun = course.weapon == gen::TrainingWeapon::kGun;
  for (Candidate& c : grid) {
    const std::pair<int, int> next[4] = {{c.angleIndex - 1, c.powerIndex},
                                         {c.angleIndex + 1, c.powerIndex},
                                         {c.angleIndex, c.powerIndex - 1},
                                         {c.angleIndex, c.powerIndex + 1}};
    for (int i = 0; i < (gun ? 2 : 4); ++i) {
      auto key = next[i];
      if (!gun) key.first = (key.first + AngleSteps(course)) % AngleSteps(course);
      auto it = at.find(key);
      if (it != at.end() && it->second->killed == c.killed && it->second->lost == c.lost) ++c.steady;
    }
  }
}

// Fires the grid's aims, best first, after the shots so far; keeps the first that brings down
// a whole group more. At most `tries` aims are fired.
template <typename MaskOf, typename Fire>
bool ChooseShot(const std::vector<Candidate>& grid, int groups, MaskOf groupMask, uint32_t down, int tries, Fire fire,
                std::vector<TrainingAim>& shots, uint32_t& downAfter) {
  // Whether the targets down after a shot include every target of group g still standing.
  auto clears = [&](uint32_t killed, int g) {
    const uint32_t standing = groupMask(g) & ~down;
    return standing && (killed & standing) == standing;
  };
  std::vector<const Candidate*> order;
  for (const Candidate& c : grid)
    if (!c.lost && (c.killed & ~down)) order.push_back(&c);
  // For each group still standing, the aims of the grid that bring all of it down; an aim
  // ranks by the narrowest of the windows it is in (kNone when it clears no group).
  constexpr int kNone = 1 << 30;
  std::vector<int> window(groups, 0);
  for (const Candidate* c : order)
    for (int g = 0; g < groups; ++g) window[g] += clears(c->killed, g);
  std::map<const Candidate*, int> narrowest;
  for (const Candidate* c : order) {
    int w = kNone;
    for (int g = 0; g < groups; ++g)
      if (clears(c->killed, g)) w = std::min(w, window[g]);
    narrowest[c] = w;
  }
  std::stable_sort(order.begin(), order.end(), [&](const Candidate* a, const Candidate* b) {
    const int wa = narrowest[a], wb = narrowest[b];
    if (gShotOrder == ShotOrder::kNarrowestWindow && wa != wb) return wa < wb;
    // A trainee pushed far by its own shot may end up where the next shot cannot be made.
    const int ma = static_cast<int>(a->moved / 0.1f), mb = static_cast<int>(b->moved / 0.1f);
    if (gShotOrder == ShotOrder::kLeastMoved) {
      if ((wa < kNone) != (wb < kNone)) return wa < kNone;
      if (ma != mb) return ma < mb;
    }
    const int ka = static_cast<int>(std::bitset<32>(a->killed & ~down).count());
    const int kb = static_cast<int>(std::bitset<32>(b->killed & ~down).count());
    if (ka != kb) return ka > kb;
    if (ma != mb) return ma < mb;
    return a->steady > b->steady;
  });
  for (const Candidate* c : order) {
    if (tries-- <= 0) break;
    Candidate next = *c;
    if (!fire(next) || next.lost) continue;
    bool wholeGroup = false;
    for (int g = 0; g < groups; ++g) wholeGroup = wholeGroup || clears(next.killed, g);
    if (!wholeGroup) continue;
    shots.push_back(next.aim);
    downAfter = next.killed;
    return true;
  }
  return false;
}

bool SearchLevel(const gen::TrainingCourse& course, int level, const std::string& text, TrainingLevelAims& out) {
  const std::string name = TrainingLevelName(course, level);
  const int threshold = course.skills[level].first;
  std::vector<int> group;
  int targets = 0;
  {
    TrainingMatch m(course, level);
    if (!m.Ok()) return false;
    std::vector<pgcheck::Point> points;
    for (int i = 0; i < m.Targets()->GetCharacterCount(); ++i)
      points.push_back({m.Targets()->GetCharacter(i)->GetSpawnX() / 100.0f,
                        m.Targets()->GetCharacter(i)->GetSpawnY() / 100.0f});
    group = gen::TrainingGroupsOf(course.weapon, points);
    targets = static_cast<int>(points.size());
  }
  if (targets > 32) return false;
  const int groups = *std::max_element(group.begin(), group.end()) + 1;
  auto groupMask = [&](int g) {
    uint32_t mask = 0;
    for (int i = 0; i < targets; ++i)
      if (group[i] == g) mask |= 1u << i;
    return mask;
  };

  std::vector<Candidate> grid = Grid(course, level);
  for (Candidate& c : grid)
    if (!Attempt(course, level, {}, c)) c.lost = true;
  MarkSteady(course, grid);

  float bits = 0.0f;
  for (int g = 0; g < groups; ++g) {
    int window = 0;
    for (const Candidate& c : grid) window += !c.lost && (c.killed & groupMask(g)) == groupMask(g);
    bits += std::log2(GridSize(course) / std::max(0.5f, static_cast<float>(window)));
  }
  out.difficulty = bits / groups;
  out.hash = TrainingTextHash(text);
  out.shots.clear();

  uint32_t down = 0;
  const uint32_t all = targets >= 32 ? ~0u : (1u << targets) - 1;
  for (int shot = 0; shot < threshold && down != all; ++shot) {
    // A shot moves the world (a cannon's recoil pushes the trainee, blasts break bricks): when
    // the aims that worked from the start do not work now, the grid is fired again from here.
    bool kept = false;
    for (int pass = 0; pass < 2 && !kept; ++pass) {
      if (pass == 1) {
        if (out.shots.empty()) break;
        for (Candidate& c : grid)
          if (!Attempt(course, level, out.shots, c)) c.lost = true;
        MarkSteady(course, grid);
      }
      kept = ChooseShot(grid, groups, groupMask, down, pass == 0 ? 40 : 1 << 30, [&](Candidate& next) {
        return Attempt(course, level, out.shots, next);
      }, out.shots, down);
    }
    if (!kept) break;
  }
  std::printf("%s: threshold %d, groups %d, difficulty %.2f, %s in %zu shots\n", name.c_str(), threshold, groups,
              out.difficulty, down == all ? "won" : "NOT WON", out.shots.size());
  std::fflush(stdout);
  out.won = down == all;
  return out.won;
}

class TrainingAimSearch : public ::testing::TestWithParam<int> {};

TEST_P(TrainingAimSearch, Course) {
  const gen::TrainingCourse& course = gen::TrainingCourses()[GetParam()];
  std::map<std::string, TrainingLevelAims> levels = ReadTrainingAims(course);
  // BRAK_SEARCH_LEVELS=first-last (from 1) searches only those levels and writes the course's
  // file with ".part" added, so that parts of a long course can be searched side by side.
  int first = 1, last = course.count;
  std::string path = TrainingAimsPath(course);
  if (const char* range = std::getenv("BRAK_SEARCH_LEVELS")) {
    if (std::sscanf(range, "%d-%d", &first, &last) == 2) path += ".part" + std::string(range);
  }
  for (int level = first - 1; level < last && level < course.count; ++level) {
    const std::string text = TrainingLevelText(course, level);
    ASSERT_FALSE(text.empty()) << TrainingLevelName(course, level);
    const std::string name = TrainingLevelName(course, level);
    auto it = levels.find(name);
    if (it != levels.end() && it->second.hash == TrainingTextHash(text)) {
      // Kept shots that (still) win are taken as they are.
      TrainingMatch match(course, level);
      if (static_cast<int>(it->second.shots.size()) <= course.skills[level].first && match.Play(it->second.shots)) {
        it->second.won = true;
        continue;
      }
    }
    TrainingLevelAims found;
    // Each order of shots, on the coarse grid and then the fine one, until one wins.
    bool won = false;
    for (int mode = 0; mode < 6 && !won; ++mode) {
      gFineGrid = mode % 2 == 1;
      gShotOrder = static_cast<ShotOrder>(mode / 2);
      // The gun's grid has no finer form, and the banana's is always the fine one.
      if (gFineGrid && (course.weapon == gen::TrainingWeapon::kGun || course.weapon == gen::TrainingWeapon::kBanana))
        continue;
      won = SearchLevel(course, level, text, found);
    }
    EXPECT_TRUE(found.won) << name << " is not won within its first threshold";
    levels[name] = found;
    WriteTrainingAims(course, levels, path);
  }
  EXPECT_TRUE(WriteTrainingAims(course, levels, path));
}

INSTANTIATE_TEST_SUITE_P(DISABLED_Search, TrainingAimSearch, ::testing::Range(0, 5));

}  // namespace
