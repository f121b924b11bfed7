/*
 * Grades a won training level by its shot count. The game type picks a course, the level picks a
 * row of two limits, and the count is compared with them; a type or level without a row gives
 * kSkillNone.
 */
#include "menus/SkillLevels.h"

namespace {

// Both limits are inclusive. With {4, 6}, 4 shots earn master, 5 or 6 amateur, and 7 novice.
struct Thresholds {
  int master, amateur;
};

// A row's position is its level number, counted from 0, so inserting or removing a row shifts the
// limits of every later level.
const Thresholds kGrenade[] = {
    {1, 2}, {1, 2}, {1, 2}, {1, 2}, {4, 6}, {1, 3}, {1, 2}, {1, 3}, {1, 3}, {1, 4}, {1, 4}, {1, 3}, {2, 5},
    {2, 4}, {2, 6}, {3, 6}, {2, 4}, {4, 7}, {4, 8}, {3, 8}, {4, 8}, {4, 6}, {4, 7}, {2, 5}, {3, 6}, {4, 6},
    {4, 6}, {3, 5}, {4, 6}, {6, 8}, {2, 3}, {4, 6}, {1, 2}, {2, 4}, {1, 2}, {3, 5}, {4, 6}, {3, 4}, {4, 6},
    {1, 2}, {2, 3}, {3, 4}, {2, 3}, {6, 8}, {2, 3}, {1, 3}, {2, 4}, {3, 5}, {1, 2}, {3, 6}, {1, 3},
};
const Thresholds kCannon[] = {
    {1, 2}, {3, 5}, {4, 6}, {2, 4}, {1, 3}, {2, 3}, {2, 4}, {4, 7}, {1, 2}, {3, 5},
    {2, 4}, {2, 3}, {5, 6}, {3, 5}, {3, 5}, {3, 5}, {4, 6}, {2, 4}, {3, 5}, {2, 4},
    {7, 8}, {1, 2}, {1, 3}, {7, 10}, {1, 2}, {2, 3}, {4, 6}, {6, 8}, {6, 8}, {3, 4},
};
const Thresholds kGun[] = {
    {1, 2}, {1, 2}, {2, 3}, {2, 4}, {2, 4}, {3, 5}, {2, 3}, {2, 3}, {4, 5}, {1, 2},
    {4, 6}, {3, 5}, {2, 4}, {4, 6}, {4, 6}, {2, 4}, {1, 2}, {4, 6}, {1, 2}, {3, 5},
};
const Thresholds kPricklyBall[] = {
    {1, 2}, {1, 2}, {1, 2}, {1, 2}, {2, 4}, {1, 3}, {1, 3}, {3, 5}, {1, 3}, {2, 4},
    {1, 2}, {2, 4}, {1, 3}, {3, 5}, {2, 5}, {1, 3}, {2, 4}, {1, 2}, {2, 5}, {1, 2},
};
const Thresholds kBanana[] = {
    {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 3}, {1, 2}, {1, 2}, {1, 3}, {3, 5},
    {2, 3}, {3, 5}, {4, 6}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {2, 4},
};

struct Course {
  const Thresholds* levels;
  int count;
};

// The row count is deduced from the array itself, so it follows when a table grows.
template <int N>
constexpr Course CourseOf(const Thresholds (&levels)[N]) {
  return Course{levels, N};
}

// Must keep the order of the training game types, starting with grenade.
const Course kCourses[5] = {CourseOf(kGrenade), CourseOf(kCannon), CourseOf(kGun), CourseOf(kPricklyBall),
                            CourseOf(kBanana)};

}  // namespace

int GetArcadeSkillLevel(GameType gameType, int level, int count) {
  if (!IsTrainingGame(gameType)) return kSkillNone;
  const Course& course = kCourses[gameType - kGameTrainingGrenade];
  if (level < 0 || level >= course.count) return kSkillNone;
  const Thresholds& t = course.levels[level];
  // The tighter limit is tested first, since a count within it is usually within the looser one
  // too.
  if (count <= t.master) return kSkillMaster;
  if (count <= t.amateur) return kSkillAmateur;
  return kSkillNovice;
}
