#pragma once
// The sounds of the battle world (brick hits, footsteps, jumps, hurts, deaths...) by their
// number in the game's sound table. The world only names the sound; the application points the
// player at its sound manager (which checks whether sound is on), and tests record the numbers.
#include <functional>

// The numbers of the game's sound table that the world and the weapons play (the screens' button
// click is the widgets' own, kSoundButtonClick).
enum GameSoundNumber : int {
  kNoSound = -1,
  kSoundPricklyBallExplode = 1,
  // Taking a weapon.
  kSoundSwitchGrenade = 2,
  kSoundSwitchStick = 3,
  kSoundSwitchCannon = 4,
  kSoundSwitchGun = 5,
  kSoundSwitchBrickCreator = 6,
  kSoundSwitchHadouken = 9,
  kSoundSwitchShoryuken = 10,
  kSoundSwitchBloodSucker = 11,
  kSoundSwitchFood = 12,
  // Starting a fire animation.
  kSoundFireGrenade = 13,
  kSoundFireStick = 14,
  kSoundFireCannon = 15,
  kSoundFireGun = 16,
  kSoundFireBrickCreator = 17,
  kSoundFireExchange = 20,
  kSoundFireHadouken = 21,
  kSoundFireShoryuken = 22,
  kSoundFireBloodSucker = 23,
  kSoundFireFood = 24,
  // A projectile touching a brick.
  kSoundGrenadeHitsBrick = 25,
  kSoundStickHitsBrick = 26,
  kSoundCannonHitsBrick = 27,
  kSoundGunHitsBrick = 28,
  kSoundPricklyBallHitsBrick = 29,
  kSoundBananaHitsBrick = 30,
  kSoundNailHitsBrick = 31,
  kSoundWormEggHitsBrick = 32,
  kSoundTreasureHitsBrick = 33,
  // A projectile touching a character (the stick's also for a nail that hurts).
  kSoundGrenadeHitsCharacter = 34,
  kSoundStickHitsCharacter = 35,
  kSoundCannonHitsCharacter = 36,
  kSoundGunHitsCharacter = 37,
  kSoundPricklyBallHitsCharacter = 38,
  kSoundBananaHitsCharacter = 39,
  // Projectiles and pick-ups.
  kSoundBananaFlight = 40,
  kSoundWormWalk = 41,
  kSoundWormDie = 42,
  kSoundWeaponBoxPickUp = 43,
  kSoundTreasurePickUp = 44,
  // Characters.
  kSoundHurtExplode = 46,
  kSoundHurtStick = 47,
  kSoundHurtGun = 48,
  kSoundDieExplode = 50,
  kSoundDieStick = 51,
  kSoundDieGun = 52,
  // Bricks.
  kSoundBrickHurt = 54,
  kSoundBrickBreak = 55,
  // Characters.
  kSoundWalk = 56,
  kSoundJump = 57,
  kSoundLand = 58,
  kSoundHeal = 59,
  kSoundRescue = 60,
  kSoundRoar = 61,
  kSoundDance = 62,
  kSoundAngry = 63,
  // Bricks.
  kSoundSlidingStoneLands = 64,
};

using GameSoundPlayer = std::function<void(int soundType)>;

// Plays the sound through the installed player; nothing happens while none is installed.
void PlayGameSound(int soundType);
// Installs the player (an empty function removes it) and returns the one it replaces.
GameSoundPlayer SetGameSoundPlayer(GameSoundPlayer player);
