#pragma once
// A view with a vertically scrolling column of text lines: it creeps up by itself at first,
// follows a drag at once and keeps moving after a fling, slowing down. The credits screen is
// its one subclass.
#include "ui/ViewBase.h"

class JRenderer;

class MenuScrollView : public ViewBase {
 public:
  MenuScrollView(ViewType viewType, IViewController* controller, float scope);

  bool Create() override;
  void Update(float dt) override;
  void Render() override;
  void MouseDown(float x, float y) override;
  void MouseMove(float x, float y) override;
  void MouseUp(float x, float y) override;
  // While it creeps up, coasts after a fling or follows a drag (whose fling is measured over
  // the frames' time).
  bool IsAnimating() const override { return mAutoScrolling || mSpeed != 0.0f || mDragging; }

  virtual int GetLineCount() { return 0; }
  virtual float GetLineHeight() { return 0; }
  // The greatest offset of the first line, reached at the top.
  virtual float GetYPosMin() { return 0; }
  // The least offset, reached at the end.
  virtual float GetYPosMax() { return 0; }
  virtual const char* GetText(int) { return nullptr; }
  virtual void RenderContent(JRenderer* renderer) = 0;

  float GetOffset() const { return mOffset; }
  float GetSpeed() const { return mSpeed; }
  bool IsDragging() const { return mDragging; }
  bool IsScrollingAutomatically() const { return mAutoScrolling; }

  static constexpr float kAutoScrollSpeed = -40.0f;  // pixels per second, upward
  static constexpr float kFlingDecay = 100.0f;       // pixels per second per second
  static constexpr float kSegmentSeconds = 0.2f;     // a drag measures its fling over this

 protected:
  float mOffset = 0.0f;
  bool mDragging = false;
  float mSegmentStartX = 0.0f;
  float mSegmentStartY = 0.0f;
  float mSpeed = 0.0f;
  bool mAutoScrolling = false;
  float mSegmentStartOffset = 0.0f;
  float mSegmentTime = 0.0f;
  float mScope;  // kept, not used

 private:
  void StartSegment(float x, float y);
};

class MenuCreditView : public MenuScrollView {
 public:
  explicit MenuCreditView(IViewController* controller);

  int GetLineCount() override { return kLineCount; }
  float GetLineHeight() override { return 28; }
  float GetYPosMin() override { return 240; }
  float GetYPosMax() override { return -830; }
  const char* GetText(int index) override;
  void RenderContent(JRenderer*) override {}

  static constexpr int kLineCount = 39;
};

// The credits, one text per line of the credits screen.
extern const char* const aboutText[MenuCreditView::kLineCount];
