/*
 * Holds the dialogs' messages in one constant table and converts text to capitals for display.
 * Messages are found by position alone, so inserting or removing an entry would shift every later
 * index; a new one belongs at the end, with kStringCount raised to match. If the count exceeds the
 * entries given, the remaining ones have null text.
 */
#include "ui/Strings.h"

#include <cctype>

// The messages the dialogs show; "\n" breaks a line. Entries 4, 11, 24, 32, 42 and 43 are
// shown by nobody but keep their places so that the indexes of the others hold.
const StringDefine gStrings[kStringCount] = {
    {"Game version not match"},  // 0
    {"No bricks"},  // 1
    {"Not two players"},  // 2
    {"Playground name is empty!"},  // 3
    {"Cannot overwrite buildin playground!"},  // 4
    {"Overwrite existing playground?"},  // 5
    {"Playground saved"},  // 6
    {"Cannot delete buildin playground!"},  // 7
    {"Delete playground?"},  // 8
    {"Playground file deleted"},  // 9
    {"Delete playground failed!"},  // 10
    {"Waiting for connection"},  // 11
    {"Starting game"},  // 12
    {"Game host not found\nPlease check Internet"},  // 13
    {"Game host lost\nPlease check Internet"},  // 14
    {"Game map not loaded\nPlease check Internet"},  // 15
    {"Game map corrupted\nPlease try again"},  // 16
    {"Opponent left game"},  // 17
    {"Waiting for game Map"},  // 18
    {"Game not started\nPlease try again"},  // 19
    {"Pause by the opponent"},  // 20
    {"Pause"},  // 21
    {"Exit game?"},  // 22
    {"Opponent left game"},  // 23
    {" wins"},  // 24
    {"Game version not match\nPlease upgrade Brakmolen."},  // 25
    {"Game version not match\nThe opponent needs upgrade."},  // 26
    {"Internet lost\nPlease check"},  // 27
    {"BUY THIS ITEM?"},  // 28
    {"You win"},  // 29
    {"You lose"},  // 30
    {"Loading..."},  // 31
    {"Internet not ready\nPlease check"},  // 32
    {"Joining any game"},  // 33
    {"Creating game"},  // 34
    {"Joining game"},  // 35
    {"Game created\nWaiting for players"},  // 36
    {"Game already created"},  // 37
    {"Game does not exist"},  // 38
    {"Host lost\nPlease check Internet"},  // 39
    {"Incorrect Password"},  // 40
    {"Internet not ready\nPlease check."},  // 41
    {"Please Enable Internet"},  // 42
    {"Please Enable WIFI"},  // 43
    {"Override saved progess\nand start new game?"},  // 44
    {"Use letters, digits\nand spaces only"},  // 45
};

// Works on its own copy, so the caller's string stays as it was unless the result is assigned
// back. The length does not change, and an empty text comes back empty: "Player 1" becomes "PLAYER
// 1".
std::string UpperCase(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a signed char holds for bytes above 127. In the default C locale such bytes
  // pass through unchanged.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
