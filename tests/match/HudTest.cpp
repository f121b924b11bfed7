// The heads-up display from a fixed state, as its texts are drawn: the turn time (red and
// pulsing in the last five seconds, nothing once under a second), the living counts, the money
// of the sides a person plays, the training's shots and level; the buttons where the host's
// keys press them; a frame drawn without errors of the GL.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <tuple>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "engine/hgeFont.h"
#include "ui/Widgets.h"

namespace matchtest {
namespace {

using HudFont = GameStatePrototype::HudFont;
using HudText = GameStatePrototype::HudText;

class HudTest : public ::testing::Test {
 protected:
  void Start(GameType type, int chooseIndex = 5) {
    Fixture f = Floor();
    f.Character(0, -7, 4).Character(1, 7, 4).Character(1, 8, 4);
    mData.Scratch().Write("custom_playground/playground_fixture.xml", f.Xml());
    mRun.reset();
    mRun = std::make_unique<MatchRun>(type, "fixture", chooseIndex);
    ASSERT_TRUE(mRun->Start());
  }
  RecordingMatch& Match() { return mRun->Match(); }
  // The texts of one drawn frame.
  std::vector<HudText> Draw() {
    Match().mTexts.clear();
    Match().Render();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return Match().mTexts;
  }
  std::vector<HudText> DrawnIn(HudFont font) {
    Draw();
    return Match().TextsIn(font);
  }

  // Where a drawn text covers the screen, by its font's measures.
  struct Rect {
    float left, top, right, bottom;
  };
  Rect Covered(const HudText& text) {
    hgeFont* font = Match().FontOf(text.font);
    EXPECT_NE(font, nullptr);
    if (!font) return {};
    const float width = font->GetStringWidth(text.text.c_str()) * text.scale;
    const float left = text.align == hgeFont::kAlignCenter  ? text.x - width / 2.0f
                       : text.align == hgeFont::kAlignRight ? text.x - width
                                                            : text.x;
    return {left, text.y, left + width, text.y + font->GetHeight() * text.scale};
  }
  static Rect Of(const BaseButton* button) { return {button->mLeft, button->mTop, button->mRight, button->mBottom}; }
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
  }
  static bool Apart(const Rect& a, const Rect& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  }

  MatchData mData;
  std::unique_ptr<MatchRun> mRun;
};

TEST_F(HudTest, TheTurnTimeShowsWholeSecondsRedAndPulsingInTheLastFive) {
  Start(kGame1PVs2P);
  struct Case {
    int ticks;
    const char* text;  // null: nothing shown
    bool red;
  };
  const Case cases[] = {{1800, "30", false}, {360, "06", false}, {359, "05", true}, {60, "01", true}, {59, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    Match().GetCurrentCharacter()->mTurnTicksLeft = c.ticks;
    const std::vector<HudText> time = DrawnIn(HudFont::kTime);
    if (!c.text) {
      EXPECT_TRUE(time.empty());
      continue;
    }
    ASSERT_EQ(time.size(), 1u);
    EXPECT_EQ(time[0].text, c.text);
    // On the face of the first side's stopwatch, not across its edge (at its unpulsed size).
    HudText steady = time[0];
    steady.scale = 1.0f;
    EXPECT_TRUE(Inside(Covered(steady), Of(Match().GetButton(kBtnPlayer1TimeIcon))));
    EXPECT_EQ(time[0].align, hgeFont::kAlignCenter);
    EXPECT_EQ(time[0].green == 0.0f && time[0].blue == 0.0f && time[0].red == 1.0f, c.red);
  }
  // The last seconds pulse from 1 to 1.5 twice a second.
  Match().GetCurrentCharacter()->mTurnTicksLeft = 120;
  const std::pair<uint32_t, float> pulse[] = {{0, 1.0f}, {250, 1.25f}, {500, 1.5f}, {501, 1.001f}, {750, 1.25f}};
  for (const auto& [ms, scale] : pulse) {
    mRun->mNowMs = 2000000 + ms;
    EXPECT_NEAR(DrawnIn(HudFont::kTime).at(0).scale, scale, 1e-4f) << ms;
  }
  // The second side's turn shows its time over its own icon.
  ASSERT_GE(mRun->FramesUntilSide(1, 4000), 0);
  Match().GetCurrentCharacter()->mTurnTicksLeft = 1800;
  EXPECT_TRUE(Inside(Covered(DrawnIn(HudFont::kTime).at(0)), Of(Match().GetButton(kBtnPlayer2TimeIcon))));
}

TEST_F(HudTest, CountsOfTheLivingAndTheMoneyOfTheSidesAPersonPlays) {
  Start(kGame1PVs2P);
  Match().GetPlayer(1)->GetCharacter(2)->SetLife(0.0f);
  Match().GetPlayer(0)->SetMoney(77);
  Draw();
  const auto first = Match().TextsIn(HudFont::kPlayer1Count), second = Match().TextsIn(HudFont::kPlayer2Count);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(first[0].text, "x2");
  EXPECT_FLOAT_EQ(first[0].x, 311.0f);
  EXPECT_FLOAT_EQ(first[0].y, 29.0f);
  EXPECT_EQ(second[0].text, "x2");
  EXPECT_FLOAT_EQ(second[0].x, 366.0f);
  const auto money = Match().TextsIn(HudFont::kMoney);
  ASSERT_EQ(money.size(), 2u);
  EXPECT_EQ(money[0].text, "$77");
  EXPECT_FLOAT_EQ(money[0].x, 311.0f);
  EXPECT_EQ(money[0].align, hgeFont::kAlignLeft);
  EXPECT_EQ(money[1].text, "$150");
  EXPECT_FLOAT_EQ(money[1].x, 393.0f);
  EXPECT_EQ(money[1].align, hgeFont::kAlignRight);

  Start(kGame1PVsCpu);
  const auto oneSide = DrawnIn(HudFont::kMoney);
  ASSERT_EQ(oneSide.size(), 1u) << "a side of the computer shows no money";
  EXPECT_FLOAT_EQ(oneSide[0].x, 311.0f);
}

TEST_F(HudTest, ATrainingShowsItsShotsAndLevelInsteadOfCountsTimeAndMoney) {
  Start(kGameTrainingGrenade, 11);
  for (int shots : {0, 1, 2}) {
    SCOPED_TRACE(shots);
    Draw();
    const auto count = Match().TextsIn(HudFont::kPlayer1Count);
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].text, std::to_string(shots));
    // Beside the weapon box, clear of it and of the zoom button above.
    const Rect covered = Covered(count[0]);
    EXPECT_TRUE(Apart(covered, Of(Match().GetButton(kBtnWeaponChooser))));
    EXPECT_TRUE(Apart(covered, Of(Match().GetButton(kBtnZoomOut))));
    EXPECT_GE(covered.left, Match().GetButton(kBtnWeaponChooser)->mRight);
    const auto level = Match().TextsIn(HudFont::kLevel);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].text, "12");
    EXPECT_FLOAT_EQ(level[0].x, 346.0f);
    EXPECT_TRUE(Match().TextsIn(HudFont::kTime).empty());
    EXPECT_TRUE(Match().TextsIn(HudFont::kMoney).empty());
    EXPECT_TRUE(Match().TextsIn(HudFont::kPlayer2Count).empty());
    Match().IncreaseFireCountForTraining();
  }
}

TEST_F(HudTest, TheWalkJumpAndFireButtonsLieWhereTheHostsKeysPressThem) {
  struct Case {
    bool rightHand;
    float walkLeft, walkRight, jump, fire;
  };
  for (const Case& c : {Case{false, 285, 395, 22, 319}, Case{true, 26, 136, 397, 478}}) {
    SCOPED_TRACE(c.rightHand);
    // The layout is read when the match makes its buttons.
    MatchMenu menu;
    menu.mRightHand = c.rightHand;
    GameStatePrototype match(&menu, kGame1PVs2P);
    match.Create();
    EXPECT_FLOAT_EQ(match.GetButton(kBtnWalkLeft)->mX, c.walkLeft);
    EXPECT_FLOAT_EQ(match.GetButton(kBtnWalkRight)->mX, c.walkRight);
    EXPECT_FLOAT_EQ(match.GetButton(kBtnJump)->mX, c.jump);
    EXPECT_FLOAT_EQ(match.GetButton(kBtnFire)->mX, c.fire);
    if (!c.rightHand) {
      EXPECT_TRUE(match.GetButton(kBtnWalkLeft)->Contains(311, 782));
      EXPECT_TRUE(match.GetButton(kBtnWalkRight)->Contains(423, 782));
      EXPECT_TRUE(match.GetButton(kBtnJump)->Contains(50, 782));
      EXPECT_TRUE(match.GetButton(kBtnFire)->Contains(358, 782));
    }
    // Fifteen buttons in the order of the table, the zoom bar showing the camera's zoom.
    EXPECT_EQ(match.GetButtons().size(), 15u);
    auto* bar = dynamic_cast<ScrollBar*>(match.GetButton(kScrollbarZoom));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetValue(), GameStatePrototype::kInitCameraZoomScale);
    match.Destroy();
  }
}

TEST_F(HudTest, AMatchWaitingForItsPlaygroundShowsNoButtons) {
  // The joiner before the host's playground has come: nothing is built yet.
  MatchMenu menu;
  GameStatePrototype match(&menu, kGameNetworkClient);
  match.Create();
  const BaseButton* pause = match.GetButton(kBtnPause);
  const int x = static_cast<int>((pause->mLeft + pause->mRight) / 2);
  const int y = static_cast<int>((pause->mTop + pause->mBottom) / 2);
  match.Render();
  const testsupport::Rgba button = testsupport::GLContext::PixelTop(x, y), field = testsupport::GLContext::PixelTop(240, 160);
  EXPECT_EQ(std::make_tuple(button.r, button.g, button.b), std::make_tuple(field.r, field.g, field.b))
      << "the pause button's place shows the empty field";
  match.Destroy();

  // Once built, the pause button is drawn there.
  Start(kGame1PVs2P);
  Match().Render();
  const testsupport::Rgba drawn = testsupport::GLContext::PixelTop(x, y);
  EXPECT_NE(std::make_tuple(drawn.r, drawn.g, drawn.b), std::make_tuple(field.r, field.g, field.b));
}

}  // namespace
}  // namespace matchtest
