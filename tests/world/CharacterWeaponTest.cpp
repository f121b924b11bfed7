// The character's weapon half at the match's fixed step: the aim vector and its power, the aim
// kinds and pointer aiming, the power button, the change of weapon, the fire sequence with its
// weapon conditions, the exact frame of the shot, the shots of a turn and the turn timer.
#include <gtest/gtest.h>

#include <cmath>

#include "SideMatch.h"
#include "engine/JConstants.h"

namespace {

constexpr float kStandY = 10 * 0.32f - 0.16f - 0.3f;  // spawn just above a floor on row 10

// The current character of a new side of the type in the match, settled on the floor at x
// with the weapon.
Character* ReadyIn(SideMatch& match, WeaponType weapon, PlayerType type, float x, Player** sideOut = nullptr) {
  Player* side = match.AddPlayer(type);
  Character* c = match.AddTo(side, x, kStandY);
  side->SwitchToNextCharacter();
  match.mResultGetCurrentCharacter = c;
  match.Frames(60);
  c->SetWeaponType(weapon, false);
  if (sideOut) *sideOut = side;
  return c;
}

class CharacterWeaponTest : public ::testing::Test {
 protected:
  void SetUp() override { mMatch.AddFloor(0, 10, 30); }

  Character* Ready(WeaponType weapon, PlayerType type = kPlayerLocal, float x = 2.0f) {
    return ReadyIn(mMatch, weapon, type, x, &mSide);
  }
  // Frames until the next shot reaches the match; -1 when none comes within the limit.
  int FramesToShot(int limit = 100) {
    const size_t before = mMatch.mShots.size();
    for (int n = 1; n <= limit; ++n) {
      mMatch.Frame();
      if (mMatch.mShots.size() > before) return n;
    }
    return -1;
  }

  SideMatch mMatch;
  Player* mSide = nullptr;
};

TEST_F(CharacterWeaponTest, AimVectorIsHeldWithinTheWeaponsPowerRange) {
  const struct {
    WeaponType weapon;
    float x, y;    // asked
    float ex, ey;  // kept
    bool facingLeft;
  } cases[] = {
      {kWeaponCannon, 0.6f, -0.6f, 0.6f, -0.6f, false},
      {kWeaponCannon, 0.0f, 0.0f, 0.3f, 0.0f, false},  // length 0: angle 0, the shortest arrow
      {kWeaponCannon, -3.0f, 0.0f, -1.5f, 0.0f, true},  // beyond power 1
      {kWeaponGun, 0.6f, 0.0f, 1.5f, 0.0f, false},      // the gun only has power 1
      {kWeaponBrickCreator, 2.0f, 0.0f, 1.26f, 0.0f, false},  // at most 0.8
      {kWeaponBrickCreator, 0.0f, -0.1f, 0.0f, -0.3f, false},
      {kWeaponStick, 2.0f, 0.0f, 2.0f, 0.0f, false},     // no aim: kept as it is
      {kWeaponExchange, -3.0f, 1.0f, -3.0f, 1.0f, true},  // a point: kept as it is
  };
  for (const auto& k : cases) {
    SideMatch match;
    Character c(&match, &match.mB2World, kCharacterType1, 100.0f, 100.0f);
    c.SetWeaponType(k.weapon, false);
    c.SetTarget(k.x, k.y);
    EXPECT_NEAR(c.GetTargetX(), k.ex, 1e-5f) << k.weapon << " " << k.x << "," << k.y;
    EXPECT_NEAR(c.GetTargetY(), k.ey, 1e-5f) << k.weapon << " " << k.x << "," << k.y;
    EXPECT_EQ(c.IsFacingLeft(), k.facingLeft) << k.weapon;
  }
}

TEST_F(CharacterWeaponTest, AngleAndPowerGiveTheVectorAndBack) {
  float x, y;
  Character::GetTargetByAngleAndPower(0.0f, 1.0f, x, y);
  EXPECT_FLOAT_EQ(x, 1.5f);
  EXPECT_FLOAT_EQ(y, 0.0f);

  Character c(&mMatch, &mMatch.mB2World, kCharacterType1, 100.0f, 100.0f);
  EXPECT_FLOAT_EQ(c.GetTargetX(), 0.6f);  // the cannon's starting aim
  EXPECT_FLOAT_EQ(c.GetTargetY(), -0.6f);
  const struct {
    float angle, power;
  } cases[] = {{-kPi / 2, 1.0f}, {0.3f, 0.5f}, {-2.5f, 0.25f}, {1.0f, 0.0f}};
  for (const auto& k : cases) {
    c.SetTargetByAngleAndPower(k.angle, k.power);
    const float length = k.power * 1.2f + 0.3f;
    EXPECT_NEAR(c.GetTargetX(), std::cos(k.angle) * length, 1e-5f);
    EXPECT_NEAR(c.GetTargetY(), std::sin(k.angle) * length, 1e-5f);
    EXPECT_NEAR(c.GetShootingPower(c.GetTargetX(), c.GetTargetY()), k.power, 1e-5f);
    EXPECT_EQ(c.IsFacingLeft(), std::cos(k.angle) < 0.0f);
  }
  // A weapon without aim only turns: a positive power to the left, any other to the right.
  c.SetWeaponType(kWeaponStick, false);
  c.SetTargetByAngleAndPower(0.0f, 1.0f);
  EXPECT_TRUE(c.IsFacingLeft());
  EXPECT_EQ(c.GetTargetX(), 0.0f);
  EXPECT_EQ(c.GetTargetY(), 0.0f);
  c.SetTargetByAngleAndPower(0.0f, 0.0f);
  EXPECT_FALSE(c.IsFacingLeft());
}

TEST_F(CharacterWeaponTest, AimKindsDecideWhichPointerOperationsAim) {
  const struct {
    WeaponType weapon;
    AimType aim;
  } cases[] = {
      {kWeaponCannon, kAimTrajectory},     {kWeaponGrenade, kAimTrajectory},
      {kWeaponStick, kAimNone},            {kWeaponGun, kAimTrajectory},
      {kWeaponBrickCreator, kAimTargetPoint}, {kWeaponPricklyBall, kAimTrajectory},
      {kWeaponNail, kAimTrajectory},       {kWeaponHadouken, kAimNone},
      {kWeaponBanana, kAimTrajectory},     {kWeaponWorm, kAimTrajectory},
      {kWeaponShoryuken, kAimNone},        {kWeaponBloodSucker, kAimNone},
      {kWeaponExchange, kAimExchange},     {kWeaponFood, kAimNone},
  };
  Character* c = Ready(kWeaponCannon);
  for (const auto& k : cases) {
    c->SetWeaponType(k.weapon, false);
    ASSERT_EQ(c->GetWeapon()->GetAimType(), k.aim) << k.weapon;
    const b2Vec2 p = c->GetPosition();
    const bool byVector = k.aim == kAimTrajectory || k.aim == kAimTargetPoint;
    EXPECT_EQ(c->MouseDown(p.x + 0.8f, p.y - 0.06f), byVector ? 0 : -1) << k.weapon;
    EXPECT_EQ(c->MouseUp(p.x, p.y), byVector ? 0 : -1) << k.weapon;
    EXPECT_EQ(c->MouseClick(p.x + 0.5f, p.y), k.aim == kAimExchange ? 0 : -1) << k.weapon;
  }
  // The exchange's click takes the point as it is, facing unchanged.
  c->SetWeaponType(kWeaponExchange, false);
  const b2Vec2 p = c->GetPosition();
  const bool facing = c->IsFacingLeft();
  ASSERT_EQ(c->MouseClick(p.x - 2.0f, p.y - 1.0f), 0);
  EXPECT_FLOAT_EQ(c->GetTargetX(), -2.0f);
  EXPECT_FLOAT_EQ(c->GetTargetY(), -1.0f);
  EXPECT_EQ(c->IsFacingLeft(), facing);
}

TEST_F(CharacterWeaponTest, DraggingTheArrowMovesTheAimByThePointersPath) {
  Character* c = Ready(kWeaponCannon);
  const b2Vec2 p = c->GetPosition();
  c->SetTarget(0.6f, -0.6f);
  EXPECT_EQ(c->MouseMove(p.x, p.y), -1);  // not dragging
  EXPECT_EQ(c->MouseDown(p.x + 1.8f, p.y - 0.06f), -1);  // beyond 1.77 m
  ASSERT_EQ(c->MouseDown(p.x + 1.0f, p.y - 0.5f), 0);
  EXPECT_TRUE(c->IsDragging());
  ASSERT_EQ(c->MouseMove(p.x + 1.1f, p.y - 0.7f), 0);
  EXPECT_NEAR(c->GetTargetX(), 0.7f, 1e-5f);
  EXPECT_NEAR(c->GetTargetY(), -0.8f, 1e-5f);
  ASSERT_EQ(c->MouseMove(p.x - 0.5f, p.y - 0.7f), 0);  // across to the left: faces left
  EXPECT_NEAR(c->GetTargetX(), -0.9f, 1e-5f);
  EXPECT_TRUE(c->IsFacingLeft());
  EXPECT_EQ(c->MouseUp(p.x, p.y), 0);
  EXPECT_EQ(c->MouseUp(p.x, p.y), -1);

  // Zoomed out to 0.5, a pointer 1.0 m away stands for 1.7 m on the world: still caught;
  // one 1.1 m away stands for 1.9 m: not.
  mMatch.mFloat["GetTargetLineZoomScale"] = 0.5f;
  float x = p.x + 0.8f, y = p.y;
  c->AdjustTargetLineXY(x, y);
  EXPECT_NEAR(x, p.x + 1.3f, 1e-5f);
  EXPECT_NEAR(y, p.y, 1e-5f);
  EXPECT_EQ(c->MouseDown(p.x + 1.0f, p.y - 0.06f), 0);
  EXPECT_EQ(c->MouseDown(p.x + 1.1f, p.y - 0.06f), -1);
  EXPECT_FALSE(c->IsDragging());

  // In the air the arrow is not taken.
  c->GetBody()->SetTransform(p - b2Vec2(0.0f, 1.0f), 0.0f);
  EXPECT_EQ(c->MouseDown(p.x + 0.5f, p.y - 1.06f), -1);
}

TEST_F(CharacterWeaponTest, TargetPointIsTakenNearTheAimCentre) {
  Character* c = Ready(kWeaponBrickCreator);
  const b2Vec2 p = c->GetPosition();
  EXPECT_EQ(c->MouseDown(p.x + 1.5f, p.y - 0.06f), -1);
  ASSERT_EQ(c->MouseDown(p.x + 1.0f, p.y - 0.06f), 0);  // from the aim centre
  EXPECT_NEAR(c->GetTargetX(), 1.0f, 1e-5f);
  EXPECT_NEAR(c->GetTargetY(), 0.0f, 1e-5f);
  ASSERT_EQ(c->MouseMove(p.x - 0.5f, p.y - 0.5f), 0);  // from the body origin
  EXPECT_NEAR(c->GetTargetX(), -0.5f, 1e-5f);
  EXPECT_NEAR(c->GetTargetY(), -0.5f, 1e-5f);
  ASSERT_EQ(c->MouseMove(p.x - 3.0f, p.y), 0);  // held within reach
  EXPECT_NEAR(c->GetTargetX(), -1.26f, 1e-5f);
}

TEST_F(CharacterWeaponTest, ButtonPowerSwingsBetweenTheWeaponsLimits) {
  Character* c = Ready(kWeaponBrickCreator);
  c->SetUsingButtonPower(true);
  EXPECT_EQ(c->GetButtonPower(), 0.0f);
  const float expected[] = {0.5f, 0.8f, 0.3f, 0.0f, 0.5f};
  for (float e : expected) {
    c->UpdatePower(0.5f);
    EXPECT_NEAR(c->GetButtonPower(), e, 1e-6f);
  }
  EXPECT_EQ(mMatch.Count("UpdateButtonPower"), 5);
  EXPECT_NEAR(c->GetShootingPower(c->GetTargetX(), c->GetTargetY()), 0.5f, 1e-6f);

  c->SetWeaponType(kWeaponGun, false);
  c->SetUsingButtonPower(true);
  EXPECT_EQ(c->GetButtonPower(), 1.0f);
  c->UpdatePower(0.3f);
  c->UpdatePower(0.3f);
  EXPECT_EQ(c->GetButtonPower(), 1.0f);

  c->SetWeaponType(kWeaponStick, false);
  c->UpdatePower(0.3f);
  EXPECT_EQ(c->GetButtonPower(), 0.0f);
  EXPECT_EQ(mMatch.Count("UpdateButtonPower"), 7);
}

TEST_F(CharacterWeaponTest, TakingAWeaponPlaysItsAnimationAndSoundOnce) {
  Character* a = Ready(kWeaponCannon);
  Character* b = mMatch.AddTo(mSide, 4.0f, kStandY);
  mMatch.Frames(60);
  const int grenadeSound = gWeaponInfo[kWeaponGrenade].switchWeaponSound;
  a->SetWeaponType(kWeaponGrenade, false);
  EXPECT_EQ(mMatch.SoundCount(grenadeSound), 1);
  EXPECT_EQ(mMatch.mRenderer.GetAnimType(a), kAnimTakeFirst);  // TAKE_GRENADE
  EXPECT_EQ(a->mShotsLeft, 1);
  a->SetWeaponType(kWeaponGrenade, true);  // the same character and weapon again
  EXPECT_EQ(mMatch.SoundCount(grenadeSound), 1);
  const int cannonSound = gWeaponInfo[kWeaponCannon].switchWeaponSound;
  const int cannonSounds = mMatch.SoundCount(cannonSound);
  b->SetWeaponType(kWeaponCannon, false);  // another character, weapon unchanged, not forced
  EXPECT_EQ(mMatch.SoundCount(cannonSound), cannonSounds);
  a->SetWeaponType(kWeaponGrenade, true);  // forced, and another character switched last
  EXPECT_EQ(mMatch.SoundCount(grenadeSound), 2);
  a->SetWeaponType(kWeaponStick, false);
  EXPECT_EQ(a->mShotsLeft, 100);
  EXPECT_EQ(a->mShotsPerTurn, 100);
  a->SetLife(0.0f);
  a->SetWeaponType(kWeaponGun, true);
  EXPECT_EQ(mMatch.SoundCount(gWeaponInfo[kWeaponGun].switchWeaponSound), 0);
}

TEST_F(CharacterWeaponTest, TurnStartsWithTheTurnsTimeAndAWeaponTheSideStillHas) {
  const struct {
    PlayerType type;
    bool training;
    int stock;
    WeaponType expected;
    int ticks;
  } cases[] = {
      {kPlayerLocal, false, 1, kWeaponHadouken, 1800},
      {kPlayerLocal, false, 0, kWeaponGrenade, 1800},  // back to the last free weapon
      {kPlayerComputer, false, 0, kWeaponHadouken, 1800},
      {kPlayerTrainee, true, 0, kWeaponGun, 1},  // the training weapon
  };
  for (const auto& k : cases) {
    SideMatch match;
    match.AddFloor(0, 10, 10);
    match.mBool["IsTrainingGame"] = k.training;
    match.mInt["GetTrainingWeapon"] = kWeaponGun;
    Player* side = match.AddPlayer(k.type);
    side->SetAmmunition(kWeaponHadouken, k.stock);
    Character* c = match.AddTo(side, 1.0f, kStandY);
    c->SetWeaponType(kWeaponGrenade, false);
    c->SetWeaponType(kWeaponHadouken, false);
    c->ShowTutorial(true);
    c->mArcadeKeepTurn = true;
    ASSERT_TRUE(side->SwitchToNextCharacter());
    EXPECT_EQ(c->GetWeaponType(), k.expected) << k.type;
    EXPECT_EQ(c->mTurnTicksLeft, k.ticks) << k.type;
    EXPECT_FALSE(c->mArcadeKeepTurn);
    EXPECT_FALSE(c->IsTutorialShown());
    EXPECT_EQ(c->GetButtonPower(), k.expected == kWeaponGun ? 1.0f : 0.0f);
  }
}

TEST_F(CharacterWeaponTest, ShotComesOnTheFrameTheWeaponsDelayEnds) {
  const struct {
    WeaponType weapon;
    int delay;
  } cases[] = {{kWeaponCannon, 6}, {kWeaponGun, 6}, {kWeaponGrenade, 12}, {kWeaponStick, 12},
               {kWeaponBanana, 12}};
  for (const auto& k : cases) {
    SideMatch match;
    match.AddFloor(0, 10, 10);
    Character* c = ReadyIn(match, k.weapon, kPlayerLocal, 1.5f);
    c->SetTarget(-0.5f, -0.7f);
    const int shots = c->mShotsLeft;
    const int fireSound = gWeaponInfo[k.weapon].fireWeaponSound;
    const int soundsBefore = match.SoundCount(fireSound);
    c->Fire();
    EXPECT_EQ(match.SoundCount(fireSound), soundsBefore + 1) << k.weapon;
    EXPECT_EQ(c->GetFireDelay(), k.delay) << k.weapon;
    EXPECT_TRUE(c->IsFiring());
    EXPECT_FALSE(c->CouldFire(true));
    EXPECT_TRUE(c->WeaponFiredThisTurn());
    match.Frames(k.delay - 1);
    EXPECT_TRUE(match.mShots.empty()) << k.weapon;
    EXPECT_EQ(c->mShotsLeft, shots);
    const b2Vec2 at = c->GetPosition();  // where the character is when the shot is made
    match.Frame();
    ASSERT_EQ(match.mShots.size(), 1u) << k.weapon;
    EXPECT_EQ(c->mShotsLeft, shots - 1);
    const SideMatch::Shot& shot = match.mShots[0];
    EXPECT_EQ(shot.type, gWeaponInfo[k.weapon].bulletType);
    EXPECT_EQ(shot.aim.shooter, c);
    EXPECT_FLOAT_EQ(shot.aim.x, at.x);
    EXPECT_FLOAT_EQ(shot.aim.y, at.y);
    EXPECT_FLOAT_EQ(shot.aim.targetX, c->GetTargetX());
    EXPECT_FLOAT_EQ(shot.aim.targetY, c->GetTargetY());
    EXPECT_FLOAT_EQ(shot.aim.angle, std::atan2(c->GetTargetY(), c->GetTargetX()));
    EXPECT_FLOAT_EQ(shot.aim.power, c->GetShootingPower(c->GetTargetX(), c->GetTargetY()));
    EXPECT_TRUE(shot.aim.facingLeft);
    const bool arrow = gWeaponInfo[k.weapon].aimType == kAimTrajectory;
    EXPECT_EQ(c->mHasLastAim, arrow) << k.weapon;
    if (arrow) {
      EXPECT_FLOAT_EQ(c->GetLastAimAngle(), shot.aim.angle);
    }
  }
}

TEST_F(CharacterWeaponTest, LastShotLeavesTheEscapeTimeOfTheTurn) {
  // Frames count down from the fire request; the shot frame takes the smaller of what is left
  // and the escape time, and then counts that frame too.
  const struct {
    WeaponType weapon;
    int ticksAtFire;
    int ticksAfterShot;
    int shotsAfter;
  } cases[] = {
      {kWeaponCannon, 1800, -1, 0},      // escape 0: min(1795, 0) - 1
      {kWeaponNail, 1800, 299, 0},       // escape 5 s: min(1789, 300) - 1
      {kWeaponNail, 100, 88, 0},         // less left than the escape time: kept
      {kWeaponStick, 1800, 1788, 99},    // shots left: no escape time yet
  };
  for (const auto& k : cases) {
    SideMatch match;
    match.AddFloor(0, 10, 10);
    Character* c = ReadyIn(match, k.weapon, kPlayerLocal, 1.5f);
    c->mTurnTicksLeft = k.ticksAtFire;
    c->Fire();
    match.Frames(gWeaponInfo[k.weapon].delayToFire);
    ASSERT_EQ(match.mShots.size(), 1u) << k.weapon;
    EXPECT_EQ(c->mTurnTicksLeft, k.ticksAfterShot) << k.weapon << " " << k.ticksAtFire;
    EXPECT_EQ(c->mShotsLeft, k.shotsAfter) << k.weapon;
  }

  Character c(&mMatch, &mMatch.mB2World, kCharacterType1, 100.0f, 100.0f);
  c.mTurnTicksLeft = 1800;
  c.SetEscapeTimer(3);
  EXPECT_EQ(c.mTurnTicksLeft, 180);
  c.SetWeaponType(kWeaponNail, false);
  c.SetEscapeTimer(-1);
  EXPECT_EQ(c.mTurnTicksLeft, 180);
  c.SetWeaponType(kWeaponCannon, false);
  c.SetEscapeTimer(-1);
  EXPECT_EQ(c.mTurnTicksLeft, 0);
}

TEST_F(CharacterWeaponTest, TurnTimerEndsTheShotsOfALocallyControlledSide) {
  const struct {
    WeaponType weapon;
    int ticks;
    bool local, arcade, couldSwitch;
    int ticksAfter, shotsAfter;
  } cases[] = {
      {kWeaponStick, 120, true, false, false, 119, 100},   // the last two seconds start after
      {kWeaponStick, 119, true, false, false, 118, 0},     // no swing in the last two seconds
      {kWeaponStick, 119, false, false, false, 118, 100},  // the peer decides for its side
      {kWeaponCannon, 1, true, false, false, 0, 0},        // time is up
      {kWeaponCannon, 1, false, false, false, 0, 1},
      {kWeaponCannon, 1, true, true, false, 1, 1},  // arcade, nobody to switch to: no timer
      {kWeaponCannon, 1, true, true, true, 0, 0},
  };
  for (const auto& k : cases) {
    SideMatch match;
    match.AddFloor(0, 10, 10);
    match.mBool["IsControlledByLocal"] = k.local;
    match.mBool["IsArcadeGame"] = k.arcade;
    match.mBool["CouldSwitchCharacterForArcadeGame"] = k.couldSwitch;
    Player* side = match.AddPlayer(kPlayerLocal);
    Character* c = match.AddTo(side, 1.5f, kStandY);
    side->SwitchToNextCharacter();
    c->SetWeaponType(k.weapon, false);
    c->mTurnTicksLeft = k.ticks;
    match.Frame();
    EXPECT_EQ(c->mTurnTicksLeft, k.ticksAfter) << k.weapon << " " << k.ticks;
    EXPECT_EQ(c->mShotsLeft, k.shotsAfter) << k.weapon << " " << k.ticks;
  }
}

TEST_F(CharacterWeaponTest, TraineeShotsAreFreeAndCounted) {
  mMatch.mBool["IsTrainingGame"] = true;
  mMatch.mInt["GetTrainingWeapon"] = kWeaponGrenade;
  Character* c = Ready(kWeaponGrenade, kPlayerTrainee);
  EXPECT_EQ(c->mTurnTicksLeft, 1);  // the trainee's timer does not run
  for (int shot = 0; shot < 3; ++shot) {
    c->Fire();
    ASSERT_EQ(FramesToShot(), 12);
  }
  EXPECT_EQ(c->mShotsLeft, 1);    // never spent, so no escape time either
  EXPECT_EQ(c->mTurnTicksLeft, 1);
  EXPECT_EQ(mMatch.Count("IncreaseFireCountForTraining"), 3);
}

TEST_F(CharacterWeaponTest, FireConditionsOfTheBrickCreatorExchangeAndBloodSucker) {
  enum Setup { kNothing, kRepairable, kBrickAtTarget, kBrickAboveTarget, kEnemyInFront, kEnemyBehind };
  const struct {
    WeaponType weapon;
    Setup setup;
    bool facingLeft;
    bool fires;
  } cases[] = {
      {kWeaponBrickCreator, kNothing, false, false},
      {kWeaponBrickCreator, kRepairable, false, true},
      {kWeaponExchange, kNothing, false, true},  // the floor is below, the cell above is free
      {kWeaponExchange, kBrickAtTarget, false, false},
      {kWeaponExchange, kBrickAboveTarget, false, false},
      {kWeaponBloodSucker, kNothing, false, false},
      {kWeaponBloodSucker, kEnemyInFront, false, true},
      {kWeaponBloodSucker, kEnemyBehind, false, false},
      {kWeaponBloodSucker, kEnemyBehind, true, true},  // turned round, the enemy is in front
  };
  for (const auto& k : cases) {
    SideMatch match;
    match.AddFloor(0, 10, 20);
    Player* side = match.AddPlayer(kPlayerLocal);
    Player* other = match.AddPlayer(kPlayerComputer);
    Character* c = match.AddTo(side, 2.0f, kStandY);
    side->SwitchToNextCharacter();
    match.mResultGetCurrentCharacter = c;
    if (k.setup == kEnemyInFront) match.AddTo(other, 2.2f, kStandY);
    if (k.setup == kEnemyBehind) match.AddTo(other, 1.8f, kStandY);
    match.Frames(60);
    c->SetWeaponType(k.weapon, false);
    c->SetTarget(k.facingLeft ? -0.6f : 0.6f, 0.0f);
    const b2Vec2 p = c->GetPosition();
    int col, row;
    Brick::PositionToColRow(p.x + c->GetTargetX(), p.y + c->GetTargetY(), col, row);
    ASSERT_LT(row, 10);
    if (k.setup == kRepairable) match.mBool["CouldRepairBrick"] = true;
    if (k.setup == kBrickAtTarget) match.AddBrick(col, row, kBrickStonePower1);
    if (k.setup == kBrickAboveTarget) match.AddBrick(col, row - 1, kBrickStonePower1);
    const size_t sounds = match.mSounds.size();
    c->Fire();
    EXPECT_EQ(c->GetFireDelay() > 0, k.fires) << k.weapon << " " << k.setup;
    EXPECT_EQ(match.mSounds.size() > sounds, k.fires) << k.weapon << " " << k.setup;
    match.Frames(13);
    EXPECT_EQ(match.mShots.size(), k.fires ? 1u : 0u) << k.weapon << " " << k.setup;
    EXPECT_EQ(c->mShotsLeft, c->mShotsPerTurn - (k.fires ? 1 : 0));
    if (k.weapon == kWeaponBrickCreator) {
      // The stone appears at the target cell's centre, in pixels, when the cell can be filled.
      ASSERT_EQ(match.mEffectsPlayed.size(), k.fires ? 1u : 0u);
      if (k.fires) {
        EXPECT_EQ(match.mEffectsPlayed[0].type, kEffectStoneAppear);
        EXPECT_FLOAT_EQ(match.mEffectsPlayed[0].x, col * 0.32f * 100.0f);
        EXPECT_FLOAT_EQ(match.mEffectsPlayed[0].y, row * 0.32f * 100.0f);
      }
    }
  }
}

TEST_F(CharacterWeaponTest, NoShotWithoutShotsOrLife) {
  Character* c = Ready(kWeaponCannon);
  c->mShotsLeft = 0;
  c->Fire();
  EXPECT_EQ(c->GetFireDelay(), -1);
  c->mShotsLeft = 1;
  c->Fire();
  c->SetLife(0.0f);  // dies while the shot is pending
  EXPECT_EQ(FramesToShot(20), -1);
  EXPECT_EQ(c->mShotsLeft, 1);
  c->Fire();
  EXPECT_EQ(c->GetFireDelay(), -1);
}

}  // namespace
