/*
 * Builds the message for a missing data file, prints it and passes it to one replaceable handler.
 */
#include "engine/StartFailure.h"

#include <cstdio>
#include <utility>

namespace {
// Being a local static, the handler is constructed on first use, whichever function asks first.
StartFailureHandler& Handler() {
  static StartFailureHandler handler;
  return handler;
}
}  // namespace

std::string MissingDataFileMessage(const std::string& path) {
  // Two lines: a message box does not wrap a long one.
  return "The data file " + path +
         " is missing or damaged.\nThe play command (bash scripts/play.sh) builds the game's data again.";
}

void ReportMissingDataFile(const std::string& path) {
  const std::string message = MissingDataFileMessage(path);
  std::fprintf(stderr, "%s\n", message.c_str());
  // Flushed first, since the handler may end the program.
  std::fflush(stderr);
  if (Handler()) Handler()(message);
}

StartFailureHandler SetStartFailureHandler(StartFailureHandler handler) {
  StartFailureHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}
