/*
 * Works out, on a snapshot of the playground, which weapon a character should use against which
 * opponent and with what aim. For each living opponent the cannon, gun and stick tests fill in one
 * record, and the best result per target goes to the caller, who picks among the targets with the
 * same comparison. Cannon and gun follow the flight in small steps through the brick and character
 * lookups that the constructor sets up; the stick compares stretches of floor instead. y grows
 * downwards throughout, so upward speeds are negative.
 */
#include "ai/ShotEvaluator.h"
#include "engine/JConstants.h"

#include <cmath>

#include "app/Random.h"
#include "world/PlaygroundInfo.h"

namespace {

float Distance(float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  return std::sqrt(dx * dx + dy * dy);
}

bool IsLiving(const CharacterInfo& c) { return c.life > 0.0f && c.actived; }

// Cannon candidates aimed more than 30 degrees below the horizontal (between 30 and 150
// degrees) are not tried.
constexpr float kSteepestCannonAngle = 0.5235988f;
constexpr float kFlattestBackwardCannonAngle = 2.6179938f;
constexpr float kCannonTestStep = kFrameSeconds;
// The working gravity of the cannon test is the world's minus this.
constexpr float kCannonGravityAllowance = 0.4f;
// A gun line that meets a brick this near to the shooter gives no gun result.
constexpr float kGunNearestBrick = 1.2f;
// Margin added to the blast scope around the own side.
constexpr float kCannonSafetyMargin = 0.25f;
// How close in y the stick's target must stand, and how close the two walk scopes must agree.
constexpr float kStickTolerance = 0.001f;

}  // namespace

// The side's index is stored unchecked; the methods that look up a side test its range and answer
// a bad one with an empty list or a null pointer.
ShotEvaluator::ShotEvaluator(PlaygroundInfo& snapshot, int aiPlayerIndex, const ShotTuning& tuning, Random& random,
                             bool useCellIndex)
    : mSnapshot(snapshot),
      mAiPlayerIndex(aiPlayerIndex),
      mTuning(tuning),
      mRandom(random),
      mBricks(snapshot.bricks, useCellIndex),
      mCharacters(snapshot.players) {
  mBricks.CalculateBorder();
}

// The pointers lead into the player's own character list, so they hold only while that list is
// neither resized nor destroyed.
void ShotEvaluator::GetAllLivingCharactersByPlayerIndex(std::vector<CharacterInfo*>& characters,
                                                        int playerIndex) const {
  characters.clear();
  if (playerIndex < 0 || static_cast<size_t>(playerIndex) >= mSnapshot.players.size()) return;
  PlayerInfo* player = mSnapshot.players[static_cast<size_t>(playerIndex)].get();
  if (!player) return;
  for (CharacterInfo& c : player->characters)
    if (IsLiving(c)) characters.push_back(&c);
}

void ShotEvaluator::GetAllLivingTeamCharacters(std::vector<CharacterInfo*>& teamCharacters) const {
  GetAllLivingCharactersByPlayerIndex(teamCharacters, mAiPlayerIndex);
}

void ShotEvaluator::GetAllLivingOpponentCharacters(std::vector<CharacterInfo*>& opponentCharacters) const {
  GetAllLivingCharactersByPlayerIndex(opponentCharacters, OpponentPlayerIndex());
}

CharacterInfo* ShotEvaluator::GetCurrentCharacter() const {
  if (mAiPlayerIndex < 0 || static_cast<size_t>(mAiPlayerIndex) >= mSnapshot.players.size()) return nullptr;
  PlayerInfo* player = mSnapshot.players[static_cast<size_t>(mAiPlayerIndex)].get();
  if (!player || player->currentIndex < 0 || static_cast<size_t>(player->currentIndex) >= player->characters.size())
    return nullptr;
  return &player->characters[static_cast<size_t>(player->currentIndex)];
}

// Bricks are asked before characters, so a point inside a brick gives the brick's code whoever
// stands there. Touching the own side shares its code with leaving the test area, and both callers
// drop such a shot altogether.
int ShotEvaluator::JudgePoint(const CharacterInfo& currentCharacter, float x, float y) const {
  ++mPointsTested;
  const int type = mBricks.GetBrickTypeByXY(x, y);
  if (type != kAICellEmpty) return type;
  // A point that touches the own side stops the shot; one that touches only opponents (or an
  // opponent found first in side order) does not.
  if (mCharacters.GetPlayerIndexByCharacterXY(x, y, &currentCharacter) == mAiPlayerIndex) return kAICellOutside;
  return kAICellEmpty;
}

// Neither end is sampled: the last sample lies one to two steps short of the far end. A line of
// 10.5 steps gets 9 samples; one shorter than two steps gets none and counts as free.
int ShotEvaluator::TestHitByLine(const CharacterInfo& currentCharacter, float xFrom, float yFrom, float xTo,
                                 float yTo, float& xStopAt, float& yStopAt) const {
  xStopAt = xFrom;
  yStopAt = yFrom;
  const float dx = xTo - xFrom, dy = yTo - yFrom;
  const float direction = std::atan2(dy, dx);
  const float stepX = std::cos(direction) * kSafeStepForHitTest;
  const float stepY = std::sin(direction) * kSafeStepForHitTest;
  const float steps = std::floor(std::sqrt(dx * dx + dy * dy) / kSafeStepForHitTest);
  // Far ends are cut off: the samples leave the test area long before.
  const int64_t n = steps < 1e12f ? static_cast<int64_t>(steps) - 1 : int64_t{1000000000000};
  float x = xFrom, y = yFrom;
  for (int64_t k = 1; k <= n; ++k) {
    x += stepX;
    y += stepY;
    xStopAt = x;
    yStopAt = y;
    const int code = JudgePoint(currentCharacter, x, y);
    if (code != kAICellEmpty) return code;
  }
  return kAICellEmpty;
}

// Each step moves the point with the old speed and only then adds gravity, so the samples run
// slightly above the exact curve. The last sample falls on or just past the total time: 2.5 steps
// of time give 3 samples.
int ShotEvaluator::TestHitByParabola(const CharacterInfo& currentCharacter, float xFrom, float yFrom, float vx,
                                     float vy, float g, float totalTestTime, float timeStep, float& xStopAt,
                                     float& yStopAt) const {
  xStopAt = xFrom;
  yStopAt = yFrom;
  if (!(totalTestTime > 0.0f) || !(timeStep > 0.0f)) return kAICellEmpty;
  float x = xFrom, y = yFrom, t = totalTestTime;
  for (;;) {
    x += vx * timeStep;
    y += vy * timeStep;
    xStopAt = x;
    yStopAt = y;
    const int code = JudgePoint(currentCharacter, x, y);
    if (code != kAICellEmpty) return code;
    vy += g * timeStep;
    const float left = t - timeStep;
    // A step too small to change the remaining time would otherwise keep the loop running for
    // ever.
    if (!(left > 0.0f) || left == t) return kAICellEmpty;
    t = left;
  }
}

// Tries flight times from the shortest upwards and solves each for the launch speed that lands on
// the target, so the trajectories go from flat to high. Flights stopped by a brick are kept as
// near misses, in case none reaches.
bool ShotEvaluator::TestCannon(const CharacterInfo& currentCharacter, const CharacterInfo& targetCharacter,
                               WeaponTestResult& testResult) {
  const float x0 = currentCharacter.x, y0 = currentCharacter.y;
  const float dx = targetCharacter.x - x0, dy = targetCharacter.y - y0;
  if (std::sqrt(dx * dx + dy * dy) < mTuning.minCannonDist) return false;
  // A false return further down can leave this set. TestWeapons keeps the record only on true, and
  // the next test writes its own weapon first.
  testResult.weapon = kAIWeaponCannon;

  const float g = mTuning.gravitateY - kCannonGravityAllowance;
  const float minSpeed = mTuning.minCannonSpeed, maxSpeed = mTuning.maxCannonSpeed;
  // Tuning without a downward working gravity or without a speed range gives no trajectories
  // (and would divide by zero below).
  if (!(g > 0.0f) || !std::isfinite(g) || !(maxSpeed > minSpeed) || !(maxSpeed > 0.0f) || !std::isfinite(maxSpeed))
    return false;

  // The lowest row is the top of the area. With a working gravity of 10 and characters 5 m and 20
  // m below the top, the rise takes 1 s and the fall 2 s, so flights up to 3 s are tried.
  const float yTop = static_cast<float>(mBricks.minRow) * kAICellSize;
  // The flight of the trajectory whose apex touches the top of the test area; not a number when
  // a character stands above it.
  const float tMax = std::sqrt(2.0f * (y0 - yTop) / g) + std::sqrt(2.0f * (targetCharacter.y - yTop) / g);
  // No flight can be shorter, since the sideways speed alone would then exceed the maximum.
  float flightTime = std::fabs(dx) / maxSpeed;
  // A target straight above or below has dx 0; this floor keeps the divisions by T possible.
  if (flightTime < 0.000001f) flightTime = 0.000001f;
  // Negated so that a tMax that is not a number also ends the test here.
  if (!(flightTime <= tMax)) return false;

  std::vector<CharacterInfo*> team;
  GetAllLivingTeamCharacters(team);
  const float safeDistance = mTuning.cannonExplodeScope + kCannonSafetyMargin;
  // Halfway through, a flight is g T * T / 8 above the straight line to the target. Adding 8 steps
  // / g to the square of T therefore lifts that point by exactly one test step per trajectory.
  const float apexRise = 8.0f * kSafeStepForHitTest / g;

  std::vector<WeaponTestResult> candidates;
  while (flightTime <= tMax) {
    const float T = flightTime;
    flightTime = std::sqrt(apexRise + T * T);
    // Every later trajectory is faster still: |vy| >= g T / 2 - |dy| / T, which grows with T.
    if (static_cast<double>(g) * T / 2.0 - std::fabs(static_cast<double>(dy)) / T > maxSpeed * 1.000001 + 1e-6) break;
    const bool last = !(flightTime > T);  // no higher trajectory can be told apart

    // Solves dx = vx T and dy = vy T + g T * T / 2. For dx 4, dy 0, T 1 and g 10 this gives vx 4,
    // vy -5 and a speed of about 6.4; with a speed range of 2 to 10 the power is then 0.55.
    const float vx = dx / T;
    const float vy = dy / T - g * T / 2.0f;
    const float v = std::sqrt(vx * vx + vy * vy);
    if (minSpeed <= v && v <= maxSpeed) {
      const float angle = std::atan2(vy, vx);
      const float power = (v - minSpeed) / (maxSpeed - minSpeed);
      if (!(kSteepestCannonAngle < angle && angle < kFlattestBackwardCannonAngle)) {
        float hx = 0.0f, hy = 0.0f;
        // The speeds were solved from centre to centre, so starting at the aim centre shifts the
        // whole curve, its end included, by the same offset.
        const int code = TestHitByParabola(currentCharacter, x0, y0 + kAimCenterFromCharacterCenter, vx, vy, g, T,
                                           kCannonTestStep, hx, hy);
        // Copies the caller's record so that the target's distance and life go into the comparison
        // with each candidate.
        const auto addCandidate = [&](bool reached, float nearestDistance) {
          WeaponTestResult candidate = testResult;
          candidate.angle = angle;
          candidate.power = power;
          candidate.reached = reached;
          candidate.hurtExpected = reached ? mTuning.hurtExpectedByCannon : 0.0f;
          candidate.mBulletNearestDistance = nearestDistance;
          candidates.push_back(candidate);
        };
        if (code == kAICellEmpty) {
          addCandidate(true, 0.0f);
          break;  // the flattest trajectory that reaches ends the search
        }
        // Only a brick hit can become a near miss, and not when the blast could reach a living
        // character of the own side, the shooter among them.
        if (code != kAICellOutside) {
          bool nearOwnSide = false;
          for (const CharacterInfo* c : team)
            if (Distance(c->x, c->y, hx, hy) < safeDistance) nearOwnSide = true;
          if (!nearOwnSide) addCandidate(false, Distance(targetCharacter.x, targetCharacter.y, hx, hy));
        }
      }
    }
    if (last) break;
  }

  // A reaching flight comes last in the list, after the near misses of flatter ones, and still has
  // to win the comparison against them.
  WeaponTestResult best;
  if (!FindBestTestResult(candidates, best)) return false;
  testResult.reached = best.reached;
  testResult.angle = best.angle;
  testResult.power = best.power;
  testResult.hurtExpected = best.hurtExpected;
  testResult.mBulletNearestDistance = best.mBulletNearestDistance;
  return true;
}

bool ShotEvaluator::TestGun(const CharacterInfo& currentCharacter, const CharacterInfo& targetCharacter,
                            WeaponTestResult& testResult) {
  const float x0 = currentCharacter.x, y0 = currentCharacter.y;
  const float xt = targetCharacter.x, yt = targetCharacter.y;
  if (Distance(x0, y0, xt, yt) < kMinGunDist) return false;
  testResult.weapon = kAIWeaponGun;
  testResult.angle = std::atan2(yt - y0, xt - x0);
  testResult.power = 1.0f;
  // Two thirds of the way from the head line up to the top of the character.
  const float head = mTuning.gunCharacterHeadPosition;
  const float aimY = yt - head - (kHalfCharacterHeightForAI - head) * 2.0f / 3.0f;
  float px = 0.0f, py = 0.0f;
  const int code = TestHitByLine(currentCharacter, x0, y0 + kAimCenterFromCharacterCenter, xt, aimY, px, py);
  if (code == kAICellOutside) return false;
  if (code == kAICellEmpty) {
    testResult.reached = true;
    testResult.hurtExpected = mTuning.hurtExpectedByGun;
    testResult.mBulletNearestDistance = 0.0f;
    return true;
  }
  if (Distance(x0, y0, px, py) < kGunNearestBrick) return false;
  // Returning true only means there is a result to compare; reached tells whether the line got
  // through.
  testResult.reached = false;
  testResult.hurtExpected = 0.0f;
  testResult.mBulletNearestDistance = Distance(xt, yt, px, py);
  return true;
}

// Needs the target at the same height and on the same stretch of floor. Two stretches at one
// height have different ends, so equal walk scopes show that the shooter can walk up to the
// target.
bool ShotEvaluator::TestStick(const CharacterInfo& currentCharacter, const CharacterInfo& targetCharacter,
                              WeaponTestResult& testResult) {
  if (!(std::fabs(targetCharacter.y - currentCharacter.y) <= kStickTolerance)) return false;
  float left = 0.0f, right = 0.0f, targetLeft = 0.0f, targetRight = 0.0f;
  GetWalkScope(currentCharacter.x, currentCharacter.y, left, right);
  GetWalkScope(targetCharacter.x, targetCharacter.y, targetLeft, targetRight);
  if (!(std::fabs(left - targetLeft) <= kStickTolerance && std::fabs(right - targetRight) <= kStickTolerance))
    return false;
  if (HaveTeamMateNearTargetCharacter(currentCharacter, targetCharacter)) return false;
  // Angle and power keep whatever an earlier test left in the record; a stick plan reads only
  // stickTargetX.
  testResult.weapon = kAIWeaponStick;
  testResult.reached = true;
  testResult.hurtExpected = mTuning.hurtExpectedByStick;
  testResult.mBulletNearestDistance = 0.0f;
  testResult.stickTargetX = targetCharacter.x;
  return true;
}

bool ShotEvaluator::HaveTeamMateNearTargetCharacter(const CharacterInfo& currentCharacter,
                                                    const CharacterInfo& targetCharacter) const {
  std::vector<CharacterInfo*> team;
  GetAllLivingTeamCharacters(team);
  for (const CharacterInfo* c : team) {
    // The shooter is recognised by address, so callers must pass the snapshot's own character and
    // not a copy.
    if (c == &currentCharacter) continue;
    if (std::fabs(c->x - targetCharacter.x) < kHalfCharacterWidthForAI &&
        std::fabs(c->y - targetCharacter.y) < kHalfCharacterHeightForAI)
      return true;
  }
  return false;
}

bool ShotEvaluator::HaveDirectPath(const std::vector<WeaponTestResult>& testResultArray) {
  for (const WeaponTestResult& result : testResultArray)
    if (result.reached) return true;
  return false;
}

// An empty list leaves best untouched, and a single entry wins without a comparison.
bool ShotEvaluator::FindBestTestResult(const std::vector<WeaponTestResult>& testResultArray,
                                       WeaponTestResult& best) {
  if (testResultArray.empty()) return false;
  size_t bestIndex = 0;
  for (size_t i = 1; i < testResultArray.size(); ++i)
    if (testResultArray[i].IsBetterThan(testResultArray[bestIndex], mTuning, mRandom)) bestIndex = i;
  best = testResultArray[bestIndex];
  return true;
}

void ShotEvaluator::GetWalkScope(float pX, float pY, float& left, float& right) const {
  const int64_t col = AICellOf(pX);
  const int64_t row = AICellOf(pY) + 1;  // the floor under the character
  // A column is walkable when its floor cell holds a brick and the two cells above it are free
  // (empty or outside the test area).
  const auto walkable = [&](int64_t c) {
    return mBricks.GetBrickTypeByColRow(c, row) >= 0 && mBricks.GetBrickTypeByColRow(c, row - 1) < 0 &&
           mBricks.GetBrickTypeByColRow(c, row - 2) < 0;
  };
  // The character's own column is taken as given and the search starts beside it. From column 5
  // with 3 to 8 walkable, it stops at 2 and 9, and the scope runs from 3 to 8 cells; with no
  // walkable neighbour both ends coincide.
  int64_t c = col - 1;
  while (walkable(c)) --c;
  left = static_cast<float>(c + 1) * kAICellSize;
  c = col + 1;
  while (walkable(c)) ++c;
  right = static_cast<float>(c - 1) * kAICellSize;
}

// Appends at most one result per opponent and does not clear the list, so a caller looking again
// from a new place must empty it first.
void ShotEvaluator::TestWeapons(const CharacterInfo& currentCharacter, std::vector<WeaponTestResult>& testResultArray,
                                bool bStickOnly) {
  std::vector<CharacterInfo*> opponents;
  GetAllLivingOpponentCharacters(opponents);
  std::vector<WeaponTestResult> perTarget;
  for (const CharacterInfo* target : opponents) {
    WeaponTestResult record;
    record.distance = Distance(currentCharacter.x, currentCharacter.y, target->x, target->y);
    record.targetLife = target->life;
    perTarget.clear();
    if (!bStickOnly) {
      if (TestCannon(currentCharacter, *target, record)) perTarget.push_back(record);
      if (TestGun(currentCharacter, *target, record)) perTarget.push_back(record);
    }
    if (TestStick(currentCharacter, *target, record)) perTarget.push_back(record);
    WeaponTestResult best;
    if (FindBestTestResult(perTarget, best)) testResultArray.push_back(best);
  }
}
