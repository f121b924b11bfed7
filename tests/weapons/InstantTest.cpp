// Instant projectiles (brick creator, exchange, blood sucker, food) and the pick-ups (coins,
// weapon boxes and their tables), in a real world on the fixed physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ShotMatch.h"
#include "engine/JRenderer.h"
#include "engine/JSprite.h"
#include "weapons/BulletTreasure.h"
#include "weapons/BulletWeaponBox.h"
#include "world/WeaponInfo.h"
#include "world/AnimFixture.h"
#include "world/Player.h"

namespace {

// Runs the instant projectiles and the pick-ups through whole match frames and checks what they
// leave behind. A frame steps the physics, then updates the projectiles, and explodes and deletes
// those that are finished, so a shot has no effect until the next frame. The instant ones do their
// work within that first frame. Coins and boxes must first come to rest and then react to the
// start of a touch, which is why the tests teleport characters onto them between frames. The last
// test checks the mapping between weapons and boxes and needs no match.
constexpr int kFloorRow = 3;
// The world's y axis points down, so the angle of minus this value that Drop uses by default
// points straight up.
constexpr float kHalfPi = 1.5707963f;

class InstantTest : public ::testing::Test {
 protected:
  InstantTest() {
    BuildTestAnimTable();
    m.AddFloor(-8, kFloorRow, 30, kBrickSteel);
    mLocal.SetType(kPlayerLocal);
    mOther.SetType(kPlayerLocal);
    mComputer.SetType(kPlayerComputer);
    mTrainee.SetType(kPlayerTrainee);
  }
  Character* Stand(float x, CharacterSide* side) { return m.AddCharacter(x, StandingY(kFloorRow), side); }
  // Gives freshly placed characters 40 steps to come to rest, so that positions read afterwards no
  // longer change by themselves.
  void Settle() { m.Frames(40); }
  // Moves a character to x on the floor, awake, so that it touches what lies there.
  void MoveTo(Character* character, float x) {
    // The teleport itself reports no touch: Box2D begins contacts during a step, so a frame must
    // follow before a pick-up can react.
    character->GetBody()->SetTransform(b2Vec2(x, StandingY(kFloorRow)), 0.0f);
    // Box2D does not update a contact while both bodies sleep, so without this a resting character
    // put on a resting coin could go unnoticed.
    character->GetBody()->SetAwake(true);
  }
  // A projectile that nobody fires, made at the point like the match makes coins and boxes.
  BulletBase* Drop(BulletType type, float x, float y, float angle = -kHalfPi, float power = 0.0f) {
    AimInfo aim;
    aim.x = x;
    aim.y = y;
    aim.angle = angle;
    aim.power = power;
    return m.Generate(type, aim);
  }
  // Frames until the condition holds (at most the limit); whether it did.
  template <class Condition>
  bool RunUntil(Condition condition, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      m.Frame();
    }
    return condition();
  }

  // Declared before the players because their initialisers take its address: members are
  // constructed in the order of declaration.
  ShotMatch m;
  Player mLocal{&m, "local", 0};
  Player mOther{&m, "other", 0};
  Player mComputer{&m, "computer", 1};
  Player mTrainee{&m, "trainee", 0};
};

TEST_F(InstantTest, BrickCreatorBuildsInAnEmptyCellAndStrengthensABrick) {
  Character* shooter = Stand(0.0f, &mLocal);
  Brick* weak = m.AddBrick(-2, kFloorRow - 1, kBrickStonePower1);
  // Leaves the brick with 0.5 of its one unit of power, the starting value for the second shot
  // below.
  weak->ReducePower(0.5f, kHurtStick, weak->GetPosition());
  Settle();
  // Aimed at the cell two columns to the right, one row up.
  const b2Vec2 p = shooter->GetPosition();
  // The aim vector is relative to the shooter, so the shooter's position is subtracted. With cells
  // of 0.32 m, the point (0.64, 0.32) is the centre of column 2, row 1.
  BulletBase* build = m.Shoot(kBulletBrickCreator, shooter, 0.64f - p.x, 0.32f - p.y, 0.6f);
  EXPECT_FALSE(build->IsStable());
  EXPECT_FLOAT_EQ(build->GetPosition().x, 0.64f);
  // Forgets the calls made so far, so that the order checked below comes from this one frame.
  m.mCalls.clear();
  m.Frame();
  EXPECT_FALSE(m.Has(build));
  Brick* made = m.GetBrickAt(2, 1);
  ASSERT_NE(made, nullptr);
  // Type counts whole units and power holds the remainder, so a repair by 2 on an empty cell makes
  // a brick of type 0 with power 1 and then adds 2 - 1 = 1, giving type 1 with power 1.
  EXPECT_EQ(made->GetType(), 1);  // a new brick of type 0 that gained one more unit
  EXPECT_FLOAT_EQ(made->GetPower(), 1.0f);
  auto wake = std::find(m.mCalls.begin(), m.mCalls.end(), "WakupAllCharacters");
  auto repair = std::find(m.mCalls.begin(), m.mCalls.end(), "RepairBrick");
  // The characters must be woken before the brick is built. A missing wake-up would be the end
  // iterator and fail here as well.
  EXPECT_LT(wake, repair);

  m.Shoot(kBulletBrickCreator, shooter, weak->GetPosition().x - p.x, weak->GetPosition().y - p.y, 0.6f);
  m.Frame();
  EXPECT_EQ(weak->GetType(), 2);  // 0.5 + 2: type 0 to 1 to 2 with 0.5 left
  EXPECT_NEAR(weak->GetPower(), 0.5f, 1e-6f);
}

TEST_F(InstantTest, ExchangeMovesTheCurrentCharacterToTheAimedPoint) {
  Character* shooter = Stand(0.0f, &mLocal);
  Settle();
  // MoveCurrentCharacterTo moves whatever character this names and does nothing when it is null.
  // The shooter of the aim record is not consulted there.
  m.mResultGetCurrentCharacter = shooter;
  const b2Vec2 p = shooter->GetPosition();
  BulletBase* swap = m.Shoot(kBulletExchange, shooter, 1.1f, -0.5f, 0.6f);
  m.Frame();
  EXPECT_FALSE(m.Has(swap));
  // The projectiles run after the physics step, so gravity has not yet acted on the moved
  // character and its position is still the aimed point.
  EXPECT_NEAR(shooter->GetPosition().x, p.x + 1.1f, 1e-5f);
  EXPECT_NEAR(shooter->GetPosition().y, p.y - 0.5f, 1e-5f);
}

TEST_F(InstantTest, BloodSuckerTakesWhatTheVictimHasAndHealsTheShooterByThat) {
  const struct {
    // The after values follow from a bite of 1.5: the victim loses all of it, even below zero,
    // while the shooter gains no more than the victim had, up to a life of 1. So 0.5 + 0.4 = 0.9,
    // but 0.2 + 1.5 stops at 1.
    float victimLife, shooterLife, victimAfter, shooterAfter;
  } cases[] = {
      {0.4f, 0.5f, 0.4f - 1.5f, 0.9f},  // the victim had less than a bite
      {2.0f, 0.2f, 0.5f, 1.0f},         // a full bite, healing up to the maximum
  };
  for (const auto& c : cases) {
    // Each case gets its own match, so the characters of the previous case cannot stand in the way
    // of the bite.
    ShotMatch match;
    match.AddFloor(-8, kFloorRow, 30, kBrickSteel);
    Character* shooter = match.AddCharacter(0.0f, StandingY(kFloorRow), &mLocal);
    // Stands as far to the left as the victim does to the right. The shot faces right because its
    // target x is positive, so this one must keep its full life.
    Character* behind = match.AddCharacter(-0.3f, StandingY(kFloorRow), &mComputer);
    Character* victim = match.AddCharacter(0.3f, StandingY(kFloorRow), &mComputer);
    match.Frames(40);
    victim->SetLife(c.victimLife);
    shooter->SetLife(c.shooterLife);
    BulletBase* bite = match.Shoot(kBulletBloodSucker, shooter, 0.6f, -0.6f, 0.5f);
    match.Frame();
    EXPECT_FALSE(match.Has(bite));
    EXPECT_FLOAT_EQ(victim->GetLife(), c.victimAfter) << c.victimLife;
    EXPECT_FLOAT_EQ(shooter->GetLife(), c.shooterAfter) << c.victimLife;
    EXPECT_FLOAT_EQ(behind->GetLife(), 1.0f);
  }
}

TEST_F(InstantTest, BloodSuckerOfAShooterThatMovedAwayBitesNobody) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* victim = Stand(0.3f, &mComputer);
  Settle();
  shooter->SetLife(0.5f);
  m.Shoot(kBulletBloodSucker, shooter, 0.6f, -0.6f, 0.5f);
  // Moved after the shot but before the frame that carries it out. The victim still stands 0.3 m
  // from the point of the shot, so a bite measured from the stored aim position would hit it.
  MoveTo(shooter, -2.0f);
  m.Frame();
  EXPECT_FLOAT_EQ(victim->GetLife(), 1.0f);
  EXPECT_FLOAT_EQ(shooter->GetLife(), 0.5f);
}

TEST_F(InstantTest, FoodHealsALivingShooterOnly) {
  Character* shooter = Stand(0.0f, &mLocal);
  Character* dead = Stand(2.0f, &mLocal);
  Settle();
  shooter->SetLife(0.3f);
  // Setting the life directly leaves the character in the match, so the meal still has a shooter
  // to look at and must refuse it because of its life.
  dead->SetLife(-0.2f);
  BulletBase* meal = m.Generate(kBulletFood, ShotMatch::AimOf(shooter));
  // Food has no place in the physics world, so whoever handles projectiles must expect a null
  // body.
  EXPECT_EQ(meal->GetBody(), nullptr);
  m.Generate(kBulletFood, ShotMatch::AimOf(dead));
  m.Frame();
  EXPECT_FALSE(m.Has(meal));
  EXPECT_FLOAT_EQ(shooter->GetLife(), 1.0f);
  EXPECT_FLOAT_EQ(dead->GetLife(), -0.2f);
}

TEST_F(InstantTest, SettledCoinGoesToTheLastOfTwoCharactersTouchingIt) {
  // Both characters start well away from the drop point, because a touch during the flight would
  // not collect the coin.
  Character* first = Stand(-1.0f, &mLocal);
  Character* second = Stand(4.0f, &mOther);
  auto* coin = static_cast<BulletTreasure*>(Drop(kBulletTreasure02, 1.5f, 0.4f));
  ASSERT_TRUE(RunUntil([&] { return coin->IsSettled(); }));
  // Serves as the starting amount for both sides, which works because both players begin with the
  // same money.
  const int before = mLocal.GetMoney();
  const float coinX = coin->GetPosition().x;
  MoveTo(first, coinX);
  // Both moves happen before one frame, so both touches begin in the same step. The later one
  // decides who gets the coin, and it is paid out and heard once.
  MoveTo(second, coinX);
  m.Frame();
  EXPECT_FALSE(m.Has(coin));
  EXPECT_EQ(mLocal.GetMoney(), before);
  EXPECT_EQ(mOther.GetMoney(), before + 50);
  EXPECT_EQ(m.SoundCount(kSoundTreasurePickUp), 1);
}

TEST_F(InstantTest, CoinOfATraineeIsCollectedWithoutMoney) {
  Character* trainee = Stand(-1.0f, &mTrainee);
  BulletBase* coin = Drop(kBulletTreasure04, 1.5f, 0.4f);
  ASSERT_TRUE(RunUntil([&] { return static_cast<BulletTreasure*>(coin)->IsSettled(); }));
  MoveTo(trainee, coin->GetPosition().x);
  m.Frame();
  EXPECT_FALSE(m.Has(coin));
  // The coin disappears as usual, but its value is not added to the trainee's amount.
  EXPECT_EQ(mTrainee.GetMoney(), 999);
}

TEST_F(InstantTest, CoinTouchedBeforeItSettledWaitsForANewTouch) {
  Character* early = Stand(1.5f, &mLocal);
  const int before = mLocal.GetMoney();
  // Dropped at the height of the character's centre, so the touch begins while the coin is still
  // unsettled.
  auto* coin = static_cast<BulletTreasure*>(Drop(kBulletTreasure01, 1.5f, early->GetPosition().y));
  ASSERT_TRUE(RunUntil([&] { return coin->IsSettled(); }));
  m.Frames(60);
  ASSERT_TRUE(m.Has(coin)) << "collected although the touch began in flight";
  MoveTo(early, -1.0f);
  // The old contact has to end in a physics step. Moving away and back without a frame between
  // would give no new touch to react to.
  m.Frames(5);
  MoveTo(early, coin->GetPosition().x);
  m.Frame();
  EXPECT_FALSE(m.Has(coin));
  EXPECT_EQ(mLocal.GetMoney(), before + 20);
}

TEST_F(InstantTest, FallingSlidingStoneCrushesACoinForNobody) {
  Character* bystander = Stand(-2.0f, &mLocal);
  const int before = mLocal.GetMoney();
  BulletBase* coin = Drop(kBulletTreasure03, 1.6f, 0.4f);
  ASSERT_TRUE(RunUntil([&] { return static_cast<BulletTreasure*>(coin)->IsSettled(); }));
  // Uses the place where the coin came to rest. Cells are centred on multiples of 0.32 m, so
  // rounding gives the column: 1.6 / 0.32 = 5.
  const int col = static_cast<int>(std::lround(coin->GetPosition().x / kGridCellSize));
  // Row -1 leaves the rows 0 to 2 empty above the floor, so the stone really falls before it meets
  // the coin.
  m.AddBrick(col, kFloorRow - 4, kBrickSliding);
  ASSERT_TRUE(RunUntil([&] { return !m.Has(coin); }, 200));
  EXPECT_EQ(mLocal.GetMoney(), before);
  EXPECT_EQ(m.SoundCount(kSoundTreasurePickUp), 1);
  EXPECT_FLOAT_EQ(bystander->GetLife(), 1.0f);
}

TEST_F(InstantTest, CoinFlashesAgainAfterItsDrawnPause) {
  auto* coin = static_cast<BulletTreasure*>(Drop(kBulletTreasure01, 1.5f, 0.4f));
  JQuad frame(nullptr, 0.0f, 0.0f, 10.0f, 10.0f);
  coin->GetSprite()->AddFrame(&frame, 0.1f, 0.0f, 0.0f, false);
  coin->GetSprite()->AddFrame(&frame, 0.1f, 0.0f, 0.0f, false);
  coin->GetSprite()->StartAnimation();
  // Read before the coin flashes again, since it is the pause that the idle loop below is measured
  // against.
  const int pause = coin->GetNextFlashTicks();
  EXPECT_GE(pause, 240);
  EXPECT_LE(pause, 420);
  ASSERT_TRUE(RunUntil([&] { return !coin->GetSprite()->IsAnimating(); }, 30));
  int idle = 0;
  // The bound lies above the longest pause of 420, so a coin that never flashes again fails the
  // test instead of hanging it.
  while (!coin->GetSprite()->IsAnimating() && idle < 500) {
    m.Frame();
    ++idle;
  }
  EXPECT_EQ(idle, pause + 1);  // restarts once the idle count exceeds the pause
  EXPECT_EQ(coin->GetSprite()->GetCurrentFrameIndex(), 0);
  EXPECT_GE(coin->GetNextFlashTicks(), 240);
  EXPECT_LE(coin->GetNextFlashTicks(), 420);
}

TEST_F(InstantTest, WeaponBoxIsCarriedByALocalCharacterAndThenFreesItsWeapon) {
  Character* computer = Stand(-1.0f, &mComputer);
  Character* first = Stand(-2.0f, &mLocal);
  Character* second = Stand(4.0f, &mLocal);
  int gone = 0;
  // The recorder is static and shared by all boxes. Setting one returns the previous one, which is
  // kept for the end of the test.
  BulletWeaponBox::GoneRecorder old = BulletWeaponBox::SetGoneRecorder([&](BulletBase*) { ++gone; });
  auto* box = static_cast<BulletWeaponBox*>(Drop(kBulletWeaponBox30, 1.6f, 0.2f));
  // The match counts a weapon as locked while a box of its type exists, so the answer comes from
  // the projectile list and not from the box's state.
  EXPECT_TRUE(m.NeedToGetWeaponBox(kWeaponHadouken));
  EXPECT_FALSE(m.NeedToGetWeaponBox(kWeaponShoryuken));
  ASSERT_TRUE(RunUntil([&] { return box->IsLanded(); }));
  EXPECT_TRUE(box->IsStable());

  MoveTo(computer, box->GetPosition().x);
  m.Frames(20);
  EXPECT_FALSE(box->IsPicked());  // a computer's character leaves it where it is
  // Takes the computer's character off the box again, with frames for the contact to end, so that
  // it plays no part in the next pick-up.
  MoveTo(computer, -1.0f);
  m.Frames(5);

  MoveTo(first, box->GetPosition().x);
  MoveTo(second, box->GetPosition().x);
  m.mCalls.clear();
  m.Frame();
  ASSERT_TRUE(box->IsPicked());
  EXPECT_EQ(box->GetCarrier(), second);
  EXPECT_FALSE(box->IsStable());
  EXPECT_EQ(m.Count("Stop"), 1);
  EXPECT_EQ(m.mRenderer.GetAnimType(second), BulletWeaponBox::kAnimTakeBox);
  EXPECT_EQ(m.SoundCount(kSoundWeaponBoxPickUp), 1);
  // With y pointing down, the smaller value puts the box 0.45 m above the carrier's centre.
  EXPECT_NEAR(box->GetPosition().y, second->GetPosition().y - 0.45f, 1e-4f);

  // The touch is found in the physics step and the box is updated later in that same frame, so the
  // pick-up frame was update 1. Another 118 make 119, one short of the 120 after which the box
  // goes.
  m.Frames(BulletWeaponBox::kCarryTicks - 2);
  EXPECT_TRUE(m.Has(box));
  EXPECT_NEAR(box->GetPosition().x, second->GetPosition().x, 1e-4f);
  EXPECT_EQ(gone, 0);
  m.Frame();  // the 120th update since it was picked up
  EXPECT_FALSE(m.Has(box));
  EXPECT_EQ(gone, 1);
  EXPECT_FALSE(m.NeedToGetWeaponBox(kWeaponHadouken));
  // The lambda refers to the local counter, which ends with the test, so the previous recorder
  // goes back.
  BulletWeaponBox::SetGoneRecorder(std::move(old));
}

TEST_F(InstantTest, WeaponBoxLandingOnATableSnapsToItsMiddle) {
  BulletBase* table = Drop(kBulletWeaponBoxTable, 2.0f, StandingY(kFloorRow) + 0.08f);
  // Dropped 0.08 m to the right of the table's middle, so a box that merely lands would miss the
  // tolerance of 0.01 below.
  auto* box = static_cast<BulletWeaponBox*>(Drop(kBulletWeaponBox20, 2.08f, 0.0f));
  ASSERT_TRUE(RunUntil([&] { return box->IsLanded(); }));
  m.Frame();
  EXPECT_NEAR(box->GetPosition().x, table->GetPosition().x, 0.01f);
  EXPECT_LT(box->GetPosition().y, table->GetPosition().y);  // on the table, not beside it
}

TEST_F(InstantTest, WeaponBoxThatLeavesThePlaygroundLosesItsBodyAndStays) {
  m.mWorldBottom = 2.0f;
  auto* box = static_cast<BulletWeaponBox*>(Drop(kBulletWeaponBox22, 12.0f, 0.0f));  // beyond the floor
  ASSERT_TRUE(RunUntil([&] { return box->GetBody() == nullptr; }, 200));
  m.Frames(300);
  // The box must stay in the list without a body, because its presence keeps the weapon locked.
  // Reporting itself as stable keeps the match from waiting for it.
  EXPECT_TRUE(m.Has(box));
  EXPECT_FALSE(box->ShouldExplode());
  EXPECT_TRUE(box->IsStable());
  EXPECT_TRUE(m.NeedToGetWeaponBox(kWeaponCannon));
  EXPECT_FALSE(m.AnyActive());
}

TEST(WeaponBoxTable, EveryWeaponHasOneBoxAndFoodShowsTheBananaBox) {
  for (int w = 0; w < kWeaponCount; ++w) {
    const WeaponType weapon = static_cast<WeaponType>(w);
    const BulletType box = BulletWeaponBox::BoxOfWeapon(weapon);
    EXPECT_TRUE(IsWeaponBoxBullet(box)) << w;
    // Going from weapon to box and back gives the same weapon, which also proves that no two
    // weapons share a box.
    EXPECT_EQ(BulletWeaponBox::WeaponOfBox(box), weapon) << w;
  }
  EXPECT_EQ(BulletWeaponBox::BoxOfWeapon(kWeaponCannon), kBulletWeaponBox22);
  EXPECT_EQ(BulletWeaponBox::BoxOfWeapon(kWeaponFood), kBulletWeaponBox33);
  EXPECT_STREQ(BulletWeaponBox::PictureOfBox(kBulletWeaponBox33), BulletWeaponBox::PictureOfBox(kBulletWeaponBox26));
}

}  // namespace
