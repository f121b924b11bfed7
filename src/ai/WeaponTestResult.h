#pragma once
// The outcome of testing one weapon against one target, and how two outcomes are compared.
#include "ai/AIConstants.h"

class Random;

struct WeaponTestResult {
  bool reached = false;               // the shot reaches the target (the stick: it can be used)
  float mBulletNearestDistance = 0;   // a miss: from the target's centre to where the shot stops
  WeaponType weapon = kAIWeaponCannon;
  float angle = 0;                    // radians, 0 right, positive below the horizontal
  float power = 0;                    // 0 to 1
  float hurtExpected = 0;             // the weapon's expected hurt when reached, else 0
  float distance = 0;                 // shooter's centre to target's centre
  float targetLife = 0;
  float stickTargetX = 0;             // the stick: the target's x

  // Whether this result is better than the other. A result that reaches beats one that does
  // not; two that reach compare their scores, two that do not prefer the cannon to the gun and
  // otherwise compare EvaluatingValueForNotReach. Where scores are compared, each side gets
  // K x r added (K the evaluating random factor, r a fresh uniform draw from random, first for
  // this result, then for the other); no other case draws.
  bool IsBetterThan(const WeaponTestResult& anotherWeaponTestResult, const ShotTuning& tuning,
                    Random& random) const;
  // The score of a result that reaches, without the random term.
  float EvaluatingValueForReach(const ShotTuning& tuning) const;
  // The score of a result that does not reach, without the random term.
  float EvaluatingValueForNotReach(const ShotTuning& tuning) const;
};
