// Sides: money and weapon stock through buying and shooting, the choice of the next character
// (with the arcade rules for captives and sleeping enemies), survivors, the victory roar and the
// per-step upright placement of bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "SideMatch.h"
#include "world/PlaygroundInfo.h"

namespace {

// The arithmetic gives 3.2 - 0.16 - 0.3 = 2.74: the centre line of row 10, less half a 0.32 cell,
// less a further 0.3. Smaller y is higher up, so characters placed here start above the floor and
// not inside it.
constexpr float kFloorY = 10 * 0.32f - 0.16f - 0.3f;  // just above a floor on row 10

class PlayerTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so sides, shots and scripted answers in mMatch don't
  // carry over from one test to the next.
  void SetUp() override { mMatch.AddFloor(0, 10, 30); }
  SideMatch mMatch;
};

TEST_F(PlayerTest, StartingMoneyByType) {
  const struct {
    PlayerType type;
    int money;
  } cases[] = {{kPlayerLocal, 150}, {kPlayerTrainee, 999}, {kPlayerComputer, 150}, {kPlayerRemote, 150}};
  for (const auto& k : cases) {
    // A new side already reports kPlayerLocal but holds no money. The starting sum comes from
    // SetType, which therefore has to pay out even when the type it is given is the one already
    // set.
    Player side(&mMatch, "a", 0);
    EXPECT_EQ(side.GetType(), kPlayerLocal);
    EXPECT_EQ(side.GetMoney(), 0);
    side.SetType(k.type);
    EXPECT_EQ(side.GetMoney(), k.money) << k.type;
    EXPECT_EQ(side.IsLocalPlayer(), k.type == kPlayerLocal || k.type == kPlayerTrainee);
  }
}

TEST_F(PlayerTest, BuyingWeapons) {
  // The prices show in the differences: 150 to 50 for kWeaponHadouken is 100, and 150 to 0 for
  // kWeaponBloodSucker is 150, so the row with 149 checks the sum just below the price. Rows that
  // cannot buy repeat their starting money and stock as the expected result.
  const struct {
    PlayerType type;
    int money, stock;
    WeaponType weapon;
    bool has, couldBuy;
    int moneyAfter, stockAfter;  // after one purchase when it could buy
  } cases[] = {
      {kPlayerLocal, 150, 0, kWeaponHadouken, false, true, 50, 1},
      {kPlayerLocal, 150, 0, kWeaponBloodSucker, false, true, 0, 1},
      {kPlayerLocal, 149, 0, kWeaponBloodSucker, false, false, 149, 0},
      {kPlayerLocal, 500, 1, kWeaponFood, true, false, 500, 1},
      {kPlayerTrainee, 999, 0, kWeaponExchange, false, true, 999, 1},  // a trainee pays nothing
      {kPlayerTrainee, 999, 1, kWeaponExchange, true, false, 999, 1},
      {kPlayerLocal, 0, 0, kWeaponCannon, true, false, 0, 0},  // free: always there, never sold
      {kPlayerLocal, 150, 0, kWeaponShoryuken, false, true, 50, 1},
  };
  for (const auto& k : cases) {
    Player side(&mMatch, "a", 0);
    side.SetType(k.type);
    // This has to follow SetType, which sets the starting money and would overwrite the value of
    // the row.
    side.SetMoney(k.money);
    side.SetAmmunition(k.weapon, k.stock);
    EXPECT_EQ(side.HasWeapon(k.weapon), k.has) << k.weapon;
    EXPECT_EQ(side.CouldBuyWeapon(k.weapon), k.couldBuy) << k.weapon;
    if (k.couldBuy) {
      side.BuyWeapon(k.weapon);
      EXPECT_TRUE(side.HasWeapon(k.weapon));
      // After the purchase it is the stock that blocks another one, not the money: the trainee
      // still has 999 and is refused as well.
      EXPECT_FALSE(side.CouldBuyWeapon(k.weapon));
    }
    EXPECT_EQ(side.GetMoney(), k.moneyAfter) << k.weapon;
    EXPECT_EQ(side.GetAmmunition(k.weapon), k.stockAfter) << k.weapon;
  }
}

TEST_F(PlayerTest, AWeaponWhoseBoxStillLiesIsNeitherThereNorForSale) {
  Player* side = mMatch.AddPlayer(kPlayerLocal);
  // The match names the weapon whose box has not been picked up yet. The side asks for it on each
  // query, so changing this field changes the answers at once.
  mMatch.mWeaponBoxWaiting = kWeaponGrenade;
  EXPECT_FALSE(side->HasWeapon(kWeaponGrenade));
  // Not sold: buying it for -1 would add a coin.
  EXPECT_FALSE(side->CouldBuyWeapon(kWeaponGrenade));
  mMatch.mWeaponBoxWaiting = kWeaponHadouken;
  // Three units in stock don't help while the box of that weapon lies there, and kWeaponGrenade,
  // no longer held back, is available without any stock.
  side->SetAmmunition(kWeaponHadouken, 3);
  EXPECT_FALSE(side->HasWeapon(kWeaponHadouken));
  EXPECT_TRUE(side->HasWeapon(kWeaponGrenade));
  // Values outside the table are nothing.
  EXPECT_FALSE(side->HasWeapon(static_cast<WeaponType>(14)));
  // Both ends of the range are checked, as an enum cast from a bad number would otherwise index
  // outside the ammunition table.
  EXPECT_EQ(side->GetAmmunition(static_cast<WeaponType>(-1)), 0);
}

TEST_F(PlayerTest, ShootingUsesUpOneUnitOfASoldWeaponOnly) {
  Player* side = mMatch.AddPlayer(kPlayerLocal);
  Character* c = mMatch.AddTo(side, 2.0f, kFloorY);
  mMatch.mResultGetCurrentCharacter = c;
  side->SetMoney(500);
  side->BuyWeapon(kWeaponFood);
  // BuyWeapon itself does not refuse a weapon in stock; that rule sits in CouldBuyWeapon. Two
  // purchases at 100 take 500 down to 300 and leave two units.
  side->BuyWeapon(kWeaponFood);
  EXPECT_EQ(side->GetMoney(), 300);
  side->SwitchToNextCharacter();
  // The turn starts with the cannon in hand, so the food has to be chosen explicitly before
  // firing.
  ASSERT_EQ(c->GetWeaponType(), kWeaponCannon);
  mMatch.Frames(60);
  c->SetWeaponType(kWeaponFood, false);
  c->Fire();
  mMatch.Frames(13);
  ASSERT_EQ(mMatch.mShots.size(), 1u);
  // The shot has to exist before the stock is read: two units were bought and one shot was made,
  // which leaves one.
  EXPECT_EQ(side->GetAmmunition(kWeaponFood), 1);

  c->SetWeaponType(kWeaponCannon, false);
  c->mTurnTicksLeft = 1800;  // the food's escape time of 0 ended the turn
  mMatch.Frames(20);
  c->Fire();
  mMatch.Frames(7);
  ASSERT_EQ(mMatch.mShots.size(), 2u);
  // The second entry in mShots proves that the cannon did fire, so a stock of 0 here means that it
  // was not counted down to -1.
  EXPECT_EQ(side->GetAmmunition(kWeaponCannon), 0);
  EXPECT_EQ(side->GetAmmunition(kWeaponFood), 1);
}

TEST_F(PlayerTest, NextCharacterIsTriedAfterTheCurrentOneWhichComesLast) {
  Player* side = mMatch.AddPlayer(kPlayerLocal);
  Character* a = mMatch.AddTo(side, 1.0f, kFloorY);
  Character* b = mMatch.AddTo(side, 2.0f, kFloorY);
  Character* c = mMatch.AddTo(side, 3.0f, kFloorY);
  // An index of -1 means that no character has had a turn yet; the search then begins at index 0.
  EXPECT_EQ(side->GetCurrentIndex(), -1);
  EXPECT_EQ(side->GetNextCharacter(), a);  // before the first switch: the first one
  ASSERT_TRUE(side->SwitchToNextCharacter());
  EXPECT_EQ(side->GetCurrentCharacter(), a);
  ASSERT_TRUE(side->SwitchToNextCharacter());
  EXPECT_EQ(side->GetCurrentCharacter(), b);
  EXPECT_EQ(side->GetNextCharacter(), c);
  EXPECT_EQ(side->GetCurrentIndex(), 1);  // asking does not switch

  // Only B can play: C and A are tried, then B again, whose turn starts over.
  a->SetLife(0.0f);
  c->SetLife(0.0f);
  // The current character stays the same through the next switch, so the index cannot show that
  // anything happened. The spent turn of 5 ticks, set back to 1800, does.
  b->mTurnTicksLeft = 5;
  EXPECT_EQ(side->GetNextCharacter(), b);
  ASSERT_TRUE(side->SwitchToNextCharacter());
  EXPECT_EQ(side->GetCurrentCharacter(), b);
  EXPECT_EQ(b->mTurnTicksLeft, 1800);

  b->SetLife(0.0f);
  EXPECT_EQ(side->GetNextCharacter(), nullptr);
  EXPECT_FALSE(side->SwitchToNextCharacter());
  // A switch that finds nobody leaves the index where it was instead of resetting it to -1.
  EXPECT_EQ(side->GetCurrentIndex(), 1);
  EXPECT_FALSE(side->HasSurvivor());

  // A side without characters has nothing to wrap around to, so each search has to end with a null
  // pointer or false.
  Player empty(&mMatch, "none", 1);
  EXPECT_EQ(empty.GetNextCharacter(), nullptr);
  EXPECT_FALSE(empty.SwitchToNextCharacter());
  EXPECT_EQ(empty.GetLatestActivedSurvivor(), nullptr);
}

TEST_F(PlayerTest, ArcadeCaptivesAndSleepingEnemiesWakeByCheckpoint) {
  // The scripted answers are keyed by the name of the match method, so the key must match that
  // name exactly.
  mMatch.mBool["IsArcadeGame"] = true;
  Player* local = mMatch.AddPlayer(kPlayerLocal);
  Player* computer = mMatch.AddPlayer(kPlayerComputer);
  Character* hero = mMatch.AddTo(local, 1.0f, kFloorY);
  Character* captive = mMatch.AddTo(local, 5.0f, kFloorY);
  captive->SetCheckPointIndex(1);
  Character* enemy = mMatch.AddTo(computer, 8.0f, kFloorY);
  enemy->SetCheckPointIndex(2);
  EXPECT_FALSE(hero->IsActived());

  // Checkpoint 1 equals the captive's index and is below the enemy's 2. The hero wakes, the enemy
  // sleeps on, and the captive stays inactive although its checkpoint is reached.
  mMatch.mInt["GetCurrentCheckPointIndex"] = 1;
  mMatch.Frame();  // the side update offers activation
  EXPECT_TRUE(hero->IsActived());
  EXPECT_FALSE(captive->IsActived());
  EXPECT_FALSE(enemy->IsActived());
  EXPECT_TRUE(local->HasSurvivor());
  EXPECT_TRUE(local->HasRescue());
  // The captive is alive but not counted, whereas the sleeping enemy two lines below is. A count
  // of living characters therefore means different things for the two sides.
  EXPECT_EQ(local->LivingCharacterCount(), 1);
  EXPECT_FALSE(computer->HasRescue());
  EXPECT_EQ(computer->LivingCharacterCount(), 1);  // a sleeping enemy still counts
  EXPECT_EQ(computer->GetActivedCharacterCount(), 0);
  EXPECT_FALSE(computer->SwitchToNextCharacter());

  // Only captives left alive: no survivor, but a rescue.
  hero->SetLife(0.0f);
  EXPECT_FALSE(local->HasSurvivor());
  EXPECT_TRUE(local->HasRescue());
  // The refusal does not depend on the checkpoint, which is still 1 and matches the captive.
  EXPECT_FALSE(local->CouldBeActive(captive));

  mMatch.mInt["GetCurrentCheckPointIndex"] = 2;
  // No frame runs after the checkpoint changes, so GetNextCharacter itself wakes the enemy it
  // returns. Asking for the next character can change a character's state, though not the current
  // index.
  EXPECT_EQ(computer->GetNextCharacter(), enemy);
  EXPECT_TRUE(enemy->IsActived());
}

TEST_F(PlayerTest, LatestActiveSurvivorLooksBackFromTheCurrentOne) {
  Player* side = mMatch.AddPlayer(kPlayerLocal);
  Character* a = mMatch.AddTo(side, 1.0f, kFloorY);
  Character* b = mMatch.AddTo(side, 2.0f, kFloorY);
  Character* c = mMatch.AddTo(side, 3.0f, kFloorY);
  EXPECT_EQ(side->GetLatestActivedSurvivor(), c);  // from index -1 back: the last one
  side->SwitchToNextCharacter();
  side->SwitchToNextCharacter();  // B
  // The search includes the current character, at index 1. With B dead it steps back to A at 0,
  // and with A dead too it wraps round to C at 2.
  EXPECT_EQ(side->GetLatestActivedSurvivor(), b);
  b->SetLife(0.0f);
  EXPECT_EQ(side->GetLatestActivedSurvivor(), a);
  a->SetLife(0.0f);
  EXPECT_EQ(side->GetLatestActivedSurvivor(), c);
  std::vector<Character*> living;
  side->CollectAllLiveCharacters(living);
  EXPECT_EQ(living, std::vector<Character*>{c});
}

TEST_F(PlayerTest, SeventeenthCharacterIsRefused) {
  Player* side = mMatch.AddPlayer(kPlayerLocal);
  for (int i = 0; i < Player::kMaxCharacters; ++i) ASSERT_NE(mMatch.AddTo(side, 0.5f + 0.5f * i, kFloorY), nullptr);
  // This one is built directly, not through the helper, so that AddCharacter can be called on it
  // by hand. It lives on the stack: a refused character must not stay in the side, or the side
  // would keep a pointer past the end of the test.
  Character extra(&mMatch, &mMatch.mB2World, kCharacterType1, 100.0f, 100.0f);
  EXPECT_FALSE(side->AddCharacter(&extra));
  EXPECT_EQ(side->GetCharacterCount(), Player::kMaxCharacters);
  EXPECT_EQ(extra.GetOwnerSide(), nullptr);
  EXPECT_EQ(side->GetCharacter(0)->GetOwnerSide(), side);
  EXPECT_NE(side->GetCharacter(0)->GetHurtValueRenderer(), nullptr);
}

TEST_F(PlayerTest, VictoryRoarStartsNowOrWhenTheAnimationsHaveFinished) {
  Player* side = mMatch.AddPlayer(kPlayerLocal);
  Character* a = mMatch.AddTo(side, 1.0f, kFloorY);
  Character* b = mMatch.AddTo(side, 3.0f, kFloorY);
  Character* dead = mMatch.AddTo(side, 5.0f, kFloorY);
  // ShowVictory starts the roar at once only when no animation is still running, so the characters
  // get 40 frames to finish theirs.
  mMatch.Frames(40);
  dead->SetLife(0.0f);
  side->ShowVictory();
  EXPECT_EQ(mMatch.mRenderer.GetAnimType(a), kAnimVictoryRoar);
  EXPECT_EQ(mMatch.mRenderer.GetAnimType(b), kAnimVictoryRoar);
  EXPECT_NE(mMatch.mRenderer.GetAnimType(dead), kAnimVictoryRoar);

  mMatch.Frames(40);
  a->WalkRight();  // a walk is not finished
  ASSERT_FALSE(mMatch.mRenderer.AllAnimIsFinished());
  side->ShowVictory();
  EXPECT_EQ(mMatch.mRenderer.GetAnimType(a), kAnimWalk);
  // B is not the one walking, yet it has to wait: the roar is held back while any character's
  // animation is unfinished, and the pending flag remembers it.
  EXPECT_TRUE(mMatch.mRenderer.GetOrCreateCharacterRenderState(b)->pendingVictory);
  a->Stop();
  // The held-back roar is started by a frame, not by Stop, so one frame has to pass first.
  mMatch.Frame();
  EXPECT_EQ(mMatch.mRenderer.GetAnimType(b), kAnimVictoryRoar);
}

TEST_F(PlayerTest, BodiesAreSetUprightAfterEachStepAndWokenOnRequest) {
  Player* side = mMatch.AddPlayer(kPlayerLocal);
  Character* a = mMatch.AddTo(side, 1.0f, kFloorY);
  mMatch.Frames(100);
  // The body must be asleep here, or the wake-up check at the end would prove nothing.
  ASSERT_FALSE(a->GetBody()->IsAwake());
  a->GetBody()->SetTransform(a->GetBody()->GetPosition(), 0.7f);
  side->UpdatePlayerAfterStep();
  // The comparison is exact, so the angle has to be set to zero, not turned back a little with
  // each step.
  EXPECT_EQ(a->GetBody()->GetAngle(), 0.0f);
  side->WakupAllCharacters();
  EXPECT_TRUE(a->GetBody()->IsAwake());
}

TEST_F(PlayerTest, CollectInfoDescribesTheSideForTheComputerOpponent) {
  Player* side = mMatch.AddPlayer(kPlayerLocal);
  Character* a = mMatch.AddTo(side, 1.0f, kFloorY);
  mMatch.AddTo(side, 2.0f, kFloorY);
  side->SwitchToNextCharacter();
  a->SetLife(0.4f);
  PlayerInfo info;
  side->CollectInfo(info);
  EXPECT_EQ(info.name, "side");
  ASSERT_EQ(info.characters.size(), 2u);
  EXPECT_FLOAT_EQ(info.characters[0].x, a->GetPosition().x);
  EXPECT_FLOAT_EQ(info.characters[0].y, a->GetPosition().y);
  EXPECT_FLOAT_EQ(info.characters[0].life, 0.4f);
  EXPECT_FLOAT_EQ(info.characters[0].targetX, a->GetTargetX());
  EXPECT_FLOAT_EQ(info.characters[0].targetY, a->GetTargetY());
  EXPECT_TRUE(info.characters[0].actived);
  // The column stays 0 although x is about 1.0, which would lie near column 3 with cells of 0.32.
  // A running match is described by x and y, and the grid fields of the shared structure are not
  // derived from them.
  EXPECT_EQ(info.characters[0].col, 0);
  EXPECT_EQ(info.currentIndex, 0);
}

}  // namespace
