// Bricks: the table's chains, damage and repair walking them, what a hit shows and sounds,
// cells of world points, sliding-stone groups sharing one body and falling, and the release
// of shared bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WorldMatch.h"
#include "world/Brick.h"
#include "engine/JRenderer.h"
#include "world/HurtType.h"

namespace {

BrickType T(int type) { return static_cast<BrickType>(type); }

TEST(BrickTable, ChainsRunWeakestFirstAndUnbreakableTypesPointAtThemselves) {
  const int chains[4][4] = {{0, 1, 2, 4}, {6, 7, 8, 9}, {10, 11, 12, 13}, {14, 15, 16, 17}};
  for (const auto& chain : chains) {
    EXPECT_EQ(gBrickDefines[chain[0]].weaker, kBrickBroken) << chain[0];
    for (int i = 1; i < 4; ++i) {
      EXPECT_EQ(gBrickDefines[chain[i]].weaker, chain[i - 1]) << chain[i];
      EXPECT_EQ(gBrickDefines[chain[i - 1]].stronger, chain[i]) << chain[i - 1];
    }
    EXPECT_EQ(gBrickDefines[chain[3]].stronger, chain[3]);
  }
  for (int type : {3, 5, 18, 19, 20, 25, 33}) {
    EXPECT_EQ(gBrickDefines[type].weaker, type);
    EXPECT_EQ(gBrickDefines[type].stronger, type);
  }
  EXPECT_EQ(gBrickDefines[kBrickTypeCount].weaker, kBrickBroken);
  EXPECT_EQ(gBrickDefines[kBrickTypeCount].stronger, kBrickBroken);
  EXPECT_STREQ(gBrickDefines[33].texture, gBrickDefines[26].texture);  // food shows the banana box
  EXPECT_EQ(gBrickDefines[0].texture, nullptr);
}

class BrickTest : public ::testing::Test {
 protected:
  WorldMatch mMatch;
};

struct DamageCase {
  int type;
  float amount;
  int typeAfter;  // -1 broken
  float powerAfter;
  bool shakes;
};

TEST_F(BrickTest, DamageWalksTheWeakerChainAndBreaksAtTheRightPower) {
  const DamageCase cases[] = {
      {4, 4.0f, 0, 0.0f, true},         // 4 -> 2 -> 1 -> 0, power 0 left
      {4, 4.001f, -1, 0.0f, false},     // any hit above 4 breaks it
      {4, 0.5f, 4, 0.5f, true},
      {4, 1.5f, 2, 0.5f, true},
      {0, 1.0f, 0, 0.0f, true},
      {0, 1.01f, -1, 0.0f, false},
      {9, 3.25f, 6, 0.75f, true},       // 9 -> 8 -> 7 -> 6
      {9, 4.5f, -1, 0.0f, false},
      {2, 3.0f, 0, 0.0f, true},         // 2 -> 1 -> 0
      {2, 3.01f, -1, 0.0f, false},
      {13, 2.0f, 12, 0.0f, true},
      {13, 4.0f, 10, 0.0f, true},       // 13 -> 12 -> 11 -> 10
      {13, 4.01f, -1, 0.0f, false},
      {10, 1.01f, -1, 0.0f, false},
      {17, 3.999f, 14, 0.001f, true},
      {17, 4.001f, -1, 0.0f, false},
      {3, 3.7f, 3, 0.3f, false},        // steel gives each lost unit back
      {18, 2.2f, 18, 0.8f, false},      // so does a sliding stone
      {5, 7.0f, 5, 0.0f, true},
      {19, 0.25f, 19, 0.75f, true},     // the checkpoint cannot break but still shakes
      {22, 1.5f, 22, 0.5f, true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " hit by " + std::to_string(c.amount));
    mMatch.mSounds.clear();
    mMatch.mBreakAnims.clear();
    mMatch.mHurtAnims.clear();
    Brick brick(&mMatch, &mMatch.mB2World, 3, 2, 0, T(c.type));
    brick.ReducePower(c.amount, kHurtExplode, b2Vec2(0.0f, 0.64f));
    EXPECT_EQ(brick.GetType(), c.typeAfter);
    if (c.typeAfter == kBrickBroken) {
      ASSERT_EQ(mMatch.mBreakAnims.size(), 1u);
      EXPECT_FLOAT_EQ(mMatch.mBreakAnims[0].x, 96.0f);
      EXPECT_FLOAT_EQ(mMatch.mBreakAnims[0].y, 64.0f);
      EXPECT_EQ(mMatch.mSounds, std::vector<int>{kSoundBrickBreak});
      EXPECT_TRUE(mMatch.mHurtAnims.empty());
      continue;
    }
    EXPECT_NEAR(brick.GetPower(), c.powerAfter, 1e-4f);
    EXPECT_GE(brick.GetPower(), 0.0f);
    EXPECT_LE(brick.GetPower(), 1.0f);
    EXPECT_EQ(brick.IsShaking(), c.shakes);
    EXPECT_EQ(mMatch.mHurtAnims.size(), c.shakes ? 1u : 0u);
    EXPECT_EQ(mMatch.SoundCount(kSoundBrickHurt), c.shakes ? 1 : 0);
    EXPECT_TRUE(mMatch.mBreakAnims.empty());
  }
}

TEST_F(BrickTest, HugeHitsOnUnbreakableBricksEnd) {
  for (float amount : {3.0e7f, 1.0e30f, INFINITY}) {
    Brick steel(&mMatch, &mMatch.mB2World, 0, 0, 0, kBrickSteel);
    steel.ReducePower(amount, kHurtExplode, b2Vec2(0.0f, 0.0f));
    EXPECT_EQ(steel.GetType(), kBrickSteel);
    EXPECT_GE(steel.GetPower(), 0.0f);
    EXPECT_LE(steel.GetPower(), 1.0f);
  }
  Brick stone(&mMatch, &mMatch.mB2World, 0, 0, 0, T(4));
  stone.ReducePower(INFINITY, kHurtExplode, b2Vec2(0.0f, 0.0f));
  EXPECT_TRUE(stone.IsBroken());
}

TEST_F(BrickTest, ShakeLeansAwayFromTheHitAndEndsAfterTwentyTicks) {
  Brick brick(&mMatch, &mMatch.mB2World, 2, 0, 0, T(4));  // at (0.64, 0)
  brick.ReducePower(0.4f, kHurtExplode, b2Vec2(0.0f, 0.0f));  // hit from the left
  EXPECT_NEAR(brick.GetShakeX(), 0.4f * 2.5f, 1e-5f);
  Brick other(&mMatch, &mMatch.mB2World, 2, 0, 0, T(4));
  other.ReducePower(0.4f, kHurtExplode, b2Vec2(1.0f, 0.0f));  // from the right
  EXPECT_NEAR(other.GetShakeX(), -1.0f, 1e-5f);
  for (int tick = 1; tick <= 20; ++tick) {
    brick.Update(0.02f);
    EXPECT_TRUE(brick.IsShaking()) << tick;
  }
  brick.Update(0.02f);
  EXPECT_FALSE(brick.IsShaking());
}

TEST_F(BrickTest, GunAndHadoukenHitsShowTheirEffectAtTheHitPointUnlessTheBrickBreaks) {
  Brick steel(&mMatch, &mMatch.mB2World, 0, 0, 0, kBrickSteel);
  steel.ReducePower(0.2f, kHurtGun, b2Vec2(0.1f, 0.05f));
  Brick stone(&mMatch, &mMatch.mB2World, 1, 0, 0, T(2));
  stone.ReducePower(0.2f, kHurtHadouken, b2Vec2(0.3f, 0.0f));
  stone.ReducePower(0.2f, kHurtExplode, b2Vec2(0.3f, 0.0f));  // no effect for a blast
  Brick weak(&mMatch, &mMatch.mB2World, 2, 0, 0, T(0));
  weak.ReducePower(2.0f, kHurtGun, b2Vec2(0.6f, 0.0f));  // breaks: the break animation only
  const auto& shown = mMatch.mEffects.GetInstances();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].type, kEffectBulletHit);
  EXPECT_FLOAT_EQ(shown[0].x, 10.0f);
  EXPECT_FLOAT_EQ(shown[0].y, 5.0f);
  EXPECT_EQ(shown[1].type, kEffectHadokenHit);
  EXPECT_FLOAT_EQ(shown[1].x, 30.0f);
  EXPECT_EQ(mMatch.mBreakAnims.size(), 1u);
  EXPECT_FALSE(steel.IsShaking());
  EXPECT_EQ(mMatch.SoundCount(kSoundBrickHurt), 2);  // the two hits on the stone
}

TEST_F(BrickTest, RepairWalksTheStrongerChainAndCapsAtTheTop) {
  struct RepairCase {
    int type;
    float power;  // reached by damage first
    float amount;
    int typeAfter;
    float powerAfter;
  } const cases[] = {
      {1, 0.5f, 2.0f, 4, 0.5f},
      {4, 0.8f, 1.0f, 4, 1.0f},
      {0, 0.25f, 0.5f, 0, 0.75f},
      {6, 1.0f, 9.0f, 9, 1.0f},
      {3, 0.5f, 5.0f, 3, 1.0f},
  };
  for (const RepairCase& c : cases) {
    Brick brick(&mMatch, &mMatch.mB2World, 0, 0, 0, T(c.type));
    brick.ReducePower(1.0f - c.power, kHurtExplode, b2Vec2(0.0f, 0.0f));
    brick.AddPower(c.amount);
    EXPECT_EQ(brick.GetType(), c.typeAfter) << c.type;
    EXPECT_NEAR(brick.GetPower(), c.powerAfter, 1e-5f) << c.type;
  }
}

TEST(BrickCells, PositionToColRowRoundsHalvesAwayFromZero) {
  struct {
    float x;
    int col;
  } const cases[] = {{0.0f, 0}, {-0.15f, 0}, {0.15f, 0}, {0.17f, 1}, {-0.17f, -1},
                     {0.64f, 2}, {-0.5f, -2}, {3.2f, 10}};
  for (const auto& c : cases) {
    int col = 99, row = 99;
    Brick::PositionToColRow(c.x, -c.x, col, row);
    EXPECT_EQ(col, c.col) << c.x;
    EXPECT_EQ(row, -c.col) << c.x;
  }
}

TEST_F(BrickTest, CheckpointAreaIncludesItsEdges) {
  Brick brick(&mMatch, &mMatch.mB2World, 0, 0, 1, kBrickCheckpoint);
  brick.SetCheckPointRect(1.0f, 2.0f, -1.0f, 0.5f);
  EXPECT_TRUE(brick.IsInCheckPoint(1.0f, -1.0f));
  EXPECT_TRUE(brick.IsInCheckPoint(2.0f, 0.5f));
  EXPECT_FALSE(brick.IsInCheckPoint(2.01f, 0.0f));
  EXPECT_FALSE(brick.IsInCheckPoint(1.5f, 0.51f));
  EXPECT_EQ(brick.GetCheckPointIndex(), 1);
}

TEST_F(BrickTest, BricksAreStaticWithTheirFilterAndANarrowBox) {
  Brick* brick = mMatch.AddBrick(2, 3, T(0));
  b2Body* body = brick->GetBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetType(), b2_staticBody);
  EXPECT_EQ(PhysicalObject::FromBody(body), brick);
  EXPECT_FLOAT_EQ(body->GetPosition().x, 0.64f);
  EXPECT_FLOAT_EQ(body->GetPosition().y, 0.96f);
  b2Fixture* fixture = body->GetFixtureList();
  EXPECT_EQ(fixture->GetFilterData().categoryBits, kCategoryBrick);
  EXPECT_EQ(fixture->GetFilterData().maskBits, kMaskBrick);
  b2AABB box = fixture->GetAABB(0);
  EXPECT_NEAR(box.upperBound.x - box.lowerBound.x, 0.318f, 1e-4f);
  EXPECT_NEAR(box.upperBound.y - box.lowerBound.y, 0.32f, 1e-4f);
  EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.3f);
}

TEST_F(BrickTest, SlidingStonesJoinTheirLeftOrUpperNeighbourInBodyOrder) {
  Brick* a = mMatch.AddBrick(5, 2, kBrickSliding);
  Brick* b = mMatch.AddBrick(6, 2, kBrickSliding);
  Brick* c = mMatch.AddBrick(7, 2, kBrickSliding);
  Brick* d = mMatch.AddBrick(6, 3, kBrickSliding);
  Brick* e = mMatch.AddBrick(9, 2, kBrickSliding);  // not touching: its own body
  EXPECT_EQ(b->GetBody(), a->GetBody());
  EXPECT_EQ(c->GetBody(), a->GetBody());
  EXPECT_EQ(d->GetBody(), a->GetBody());
  EXPECT_NE(e->GetBody(), a->GetBody());
  EXPECT_TRUE(a->OwnsBody());
  EXPECT_FALSE(d->OwnsBody());
  EXPECT_FLOAT_EQ(c->GetBodyOffset().x, 0.64f);
  EXPECT_FLOAT_EQ(d->GetBodyOffset().x, 0.32f);
  EXPECT_FLOAT_EQ(d->GetBodyOffset().y, 0.32f);
  EXPECT_EQ(PhysicalObject::FromBody(a->GetBody()), a);
  EXPECT_EQ(a->GetBody()->GetType(), b2_dynamicBody);
  EXPECT_EQ(a->GetJoinedBricks().size(), 3u);
  EXPECT_NEAR(d->GetPosition().x, 6 * 0.32f, 1e-5f);
  EXPECT_NEAR(d->GetPosition().y, 3 * 0.32f, 1e-5f);
  EXPECT_EQ(a->GetBody()->GetFixtureList()->GetFilterData().categoryBits, kCategorySlidingStone);

  // A neighbour whose body is not made yet is not joined.
  Brick* f = mMatch.AddBrick(12, 2, kBrickSliding, false);
  Brick* g = mMatch.AddBrick(13, 2, kBrickSliding);
  f->CreateBody();
  EXPECT_NE(f->GetBody(), g->GetBody());
}

TEST_F(BrickTest, ASlidingStoneBetweenTwoFixedBricksFallsFreely) {
  mMatch.AddBrick(9, 5, T(4));
  Brick* stone = mMatch.AddBrick(10, 5, kBrickSliding);
  mMatch.AddBrick(11, 5, T(4));
  const float startY = stone->GetPosition().y;
  for (int i = 0; i < 50; ++i) {
    mMatch.Step();
    stone->Update(0.02f);
  }
  // Free fall at g = 4 for one second covers 2 m (the step integrates slightly ahead).
  const float fallen = stone->GetPosition().y - startY;
  EXPECT_GT(fallen, 1.9f);
  EXPECT_LT(fallen, 2.2f);
  EXPECT_NEAR(stone->GetPosition().x, 3.2f, 1e-3f);
  EXPECT_TRUE(stone->IsFalling());
}

// A floor of separate bricks is as flat as one floor: the gaps between neighbours and their
// rounded corners neither throw up nor stop what crosses them, while a wall and the end of the
// floor still do.
TEST_F(BrickTest, BodiesCrossTheJointsOfABrickFloorAsOfOneFloor) {
  mMatch.AddFloor(0, 10, 30);  // top at 3.04 m, joints every 0.32 m
  const float top = 10 * 0.32f - 0.16f;
  mMatch.AddBrick(25, 9, kBrickSteel);  // a wall on the floor, its left face at 7.841 m
  auto ball = [&](float x, float y) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    b2Body* body = mMatch.mB2World.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    fixture.friction = 0.3f;
    body->CreateFixture(&fixture);
    return body;
  };

  // Rolling over twenty joints: never up until the wall, which stops it.
  b2Body* rolling = ball(1.0f, top - 0.1f);
  mMatch.Ticks(30);
  rolling->SetLinearVelocity(b2Vec2(2.0f, 0.0f));
  float rise = 0.0f, furthest = 0.0f;
  for (int i = 0; i < 250; ++i) {
    mMatch.Step();
    if (rolling->GetPosition().x < 7.5f) rise = std::max(rise, -rolling->GetLinearVelocity().y);
    furthest = std::max(furthest, rolling->GetPosition().x);
  }
  EXPECT_LT(rise, 0.01f);
  EXPECT_GT(furthest, 7.0f);
  EXPECT_LT(furthest, 25 * 0.32f - 0.159f - 0.1f + 0.01f);
  mMatch.mB2World.DestroyBody(rolling);

  // Dropped right onto a joint: it rests on the floor's top like anywhere else.
  b2Body* dropped = ball(4.5f * 0.32f, top - 0.6f);
  mMatch.Ticks(80);
  EXPECT_NEAR(dropped->GetPosition().y, top - 0.1f, 0.006f);
  EXPECT_NEAR(dropped->GetPosition().x, 4.5f * 0.32f, 0.01f);
  mMatch.mB2World.DestroyBody(dropped);

  // A sliding stone pushed along the floor slides on without hopping or tumbling.
  Brick* stone = mMatch.AddBrick(8, 9, kBrickSliding);
  mMatch.Ticks(20);
  const float restY = stone->GetPosition().y;
  stone->GetBody()->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
  float lift = 0.0f;
  for (int i = 0; i < 100; ++i) {
    mMatch.Step();
    lift = std::max(lift, restY - stone->GetPosition().y);
  }
  EXPECT_LT(lift, 0.003f);
  EXPECT_NEAR(stone->GetBody()->GetAngle(), 0.0f, 0.02f);
  EXPECT_GT(stone->GetPosition().x, 8 * 0.32f + 2.0f);

  // The end of the floor is still an edge.
  b2Body* off = ball(8.9f, top - 0.1f);
  mMatch.Ticks(10);
  off->SetLinearVelocity(b2Vec2(1.5f, 0.0f));
  mMatch.Ticks(100);
  EXPECT_GT(off->GetPosition().y, top + 0.5f);
}

TEST_F(BrickTest, ASlidingStoneLandsWithItsSound) {
  mMatch.AddFloor(0, 10, 3);
  Brick* stone = mMatch.AddBrick(1, 4, kBrickSliding);
  bool fell = false;
  for (int i = 0; i < 150; ++i) {
    mMatch.Step();
    stone->Update(0.02f);
    fell = fell || stone->IsFalling();
  }
  EXPECT_TRUE(fell);
  EXPECT_FALSE(stone->IsFalling());
  EXPECT_GE(mMatch.SoundCount(kSoundSlidingStoneLands), 1);  // once per landing, bounces too
  EXPECT_NEAR(stone->GetPosition().y, 9 * 0.32f, 0.01f);  // resting on the floor
}

TEST_F(BrickTest, AGroupLeavingTheWorldIsRemovedTogetherOwnerLast) {
  Brick* a = mMatch.AddBrick(0, 0, kBrickSliding);
  Brick* b = mMatch.AddBrick(1, 0, kBrickSliding);
  Brick* c = mMatch.AddBrick(1, 1, kBrickSliding);
  mMatch.mWorldBottom = 1.0f;
  for (int i = 0; i < 60 && a->GetBody(); ++i) {
    mMatch.Step();
    for (Brick* brick : {a, b, c}) brick->Update(0.02f);
  }
  EXPECT_EQ(mMatch.Count("DestroyAllBricksOfBody"), 1);
  EXPECT_EQ(a->GetBody(), nullptr);
  EXPECT_EQ(b->GetBody(), nullptr);
  EXPECT_EQ(c->GetBody(), nullptr);
  EXPECT_EQ(mMatch.mB2World.GetBodyCount(), 0);
  // The stones keep where they were.
  EXPECT_NEAR(c->GetPosition().x - a->GetPosition().x, 0.32f, 1e-4f);
  EXPECT_GT(c->GetPosition().y, 1.0f);
}

TEST_F(BrickTest, DeletingTheStonesOfAGroupInAnyOrderIsSafe) {
  // Owner first: the joined stones are let go before the body goes.
  {
    Brick* a = mMatch.AddBrick(0, 0, kBrickSliding);
    Brick* b = mMatch.AddBrick(1, 0, kBrickSliding);
    mMatch.mBricks.erase(mMatch.mBricks.begin());  // deletes a
    EXPECT_EQ(b->GetBody(), nullptr);
    EXPECT_NEAR(b->GetPosition().x, 0.32f, 1e-5f);
    (void)a;
  }
  EXPECT_EQ(mMatch.mB2World.GetBodyCount(), 0);
  mMatch.mBricks.clear();
  mMatch.mGrid.clear();
  // Joined stone first: the owner keeps the body.
  Brick* a = mMatch.AddBrick(0, 0, kBrickSliding);
  mMatch.AddBrick(1, 0, kBrickSliding);
  mMatch.mBricks.pop_back();
  EXPECT_TRUE(a->GetJoinedBricks().empty());
  EXPECT_EQ(mMatch.mB2World.GetBodyCount(), 1);
  mMatch.mBricks.clear();
  EXPECT_EQ(mMatch.mB2World.GetBodyCount(), 0);
}

TEST_F(BrickTest, WakingAGroupSnapsItToTheGridColumnAndStraightensIt) {
  Brick* a = mMatch.AddBrick(3, 0, kBrickSliding);
  Brick* b = mMatch.AddBrick(4, 0, kBrickSliding);
  a->GetBody()->SetTransform(b2Vec2(1.0f, 0.5f), 0.3f);
  a->GetBody()->SetAwake(false);
  b->WakeUpMovableBrick();  // not the owner: nothing
  EXPECT_FALSE(a->GetBody()->IsAwake());
  a->WakeUpMovableBrick();
  EXPECT_TRUE(a->GetBody()->IsAwake());
  EXPECT_FLOAT_EQ(a->GetBody()->GetPosition().x, 0.96f);
  EXPECT_FLOAT_EQ(a->GetBody()->GetPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(a->GetBody()->GetAngle(), 0.0f);
}

// A brick keeps its look number through hits and repairs. Where the new type has a picture of
// that number it is shown; where it has none, the type's last look in use is, never a slot past
// its pictures.
TEST_F(BrickTest, ALookNumberTheTypeHasNoPictureForShowsItsLastLook) {
  std::vector<std::unique_ptr<JQuad>> pictures;
  auto fill = [&](int type, int pictureCount, int count) {
    for (JQuad*& quad : gBrickDefines[type].quads) quad = nullptr;
    for (int i = 0; i < pictureCount; ++i) {
      pictures.push_back(std::make_unique<JQuad>(nullptr, 32.0f * i, 0.0f, 32.0f, 63.0f));
      gBrickDefines[type].quads[i] = pictures.back().get();
    }
    gBrickDefines[type].count = count;
  };
  fill(12, 5, 5);
  fill(13, 4, 4);  // a fifth picture missing
  std::unique_ptr<Brick> brick;
  for (int i = 0; i < 500 && !(brick && brick->GetVariant() == 4); ++i)
    brick = std::make_unique<Brick>(&mMatch, &mMatch.mB2World, 0, 0, 0, T(12));
  ASSERT_EQ(brick->GetVariant(), 4);
  EXPECT_EQ(brick->GetLook(), gBrickDefines[12].quads[4]);
  brick->AddPower(1.0f);
  ASSERT_EQ(brick->GetType(), 13);
  EXPECT_EQ(brick->GetLook(), gBrickDefines[13].quads[3]);
  fill(13, 5, 4);  // as the sheet is cut: five pictures, four for new bricks
  EXPECT_EQ(brick->GetLook(), gBrickDefines[13].quads[4]);
  brick->ReducePower(1.5f, kHurtExplode, b2Vec2(0.0f, 0.0f));
  ASSERT_EQ(brick->GetType(), 12);
  EXPECT_EQ(brick->GetLook(), gBrickDefines[12].quads[4]);
  for (int i = 0; i < 100; ++i)  // new bricks use the four only
    EXPECT_LT(Brick(&mMatch, &mMatch.mB2World, 0, 0, 0, T(13)).GetVariant(), 4);

  // A large dummy's look number is its large picture's (up to 15); without the large pictures
  // it shows its own last look.
  Brick::mLargeDummyBrickLoaded = true;  // none loaded
  brick->SetLargeDummyBrick(15);
  EXPECT_EQ(brick->GetLook(), gBrickDefines[12].quads[4]);
  Brick::mLargeDummyBrickLoaded = false;
  for (int type : {12, 13}) fill(type, 0, 0);
}

TEST_F(BrickTest, LooksAreChosenAmongTheTypesVariants) {
  gBrickDefines[0].count = 5;  // as after loading; the pictures stay null here
  for (int i = 0; i < 50; ++i) {
    Brick brick(&mMatch, &mMatch.mB2World, 0, 0, 0, T(0));
    EXPECT_GE(brick.GetVariant(), 0);
    EXPECT_LT(brick.GetVariant(), 5);
  }
  gBrickDefines[0].count = 0;
}

}  // namespace
