#include "match/MatchAI.h"

#include "net/ActionGeneratorBase.h"

// No planner plays a side of the computer: its turns end by their timer.
std::unique_ptr<ActionGeneratorBase> MakeComputerOpponent(BaseGameState* /*match*/) { return nullptr; }
