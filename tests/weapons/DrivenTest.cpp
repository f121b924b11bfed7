// Driven projectiles: the gun, banana, hadouken, stick and shoryuken, fired in a real world on
// the fixed physics step.
#include <gtest/gtest.h>

#include <cmath>

#include "ShotMatch.h"
#include "world/AnimFixture.h"
#include "weapons/BulletBanana.h"
#include "weapons/BulletGun.h"
#include "weapons/BulletHadouken.h"
#include "weapons/BulletShoryuken.h"
#include "weapons/BulletStick.h"
#include "world/CharacterRenderer.h"

namespace {

constexpr int kFloorRow = 3;

class DrivenTest : public ::testing::Test {
 protected:
  DrivenTest() {
    BuildTestAnimTable();
    // Steel does not break, so the floor stays whatever the shots do.
    m.AddFloor(-8, kFloorRow, 40, kBrickSteel);
  }
  Character* Stand(float x, CharacterSide* side) { return m.AddCharacter(x, StandingY(kFloorRow), side); }
  // Lets the characters come to rest on the floor.
  void Settle() { m.Frames(40); }
  // Frames until the projectile is gone: how many, or -1 when it outlives the limit.
  int Gone(const BulletBase* bullet, int limit = 2000) {
    int frames = -1;
    return m.RunUntilGone(bullet, limit, &frames) ? frames : -1;
  }

  ShotMatch m;
  TestSide mLocal{kPlayerLocal, 0};
  TestSide mEnemy{kPlayerComputer, 1};
};

TEST_F(DrivenTest, GunPassesThroughThreeBodyHitsAndEndsAtTheFourth) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* targets[5];
  for (int i = 0; i < 5; ++i) targets[i] = Stand(0.9f + 0.45f * i, &mEnemy);
  Settle();
  BulletBase* shot = m.Shoot(kBulletGun, shooter, 1.0f, 0.0f, 1.0f);
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(Gone(shot), 0);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(targets[i]->GetLife(), 1.0f - 0.33f) << i;
  EXPECT_FLOAT_EQ(targets[4]->GetLife(), 1.0f);
  EXPECT_FLOAT_EQ(shooter->GetLife(), 1.0f);
  EXPECT_EQ(m.SoundCount(kSoundGunHitsCharacter), 4);  // one character sound per hit, the hits being updates apart
}

TEST_F(DrivenTest, GunHeadShotEndsTheShot) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* target = Stand(1.0f, &mEnemy);
  Character* behind = Stand(1.6f, &mEnemy);
  Settle();
  // Aim so that the shot meets the target's head, well above the head line.
  const b2Vec2 s = shooter->GetPosition(), t = target->GetPosition();
  const float rise = (t.y - 0.15f) - (s.y - 0.06f);
  const float run = t.x - (s.x + 0.35f);
  BulletBase* shot = m.Shoot(kBulletGun, shooter, run, rise, 1.0f);
  EXPECT_GT(Gone(shot), 0);
  EXPECT_FLOAT_EQ(target->GetLife(), 1.0f - 1.5f);
  EXPECT_FALSE(target->IsLive());
  EXPECT_FLOAT_EQ(behind->GetLife(), 1.0f);
}

TEST_F(DrivenTest, GunHurtsTheCharacterThenStopsAtTheBrick) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* target = Stand(1.0f, &mEnemy);
  Brick* wall = m.AddBrick(6, kFloorRow - 1, kBrickStonePower4);
  Character* beyond = Stand(2.5f, &mEnemy);
  Settle();
  BulletBase* shot = m.Shoot(kBulletGun, shooter, 1.0f, 0.0f, 1.0f);
  EXPECT_GT(Gone(shot), 0);
  EXPECT_FLOAT_EQ(target->GetLife(), 0.67f);
  EXPECT_FLOAT_EQ(wall->GetPower(), 0.8f);
  EXPECT_FLOAT_EQ(beyond->GetLife(), 1.0f);
  EXPECT_EQ(m.SoundCount(kSoundGunHitsBrick), 1);
}

TEST_F(DrivenTest, GunDamagesOnlyTheFirstOfTwoBricksMetTogether) {
  Character* shooter = Stand(0.0f, &mLocal);
  Settle();
  // The shot flies along the seam between two bricks of one column; the lower one is older.
  const float seam = shooter->GetPosition().y - 0.06f;
  const int lowerRow = static_cast<int>(std::lround((seam + 0.16f) / kGridCellSize));
  Brick* lower = m.AddBrick(5, lowerRow, kBrickStonePower4);
  Brick* upper = m.AddBrick(5, lowerRow - 1, kBrickStonePower4);
  ASSERT_LT(std::fabs(lowerRow * kGridCellSize - 0.16f - seam), 0.045f);  // the shot covers both
  BulletBase* shot = m.Shoot(kBulletGun, shooter, 1.0f, 0.0f, 1.0f);
  EXPECT_GT(Gone(shot), 0);
  EXPECT_FLOAT_EQ(lower->GetPower(), 0.8f);
  EXPECT_FLOAT_EQ(upper->GetPower(), 1.0f);
}

TEST_F(DrivenTest, GunTrainingTargetIsNeverPushedNorHitInTheHead) {
  m.mBool["Is1PlayerGunTrainingGame"] = true;
  TestSide targetSide(kPlayerRemote, 1);
  Character* shooter = Stand(0.0f, &mLocal);
  Character* target = Stand(1.0f, &targetSide);
  Settle();
  const b2Vec2 s = shooter->GetPosition(), t = target->GetPosition();
  const float rise = (t.y - 0.15f) - (s.y - 0.06f);
  const float run = t.x - (s.x + 0.35f);
  ASSERT_NE(nullptr, m.Shoot(kBulletGun, shooter, run, rise, 1.0f));
  m.Frames(12);
  EXPECT_FLOAT_EQ(target->GetLife(), 1.0f - 0.33f);  // a body hit, though it struck the head
  EXPECT_NEAR(target->GetBody()->GetLinearVelocity().x, 0.0f, 1e-4f);
}

TEST_F(DrivenTest, GunPassesAPopUpTargetThatIsDown) {
  Character* shooter = Stand(0.0f, &mLocal);
  m.mCharacters.push_back(
      std::make_unique<CharacterFlash>(&m, &m.mB2World, kCharacterType2, 100.0f, StandingY(kFloorRow) * 100.0f));
  auto* hidden = static_cast<CharacterFlash*>(m.mCharacters.back().get());
  hidden->SetOwnerSide(&mEnemy);
  hidden->CreateBody();
  Character* behind = Stand(1.6f, &mEnemy);
  Settle();
  ASSERT_FALSE(hidden->IsShown());  // down for at least 3 s
  BulletBase* shot = m.Shoot(kBulletGun, shooter, 1.0f, 0.0f, 1.0f);
  EXPECT_GT(Gone(shot), 0);
  EXPECT_FLOAT_EQ(hidden->GetLife(), 1.0f);
  EXPECT_FLOAT_EQ(behind->GetLife(), 0.67f);
}

TEST_F(DrivenTest, BananaStandsOffItsThrowerAfterTheFirstUpdateAtAnyPower) {
  Character* shooter = Stand(9.0f, &mLocal);
  Settle();
  // Thrown downward and level-ish, both ways: the start point lies 0.33 m less one update's
  // flight along the throw.
  for (float power : {0.0f, 0.5f, 1.0f}) {
    for (float angle : {0.3f, 2.8f}) {
      BulletBase* banana = m.Shoot(kBulletBanana, shooter, std::cos(angle), std::sin(angle), power);
      m.Frame();
      ASSERT_TRUE(m.Has(banana)) << power << " " << angle;
      const b2Vec2 p = banana->GetPosition(), s = shooter->GetPosition();
      EXPECT_NEAR(std::hypot(p.x - s.x, p.y - (s.y - 0.06f)), 0.33f, 0.02f) << power << " " << angle;
      m.mBullets.clear();
    }
  }
}

TEST_F(DrivenTest, BananaThrownAtFullPowerTurnsNearItsThrower) {
  Character* shooter = Stand(0.0f, &mLocal);
  Settle();
  // Thrown up and to the right at full power: 8.5 m/s, 0.17 m per update, pulled back by
  // 0.01 m per update per update, so it turns on its 18th update, about 1.5 m out.
  const float angle = -0.6f;
  BulletBase* shot = m.Shoot(kBulletBanana, shooter, std::cos(angle), std::sin(angle), 1.0f);
  auto* banana = dynamic_cast<BulletBanana*>(shot);
  ASSERT_NE(banana, nullptr);
  EXPECT_FLOAT_EQ(banana->GetForwardSpeed(), 8.5f * 0.02f);
  int updates = 0;
  while (m.Has(banana) && !banana->IsTurned() && updates < 100) {
    m.Frame();
    ++updates;
  }
  ASSERT_TRUE(m.Has(banana));
  EXPECT_EQ(updates, 18);
  const b2Vec2 p = banana->GetPosition(), s = shooter->GetPosition();
  EXPECT_LT(std::hypot(p.x - s.x, p.y - s.y), 3.5f);
}

// A banana thrown with a speed that lets it turn inside the playground.
BulletBanana* Throw(ShotMatch& m, Character* shooter, float angle, float speed) {
  auto* banana = new BulletBanana(&m, &m.mB2World, shooter, gBulletInfo[kBulletBanana]);
  banana->CreateBody();
  banana->SetupQuad();
  const b2Vec2 p = shooter->GetPosition();
  banana->SetPosAndVelocity(p.x, p.y, angle, speed);
  m.AddBullet(banana);
  return banana;
}

TEST_F(DrivenTest, BananaThrownUpLeftLosesHalfItsSidewaysSpeedAtTheTurn) {
  Character* shooter = Stand(0.0f, &mLocal);
  Settle();
  const struct {
    float angle;
    bool side;
    float lateralAfterTurn;
  } cases[] = {{-0.6f, true, 0.1f}, {-2.5f, false, 0.05f}};
  for (const auto& c : cases) {
    BulletBanana* banana = Throw(m, shooter, c.angle, 0.1f);
    EXPECT_EQ(banana->IsSide(), c.side) << c.angle;
    int updates = 0;
    while (m.Has(banana) && !banana->IsTurned() && updates < 100) {
      m.Frame();
      ++updates;
    }
    ASSERT_TRUE(m.Has(banana) && banana->IsTurned()) << c.angle;
    EXPECT_EQ(updates, 11) << c.angle;  // 0.1 m per update, less 0.01 each update, below 0
    EXPECT_FLOAT_EQ(banana->GetLateralSpeed(), c.lateralAfterTurn) << c.angle;
    m.mBullets.clear();
  }
}

TEST_F(DrivenTest, BananaHurtsEachCharacterOnceAndEndsAtItsFirstBrick) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* target = Stand(-3.0f, &mEnemy);
  Settle();
  // Thrown level to the right at 0.2 m per update it drifts up 0.1 m per update: the target is
  // held asleep in the air on its way, a brick floats farther along.
  const float y0 = shooter->GetPosition().y - 0.06f;
  target->GetBody()->SetTransform(b2Vec2(1.05f, y0 - 0.5f), 0.0f);
  target->GetBody()->SetAwake(false);
  Brick* wall = m.AddBrick(5, -2, kBrickStonePower4);
  BulletBanana* banana = Throw(m, shooter, 0.0f, 0.2f);
  EXPECT_GT(Gone(banana, 30), 0);
  EXPECT_FLOAT_EQ(target->GetLife(), 0.5f);
  EXPECT_FLOAT_EQ(shooter->GetLife(), 1.0f);
  EXPECT_FLOAT_EQ(wall->GetPower(), 0.8f);
}

TEST_F(DrivenTest, HadoukenRollsThroughCharactersUntilABrickStopsIt) {
  // Captives of the local side are never pushed, so the ball passes each of them once.
  m.mBool["IsArcadeGame"] = true;
  Character* shooter = Stand(0.0f, &mLocal);
  Character* targets[3];
  for (int i = 0; i < 3; ++i) {
    targets[i] = Stand(0.8f + 0.4f * i, &mLocal);
    targets[i]->SetLife(3.0f);
    ASSERT_TRUE(targets[i]->IsRescue());
  }
  Brick* wall = m.AddBrick(7, kFloorRow - 1, kBrickStonePower4);
  Settle();
  BulletBase* ball = m.Shoot(kBulletHadouken, shooter, 0.6f, -0.6f, 0.5f);
  const float startY = ball->GetPosition().y;
  m.Frame();
  EXPECT_NEAR(ball->GetPosition().x - shooter->GetPosition().x, 0.33f, 0.01f);
  EXPECT_FLOAT_EQ(ball->GetPosition().y, startY);  // level, no lift
  EXPECT_GT(Gone(ball), 0);
  for (Character* target : targets) EXPECT_FLOAT_EQ(target->GetLife(), 2.0f);
  EXPECT_FLOAT_EQ(wall->GetPower(), 0.8f);
  EXPECT_FLOAT_EQ(shooter->GetLife(), 1.0f);
}

TEST_F(DrivenTest, HadoukenPushesWhatItHitsAwayAndUp) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* target = Stand(0.8f, &mEnemy);
  Settle();
  BulletBase* ball = m.Shoot(kBulletHadouken, shooter, 0.6f, -0.6f, 0.5f);
  while (target->GetLife() == 1.0f && m.Has(ball)) m.Frame();
  EXPECT_FLOAT_EQ(target->GetLife(), 0.0f);
  const b2Vec2 v = target->GetBody()->GetLinearVelocity();
  EXPECT_GT(v.x, 1.0f);
  EXPECT_LT(v.y, 0.0f);
}

TEST_F(DrivenTest, HadoukenFacingLeftRollsLeftAndShowsEachFrameFor17Updates) {
  Character* shooter = Stand(0.0f, &mLocal);
  Settle();
  const AimInfo aim = ShotMatch::AimOf(shooter, true);
  auto* ball = static_cast<BulletHadouken*>(m.Generate(kBulletHadouken, aim));
  m.Frames(16);
  EXPECT_EQ(ball->GetFrameIndex(), 0);
  m.Frame();
  EXPECT_EQ(ball->GetFrameIndex(), 1);
  m.Frames(17 * 2);
  EXPECT_EQ(ball->GetFrameIndex(), 0);
  EXPECT_NEAR(ball->GetPosition().x, aim.x - 0.30f - 0.03f * 51, 1e-3f);
}

TEST_F(DrivenTest, StickSwingsFourUpdatesHoldsSixtyOneAndHitsBricksByColumn) {
  Character* shooter = Stand(0.02f, &mLocal);
  Character* target = Stand(-0.4f, &mEnemy);
  Brick* near = m.AddBrick(1, kFloorRow - 1, kBrickStonePower4);
  Brick* far = m.AddBrick(2, kFloorRow - 1, kBrickStonePower4);
  Settle();
  // Facing right: the character on the left is behind the swing.
  const AimInfo aim = ShotMatch::AimOf(shooter);
  auto* stick = static_cast<BulletStick*>(m.Generate(kBulletStick, aim));
  m.Frames(4);
  EXPECT_NEAR(stick->GetSwingAngle(), 1.0471976f + 4 * 0.2f, 1e-5f);
  EXPECT_EQ(stick->GetHoldTicks(), 0);
  EXPECT_EQ(Gone(stick), 61);
  EXPECT_FLOAT_EQ(near->GetPower(), 0.9f);
  EXPECT_FLOAT_EQ(far->GetPower(), 0.95f);
  EXPECT_FLOAT_EQ(target->GetLife(), 1.0f);
  EXPECT_EQ(m.Count("CheckWeaponStatus"), 0);
}

TEST_F(DrivenTest, StickHitsAndPushesTheCharacterItSwingsThrough) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* target = Stand(-0.4f, &mEnemy);
  Settle();
  const AimInfo aim = ShotMatch::AimOf(shooter, true);
  BulletBase* stick = m.Generate(kBulletStick, aim);
  const float before = target->GetPosition().x;
  EXPECT_EQ(Gone(stick), 65);
  EXPECT_FLOAT_EQ(target->GetLife(), 0.9f);
  EXPECT_LT(target->GetPosition().x, before);
  EXPECT_FLOAT_EQ(shooter->GetLife(), 1.0f);
  EXPECT_EQ(m.Count("CheckWeaponStatus"), 1);
}

TEST_F(DrivenTest, ShoryukenLaunchesItsShooterAndEndsWhenItFalls) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* target = Stand(0.4f, &mEnemy);
  target->SetLife(3.0f);
  m.AddBrick(1, kFloorRow - 4, kBrickStonePower4);
  Settle();
  const AimInfo aim = ShotMatch::AimOf(shooter);
  auto* rising = static_cast<BulletShoryuken*>(m.Generate(kBulletShoryuken, aim));
  // In the step after the launch the shooter keeps 1.1 m/s sideways and starts at 3.5 up.
  m.Frame();
  EXPECT_TRUE(rising->IsStarted());
  EXPECT_FLOAT_EQ(shooter->GetBody()->GetLinearVelocity().x, 1.1f);
  EXPECT_FLOAT_EQ(shooter->GetBody()->GetLinearVelocity().y, -3.5f);
  int updates = 1;
  float lastVy = -3.5f;
  while (m.Has(rising) && updates < 200) {
    lastVy = shooter->GetBody()->GetLinearVelocity().y;
    m.Frame();
    ++updates;
    if (m.Has(rising)) {
      EXPECT_FLOAT_EQ(shooter->GetBody()->GetLinearVelocity().x, 1.1f);
    }
  }
  ASSERT_FALSE(m.Has(rising));
  EXPECT_LE(lastVy, 0.0f);  // it ends at the first update that finds the shooter falling
  EXPECT_GT(shooter->GetBody()->GetLinearVelocity().y, 0.0f);
  EXPECT_EQ(m.mRenderer.GetAnimType(shooter), BulletShoryuken::kAnimShoryukenDown);
  EXPECT_FLOAT_EQ(target->GetLife(), 2.0f);
  EXPECT_EQ(m.GetBrickAt(1, kFloorRow - 4), nullptr);  // smashed by 4.1 and removed
}

TEST_F(DrivenTest, ShoryukenOfAShooterThatDiesInTheAirEndsAtTheNextUpdate) {
  Character* shooter = Stand(0.0f, &mLocal);
  Settle();
  const AimInfo aim = ShotMatch::AimOf(shooter);
  BulletBase* rising = m.Generate(kBulletShoryuken, aim);
  m.Frames(5);
  ASSERT_TRUE(m.Has(rising));
  shooter->ReduceLife(2.0f, kHurtGun, shooter->GetPosition(), nullptr, kBodyPartBody);
  m.Frame();
  EXPECT_FALSE(m.Has(rising));
  EXPECT_NE(m.mRenderer.GetAnimType(shooter), BulletShoryuken::kAnimShoryukenDown);
}

}  // namespace
