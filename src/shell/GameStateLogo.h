/*
 * Declares a game state that holds a texture, a quad and a timer and ignores touches and
 * acceleration.
 */
#pragma once
// The first state: the maker's logo on white for one second.
#include "app/GameState.h"

class JTexture;
class JQuad;

class GameStateLogo : public GameState {
 public:
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kLogoX = 147.0f;
  static constexpr float kLogoY = 92.0f;

  // Inside a destructor this virtual call reaches this class's own Destroy, even after an explicit
  // Destroy.
  ~GameStateLogo() override { Destroy(); }

  bool Create() override;
  void Destroy() override;
  void Update(float dt) override;
  void Render() override;
  void MouseDown(JTouch*) override {}
  void MouseUp(JTouch*) override {}
  void MouseMove(JTouch*) override {}
  void AccelerationUpdate(float, float, float) override {}

  float Timer() const { return mTimer; }

 private:
  JTexture* mTexture = nullptr;
  JQuad* mQuad = nullptr;
  float mTimer = 0.0f;
};
