#pragma once
// The application object: owns the chain of top-level states (logo, loading, menu) and passes
// every frame, draw and touch to the current one.
#include "app/GameState.h"
#include "engine/JTypes.h"

class GameApp : public JApp {
 public:
  enum GAME_STATE { kGameStateLogo = 0, kGameStateLoading = 1, kGameStateMenuMain = 2, kGameStateCount = 3 };

  GameApp();
  ~GameApp() override;
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  void Create() override;
  void Destroy() override;
  void Update(float dt) override;
  void Render() override;
  void Pause() override;
  void Resume() override;
  void MouseDown(JTouch* touch) override;
  void MouseUp(JTouch* touch) override;
  void MouseDragged(JTouch* touch) override;
  // The current state animates (the logo and the loading screen always do, the menus while a
  // view of theirs moves); nothing animates while paused.
  bool IsAnimating() const override;
  virtual void AccelerationUpdate(float x, float y, float z);

  void Start();
  // The shutdown save: a running local match is kept for the next start. False when it could
  // not be written.
  bool End();
  void ChangeState(GAME_STATE state);

  GameState* CurrentState() const { return mCurrentState; }
  GameState* State(GAME_STATE state) const;
  bool Paused() const { return mPaused; }

 private:
  GameState* mGameStates[kGameStateCount] = {nullptr, nullptr, nullptr};
  GameState* mCurrentState = nullptr;
  bool mPaused = false;
};
