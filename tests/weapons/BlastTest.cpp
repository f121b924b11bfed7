// The blast of a grenade or cannon ball on characters and bricks.
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponMatch.h"
#include "app/Parameter.h"
#include "weapons/BulletGrenade.h"

namespace {

// With the built-in tuning: character scale 0.3, burst 0.1, light blasts up to 0.5.
TEST(Blast, DamageAndPushByPlace) {
  struct Case {
    float dx, dy, power, scope;
    bool reached;
    float damage, ix, iy;
  } cases[] = {
      // At the blast point: full damage, pushed left and up, halved (0.24 is a light blast).
      {0.0f, 0.0f, 0.8f, 1.0f, true, 0.24f, -0.15f, -0.15f},
      // A heavy blast is not halved.
      {0.0f, 0.0f, 10.0f, 1.0f, true, 3.0f, -0.3f, -0.3f},
      // Exactly at the radius: reached, no damage, still pushed (halved).
      {1.0f, 0.0f, 0.8f, 1.0f, true, 0.0f, 0.05f, -0.15f},
      {0.0f, -1.0f, 0.8f, 1.0f, true, 0.0f, -0.15f, -0.05f},
      // Straight above: pushed left, since 0 is not above 0.
      {0.0f, -0.5f, 0.8f, 1.0f, true, 0.12f, -0.15f, -0.1f},
      // To the right and below: away horizontally, always up.
      {0.5f, 0.25f, 0.8f, 1.0f, true, 0.8f * (1.0f - std::sqrt(0.3125f)) * 0.3f, 0.1f, -0.15f},
      {-0.2f, 0.0f, 0.8f, 1.0f, true, 0.8f * 0.8f * 0.3f, -0.15f, -0.15f},
      // Out of reach: beyond the radius on an axis or on the diagonal.
      {1.01f, 0.0f, 0.8f, 1.0f, false, 0, 0, 0},
      {0.0f, 1.01f, 0.8f, 1.0f, false, 0, 0, 0},
      {0.75f, 0.75f, 0.8f, 1.0f, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " power " << c.power);
    BlastOnCharacter blast;
    ASSERT_EQ(ComputeBlastOnCharacter(c.dx, c.dy, c.power, c.scope, blast), c.reached);
    if (!c.reached) continue;
    EXPECT_NEAR(blast.damage, c.damage, 1e-6f);
    EXPECT_NEAR(blast.impulseX, c.ix, 1e-6f);
    EXPECT_NEAR(blast.impulseY, c.iy, 1e-6f);
  }
}

class BlastTest : public ::testing::Test {
 protected:
  BlastTest() : match(0.0f) {}
  // A grenade row with the given power and radius, its body at the point.
  BulletGrenade* GrenadeAt(float x, float y, float power, float scope, Character* firer = nullptr) {
    BulletInfo info = gBulletInfo[kBulletGrenade];
    info.power = power;
    info.explodeScope = scope;
    grenade = std::make_unique<BulletGrenade>(&match, &match.mB2World, firer, info);
    grenade->CreateBody();
    grenade->GetBody()->SetTransform(b2Vec2(x, y), 0.0f);
    return grenade.get();
  }
  std::vector<Character*> Characters() {
    std::vector<Character*> list;
    for (auto& c : match.mCharacters) list.push_back(c.get());
    return list;
  }
  std::vector<Brick*> Bricks() {
    std::vector<Brick*> list;
    for (auto& b : match.mBricks) list.push_back(b.get());
    return list;
  }

  WeaponMatch match;
  TestSide local{kPlayerLocal, 0}, remote{kPlayerRemote, 1};
  std::unique_ptr<BulletGrenade> grenade;
};

TEST_F(BlastTest, CharactersLoseLifeAndArePushedAwayAndUpNobodySpared) {
  Character* firer = match.AddCharacter(0.0f, 0.0f, &local);
  Character* right = match.AddCharacter(0.5f, 0.0f, &remote);
  Character* far = match.AddCharacter(1.5f, 0.0f, &remote);
  Character* dead = match.AddCharacter(-0.3f, 0.0f, &remote);
  dead->SetLife(0.0f);
  BulletGrenade* g = GrenadeAt(0.0f, 0.0f, 0.8f, 1.0f, firer);
  EXPECT_FALSE(ExplodeOnCharacters(g, Characters()));
  EXPECT_NEAR(firer->GetLife(), 1.0f - 0.24f, 1e-6f);
  EXPECT_NEAR(right->GetLife(), 1.0f - 0.8f * 0.5f * 0.3f, 1e-6f);
  EXPECT_EQ(far->GetLife(), 1.0f);
  EXPECT_EQ(dead->GetLife(), 0.0f);
  // Impulse over mass: the firer at the point goes left and up, the other right and up.
  const b2Vec2 v0 = firer->GetBody()->GetLinearVelocity();
  const float m = firer->GetBody()->GetMass();
  EXPECT_NEAR(v0.x, -0.15f / m, 1e-5f);
  EXPECT_NEAR(v0.y, -0.15f / m, 1e-5f);
  const b2Vec2 v1 = right->GetBody()->GetLinearVelocity();
  EXPECT_NEAR(v1.x, 0.1f / m, 1e-5f);  // 0.1 / 0.5 = 0.2, held at 0.3, halved
  EXPECT_NEAR(v1.y, -0.15f / m, 1e-5f);
  EXPECT_EQ(far->GetBody()->GetLinearVelocity().x, 0.0f);
  EXPECT_EQ(far->GetHurtValueRenderer(), nullptr);
}

TEST_F(BlastTest, ACaptiveOfTheLocalSideIsHurtButNotPushed) {
  match.mBool["IsArcadeGame"] = true;  // arcade characters start inactive
  Character* captive = match.AddCharacter(0.2f, 0.0f, &local);
  ASSERT_TRUE(captive->IsRescue());
  ExplodeOnCharacters(GrenadeAt(0.0f, 0.0f, 0.8f, 1.0f), Characters());
  EXPECT_LT(captive->GetLife(), 1.0f);
  EXPECT_EQ(captive->GetBody()->GetLinearVelocity(), b2Vec2(0.0f, 0.0f));
}

TEST_F(BlastTest, TheSecondLookReachedIsReportedForTheHint) {
  match.AddCharacter(0.9f, 0.0f, &remote, kCharacterType2);
  EXPECT_FALSE(ExplodeOnCharacters(GrenadeAt(-0.5f, 0.0f, 0.8f, 1.0f), Characters()));
  EXPECT_TRUE(ExplodeOnCharacters(GrenadeAt(0.0f, 0.0f, 0.8f, 1.0f), Characters()));
}

TEST_F(BlastTest, ACharacterExactlyAtTheRadiusIsReachedABrickThereIsNot) {
  Character* edge = match.AddCharacter(0.64f, 0.0f, &remote);
  Brick* atEdge = match.AddBrick(2, 0, kBrickStonePower4);
  Brick* inside = match.AddBrick(0, 1, kBrickStonePower4);
  Brick* diagonal = match.AddBrick(2, 2, kBrickStonePower4);
  ASSERT_EQ(edge->GetPosition().x, atEdge->GetPosition().x);
  BulletGrenade* g = GrenadeAt(0.0f, 0.0f, 0.8f, 0.64f);
  ExplodeOnCharacters(g, Characters());
  ExplodeOnBricks(g, Bricks());
  EXPECT_EQ(edge->GetLife(), 1.0f);  // no damage...
  EXPECT_LT(edge->GetBody()->GetLinearVelocity().y, 0.0f);  // ...but a push
  EXPECT_EQ(atEdge->GetPower(), 1.0f);
  EXPECT_EQ(diagonal->GetPower(), 1.0f);
  EXPECT_NEAR(inside->GetPower(), 1.0f - 0.8f * (0.64f - 0.32f) * 0.3f, 1e-6f);
}

TEST_F(BlastTest, AStrongBlastBreaksBricksAndSparesBrokenOnes) {
  Parameter* p = Parameter::Instance();
  const float saved = p->mExplodeDamageScaleOnBrick;
  p->mExplodeDamageScaleOnBrick = 3.0f;  // 1.63 at one cell
  Brick* weak = match.AddBrick(1, 0, kBrickStonePower1);    // breaks below power 0
  Brick* strong = match.AddBrick(-1, 0, kBrickStonePower4);  // three looks to go
  BulletGrenade* g = GrenadeAt(0.0f, 0.0f, 0.8f, 1.0f);
  ExplodeOnBricks(g, Bricks());
  p->mExplodeDamageScaleOnBrick = saved;
  EXPECT_TRUE(weak->IsBroken());
  EXPECT_FALSE(strong->IsBroken());
  EXPECT_NE(strong->GetType(), kBrickStonePower4);
  EXPECT_EQ(match.SoundCount(kSoundBrickBreak), 1);
  ExplodeOnBricks(g, Bricks());  // the broken brick is not hit again
  EXPECT_EQ(match.SoundCount(kSoundBrickBreak), 1);
}

}  // namespace
