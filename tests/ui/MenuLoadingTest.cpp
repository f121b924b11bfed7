// The loading dialog: its tip by game type and level, the battles' names, the frame count the
// menu state reads, the walking character it borrows, and the retry that shows no tip.
#include <gtest/gtest.h>

#include <set>

#include "engine/JRandom.h"
#include "ui/HelpPages.h"
#include "ui/MenuLoading.h"
#include "ui/UiFakes.h"

namespace {

using uitest::FakeController;
using uitest::LayoutGuard;
using uitest::RecordingServices;

int gDraw = 0;
int FixedDraw() { return gDraw; }

class MenuLoadingTest : public ::testing::Test {
 protected:
  ~MenuLoadingTest() override {
    JSetRandomSource(nullptr);
    MenuLoading::mIsRety = false;
  }
  // A loading dialog of the game type and level after its first update.
  int TipPage(GameType type, int level, int draw) {
    gDraw = draw;
    JSetRandomSource(FixedDraw);
    controller.gameType = type;
    controller.chooseIndex = level;
    MenuLoading loading(&controller, "Loading...");
    loading.Create();
    loading.Update(1.0f / 60);
    int page = loading.GetTipPage();
    loading.Destroy();
    return page;
  }

  LayoutGuard guard;
  RecordingServices services;
  FakeController controller;
};

TEST_F(MenuLoadingTest, TheTipIsTheWeaponsPageOrTheArcadeLevelsOneOfTwoAtRandom) {
  struct Case {
    GameType type;
    int level;
    int draw;  // the random draw: above 50 in a hundred picks the first of two pages
    int page;
  } cases[] = {
      {kGameTrainingGrenade, 3, 0, 6},   {kGameTrainingCannon, 0, 0, 5},  {kGameTrainingGun, 0, 0, 8},
      {kGameTrainingPricklyBall, 0, 0, 10}, {kGameTrainingBanana, 0, 0, 14},
      {kGameArcade, 0, 99, 4},  {kGameArcade, 1, 99, 3},   {kGameArcade, 2, 0, 7},   {kGameArcade, 3, 0, 8},
      {kGameArcade, 4, 51, 9},  {kGameArcade, 4, 50, 10},  {kGameArcade, 5, 151, 14}, {kGameArcade, 5, 149, 11},
      {kGameArcade, 6, 0, 15},  {kGameArcade, 7, 99, 12},  {kGameArcade, 7, 0, 16},  {kGameArcade, 8, 51, 17},
      {kGameArcade, 8, 1, 13},  {kGameArcade, 9, 99, 4},   {kGameArcade, -1, 99, 4},
      {kGame1PVsCpu, 0, 99, 4}, {kGameNetworkClient, 0, 99, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TipPage(c.type, c.level, c.draw), c.page) << "type " << c.type << " level " << c.level << " draw " << c.draw;
  }
}

TEST_F(MenuLoadingTest, TrainingsShowTheirBackgroundAndTipBattlesTheTwoSidesNames) {
  controller.gameType = kGameTrainingCannon;
  MenuLoading training(&controller, "Loading...");
  training.Create();
  EXPECT_EQ(training.GetFrameCounter(), 0);
  training.Update(1.0f / 60);
  EXPECT_EQ(training.GetFrameCounter(), 1);
  training.Render();
  ASSERT_GE(services.quads.size(), 3u);
  EXPECT_EQ(services.quads[0].quad, services.GetQuad("loading_bg_01.png"));
  EXPECT_EQ(services.quads[1].quad, services.Temp(kHelpPages[5].image));
  EXPECT_FLOAT_EQ(services.quads[1].x, 78);
  EXPECT_FLOAT_EQ(services.quads[1].y, 48);
  EXPECT_EQ(services.Drawn("loading_01.png").size(), 1u);
  EXPECT_TRUE(services.rects.empty());
  EXPECT_TRUE(services.texts.empty());
  training.Destroy();

  services.ClearDrawing();
  controller.gameType = kGame1PVs2P;
  controller.names[0] = "Alice";
  controller.names[1] = "bob";
  MenuLoading battle(&controller, "Loading...");
  battle.Create();
  battle.Update(1.0f / 60);
  battle.Render();
  ASSERT_EQ(services.rects.size(), 1u);  // the screen dimmed
  EXPECT_EQ(services.rects[0].w, 480);
  auto p1 = services.Drawn("vs_p1_01.png"), p2 = services.Drawn("vs_p2_01.png");
  ASSERT_EQ(p1.size(), 1u);
  ASSERT_EQ(p2.size(), 1u);
  EXPECT_FLOAT_EQ(p1[0].x, 133);
  EXPECT_FLOAT_EQ(p2[0].y, 101);
  struct Written {
    const char* text;
    float x;
  } written[] = {{"ALICE", 149.5f}, {"VS", 240}, {"BOB", 330.5f}};
  ASSERT_EQ(services.texts.size(), 3u);
  for (const Written& w : written) {
    auto found = services.Written(w.text);
    ASSERT_EQ(found.size(), 1u) << w.text;
    EXPECT_FLOAT_EQ(found[0].x, w.x);
    EXPECT_FLOAT_EQ(found[0].y, 188);
    EXPECT_EQ(found[0].font, ViewBase::mSmallFont);
  }
  battle.Destroy();
}

TEST_F(MenuLoadingTest, ARetryShowsNoTipAndTheNextLoadingShowsTipsAgain) {
  controller.gameType = kGameTrainingGun;
  MenuLoading::mIsRety = true;
  MenuLoading retry(&controller, "Loading...");
  retry.Create();
  retry.Update(1.0f / 60);
  retry.Render();
  EXPECT_EQ(services.Temp(kHelpPages[8].image) != nullptr, true);
  for (const auto& drawn : services.quads) EXPECT_NE(drawn.quad, services.Temp(kHelpPages[8].image));
  retry.Destroy();
  EXPECT_FALSE(MenuLoading::mIsRety);
  EXPECT_EQ(services.tempLimit, 32);

  services.ClearDrawing();
  MenuLoading next(&controller, "Loading...");
  next.Create();
  next.Update(1.0f / 60);
  next.Render();
  EXPECT_EQ(services.quads[1].quad, services.Temp(kHelpPages[8].image));
  // Another screen going away empties the picture cache: the tip is fetched again, never drawn
  // from the quad the cache deleted.
  services.ClearTempQuads(32);
  services.ClearDrawing();
  next.Render();
  ASSERT_NE(services.Temp(kHelpPages[8].image), nullptr);
  EXPECT_EQ(services.quads[1].quad, services.Temp(kHelpPages[8].image));
  next.Destroy();
}

TEST_F(MenuLoadingTest, ATouchOnItSendsNothingWhateverTheLastDialogShowed) {
  // The pause dialog leaves its buttons shown in the dialog layout the loading dialog shares.
  for (int i = 3; i <= 11; ++i) gMenus[kViewDialog].items[i].visible = 1;
  MenuLoading loading(&controller, "Loading...");
  loading.Create();
  loading.MouseDown(206, 100);  // where RESUME was
  loading.MouseUp(206, 100);
  EXPECT_TRUE(controller.clicked.empty());
  EXPECT_TRUE(services.sounds.empty());
  loading.Destroy();
}

TEST_F(MenuLoadingTest, TheWalkerWalksMirroredAtHalfSizeWithoutMovingTheMatchsCharacters) {
  JSprite* walk = services.GetSprite("P1_WALK");
  walk->SetCurrentFrameIndex(1);
  walk->SetAnimating(false);
  JSprite::PlaybackState matchState = walk->GetPlaybackState();
  controller.gameType = kGameArcade;
  MenuLoading loading(&controller, "Loading...");
  loading.Create();
  std::vector<int> frames;
  std::set<int> walked;
  for (int i = 0; i < 12; ++i) {
    loading.Update(1.0f / 30);
    services.ClearDrawing();
    loading.Render();
    ASSERT_EQ(services.drawnSprites.size(), 1u);
    const auto& drawn = services.drawnSprites[0];
    EXPECT_FLOAT_EQ(drawn.x, 400);
    EXPECT_FLOAT_EQ(drawn.y, 297);
    EXPECT_FLOAT_EQ(drawn.scale, 0.5f);
    EXPECT_TRUE(drawn.flipped);
    walked.insert(drawn.frame);
    frames.push_back(walk->GetCurrentFrameIndex());
  }
  EXPECT_EQ(walked, (std::set<int>{0, 1}));  // it walks through its frames
  // Between the dialog's own draws the shared sprite is as the match left it, frame and flip.
  for (int frame : frames) EXPECT_EQ(frame, matchState.currentFrame);
  EXPECT_FALSE(walk->GetFrame(0)->mHFlipped);
  EXPECT_FALSE(walk->IsAnimating());
  EXPECT_EQ(loading.GetFrameCounter(), 12);
  loading.Destroy();
}

}  // namespace
