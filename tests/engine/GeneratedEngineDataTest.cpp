// The fonts and particle effects that the data generator writes load into what the game needs.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/JFileSystem.h"
#include "engine/JParticleEffect.h"
#include "engine/JParticleEmitter.h"
#include "engine/JParticleSystem.h"
#include "engine/JRandom.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/hgeFont.h"
#include "support/RunFolderDrawing.h"

namespace {

// Runs in the generated run folder, with the pictures that the atlases name as whole-picture
// quads loaded from "res".
class GeneratedEngineDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mDrawing = std::make_unique<testsupport::RunFolderDrawing>(BRAK_RUN_DIR);
    ASSERT_TRUE(mDrawing->ok());
  }
  // The particle system goes first, while the drawing it ran under still exists.
  void TearDown() override {
    JParticleSystem::Destroy();
    mDrawing.reset();
  }
  // Loads the picture as a texture and makes a quad of the same name over the whole image, so that
  // a font can find it through its Bitmap line. Returns null when the texture can't be loaded. The
  // quad uses the image size, not the texture size, which may be padded: a 100 x 60 PNG sits in a
  // 128 x 64 texture.
  JQuad* WholePicture(const std::string& name) {
    JResourceManager* rm = JResourceManager::GetInstance();
    const int t = rm->CreateTexture(name, "res");
    if (t < 0) return nullptr;
    JTexture* tex = rm->GetTexture(t);
    return rm->GetQuad(rm->CreateQuad(name, name, 0, 0, static_cast<float>(tex->mWidth),
                                      static_cast<float>(tex->mHeight)));
  }
  std::unique_ptr<testsupport::RunFolderDrawing> mDrawing;
};

}  // namespace

// Loads each font after its picture, since the font looks its bitmap quad up by name while it
// loads. The character lists include the '?' that stands in for missing glyphs.
TEST_F(GeneratedEngineDataTest, EveryFontHasTheGlyphsItsUsersPrint) {
  const std::string printable =
      " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
  struct Font {
    const char* file;
    const char* picture;
    std::string characters;
  } fonts[] = {
      {"font1.fnt", "font_font1.png", printable},
      {"small_font.fnt", "font_small.png", printable},
      {"large_font.fnt", "font_large.png", printable},
      {"hurt_value_p1_font.fnt", "font_hurt_p1.png", "+-0123456789?"},
      {"hurt_value_p2_font.fnt", "font_hurt_p2.png", "+-0123456789?"},
      {"player1_count_font.fnt", "font_count_p1.png", "x0123456789?"},
      {"player2_count_font.fnt", "font_count_p2.png", "x0123456789?"},
      {"time_count_font.fnt", "font_time.png", "0123456789?"},
      {"level_count_font.fnt", "font_level.png", "0123456789?"},
      {"money_font.fnt", "font_money.png", "$0123456789?"},
  };
  for (const Font& f : fonts) {
    ASSERT_NE(WholePicture(f.picture), nullptr) << f.picture;
    hgeFont font(f.file, "fonts");
    for (char c : f.characters) EXPECT_NE(font.GetGlyph(static_cast<unsigned char>(c)), nullptr) << f.file << " " << c;
    EXPECT_GT(font.GetHeight(), 10) << f.file;
    EXPECT_LE(font.GetHeight(), 30) << f.file;
    EXPECT_GT(font.GetStringWidth("0123"), 20) << f.file;
  }
  // Glyph rectangles of different fonts and characters never merge into one sub-quad.
  EXPECT_EQ(JResourceManager::GetInstance()->GetSession().subQuads.size(), 3 * printable.size() + 13 + 13 + 12 + 12 +
                                                                               11 + 11 + 12);

  // White text with a dark outline: a rendered word has both light and dark pixels on grey.
  hgeFont large("large_font.fnt", "fonts");
  JRenderer* r = JRenderer::GetInstance();
  r->Enable2D();
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  large.Render(240, 100, hgeFont::kAlignCenter, "BRAKMOLEN");
  // Text still waiting in the renderer's batch has to be drawn before pixels are read back.
  r->Flush();
  int light = 0, dark = 0;
  const int half = static_cast<int>(large.GetStringWidth("BRAKMOLEN") / 2);
  for (int y = 100; y < 100 + static_cast<int>(large.GetHeight()); ++y)
    for (int x = 240 - half; x < 240 + half; ++x) {
      const testsupport::Rgba p = testsupport::GLContext::PixelTop(x, y);
      // The grey background is about 128, so it falls in neither count; the red channel is enough
      // to tell white, dark and grey apart.
      light += p.r > 220 ? 1 : 0;
      dark += p.r < 60 ? 1 : 0;
    }
  EXPECT_GT(light, 300);
  EXPECT_GT(dark, 300);
}

// Plays each effect through a tenth of a second, after which its emitters must show visible,
// moving particles, and then through five more seconds, by which time the bursts are done while
// the two continuous effects still run.
TEST_F(GeneratedEngineDataTest, EffectsShowMovingParticlesAndTheBurstsFinish) {
  JResourceManager* rm = JResourceManager::GetInstance();
  for (const char* p : {"particle_smoke.png", "particle_spark.png", "particle_chip.png"})
    ASSERT_NE(WholePicture(p), nullptr) << p;
  struct Effect {
    const char* file;
    int minEmitters;
    bool finishes;
  } effects[] = {{"smoke.eff", 1, false},
                 {"gunTrail.eff", 1, false},
                 {"grenade_smoke.eff", 2, true},
                 {"brick_breaking.eff", 2, true},
                 {"brick_shaking.eff", 2, true}};
  JParticleSystem* ps = JParticleSystem::GetInstance();
  for (const Effect& e : effects) {
    // The same seed before each effect makes its particles independent of the random numbers that
    // earlier effects used up.
    JSeedRandom(5);
    JParticleEffect effect(rm);
    ASSERT_TRUE(effect.Load(e.file, "effects")) << e.file;
    ASSERT_GE(effect.GetEmitterCount(), e.minEmitters) << e.file;
    if (e.minEmitters == 2) effect.AddQuad(1, rm->GetQuad("particle_chip.png"));  // as the match does with its chips
    effect.SetPosition(240, 160);
    ps->StartEffect(&effect);
    for (int i = 0; i < 6; ++i) ps->Update(1.0f / 60);
    for (int i = 0; i < effect.GetEmitterCount(); ++i) {
      JParticleEmitter* em = effect.GetEmitter(i);
      ASSERT_GT(em->ActiveParticleCount(), 0) << e.file << " emitter " << i;
      for (JParticle* p : em->Particles()) {
        if (!p->mActive) continue;
        EXPECT_NE(p->mQuad, nullptr) << e.file;
        EXPECT_GT(p->mData[kFieldAlpha].mValue, 0.1f) << e.file;
        // This is a product, so a zero in either factor fails the check; the speed check after it
        // works the same way.
        EXPECT_GT(p->mSize * p->mData[kFieldSize].mValue, 0.1f) << e.file;
        EXPECT_GT(std::hypot(p->mVelocity.x, p->mVelocity.y) * p->mData[kFieldSpeed].mValue, 0.0f) << e.file;
      }
    }
    ps->Render();
    for (int i = 0; i < 5 * 60; ++i) ps->Update(1.0f / 60);
    EXPECT_EQ(effect.Done(), e.finishes) << e.file;
    // A finished effect has been detached from the system, while a running one still points to it.
    EXPECT_EQ(effect.mParticleSystem == nullptr, e.finishes) << e.file;
    // The system was given the address of a local effect, so it is emptied before that effect is
    // destroyed at the end of the loop body.
    ps->StopAllEffects();
    ps->ClearAll();
  }
}
