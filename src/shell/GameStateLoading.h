#pragma once
// The second state: a loading screen with a tip and a progress bar while the start-up loading
// runs one step per frame.
#include "app/GameState.h"

class JTexture;
class JQuad;

class GameStateLoading : public GameState {
 public:
  static constexpr float kBarX = 318.0f;
  static constexpr float kBarY = 282.0f;

  ~GameStateLoading() override { Destroy(); }

  bool Create() override;
  void Destroy() override;
  void Update(float dt) override;
  void Render() override;
  void MouseDown(JTouch*) override {}
  void MouseUp(JTouch*) override {}
  void MouseMove(JTouch*) override {}
  void AccelerationUpdate(float, float, float) override {}

  // The tip picture chosen by Create: "tips_01.png" or "tutorial_pc.png".
  const char* TipFile() const { return mTipFile; }
  float TipX() const { return mTipX; }
  float TipY() const { return mTipY; }

 private:
  enum { kBackground = 0, kTip = 1, kBar = 2, kPictures = 3 };
  void Load(int slot, const char* file);

  JTexture* mTextures[kPictures] = {nullptr, nullptr, nullptr};
  JQuad* mQuads[kPictures] = {nullptr, nullptr, nullptr};
  const char* mTipFile = nullptr;
  float mTipX = 0.0f;
  float mTipY = 0.0f;
};
