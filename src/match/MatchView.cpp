/*
 * Lets callers make and pause a match through ViewBase alone, without knowing the class behind it.
 */
#include "match/MatchView.h"

#include "match/GameStatePrototype.h"

ViewBase* CreateMatchView(IViewController* controller, GameType gameType) {
  return new GameStatePrototype(controller, gameType);
}

void PauseMatchView(ViewBase* view) {
  if (auto* match = dynamic_cast<GameStatePrototype*>(view)) match->GotoPauseMenu();
}
