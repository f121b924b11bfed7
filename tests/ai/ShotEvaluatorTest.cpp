// The shot evaluation on small snapshots: hit tests, the three weapon tests, the scoring and the
// choice, with and without the cell index.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Snapshot.h"
#include "ai/ParameterAI.h"
#include "ai/ShotEvaluator.h"
#include "app/Parameter.h"
#include "app/Random.h"

using aitest::Snapshot;
using aitest::StandingY;

namespace {

// The default tuning with the random term scaled by k (0 fixes the choice).
ShotTuning Tuning(float k = 0.0f) {
  ShotTuning t = ShotTuning::From(Parameter(), ParameterAI());
  t.evalutingRandomFactor = k;
  return t;
}

WeaponTestResult Result(WeaponType weapon, bool reached, float distance = 3.0f, float life = 1.0f,
                        float nearest = 0.0f) {
  WeaponTestResult r;
  r.weapon = weapon;
  r.reached = reached;
  r.distance = distance;
  r.targetLife = life;
  r.mBulletNearestDistance = nearest;
  if (reached) r.hurtExpected = weapon == kAIWeaponStick ? 2.0f : weapon == kAIWeaponGun ? 0.5f : 1.0f;
  return r;
}

// One evaluator over a snapshot for side 0, with its own fixed generator.
struct Evaluation {
  Random random{12345};
  ShotEvaluator evaluator;
  Evaluation(Snapshot& s, const ShotTuning& tuning = Tuning(), bool indexed = true)
      : evaluator(*s.info, 0, tuning, random, indexed) {}
};

// The shooter (side 0) on floor row 10 and one opponent on its floor, among the given bricks.
struct Duel {
  Snapshot s;
  std::unique_ptr<Evaluation> evaluation;
  Duel(const std::function<void(Snapshot&)>& bricks, int shooterCol, int targetCol, int targetFloor = 10,
       const ShotTuning& tuning = Tuning()) {
    bricks(s);
    s.Stand(0, shooterCol, 10);
    s.Stand(1, targetCol, targetFloor);
    evaluation = std::make_unique<Evaluation>(s, tuning);
  }
  const CharacterInfo& me() { return s.Character(0, 0); }
  const CharacterInfo& him() { return s.Character(1, 0); }
  ShotEvaluator& evaluator() { return evaluation->evaluator; }
  std::vector<WeaponTestResult> All(bool stickOnly = false) {
    std::vector<WeaponTestResult> results;
    evaluator().TestWeapons(me(), results, stickOnly);
    return results;
  }
};

}  // namespace

TEST(HitByLine, StopsAtTheFirstBrickOrAtTheOwnSideButPassesOpponents) {
  Snapshot s;
  s.HLine(10, 0, 30).Brick(12, 9, 7);
  const int shooter = s.Stand(0, 2, 10);
  const int mate = s.Stand(0, 20, 10);
  s.Stand(1, 6, 10);
  Evaluation e(s);
  const CharacterInfo& me = s.Character(0, shooter);
  const float y = me.y - 0.06f;
  float x = 0, yStop = 0;
  // Past the opponent at col 6 into the brick at col 12.
  EXPECT_EQ(e.evaluator.TestHitByLine(me, me.x, y, 5.0f, y, x, yStop), 7);
  EXPECT_EQ(AICellOf(x), 12);
  EXPECT_FLOAT_EQ(yStop, y);
  // Above the brick, up to the team mate at col 20.
  const float high = me.y - 1.0f;
  EXPECT_EQ(e.evaluator.TestHitByLine(me, me.x, high, s.Character(0, mate).x, s.Character(0, mate).y + 0.15f, x, yStop),
            kAICellOutside);
  EXPECT_NEAR(x, s.Character(0, mate).x, 0.14f + 1e-5f);
  // Leaving the test area (8 rows above the top brick).
  EXPECT_EQ(e.evaluator.TestHitByLine(me, me.x, y, me.x, -10.0f, x, yStop), kAICellOutside);
  EXPECT_LT(AICellOf(yStop), 9 - 8);
}

TEST(HitByLine, SamplesStopOneToTwoStepsShortOfTheEnd) {
  Snapshot s;
  s.HLine(10, 0, 30);
  const int shooter = s.Stand(0, 2, 10);
  const int mate = s.Stand(0, 20, 10);
  Evaluation e(s);
  const CharacterInfo& me = s.Character(0, shooter);
  const CharacterInfo& other = s.Character(0, mate);
  float x = 0, y = 0;
  // The mate's box reaches 0.14 m to its left; the last sample lies (length mod step) + 1 step
  // short of the end point, here the mate's centre.
  const float nearStart = other.x - 10.1f * kSafeStepForHitTest;   // last sample 1.1 steps short
  const float farStart = other.x - 10.9f * kSafeStepForHitTest;    // last sample 1.9 steps short
  EXPECT_EQ(e.evaluator.TestHitByLine(me, nearStart, other.y, other.x, other.y, x, y), kAICellOutside);
  EXPECT_EQ(e.evaluator.TestHitByLine(me, farStart, other.y, other.x, other.y, x, y), kAICellEmpty);
  EXPECT_NEAR(x, other.x - 1.9f * kSafeStepForHitTest, 1e-4);
  // Shorter than two steps: nothing is tested.
  const uint64_t before = e.evaluator.PointsTested();
  EXPECT_EQ(e.evaluator.TestHitByLine(me, me.x, me.y, me.x + 0.2f, me.y, x, y), kAICellEmpty);
  EXPECT_EQ(e.evaluator.PointsTested(), before);
}

TEST(HitByParabola, MovesWithTheVelocityOfTheStepBeforeGravity) {
  Snapshot s;
  s.HLine(10, 0, 30);
  const int shooter = s.Stand(0, 2, 10);
  Evaluation e(s);
  const CharacterInfo& me = s.Character(0, shooter);
  const float step = 1.0f / 60.0f;
  float x = 0, y = 0;
  EXPECT_EQ(e.evaluator.TestHitByParabola(me, 1.0f, 1.0f, 1.0f, 0.0f, 10.0f, 1.5f * step, step, x, y), kAICellEmpty);
  EXPECT_EQ(e.evaluator.PointsTested(), 2u);
  EXPECT_FLOAT_EQ(x, 1.0f + 2.0f * step);
  EXPECT_FLOAT_EQ(y, 1.0f + 10.0f * step * step);
  EXPECT_EQ(e.evaluator.TestHitByParabola(me, 1.0f, 1.0f, 1.0f, 0.0f, 10.0f, 0.0f, step, x, y), kAICellEmpty);
  EXPECT_EQ(e.evaluator.PointsTested(), 2u);
  // Falling onto the floor.
  EXPECT_EQ(e.evaluator.TestHitByParabola(me, 1.0f, 2.0f, 0.0f, 0.0f, 4.0f, 5.0f, step, x, y), 0);
  EXPECT_EQ(AICellOf(y), 10);
}

TEST(WalkScope, TheFloorRunsWhileEachColumnHasABrickWithTwoFreeCellsAbove) {
  Snapshot s;
  s.HLine(10, 0, 20).Brick(3, 9).Brick(15, 8).HLine(10, 24, 26);
  Evaluation e(s);
  float left = 0, right = 0;
  e.evaluator.GetWalkScope(8 * 0.32f, StandingY(10), left, right);
  EXPECT_FLOAT_EQ(left, 4 * 0.32f);    // col 3 has a brick just above its floor
  EXPECT_FLOAT_EQ(right, 14 * 0.32f);  // col 15 has one two cells above
  e.evaluator.GetWalkScope(25 * 0.32f, StandingY(10), left, right);
  EXPECT_FLOAT_EQ(left, 24 * 0.32f);
  EXPECT_FLOAT_EQ(right, 26 * 0.32f);
  // The own column is never examined: a character in mid-air has a scope of its own cell.
  e.evaluator.GetWalkScope(22 * 0.32f, StandingY(10), left, right);
  EXPECT_FLOAT_EQ(left, 22 * 0.32f);
  EXPECT_FLOAT_EQ(right, 22 * 0.32f);
}

TEST(ShotEvaluation, AnOpponentInOpenViewGetsTheFlattestReachingCannonShot) {
  Duel d([](Snapshot& s) { s.HLine(10, 0, 14).HLine(7, 20, 24); }, 5, 22, 7);
  const CharacterInfo& me = d.me();
  const CharacterInfo& him = d.him();

  // The first flight time whose launch speed lies within 1 to 6 m/s and whose angle is not more
  // than 30 degrees below the horizontal.
  const float g = 3.6f, dx = him.x - me.x, dy = him.y - me.y;
  const float yTop = (7 - 8) * 0.32f;
  const float tMax = std::sqrt(2 * (me.y - yTop) / g) + std::sqrt(2 * (him.y - yTop) / g);
  float expectedAngle = 0, expectedPower = -1;
  for (float T = std::fabs(dx) / 6.0f; T <= tMax; T = std::sqrt(8 * kSafeStepForHitTest / g + T * T)) {
    const float vx = dx / T, vy = dy / T - g * T / 2, v = std::sqrt(vx * vx + vy * vy);
    const float angle = std::atan2(vy, vx);
    if (v < 1 || v > 6 || (angle > 0.5235988f && angle < 2.6179938f)) continue;
    expectedAngle = angle;
    expectedPower = (v - 1) / 5;
    break;
  }
  ASSERT_GE(expectedPower, 0.0f);

  WeaponTestResult cannon;
  ASSERT_TRUE(d.evaluator().TestCannon(me, him, cannon));
  EXPECT_TRUE(cannon.reached);
  EXPECT_EQ(cannon.weapon, kAIWeaponCannon);
  EXPECT_EQ(cannon.hurtExpected, 1.0f);
  EXPECT_EQ(cannon.mBulletNearestDistance, 0.0f);
  EXPECT_FLOAT_EQ(cannon.angle, expectedAngle);
  EXPECT_FLOAT_EQ(cannon.power, expectedPower);

  WeaponTestResult gun;
  ASSERT_TRUE(d.evaluator().TestGun(me, him, gun));
  EXPECT_TRUE(gun.reached);
  EXPECT_EQ(gun.hurtExpected, 0.5f);
  EXPECT_FLOAT_EQ(gun.angle, std::atan2(dy, dx));
  EXPECT_EQ(gun.power, 1.0f);

  WeaponTestResult stick;
  EXPECT_FALSE(d.evaluator().TestStick(me, him, stick));  // another floor

  std::vector<WeaponTestResult> results = d.All();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].weapon, kAIWeaponCannon);  // 10 beats the gun's 5
  EXPECT_TRUE(results[0].reached);
  EXPECT_FLOAT_EQ(results[0].distance, std::sqrt(dx * dx + dy * dy));
  EXPECT_EQ(results[0].targetLife, 1.0f);
  EXPECT_TRUE(ShotEvaluator::HaveDirectPath(results));

  // Stick-only passes test nothing else.
  EXPECT_TRUE(d.All(true).empty());
}

TEST(ShotEvaluation, AnOpponentBehindAWallIsLobbedAtAndTheGunMisses) {
  Duel d([](Snapshot& s) { s.HLine(10, 0, 25).VLine(10, 6, 9); }, 5, 15);
  WeaponTestResult gun;
  ASSERT_TRUE(d.evaluator().TestGun(d.me(), d.him(), gun));
  EXPECT_FALSE(gun.reached);
  EXPECT_EQ(gun.hurtExpected, 0.0f);
  // The line stops in the wall's left cells, 1.6 to 1.8 m from the target.
  EXPECT_GT(gun.mBulletNearestDistance, 1.55f);
  EXPECT_LT(gun.mBulletNearestDistance, 1.85f);

  WeaponTestResult stick;
  EXPECT_FALSE(d.evaluator().TestStick(d.me(), d.him(), stick));  // the wall cuts the floor

  const std::vector<WeaponTestResult> results = d.All();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].weapon, kAIWeaponCannon);
  EXPECT_TRUE(results[0].reached);
  EXPECT_LT(results[0].angle, -0.5f);  // a lob, aimed well above the horizontal

  // A wall within 1.2 m of the shooter gives no gun result at all.
  Duel near([](Snapshot& s) { s.HLine(10, 0, 25).VLine(8, 6, 9); }, 5, 15);
  EXPECT_FALSE(near.evaluator().TestGun(near.me(), near.him(), gun));
}

TEST(ShotEvaluation, AnOpponentWithinStickReachIsStruckUnlessAMateStandsThere) {
  Duel d([](Snapshot& s) { s.HLine(10, 0, 20); }, 5, 7);
  WeaponTestResult cannon;
  EXPECT_FALSE(d.evaluator().TestCannon(d.me(), d.him(), cannon));  // nearer than 0.8 m
  std::vector<WeaponTestResult> results = d.All();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].weapon, kAIWeaponStick);
  EXPECT_TRUE(results[0].reached);
  EXPECT_EQ(results[0].hurtExpected, 2.0f);
  EXPECT_EQ(results[0].stickTargetX, d.him().x);

  // A team mate 0.1 m from the target rules the stick out; the gun still reaches past it.
  Snapshot crowded;
  crowded.HLine(10, 0, 20);
  crowded.Stand(0, 5, 10);
  crowded.At(0, 7 * 0.32f + 0.1f, StandingY(10));
  crowded.Stand(1, 7, 10);
  Evaluation c(crowded);
  results.clear();
  c.evaluator.TestWeapons(crowded.Character(0, 0), results, false);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].weapon, kAIWeaponGun);
  EXPECT_TRUE(results[0].reached);

  // 0.3 m away: no gun either (nearer than 0.33 m), the stick alone.
  Snapshot close;
  close.HLine(10, 0, 20);
  close.Stand(0, 5, 10);
  close.At(1, 5 * 0.32f + 0.3f, StandingY(10));
  Evaluation k(close);
  WeaponTestResult gun;
  EXPECT_FALSE(k.evaluator.TestGun(close.Character(0, 0), close.Character(1, 0), gun));
  results.clear();
  k.evaluator.TestWeapons(close.Character(0, 0), results, false);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].weapon, kAIWeaponStick);
}

TEST(ShotEvaluation, AnOpponentOutOfReachOfAllThreeGetsTheBestCannonMiss) {
  Duel d([](Snapshot& s) { s.HLine(10, 0, 25).VLine(13, 7, 9).VLine(17, 7, 9).HLine(6, 13, 17); }, 5, 15);
  WeaponTestResult gun;
  ASSERT_TRUE(d.evaluator().TestGun(d.me(), d.him(), gun));
  EXPECT_FALSE(gun.reached);
  const std::vector<WeaponTestResult> results = d.All();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].weapon, kAIWeaponCannon);  // a cannon miss beats a gun miss
  EXPECT_FALSE(results[0].reached);
  EXPECT_EQ(results[0].hurtExpected, 0.0f);
  // The box is 5 cells wide: the nearest stop lies on it, under 1 m from the target.
  EXPECT_GT(results[0].mBulletNearestDistance, 0.3f);
  EXPECT_LT(results[0].mBulletNearestDistance, 1.0f);
  EXPECT_FALSE(ShotEvaluator::HaveDirectPath(results));
}

TEST(ShotEvaluation, ShotsThatWouldBlastTheOwnSideAreNeverProposed) {
  // The shooter stands in a small closed box: every trajectory and the gun line end in it.
  Duel d([](Snapshot& s) { s.HLine(10, 0, 25).VLine(3, 7, 9).VLine(7, 7, 9).HLine(6, 3, 7); }, 5, 20);
  WeaponTestResult result;
  EXPECT_FALSE(d.evaluator().TestCannon(d.me(), d.him(), result));
  EXPECT_FALSE(d.evaluator().TestGun(d.me(), d.him(), result));
  EXPECT_TRUE(d.All().empty());
  EXPECT_FALSE(ShotEvaluator::HaveDirectPath(d.All()));
}

TEST(ShotEvaluation, WithoutBricksNothingButTheStickIsTested) {
  Snapshot s;
  s.At(0, 1.0f, 1.0f);
  s.At(1, 4.0f, 1.0f);
  Evaluation e(s);
  WeaponTestResult result;
  EXPECT_FALSE(e.evaluator.TestCannon(s.Character(0, 0), s.Character(1, 0), result));
  EXPECT_FALSE(e.evaluator.TestGun(s.Character(0, 0), s.Character(1, 0), result));
}

TEST(ShotEvaluation, OnlyLivingActivatedOpponentsAreTargets) {
  Snapshot s;
  s.HLine(10, 0, 40);
  s.Stand(0, 5, 10);
  s.Stand(1, 15, 10, 0.0f);                  // dead
  const int sleeping = s.Stand(1, 20, 10);   // not activated
  s.Stand(1, 25, 10, 0.4f);
  s.Character(1, sleeping).actived = false;
  Evaluation e(s);
  std::vector<CharacterInfo*> opponents;
  e.evaluator.GetAllLivingOpponentCharacters(opponents);
  ASSERT_EQ(opponents.size(), 1u);
  EXPECT_EQ(opponents[0], &s.Character(1, 2));
  std::vector<WeaponTestResult> results;
  e.evaluator.TestWeapons(s.Character(0, 0), results, false);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].targetLife, 0.4f);
  EXPECT_EQ(e.evaluator.GetCurrentCharacter(), &s.Character(0, 0));
  // The planned side can be side 1: side 0 is then the opponent.
  Random random(1);
  ShotEvaluator other(*s.info, 1, Tuning(), random);
  other.GetAllLivingOpponentCharacters(opponents);
  ASSERT_EQ(opponents.size(), 1u);
  EXPECT_EQ(opponents[0], &s.Character(0, 0));
}

TEST(ShotEvaluation, TuningWithoutGravityOrSpeedRangeGivesNoCannonShot) {
  Duel control([](Snapshot& s) { s.HLine(10, 0, 30); }, 5, 20);
  WeaponTestResult shot;
  EXPECT_TRUE(control.evaluator().TestCannon(control.me(), control.him(), shot));
  struct Case { float gravity, minSpeed, maxSpeed; };
  const Case cases[] = {{0.4f, 1, 6}, {0.0f, 1, 6}, {-3.0f, 1, 6}, {4, 6, 6}, {4, 7, 6}, {4, -1, 0}};
  for (const Case& c : cases) {
    ShotTuning t = Tuning();
    t.gravitateY = c.gravity;
    t.minCannonSpeed = c.minSpeed;
    t.maxCannonSpeed = c.maxSpeed;
    Duel d([](Snapshot& s) { s.HLine(10, 0, 30); }, 5, 20, 10, t);
    WeaponTestResult result;
    EXPECT_FALSE(d.evaluator().TestCannon(d.me(), d.him(), result)) << c.gravity << " " << c.maxSpeed;
  }
}

TEST(WeaponTestResult, AReachingResultAlwaysBeatsOneThatDoesNotWithoutADraw) {
  const ShotTuning t = Tuning(18.0f);
  Random random(99);
  const WeaponTestResult hit = Result(kAIWeaponGun, true, 30.0f, 5.0f);
  const WeaponTestResult miss = Result(kAIWeaponCannon, false, 0.5f, 0.1f);
  EXPECT_TRUE(hit.IsBetterThan(miss, t, random));
  EXPECT_FALSE(miss.IsBetterThan(hit, t, random));
  // Between two misses the cannon beats the gun whatever their values.
  const WeaponTestResult gunMiss = Result(kAIWeaponGun, false, 0.5f, 0.1f, 0.0f);
  const WeaponTestResult cannonMiss = Result(kAIWeaponCannon, false, 30.0f, 5.0f, 9.0f);
  EXPECT_TRUE(cannonMiss.IsBetterThan(gunMiss, t, random));
  EXPECT_FALSE(gunMiss.IsBetterThan(cannonMiss, t, random));
  EXPECT_EQ(random.State(), 99u);
}

TEST(WeaponTestResult, ScoresFollowTheWeightsAndTheRandomTermIsDrawnForEachSideInTurn) {
  const ShotTuning fixed = Tuning(0.0f);
  const WeaponTestResult stick = Result(kAIWeaponStick, true, 1.0f);
  const WeaponTestResult cannon = Result(kAIWeaponCannon, true, 1.0f);
  EXPECT_FLOAT_EQ(stick.EvaluatingValueForReach(fixed), 20.0f - 10.0f - 1.0f);
  EXPECT_FLOAT_EQ(Result(kAIWeaponGun, false, 2.0f, 0.5f, 1.5f).EvaluatingValueForNotReach(fixed),
                  -2.0f - 5.0f - 7.5f);
  Random random(5);
  EXPECT_TRUE(stick.IsBetterThan(cannon, fixed, random));
  EXPECT_FALSE(cannon.IsBetterThan(stick, fixed, random));
  EXPECT_FALSE(cannon.IsBetterThan(cannon, fixed, random));  // strictly better only
  EXPECT_TRUE(Result(kAIWeaponGun, false, 2.0f, 1.0f, 1.0f)
                  .IsBetterThan(Result(kAIWeaponGun, false, 2.0f, 1.0f, 1.5f), fixed, random));

  // With the random term: the first draw goes to this result, the second to the other.
  const ShotTuning t = Tuning(18.0f);
  const WeaponTestResult a = Result(kAIWeaponCannon, true, 2.0f);
  const WeaponTestResult b = Result(kAIWeaponStick, true, 6.0f);  // 6 ahead of a before the random term
  int aWins = 0;
  for (uint32_t i = 1; i <= 400; ++i) {
    const uint32_t seed = i * 2654435761u;
    Random r(seed), copy(seed);
    const double ra = 18.0 * copy.Uniform(), rb = 18.0 * copy.Uniform();
    const bool expected = a.EvaluatingValueForReach(t) + ra > b.EvaluatingValueForReach(t) + rb;
    EXPECT_EQ(a.IsBetterThan(b, t, r), expected) << seed;
    EXPECT_EQ(r.State(), copy.State());
    aWins += expected;
  }
  EXPECT_GT(aWins, 60);
  EXPECT_LT(aWins, 200);
}

TEST(WeaponTestResult, EqualScoresWinAboutHalfOfTheComparisons) {
  const ShotTuning t = Tuning(18.0f);
  Random random(2024);
  const WeaponTestResult a = Result(kAIWeaponGun, true), b = Result(kAIWeaponGun, true);
  int wins = 0;
  for (int i = 0; i < 4000; ++i) wins += a.IsBetterThan(b, t, random);
  EXPECT_GT(wins, 1800);
  EXPECT_LT(wins, 2200);
}

TEST(FindBestTestResult, LaterResultsReplaceTheBestOnlyWhenStrictlyBetter) {
  Snapshot s;
  Evaluation e(s);
  WeaponTestResult best;
  EXPECT_FALSE(e.evaluator.FindBestTestResult({}, best));
  std::vector<WeaponTestResult> list = {Result(kAIWeaponGun, true), Result(kAIWeaponStick, true),
                                        Result(kAIWeaponCannon, true), Result(kAIWeaponStick, true)};
  list[1].stickTargetX = 1.0f;
  list[3].stickTargetX = 3.0f;
  ASSERT_TRUE(e.evaluator.FindBestTestResult(list, best));
  EXPECT_EQ(best.weapon, kAIWeaponStick);
  EXPECT_EQ(best.stickTargetX, 1.0f);  // the tie keeps the earlier one
}

namespace {

// A random snapshot: a few floors, scattered bricks (some sharing a cell), characters on the
// floors and in the air, some dead or asleep.
void RandomSnapshot(Random& r, Snapshot& s) {
  const int floors = 1 + r.Choose(4);
  for (int f = 0; f < floors; ++f) {
    const int row = 4 + r.Choose(14), first = r.Choose(30);
    s.HLine(row, first, first + 3 + r.Choose(25), r.Choose(34));
  }
  const int scattered = r.Choose(60);
  for (int i = 0; i < scattered; ++i) s.Brick(r.Choose(60), r.Choose(22), r.Choose(34));
  const int shared = r.Choose(10);
  for (int i = 0; i < shared; ++i) {
    const BrickInfo b = s.info->bricks[r.Choose(static_cast<int>(s.info->bricks.size()))];
    s.Brick(b.col, b.row, r.Choose(34));
  }
  for (int side = 0; side < 2; ++side) {
    const int count = 1 + r.Choose(4);
    for (int i = 0; i < count; ++i) {
      if (r.Choose(4) == 0) {
        s.At(side, r.Choose(2000) / 100.0f, r.Choose(700) / 100.0f);
      } else {
        const BrickInfo b = s.info->bricks[r.Choose(static_cast<int>(s.info->bricks.size()))];
        s.Stand(side, b.col, b.row);
      }
      CharacterInfo& c = s.info->players[side]->characters.back();
      if (r.Choose(8) == 0) c.life = 0.0f;
      if (r.Choose(8) == 0) c.actived = false;
      if (r.Choose(3) == 0) c.life = 0.1f + r.Choose(90) / 100.0f;
    }
  }
}

void ExpectSame(const std::vector<WeaponTestResult>& a, const std::vector<WeaponTestResult>& b, int round) {
  ASSERT_EQ(a.size(), b.size()) << round;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].reached, b[i].reached) << round;
    EXPECT_EQ(a[i].weapon, b[i].weapon) << round;
    EXPECT_EQ(a[i].angle, b[i].angle) << round;
    EXPECT_EQ(a[i].power, b[i].power) << round;
    EXPECT_EQ(a[i].mBulletNearestDistance, b[i].mBulletNearestDistance) << round;
    EXPECT_EQ(a[i].hurtExpected, b[i].hurtExpected) << round;
    EXPECT_EQ(a[i].distance, b[i].distance) << round;
    EXPECT_EQ(a[i].stickTargetX, b[i].stickTargetX) << round;
  }
}

}  // namespace

TEST(ShotEvaluation, TheCellIndexMakesTheSameChoiceAsTheScan) {
  Random generator(31337);
  int reached = 0, missed = 0, sticks = 0, empty = 0;
  for (int round = 0; round < 150; ++round) {
    Snapshot s;
    RandomSnapshot(generator, s);
    const ShotTuning t = Tuning(18.0f);  // the random term on, drawn alike
    for (int side = 0; side < 2; ++side) {
      for (const CharacterInfo& shooter : s.info->players[side]->characters) {
        const uint32_t seed = static_cast<uint32_t>(round * 16 + side);
        Random ra(seed), rb(seed);
        ShotEvaluator indexed(*s.info, side, t, ra, true), scanned(*s.info, side, t, rb, false);
        for (bool stickOnly : {false, true}) {
          std::vector<WeaponTestResult> a, b;
          indexed.TestWeapons(shooter, a, stickOnly);
          scanned.TestWeapons(shooter, b, stickOnly);
          ExpectSame(a, b, round);
          WeaponTestResult bestA, bestB;
          const bool hasA = indexed.FindBestTestResult(a, bestA), hasB = scanned.FindBestTestResult(b, bestB);
          ASSERT_EQ(hasA, hasB);
          if (hasA) ExpectSame({bestA}, {bestB}, round);
          if (!hasA) ++empty;
          else if (bestA.weapon == kAIWeaponStick) ++sticks;
          else if (bestA.reached) ++reached;
          else ++missed;
        }
        EXPECT_EQ(ra.State(), rb.State()) << round;
        EXPECT_EQ(indexed.PointsTested(), scanned.PointsTested()) << round;
      }
    }
  }
  // The generated snapshots cover every kind of outcome.
  EXPECT_GT(reached, 20);
  EXPECT_GT(missed, 20);
  EXPECT_GT(sticks, 20);
  EXPECT_GT(empty, 20);
}
