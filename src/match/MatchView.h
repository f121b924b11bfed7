#pragma once
// What the menus see of the match: the function that makes a match view, and the one that opens
// its pause menu. The view is pushed on the stack and created like every view; its Create sets
// up a match of the game type.
#include "ui/GameType.h"

class IViewController;
class ViewBase;

ViewBase* CreateMatchView(IViewController* controller, GameType gameType);
// The program pauses while the match view is on top: every touch is let go and the pause menu
// opens. Nothing happens for a view that is not a match.
void PauseMatchView(ViewBase* view);
