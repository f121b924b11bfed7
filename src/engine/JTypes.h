#pragma once
// Small types shared by the host, the engine and the application.

// One pointer event in logical-screen pixels. Phases: 0 down, 1 moved, 3 up.
struct JTouch {
  float x = 0.0f;
  float y = 0.0f;
  int phase = 0;
};

enum JTouchPhase { kTouchDown = 0, kTouchMoved = 1, kTouchUp = 3 };

// The application base that the host drives once per frame.
class JApp {
 public:
  virtual ~JApp() {}
  virtual void Create() = 0;
  virtual void Destroy() = 0;
  virtual void Update(float dt) = 0;
  virtual void Render() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void MouseDown(JTouch* touch) = 0;
  virtual void MouseUp(JTouch* touch) = 0;
  virtual void MouseDragged(JTouch* touch) = 0;
  // True while the game's picture changes by itself as time passes (a countdown, a scrolling
  // text, a running match): the host then updates and draws the game in every frame. While it
  // is false the host updates and draws the game only after a touch or a counted picture change
  // (engine/PictureChanges.h) and otherwise sleeps. Asked before each frame; an application
  // that does not answer is drawn in every frame.
  virtual bool IsAnimating() const { return true; }
};
