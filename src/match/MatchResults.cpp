// The end of a match.
#include "match/GameStatePrototype.h"
#include "net/GameManager.h"

// No side can play on: turns and the computer stop, the set-up is over.
void GameStatePrototype::JudgeResult() {
  mResultDecided = true;
  mFramesSinceResult = 0;
  if (mGameManager) mGameManager->SetSetupState(kSetupStopped);
}

void GameStatePrototype::ShowResultDialog() {}
