// What every projectile shares: touching sets, collide sounds, leaving the playground, the
// finished flag and the records of destroyed objects.
#include <gtest/gtest.h>

#include <limits>

#include "WeaponMatch.h"

namespace {

// A ball that counts its own steps, of any projectile type.
class CountingBullet : public BulletBase {
 public:
  CountingBullet(WeaponMatch* match, Character* firer, BulletType type)
      : BulletBase(match, &match->mB2World, firer, gBulletInfo[type]) {}
  void SetupQuad() override {}
  void Makeb2Body() override {
    MakeBody();
    AddCircle(0.05f, b2Vec2(0.0f, 0.0f), 0.0f, 0.0f, 1.0f, kCategoryBullet,
              kMaskBulletBricksAndCharacters);
  }
  void Explode() override {}
  int mSteps = 0;

 protected:
  void UpdateBullet(float) override { ++mSteps; }
};

class BulletBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = match.AddCharacter(2.0f, 0.0f, &side);
    b = match.AddCharacter(4.0f, 0.0f, &side);
    c = match.AddCharacter(6.0f, 0.0f, &side);
    brick = match.AddBrick(0, 5, kBrickStonePower4);
  }
  std::unique_ptr<CountingBullet> Make(Character* firer, BulletType type = kBulletGrenade) {
    auto bullet = std::make_unique<CountingBullet>(&match, firer, type);
    bullet->CreateBody();
    return bullet;
  }
  // The bullet's update with exactly these objects touching now (and, when asked, touched in
  // the step).
  void UpdateTouching(CountingBullet* bullet, std::vector<PhysicalObject*> now,
                      bool alsoTouched = false) {
    bullet->mContactingObjects.clear();
    bullet->mContactedObjects.clear();
    for (PhysicalObject* object : now) {
      ContactPoint point;
      point.object1 = bullet;
      point.object2 = object;
      point.position = object->GetPosition();
      bullet->mContactingObjects[object] = point;
      if (alsoTouched) bullet->mContactedObjects[object] = point;
    }
    bullet->Update(0.02f);
  }

  WeaponMatch match;
  TestSide side;
  Character *a, *b, *c;
  Brick* brick;
};

TEST_F(BulletBaseTest, AFirerTouchingAtTheFirstUpdateIsNotNewlyTouchedButIsAfterComingBack) {
  auto bullet = Make(a);
  UpdateTouching(bullet.get(), {a}, true);
  EXPECT_TRUE(bullet->GetNewContactingCharacters().empty());
  EXPECT_TRUE(bullet->GetNewContactedCharacters().empty());
  EXPECT_EQ(bullet->GetContactingCharacters().count(a), 1u);
  EXPECT_EQ(match.SoundCount(kSoundGrenadeHitsCharacter), 0);
  UpdateTouching(bullet.get(), {});
  UpdateTouching(bullet.get(), {a}, true);
  EXPECT_EQ(bullet->GetNewContactingCharacters().count(a), 1u);
  EXPECT_EQ(bullet->GetNewContactedCharacters().count(a), 1u);
  EXPECT_EQ(match.SoundCount(kSoundGrenadeHitsCharacter), 1);
  // Another character touching at the first update is new.
  auto other = Make(a);
  UpdateTouching(other.get(), {b});
  EXPECT_EQ(other->GetNewContactingCharacters().count(b), 1u);
}

TEST_F(BulletBaseTest, ACollideSoundPlaysOnTheFirstUpdateOfARunWithNewContacts) {
  auto bullet = Make(nullptr);
  UpdateTouching(bullet.get(), {a, b});  // two new at once: one sound
  EXPECT_EQ(match.SoundCount(kSoundGrenadeHitsCharacter), 1);
  UpdateTouching(bullet.get(), {a, b, c});  // c new in the very next update: none
  EXPECT_EQ(match.SoundCount(kSoundGrenadeHitsCharacter), 1);
  UpdateTouching(bullet.get(), {a, b, c});  // nothing new
  UpdateTouching(bullet.get(), {});
  UpdateTouching(bullet.get(), {a});  // new after quiet updates: plays again
  EXPECT_EQ(match.SoundCount(kSoundGrenadeHitsCharacter), 2);
  // Bricks have their own latch and sound.
  UpdateTouching(bullet.get(), {a, brick});
  UpdateTouching(bullet.get(), {});
  UpdateTouching(bullet.get(), {brick});
  EXPECT_EQ(match.SoundCount(kSoundGrenadeHitsBrick), 2);
  EXPECT_EQ(match.SoundCount(kSoundGrenadeHitsCharacter), 2);
  EXPECT_EQ(bullet->mSteps, 8);
}

TEST_F(BulletBaseTest, CollideSoundsByKind) {
  struct Case {
    BulletType type;
    int character, brick;
  } cases[] = {{kBulletCannon, 36, 27}, {kBulletNail, -1, 31}, {kBulletWormEgg, -1, 32},
               {kBulletWorm, 35, 26},   {kBulletTreasure03, -1, 33}, {kBulletFood, -1, -1},
               {kBulletWeaponBox25, -1, -1}};
  for (const Case& k : cases) {
    match.mSounds.clear();
    auto bullet = Make(nullptr, k.type);
    UpdateTouching(bullet.get(), {a, brick});
    std::vector<int> expected;
    if (k.character >= 0) expected.push_back(k.character);
    if (k.brick >= 0) expected.push_back(k.brick);
    EXPECT_EQ(match.mSounds, expected) << k.type;
  }
}

TEST_F(BulletBaseTest, LeavingThePlaygroundFinishesInThatUpdateWithoutTheKindsStep) {
  auto bullet = Make(nullptr);
  bullet->Update(0.02f);
  EXPECT_EQ(bullet->mSteps, 1);
  bullet->GetBody()->SetTransform(b2Vec2(match.mWorldRight + 0.01f, 0.0f), 0.0f);
  bullet->Update(0.02f);
  EXPECT_TRUE(bullet->ShouldExplode());
  EXPECT_TRUE(bullet->IsOutOfBoundary());
  EXPECT_EQ(bullet->mSteps, 1);
  bullet->Update(0.02f);  // a finished projectile does nothing more
  EXPECT_EQ(bullet->mSteps, 1);
}

TEST_F(BulletBaseTest, APositionThatIsNoNumberCountsAsOutside) {
  auto bullet = Make(nullptr);
  bullet->GetBody()->SetTransform(b2Vec2(std::numeric_limits<float>::quiet_NaN(), 0.0f), 0.0f);
  bullet->Update(0.02f);
  EXPECT_TRUE(bullet->IsOutOfBoundary());
}

TEST_F(BulletBaseTest, AWeaponBoxOutsideLosesItsBodyAndStaysStableAndUnfinished) {
  auto box = Make(nullptr, kBulletWeaponBox27);
  EXPECT_FALSE(box->IsStable());
  box->GetBody()->SetTransform(b2Vec2(0.0f, match.mWorldBottom + 1.0f), 0.0f);
  box->Update(0.02f);
  EXPECT_EQ(box->GetBody(), nullptr);
  EXPECT_TRUE(box->IsStable());
  EXPECT_FALSE(box->ShouldExplode());
  EXPECT_FALSE(box->IsOutOfBoundary());
  EXPECT_EQ(box->mSteps, 0);
  box->Update(0.02f);  // without a body straight to the kind's step
  EXPECT_EQ(box->mSteps, 1);
  EXPECT_FALSE(box->ShouldExplode());
}

TEST_F(BulletBaseTest, AStableProjectileIsOneWhoseBodySleeps) {
  auto bullet = Make(nullptr);
  EXPECT_FALSE(bullet->IsStable());
  bullet->GetBody()->SetAwake(false);
  EXPECT_TRUE(bullet->IsStable());
}

TEST_F(BulletBaseTest, ADestroyedObjectLeavesEveryRecordOfTheProjectile) {
  auto bullet = Make(a);
  Brick* other = match.AddBrick(1, 5, kBrickStonePower4);
  UpdateTouching(bullet.get(), {other, brick, b}, true);
  ASSERT_EQ(bullet->GetNewContactingBricks().size(), 2u);
  match.mGrid.erase({1, 5});
  match.mBricks.erase(match.mBricks.end() - 1);  // the brick breaks and goes
  EXPECT_EQ(bullet->GetContactingBricks().size(), 1u);
  EXPECT_EQ(bullet->GetNewContactingBricks().size(), 1u);
  EXPECT_EQ(bullet->mContactingObjects.size(), 2u);
  // The next update compares against the previous sets without touching the lost brick.
  UpdateTouching(bullet.get(), {brick, b});
  EXPECT_TRUE(bullet->GetNewContactingBricks().empty());
  // The firer going leaves the projectile without one.
  match.mCharacters.erase(match.mCharacters.begin());
  EXPECT_EQ(bullet->GetFirer(), nullptr);
}

}  // namespace
