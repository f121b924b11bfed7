// The turn planner on small snapshots, seeded: what it queues for a turn, played out by a match
// double that writes down every operation with the tick it runs at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlannerMatch.h"
#include "Snapshot.h"
#include "ai/ActionGeneratorAI.h"
#include "ai/ParameterAI.h"
#include "app/Parameter.h"
#include "app/Random.h"

using aitest::Call;
using aitest::IsWalk;
using aitest::IsWeapon;
using aitest::PlannerMatch;
using aitest::Snapshot;

namespace {

// The default tuning with the score's random term scaled by k (0 fixes the choice).
PlannerTuning Tuning(float k = 18.0f) {
  PlannerTuning t = PlannerTuning::From(Parameter(), ParameterAI());
  t.shot.evalutingRandomFactor = k;
  return t;
}

// Side 0's character plans from col 5 of floor row 10; the fixtures differ in what lies
// between it and the opponent.
// The opponent on a platform in open view: the cannon reaches, the stick cannot.
Snapshot InOpenView() {
  Snapshot s;
  s.HLine(10, 0, 20).HLine(9, 13, 16);
  s.Stand(0, 5, 10);
  s.Stand(1, 14, 9);
  return s;
}

// The opponent in a closed box far down the floor; a low fence keeps the planner's walks out
// of the box's blast: every shot stops in a brick.
Snapshot Boxed() {
  Snapshot s;
  s.HLine(10, 0, 30).Brick(12, 9).VLine(18, 7, 9).VLine(22, 7, 9).HLine(6, 18, 22);
  s.Stand(0, 5, 10);
  s.Stand(1, 20, 10);
  return s;
}

// The character shut in between two walls, the opponent far beyond the cannon's reach: no
// weapon has a result.
Snapshot Walled() {
  Snapshot s;
  s.HLine(10, 0, 10).VLine(4, 5, 9).VLine(6, 5, 9).HLine(10, 298, 302);
  s.Stand(0, 5, 10);
  s.Stand(1, 300, 10);
  return s;
}

// Both on one open floor: the stick applies.
Snapshot SameFloor() {
  Snapshot s;
  s.HLine(10, 0, 20);
  s.Stand(0, 5, 10);
  s.Stand(1, 12, 10);
  return s;
}

// The opponent on a step two cells away, nearer than the cannon's least distance: only the gun.
Snapshot OnAStep() {
  Snapshot s;
  s.HLine(10, 0, 10).Brick(7, 9);
  s.Stand(0, 5, 10);
  s.Stand(1, 7, 9);
  return s;
}

// A planner for the side whose turn the fixture gives, on a match that hands out copies of the fixture
// (kept here, so that the fixture given may be a temporary).
struct Planner {
  explicit Planner(const Snapshot& fixture, uint32_t seed = 1, const PlannerTuning& tuning = Tuning())
      : snapshot(aitest::CopyOf(*fixture.info)), random(seed), planner(&match, tuning, random) {
    match.fixture = snapshot.get();
  }
  // A new turn of the computer's side, played out.
  std::vector<Call> Turn() {
    planner.GenerateActions();
    return match.Play();
  }
  // The match's idle re-plan, played out.
  std::vector<Call> Idle() {
    planner.UpdateActions(0.0f);
    return match.Play();
  }
  std::unique_ptr<PlaygroundInfo> snapshot;
  PlannerMatch match;
  Random random;
  ActionGeneratorAI planner;
};

std::vector<std::string> Whats(const std::vector<Call>& calls) {
  std::vector<std::string> whats;
  for (const Call& c : calls) whats.push_back(c.what);
  return whats;
}

int Count(const std::vector<Call>& calls, const std::function<bool(const Call&)>& pred) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), pred));
}
int Count(const std::vector<Call>& calls, const std::string& what) {
  return Count(calls, [&](const Call& c) { return c.what == what; });
}
int IndexOf(const std::vector<Call>& calls, const std::function<bool(const Call&)>& pred) {
  auto it = std::find_if(calls.begin(), calls.end(), pred);
  return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
}

bool TicksNeverDecrease(const std::vector<Call>& calls) {
  for (size_t i = 1; i < calls.size(); ++i)
    if (calls[i].tick < calls[i - 1].tick) return false;
  return true;
}

constexpr uint32_t kSeeds = 12;

}  // namespace

TEST(Planner, StampsNeverDecreaseAndEachPlanOpensWithAPause) {
  const std::vector<std::pair<const char*, Snapshot (*)()>> fixtures = {
      {"open view", InOpenView}, {"boxed", Boxed}, {"walled", Walled}, {"same floor", SameFloor}, {"step", OnAStep}};
  for (const auto& fixture : fixtures) {
    const Snapshot s = fixture.second();
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(std::string(fixture.first) + ", seed " + std::to_string(seed));
      Planner p(s, seed);
      const std::vector<Call> calls = p.Turn();
      ASSERT_FALSE(calls.empty());
      EXPECT_GE(calls[0].tick, 30);
      EXPECT_LE(calls[0].tick, 90);
      EXPECT_TRUE(TicksNeverDecrease(calls));
      EXPECT_EQ(p.match.snapshotsTaken, 1);
      // Between plans the planner holds no snapshot and plans for no side.
      EXPECT_EQ(p.planner.AiPlayerIndex(), -1);
      EXPECT_FALSE(p.planner.HoldsSnapshot());
      EXPECT_EQ(p.match.lastSnapshot.UseCount(), 1);

      Planner again(s, seed);
      const std::vector<Call> repeated = again.Turn();
      ASSERT_EQ(Whats(repeated), Whats(calls));
      for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(repeated[i].tick, calls[i].tick);
    }
  }
}

TEST(Planner, AShotThatReachesFromWhereTheCharacterStandsNeedsNoWalk) {
  const Snapshot s = InOpenView();
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<Call> calls = Planner(s, seed).Turn();
    EXPECT_EQ(Count(calls, IsWalk), 0);
    EXPECT_EQ(Count(calls, "Stop"), 0);
    ASSERT_EQ(Count(calls, IsWeapon), 1);
    EXPECT_TRUE(IsWeapon(calls.front()));
    EXPECT_EQ(calls.back().what, "Fire");
    EXPECT_EQ(Count(calls, "Fire"), 1);
    EXPECT_EQ(Count(calls, "Switch"), 0);
    EXPECT_EQ(Count(calls, "Aim"), static_cast<int>(calls.size()) - 2);
  }
}

TEST(Planner, WhenNothingReachesItWalksOnceAndShootsAtTheBestMiss) {
  const Snapshot s = Boxed();
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<Call> calls = Planner(s, seed).Turn();
    ASSERT_EQ(Count(calls, IsWalk), 1);
    ASSERT_EQ(Count(calls, "Stop"), 1);
    const int walk = IndexOf(calls, IsWalk);
    const int weapon = IndexOf(calls, IsWeapon);
    EXPECT_EQ(walk, 0);
    EXPECT_EQ(calls[1].what, "Stop");
    // The walk stays on the character's floor, left of the fence: at most 1.92 m.
    EXPECT_LE(calls[1].tick - calls[0].tick, static_cast<int>(1.92f / 0.79f * 60.0f) + 1);
    // Among misses the cannon is preferred to the gun.
    ASSERT_GT(weapon, walk);
    EXPECT_EQ(calls[weapon].what, "Weapon0");
    EXPECT_EQ(calls.back().what, "Fire");
    EXPECT_EQ(Count(calls, "Switch"), 0);
  }
}

TEST(Planner, WithoutAnyResultItWalksInEachPassAndPassesTheTurn) {
  const Snapshot s = Walled();
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<Call> calls = Planner(s, seed).Turn();
    // The walls leave no floor but its own cell: both walks are of no length, a walk left and
    // its stop at one stamp.
    ASSERT_EQ(Whats(calls), (std::vector<std::string>{"WalkLeft", "Stop", "WalkLeft", "Stop", "Switch"}));
    EXPECT_EQ(calls[0].tick, calls[1].tick);
    EXPECT_EQ(calls[2].tick, calls[3].tick);
    EXPECT_GE(calls[2].tick - calls[1].tick, 30);
    EXPECT_LE(calls[2].tick - calls[1].tick, 90);
    EXPECT_GE(calls[4].tick - calls[3].tick, 30);
  }
}

TEST(Planner, TheStickWalksUpToTheTargetFacesItAndSwings) {
  struct Case {
    int side;               // the side whose turn it is
    const char* walk;       // towards the other
    float facing;           // the facing command's power
  };
  for (const Case& c : {Case{0, "WalkRight", -1.0f}, Case{1, "WalkLeft", 1.0f}}) {
    Snapshot s = SameFloor();
    s.info->currentPlayerIndex = c.side;
    const CharacterInfo& me = s.Character(c.side, 0);
    const CharacterInfo& him = s.Character(1 - c.side, 0);
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE("side " + std::to_string(c.side) + ", seed " + std::to_string(seed));
      Planner p(s, seed, Tuning(0.0f));
      const std::vector<Call> calls = p.Turn();
      ASSERT_GE(calls.size(), 4u + 5u);
      EXPECT_EQ(calls[0].what, "Weapon2");
      EXPECT_EQ(calls[1].what, c.walk);
      EXPECT_EQ(calls[2].what, "Stop");
      // It stops 0.2 m short of the target.
      const float stand = me.x < him.x ? him.x - 0.2f : him.x + 0.2f;
      EXPECT_EQ(calls[2].tick, static_cast<int>(std::fabs(stand - me.x) / (1.0f * 0.79f) * 60.0f +
                                                static_cast<float>(calls[1].tick)));
      EXPECT_EQ(calls[3].what, "Aim");
      EXPECT_EQ(calls[3].angle, 0.0f);
      EXPECT_EQ(calls[3].power, c.facing);
      const int swings = Count(calls, "Fire");
      EXPECT_EQ(swings, static_cast<int>(calls.size()) - 4);
      EXPECT_GE(swings, 5);
      EXPECT_LE(swings, 15);
      EXPECT_EQ(calls[4].tick, calls[3].tick);  // the facing and the first swing share a stamp
      for (size_t i = 5; i < calls.size(); ++i) {
        EXPECT_GE(calls[i].tick - calls[i - 1].tick, 10);
        EXPECT_LE(calls[i].tick - calls[i - 1].tick, 30);
      }
      EXPECT_TRUE(p.planner.StickMode());
      EXPECT_EQ(p.planner.StickHitBudget(), 100 - swings);
    }
  }
}

TEST(Planner, StickReplansKeepTheStickAndSpendAHundredSwingsATurn) {
  const Snapshot s = SameFloor();
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Planner p(s, seed, Tuning(0.0f));
    int swings = Count(p.Turn(), "Fire");
    int plans = 1;
    while (p.planner.StickHitBudget() > 0 && plans < 100) {
      const int budget = p.planner.StickHitBudget();
      const std::vector<Call> calls = p.Idle();
      ++plans;
      EXPECT_EQ(Count(calls, IsWeapon), 0);
      EXPECT_EQ(Count(calls, IsWalk), 1);
      const int fires = Count(calls, "Fire");
      EXPECT_GE(fires, std::min(5, budget));
      EXPECT_LE(fires, std::min(15, budget));
      EXPECT_TRUE(TicksNeverDecrease(calls));
      swings += fires;
    }
    EXPECT_EQ(swings, 100);
    EXPECT_GE(plans, 7);
    // The budget spent, the idle hook plans nothing more in this turn.
    const int snapshots = p.match.snapshotsTaken;
    EXPECT_TRUE(p.Idle().empty());
    EXPECT_EQ(p.match.snapshotsTaken, snapshots);
    // The next turn starts with a full budget and chooses its weapon again.
    const std::vector<Call> next = p.Turn();
    EXPECT_EQ(next[0].what, "Weapon2");
    EXPECT_EQ(p.planner.StickHitBudget(), 100 - Count(next, "Fire"));
  }
}

TEST(Planner, TheIdleHookPlansOnlyAfterTheStick) {
  Planner p(InOpenView());
  p.Turn();
  EXPECT_FALSE(p.planner.StickMode());
  EXPECT_TRUE(p.Idle().empty());
  EXPECT_EQ(p.match.snapshotsTaken, 1);
}

TEST(Planner, TheAimTurnsOneCommandPerTickAStepPerThirtiethOfAMetre) {
  PlannerTuning tuning = Tuning(0.0f);
  tuning.angleRandomFactorForGun = 0.0f;
  struct Case {
    float offset;  // of the old aim vector from the new one, in x (m)
    int aims;      // aim commands queued
  };
  for (const Case& c : {Case{0.0f, 1}, Case{0.02f, 1}, Case{0.05f, 2}, Case{0.52f, 16}}) {
    SCOPED_TRACE(c.offset);
    Snapshot s = OnAStep();
    CharacterInfo& me = s.Character(0, 0);
    const CharacterInfo& him = s.Character(1, 0);
    const float angle = std::atan2(him.y - me.y, him.x - me.x);  // the gun's, centre to centre
    me.targetX = std::cos(angle) * 1.5f + c.offset;
    me.targetY = std::sin(angle) * 1.5f;
    const std::vector<Call> calls = Planner(s, 7, tuning).Turn();
    ASSERT_EQ(calls.front().what, "Weapon3");
    ASSERT_EQ(Count(calls, "Aim"), c.aims);
    ASSERT_EQ(static_cast<int>(calls.size()), c.aims + 2);
    for (int i = 2; i <= c.aims; ++i) EXPECT_EQ(calls[i].tick, calls[i - 1].tick + 1);
    // The path starts at the old aim and ends exactly at the new one.
    if (c.aims > 1) {
      EXPECT_FLOAT_EQ(calls[1].angle, std::atan2(me.targetY, me.targetX));
      EXPECT_FLOAT_EQ(calls[1].power, (std::hypot(me.targetX, me.targetY) - 0.3f) / 1.2f);
    }
    EXPECT_EQ(calls[c.aims].angle, angle);
    EXPECT_EQ(calls[c.aims].power, 1.0f);
    const int pause = calls.back().tick - calls[c.aims].tick;
    EXPECT_GE(pause, 30);
    EXPECT_LE(pause, 90);
  }
  // An old aim that is no number gives no path: the new aim alone.
  Snapshot s = OnAStep();
  s.Character(0, 0).targetX = std::nanf("");
  const std::vector<Call> calls = Planner(s, 7, tuning).Turn();
  EXPECT_EQ(Whats(calls), (std::vector<std::string>{"Weapon3", "Aim", "Fire"}));
}

TEST(Planner, TheGunsAimIsOffByUpToHalfItsWidth) {
  const Snapshot s = OnAStep();
  const CharacterInfo& me = s.info->players[0]->characters[0];
  const CharacterInfo& him = s.info->players[1]->characters[0];
  const float exact = std::atan2(him.y - me.y, him.x - me.x);
  std::vector<float> angles;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    const std::vector<Call> calls = Planner(s, seed).Turn();
    ASSERT_GE(calls.size(), 3u);
    const Call& aim = calls[calls.size() - 2];
    EXPECT_LE(std::fabs(aim.angle - exact), 0.05f + 1e-6f);
    EXPECT_EQ(aim.power, 1.0f);  // the gun's power is never blurred
    angles.push_back(aim.angle);
  }
  std::sort(angles.begin(), angles.end());
  EXPECT_GT(std::unique(angles.begin(), angles.end()) - angles.begin(), 1);
}

TEST(Planner, TheWalkingSpeedTestTakesThePlaceOfEveryPlan) {
  PlannerTuning tuning = Tuning();
  tuning.walkSpeedTestFlag = 1.0f;
  Planner p(InOpenView(), 3, tuning);
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    const std::vector<Call> calls = p.Turn();
    ASSERT_EQ(Whats(calls), (std::vector<std::string>{"WalkRight", "Stop", "WalkLeft", "Stop", "Fire"}));
    EXPECT_EQ(calls[0].tick, 120);
    EXPECT_EQ(calls[1].tick, 363);  // 3.2 m at 1 m/s x 0.79
    EXPECT_GE(calls[2].tick - calls[1].tick, 120 + 30);
    EXPECT_LE(calls[2].tick - calls[1].tick, 120 + 90);
    EXPECT_EQ(calls[3].tick - calls[2].tick, 243);
    EXPECT_GE(calls[4].tick - calls[3].tick, 120 + 30);
    EXPECT_LE(calls[4].tick - calls[3].tick, 120 + 90);
  }
  EXPECT_EQ(p.match.snapshotsTaken, 0);
}

TEST(Planner, TheFireWaitsUntilTheMatchAllowsFiring) {
  Planner p(InOpenView());
  p.match.couldFire = false;
  const std::vector<Call> calls = p.Turn();
  EXPECT_EQ(Count(calls, "Fire"), 0);
  ASSERT_EQ(p.match.queue.ActionCount(), 1u);
  p.match.queue.Update(0.0f, true);
  EXPECT_EQ(p.match.queue.ActionCount(), 1u);
  p.match.couldFire = true;
  p.match.queue.Update(0.0f, true);
  EXPECT_TRUE(p.match.queue.ActionArrayEmpty());
  EXPECT_EQ(Whats(p.match.calls), std::vector<std::string>{"Fire"});
}

TEST(Planner, TuningThatWouldDivideByZeroLeavesOutTheCannonOrTheWalk) {
  struct Case {
    const char* what;
    std::function<void(PlannerTuning&)> change;
    Snapshot (*fixture)();
    std::vector<std::string> expected;  // for the walled character; empty: the open view's check
  };
  const Case cases[] = {
      {"no working gravity", [](PlannerTuning& t) { t.shot.gravitateY = 0.4f; }, InOpenView, {}},
      {"gravity upward", [](PlannerTuning& t) { t.shot.gravitateY = 0.3f; }, InOpenView, {}},
      {"no speed range", [](PlannerTuning& t) { t.shot.maxCannonSpeed = t.shot.minCannonSpeed; }, InOpenView, {}},
      {"speed range reversed", [](PlannerTuning& t) { t.shot.maxCannonSpeed = 0.5f; }, InOpenView, {}},
      {"standing still", [](PlannerTuning& t) { t.walkingSpeed = 0.0f; }, Walled, {"Switch"}},
      {"walking backwards", [](PlannerTuning& t) { t.walkingSpeed = -1.0f; }, Walled, {"Switch"}},
      {"no walking scale", [](PlannerTuning& t) { t.walkSpeedScale = 0.0f; }, Walled, {"Switch"}},
      {"a walk beyond any turn", [](PlannerTuning& t) { t.walkingSpeed = 1e-30f; }, Boxed, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlannerTuning tuning = Tuning();
    c.change(tuning);
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      const std::vector<Call> calls = Planner(c.fixture(), seed, tuning).Turn();
      if (!c.expected.empty()) {
        EXPECT_EQ(Whats(calls), c.expected);
      } else if (c.fixture == InOpenView) {
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front().what, "Weapon3");  // the gun, as the cannon has no trajectories
        EXPECT_EQ(calls.back().what, "Fire");
      } else {
        EXPECT_EQ(Count(calls, IsWalk), 0);
        EXPECT_EQ(Count(calls, "Stop"), 0);
        EXPECT_EQ(calls.back().what, "Fire");
      }
    }
  }
}

TEST(Planner, WithoutAQueueOrACharacterToPlanForNothingIsQueued) {
  Random random(1);
  NullMatch bare;  // no command queue, no snapshot
  ActionGeneratorAI onBare(&bare, Tuning(), random);
  onBare.GenerateActions();
  EXPECT_EQ(onBare.AiPlayerIndex(), -1);

  PlannerMatch noSnapshot;
  ActionGeneratorAI onEmpty(&noSnapshot, Tuning(), random);
  onEmpty.GenerateActions();
  EXPECT_TRUE(noSnapshot.queue.ActionArrayEmpty());
  EXPECT_EQ(noSnapshot.snapshotsTaken, 1);

  for (int side : {-1, 2}) {
    Snapshot s = SameFloor();
    s.info->currentPlayerIndex = side;
    Planner p(s);
    EXPECT_TRUE(p.Turn().empty());
    EXPECT_FALSE(p.planner.HoldsSnapshot());
    EXPECT_EQ(p.planner.AiPlayerIndex(), -1);
  }
}
