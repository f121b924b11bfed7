#pragma once
// Free-standing widgets that report to an IEventHandler: push buttons, radio buttons and
// scroll bars. Their hit frame is half-open: left and top edges inside, right and bottom out.
#include "ui/IEventHandler.h"

class JQuad;
class JRenderer;
struct JTouch;

class BaseButton {
 public:
  BaseButton(IEventHandler* handler, ButtonCommand command, bool iconOnly);
  virtual ~BaseButton();

  // Sets picture and position; the hit frame becomes the picture's rectangle.
  void SetQuad(JQuad* quad, float x, float y);
  // Moves the frame's left and top by (dx, dy) and gives it the size width x height.
  void ResizeFrame(float dx, float dy, float width, float height);
  void SetShow(bool show) { mShown = show; }
  bool IsShown() const { return mShown; }
  bool Contains(float x, float y) const;

  virtual void Render(JRenderer* renderer);
  virtual HandleResultType MouseDown(JTouch* touch);
  virtual HandleResultType MouseMove(JTouch* touch);
  virtual HandleResultType MouseUp(JTouch* touch);

  JQuad* mQuad = nullptr;
  float mX = 0.0f;
  float mY = 0.0f;
  bool mIconOnly;  // drawn but never reacts
  IEventHandler* mHandler;
  ButtonCommand mCommand;
  bool mShown = true;  // a hidden button neither draws nor reacts to presses and releases
  float mLeft = 0.0f, mRight = 0.0f, mTop = 0.0f, mBottom = 0.0f;

 protected:
  bool Reacts() const { return !mIconOnly && mShown; }
};

// A button with a second, checked look; its owner checks and unchecks it.
class RadioButton : public BaseButton {
 public:
  RadioButton(IEventHandler* handler, ButtonCommand command);

  void Render(JRenderer* renderer) override;
  HandleResultType MouseDown(JTouch* touch) override;

  JQuad* mCheckedQuad = nullptr;
  bool mChecked = false;
};

enum ScrollBarType { kScrollBarHorizontal = 0, kScrollBarVertical = 1 };

// A track (the inherited quad) with a thumb whose offset along the track shows a value.
class ScrollBar : public BaseButton {
 public:
  ScrollBar(IEventHandler* handler, ButtonCommand command);

  // Track and thumb pictures must be set before.
  void SetScope(ScrollBarType type, float minimum, float maximum, float step);
  void SetThumbQuad(JQuad* quad) { mThumbQuad = quad; }
  void SetValue(float value) { mValue = value; }
  float GetValue() const { return mValue; }

  float PositionToValue(float position) const;
  float ValueToPosition() const;
  // Sets the value from a touch at (x, y) and reports it, changed or not.
  void ChangeValueByXY(float x, float y);

  void Render(JRenderer* renderer) override;
  HandleResultType MouseDown(JTouch* touch) override;
  // Moves and the release set the value without a hit test: the owner sends them only to the
  // bar that took the press.
  HandleResultType MouseMove(JTouch* touch) override;
  HandleResultType MouseUp(JTouch* touch) override;

  ScrollBarType mType = kScrollBarHorizontal;
  JQuad* mThumbQuad = nullptr;
  float mMinimum = 0.0f;
  float mMaximum = 0.0f;
  float mStep = 0.0f;
  float mValue = 0.0f;
  float mTrackLength = 0.0f;
  float mThumbLength = 0.0f;
};
