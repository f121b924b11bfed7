#pragma once
// The game's tuning values: 135 floats with built-in defaults, overridden by "res/parameters.xml".
//
// Start-up order. Parameter::Instance() keeps the object in a function-local static, so the file
// is read the first time anybody asks for a value, whichever file that happens in; C++ runs that
// initialisation exactly once. File-level constants elsewhere (world, weapons, computer opponent)
// must NOT copy a value into a namespace-scope variable initialised from another file's object:
// the order of static initialisation across files is unspecified, and such a constant may be
// computed before the defaults are even set. Compute them through a function instead, e.g.
//
//     inline int MaxHurtValueTicks() {
//       static const int ticks = Parameter::ToCount(Parameter::Instance()->mHurValueItemLastSeconds * 60.0f);
//       return ticks;
//     }
//
// which reads the final value on first use and keeps it from then on.
#include <cstddef>
#include <functional>

class TiXmlHandle;

// Every key in field order with its default, as written in the tuning file. The default is
// kept as written so that the data generator prints exactly this text.
#define BRAK_PARAMETER_TABLE(X) \
  X(mTicksForDebug, 70) \
  X(mGravitateX, 0) \
  X(mGravitateY, 4) \
  X(mBrickRestitution, 0.3) \
  X(mBrickFriction, 0.3) \
  X(mCharacterLinearDamping, 1.5) \
  X(mCharacterRestitution, 0.3) \
  X(mCharacterFriction, 0.3) \
  X(mCharacterDensity, 0.7) \
  X(mBulletGrenadeRestitution, 0.3) \
  X(mBulletGrenadeFriction, 0.3) \
  X(mBulletGrenadeDensity, 1) \
  X(mBulletCannonRestitution, 0.3) \
  X(mBulletCannonFriction, 0.3) \
  X(mBulletCannonDensity, 1) \
  X(mBulletPricklyBallRestitution, 0.3) \
  X(mBulletPricklyBallFriction, 0.3) \
  X(mBulletPricklyBallDensity, 1) \
  X(mBulletNailRestitution, 0.25) \
  X(mBulletNailFriction, 0.3) \
  X(mBulletNailDensity, 1) \
  X(mBulletWormEggRestitution, 0.25) \
  X(mBulletWormEggFriction, 0.3) \
  X(mBulletWormEggDensity, 1) \
  X(mBulletWormRestitution, 0.25) \
  X(mBulletWormFriction, 0.3) \
  X(mBulletWormDensity, 1) \
  X(mBulletTreasureRestitution, 0.25) \
  X(mBulletTreasureFriction, 0.3) \
  X(mBulletTreasureDensity, 1) \
  X(mCameraFollowCharacterStep, 16) \
  X(mCameraFollowBulletStepNormal, 16) \
  X(mCameraFollowBulletStepQuick, 40) \
  X(mCameraScrollShowStep, 10) \
  X(mCameraZoomSpeed, 0.01) \
  X(mWalkingSpeed, 1) \
  X(mJumpSpeed, -4.6) \
  X(mCharacterOriginalLife, 1) \
  X(mHurtSpeedOntoBrick, 2.3) \
  X(mHurtLifeWhenHitOnBrick, 0.1) \
  X(mDelayToJump, 18) \
  X(mDelayToFireGrenade, 12) \
  X(mDelayToFireStick, 12) \
  X(mDelayToFireCannon, 6) \
  X(mDelayToFireGun, 6) \
  X(mDelayToFireBrickCreator, 12) \
  X(mDelayToFirePricklyBall, 12) \
  X(mDelayToFireBanana, 12) \
  X(mDelayToFireNail, 12) \
  X(mDelayToFireWorm, 12) \
  X(mDelayToFireExchange, 12) \
  X(mDelayToFireHadouken, 12) \
  X(mDelayToFireShoryuken, 12) \
  X(mDelayToFireBloodSucker, 12) \
  X(mDelayToFireFood, 12) \
  X(mTreasureProbability, 0.3) \
  X(mTreasureMinCount, 3) \
  X(mTreasureMaxCount, 6) \
  X(mInitMoneyForPlayer, 150) \
  X(mHurValueItemSpeed, 1.8) \
  X(mHurValueItemLastSeconds, 2.3) \
  X(mTicksEachTurn, 1800) \
  X(mExplodeDamageScaleOnCharacter, 0.3) \
  X(mExplodeDamageScaleOnBrick, 0.3) \
  X(mExplodeBurstScale, 0.1) \
  X(mBulletGrenadeMinSpeed, 1) \
  X(mBulletGrenadeMaxSpeed, 6) \
  X(mBulletGrenadeDelayTicks, 240) \
  X(mBulletGrenadePower, 0.8) \
  X(mBulletGrenadeExplodeScope, 1) \
  X(mBulletStickRotateSpeed, 0.2) \
  X(mBulletStickRotateLimit, 1.8324629) \
  X(mBulletStickDelayTicksAfterSwing, 60) \
  X(mBulletStickHurtValueOnCharacter, 0.1) \
  X(mBulletStickHurtValueOnBrick, 0.1) \
  X(mBulletStickHurtBurstScale, 0.1) \
  X(mBulletCannonRecoil, 1) \
  X(mBulletCannonMinSpeed, 1) \
  X(mBulletCannonMaxSpeed, 6) \
  X(mBulletCannonPower, 1) \
  X(mBulletCannonExplodeScope, 0.8) \
  X(mBulletGunSpeed, 0.1) \
  X(mBulletGunOriginalPower, 1) \
  X(mBulletGunHurtValueOnCharacterHead, 1.5) \
  X(mBulletGunCharacterHeadPosition, 0.12) \
  X(mBulletGunHurtValueOnCharacter, 0.33) \
  X(mBulletGunHurtValueOnBrick, 0.2) \
  X(mBulletGunHurtBurstScale, 0.1) \
  X(mHeavyExplodeHurtThreshold, 0.5) \
  X(mBulletBrickCreatorPower, 2) \
  X(mBulletPricklyBallMinSpeed, 2) \
  X(mBulletPricklyBallMaxSpeed, 8) \
  X(mBulletPricklyBallDelayTicks, 240) \
  X(mBulletPricklyBallHurtValueOnCharacter, 1) \
  X(mBulletBananaMinSpeed, 2) \
  X(mBulletBananaMaxSpeed, 8.5) \
  X(mBulletBananaLateralSpeed, 0.1) \
  X(mBulletBananaCentripetalForce, 0.01) \
  X(mBulletBananaAngleSpeed, 0.01) \
  X(mBulletBananaTurnAngle, 1) \
  X(mBulletBananaHurtValueOnCharacter, 0.5) \
  X(mBulletBananaHurtValueOnBrick, 0.2) \
  X(mBulletNailMinSpeed, 2) \
  X(mBulletNailMaxSpeed, 8) \
  X(mBulletNailCount, 4) \
  X(mBulletNailScatterScale, 0.1) \
  X(mBulletNailHurtValueOnCharacter, 0.5) \
  X(mBulletWormEggMinSpeed, 7) \
  X(mBulletWormEggMaxSpeed, 10) \
  X(mBulletWormEggDelayToFireWorm, 30) \
  X(mBulletWormCount, 4) \
  X(mBulletWormScatterScale, 0.1) \
  X(mBulletWormShootSpeed, 2) \
  X(mBulletWormCreepingSpeed, 0.2) \
  X(mBulletWormLivingTicks, 300) \
  X(mBulletWormHurtValueOnCharacter, 0.2) \
  X(mBulletHadoukenSpeed, 0.03) \
  X(mBulletHadoukenHurtValueOnCharacter, 1) \
  X(mBulletHadoukenHurtValueOnBrick, 0.2) \
  X(mBulletHadoukenHurtBurstScaleH, 0.3) \
  X(mBulletHadoukenHurtBurstScaleV, 0.05) \
  X(mBulletShoryukenJumpSpeed, -3.5) \
  X(mBulletShoryukenMoveSpeedH, 1.1) \
  X(mBulletShoryukenHurtValueOnCharacter, 1) \
  X(mBulletShoryukenHurtBurstScaleH, 0.3) \
  X(mBulletShoryukenHurtBurstScaleV, 0.05) \
  X(mBulletBloodSuckerBiasX, 0.13) \
  X(mBulletBloodSuckerHurtValueOnCharacter, 1.5) \
  X(mBulletFoodRecoverLifeValue, 1) \
  X(mBulletTreasureMinSpeed, 2) \
  X(mBulletTreasureMaxSpeed, 4) \
  X(mBulletTreasure01Value, 20) \
  X(mBulletTreasure02Value, 50) \
  X(mBulletTreasure03Value, 100) \
  X(mBulletTreasure04Value, 150)

class Parameter {
 public:
  static constexpr int kCount = 135;

  // The singleton: defaults, then "parameters.xml" in folder "res", read once on first use.
  static Parameter* Instance();

  // A fresh record holding the defaults; reads nothing (tests and tools use it directly).
  Parameter();

  // Reads a tuning file and applies every key it gives whose value Accepts takes. False when the
  // file cannot be opened; a damaged file, or one without the "parameters" root, changes nothing
  // and gives true.
  bool InitParameters(const char* fileName, const char* directory);
  // Applies the keys of a tuning file's text; damaged text changes nothing.
  void ParseParameters(const char* text);

  // The reader shared by every tuning file ("parameters.xml", "parameters_ai.xml"): root
  // "parameters" with one child element per key. apply is called with that root when the text is
  // whole and has it; damaged text, or text without the root, calls nothing. ReadTuningFile is
  // false only when the file cannot be opened; a file over the size limit applies nothing.
  using TuningApply = std::function<void(const TiXmlHandle& root)>;
  static bool ReadTuningFile(const char* fileName, const char* directory, const TuningApply& apply);
  static void ParseTuningText(const char* text, const TuningApply& apply);

  // True when the root holds a child element named exactly like the key whose attribute
  // "value" starts with a finite number; the number goes to value. Only the first element of
  // that name counts. Otherwise value is left alone.
  static bool FindAndGetParameter(const TiXmlHandle& root, const char* key, float& value);

  float GetBulletNailCount() const { return mBulletNailCount; }
  float GetBulletNailScatterScale() const { return mBulletNailScatterScale; }
  float GetBulletWormCount() const { return mBulletWormCount; }
  float GetBulletWormScatterScale() const { return mBulletWormScatterScale; }

  // Turns a value used as a count, an amount of money or a number of frames into an integer:
  // truncated toward zero, with values beyond the int range held at its ends.
  static int ToCount(float value);

  // The keys in field order, for readers that walk the whole table.
  struct Key {
    const char* name;
    float defaultValue;
    float Parameter::*field;
  };
  static const Key kKeys[kCount];

  // Values that would stop the game are refused, as non-finite ones are, and the key keeps its
  // value: a frame rate near zero never draws a frame, and a shot of millions of nails or worms
  // never ends. The frame rate is in frames per second, the counts per shot.
  static constexpr float kMinTicksForDebug = 10.0f;
  static constexpr float kMaxTicksForDebug = 1000.0f;
  static constexpr float kMaxBulletsPerShot = 32.0f;
  // Whether a value read for the field may replace the current one.
  static bool Accepts(float Parameter::*field, float value);

#define BRAK_PARAMETER_FIELD(name, value) float name;
  BRAK_PARAMETER_TABLE(BRAK_PARAMETER_FIELD)
#undef BRAK_PARAMETER_FIELD

 private:
  void ApplyKeys(const TiXmlHandle& root);
};
