// What the logo and loading states draw, read back from a real GL context.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "engine/JRenderer.h"
#include "host/TestPictures.h"
#include "shell/GameApp.h"
#include "shell/LoadingSteps.h"
#include "support/GLContext.h"
#include "support/Scratch.h"

using testsupport::GLContext;

namespace {

int Green(int x, int y) { return GLContext::PixelTop(x, y, 320).g; }

// A 480 x 320 context in a scratch folder holding one picture under res/.
class StateDrawing : public ::testing::Test {
 protected:
  void Prepare(const char* picture, int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    ASSERT_TRUE(testpictures::WriteSolidPng(std::string("res/") + picture, width, height, r, g, b));
    ASSERT_TRUE(gl.ok());
  }
  // Renders the application's current state on a black logical screen.
  static void RenderOnBlack(GameApp& app) {
    JRenderer::GetInstance()->Enable2D();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    app.Render();
  }
  testsupport::ScratchDir scratch;
  GLContext gl{480, 320};
};

}  // namespace

TEST_F(StateDrawing, LogoOnWhiteAt147x92) {
  Prepare("Logo_01.png", 100, 50, 200, 0, 0);
  {
    GameApp app;
    app.Create();
    RenderOnBlack(app);
    auto logo = GLContext::PixelTop(147, 92, 320);
    auto last = GLContext::PixelTop(246, 141, 320);
    auto white = GLContext::PixelTop(146, 92, 320);
    auto below = GLContext::PixelTop(200, 142, 320);
    EXPECT_EQ(logo.r, 200);
    EXPECT_EQ(logo.g, 0);
    EXPECT_EQ(last.r, 200);
    EXPECT_EQ(white.g, 255);
    EXPECT_EQ(below.g, 255);
    EXPECT_TRUE(JRenderer::GetInstance()->mFilterLinear) << "linear filtering is back on";
  }
}

TEST_F(StateDrawing, LoadingBarShowsOneEighthAfterTheFirstStep) {
  Prepare("loading_01.png", 160, 16, 0, 255, 0);
  {
    GameApp app;
    app.Create();
    app.Update(0.6f);
    app.Update(0.6f);
    ASSERT_EQ(app.CurrentState(), app.State(GameApp::kGameStateLoading));
    app.Update(0.016f);
    ASSERT_EQ(LoadingSteps::Instance()->LoadingStep(), 1);
    RenderOnBlack(app);
    // Filled: 1/8 of 160 = 20 pixels from x 318 at full strength; the rest at 0.3.
    EXPECT_EQ(Green(318, 290), 255);
    EXPECT_EQ(Green(337, 290), 255);
    EXPECT_NEAR(Green(338, 290), 77, 2);
    EXPECT_NEAR(Green(477, 297), 77, 2);
    EXPECT_EQ(Green(317, 290), 0);
    EXPECT_EQ(Green(330, 281), 0);
    EXPECT_EQ(Green(330, 298), 0);
  }
}
