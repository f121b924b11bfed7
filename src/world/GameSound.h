#pragma once
// The sounds of the battle world (brick hits, footsteps, jumps, hurts, deaths...) by their
// number in the game's sound table. The world only names the sound; the application points the
// player at its sound manager (which checks whether sound is on), and tests record the numbers.
#include <functional>

using GameSoundPlayer = std::function<void(int soundType)>;

// Plays the sound through the installed player; nothing happens while none is installed.
void PlayGameSound(int soundType);
// Installs the player (an empty function removes it) and returns the one it replaces.
GameSoundPlayer SetGameSoundPlayer(GameSoundPlayer player);
