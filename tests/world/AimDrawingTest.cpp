// The current character's aim drawn with the game's generated pictures through the real
// renderer: the arrow grows from 0.3 m out along the aim, as long as the power and scaled by
// the aim-line zoom; the target marks sit on the target cell or point, animated when the shot
// is allowed and still when not.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "SideMatch.h"
#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "support/RunFolderDrawing.h"

namespace {

constexpr float kStandY = 10 * 0.32f - 0.16f - 0.3f;

struct Drawn {
  float cx, cy;      // centre, logical screen (y down)
  float diagonal;    // pixels
  int vertices;
};

Drawn Batch(JRenderer* r) {
  Drawn d{0.0f, 0.0f, 0.0f, r->BatchVertexCount()};
  const float* p = r->BatchPositions();
  for (int i = 0; i < d.vertices; ++i) {
    d.cx += p[2 * i] / d.vertices;
    d.cy += (JRenderer::mScreenHeight - p[2 * i + 1]) / d.vertices;
    for (int j = 0; j < d.vertices; ++j)
      d.diagonal = std::max(d.diagonal, std::hypot(p[2 * i] - p[2 * j], p[2 * i + 1] - p[2 * j + 1]));
  }
  return d;
}

class AimDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mDrawing = std::make_unique<testsupport::RunFolderDrawing>(BRAK_RUN_DIR);
    ASSERT_TRUE(mDrawing->ok());
    mRenderer = JRenderer::GetInstance();
    ASSERT_TRUE(JResourceManager::GetInstance()->LoadResource("ImgGameLev1.xml", "res"));
    mMatch = std::make_unique<SideMatch>();
    mMatch->AddFloor(0, 10, 20);
    Player* side = mMatch->AddPlayer(kPlayerLocal);
    mCharacter = mMatch->AddTo(side, 2.0f, kStandY);
    side->SwitchToNextCharacter();
    mMatch->mResultGetCurrentCharacter = mCharacter;
    mMatch->Frames(60);
  }
  void TearDown() override {
    mMatch.reset();  // the characters' marks hold the resource manager's pictures
    mDrawing.reset();
  }
  JQuad* Quad(const char* name) { return JResourceManager::GetInstance()->GetQuad(name); }

  std::unique_ptr<testsupport::RunFolderDrawing> mDrawing;
  JRenderer* mRenderer = nullptr;
  std::unique_ptr<SideMatch> mMatch;
  Character* mCharacter = nullptr;
};

TEST_F(AimDrawingTest, ArrowGrowsFromItsOriginAlongTheAimByThePower) {
  JQuad* fill = Quad("brakmolen_playscreen_aim_arrow_fill.png");
  JQuad* border = Quad("brakmolen_playscreen_aim_arrow_border.png");
  ASSERT_NE(fill, nullptr);
  ASSERT_NE(border, nullptr);
  const struct {
    float angle, power, zoom;
  } cases[] = {{-0.5f, 0.5f, 1.0f}, {-2.8f, 1.0f, 1.0f}, {0.3f, 0.25f, 0.5f}, {-1.2f, 0.0f, 0.8f}};
  const b2Vec2 p = mCharacter->GetPosition();
  for (const auto& k : cases) {
    mMatch->mFloat["GetTargetLineZoomScale"] = k.zoom;
    const float ox = (p.x + 0.3f * std::cos(k.angle)) * 100.0f;
    const float oy = (p.y + 0.3f * std::sin(k.angle) - 0.06f) * 100.0f - 0.06f;
    for (JQuad* part : {fill, border}) {
      mRenderer->Flush();
      const bool isFill = part == fill;
      mCharacter->RenderAimArrow(mRenderer, k.angle, k.power, isFill ? nullptr : border,
                                 isFill ? fill : nullptr);
      const Drawn d = Batch(mRenderer);
      ASSERT_EQ(d.vertices, 6) << k.angle;
      const float length = (isFill ? 120.0f * k.power : 120.0f) * k.zoom;
      EXPECT_NEAR(d.cx, ox + std::cos(k.angle) * length / 2.0f, 0.02f) << k.angle << " " << isFill;
      EXPECT_NEAR(d.cy, oy + std::sin(k.angle) * length / 2.0f, 0.02f) << k.angle << " " << isFill;
      EXPECT_NEAR(d.diagonal, std::hypot(length, 16.0f * k.zoom), 0.02f) << k.angle;
    }
    EXPECT_EQ(fill->mWidth, 120.0f);  // the picture is left as it was
  }
  mRenderer->Flush();
}

TEST_F(AimDrawingTest, TargetMarksSitOnTheTargetAndShowWhetherTheShotIsAllowed) {
  const b2Vec2 p = mCharacter->GetPosition();
  // The brick creator's mark: on the centre of the target's cell.
  mCharacter->SetWeaponType(kWeaponBrickCreator, false);
  mCharacter->SetTarget(0.7f, -0.5f);
  int col, row;
  Brick::PositionToColRow(p.x + 0.7f, p.y - 0.5f, col, row);
  for (bool allowed : {true, false}) {
    mMatch->mBool["CouldRepairBrick"] = allowed;
    mRenderer->Flush();
    mCharacter->RenderWeapon(mRenderer);
    const Drawn d = Batch(mRenderer);
    ASSERT_EQ(d.vertices, 6) << allowed;
    EXPECT_NEAR(d.cx, col * 32.0f, 0.01f);
    EXPECT_NEAR(d.cy, row * 32.0f, 0.01f);
    EXPECT_NEAR(d.diagonal, std::hypot(40.0f, 40.0f), 0.01f);
  }
  // The exchange's mark: on the target point itself.
  mCharacter->SetWeaponType(kWeaponExchange, false);
  ASSERT_EQ(mCharacter->MouseClick(p.x + 0.9f, p.y - 0.4f), 0);
  mRenderer->Flush();
  mCharacter->RenderWeapon(mRenderer);
  Drawn d = Batch(mRenderer);
  ASSERT_EQ(d.vertices, 6);
  EXPECT_NEAR(d.cx, (p.x + 0.9f) * 100.0f, 0.01f);
  EXPECT_NEAR(d.cy, (p.y - 0.4f) * 100.0f, 0.01f);
  // Nothing while the character cannot shoot.
  mCharacter->mShotsLeft = 0;
  mRenderer->Flush();
  mCharacter->RenderWeapon(mRenderer);
  EXPECT_EQ(mRenderer->BatchVertexCount(), 0);
  mRenderer->Flush();
}

}  // namespace
