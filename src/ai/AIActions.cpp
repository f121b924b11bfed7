/*
 * Both commands only forward to the match, but firing also waits for the match's permission.
 */
#include "ai/AIActions.h"

void ActionAIAdjustTargetByAngleAndPower::DoAction() {
  mGameState->SetTargetForCurrentCharacterByAngleAndPower(angle, power);
}

bool ActionAIFire::CouldRun(int currentTick) { return ActionBase::CouldRun(currentTick) && mGameState->CouldFire(); }

void ActionAIFire::DoAction() { mGameState->Fire(); }
