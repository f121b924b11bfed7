#pragma once
// A data file the game cannot run without (an atlas, a sprite sheet, a menu font) is missing or
// damaged: the start stops with a message that names the file, instead of showing a black screen.
// The engine only names the failure; the host plugs in the handler that shows the message and
// ends the program. The same line always goes to standard error.
#include <functional>
#include <string>

// "The data file <path> is missing or damaged." and on a second line "The play command
// (bash scripts/play.sh) builds the game's data again."
std::string MissingDataFileMessage(const std::string& path);

// Writes the message for the file to standard error and hands it to the handler, if any.
void ReportMissingDataFile(const std::string& path);

// Installs the handler (an empty one removes it) and returns the one it replaces.
using StartFailureHandler = std::function<void(const std::string& message)>;
StartFailureHandler SetStartFailureHandler(StartFailureHandler handler);
