#pragma once
// What the menus see of the match: the one function that makes a match view. The view is pushed
// on the stack and created like every view; its Create sets up a match of the game type.
#include "ui/GameType.h"

class IViewController;
class ViewBase;

ViewBase* CreateMatchView(IViewController* controller, GameType gameType);
