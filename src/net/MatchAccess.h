#pragma once
// How commands, the command queue and the sender reach the match and its menu controller.
// Commands keep the match as a BaseGameState*; the menu controller is the one of the view the
// match is.
#include "app/BaseGameState.h"
#include "ui/IViewController.h"
#include "ui/ViewBase.h"

inline IViewController* MenuOf(BaseGameState* match) {
  ViewBase* view = dynamic_cast<ViewBase*>(match);
  return view ? view->GetController() : nullptr;
}
