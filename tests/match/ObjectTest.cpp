// The match object: the menus' one way to make it, a retry that rebuilds everything but the
// match manager, a teardown that sweeps the world's objects at once, and the per-frame duties
// it has for others (the exclusive sounds, the record of carried weapon boxes).
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "app/Profile.h"
#include "app/SoundManager.h"
#include "match/MatchView.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletWeaponBox.h"
#include "world/GameSave.h"
#include "world/PhysicalObject.h"

namespace matchtest {
namespace {

class ObjectTest : public ::testing::Test {
 protected:
  void Start(GameType type, const Fixture& fixture) {
    mData.Scratch().Write("custom_playground/playground_fixture.xml", fixture.Xml());
    mRun.reset();
    mRun = std::make_unique<MatchRun>(type, "fixture");
    ASSERT_TRUE(mRun->Start());
  }
  RecordingMatch& Match() { return mRun->Match(); }

  MatchData mData;
  std::unique_ptr<MatchRun> mRun;
};

TEST_F(ObjectTest, TheMenusMakeAMatchViewThatAnimates) {
  MatchMenu menu;
  std::unique_ptr<ViewBase> view(CreateMatchView(&menu, kGameArcade));
  EXPECT_EQ(view->GetViewType(), kViewGamePlay);
  auto* match = dynamic_cast<GameStatePrototype*>(view.get());
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->GetGameType(), kGameArcade);
  EXPECT_TRUE(match->IsAnimating()) << "a running match is drawn in every frame";
}

TEST_F(ObjectTest, RevealedAgainTheMatchTakesUpThePowerButtonSetting) {
  Start(kGame1PVs2P, Floor());
  for (int setting : {0, 1, 0}) {
    Profile::Instance()->SetProperty("UseButtonPower", setting);
    Match().Revealed();
    EXPECT_EQ(Match().GetCurrentCharacter()->IsUsingButtonPower(), setting == 1);
  }
}

TEST_F(ObjectTest, ARetryRebuildsEverythingButTheMatchManagerWhichKeepsThePlayground) {
  Fixture f = Floor();
  f.Brick(0, 4, kBrickWeaponBoxFirst + 1);
  Start(kGameArcade, f);
  mRun->Frames(200);
  Match().GameViewZoomOut();
  ASSERT_EQ(Match().GetBullets().size(), 2u);
  GameManager* manager = Match().GetGameManager();
  Match().RetryCurrentPlayground();
  EXPECT_EQ(Match().GetGameManager(), manager);
  EXPECT_EQ(Match().GetPlaygroundFileContent(), f.Xml());
  EXPECT_EQ(Match().GetCurrentPlayerIndex(), -1);
  EXPECT_TRUE(Match().GetBullets().empty());
  EXPECT_FALSE(Match().GetPlayground().IsBuilt());
  EXPECT_FLOAT_EQ(Match().GetZoomScale(), GameStatePrototype::kInitCameraZoomScale);
  EXPECT_EQ(Match().GetPhysicsStepCount(), 0);
  EXPECT_EQ(Match().GetButtons().size(), 15u);
  ASSERT_TRUE(mRun->Start());
  EXPECT_EQ(Match().GetCurrentPlayerIndex(), 0);
  EXPECT_EQ(Match().GetBullets().size(), 2u);
}

// Counts how often it is asked to forget another object.
class Bystander : public PhysicalObject {
 public:
  Bystander() : PhysicalObject(nullptr, nullptr, kObjectBrick) {}
  void SetupQuad() override {}
  void Update(float) override {}
  void Render(JRenderer*) override {}
  void Makeb2Body() override {}
  void ForgetContactsWith(PhysicalObject* object) override {
    ++mVisits;
    PhysicalObject::ForgetContactsWith(object);
  }
  int mVisits = 0;
};

TEST_F(ObjectTest, DestroyingAMatchSweepsItsObjectsAtOnceAndAsksNoOtherObject) {
  Fixture f = Floor();
  f.Block(-10, 6, 21, 10, kBrickStonePower2);  // 231 bricks, 2 characters
  Start(kGame1PVs2P, f);
  Bystander bystander;
  const size_t registered = PhysicalObjectManager::Instance()->GetObjects().size();
  ASSERT_GT(registered, 230u);
  mRun.reset();
  EXPECT_EQ(bystander.mVisits, 0) << "no object outside the match is visited for each one that goes";
  EXPECT_EQ(PhysicalObjectManager::Instance()->GetObjects().size(), 1u);
  {
    Bystander other;  // outside a teardown each object that goes is forgotten by every other
  }
  EXPECT_EQ(bystander.mVisits, 1);
}

TEST_F(ObjectTest, EveryRunningFrameCountsDownTheLockOfTheExclusiveSounds) {
  Start(kGame1PVs2P, Floor());
  constexpr int kSound = 34;  // an exclusive entry of 13 frames
  ASSERT_TRUE(gSounds[kSound].mExclusive);
  gSounds[kSound].mPlayCounter = 0;
  mRun->Frames(gSounds[kSound].mDuration - 1);
  EXPECT_EQ(gSounds[kSound].mPlayCounter, gSounds[kSound].mDuration - 1);
  mRun->Frame();
  EXPECT_EQ(gSounds[kSound].mPlayCounter, -1);
}

TEST_F(ObjectTest, AWeaponBoxCarriedAwayIsRecordedForTheSavedMatch) {
  Fixture f = Floor();
  f.Brick(-4, 4, kBrickWeaponBoxFirst + 2);
  Start(kGameArcade, f);
  GameSave* save = GameSave::Instance();
  const size_t recorded = save->GetBulletCount();
  BulletBase* box = nullptr;
  for (BulletBase* bullet : Match().GetBullets())
    if (IsWeaponBoxBullet(bullet->GetBulletType())) box = bullet;
  ASSERT_NE(box, nullptr);
  const BulletType type = box->GetBulletType();
  auto* weaponBox = dynamic_cast<BulletWeaponBox*>(box);
  ASSERT_NE(weaponBox, nullptr);
  for (int i = 0; i < 300 && !weaponBox->IsLanded(); ++i) mRun->Frame();
  ASSERT_TRUE(weaponBox->IsLanded());
  // The hero walks up to the box on its table, takes it and carries it until it is used up.
  Match().WalkRight();
  for (int i = 0; i < 600 && save->GetBulletCount() == recorded; ++i) mRun->Frame();
  ASSERT_EQ(save->GetBulletCount(), recorded + 1);
  BulletData gone;
  ASSERT_TRUE(save->GetBulletInfo(recorded, gone));
  EXPECT_EQ(gone.type, type);
  EXPECT_TRUE(gone.destroyed);
  EXPECT_FALSE(Match().NeedToGetWeaponBox(BulletWeaponBox::WeaponOfBox(type)));
  mRun.reset();
  // The match that recorded it is gone, and so is its recorder.
  EXPECT_FALSE(BulletWeaponBox::SetGoneRecorder(nullptr));
}

}  // namespace
}  // namespace matchtest
