#pragma once
// How widgets report to their owner. Every operation takes the command of the reporting widget.
#include "ui/UiTypes.h"

class IEventHandler {
 public:
  virtual ~IEventHandler() {}
  // A button went down.
  virtual HandleResultType HandleButtonMouseDown(ButtonCommand) { return kHandleNotHandled; }
  // A pressed button was released, inside or not.
  virtual HandleResultType HandleButtonMouseUp(ButtonCommand) { return kHandleNotHandled; }
  // A button was released inside its frame.
  virtual HandleResultType HandleButtonClick(ButtonCommand command) = 0;
  // A scroll bar's value was set by a touch.
  virtual HandleResultType HandleScrollBarChanged(ButtonCommand, float) { return kHandleNotHandled; }
};
