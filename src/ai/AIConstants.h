#pragma once
// Fixed measures of the computer opponent (metres, y growing downward) and the tuning values its
// shot evaluation works with.
#include <cstdint>

#include "world/Character.h"
#include "world/Physics.h"
#include "world/WeaponInfo.h"

class Parameter;
class ParameterAI;

// The weapons the evaluation proposes.
constexpr WeaponType kAIWeaponCannon = kWeaponCannon;
constexpr WeaponType kAIWeaponGrenade = kWeaponGrenade;
constexpr WeaponType kAIWeaponStick = kWeaponStick;
constexpr WeaponType kAIWeaponGun = kWeaponGun;

// Half width of a character in every character test.
constexpr float kHalfCharacterWidthForAI = 0.14f;
// Half height: the gun's aim point and the test for a team mate near the target.
constexpr float kHalfCharacterHeightForAI = 0.23f;
// Height of the region, from a character's centre downward, in which a point touches it.
constexpr float kFullCharacterHeightForAI = 0.46f;
// Every tested shot starts where a character aims from: kAimCenterFromCharacterCenter (y) from
// the shooter's centre, 0.06 above it. The aim vector of a shot power is kAimArrowLength x power
// + kAimArrowDistFromCenter long (both from the character).

// The gun is not tried on a target whose centre is nearer than this.
constexpr float kMinGunDist = 0.33f;
// A third of a cell: step of the straight-line test, and the rise in apex height between
// successive cannon trajectories.
constexpr float kSafeStepForHitTest = 0.10666667f;
// The cell size in metres; kPhysicalWorldScale (pixels per metre) with the cell of 32 pixels
// turns world positions into cells.
constexpr float kAICellSize = 0.32f;

// Codes of the brick lookups and hit tests besides a BrickType: a clear cell or path, and a cell
// outside the test area (for the hit tests also a path that touches the own side).
constexpr int kAICellEmpty = -1;
constexpr int kAICellOutside = -2;

// The tuning values the shot evaluation reads, gathered from both tuning records.
struct ShotTuning {
  // From the computer opponent's tuning.
  float weightingCoefficientOfDistance;
  float weightingCoefficientOfTargetLife;
  float weightingCoefficientOfBulletNearestDistance;
  float weightingCoefficientOfHurtExpected;
  float hurtExpectedByGun;
  float hurtExpectedByCannon;
  float hurtExpectedByStick;
  float evalutingRandomFactor;
  // From the game's tuning.
  float minCannonDist;          // mBulletCannonExplodeScope: no cannon on a nearer target
  float gravitateY;             // the cannon's working gravity is this minus 0.4
  float cannonExplodeScope;     // a miss this near (+0.25) to the own side is never taken
  float gunCharacterHeadPosition;
  float minCannonSpeed;
  float maxCannonSpeed;

  static ShotTuning From(const Parameter& parameters, const ParameterAI& parametersAI);
  // The values of the two singletons, taken on first use and kept from then on (neither file is
  // read again after start-up).
  static const ShotTuning& Game();
};
