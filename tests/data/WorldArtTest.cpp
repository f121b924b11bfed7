// The battle world's generated pictures, loaded through the game's own resource manager and
// drawn by its renderer: atlas quads with the sizes their users rely on, character sheets in
// which both teams have the same frames and every row shows the character at its feet point,
// and the four match backgrounds.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "WorldNames.h"
#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"
#include "support/RunFolderDrawing.h"
#include "world/Brick.h"
#include "world/PlaygroundManager.h"

namespace {

class WorldArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mDrawing = std::make_unique<testsupport::RunFolderDrawing>(BRAK_RUN_DIR);
    ASSERT_TRUE(mDrawing->ok());
  }
  void TearDown() override {
    mDrawing.reset();
  }
  // The atlas and the three sheets, with the arguments the character renderer loads them with.
  static void LoadWorld() {
    JResourceManager* rm = JResourceManager::GetInstance();
    ASSERT_TRUE(rm->LoadResource("ImgGameLev1.xml", "res"));
    rm->LoadResourceNSC(gen::kCharacterSheetTeam1, "res", true, 0, 0);
    rm->LoadResourceNSC(gen::kCharacterSheetTeam2, "res", true, 0, 0);
    rm->LoadResourceNSC(gen::kTargetSheet, "res", false, 0, gen::kTargetSheetYAdjust);
  }
  static int Ticks(const JSprite* s) {
    int ticks = 0;
    for (int i = 0; i < s->GetFrameCount(); ++i) ticks += static_cast<int>(s->GetFrameInfo(i)->duration * 60);
    return ticks;
  }
  std::unique_ptr<testsupport::RunFolderDrawing> mDrawing;
};

TEST_F(WorldArtTest, EveryAtlasPictureResolvesWithTheSizeItsUsersNeed) {
  LoadWorld();
  JResourceManager* rm = JResourceManager::GetInstance();
  for (const gen::WorldQuad& q : gen::kWorldQuads) {
    SCOPED_TRACE(q.name);
    JQuad* quad = rm->GetQuad(q.name);
    ASSERT_NE(quad, nullptr);
    if (q.w) {
      EXPECT_EQ(quad->mWidth, q.w);
    }
    if (q.h) {
      EXPECT_EQ(quad->mHeight, q.h);
    }
    if (q.frameW) {
      EXPECT_EQ(static_cast<int>(quad->mWidth) % q.frameW, 0);
    }
    EXPECT_GT(quad->mWidth, 0);
    EXPECT_GT(quad->mHeight, 0);
  }
  // The brick cuts the brick table makes lie inside their sheets (a cut past the edge would
  // show a neighbour's pixels).
  struct Cut {
    const char* sheet;
    float x, y, w, h;
  } cuts[] = {{"brakmolen_playscreen_stong_01.png", 193 + 32 * 4, 128, 32, 32},
              {"brakmolen_playscreen_stong_01.png", 160, 193, 32, 63},
              {"DES_stonehead_v01.png", 128, 0, 32, 32},
              {"brick_l_01.png", 0, 128, 160, 32},
              {"stone_3x2.png", 0, 64, 96, 64}};
  for (const Cut& c : cuts) {
    JQuad* sheet = rm->GetQuad(c.sheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_LE(c.x + c.w, sheet->mWidth) << c.sheet;
    EXPECT_LE(c.y + c.h, sheet->mHeight) << c.sheet;
    EXPECT_NE(rm->GetSubQuad(c.sheet, c.x, c.y, c.w, c.h), nullptr);
  }
}

// The brick table cut from the generated sheets: every look in use of every type is there and
// shows its own part of the sheet, and every type of a chain has a picture for every look number
// a brick of the chain can carry (the strongest tall stone's fifth look included, which it only
// shows after a repair).
TEST_F(WorldArtTest, EveryBrickLookIsCutFromTheSheetsAndChainsKeepTheirLookNumbers) {
  LoadWorld();
  ASSERT_TRUE(PlaygroundManager::Instance()->InitBrickDefines());
  for (int type = 0; type < kBrickTypeCount; ++type) {
    const BrickDefine& define = gBrickDefines[type];
    EXPECT_GE(define.count, 1) << type;
    for (int i = 0; i < define.count; ++i)
      EXPECT_NE(define.quads[i], nullptr) << type << " look " << i;
  }
  // The strongest tall stone uses four looks and has a fifth cut: the sheet's last column,
  // whose picture is also the strongest single-look tall stone's.
  EXPECT_EQ(gBrickDefines[13].count, 4);
  const JQuad* fifth = gBrickDefines[13].quads[4];
  const JQuad* column = gBrickDefines[17].quads[0];
  ASSERT_NE(fifth, nullptr);
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(fifth->mTex, column->mTex);
  EXPECT_EQ(fifth->mX, column->mX);
  EXPECT_EQ(fifth->mY, column->mY);
  EXPECT_EQ(fifth->mWidth, 32.0f);
  EXPECT_EQ(fifth->mHeight, 63.0f);
  const int chains[4][4] = {{0, 1, 2, 4}, {6, 7, 8, 9}, {10, 11, 12, 13}, {14, 15, 16, 17}};
  for (const auto& chain : chains)
    for (int from : chain)
      for (int variant = 0; variant < gBrickDefines[from].count; ++variant)
        for (int to : chain)
          EXPECT_NE(gBrickDefines[to].quads[variant], nullptr)
              << from << " look " << variant << " as " << to;
  for (BrickDefine& define : gBrickDefines) {  // the pictures go with the resources
    for (JQuad*& quad : define.quads) quad = nullptr;
    define.count = 0;
  }
}

TEST_F(WorldArtTest, BothTeamsHaveEveryRowWithTheSameFrames) {
  LoadWorld();
  JResourceManager* rm = JResourceManager::GetInstance();
  for (const char* name : gen::kCharacterAnims) {
    SCOPED_TRACE(name);
    JSprite* p1 = rm->GetSprite(std::string("P1_") + name);
    JSprite* p2 = rm->GetSprite(std::string("P2_") + name);
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_GT(p1->GetFrameCount(), 0);
    EXPECT_EQ(p1->GetFrameCount(), p2->GetFrameCount());
    for (int i = 0; i < p1->GetFrameCount(); ++i) {
      EXPECT_NE(p1->GetFrame(i), p2->GetFrame(i)) << "frame " << i << " is shared by the teams";
      EXPECT_EQ(static_cast<int>(p1->GetFrameInfo(i)->duration * 60), static_cast<int>(p2->GetFrameInfo(i)->duration * 60));
    }
  }
  // The frame of the highest point of a jump is picked by the vertical speed from three.
  EXPECT_GE(rm->GetSprite("P1_JUMP_HIGHEST")->GetFrameCount(), 3);
  // A shot leaves a fixed number of ticks after its attack row starts, and the turn cannot end
  // while the row shows: every attack row lasts at least as long as its weapon's delay.
  for (const char* name : gen::kCharacterAnims) {
    const std::string n = name;
    if (n.rfind("ATTACK_", 0) != 0 && n != "HADOKEN_ATTACK" && n != "SHORYUKEN_UP" && n != "BLOOD_HUNT" &&
        n != "EATING_MEAT" && n != "DISAPPEAR")
      continue;
    const bool quick = n.rfind("ATTACK_CANNON", 0) == 0 || n.rfind("ATTACK_GUN", 0) == 0;
    EXPECT_GE(Ticks(rm->GetSprite("P1_" + n)), quick ? 6 : 12) << n;
  }
  for (const char* name : gen::kWeaponSprites) {
    JSprite* s = rm->GetSprite(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GT(s->GetFrameCount(), 0) << name;
  }
}

// Every row of both teams, drawn as the character renderer draws it (the frame's hot spot on
// the feet point), shows something within the character's 26 x 46 body box above the feet,
// facing left and mirrored.
TEST_F(WorldArtTest, EveryRowDrawsTheCharacterAtItsFeet) {
  LoadWorld();
  JResourceManager* rm = JResourceManager::GetInstance();
  JRenderer* r = JRenderer::GetInstance();
  r->Enable2D();
  const int fx = 240, fy = 200, half = 13, height = 46;
  std::vector<uint8_t> block(static_cast<size_t>(2 * half) * (height + 4) * 4);
  for (const char* name : gen::kCharacterAnims) {
    for (const char* team : {"P1_", "P2_"}) {
      for (bool mirrored : {false, true}) {
        SCOPED_TRACE(std::string(team) + name + (mirrored ? " mirrored" : ""));
        JSprite* s = rm->GetSprite(std::string(team) + name);
        ASSERT_NE(s, nullptr);
        JQuad* frame = s->GetFrame(0);
        ASSERT_NE(frame, nullptr);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        frame->mHFlipped = mirrored;
        r->RenderQuad(frame, static_cast<float>(fx), static_cast<float>(fy));
        r->Flush();
        frame->mHFlipped = false;
        // The block from (fx - half, fy - height) to (fx + half, fy + 4), read bottom-up.
        glReadPixels(fx - half, 320 - (fy + 4), 2 * half, height + 4, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
        int lit = 0;
        for (size_t i = 0; i < block.size(); i += 4) lit += (block[i] + block[i + 1] + block[i + 2]) > 60 ? 1 : 0;
        EXPECT_GT(lit, 40);
      }
    }
  }
}

TEST_F(WorldArtTest, TheFourBackgroundsLoadAndFillTheScreen) {
  JRenderer* r = JRenderer::GetInstance();
  for (const char* bg : gen::kBackgrounds) {
    SCOPED_TRACE(bg);
    JTexture* tex = r->LoadPVRTexture(bg, "res");
    ASSERT_NE(tex, nullptr);
    EXPECT_GE(tex->mWidth, 480);
    EXPECT_GE(tex->mHeight, 320);
    // Drawn as the match draws it, with blending off: the whole screen is covered, the sky at
    // the top differs from the ground at the bottom.
    JQuad quad(tex, 0, 0, 480, 320);
    r->Enable2D();
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    r->RenderQuad(&quad, 0, 0);
    r->Flush();
    glEnable(GL_BLEND);
    int magenta = 0;
    for (int y = 0; y < 320; y += 16)
      for (int x = 0; x < 480; x += 16) {
        const testsupport::Rgba p = testsupport::GLContext::PixelTop(x, y);
        magenta += (p.r > 250 && p.g < 5 && p.b > 250) ? 1 : 0;
      }
    EXPECT_EQ(magenta, 0);
    const testsupport::Rgba top = testsupport::GLContext::PixelTop(240, 4);
    const testsupport::Rgba bottom = testsupport::GLContext::PixelTop(240, 316);
    EXPECT_GT(std::abs(top.r - bottom.r) + std::abs(top.g - bottom.g) + std::abs(top.b - bottom.b), 40);
    delete tex;
  }
}

}  // namespace
