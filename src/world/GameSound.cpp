/*
 * Keeps one process-wide callback in a function-local static, so it already exists when any static
 * initialiser plays or installs a sound.
 */
#include "world/GameSound.h"

#include <utility>

namespace {

GameSoundPlayer& Player() {
  static GameSoundPlayer player;
  return player;
}

}  // namespace

void PlayGameSound(int soundType) {
  if (Player()) Player()(soundType);
}

GameSoundPlayer SetGameSoundPlayer(GameSoundPlayer player) {
  GameSoundPlayer old = std::move(Player());
  Player() = std::move(player);
  return old;
}
