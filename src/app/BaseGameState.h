#pragma once
// The base of the match view. Match objects (bricks, characters, projectiles, commands, the
// match manager) keep a BaseGameState* given at construction and call the match interface
// through it; the match outlives all of them.
//
// It is the interface part alone, without the view base (ViewBase), so that the world can be
// built and tested against it.
#include "app/IGameStateCallback.h"
#include "app/Parameter.h"

class b2World;
class ActionManager;
class CharacterRenderer;
class EffectRenderer;

class BaseGameState : public IGameStateCallback {
 public:
  BaseGameState() {}
  BaseGameState(const BaseGameState&) = delete;
  BaseGameState& operator=(const BaseGameState&) = delete;
  ~BaseGameState() override {}

  // The tuning parameters.
  static Parameter* GetParameter() { return Parameter::Instance(); }

  // Filled and torn down by the match; all null at construction.
  b2World* mWorld = nullptr;
  ActionManager* mActionManager = nullptr;
  CharacterRenderer* mCharacterRenderer = nullptr;
  EffectRenderer* mEffectRenderer = nullptr;
};
