#pragma once
// A top-level state of the application: the logo, the loading screen or the menu state.
#include "engine/JTypes.h"

class GameApp;

class GameState {
 public:
  GameState() {}
  virtual ~GameState() {}

  virtual void Update(float dt) = 0;
  virtual void Render() = 0;
  virtual bool Create() = 0;
  // Must cope with a state whose Create never ran.
  virtual void Destroy() = 0;
  virtual void MouseDown(JTouch* touch) = 0;
  virtual void MouseUp(JTouch* touch) = 0;
  virtual void MouseMove(JTouch* touch) = 0;
  virtual void AccelerationUpdate(float x, float y, float z) = 0;
  virtual void Start() {}
  virtual void End() {}
  virtual void ZoomIn() {}
  virtual void ZoomOut() {}
  virtual void Pause() {}
  virtual void Resume() {}
  // True while the state's picture changes by itself as time passes; the host then updates and
  // draws it in every frame (see JApp::IsAnimating). The logo counts its time and the loading
  // screen runs one step per frame, so a state animates unless it says otherwise.
  virtual bool IsAnimating() const { return true; }

  // The application that owns the state; set by GameApp::Create for the states that change it.
  GameApp* mApp = nullptr;
};
