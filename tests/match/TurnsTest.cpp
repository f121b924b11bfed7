// The frame update and turns: the fixed physics step without a backlog, the match frozen behind
// a dialog, a turn handed over when its time is up and the world has settled, never while a
// body moves or an animation runs, yet always within a bound; the end of a match; the camera's
// tour and following; the treasure plan from its seed; which buttons show.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayingMatch.h"
#include "app/Parameter.h"
#include "ui/Widgets.h"
#include "world/Physics.h"
#include "world/TreasureManager.h"

namespace matchtest {
namespace {

constexpr int kTurnTicks = 120;  // a short turn for the tests

// A match of the game type on a small playground of the test's own, played from the menu's
// choice through the match manager to its first turn, with turns of kTurnTicks frames.
class TurnsTest : public PlayingMatchTest {
 protected:
  TurnsTest() : mTicksEachTurn(Parameter::Instance()->mTicksEachTurn) {
    Parameter::Instance()->mTicksEachTurn = kTurnTicks;
  }
  ~TurnsTest() override {
    mRun.reset();
    Parameter::Instance()->mTicksEachTurn = mTicksEachTurn;
  }

  // Frames until the current side's time is up in the next frame.
  void RunOutTheTime() {
    for (int i = 0; i < 2 * kTurnTicks && Current()->mTurnTicksLeft > 1; ++i) mRun->Frame();
    ASSERT_EQ(Current()->mTurnTicksLeft, 1);
  }

  float mTicksEachTurn;
};

TEST_F(TurnsTest, ThePhysicsStepsOnceFor0Point02SecondsOfFramesAndASlowFrameLeavesNoBacklog) {
  Start(kGame1PVs2P);
  struct Case {
    const char* what;
    float dt;
    int frames;
    int steps;
  };
  const Case cases[] = {
      {"frames of 0.01 s step every second frame", 0.01f, 20, 10},
      {"frames of 0.02 s step every frame", 0.02f, 20, 20},
      {"frames of 0.05 s step once each", 0.05f, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = Match().GetPhysicsStepCount();
    for (int i = 0; i < c.frames; ++i) {
      mRun->Frame(c.dt);
      EXPECT_LT(Match().GetPhysicsTime(), kPhysicsTimeStep) << "less than a step waits";
    }
    EXPECT_NEAR(Match().GetPhysicsStepCount() - before, c.steps, 1);
  }
  // A stall of a second, then a second of frames at the frame cap: a second of physics, not
  // the stall worked off at a step a frame.
  mRun->Frame(1.0f);
  const int before = Match().GetPhysicsStepCount();
  for (int i = 0; i < 70; ++i) mRun->Frame(1.0f / 70.0f);
  EXPECT_LE(Match().GetPhysicsStepCount() - before, 51);
  EXPECT_GE(Match().GetPhysicsStepCount() - before, 49);
}

TEST_F(TurnsTest, BothLocalSidesHandOverWhenTheirTimeIsUp) {
  Start(kGame1PVs2P);
  EXPECT_EQ(Current()->mTurnTicksLeft, kTurnTicks - 1) << "the first turn's first frame";
  for (int turn = 1; turn <= 4; ++turn) {
    const int frames = mRun->FramesUntilSide(turn % 2, 3 * kTurnTicks);
    EXPECT_GE(frames, kTurnTicks - 2) << "turn " << turn;
    EXPECT_LE(frames, kTurnTicks + 30) << "turn " << turn;
  }
}

TEST_F(TurnsTest, NoHandOverWhileABodyMovesOrAnAnimationRunsAndYetWithinTheBound) {
  struct Case {
    const char* what;
    void (*disturb)(GameStatePrototype& match);
  };
  const Case cases[] = {
      {"a body that never sleeps",
       [](GameStatePrototype& match) { match.GetPlayer(1)->GetCharacter(0)->GetBody()->SetAwake(true); }},
      {"an animation that never ends",
       [](GameStatePrototype& match) { match.PlayEffectAnim(kEffectExplosion, 0.0f, 0.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(kGame1PVs2P);
    RunOutTheTime();
    int frames = 0;
    for (; frames < 2 * GameStatePrototype::kTurnSettleLimitFrames && Match().GetCurrentPlayerIndex() == 0; ++frames) {
      c.disturb(Match());
      mRun->Frame();
    }
    EXPECT_EQ(Match().GetCurrentPlayerIndex(), 1) << "the turn never hangs";
    EXPECT_GE(frames, GameStatePrototype::kTurnSettleLimitFrames - 2) << "it waited while the world moved";
    EXPECT_LE(frames, GameStatePrototype::kTurnSettleLimitFrames + 2);
  }
  // Once the world comes to rest the turn goes at once.
  Start(kGame1PVs2P);
  RunOutTheTime();
  for (int i = 0; i < 100; ++i) {
    Match().GetPlayer(1)->GetCharacter(0)->GetBody()->SetAwake(true);
    mRun->Frame();
  }
  EXPECT_EQ(Match().GetCurrentPlayerIndex(), 0);
  const int frames = mRun->FramesUntilSide(1, GameStatePrototype::kTurnSettleLimitFrames);
  EXPECT_GT(frames, 10) << "a body falls asleep only after resting a while";
  EXPECT_LT(frames, 60);
}

TEST_F(TurnsTest, BehindADialogTheMatchStandsStill) {
  Start(kGame1PVs2P);
  mRun->Menu().ShowDialog("Pause", kDialogPause, kResultImageNone);
  const int ticks = Current()->mTurnTicksLeft, steps = Match().GetPhysicsStepCount();
  mRun->Frames(3 * kTurnTicks);
  EXPECT_EQ(Current()->mTurnTicksLeft, ticks);
  EXPECT_EQ(Match().GetPhysicsStepCount(), steps);
  EXPECT_EQ(Match().GetCurrentPlayerIndex(), 0);
  mRun->Menu().DismissDialog();
  EXPECT_GE(mRun->FramesUntilSide(1, 3 * kTurnTicks), kTurnTicks - 2);
}

TEST_F(TurnsTest, WithOneSideLeftTheMatchIsOverAtTheNextTurnEnd) {
  Start(kGame1PVs2P);
  Player* loser = Match().GetPlayer(1);
  for (int i = 0; i < loser->GetCharacterCount(); ++i) loser->GetCharacter(i)->SetLife(0.0f);
  for (int i = 0; i < GameStatePrototype::kTurnSettleLimitFrames + 10 && !Match().IsResultDecided(); ++i) mRun->Frame();
  EXPECT_TRUE(Match().IsResultDecided());
  EXPECT_TRUE(Match().IsGameFinished());
  EXPECT_EQ(mRun->State(), kSetupStopped);
  EXPECT_GT(Current()->mTurnTicksLeft, 0) << "over at once, not at the end of the turn's time";
  const int side = Match().GetCurrentPlayerIndex();
  mRun->Frames(3 * kTurnTicks);
  EXPECT_EQ(Match().GetCurrentPlayerIndex(), side) << "no turns after the result";
}

TEST_F(TurnsTest, TheOpeningTourShowsThePlaygroundThenTheCameraFollowsTheFirstCharacterAtItsZoom) {
  Parameter::Instance()->mTicksEachTurn = 1800;
  // A playground wider than the view at the tour's zoom.
  Fixture wide;
  wide.Row(-45, 5, 91, kBrickStonePower1).Character(0, -40, 4).Character(1, 40, 4);
  mData.Scratch().Write("custom_playground/playground_fixture.xml", wide.Xml());
  mRun = std::make_unique<MatchRun>(kGame1PVs2P, "fixture");
  ASSERT_TRUE(mRun->RunUntil(kSetupWaitLoaded));
  int touring = 0;
  while (mRun->State() == kSetupWaitLoaded && touring < 60 * 60) {
    mRun->Frame();
    if (!Match().IsScrollShowPlayground()) continue;
    ++touring;
    EXPECT_FLOAT_EQ(Match().GetZoomScale(), 0.41f);
    for (ButtonCommand hidden : {kBtnFire, kBtnWalkLeft, kBtnWeaponChooser}) EXPECT_FALSE(Match().GetButton(hidden)->IsShown());
  }
  EXPECT_GT(touring, 100) << "the tour goes round the playground";
  mRun->Frames(60);
  EXPECT_NEAR(Match().GetZoomScale(), GameStatePrototype::kInitCameraZoomScale, 0.01f);
  EXPECT_EQ(Match().GetCamera().GetFollowTargetType(), kCameraFollowCharacter);
  // The view looks 96 pixels ahead of the character, the way it faces (here: right), as far as
  // the playground lets it.
  const b2Vec2 p = Current()->GetPosition();
  EXPECT_FALSE(Current()->IsFacingLeft());
  const float halfView = 240.0f / GameStatePrototype::kInitCameraZoomScale;
  EXPECT_NEAR(Match().GetCamera().GetPanX(), std::max(p.x * 100.0f + 96.0f, -45 * 32.0f - 16.0f + halfView), 2.0f);
}

TEST_F(TurnsTest, TheTreasurePlanIsTheSameForTheSameSeed) {
  const uint32_t startedAt = 1000u;  // s: where the fake clock starts
  Start(kGame1PVs2P);
  // The first turn draws its seed from the clock's whole seconds.
  EXPECT_GE(Match().GetTreasureRandomSeed(), startedAt);
  EXPECT_LE(Match().GetTreasureRandomSeed(), mRun->mNowMs / 1000u);
  std::vector<TreasureData> plans;
  for (uint32_t seed : {4242u, 4242u, 4243u}) {
    Match().InitTreasureManager(seed);
    EXPECT_EQ(Match().GetTreasureRandomSeed(), seed);
    plans.push_back(Match().GetTreasureManager()->GetTreasureData());
  }
  EXPECT_EQ(plans[0].treasureMap, plans[1].treasureMap);
  EXPECT_EQ(plans[0].currentRandom, plans[1].currentRandom);
  EXPECT_NE(plans[0].currentRandom, plans[2].currentRandom);
}

TEST_F(TurnsTest, TheControlsShowForALocalSideOnlyAndTheTimeIconOfTheSideThatPlays) {
  Start(kGame1PVsCpu);
  auto shown = [this](ButtonCommand command) { return Match().GetButton(command)->IsShown(); };
  mRun->Frame();
  for (ButtonCommand command : {kBtnWalkLeft, kBtnWalkRight, kBtnJump, kBtnWeaponChooser, kBtnFire})
    EXPECT_TRUE(shown(command)) << command;
  EXPECT_TRUE(shown(kBtnPlayer1TimeIcon));
  EXPECT_FALSE(shown(kBtnPlayer2TimeIcon));
  EXPECT_FALSE(shown(kBtnRetryLevel));
  ASSERT_GE(mRun->FramesUntilSide(1, 3 * kTurnTicks), 0);
  mRun->Frame();
  for (ButtonCommand command : {kBtnWalkLeft, kBtnWalkRight, kBtnJump, kBtnWeaponChooser, kBtnFire})
    EXPECT_FALSE(shown(command)) << "the computer's turn: " << command;
  for (ButtonCommand command : {kBtnPause, kBtnZoomIn, kBtnZoomOut, kScrollbarZoom, kBtnPlayer2TimeIcon})
    EXPECT_TRUE(shown(command)) << command;
  EXPECT_FALSE(shown(kBtnPlayer1TimeIcon));
}

TEST_F(TurnsTest, ATrainingShowsItsLevelAndRetryAndTheTraineeNeitherWalksNorRunsOutOfTime) {
  Start(kGameTrainingCannon);
  mRun->Frames(3 * kTurnTicks);
  EXPECT_EQ(Match().GetCurrentPlayerIndex(), 0) << "the trainee keeps the turn";
  auto shown = [this](ButtonCommand command) { return Match().GetButton(command)->IsShown(); };
  EXPECT_TRUE(shown(kBtnLevelLabel));
  EXPECT_TRUE(shown(kBtnRetryLevel));
  EXPECT_TRUE(shown(kBtnWeaponChooser));
  for (ButtonCommand command : {kBtnPlayerIcon, kBtnPlayer1TimeIcon, kBtnPlayer2TimeIcon, kBtnWalkLeft, kBtnJump})
    EXPECT_FALSE(shown(command)) << command;
  EXPECT_EQ(Match().CurrentWeaponType(), kWeaponCannon);
}

TEST_F(TurnsTest, AnArcadeHeroPassesItsCheckPointsInOrderWithTheHintsOfItsLevel) {
  struct Case {
    int level;
    int stepAfterFirst, stepAfterLast;
  };
  // Level 1 (index 0) starts with the aim hint and tells of the last check point; level 2 tells
  // when four are left.
  for (const Case& c : {Case{0, 1, 5}, Case{1, 7, 7}}) {
    SCOPED_TRACE(c.level);
    Fixture f = Floor();
    for (int i = 1; i <= 5; ++i) f.Brick(-4 + 2 * i, 4, kBrickCheckpoint, i);
    Start(kGameArcade, f, c.level);
    Character* hero = Current();
    ASSERT_NE(hero, nullptr);
    for (int i = 1; i <= 5; ++i) {
      hero->GetBody()->SetTransform(b2Vec2((-4 + 2 * i) * 0.32f, 4 * 0.32f), 0.0f);
      mRun->Frame();
      EXPECT_EQ(Match().GetCurrentCheckPointIndex(), i + 1);
      if (i == 1) {
        EXPECT_EQ(Match().GetTutorialStep(), c.stepAfterFirst);
      }
    }
    EXPECT_TRUE(Match().GetPlayground().mCheckPoints.empty());
    EXPECT_EQ(Match().GetTutorialStep(), c.stepAfterLast);
  }
}

}  // namespace
}  // namespace matchtest
