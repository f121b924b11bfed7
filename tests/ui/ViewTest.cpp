// Views built from the layout table: drawing, the hit test, press and release, the shared
// fonts, temporary pictures and the run-time changes to the table.
#include <gtest/gtest.h>

#include "ui/UiFakes.h"
#include "ui/ViewBase.h"

namespace {

using uitest::FakeController;
using uitest::LayoutGuard;
using uitest::RecordingServices;

class ViewTest : public ::testing::Test {
 protected:
  LayoutGuard guard;
  RecordingServices services;
  FakeController controller;
};

TEST_F(ViewTest, PressAndReleaseClickOnceWithTheClickSoundEvenAfterSlidingOff) {
  ViewBase view(kViewVsMode, &controller);
  view.Create();
  view.MouseUp(180, 155);  // a release without a press does nothing
  EXPECT_TRUE(controller.clicked.empty());
  EXPECT_TRUE(services.sounds.empty());

  view.MouseDown(180, 155);  // 1P vs CPU
  EXPECT_EQ(view.GetPressedItem(), &view.GetItems()[5]);
  view.MouseUp(5, 5);  // released far away: still clicks
  ASSERT_EQ(controller.clicked, std::vector<ButtonCommand>{kBtn1PVsCpu});
  EXPECT_EQ(services.sounds, std::vector<int>{kSoundButtonClick});
  EXPECT_EQ(view.GetPressedItem(), nullptr);

  view.MouseDown(5, 5);  // on the background picture: no button
  view.MouseUp(5, 5);
  EXPECT_EQ(controller.clicked.size(), 1u);
  EXPECT_EQ(services.sounds.size(), 1u);
  view.Destroy();
}

TEST_F(ViewTest, HiddenItemsAndMissingPicturesAreNeitherDrawnNorHit) {
  services.missing.push_back("button_long_a.png");  // 1P vs 2P body
  ViewBase view(kViewVsMode, &controller);
  view.Create();
  view.EnableMenuItem(5, false);  // hide 1P vs CPU
  EXPECT_EQ(view.GetClickingButton(180, 155), nullptr);
  EXPECT_EQ(view.GetClickingButton(181, 226), nullptr);
  EXPECT_NE(view.GetClickingButton(180, 90), nullptr);  // Internet stays

  view.Render();
  for (const auto& drawn : services.quads) {
    EXPECT_NE(drawn.quad, nullptr);
    EXPECT_FALSE(drawn.x == 160 && drawn.y == 140) << "hidden item drawn";
  }
  EXPECT_EQ(services.quads.size(), 11u);  // 13 items, one hidden, one without a picture
  view.Destroy();
}

TEST_F(ViewTest, ThePressedButtonIsDrawnAgainAdditivelyAndTheBackdropInItsColour) {
  ViewBase view(kViewOptions, &controller);
  view.Create();
  view.MouseDown(180, 219);  // Credits, item 5 at (160, 204)
  view.Render();
  ASSERT_EQ(services.rects.size(), 1u);
  const auto& rect = services.rects[0];
  EXPECT_EQ(rect.w, 480);
  EXPECT_EQ(rect.h, 320);
  EXPECT_NEAR(rect.r, 0.02745f, 1e-4);
  EXPECT_NEAR(rect.g, 0.08627f, 1e-4);
  EXPECT_NEAR(rect.b, 0.14510f, 1e-4);
  EXPECT_NEAR(rect.a, 0.74510f, 1e-4);
  int additive = 0;
  for (const auto& drawn : services.quads) {
    if (drawn.additive) {
      ++additive;
      EXPECT_EQ(drawn.x, 160);
      EXPECT_EQ(drawn.y, 204);
    }
  }
  EXPECT_EQ(additive, 1);
  EXPECT_FALSE(services.additive);  // normal blending is back
  EXPECT_GE(services.enable2D, 1);
  view.Destroy();
}

TEST_F(ViewTest, FontsLiveFromTheFirstViewToTheLast) {
  auto* a = new ViewBase(kViewMainMenu, &controller);
  auto* b = new ViewBase(kViewVsMode, &controller);
  a->Create();
  EXPECT_EQ(services.fontsCreated, (std::vector<std::string>{"font1.fnt", "small_font.fnt", "large_font.fnt"}));
  b->Create();
  EXPECT_EQ(services.fontsCreated.size(), 3u);
  EXPECT_EQ(ViewBase::mInstanceCount, 2);
  a->Destroy();
  EXPECT_EQ(services.liveFonts, 3);
  b->Destroy();
  EXPECT_EQ(services.liveFonts, 0);
  EXPECT_EQ(ViewBase::mInstanceCount, 0);
  EXPECT_EQ(ViewBase::mLargeFont, nullptr);
  delete a;
  delete b;
}

TEST_F(ViewTest, TableChangesOutliveTheViewThatMadeThem) {
  {
    ViewBase view(kViewMainMenu, &controller);
    view.Create();
    view.EnableMenuItem(1, false);
    view.SetMenuItemPositionY(3, 80.9f);  // truncated
    view.EnableMenuItem(99, false);       // out of range: ignored
    view.Destroy();
  }
  ViewBase later(kViewMainMenu, &controller);
  later.Create();
  EXPECT_EQ(later.GetItems()[1].visible, 0);
  EXPECT_EQ(later.GetItems()[3].y, 80);
  EXPECT_EQ(later.GetViewItemByCommand(kBtnArcade), &later.GetItems()[3]);
  EXPECT_EQ(later.GetViewItemByCommand(kBtnNone), nullptr);
  EXPECT_EQ(later.GetViewItemByCommand(kBtnPlay), nullptr);
  later.Destroy();
}

TEST_F(ViewTest, TemporaryPicturesAreFetchedAgainAfterAnotherViewEmptiedTheCache) {
  ViewBase keyboard(kViewPlayerName, &controller);  // item 3 is a temporary picture
  keyboard.Create();
  JQuad* first = keyboard.GetItems()[3].quad;
  ASSERT_NE(first, nullptr);

  // A dialog over it comes and goes: its Destroy empties the cache, and the next dialog fills
  // it again before the keyboard screen is updated.
  ViewBase dialog(kViewDialog, &controller);
  dialog.Create();
  dialog.Destroy();
  ViewBase next(kViewDialog, &controller);
  next.Create();

  // Drawn without an update in between (views under a dialog are drawn, not updated): the
  // keyboard must not draw the quad the cache deleted.
  services.ClearDrawing();
  keyboard.Render();
  for (const auto& drawn : services.quads) {
    if (drawn.y == 43) {
      EXPECT_TRUE(services.TempQuadIsLive(drawn.quad));
    }
  }
  EXPECT_TRUE(services.TempQuadIsLive(keyboard.GetItems()[3].quad));
  next.Destroy();
  keyboard.Update(0.016f);
  EXPECT_TRUE(services.TempQuadIsLive(keyboard.GetItems()[3].quad));
  keyboard.Destroy();
}

TEST_F(ViewTest, AFullCacheLeavesTheTemporaryPictureOutUntilEmptied) {
  services.tempLimit = 0;
  ViewBase view(kViewPlayerName, &controller);
  view.Create();
  EXPECT_EQ(view.GetItems()[3].quad, nullptr);
  view.Update(0.016f);
  EXPECT_EQ(view.GetItems()[3].quad, nullptr);  // nothing was counted, nothing is retried
  view.Destroy();
}

TEST_F(ViewTest, AVisibleItemCarryingThePlayerNameCommandShowsTheName) {
  ViewBase view(kViewVsMode, &controller);
  view.Create();
  view.GetItems()[4].command = kBtnPlayerName;  // no built layout carries it; give one label
  controller.playerName = "ZOE";
  view.Render();
  ASSERT_EQ(services.texts.size(), 1u);
  EXPECT_EQ(services.texts[0].text, "ZOE");
  EXPECT_EQ(services.texts[0].x, 239);
  EXPECT_EQ(services.texts[0].y, 64);
  EXPECT_EQ(services.texts[0].align, kFontAlignCenter);
  EXPECT_EQ(services.texts[0].font, ViewBase::mLargeFont);
  services.texts.clear();
  view.EnableMenuItem(4, false);
  view.Render();
  EXPECT_TRUE(services.texts.empty());
  view.Destroy();
}

TEST_F(ViewTest, ViewsWithoutALayoutHaveNoItems) {
  ViewBase match(kViewGamePlay, &controller);
  EXPECT_TRUE(match.Create());
  EXPECT_EQ(match.GetItemCount(), 0);
  EXPECT_EQ(match.GetClickingButton(10, 10), nullptr);
  EXPECT_EQ(match.GetFrameCounter(), -1);
  match.MouseDown(10, 10);
  match.MouseUp(10, 10);
  match.Render();
  EXPECT_TRUE(controller.clicked.empty());
  match.Destroy();
}

}  // namespace
