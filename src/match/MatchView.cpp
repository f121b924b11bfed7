#include "match/MatchView.h"

#include "match/GameStatePrototype.h"

ViewBase* CreateMatchView(IViewController* controller, GameType gameType) {
  return new GameStatePrototype(controller, gameType);
}
