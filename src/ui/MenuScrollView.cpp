/*
 * Moves a column of text by one number, mOffset, the y of its first line, and draws the lines that
 * fall on the screen. A negative mSpeed moves the text up. Update applies either the automatic
 * creep or a decaying fling, while a press outside the buttons ends both and hands mOffset to
 * MouseMove until MouseUp turns the last stretch of the drag into a new fling.
 */
#include "ui/MenuScrollView.h"

#include "engine/JRenderer.h"
#include "ui/ViewServices.h"

const char* const aboutText[MenuCreditView::kLineCount] = {
    "BRAKMOLEN",
    "V1.0",
    "",
    "PRODUCER",
    "BRAKMOLEN TEAM",
    "",
    "ART DIRECTOR/GAME DESIGN",
    "BRAKMOLEN TEAM",
    "",
    "TECHNICAL LEAD",
    "BRAKMOLEN TEAM",
    "",
    "PROGRAMMING",
    "GAME: BRAKMOLEN TEAM",
    "ENGINE: BRAKMOLEN TEAM",
    "",
    "ART",
    "BRAKMOLEN TEAM",
    "",
    "QA",
    "BRAKMOLEN TEAM",
    "",
    "MUSIC",
    "BRAKMOLEN TEAM",
    "",
    "BOX2D",
    "ERIN CATTO",
    "",
    "VISIT US AT:",
    "WWW.BRAKMOLEN.EXAMPLE",
    "",
    "SUPPORT:",
    "SUPPORT@BRAKMOLEN.EXAMPLE",
    "",
    "FOLLOW US ON TWITTER:",
    "BRAKMOLEN TEAM",
    "",
    "COPYRIGHT BRAKMOLEN TEAM.",
    "ALL RIGHTS RESERVED.",
};

MenuScrollView::MenuScrollView(ViewType viewType, IViewController* controller, float scope)
    : ViewBase(viewType, controller), mScope(scope) {}

bool MenuScrollView::Create() {
  if (!ViewBase::Create()) return false;
  // GetYPosMin is the larger number and GetYPosMax the smaller. The credits run from 240 to -830,
  // so at 40 pixels per second the creep lasts 26.75 seconds.
  mOffset = GetYPosMin();
  mDragging = false;
  mSegmentTime = 0.0f;
  mAutoScrolling = true;
  mSpeed = kAutoScrollSpeed;
  return true;
}

void MenuScrollView::StartSegment(float x, float y) {
  mSegmentTime = 0.0f;
  mSegmentStartOffset = mOffset;
  mSegmentStartX = x;
  mSegmentStartY = y;
}

void MenuScrollView::Update(float dt) {
  ViewBase::Update(dt);
  mSegmentTime += dt;
  if (mAutoScrolling) {
    mOffset += mSpeed * dt;
    if (mOffset < GetYPosMax()) {
      mOffset = GetYPosMax();
      mAutoScrolling = false;
      mSpeed = 0.0f;
    }
  } else if (mSpeed < 0.0f) {
    mOffset += mSpeed * dt;
    mSpeed += kFlingDecay * dt;
    // Stops at zero, as the decay would otherwise carry the speed past it and send the text back
    // the other way.
    if (mSpeed > 0.0f) mSpeed = 0.0f;
    if (mOffset < GetYPosMax()) {
      mOffset = GetYPosMax();
      mSpeed = 0.0f;
    }
  } else if (mSpeed > 0.0f) {
    mOffset += mSpeed * dt;
    mSpeed -= kFlingDecay * dt;
    if (mSpeed < 0.0f) mSpeed = 0.0f;
    if (mOffset > GetYPosMin()) {
      mOffset = GetYPosMin();
      mSpeed = 0.0f;
    }
  }
}

void MenuScrollView::Render() {
  ViewBase::Render();
  ViewServices* services = GetViewServices();
  services->Flush();
  float y = mOffset;
  int count = GetLineCount();
  for (int i = 0; i < count; ++i) {
    const char* text = GetText(i);
    // A line that is too high, null or empty is not drawn but still takes its height, so those
    // below keep their places.
    if (y > -20.0f && text && text[0]) services->DrawText(mSmallFont, 240, y, kFontAlignCenter, text);
    y += GetLineHeight();
    if (y > JRenderer::mScreenHeight) break;
  }
  // The top bar and the back button cover the text that scrolls under them; a pressed back
  // button keeps its light.
  services->Enable2D();
  for (int i = 1; i <= 4 && i < mItemCount; ++i) DrawItemPicture(mItems[i]);
}

void MenuScrollView::MouseDown(float x, float y) {
  mPressedItem = GetClickingButton(x, y);
  if (mPressedItem) return;
  mAutoScrolling = false;
  mSpeed = 0.0f;
  mDragging = true;
  StartSegment(x, y);
}

void MenuScrollView::MouseMove(float x, float y) {
  if (!mDragging) return;
  mOffset = mSegmentStartOffset + (y - mSegmentStartY);
  mSpeed = 0.0f;
  if (mOffset < GetYPosMax()) mOffset = GetYPosMax();
  if (mOffset > GetYPosMin()) mOffset = GetYPosMin();
  // Starting a new segment makes the fling reflect recent movement and not the whole drag.
  if (mSegmentTime > kSegmentSeconds) StartSegment(x, y);
}

void MenuScrollView::MouseUp(float, float y) {
  if (mDragging) {
    // Dragging 20 pixels up within the segment gives -200 pixels per second, which decays to rest
    // in about 2 seconds.
    mSpeed = (y - mSegmentStartY) * 10.0f;
    mDragging = false;
    return;
  }
  ViewItem* pressed = mPressedItem;
  // Forgotten before the command runs, so one press gives at most one click.
  mPressedItem = nullptr;
  if (pressed && pressed->command != kBtnNone) ButtonClicked(pressed->command);
}

MenuCreditView::MenuCreditView(IViewController* controller) : MenuScrollView(kViewCredit, controller, 200) {}

const char* MenuCreditView::GetText(int index) {
  return index >= 0 && index < kLineCount ? aboutText[index] : nullptr;
}
