/*
 * Turns touches into calls on an IEventHandler. BaseButton does the hit test and the reporting,
 * RadioButton changes the drawing, and ScrollBar translates between touch positions, values and
 * thumb offsets. A scroll bar needs SetQuad and SetThumbQuad before SetScope, which measures both
 * pictures once. The widgets do not remember a press, so their owner must decide which one gets
 * the later moves and the release.
 */
#include "ui/Widgets.h"

#include <cmath>

#include "engine/JRenderer.h"
#include "engine/JTypes.h"
#include "ui/ViewServices.h"

BaseButton::BaseButton(IEventHandler* handler, ButtonCommand command, bool iconOnly)
    : mIconOnly(iconOnly), mHandler(handler), mCommand(command) {}

BaseButton::~BaseButton() {}

// Resets the hit frame too, so a ResizeFrame must be repeated after it. With a null quad the frame
// is empty and Contains is false everywhere.
void BaseButton::SetQuad(JQuad* quad, float x, float y) {
  mQuad = quad;
  mX = x;
  mY = y;
  mLeft = x;
  mTop = y;
  mRight = x + (quad ? quad->mWidth : 0.0f);
  mBottom = y + (quad ? quad->mHeight : 0.0f);
}

// For a 50 x 30 picture at (100, 50), ResizeFrame(-10, -10, 70, 50) gives a frame from (90, 40) to
// (160, 90). The picture stays put, but a second call shifts the frame again from where it is now.
void BaseButton::ResizeFrame(float dx, float dy, float width, float height) {
  mLeft += dx;
  mTop += dy;
  mRight = mLeft + width;
  mBottom = mTop + height;
}

bool BaseButton::Contains(float x, float y) const { return mLeft <= x && x < mRight && mTop <= y && y < mBottom; }

// Widgets draw through the screens' services like the views do; the renderer argument is the
// one the callers hold and is not needed for that.
void BaseButton::Render(JRenderer*) {
  if (mQuad && mShown) GetViewServices()->DrawQuad(mQuad, mX, mY);
}

HandleResultType BaseButton::MouseDown(JTouch* touch) {
  if (touch && Reacts() && Contains(touch->x, touch->y)) {
    if (mHandler) mHandler->HandleButtonMouseDown(mCommand);
    return kHandleHandled;
  }
  return kHandleNotHandled;
}

HandleResultType BaseButton::MouseMove(JTouch* touch) {
  return touch && Contains(touch->x, touch->y) ? kHandleInside : kHandleNotHandled;
}

HandleResultType BaseButton::MouseUp(JTouch* touch) {
  if (!touch || !Reacts()) return kHandleNotHandled;
  // Read the position first: the handler may delete this button while acting on the click.
  bool inside = Contains(touch->x, touch->y);
  IEventHandler* handler = mHandler;
  ButtonCommand command = mCommand;
  // Sent for a release outside as well, so the handler can end its pressed state; the click below
  // follows only for a release inside.
  if (handler) handler->HandleButtonMouseUp(command);
  if (!inside) return kHandleNotHandled;
  if (handler) handler->HandleButtonClick(command);
  return kHandleHandled;
}

RadioButton::RadioButton(IEventHandler* handler, ButtonCommand command) : BaseButton(handler, command, false) {}

void RadioButton::Render(JRenderer*) {
  if (!mQuad || !mShown) return;
  JQuad* quad = mChecked && mCheckedQuad ? mCheckedQuad : mQuad;
  GetViewServices()->DrawQuad(quad, mX, mY);
}

HandleResultType RadioButton::MouseDown(JTouch* touch) {
  return BaseButton::MouseDown(touch) == kHandleHandled ? kHandleHandled : kHandleNotHandled;
}

ScrollBar::ScrollBar(IEventHandler* handler, ButtonCommand command) : BaseButton(handler, command, false) {}

void ScrollBar::SetScope(ScrollBarType type, float minimum, float maximum, float step) {
  mType = type;
  mMinimum = minimum;
  mMaximum = maximum;
  mStep = step;
  // An empty, reversed or NaN range is widened so that ValueToPosition has something to divide by:
  // 5 to 3 becomes 5 to 5.01.
  if (!(mMaximum > mMinimum) || std::fabs(mMaximum - mMinimum) <= 0.001f) mMaximum = mMinimum + 0.01f;
  // The value is clamped here, but SetValue stores what it is given, so a later value must already
  // lie in the range.
  if (mValue < mMinimum) mValue = mMinimum;
  if (mValue > mMaximum) mValue = mMaximum;
  bool horizontal = mType == kScrollBarHorizontal;
  mTrackLength = mQuad ? (horizontal ? mQuad->mWidth : mQuad->mHeight) : 0.0f;
  mThumbLength = mThumbQuad ? (horizontal ? mThumbQuad->mWidth : mThumbQuad->mHeight) : 0.0f;
}

float ScrollBar::PositionToValue(float position) const {
  // A thumb as long as the track (or a missing track picture) leaves no room to move: the
  // value stays at the minimum instead of dividing by zero.
  float room = mTrackLength - mThumbLength;
  if (!(room > 0.0f)) return mMinimum;
  // With a track of 200, a thumb of 20 and a range of 0 to 100, position 90 gives 90 / 180 * 100 =
  // 50. ValueToPosition reverses this and turns 50 back into 90.
  float value = position / room * (mMaximum - mMinimum) + mMinimum;
  if (value < mMinimum) value = mMinimum;
  if (value > mMaximum) value = mMaximum;
  return value;
}

float ScrollBar::ValueToPosition() const {
  if (!(mMaximum > mMinimum)) return 0.0f;
  return (mValue - mMinimum) / (mMaximum - mMinimum) * (mTrackLength - mThumbLength);
}

void ScrollBar::ChangeValueByXY(float x, float y) {
  // The position is measured from the picture's corner, not the hit frame, and the thumb's leading
  // edge, not its middle, goes to the touch.
  mValue = PositionToValue(mType == kScrollBarHorizontal ? x - mX : y - mY);
  if (mHandler) mHandler->HandleScrollBarChanged(mCommand, mValue);
}

void ScrollBar::Render(JRenderer* renderer) {
  BaseButton::Render(renderer);
  if (!mShown || !mThumbQuad) return;
  float position = ValueToPosition();
  if (mType == kScrollBarHorizontal) {
    GetViewServices()->DrawQuad(mThumbQuad, mX + position, mY);
  } else {
    GetViewServices()->DrawQuad(mThumbQuad, mX, mY + position);
  }
}

HandleResultType ScrollBar::MouseDown(JTouch* touch) {
  // The base call rejects a null touch, so touch can be used below. It also notifies the handler,
  // which must not delete the bar at that point because the value is still to be set.
  if (BaseButton::MouseDown(touch) != kHandleHandled) return kHandleNotHandled;
  ChangeValueByXY(touch->x, touch->y);
  return kHandleHandled;
}

HandleResultType ScrollBar::MouseMove(JTouch* touch) {
  if (!touch) return kHandleNotHandled;
  ChangeValueByXY(touch->x, touch->y);
  return kHandleHandled;
}

// Does not go through BaseButton::MouseUp, so the handler gets a last value but no mouse-up or
// click call.
HandleResultType ScrollBar::MouseUp(JTouch* touch) {
  if (!touch) return kHandleNotHandled;
  ChangeValueByXY(touch->x, touch->y);
  return kHandleHandled;
}
