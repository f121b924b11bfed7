#pragma once
// The menu state: hosts every screen of the game, the match and the editor included, as views
// on one stack. For now it only shows a plain backdrop; the views join it later.
#include "app/GameState.h"

class BaseGameState;

class GameStateMenuMain : public GameState {
 public:
  GameStateMenuMain() {}
  ~GameStateMenuMain() override { Destroy(); }

  bool Create() override;
  void Destroy() override;
  void Update(float dt) override;
  void Render() override;
  void MouseDown(JTouch*) override {}
  void MouseUp(JTouch*) override {}
  void MouseMove(JTouch*) override {}
  void AccelerationUpdate(float, float, float) override {}
  void Pause() override;
  void Resume() override;

  // The match on the view stack (the first view from the bottom that is the match), or null.
  BaseGameState* GetGamePlayView() const { return nullptr; }

  bool Created() const { return mCreated; }

 private:
  bool mCreated = false;
};
