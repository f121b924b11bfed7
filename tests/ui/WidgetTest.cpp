// Free-standing buttons, radio buttons and scroll bars.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/JTypes.h"
#include "ui/UiFakes.h"
#include "ui/Widgets.h"

namespace {

using uitest::RecordingServices;

// Feeds hand-made touches straight into buttons, radio buttons and scroll bars and checks both the
// returned result and what the owner is told. A recording handler stores its callbacks in order,
// each as a letter with command and value, so a whole press and release can be compared as one
// string. Drawing is checked through recording services, created before the widget renders.
// Widgets keep pointers to the quads they are given, so the quads have to outlive them.
struct Report {
  char kind;  // 'd' down, 'u' up, 'c' click, 's' scroll bar
  ButtonCommand command;
  float value;
};

class RecordingHandler : public IEventHandler {
 public:
  std::vector<Report> reports;
  HandleResultType HandleButtonMouseDown(ButtonCommand c) override { return Add('d', c, 0); }
  HandleResultType HandleButtonMouseUp(ButtonCommand c) override { return Add('u', c, 0); }
  HandleResultType HandleButtonClick(ButtonCommand c) override { return Add('c', c, 0); }
  HandleResultType HandleScrollBarChanged(ButtonCommand c, float v) override { return Add('s', c, v); }
  std::string Kinds() const {
    std::string s;
    for (const Report& r : reports) s += r.kind;
    return s;
  }

 private:
  HandleResultType Add(char kind, ButtonCommand c, float v) {
    reports.push_back(Report{kind, c, v});
    return kHandleHandled;
  }
};

JTouch Touch(float x, float y) {
  JTouch t;
  t.x = x;
  t.y = y;
  return t;
}

TEST(BaseButton, FrameIsHalfOpenLeftAndTopInsideRightAndBottomOutside) {
  JQuad quad(nullptr, 0, 0, 50, 20);
  RecordingHandler handler;
  BaseButton button(&handler, 7, false);
  // The frame comes from the quad's size: x from 100 up to but not including 150, y from 200 up to
  // but not including 220.
  button.SetQuad(&quad, 100, 200);
  struct Case {
    float x, y;
    bool inside;
  } cases[] = {
      {100, 200, true}, {149.9f, 219.9f, true}, {150, 210, false}, {120, 220, false},
      {99.9f, 210, false}, {120, 199.9f, false}, {125, 210, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    JTouch t = Touch(c.x, c.y);
    handler.reports.clear();
    EXPECT_EQ(button.MouseDown(&t), c.inside ? kHandleHandled : kHandleNotHandled);
    // A move answers inside or not and adds no letter to the record, so the string below covers
    // only the press and the release.
    EXPECT_EQ(button.MouseMove(&t), c.inside ? kHandleInside : kHandleNotHandled);
    EXPECT_EQ(button.MouseUp(&t), c.inside ? kHandleHandled : kHandleNotHandled);
    // A release always reports the button's release; only one inside also clicks.
    EXPECT_EQ(handler.Kinds(), c.inside ? "duc" : "u");
  }
}

TEST(BaseButton, HiddenOrIconOnlyButtonsNeverReactButStillAnswerMoves) {
  JQuad quad(nullptr, 0, 0, 50, 20);
  RecordingHandler handler;
  BaseButton icon(&handler, 8, true);
  icon.SetQuad(&quad, 0, 0);
  BaseButton hidden(&handler, 9, false);
  hidden.SetQuad(&quad, 0, 0);
  hidden.SetShow(false);
  JTouch t = Touch(10, 10);
  for (BaseButton* b : {&icon, &hidden}) {
    EXPECT_EQ(b->MouseDown(&t), kHandleNotHandled);
    EXPECT_EQ(b->MouseUp(&t), kHandleNotHandled);
    // The frame test in MouseMove ignores both flags, so a caller can't take kHandleInside to mean
    // that the button would accept a press here.
    EXPECT_EQ(b->MouseMove(&t), kHandleInside);
  }
  EXPECT_TRUE(handler.reports.empty());

  RecordingServices services;
  icon.Render(nullptr);
  hidden.Render(nullptr);
  EXPECT_EQ(services.quads.size(), 1u);  // the icon draws, the hidden button does not
}

TEST(BaseButton, ResizeFrameMovesTheTopLeftAndSetsTheSize) {
  JQuad quad(nullptr, 0, 0, 50, 20);
  RecordingHandler handler;
  BaseButton button(&handler, 7, false);
  button.SetQuad(&quad, 100, 100);
  // The first two values are offsets from the current corner and the last two a full size: left
  // 100 - 10 = 90, then right 90 + 80 = 170.
  button.ResizeFrame(-10, -5, 80, 40);
  EXPECT_FLOAT_EQ(button.mLeft, 90);
  EXPECT_FLOAT_EQ(button.mTop, 95);
  EXPECT_FLOAT_EQ(button.mRight, 170);
  EXPECT_FLOAT_EQ(button.mBottom, 135);
  EXPECT_TRUE(button.Contains(90, 95));
  EXPECT_FALSE(button.Contains(170, 100));
}

// A tool choice as the editor builds it: the owner checks the clicked button and unchecks the
// others; the buttons never check themselves.
class RadioGroup : public IEventHandler {
 public:
  RadioGroup() {
    for (int i = 0; i < 3; ++i) {
      buttons.emplace_back(new RadioButton(this, 40 + i));
      // The buttons start at x 10, 70 and 130 and are 50 wide, leaving gaps of 10 where a touch
      // hits none.
      buttons.back()->SetQuad(&normal, 10.0f + 60 * i, 10);
      buttons.back()->mCheckedQuad = &checked;
    }
  }
  HandleResultType HandleButtonClick(ButtonCommand command) override {
    // Sets the flag on all three, so choosing one button also clears the previous choice.
    for (auto& b : buttons) b->mChecked = b->mCommand == command;
    return kHandleHandled;
  }
  // Declared before the buttons, so the pictures are destroyed after the buttons that point to
  // them.
  JQuad normal{nullptr, 0, 0, 50, 50};
  JQuad checked{nullptr, 0, 0, 50, 50};
  std::vector<std::unique_ptr<RadioButton>> buttons;
};

TEST(RadioButton, TheOwnerChecksOneButtonOfTheGroup) {
  RecordingServices services;
  RadioGroup group;
  JTouch t = Touch(80, 30);  // the second button
  for (auto& b : group.buttons) b->MouseDown(&t);
  EXPECT_FALSE(group.buttons[1]->mChecked);  // a press alone checks nothing
  // The release goes to the whole group too; only the button under the touch clicks.
  for (auto& b : group.buttons) b->MouseUp(&t);
  EXPECT_FALSE(group.buttons[0]->mChecked);
  EXPECT_TRUE(group.buttons[1]->mChecked);
  EXPECT_FALSE(group.buttons[2]->mChecked);

  for (auto& b : group.buttons) b->Render(nullptr);
  ASSERT_EQ(services.quads.size(), 3u);
  EXPECT_EQ(services.quads[0].quad, &group.normal);
  EXPECT_EQ(services.quads[1].quad, &group.checked);
  EXPECT_EQ(services.quads[2].quad, &group.normal);

  JTouch outside = Touch(500, 500);
  EXPECT_EQ(group.buttons[0]->MouseDown(&outside), kHandleNotHandled);
}

TEST(ScrollBar, AnEmptyRangeBecomesAHundredthWide) {
  RecordingHandler handler;
  ScrollBar bar(&handler, 13);
  // A range that is reversed or narrower than 0.01 gets the minimum plus 0.01 as its maximum, so
  // its width can't be zero.
  bar.SetScope(kScrollBarHorizontal, 0, 0, 1);
  EXPECT_FLOAT_EQ(bar.mMaximum, 0.01f);
  bar.SetScope(kScrollBarHorizontal, 5, 5.0005f, 1);
  EXPECT_FLOAT_EQ(bar.mMaximum, 5.01f);
  bar.SetScope(kScrollBarHorizontal, 5, 2, 1);
  EXPECT_FLOAT_EQ(bar.mMaximum, 5.01f);
  EXPECT_FLOAT_EQ(bar.GetValue(), 5);  // clamped into the range
}

TEST(ScrollBar, ATouchSetsTheValueAlongTheTrackAndReportsIt) {
  JQuad track(nullptr, 0, 0, 10, 100), thumb(nullptr, 0, 0, 10, 20);
  RecordingHandler handler;
  ScrollBar bar(&handler, 21);
  bar.SetQuad(&track, 50, 60);
  bar.SetThumbQuad(&thumb);
  bar.SetScope(kScrollBarVertical, 0, 8, 1);
  // The thumb leaves 100 - 20 = 80 px of travel, so 40 px stands for 40 / 80 * 8 = 4.
  JTouch t = Touch(55, 100);  // 40 px below the top
  EXPECT_EQ(bar.MouseDown(&t), kHandleHandled);
  EXPECT_EQ(handler.Kinds(), "ds");
  EXPECT_FLOAT_EQ(bar.GetValue(), 4);
  EXPECT_FLOAT_EQ(handler.reports.back().value, 4);
  EXPECT_FLOAT_EQ(bar.ValueToPosition(), 40);

  // Moves and the release need no hit test and report even an unchanged value; the release is
  // no button release or click.
  JTouch far = Touch(400, 1000);
  EXPECT_EQ(bar.MouseMove(&far), kHandleHandled);
  // The touch lies 940 px below the top, far past the 80 px of travel, and is clamped to the
  // maximum.
  EXPECT_FLOAT_EQ(bar.GetValue(), 8);
  EXPECT_EQ(bar.MouseUp(&far), kHandleHandled);
  EXPECT_EQ(handler.Kinds(), "dsss");
  JTouch above = Touch(55, 0);
  bar.MouseMove(&above);
  EXPECT_FLOAT_EQ(bar.GetValue(), 0);

  RecordingServices services;
  bar.SetValue(2);
  bar.Render(nullptr);
  ASSERT_EQ(services.quads.size(), 2u);
  EXPECT_FLOAT_EQ(services.quads[1].y, 60 + 20);  // thumb at a quarter of the 80 px of room
  EXPECT_FLOAT_EQ(services.quads[1].x, 50);
}

TEST(ScrollBar, AThumbAsLongAsTheTrackGivesTheMinimumNotNaN) {
  JQuad track(nullptr, 0, 0, 60, 10), thumb(nullptr, 0, 0, 60, 10);
  RecordingHandler handler;
  ScrollBar bar(&handler, 5);
  bar.SetQuad(&track, 0, 0);
  bar.SetThumbQuad(&thumb);
  // Travel is 60 - 60 = 0 px, so the value can't be found by dividing by it and falls back to the
  // minimum.
  bar.SetScope(kScrollBarHorizontal, 2, 9, 1);
  JTouch t = Touch(30, 5);
  bar.MouseDown(&t);
  EXPECT_FLOAT_EQ(bar.GetValue(), 2);
  EXPECT_FALSE(std::isnan(bar.ValueToPosition()));

  ScrollBar noTrack(&handler, 6);  // no pictures at all
  noTrack.SetScope(kScrollBarHorizontal, 0, 100, 1);
  // Without pictures there is no travel either, so the minimum is the result again.
  noTrack.ChangeValueByXY(30, 0);
  EXPECT_FLOAT_EQ(noTrack.GetValue(), 0);
}

TEST(ScrollBar, APressOutsideTheTrackIsNotTaken) {
  JQuad track(nullptr, 0, 0, 100, 10);
  RecordingHandler handler;
  ScrollBar bar(&handler, 5);
  bar.SetQuad(&track, 0, 0);
  bar.SetScope(kScrollBarHorizontal, 0, 1, 0.1f);
  JTouch t = Touch(150, 5);
  // x 150 is beyond the 100 px track, and a refused press reports neither itself nor a value.
  EXPECT_EQ(bar.MouseDown(&t), kHandleNotHandled);
  EXPECT_TRUE(handler.reports.empty());
}

}  // namespace
