#pragma once
// The computer opponent the match owns for every match: it plans the turns of a side of the
// computer (GenerateActions when the turn passes to it, UpdateActions while the side plays).
#include <memory>

class ActionGeneratorBase;
class BaseGameState;

std::unique_ptr<ActionGeneratorBase> MakeComputerOpponent(BaseGameState* match);
