// The scrolling text view and the credits: automatic scrolling, dragging, flinging, bounds and
// what is drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ui/MenuScrollView.h"
#include "ui/UiFakes.h"

namespace {

using uitest::FakeController;
using uitest::LayoutGuard;
using uitest::RecordingServices;

// Builds a fresh credits view for each test and removes it afterwards. The tests supply time
// through Update and touches through the Mouse calls, so there is no real clock and every position
// can be worked out by hand.
class CreditsTest : public ::testing::Test {
 protected:
  CreditsTest() : view(&controller) { view.Create(); }
  ~CreditsTest() override { view.Destroy(); }

  // Rounds to the nearest whole number of updates: 2.9 seconds at 0.01 is 290 steps, even if the
  // float division falls just short of it.
  void Run(float seconds, float step = 0.01f) {
    int steps = static_cast<int>(seconds / step + 0.5f);
    for (int i = 0; i < steps; ++i) view.Update(step);
  }

  // Declaration order matters: services registers itself before the view is built, and members go
  // in reverse, so the view goes first and the layout is restored last.
  LayoutGuard guard;
  RecordingServices services;
  FakeController controller;
  MenuCreditView view;
};

TEST_F(CreditsTest, CreepsUpFromTheTopAndStopsAtTheLastOffset) {
  EXPECT_FLOAT_EQ(view.GetOffset(), 240);
  EXPECT_TRUE(view.IsScrollingAutomatically());
  EXPECT_FLOAT_EQ(view.GetSpeed(), -40);
  view.Update(1.0f);
  EXPECT_FLOAT_EQ(view.GetOffset(), 200);
  // The first second already covered 40 pixels, so 1030 remain, or 25.75 seconds. The 30 seconds
  // run past the end and show that the offset is held there.
  Run(30.0f, 0.1f);  // 1070 pixels take 26.75 seconds
  EXPECT_FLOAT_EQ(view.GetOffset(), -830);
  EXPECT_FALSE(view.IsScrollingAutomatically());
  EXPECT_FLOAT_EQ(view.GetSpeed(), 0);
  view.Update(1.0f);
  EXPECT_FLOAT_EQ(view.GetOffset(), -830);
}

TEST_F(CreditsTest, ADragFollowsTheFingerWithinTheBounds) {
  view.MouseDown(240, 160);
  EXPECT_TRUE(view.IsDragging());
  EXPECT_FALSE(view.IsScrollingAutomatically());
  // Ten pixels up from the press takes the offset from 240 to 230. The next move would give 230 +
  // 250 = 480 and is held at 240.
  view.MouseMove(240, 150);
  EXPECT_FLOAT_EQ(view.GetOffset(), 230);
  view.MouseMove(240, 400);  // above the first position
  EXPECT_FLOAT_EQ(view.GetOffset(), 240);
  view.MouseMove(240, -2000);  // beyond the last
  EXPECT_FLOAT_EQ(view.GetOffset(), -830);
  view.MouseUp(240, -2000);
  EXPECT_FALSE(view.IsDragging());
  view.Update(1.0f);
  EXPECT_FALSE(view.IsScrollingAutomatically());  // never automatic again
}

TEST_F(CreditsTest, AFlingOfThirtyPixelsSlowsToAStopInThreeSeconds) {
  view.MouseDown(240, 200);
  view.Update(0.1f);
  view.MouseMove(240, 170);
  EXPECT_FLOAT_EQ(view.GetOffset(), 210);
  // The finger rose 30 pixels in 0.1 seconds, hence -300 pixels a second. The fling ends near
  // -240, well inside the bounds, so it is the slowing down that stops it and not a limit.
  view.MouseUp(240, 170);
  EXPECT_FLOAT_EQ(view.GetSpeed(), -300);
  Run(2.9f);
  EXPECT_LT(view.GetSpeed(), 0);
  Run(0.11f);
  EXPECT_FLOAT_EQ(view.GetSpeed(), 0);
  // It travelled about 300 x 3 / 2 = 450 pixels.
  EXPECT_NEAR(view.GetOffset(), 210 - 450, 5);
  float stopped = view.GetOffset();
  view.Update(1.0f);
  EXPECT_FLOAT_EQ(view.GetOffset(), stopped);
}

TEST_F(CreditsTest, ASlowDragMeasuresItsFlingOverTheLastFifthOfASecond) {
  view.MouseDown(240, 200);
  view.Update(0.25f);
  view.MouseMove(240, 190);  // the segment is older than 0.2 s: a new one starts here
  view.Update(0.05f);
  // Only the 5 pixels since y 190 count. The expected -50 is those 5 pixels over 0.1 seconds, not
  // over the 0.05 that passed.
  view.MouseUp(240, 185);
  EXPECT_FLOAT_EQ(view.GetSpeed(), -50);
}

TEST_F(CreditsTest, AFlingDownStopsAtTheFirstPosition) {
  view.MouseDown(240, 100);
  view.MouseMove(240, 40);  // offset 180
  // Measured from the press at y 100, not from the last move: 50 pixels over 0.1 seconds, although
  // no Update ran in between. The first position is only 60 pixels from offset 180, so the bound
  // ends this fling.
  view.MouseUp(240, 150);   // flung down at 500 px/s
  EXPECT_GT(view.GetSpeed(), 0);
  Run(5.0f);
  EXPECT_FLOAT_EQ(view.GetOffset(), 240);
  EXPECT_FLOAT_EQ(view.GetSpeed(), 0);
}

TEST_F(CreditsTest, TheBackButtonClicksAndDoesNotStartADrag) {
  // A press on the button is taken before the text sees it, so the automatic scrolling goes on as
  // well.
  view.MouseDown(27, 284);
  EXPECT_FALSE(view.IsDragging());
  EXPECT_TRUE(view.IsScrollingAutomatically());
  view.MouseUp(27, 284);
  EXPECT_EQ(controller.clicked, std::vector<ButtonCommand>{kBtnBack});
  EXPECT_EQ(services.sounds, std::vector<int>{kSoundButtonClick});
}

// Drawing the back button again over the text must not put out its light while it is held.
TEST_F(CreditsTest, APressedBackButtonStaysLitOverTheText) {
  view.MouseDown(27, 284);
  services.ClearDrawing();
  view.Render();
  const ViewItem* back = &view.GetItems()[3];
  ASSERT_GE(services.quads.size(), 2u);
  // The label is drawn after the button, so the lit button is the last quad but one.
  const auto& last = services.quads.back();  // the back label, plain
  const auto& lit = services.quads[services.quads.size() - 2];
  EXPECT_EQ(last.quad, view.GetItems()[4].quad);
  EXPECT_FALSE(last.additive);
  EXPECT_EQ(lit.quad, back->quad);
  EXPECT_TRUE(lit.additive);
  EXPECT_FALSE(services.additive);  // normal blending is back afterwards
  view.MouseUp(27, 284);
  services.ClearDrawing();
  view.Render();
  for (const auto& q : services.quads) EXPECT_FALSE(q.additive);
}

TEST_F(CreditsTest, DrawsTheVisibleLinesThenTheTopBarAndBackButtonOverThem) {
  view.EnableMenuItem(2, false);  // drawn again over the text whatever its flag
  view.MouseDown(240, 100);
  view.MouseMove(240, -300);  // offset -160
  // No Update follows the release, so whatever speed it leaves cannot move the offset before
  // Render.
  view.MouseUp(240, -300);
  services.ClearDrawing();
  view.Render();
  float offset = view.GetOffset();
  ASSERT_FLOAT_EQ(offset, -160);
  // Line i sits at -160 + 28 i: line 5 at exactly -20 is not drawn, line 17 at 316 is the last;
  // the empty lines 8, 11 and 15 draw nothing.
  std::vector<std::string> expected;
  for (int i : {6, 7, 9, 10, 12, 13, 14, 16, 17}) expected.push_back(aboutText[i]);
  std::vector<std::string> drawn;
  for (const auto& t : services.texts) {
    drawn.push_back(t.text);
    EXPECT_EQ(t.x, 240);
    EXPECT_GT(t.y, -20);
    EXPECT_LE(t.y, 320);
    EXPECT_EQ(t.font, ViewBase::mSmallFont);
  }
  EXPECT_EQ(drawn, expected);
  // The base drawing may have recorded quads earlier, so only the last four are compared: items 1
  // to 4 in order, with the disabled item 2 among them.
  ASSERT_GE(services.quads.size(), 4u);
  const ViewItem* items = view.GetItems();
  for (int k = 0; k < 4; ++k) {
    const auto& q = services.quads[services.quads.size() - 4 + k];
    EXPECT_EQ(q.quad, items[1 + k].quad);
    EXPECT_EQ(q.x, items[1 + k].x);
    EXPECT_EQ(q.y, items[1 + k].y);
  }
}

// Uses no fixture: the line count, the line height and the bounds must be right from construction,
// without Create or registered services.
TEST(Credits, ThirtyNineCapitalLinesWithTheirHeadingsAndGaps) {
  EXPECT_EQ(std::string(aboutText[1]), "V1.0");
  for (int i : {2, 5, 8, 11, 15, 18, 21, 24, 27, 30, 33, 36}) EXPECT_STREQ(aboutText[i], "") << i;
  struct Heading {
    int index;
    const char* text;
  } headings[] = {{3, "PRODUCER"}, {6, "ART DIRECTOR/GAME DESIGN"}, {9, "TECHNICAL LEAD"}, {12, "PROGRAMMING"},
                  {16, "ART"},     {19, "QA"},                      {22, "MUSIC"},          {25, "BOX2D"},
                  {28, "VISIT US AT:"}, {31, "SUPPORT:"},           {34, "FOLLOW US ON TWITTER:"}};
  for (const Heading& h : headings) EXPECT_STREQ(aboutText[h.index], h.text);
  for (int i : {4, 7, 10, 13, 14, 17, 20, 23, 26, 29, 32, 35, 37, 38, 0}) {
    EXPECT_STRNE(aboutText[i], "") << i;
  }
  EXPECT_NE(std::string(aboutText[4]).find("BRAKMOLEN TEAM"), std::string::npos);
  for (const char* line : aboutText) {
    for (const char* c = line; *c; ++c) EXPECT_FALSE(std::islower(static_cast<unsigned char>(*c))) << line;
  }
  FakeController controller;
  MenuCreditView view(&controller);
  EXPECT_EQ(view.GetLineCount(), 39);
  EXPECT_FLOAT_EQ(view.GetLineHeight(), 28);
  EXPECT_FLOAT_EQ(view.GetYPosMin(), 240);
  // At -830 the last line, 38, sits at -830 + 38 x 28 = 234, still on the screen.
  EXPECT_FLOAT_EQ(view.GetYPosMax(), -830);
  EXPECT_EQ(view.GetText(39), nullptr);
  EXPECT_EQ(view.GetViewType(), kViewCredit);
}

}  // namespace
