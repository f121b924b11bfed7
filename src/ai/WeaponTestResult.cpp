/*
 * Scores weapon tests and decides which of two is better. IsBetterThan settles some pairs outright
 * and otherwise compares noisy scores. Because of the noise, two calls on the same pair may
 * disagree, so it cannot order a sort.
 */
#include "ai/WeaponTestResult.h"

#include "app/Random.h"

float WeaponTestResult::EvaluatingValueForReach(const ShotTuning& t) const {
  return hurtExpected * t.weightingCoefficientOfHurtExpected -
         (targetLife * t.weightingCoefficientOfTargetLife + distance * t.weightingCoefficientOfDistance);
}

float WeaponTestResult::EvaluatingValueForNotReach(const ShotTuning& t) const {
  return -distance * t.weightingCoefficientOfDistance - targetLife * t.weightingCoefficientOfTargetLife -
         mBulletNearestDistance * t.weightingCoefficientOfBulletNearestDistance;
}

bool WeaponTestResult::IsBetterThan(const WeaponTestResult& other, const ShotTuning& t, Random& random) const {
  if (reached != other.reached) return reached;
  float mine = 0.0f, theirs = 0.0f;
  if (reached) {
    mine = EvaluatingValueForReach(t);
    theirs = other.EvaluatingValueForReach(t);
  } else {
    // Decided before any draw, so a cannon against a gun leaves the generator where it was.
    if (weapon == kAIWeaponCannon && other.weapon == kAIWeaponGun) return true;
    if (weapon == kAIWeaponGun && other.weapon == kAIWeaponCannon) return false;
    mine = EvaluatingValueForNotReach(t);
    theirs = other.EvaluatingValueForNotReach(t);
  }
  const double k = t.evalutingRandomFactor;
  // Separate statements fix the draw order; the operands of one expression would not.
  const double mineRandom = k * random.Uniform();
  const double theirsRandom = k * random.Uniform();
  return mine + mineRandom > theirs + theirsRandom;
}
