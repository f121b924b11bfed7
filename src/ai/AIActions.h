#pragma once
// The two commands that only the computer opponent queues: an aim by angle and power, and a
// fire that waits until the match allows firing. They run in the local command queue and are
// never sent: they write and read no payload, and the command parser never makes them (id 24
// has no command there, and id 16 there is the player's aim by vector).
#include "net/ActionBase.h"

// Id 16 locally: aims the current character by angle (radians) and power. For a weapon without
// a trajectory the power only turns the character: above 0 to the left, else to the right.
class ActionAIAdjustTargetByAngleAndPower : public ActionBase {
 public:
  ActionAIAdjustTargetByAngleAndPower(BaseGameState* gameState, int runAtTick, float angle, float power)
      : ActionBase(gameState, runAtTick), angle(angle), power(power) {
    mType = kActionAdjustTarget;
  }
  void DoAction() override;

  float angle;
  float power;
};

// Id 24: fires the current character's weapon once the stamp is reached and the match allows
// firing; until then the queue waits on it.
class ActionAIFire : public ActionBase {
 public:
  ActionAIFire(BaseGameState* gameState, int runAtTick) : ActionBase(gameState, runAtTick) { mType = kActionAIFire; }
  bool CouldRun(int currentTick) override;
  void DoAction() override;
};
