// The application object and its chain of start-up states, with a real GL context.
#include <gtest/gtest.h>

#include "app/Random.h"
#include "engine/JFileSystem.h"
#include "engine/JParticleSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSoundSystem.h"
#include "engine/PictureChanges.h"
#include "menus/GameStateMenuMain.h"
#include "shell/GameApp.h"
#include "shell/GameStateLoading.h"
#include "shell/GameStateLogo.h"
#include "shell/LoadingSteps.h"
#include "support/GLContext.h"
#include "support/Scratch.h"

namespace {

// Members are destroyed in reverse order of declaration, so app goes first, while the GL context
// and the scratch folder still exist. Keep app last if members are added.
class GameAppTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gl.ok()) << SDL_GetError(); }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the renderer goes while its context is
    // alive. The check covers tests whose Destroy() has already taken it down.
    if (JRenderer::HasInstance()) JRenderer::Destroy();
  }

  GameStateLogo* Logo() { return static_cast<GameStateLogo*>(app.State(GameApp::kGameStateLogo)); }
  GameStateMenuMain* Menu() { return static_cast<GameStateMenuMain*>(app.State(GameApp::kGameStateMenuMain)); }
  // Needs a created application still showing the logo. From zero, the first step leaves the timer
  // at 0.6 and the second brings it to 1.2, past the one second, so the state changes inside the
  // second Update().
  void ToLoading() {
    app.Update(0.6f);
    app.Update(0.6f);
    // A failure here leaves just this helper, not the calling test; ASSERT macros also require it
    // to return void.
    ASSERT_EQ(app.CurrentState(), app.State(GameApp::kGameStateLoading));
  }

  testsupport::ScratchDir scratch;  // no data files: every picture is missing
  testsupport::GLContext gl;
  GameApp app;
};

TEST_F(GameAppTest, CreateMakesTheLogoCurrentAndOnlyItCreated) {
  app.Create();
  app.Start();
  EXPECT_TRUE(JRenderer::HasInstance());
  ASSERT_NE(Logo(), nullptr);
  EXPECT_EQ(app.CurrentState(), Logo());
  EXPECT_EQ(Logo()->mApp, &app);
  ASSERT_NE(app.State(GameApp::kGameStateLoading), nullptr);
  EXPECT_EQ(app.State(GameApp::kGameStateLoading)->mApp, &app);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(Menu()->mApp, nullptr) << "the menu state never changes state";
  EXPECT_FALSE(Menu()->Created());
}

// The halves add up to exactly 1.0 in binary floating point, so the test really sits on the
// boundary; the extra 0.001 then crosses it.
TEST_F(GameAppTest, LogoChangesOnlyAfterMoreThanOneSecond) {
  app.Create();
  app.Update(0.5f);
  app.Update(0.5f);
  EXPECT_FLOAT_EQ(Logo()->Timer(), 1.0f);
  EXPECT_EQ(app.CurrentState(), Logo()) << "exactly one second is not yet more than one";
  app.Render();  // the logo draws with its picture missing
  app.Update(0.001f);
  EXPECT_EQ(app.CurrentState(), app.State(GameApp::kGameStateLoading));
  // The update that changes the state runs no loading step itself, so the count is still zero.
  EXPECT_EQ(LoadingSteps::Instance()->LoadingStep(), 0);
}

TEST_F(GameAppTest, NineLoadingStepsOnePerFrameThenTheMenu) {
  app.Create();
  ToLoading();
  for (int step = 1; step <= 8; ++step) {
    app.Update(0.016f);
    app.Render();
    ASSERT_EQ(LoadingSteps::Instance()->LoadingStep(), step);
    ASSERT_EQ(app.CurrentState(), app.State(GameApp::kGameStateLoading)) << "after step " << step;
  }
  EXPECT_FALSE(Menu()->Created());
  // The ninth update does the last step, makes the menu current and creates it, all in one call.
  app.Update(0.016f);
  EXPECT_EQ(app.CurrentState(), Menu());
  EXPECT_TRUE(Menu()->Created());
  app.Render();
  app.Update(0.016f);
  EXPECT_EQ(app.CurrentState(), Menu());
}

TEST_F(GameAppTest, TheLogoAndTheLoadingScreenAnimateAndTheMainMenuRests) {
  app.Create();
  EXPECT_TRUE(app.IsAnimating()) << "the logo counts its second";
  // Taken after Create(), so the logo's own start-up is not counted. The later check asks for a
  // difference, not for a number of changes.
  const unsigned changes = PictureChangeCount();
  ToLoading();
  EXPECT_NE(PictureChangeCount(), changes) << "the next state is a new picture";
  EXPECT_TRUE(app.IsAnimating()) << "a loading step in every frame";
  // No Render() in between: the loading steps advance by updates alone.
  for (int step = 1; step <= 9; ++step) app.Update(0.016f);
  ASSERT_EQ(app.CurrentState(), Menu());
  EXPECT_FALSE(app.IsAnimating()) << "nothing moves on the main menu";
}

TEST_F(GameAppTest, TouchesDuringLogoAndLoadingChangeNothing) {
  app.Create();
  JTouch touch;
  touch.x = 240;
  touch.y = 160;
  // Gives the timer a known value other than zero, so a touch that reset it would show as well as
  // one that advanced it.
  app.Update(0.25f);
  app.MouseDown(&touch);
  app.MouseDragged(&touch);
  app.MouseUp(&touch);
  app.AccelerationUpdate(0, 0, 1);
  EXPECT_EQ(app.CurrentState(), Logo());
  EXPECT_FLOAT_EQ(Logo()->Timer(), 0.25f);

  // The timer already stands at 0.25, so it goes to 0.85 and then 1.45; the change still falls in
  // the second update.
  ToLoading();
  app.MouseDown(&touch);
  app.MouseUp(&touch);
  EXPECT_EQ(LoadingSteps::Instance()->LoadingStep(), 0);
  EXPECT_EQ(app.CurrentState(), app.State(GameApp::kGameStateLoading));
}

TEST_F(GameAppTest, PausedSkipsUpdatesButStillRenders) {
  app.Create();
  app.Pause();
  EXPECT_TRUE(app.Paused());
  // Five seconds would be far more than the logo needs, so a timer still at zero shows that the
  // whole update was dropped.
  app.Update(5.0f);
  app.Render();
  EXPECT_FLOAT_EQ(Logo()->Timer(), 0.0f);
  app.Resume();
  // Time passed while paused is not made up: the timer holds just this half second.
  app.Update(0.5f);
  EXPECT_FLOAT_EQ(Logo()->Timer(), 0.5f);
}

TEST_F(GameAppTest, DestroyCopesWithStatesNeverCreated) {
  app.Create();  // loading and menu constructed, never created
  app.Destroy();
  EXPECT_EQ(app.CurrentState(), nullptr);
  for (int s = 0; s < GameApp::kGameStateCount; ++s) EXPECT_EQ(app.State(static_cast<GameApp::GAME_STATE>(s)), nullptr);
  EXPECT_FALSE(JRenderer::HasInstance()) << "the renderer goes with the application";
  app.Destroy();  // a second time is harmless, and so is the destructor's

  // With Create() not called there is no current state, and these three calls must cope with that.
  GameApp neverCreated;
  neverCreated.End();
  neverCreated.Update(1.0f);
  neverCreated.Render();
}

TEST_F(GameAppTest, EndSavesNothingWithoutAMatch) {
  app.Create();
  // End() does not stop the application here: the updates after it still carry it on to the menu.
  EXPECT_TRUE(app.End());  // during the logo
  ToLoading();
  EXPECT_TRUE(app.End());  // during loading
  EXPECT_FALSE(scratch.Exists("gamesave.dat"));
  for (int i = 0; i < LoadingSteps::kLoadingSteps; ++i) app.Update(0.016f);
  ASSERT_EQ(app.CurrentState(), Menu());
  // The main menu's first look at the saved match may have written the empty record of a new
  // installation; leaving the menus writes nothing more.
  const std::string before = scratch.Read("gamesave.dat");
  EXPECT_TRUE(app.End());  // in the menus, no match on the stack
  EXPECT_EQ(scratch.Read("gamesave.dat"), before);
}

TEST_F(GameAppTest, TipPictureFollowsTheDraw) {
  int tipsSeen = 0, tutorialSeen = 0;
  // The seeds are spread out so that both pictures turn up; the two counts after the loop fail if
  // one did not.
  for (uint32_t seed : {1u, 20000u, 300000u, 4000000u, 50000000u, 123456789u, 3000000000u}) {
    Random::Instance()->Seed(seed);
    // Foretells the choice from the first number after seeding. A remainder of 501 or more means
    // the tips, while exactly 500 still means the tutorial.
    const bool tips = Random::Instance()->Next() % 1000 > 500;
    // Seeding again rewinds the generator, so the loading state draws the same number. A further
    // draw placed before the choice in that state would break this test.
    Random::Instance()->Seed(seed);
    GameStateLoading loading;
    loading.Create();
    EXPECT_STREQ(loading.TipFile(), tips ? "tips_01.png" : "tutorial_pc.png");
    EXPECT_FLOAT_EQ(loading.TipX(), tips ? 69.0f : 65.0f);
    EXPECT_FLOAT_EQ(loading.TipY(), tips ? 35.0f : 0.0f);
    loading.Destroy();
    ++(tips ? tipsSeen : tutorialSeen);
  }
  EXPECT_GT(tipsSeen, 0);
  EXPECT_GT(tutorialSeen, 0);
}

}  // namespace

namespace {

TEST_F(GameAppTest, LoadingBringsUpTheServicesAndDestroyTakesThemDown) {
  app.Create();
  ToLoading();
  for (int i = 0; i < LoadingSteps::kLoadingSteps; ++i) app.Update(0.016f);
  ASSERT_EQ(app.CurrentState(), Menu());
  EXPECT_TRUE(JResourceManager::HasInstance());
  EXPECT_TRUE(JSoundSystem::HasInstance());
  // Makes sure that both exist before Destroy(), so that their absence afterwards proves they were
  // taken down.
  JFileSystem::GetInstance();
  JParticleSystem::GetInstance();
  app.Destroy();
  EXPECT_FALSE(JRenderer::HasInstance());
  EXPECT_FALSE(JResourceManager::HasInstance());
  EXPECT_FALSE(JParticleSystem::HasInstance());
  EXPECT_FALSE(JFileSystem::HasInstance());
  EXPECT_FALSE(JSoundSystem::HasInstance());
}

TEST_F(GameAppTest, PauseStopsTheSoundSystemAndResumeBringsItBack) {
  app.Create();
  // The loading steps have not run in this test, so the sound system is brought up by hand to give
  // Pause() something to stop.
  JSoundSystem::GetInstance();
  app.Pause();
  EXPECT_FALSE(JSoundSystem::HasInstance());
  app.Resume();
  EXPECT_TRUE(JSoundSystem::HasInstance());
  EXPECT_FALSE(app.Paused());
}

}  // namespace
