// Matches played to their end through the match interface, as the players and the computer
// play them: two players who fire at each other until one side is gone, the computer firing
// in its turns, and the first arcade level walked and fought through.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayingMatch.h"
#include "ai/AIConstants.h"
#include "ai/ShotEvaluator.h"
#include "app/Parameter.h"
#include "app/Random.h"
#include "weapons/BulletBase.h"
#include "world/PlaygroundInfo.h"

namespace matchtest {
namespace {

constexpr int kTurnLimit = 60 * 60;  // frames: no turn of these matches lasts a minute

class PlayedTest : public PlayingMatchTest {
 public:
  // Frames until another side plays or the result is decided; false at the limit.
  bool RunOutTheTurn() {
    const int side = Match().GetCurrentPlayerIndex();
    for (int i = 0; i < kTurnLimit; ++i) {
      if (Match().IsResultDecided() || Match().GetCurrentPlayerIndex() != side) return true;
      Run().Frame();
    }
    return false;
  }
  // Frames until the current character may fire; false at the limit.
  bool WaitToFire() {
    for (int i = 0; i < kTurnLimit && !Match().CouldFire(); ++i) Run().Frame();
    return Match().CouldFire();
  }
  // The current character aims by angle and power (the aim's own power, not the button's) and
  // fires the weapon.
  void Fire(WeaponType weapon, float angle, float power) {
    Match().SetWeaponType(weapon);
    Match().SetButtonPowerForCurrentCharacter(0.0f, false);
    Match().SetTargetForCurrentCharacterByAngleAndPower(angle, power);
    Match().Fire();
  }
};

// A floor between two steel walls, the sides 1.6 m apart.
Fixture Arena() {
  Fixture f;
  f.Row(-10, 5, 21, kBrickStonePower1).Block(-10, 0, 1, 5, kBrickSteel).Block(10, 0, 1, 5, kBrickSteel);
  return f.Character(0, -2, 4).Character(1, 3, 4);
}

TEST_F(PlayedTest, TwoPlayersFireAtEachOtherUntilOneSideIsGoneAndTheResultDialogShows) {
  Start(kGame1PVs2P, Arena());
  int shots[2] = {0, 0};
  for (int turn = 0; turn < 60 && !Match().IsResultDecided(); ++turn) {
    ASSERT_TRUE(WaitToFire()) << "turn " << turn;
    const int side = Match().GetCurrentPlayerIndex();
    Character* shooter = Current();
    Character* target = Match().GetPlayer(1 - side)->GetCharacter(0);
    const b2Vec2 d = target->GetPosition() - shooter->GetPosition();
    // Slightly above the straight line: the cannon ball drops on its way.
    Fire(kWeaponCannon, std::atan2(d.y, d.x) + (d.x > 0 ? -0.1f : 0.1f), 1.0f);
    EXPECT_TRUE(shooter->IsFiring());
    ++shots[side];
    ASSERT_TRUE(RunOutTheTurn()) << "turn " << turn;
  }
  ASSERT_TRUE(Match().IsResultDecided());
  EXPECT_GE(shots[0], 2);
  EXPECT_GE(shots[1], 2);
  const int winner = Match().GetPlayer(0)->HasSurvivor() ? 0 : 1;
  EXPECT_FALSE(Match().GetPlayer(1 - winner)->HasSurvivor());
  EXPECT_LT(Match().GetPlayer(winner)->GetCharacter(0)->GetLife(), Parameter::Instance()->mCharacterOriginalLife)
      << "the winner was hit too";
  EXPECT_EQ(Run().State(), kSetupStopped);
  for (int i = 0; i < 400 && !Menu().DialogDisplayed(); ++i) Run().Frame();
  ASSERT_TRUE(Menu().DialogDisplayed());
  EXPECT_EQ(Menu().mDialogs.back().text, Match().GetPlayer(winner)->GetName() + " Wins");
  EXPECT_EQ(Menu().mDialogs.back().type, kDialogLose);
  EXPECT_EQ(Menu().mDialogs.back().image, winner == 0 ? kResultImageFirstWon : kResultImageSecondWon);
}

TEST_F(PlayedTest, TheComputerFiresInItsTurns) {
  Start(kGame1PVsCpu, Arena());
  Character* computer = Match().GetPlayer(1)->GetCharacter(0);
  int computerShots = 0;
  for (int turn = 0; turn < 6 && computerShots < 2 && !Match().IsResultDecided(); ++turn) {
    const bool computersTurn = Match().GetCurrentPlayerIndex() == 1;
    if (!computersTurn) {
      // The player passes: the turn runs out.
      ASSERT_TRUE(RunOutTheTurn());
      continue;
    }
    bool fired = false;
    for (int i = 0; i < kTurnLimit && Match().GetCurrentPlayerIndex() == 1 && !Match().IsResultDecided(); ++i) {
      for (BulletBase* bullet : Match().GetBullets()) fired = fired || bullet->GetFirer() == computer;
      Run().Frame();
    }
    computerShots += fired;
  }
  EXPECT_GE(computerShots, 2) << "the computer fires in each of its turns";
  EXPECT_LT(Match().GetPlayer(0)->GetCharacter(0)->GetLife(), Parameter::Instance()->mCharacterOriginalLife)
      << "and it hits";
}

// The player of the first arcade level: the hero walks right (jumping at walls and gaps, stepping
// back for a run-up when it makes no headway) up to the end of the playground; with an enemy
// awake nearby it stands still and, once it may fire, fires at whatever the cannon or the gun
// reaches from there, aimed as the computer opponent's evaluation finds; when nothing reaches,
// it walks on a while before it looks again.
class ArcadePlayer {
 public:
  static constexpr float kEnemyNear = 12.0f;  // m
  static constexpr int kWalkBeforeLookingAgain = 60;  // frames

  explicit ArcadePlayer(PlayedTest& test) : mTest(test), mRandom(20261219u) {}

  // One frame of the hero's turn.
  void Play() {
    GameStatePrototype& match = mTest.Match();
    Character* hero = match.GetCurrentCharacter();
    if (!hero || !hero->IsLive()) return;
    if (mWalkOn > 0 || !EnemyNear(match, *hero)) {
      --mWalkOn;
      Walk(match, *hero);
      return;
    }
    if (match.IsMoveBtnPressed()) match.Stop(true);
    mBest = hero->GetPosition().x;  // headway counts from here (a shot's recoil pushes it back)
    if (!match.CouldFire()) return;
    if (!Aim(match)) {
      mWalkOn = kWalkBeforeLookingAgain;
      return;
    }
    match.Fire();
    ++mShots;
  }
  int Shots() const { return mShots; }

 private:
  bool EnemyNear(GameStatePrototype& match, Character& hero) const {
    Player* enemies = match.GetPlayer(1);
    for (int i = 0; i < enemies->GetCharacterCount(); ++i) {
      Character* enemy = enemies->GetCharacter(i);
      if (enemy->IsLive() && enemy->IsActived() && std::fabs(enemy->GetPosition().x - hero.GetPosition().x) < kEnemyNear)
        return true;
    }
    return false;
  }

  bool Aim(GameStatePrototype& match) {
    RCPointer<PlaygroundInfo> snapshot;
    match.CollectPlaygroundInfo(snapshot);
    ShotEvaluator evaluator(*snapshot, 0, ShotTuning::Game(), mRandom);
    CharacterInfo* self = evaluator.GetCurrentCharacter();
    if (!self) return false;
    std::vector<WeaponTestResult> results;
    evaluator.TestWeapons(*self, results, false);
    WeaponTestResult best;
    if (!evaluator.FindBestTestResult(results, best) || !best.reached || best.weapon == kAIWeaponStick) return false;
    // The cannon's recoil must not push the hero into a pit.
    if (best.weapon == kAIWeaponCannon) {
      int col = 0, row = 0;
      Brick::PositionToColRow(self->x, self->y, col, row);
      const int back = std::cos(best.angle) > 0.0f ? -1 : 1;
      for (int k = 1; k <= 8; ++k)
        if (Pit(match, col + back * k, row)) return false;
    }
    match.SetWeaponType(best.weapon);
    match.SetButtonPowerForCurrentCharacter(0.0f, false);
    match.SetTargetForCurrentCharacterByAngleAndPower(best.angle, best.power);
    return true;
  }

  bool Solid(GameStatePrototype& match, int col, int row) {
    Brick* brick = match.GetBrickAt(col, row);
    return brick && brick->GetBody();
  }
  // Nothing to stand on in the column below the row.
  bool Pit(GameStatePrototype& match, int col, int row) {
    return !Solid(match, col, row + 1) && !Solid(match, col, row + 2) && !Solid(match, col, row + 3);
  }

  void Walk(GameStatePrototype& match, Character& hero) {
    const b2Vec2 p = hero.GetPosition();
    if (p.x * 100.0f > match.GetPlayground().mPlaygroundRight - 64.0f) {
      if (match.IsMoveBtnPressed()) match.Stop(true);  // the end of the playground
      return;
    }
    int col = 0, row = 0;
    Brick::PositionToColRow(p.x, p.y, col, row);
    // A step at its feet; the gates over the check points hang no lower than its head.
    const bool wall = Solid(match, col + 1, row);
    const bool gap = Pit(match, col + 1, row) || Pit(match, col + 2, row);
    if (hero.GetJumpDelay() > 0) {
      match.Stop(true);  // a jump leaves the ground a moment after the key
    } else if (mBack > 0) {
      WalkTo(match, -1);
      if (--mBack == 0) match.Jump();
    } else {
      WalkTo(match, 1);
      if ((wall || gap) && hero.IsOnGround()) match.Jump();
      if (mIdle > 40 && hero.IsOnGround()) {
        mBack = 12;
        mIdle = 0;
      }
    }
    if (p.x > mBest + 0.01f) {
      mBest = p.x;
      mIdle = 0;
    } else {
      ++mIdle;
    }
  }
  // Keeps walking the way it walks; a new way starts a new walk.
  void WalkTo(GameStatePrototype& match, int way) {
    if (way == mWay && match.IsMoveBtnPressed()) return;
    match.Stop(true);
    if (way < 0)
      match.WalkLeft();
    else
      match.WalkRight();
    mWay = way;
  }

  PlayedTest& mTest;
  Random mRandom;
  float mBest = -1e9f;
  int mIdle = 0, mBack = 0, mWay = 0, mShots = 0, mWalkOn = 0;
};

TEST_F(PlayedTest, TheFirstArcadeLevelIsWalkedAndFoughtToItsEnd) {
  mRun = std::make_unique<MatchRun>(kGameArcade, "arcade_01", 0);
  ASSERT_TRUE(Run().Start());
  // The fight's chances are drawn from the end of the opening tour on, however long it runs.
  for (int i = 0; i < 60 * 60 && Run().State() == kSetupWaitLoaded; ++i) Run().Frame();
  Random::Instance()->Seed(20261222u);
  ArcadePlayer player(*this);
  const size_t checkPoints = Match().GetPlayground().mCheckPoints.size();
  ASSERT_GE(checkPoints, 5u);
  int frames = 0;
  for (; frames < 60 * 60 * 15 && !Match().IsResultDecided(); ++frames) {
    if (Match().GetCurrentPlayerIndex() == 0) player.Play();
    Run().Frame();
  }
  ASSERT_TRUE(Match().IsResultDecided()) << Match().GetPlayground().mCheckPoints.size() << " check points left, "
                                         << Match().GetPlayer(1)->LivingCharacterCount() << " enemies";
  EXPECT_TRUE(Match().GetPlayground().mCheckPoints.empty()) << "every check point passed";
  EXPECT_GT(player.Shots(), 0);
  EXPECT_FALSE(Match().GetPlayer(1)->HasSurvivor()) << "every enemy down";
  EXPECT_TRUE(Match().GetPlayer(0)->HasSurvivor()) << "the hero lives";
  EXPECT_FALSE(Match().NeedToGetWeaponBox(kWeaponFood)) << "the level's box was fetched on the way";
  ASSERT_EQ(Menu().mTrainingResults.size(), 1u);
  EXPECT_TRUE(Menu().mTrainingResults[0].won);
  EXPECT_EQ(Menu().mActiveCharacterCount, 1);
  for (int i = 0; i < 400 && !Menu().DialogDisplayed(); ++i) Run().Frame();
  ASSERT_TRUE(Menu().DialogDisplayed());
  EXPECT_EQ(Menu().mDialogs.back().text, "You win");
  EXPECT_EQ(Menu().mDialogs.back().type, kDialogWin);
}

}  // namespace
}  // namespace matchtest
