// Frame composition with a real GL context: the game's picture is captured and shown at
// (147, 13) inside the frame picture, the raw picture never shows, and the start picture sits
// at the top-left of its 544 x 388 window.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "HostFakes.h"
#include "TestPictures.h"
#include "engine/JRenderer.h"
#include "host/HostScreens.h"
#include "support/GLContext.h"
#include "support/Scratch.h"

using namespace hosttest;
using testsupport::GLContext;
using testsupport::Rgba;

namespace {

// Draws its 480 x 320 picture as four coloured quarters.
class QuartersApp : public RecordingApp {
 public:
  // Each quarter gets its own colour, so a captured picture that came out flipped, mirrored or
  // shifted would put a wrong colour at a checked point.
  void Render() override {
    ++renders;
    JRenderer* r = JRenderer::GetInstance();
    Fill(r, 0, 0, 1, 0, 0);      // top-left red
    Fill(r, 240, 0, 0, 1, 0);    // top-right green
    Fill(r, 0, 160, 0, 0, 1);    // bottom-left blue
    Fill(r, 240, 160, 1, 1, 1);  // bottom-right white
    // The current colour is GL state that outlives this call. White leaves a later textured draw
    // untinted under GL's default modulate mode, whichever quarter is filled last.
    glColor4f(1, 1, 1, 1);
  }

 private:
  // FillRect takes no colour, so it has to be set as the current GL colour first. 240 x 160 is a
  // quarter of the 480 x 320 picture.
  static void Fill(JRenderer* r, int x, int y, float red, float green, float blue) {
    glColor4f(red, green, blue, 1);
    r->FillRect(x, y, 240, 160);
  }
};

// Allows 3 steps either way in each channel, so an expected 40 accepts 37 to 43. Alpha is not
// compared.
bool Near(Rgba p, int r, int g, int b) {
  auto close = [](int a, int e) { return a >= e - 3 && a <= e + 3; };
  return close(p.r, r) && close(p.g, g) && close(p.b, b);
}

struct Expect {
  int x, y;  // window pixels from the top-left
  int r, g, b;
  const char* what;
};

// The host's screens with their capture texture and their pictures from the working folder.
struct LoadedScreens : HostScreens {
  // Needs a current GL context, and the pictures must already be in the working folder. That is
  // why the tests write their files and open the context before they build one of these.
  LoadedScreens() {
    CreateCapture();
    missing = LoadPictures();
  }
  const char* missing = nullptr;  // the first of the start and frame pictures not loaded
};

// The start and end screens' pictures, each one colour.
bool WriteStartAndEndPictures() {
  return testpictures::WriteSolidPng("pc_01.png", 544, 388, 200, 30, 30) &&
         testpictures::WriteSolidPng("pc_demo_04.png", 544, 388, 30, 200, 30);
}

// GL counts rows from the bottom and the expectations count from the top, hence the window height:
// y 0 in a 450-high window is GL row 449. A wrong pixel does not stop the loop, so one run reports
// them all.
void Check(const std::vector<Expect>& expects, int windowHeight) {
  for (const Expect& e : expects) {
    const Rgba p = GLContext::PixelTop(e.x, e.y, windowHeight);
    EXPECT_TRUE(Near(p, e.r, e.g, e.b)) << e.what << " at " << e.x << "," << e.y << ": got " << int(p.r) << ","
                                        << int(p.g) << "," << int(p.b);
  }
}

}  // namespace

TEST(HostComposition, GamePictureSitsAt147x13InsideTheFrame) {
  testsupport::ScratchDir scratch;
  ASSERT_TRUE(testpictures::WriteSolidPng("pc_demo_game_01.png", 640, 450, 40, 80, 120));
  GLContext gl(640, 450);
  ASSERT_TRUE(gl.ok()) << SDL_GetError();
  {
    // The inner block ends the screens before the renderer is destroyed, and both go while the
    // context declared outside the block is still open.
    LoadedScreens screens;
    ASSERT_NE(screens.PictureQuad(HostScreens::kFramePicture), nullptr);
    EXPECT_EQ(screens.PictureQuad(HostScreens::kStartPicture), nullptr) << "missing pictures stay null";
    EXPECT_STREQ(screens.missing, "pc_01.png");
    QuartersApp app;
    screens.Draw(&app, kPlaying);
    EXPECT_EQ(app.renders, 1);
    // The points sit on both sides of each edge. From 147 the picture's 480 columns end at 626 and
    // the split falls at 147 + 240 = 387; from 13 its 320 rows end at 332 and the split is at 173.
    Check({{147, 13, 255, 0, 0, "top-left corner of the game"},
           {386, 172, 255, 0, 0, "last red pixel"},
           {387, 13, 0, 255, 0, "top-right quarter"},
           {626, 172, 0, 255, 0, "top-right corner"},
           {147, 173, 0, 0, 255, "bottom-left quarter"},
           {386, 332, 0, 0, 255, "bottom-left corner"},
           {626, 332, 255, 255, 255, "bottom-right corner of the game"},
           {146, 13, 40, 80, 120, "frame left of the game"},
           {147, 12, 40, 80, 120, "frame above the game"},
           {627, 332, 40, 80, 120, "frame right of the game"},
           {626, 333, 40, 80, 120, "frame below the game"},
           {10, 440, 40, 80, 120, "frame where the raw picture was drawn"},
           {639, 449, 40, 80, 120, "frame's far corner"}},
          450);
  }
  // The renderer is shared through GetInstance and would outlive this test's context, while the
  // next test opens a context of its own.
  JRenderer::Destroy();
}

TEST(HostComposition, WithoutAFramePictureOnlyTheCapturedCopyShows) {
  testsupport::ScratchDir scratch;
  GLContext gl(640, 450);
  ASSERT_TRUE(gl.ok()) << SDL_GetError();
  {
    LoadedScreens screens;
    EXPECT_STREQ(screens.missing, "pc_01.png") << "the first of the two missing";
    QuartersApp app;
    screens.Draw(&app, kPlaying);
    // The raw picture lies in the window's bottom-left corner, rows 130 to 449, so its blue
    // quarter held (10, 440) and its white one (470, 400). With no frame picture to cover them,
    // black there proves the clearing.
    Check({{150, 20, 255, 0, 0, "captured game"},
           {10, 440, 0, 0, 0, "cleared where the raw blue quarter was"},
           {470, 400, 0, 0, 0, "cleared where the raw white quarter was"}},
          450);
    // The start screen does not run the game's drawing.
    screens.Draw(&app, kStartScreen);
    EXPECT_EQ(app.renders, 1);
    Check({{150, 20, 0, 0, 0, "nothing on the start screen without its picture"}}, 450);
    EXPECT_STREQ(screens.PreparePictures(kEndScreen), "pc_demo_04.png") << "the end picture, once";
    // Null here means the missing picture was already reported, not that it has been loaded: the
    // folder still holds no such file.
    EXPECT_EQ(screens.PreparePictures(kEndScreen), nullptr);
  }
  JRenderer::Destroy();
}

TEST(HostComposition, StartAndEndPicturesFillTheSmallWindowFromItsTopLeft) {
  testsupport::ScratchDir scratch;
  ASSERT_TRUE(WriteStartAndEndPictures());
  GLContext gl(544, 388);
  ASSERT_TRUE(gl.ok()) << SDL_GetError();
  {
    LoadedScreens screens;
    QuartersApp app;
    screens.Draw(&app, kStartScreen);
    Check({{0, 0, 200, 30, 30, "start top-left"}, {543, 387, 200, 30, 30, "start bottom-right"}}, 388);
    // Nothing prepares the end picture beforehand in this test, so Draw has to fetch it by itself.
    screens.Draw(&app, kEndScreen);
    Check({{0, 0, 30, 200, 30, "end top-left"}, {543, 387, 30, 200, 30, "end bottom-right"}}, 388);
    EXPECT_EQ(app.renders, 0);
  }
  JRenderer::Destroy();
}

TEST(HostComposition, NoGameDrawsNothing) {
  // A plain HostScreens, because LoadedScreens would create the capture texture and there is no
  // context here.
  HostScreens screens;
  screens.Draw(nullptr, kPlaying);  // no GL needed: nothing is touched
}

TEST(HostComposition, EachScreenKeepsOnlyThePicturesItAndTheScreensAfterItDraw) {
  testsupport::ScratchDir scratch;
  ASSERT_TRUE(WriteStartAndEndPictures());
  ASSERT_TRUE(testpictures::WriteSolidPng("pc_demo_game_01.png", 640, 450, 40, 80, 120));
  GLContext gl(640, 450);
  ASSERT_TRUE(gl.ok()) << SDL_GetError();
  {
    LoadedScreens screens;
    // One digit per picture in the order start, frame, end: "110" means that start and frame are
    // loaded and end is not.
    auto held = [&] {
      std::string s;
      for (auto p : {HostScreens::kStartPicture, HostScreens::kFramePicture, HostScreens::kEndPicture})
        s += screens.PictureQuad(p) ? "1" : "0";
      return s;
    };
    EXPECT_EQ(screens.missing, nullptr);
    EXPECT_EQ(held(), "110") << "start, frame; the end picture comes with its screen";
    QuartersApp app;
    screens.Draw(&app, kStartScreen);
    EXPECT_EQ(held(), "110");
    screens.Draw(&app, kPlaying);
    EXPECT_EQ(held(), "010") << "the start screen never comes back";
    // With false as the last argument the game's Render is not called; the earlier capture is
    // composed with the frame again.
    screens.Draw(&app, kPlaying, false);
    EXPECT_EQ(held(), "010");
    Check({{150, 20, 255, 0, 0, "the picture captured before, composed again"},
           {10, 440, 40, 80, 120, "the frame"}},
          450);
    EXPECT_EQ(app.renders, 1) << "the game drew once";
    EXPECT_EQ(screens.PreparePictures(kEndScreen), nullptr);
    screens.Draw(&app, kEndScreen);
    EXPECT_EQ(held(), "001") << "the end screen is the last";
    // The context is still 640 x 450 while the picture is 544 x 388, so this point tells which
    // picture is up, not where it sits.
    Check({{5, 440, 30, 200, 30, "the end picture"}}, 450);
  }
  JRenderer::Destroy();
}
