// The game's picture services: the temporary-picture cache, sprite frames cut from a strip,
// the country flags, the loading steps and the screens' services built on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SoundRecorder.h"
#include "app/CountryFlag.h"
#include "app/GameResourceManager.h"
#include "app/SoundManager.h"
#include "engine/JFileSystem.h"
#include "engine/JParticleEffect.h"
#include "engine/JParticleEmitter.h"
#include "engine/JParticleSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"
#include "engine/hgeFont.h"
#include "host/TestPictures.h"
#include "shell/GameViewServices.h"
#include "shell/LoadingSteps.h"
#include "support/GLContext.h"
#include "support/Scratch.h"
#include "ui/ViewBase.h"
#include "ui/ViewItem.h"
#include "ui/ViewServices.h"

namespace {

// A GL context and a scratch working folder; the cache starts empty with room for 64.
class GameResources : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl.ok());
    JRenderer::GetInstance();
    resources = GameResourceManager::Instance();
    resources->ClearTempQuads(GameResourceManager::kMaxTempQuads);
  }
  void TearDown() override {
    resources->ClearTempQuads(GameResourceManager::kMaxTempQuads);
    CountryFlag::Instance()->Clear();
    SoundManager::ShutDownSoundSystem();
    SoundManager::DestroyInstance();
    JSoundSystem::SetNextBackend(nullptr);
    if (JParticleSystem::HasInstance()) JParticleSystem::Destroy();
    JResourceManager::Destroy();
    JFileSystem::Destroy();
    JRenderer::Destroy();
  }
  static void Picture(const std::string& path, int w, int h) {
    ASSERT_TRUE(testpictures::WriteSolidPng(path, w, h, 10, 200, 30));
  }
  // A texture "sheet.png" of the given size in res, with a quad over a part of it.
  static JQuad* SheetQuad(const char* name, float x, float y, float w, float h) {
    Picture("res/sheet.png", 512, 256);
    JResourceManager* rm = JResourceManager::GetInstance();
    rm->CreateTexture("sheet.png", "res");
    return rm->GetQuad(rm->CreateQuad(name, "sheet.png", x, y, w, h));
  }

  testsupport::ScratchDir scratch;
  testsupport::GLContext gl{480, 320};
  GameResourceManager* resources = nullptr;
  LoadingSteps* loading = LoadingSteps::Instance();
  std::vector<std::string> log;  // of the sound library, which lives until TearDown
};

}  // namespace

TEST_F(GameResources, CacheKeepsOneSlotPerPictureUpToItsLimit) {
  for (int i = 0; i < 70; ++i) Picture("res/pic" + std::to_string(i) + ".png", 8, 4);

  JQuad* first = resources->CreateTempQuad("pic0.png", nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->mWidth, 8);
  EXPECT_EQ(first->mHeight, 4);
  EXPECT_EQ(resources->CreateTempQuad("pic0.png", nullptr), first);
  EXPECT_EQ(resources->TempQuadCount(), 1);

  // The limit is never above 64.
  resources->ClearTempQuads(100);
  EXPECT_EQ(resources->TempQuadLimit(), 64);
  for (int i = 0; i < 64; ++i)
    EXPECT_NE(resources->CreateTempQuad(("pic" + std::to_string(i) + ".png").c_str(), nullptr), nullptr) << i;
  EXPECT_EQ(resources->CreateTempQuad("pic64.png", nullptr), nullptr);
  // A cached picture is still handed out when the cache is full.
  EXPECT_NE(resources->CreateTempQuad("pic3.png", nullptr), nullptr);
  EXPECT_EQ(resources->TempQuadCount(), 64);

  // With room for five, the sixth different picture waits for the next emptying.
  resources->ClearTempQuads(5);
  EXPECT_EQ(resources->TempQuadCount(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_NE(resources->CreateTempQuad(("pic" + std::to_string(i) + ".png").c_str(), nullptr), nullptr);
  EXPECT_EQ(resources->CreateTempQuad("pic5.png", nullptr), nullptr);
  resources->ClearTempQuads(5);
  EXPECT_NE(resources->CreateTempQuad("pic5.png", nullptr), nullptr);
}

TEST_F(GameResources, MissingPictureTakesNoSlot) {
  Picture("res/a.png", 4, 4);
  Picture("res/b.png", 4, 4);
  resources->ClearTempQuads(2);
  EXPECT_EQ(resources->CreateTempQuad("missing.png", nullptr), nullptr);
  EXPECT_EQ(resources->CreateTempQuad("", nullptr), nullptr);
  EXPECT_EQ(resources->CreateTempQuad(nullptr, nullptr), nullptr);
  EXPECT_EQ(resources->TempQuadCount(), 0);
  EXPECT_NE(resources->CreateTempQuad("a.png", nullptr), nullptr);
  EXPECT_NE(resources->CreateTempQuad("b.png", nullptr), nullptr);
}

TEST_F(GameResources, SubfolderPicturesAreKeptApartFromSameNamedOnes) {
  Picture("res/thumbnail_2player/map001.png", 20, 10);
  Picture("res/thumbnail_internet/map001.png", 30, 10);
  JQuad* two = resources->CreateTempQuad("map001.png", "thumbnail_2player");
  JQuad* net = resources->CreateTempQuad("map001.png", "thumbnail_internet");
  ASSERT_NE(two, nullptr);
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(two->mWidth, 20);
  EXPECT_EQ(net->mWidth, 30);
  EXPECT_EQ(resources->CreateTempQuad("map001.png", nullptr), nullptr);  // not in res itself
}

TEST_F(GameResources, EmptyingCountsGenerationsAndPicturesAreFetchedAnew) {
  Picture("res/a.png", 4, 4);
  const unsigned generation = resources->TempQuadGeneration();
  ASSERT_NE(resources->CreateTempQuad("a.png", nullptr), nullptr);
  resources->ClearTempQuads(32);
  EXPECT_EQ(resources->TempQuadGeneration(), generation + 1);
  EXPECT_EQ(resources->TempQuadLimit(), 32);
  JQuad* again = resources->CreateTempQuad("a.png", nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->mWidth, 4);
  EXPECT_EQ(resources->TempQuadCount(), 1);
  resources->ClearTempQuads(0);
  EXPECT_EQ(resources->TempQuadGeneration(), generation + 2);
  EXPECT_EQ(resources->CreateTempQuad("a.png", nullptr), nullptr);
}

// A screen that holds a cached picture draws a fresh one after the cache was emptied under it
// (under AddressSanitizer a draw of the freed quad would stop the test).
TEST_F(GameResources, ScreenNeverDrawsACachedPictureThatWasFreed) {
  Picture("res/WIFI_contentBG.png", 480, 200);
  LayoutSnapshot layouts;
  GameViewServices services;
  SetViewServices(&services);
  {
    ViewBase view(kViewWifiClient, nullptr);
    view.Create();
    ViewItem* background = nullptr;
    for (ViewItem* item = gMenus[kViewWifiClient].items; item->kind != kViewItemEnd; ++item)
      if (item->kind == kViewItemTempImage) background = item;
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->quad, nullptr);

    // Another screen goes and empties the cache, a new one fills it again.
    services.ClearTempQuads(32);
    Picture("res/other.png", 16, 16);
    ASSERT_NE(services.CreateTempQuad("other.png", nullptr), nullptr);

    view.Render();
    JRenderer::GetInstance()->Flush();
    EXPECT_EQ(background->quad, services.CreateTempQuad("WIFI_contentBG.png", nullptr));
    EXPECT_EQ(background->quad->mWidth, 480);
    view.Destroy();
  }
  SetViewServices(nullptr);
  layouts.Restore();
}

TEST_F(GameResources, StripIsCutIntoCentredFramesWithAPartialLast) {
  JQuad* strip = SheetQuad("strip.png", 40, 8, 100, 20);
  ASSERT_NE(strip, nullptr);
  JSprite sprite;
  resources->AddFrameForSprite(&sprite, "strip.png", 30, 0.1f);
  ASSERT_EQ(sprite.GetFrameCount(), 4);  // 100 / 30: three whole frames and a partial one
  for (int i = 0; i < 4; ++i) {
    JQuad* frame = sprite.GetFrame(i);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->mX, 40 + 30 * i) << i;
    EXPECT_FLOAT_EQ(frame->mY, 8) << i;
    EXPECT_FLOAT_EQ(frame->mWidth, 30) << i;
    EXPECT_FLOAT_EQ(frame->mHeight, 20) << i;
    EXPECT_FLOAT_EQ(frame->mHotSpotX, 15) << i;
    EXPECT_FLOAT_EQ(frame->mHotSpotY, 10) << i;
    EXPECT_FALSE(frame->mHFlipped) << i;
    EXPECT_FLOAT_EQ(sprite.GetFrameInfo(i)->duration, 0.1f);
    EXPECT_FLOAT_EQ(sprite.GetFrameInfo(i)->xOffset, 0);
  }

  // An exact multiple gives no extra frame; a flipped shared frame is turned back.
  JSprite exact;
  sprite.GetFrame(0)->mHFlipped = true;
  resources->AddFrameForSprite(&exact, "strip.png", 25, 0.2f);
  EXPECT_EQ(exact.GetFrameCount(), 4);
  JSprite again;
  resources->AddFrameForSprite(&again, "strip.png", 30, 0.1f);
  EXPECT_EQ(again.GetFrame(0), sprite.GetFrame(0));  // the same shared sub-quad
  EXPECT_FALSE(again.GetFrame(0)->mHFlipped);

  // Missing strips and useless widths add nothing.
  JSprite none;
  resources->AddFrameForSprite(&none, "no_such_strip.png", 30, 0.1f);
  resources->AddFrameForSprite(&none, "strip.png", 0, 0.1f);
  resources->AddFrameForSprite(&none, "strip.png", -5, 0.1f);
  resources->AddFrameForSprite(nullptr, "strip.png", 30, 0.1f);
  EXPECT_EQ(none.GetFrameCount(), 0);
}

TEST_F(GameResources, FlagsByCodeWithUnknownForTheRest) {
  CountryFlag* flags = CountryFlag::Instance();
  EXPECT_EQ(flags->GetCountryFlag("JP"), nullptr);  // nothing cut yet
  ASSERT_NE(SheetQuad("xensign_01.png", 100, 50, 250, 136), nullptr);
  flags->InitCountryFlags();
  struct Case {
    const char* code;
    float x, y;
  } cases[] = {
      {"US", 0, 0},   {"CR", 225, 0},   {"HR", 0, 17},     {"JP", 150, 119},     {"PT", 125, 85},
      {"MT", 150, 85}, {"UNKNOWN", 175, 119}, {"XX", 175, 119}, {"", 175, 119},  {"jp", 175, 119},
  };
  for (const Case& c : cases) {
    JQuad* flag = flags->GetCountryFlag(c.code);
    ASSERT_NE(flag, nullptr) << c.code;
    EXPECT_FLOAT_EQ(flag->mX, 100 + c.x) << c.code;
    EXPECT_FLOAT_EQ(flag->mY, 50 + c.y) << c.code;
    EXPECT_FLOAT_EQ(flag->mWidth, 25) << c.code;
    EXPECT_FLOAT_EQ(flag->mHeight, 17) << c.code;
  }
  EXPECT_STREQ(gCountryCode[kCountryCodeCount - 1], "UNKNOWN");
  EXPECT_STREQ(gCountryCode[kCountryCodeCount], "");
}

TEST_F(GameResources, NineLoadingStepsLoadAtlasesSoundsAndFlags) {
  Picture("res/flags.png", 256, 256);
  scratch.Write("res/ImgMenu.xml",
                "<resource><img name=\"menu_quad.png\" texture=\"flags.png\" w=\"10\" h=\"10\"/></resource>");
  scratch.Write("res/ImgMenuExtra.xml",
                "<resource><img name=\"xensign_01.png\" texture=\"flags.png\" w=\"250\" h=\"136\"/></resource>");
  scratch.Write("res/ImgGameLev1.xml", "<resource/>");
  scratch.Write("res/ImgEditor.xml",
                "<resource><img name=\"editor_quad.png\" texture=\"flags.png\" w=\"10\" h=\"10\"/></resource>");
  scratch.Write("sound/brakmolen_button_click.wav", "click");
  soundtest::UseRecorder(&log);
  SoundManager::MarkSoundsUnloaded();

  loading->ResetLoading();
  for (int step = 0; step < 7; ++step) EXPECT_FALSE(loading->Loading()) << step;
  EXPECT_FALSE(SoundManager::mSoundLoaded);
  EXPECT_FALSE(loading->Loading());  // step 7: the sounds
  EXPECT_TRUE(SoundManager::mSoundLoaded);
  EXPECT_EQ(loading->LoadingStep(), 8);
  EXPECT_EQ(CountryFlag::Instance()->GetCountryFlag("JP"), nullptr);
  EXPECT_TRUE(loading->Loading());  // step 8: the flags
  EXPECT_EQ(loading->LoadingStep(), 9);

  EXPECT_NE(resources->GetQuad("menu_quad.png"), nullptr);
  EXPECT_NE(resources->GetQuad("editor_quad.png"), nullptr);
  EXPECT_EQ(resources->GetQuad("nothing.png"), nullptr);
  EXPECT_EQ(resources->GetQuad(nullptr), nullptr);
  EXPECT_TRUE(SoundManager::mSoundLoaded);
  EXPECT_GE(gSounds[65].mSampleId, 0);
  JQuad* jp = CountryFlag::Instance()->GetCountryFlag("JP");
  ASSERT_NE(jp, nullptr);
  EXPECT_FLOAT_EQ(jp->mX, 150);

  // The menus end: the sound system goes and the flags are forgotten before their quads are.
  GameViewServices services;
  services.ReleaseGameResources();
  EXPECT_FALSE(JSoundSystem::HasInstance());
  EXPECT_FALSE(SoundManager::mSoundLoaded);
  EXPECT_EQ(CountryFlag::Instance()->GetCountryFlag("JP"), nullptr);
  EXPECT_EQ(resources->TempQuadLimit(), 32);
}

TEST_F(GameResources, ScreensClickAndWriteThroughTheGameServices) {
  scratch.Write("sound/brakmolen_button_click.wav", "click");
  soundtest::UseRecorder(&log);
  SoundManager::MarkSoundsUnloaded();
  SoundManager::LoadSounds();
  GameViewServices services;
  SetViewServices(&services);
  {
    ViewBase view(kViewMainMenu, nullptr);
    view.ButtonClicked(kBtnNone);
  }
  SetViewServices(nullptr);
  EXPECT_EQ(soundtest::Matching(log, "play "), (std::vector<std::string>{"play click"}));

  // A font whose file is missing is empty and draws nothing; a real one draws through the batch.
  Picture("res/glyphs.png", 64, 16);
  JResourceManager* rm = JResourceManager::GetInstance();
  rm->CreateTexture("glyphs.png", "res");
  ASSERT_NE(rm->GetQuad(rm->CreateQuad("glyphs.png", "glyphs.png", 0, 0, 64, 16)), nullptr);
  scratch.Write("fonts/test.fnt", "[HGEFONT]\nBitmap=glyphs.png\nChar=\"A\",0,0,8,16,0,0\nChar=\"?\",8,0,8,16,0,0\n");
  hgeFont* font = services.CreateFont("test.fnt", "fonts");
  hgeFont* empty = services.CreateFont("none.fnt", "fonts");
  ASSERT_NE(font, nullptr);
  JRenderer* renderer = JRenderer::GetInstance();
  renderer->Flush();
  services.DrawText(empty, 0, 0, kFontAlignLeft, "AAA");
  services.DrawText(nullptr, 0, 0, kFontAlignLeft, "AAA");
  services.DrawText(font, 0, 0, kFontAlignLeft, nullptr);
  EXPECT_EQ(renderer->BatchVertexCount(), 0);
  services.DrawText(font, 0, 0, kFontAlignLeft, "AA");
  EXPECT_GT(renderer->BatchVertexCount(), 0);
  renderer->Flush();
  services.DeleteFont(font);
  services.DeleteFont(empty);
}

// Against the generated run folder: once the atlases are loaded, every font finds its glyph
// sheet and every particle effect its pictures by name, at the sizes they were drawn.
TEST_F(GameResources, GeneratedFontsAndEffectsFindTheirPicturesAfterLoading) {
  std::error_code ec;
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(BRAK_RUN_DIR, ec);
  ASSERT_FALSE(ec) << BRAK_RUN_DIR;
  loading->ResetLoading();
  for (int step = 0; step < 4; ++step) loading->Loading();  // the four atlases

  for (const char* file : {"font1.fnt", "small_font.fnt", "large_font.fnt", "hurt_value_p1_font.fnt",
                           "hurt_value_p2_font.fnt", "player1_count_font.fnt", "player2_count_font.fnt",
                           "time_count_font.fnt", "level_count_font.fnt", "money_font.fnt"}) {
    hgeFont font(file, "fonts");
    EXPECT_NE(font.GetGlyph('0'), nullptr) << file;
    EXPECT_NE(font.GetGlyph('?'), nullptr) << file;
  }
  struct Picture {
    const char* name;
    float w, h;
  } particles[] = {{"particle_smoke.png", 32, 32}, {"particle_spark.png", 16, 16}, {"particle_chip.png", 10, 10}};
  for (const Picture& p : particles) {
    JQuad* quad = resources->GetQuad(p.name);
    ASSERT_NE(quad, nullptr) << p.name;
    EXPECT_FLOAT_EQ(quad->mWidth, p.w) << p.name;
    EXPECT_FLOAT_EQ(quad->mHeight, p.h) << p.name;
    ASSERT_NE(quad->mTex, nullptr) << p.name;
    EXPECT_EQ(quad->mTex->mWidth, p.w) << p.name;
  }
  for (const char* file : {"smoke.eff", "gunTrail.eff", "grenade_smoke.eff", "brick_breaking.eff", "brick_shaking.eff"}) {
    JParticleEffect effect(JResourceManager::GetInstance());
    ASSERT_TRUE(effect.Load(file, "effects")) << file;
    ASSERT_GT(effect.GetEmitterCount(), 0) << file;
    EXPECT_NE(effect.GetEmitter(0)->mQuad, nullptr) << file;
  }
  EXPECT_NE(resources->GetQuad("xensign_01.png"), nullptr);
  std::filesystem::current_path(old, ec);
}

// Two screens of one layout share its items: one that found the cache full still lets go of
// the picture another one fetched into them, once the cache frees it.
TEST_F(GameResources, ScreenThatFoundTheCacheFullDropsASharedPictureWhenFreed) {
  Picture("res/WIFI_contentBG.png", 480, 200);
  LayoutSnapshot layouts;
  GameViewServices services;
  SetViewServices(&services);
  {
    services.ClearTempQuads(0);
    ViewBase full(kViewWifiClient, nullptr);
    full.Create();
    services.ClearTempQuads(64);
    {
      ViewBase other(kViewWifiClient, nullptr);
      other.Create();
      other.Destroy();  // empties the cache
    }
    full.Render();
    JRenderer::GetInstance()->Flush();
    for (ViewItem* item = gMenus[kViewWifiClient].items; item->kind != kViewItemEnd; ++item)
      if (item->kind == kViewItemTempImage) {
        EXPECT_EQ(item->quad, services.CreateTempQuad(item->imageName, nullptr));
      }
    full.Destroy();
  }
  SetViewServices(nullptr);
  layouts.Restore();
}
