// Sprites, text and particles drawn for real and read back from the frame buffer.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "ServicesTestUtil.h"
#include "engine/JParticleEffect.h"
#include "engine/JParticleSystem.h"
#include "engine/JRandom.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"
#include "engine/hgeFont.h"

using servicestest::ServicesTest;
using testsupport::GLContext;
using testsupport::Rgba;

namespace {

// Switches to 2D drawing before clearing, so each test starts from a known background and can draw
// at once.
void Clear(float r, float g, float b) {
  JRenderer::GetInstance()->Enable2D();
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The tolerance applies to each channel and absorbs rounding in blending, such as 127 against 128
// for half of 255.
bool Near(Rgba p, int r, int g, int b, int tolerance = 3) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

::testing::AssertionResult IsColour(Rgba p, int r, int g, int b) {
  if (Near(p, r, g, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << int(p.r) << "," << int(p.g) << "," << int(p.b) << " wanted "
                                       << r << "," << g << "," << b;
}

}  // namespace

class ServicesRenderTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The picture is plain white, so what reaches the screen is decided by the current colour and
    // the blend mode alone.
    Picture("res/white.png", 64, 64, 0xFFFFFFFFu);
    ASSERT_EQ(rm()->CreateTexture("white.png", "res"), 0);
  }
  JResourceManager* rm() { return JResourceManager::GetInstance(); }
};

TEST_F(ServicesRenderTest, AStringIsDrawnGlyphByGlyphInTheCurrentColour) {
  // The font file refers to its bitmap by this quad name, so the quad is created before the font
  // is built.
  ASSERT_GE(rm()->CreateQuad("glyphs.png", "white.png", 0, 0, 64, 64), 0);
  // Each Char line holds a hexadecimal code, x, y, width, height, and the space before and after.
  // A starts at 100 + 1 = 101, ends at 111 and leaves 2 after it, so B starts at 113 and ends at
  // 133.
  mScratch->Write("fonts/f.fnt", "[HGEFONT]\nBitmap=glyphs.png\nChar=41,0,0,10,20,1,2\nChar=42,20,0,20,16,0,0\n");
  hgeFont font("f.fnt", "fonts");
  JRenderer* r = JRenderer::GetInstance();
  // Linear filtering could blend neighbouring texels at glyph edges, and the checks below read
  // pixels right beside those edges.
  r->SetFilterLinear(false);
  Clear(0, 0, 0);
  glColor4f(1, 0, 0, 1);
  font.Render(100, 50, hgeFont::kAlignLeft, "AB\nA");  // A at 101..111, B at 113..133, A below
  // Drawing has to be flushed before the pixels are read back.
  r->Flush();
  glColor4f(1, 1, 1, 1);
  EXPECT_TRUE(IsColour(GLContext::PixelTop(101, 50), 255, 0, 0));
  EXPECT_TRUE(IsColour(GLContext::PixelTop(110, 69), 255, 0, 0));
  EXPECT_TRUE(IsColour(GLContext::PixelTop(100, 60), 0, 0, 0));  // the space before A
  EXPECT_TRUE(IsColour(GLContext::PixelTop(112, 60), 0, 0, 0));  // A's space after
  EXPECT_TRUE(IsColour(GLContext::PixelTop(113, 55), 255, 0, 0));
  EXPECT_TRUE(IsColour(GLContext::PixelTop(120, 67), 0, 0, 0));  // below B, which is 16 high
  EXPECT_TRUE(IsColour(GLContext::PixelTop(105, 75), 255, 0, 0));  // the second line, 20 lower
}

TEST_F(ServicesRenderTest, SpritesDrawTheirCurrentFrameAndNothingWhenInactive) {
  ASSERT_GE(rm()->CreateQuad("frame", "white.png", 0, 0, 8, 8), 0);
  JSprite sprite;
  // The frame offset of 5 moves the 8 pixel square to x 205..213 when the sprite stands at 200, so
  // 206 is lit and 214 is not.
  sprite.AddFrame(rm()->GetQuad("frame"), 0.1f, 5, 5, false);
  sprite.SetPosition(200, 100);
  sprite.AddFrame(rm()->GetQuad("missing"), 0.1f, 0, 0, false);  // unknown names are skipped
  EXPECT_EQ(sprite.GetFrameCount(), 1);
  JRenderer* r = JRenderer::GetInstance();
  Clear(0, 0, 0);
  sprite.Render();  // not active yet
  r->Flush();
  // This pixel lies inside the frame, so it would be white had the inactive sprite been drawn.
  EXPECT_TRUE(IsColour(GLContext::PixelTop(207, 107), 0, 0, 0));
  sprite.StartAnimation();
  sprite.Render();
  sprite.Render(300, 100, 0, 2, 2);
  r->Flush();
  EXPECT_TRUE(IsColour(GLContext::PixelTop(206, 106), 255, 255, 255));
  EXPECT_TRUE(IsColour(GLContext::PixelTop(214, 106), 0, 0, 0));
  // At normal size the frame would end at x 313, so 319 is lit only if the scale is applied.
  EXPECT_TRUE(IsColour(GLContext::PixelTop(319, 119), 255, 255, 255));  // twice the size
}

TEST_F(ServicesRenderTest, ParticlesBlendNormallyOrAdditively) {
  ASSERT_GE(rm()->CreateQuad("dot.png", "white.png", 0, 0, 16, 16), 0);
  // One red particle at half alpha that does not change over its life; the blend mode is filled in
  // for each case.
  const char* kEffect =
      "<effect><emitter life=\"1\"><param name=\"settings\" blend=\"%s\" mode=\"ONCE_START\" image=\"dot.png\"/>"
      "<param name=\"quantity\"><key timeslice=\"0\" value=\"1\"/></param>"
      "<param name=\"lifex\" base=\"5\" max=\"5\"/><param name=\"sizex\" base=\"1\" max=\"1\"/>"
      "<param name=\"size\"><key lifeslice=\"0\" value=\"1\"/></param>"
      "<param name=\"alpha\"><key lifeslice=\"0\" value=\"0.5\"/></param>"
      "<param name=\"red\"><key lifeslice=\"0\" value=\"1\"/></param>"
      "<param name=\"green\"><key lifeslice=\"0\" value=\"0\"/></param>"
      "<param name=\"blue\"><key lifeslice=\"0\" value=\"0\"/></param></emitter></effect>";
  struct Case {
    const char* blend;
    // Over a blue background, normal blending gives half red and leaves half the blue: 128, 0,
    // 127. Additive blending adds the same red and keeps the blue at 255.
    int r, g, b;
  } cases[] = {{"NORMAL", 128, 0, 127}, {"ADDICTIVE", 128, 0, 255}};
  for (const Case& c : cases) {
    char xml[1024];
    std::snprintf(xml, sizeof(xml), kEffect, c.blend);
    JParticleEffect effect(rm());
    effect.Parse(xml);
    effect.SetPosition(240, 160);
    JParticleSystem* ps = JParticleSystem::GetInstance();
    // The particle exists as soon as the effect starts, so it can be rendered without an update in
    // between.
    ps->StartEffect(&effect);
    Clear(0, 0, 1);
    ps->Render();
    EXPECT_TRUE(IsColour(GLContext::PixelTop(240, 160), c.r, c.g, c.b)) << c.blend;
    // The 16 pixel square covers x 232..248, so 250 still shows the background.
    EXPECT_TRUE(IsColour(GLContext::PixelTop(250, 160), 0, 0, 255)) << c.blend;  // centred: 8 px each way
    // The shared system was handed the address of an effect local to this loop, so it is emptied
    // before that effect goes out of scope.
    ps->ClearAll();
  }
  // The fixture's tear-down does not cover the particle system, so it is destroyed here.
  JParticleSystem::Destroy();
}
