/*
 * Gathers the numbers the shot evaluation reads from two tuning records into one flat copy. From
 * copies out of the pair it is given, while Game does so once from the singletons and then returns
 * the same object.
 */
#include "ai/AIConstants.h"

#include "ai/ParameterAI.h"
#include "app/Parameter.h"

ShotTuning ShotTuning::From(const Parameter& p, const ParameterAI& ai) {
  ShotTuning t;
  t.weightingCoefficientOfDistance = ai.mWeightingCoefficientOfDistance;
  t.weightingCoefficientOfTargetLife = ai.mWeightingCoefficientOfTargetLife;
  t.weightingCoefficientOfBulletNearestDistance = ai.mWeightingCoefficientOfBulletNearestDistance;
  t.weightingCoefficientOfHurtExpected = ai.mWeightingCoefficientOfHurtExpected;
  t.hurtExpectedByGun = ai.mHurtExpectedByGun;
  t.hurtExpectedByCannon = ai.mHurtExpectedByCannon;
  t.hurtExpectedByStick = ai.mHurtExpectedByStick;
  t.evalutingRandomFactor = ai.mEvalutingRandomFactor;
  t.minCannonDist = p.mBulletCannonExplodeScope;
  t.gravitateY = p.mGravitateY;
  t.cannonExplodeScope = p.mBulletCannonExplodeScope;
  t.gunCharacterHeadPosition = p.mBulletGunCharacterHeadPosition;
  t.minCannonSpeed = p.mBulletCannonMinSpeed;
  t.maxCannonSpeed = p.mBulletCannonMaxSpeed;
  return t;
}

const ShotTuning& ShotTuning::Game() {
  // Both singletons must hold their final values before the first call, since a later change to
  // them does not reach this copy.
  static const ShotTuning tuning = From(*Parameter::Instance(), *ParameterAI::Instance());
  return tuning;
}
