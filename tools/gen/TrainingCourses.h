#pragma once
// The five training courses: folder, name prefix, weapon and skill table (fewest shots for the
// master medal, then for the amateur medal, per level), and the rule that a course's targets
// can be cleared in that many shots. Shared by the generator and the data tests.
#include <cmath>
#include <utility>
#include <vector>

#include "PlaygroundChecks.h"

namespace gen {

enum class TrainingWeapon { kGrenade, kCannon, kGun, kPricklyBall, kBanana };

struct TrainingCourse {
  TrainingWeapon weapon;
  const char* folder;
  const char* prefix;  // playground names are prefix + "_" + two-digit level number
  int count;
  std::vector<std::pair<int, int>> skills;
};

inline const std::vector<TrainingCourse>& TrainingCourses() {
  static const std::vector<TrainingCourse> courses = {
      {TrainingWeapon::kGrenade, "training_playground_grenade", "grenade", 51,
       {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {4, 6}, {1, 3}, {1, 2}, {1, 3}, {1, 3}, {1, 4}, {1, 4}, {1, 3}, {2, 5},
        {2, 4}, {2, 6}, {3, 6}, {2, 4}, {4, 7}, {4, 8}, {3, 8}, {4, 8}, {4, 6}, {4, 7}, {2, 5}, {3, 6}, {4, 6},
        {4, 6}, {3, 5}, {4, 6}, {6, 8}, {2, 3}, {4, 6}, {1, 2}, {2, 4}, {1, 2}, {3, 5}, {4, 6}, {3, 4}, {4, 6},
        {1, 2}, {2, 3}, {3, 4}, {2, 3}, {6, 8}, {2, 3}, {1, 3}, {2, 4}, {3, 5}, {1, 2}, {3, 6}, {1, 3}}},
      {TrainingWeapon::kCannon, "training_playground_cannon", "cannon", 30,
       {{1, 2}, {3, 5}, {4, 6}, {2, 4}, {1, 3}, {2, 3}, {2, 4}, {4, 7}, {1, 2}, {3, 5}, {2, 4}, {2, 3}, {5, 6}, {3, 5},
        {3, 5}, {3, 5}, {4, 6}, {2, 4}, {3, 5}, {2, 4}, {7, 8}, {1, 2}, {1, 3}, {7, 10}, {1, 2}, {2, 3}, {4, 6}, {6, 8},
        {6, 8}, {3, 4}}},
      {TrainingWeapon::kGun, "training_playground_gun", "gun", 20,
       {{1, 2}, {1, 2}, {2, 3}, {2, 4}, {2, 4}, {3, 5}, {2, 3}, {2, 3}, {4, 5}, {1, 2}, {4, 6}, {3, 5}, {2, 4}, {4, 6},
        {4, 6}, {2, 4}, {1, 2}, {4, 6}, {1, 2}, {3, 5}}},
      {TrainingWeapon::kPricklyBall, "training_playground_prickly_ball", "ball", 20,
       {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {2, 4}, {1, 3}, {1, 3}, {3, 5}, {1, 3}, {2, 4}, {1, 2}, {2, 4}, {1, 3}, {3, 5},
        {2, 5}, {1, 3}, {2, 4}, {1, 2}, {2, 5}, {1, 2}}},
      {TrainingWeapon::kBanana, "training_playground_banana", "banana", 20,
       {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 3}, {1, 2}, {1, 2}, {1, 3}, {3, 5}, {2, 3}, {3, 5}, {4, 6}, {1, 3},
        {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {2, 4}}},
  };
  return courses;
}

// Least distance, in metres, between targets of two different groups: more than the widest
// reach of one shot (a grenade blast of 1 m radius reaches 2 m across), so every group costs
// its own shot. Pop-up targets of the gun course each get their own shot anyway.
inline float TrainingGroupSeparation(TrainingWeapon w) { return w == TrainingWeapon::kGun ? 0.64f : 2.2f; }

// The groups of a level's targets: targets closer than the separation share a group (one
// shot's worth). The group of each target, numbered from 0 in the order they are met.
inline std::vector<int> TrainingGroupsOf(TrainingWeapon w, const std::vector<pgcheck::Point>& targets) {
  std::vector<int> group(targets.size(), -1);
  int groups = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (group[i] >= 0) continue;
    std::vector<size_t> todo{i};
    group[i] = groups;
    while (!todo.empty()) {
      const size_t a = todo.back();
      todo.pop_back();
      for (size_t j = 0; j < targets.size(); ++j)
        if (group[j] < 0 &&
            std::hypot(targets[a].x - targets[j].x, targets[a].y - targets[j].y) < TrainingGroupSeparation(w)) {
          group[j] = groups;
          todo.push_back(j);
        }
    }
    ++groups;
  }
  return group;
}

// Traced cannon shots (of pgcheck::kShotTraces) that have to clear each group.
constexpr int kCannonMinWindow = 8;

// Whether every group can be cleared by one shot of the weapon from the trainee (at `shooter`,
// its centre) and no shot can clear two groups (by the separation, and for the gun, whose shot
// passes through targets, by the directions of the targets).
//   grenade, cannon: a free flight whose first touch lies within the blast's killing reach of
//     the whole group (grenade blast 1 m, cannon 0.8 m; reach kept well inside them), and for
//     the cannon at least kCannonMinWindow such flights;
//   prickly ball: a free flight that first touches the group's characters (not a brick);
//   gun (straight, power 1): a clear straight line from the shooter's aiming point to every
//     target;
//   banana (flies out and back while it drifts sideways, ends at the first brick): a throw that
//     touches every target of the group before any brick.
inline bool TrainingGroupsReachable(TrainingWeapon w, const pgcheck::CellGrid& grid, pgcheck::Point shooter,
                                    const std::vector<std::vector<pgcheck::Point>>& groups,
                                    const pgcheck::Border& border) {
  const float sep = TrainingGroupSeparation(w);
  for (size_t i = 0; i < groups.size(); ++i)
    for (size_t j = i + 1; j < groups.size(); ++j)
      for (const pgcheck::Point& a : groups[i])
        for (const pgcheck::Point& b : groups[j])
          if (std::hypot(a.x - b.x, a.y - b.y) < sep) return false;
  if (w == TrainingWeapon::kGun) {
    // A gun shot goes through up to three targets: no line from the aiming point may pass
    // through the middle of two targets of different groups (grazing the edges of both at once
    // is left to luck).
    for (size_t i = 0; i < groups.size(); ++i)
      for (size_t j = i + 1; j < groups.size(); ++j)
        for (const pgcheck::Point& a : groups[i])
          for (const pgcheck::Point& b : groups[j])
            if (pgcheck::OneLineMeetsBoth(shooter.x, shooter.y - 0.06f, a, b, -0.06f)) return false;
  }
  std::vector<pgcheck::Point> bodies;
  for (const auto& g : groups) bodies.insert(bodies.end(), g.begin(), g.end());
  for (const auto& g : groups) {
    switch (w) {
      case TrainingWeapon::kGrenade:
        if (!pgcheck::CanHitGroup(grid, shooter, pgcheck::GrenadeShot(), bodies, g, 0.7f, border)) return false;
        break;
      case TrainingWeapon::kCannon:
        // A window of a few aims, not a lucky one: a shot moves the trainee (the recoil) and
        // the world, and the next shot has to find its group from there.
        if (pgcheck::GroupHits(grid, shooter, pgcheck::CannonShot(), bodies, g, 0.55f, border, false,
                               kCannonMinWindow) < kCannonMinWindow)
          return false;
        break;
      case TrainingWeapon::kPricklyBall:
        if (!pgcheck::CanHitGroup(grid, shooter, pgcheck::PricklyBallShot(), bodies, g, 0.45f, border, true))
          return false;
        break;
      case TrainingWeapon::kGun:
        for (const pgcheck::Point& t : g)
          if (!pgcheck::ClearLine(grid, shooter.x, shooter.y - 0.06f, t.x, t.y, 0.05f)) return false;
        break;
      case TrainingWeapon::kBanana:
        if (!pgcheck::CanHitGroupBanana(grid, shooter, g, border)) return false;
        break;
    }
  }
  return true;
}

}  // namespace gen
