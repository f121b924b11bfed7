#pragma once
// The match interface: the only way in which the objects of a running match (bricks,
// characters, sides, projectiles, the projectile factory, match commands, the match manager,
// the command queue, the computer opponent and the saved-match record) reach the match. The
// match view implements it; world/NullMatch.h is the do-nothing one that doubles and the world
// built without a match derive from. The operations keep this order; the number in front of
// each is its slot.
//
// Records and objects of the world, the weapons and the match commands are only named here.
// The enumerations are declared with a fixed underlying type so that they can be named before
// their tables exist; their definitions must repeat ": int".
#include <cstdint>
#include <string>
#include <vector>

class b2Body;
class Brick;
class BulletBase;
class Character;
class PlaygroundInfo;
template <class T> class RCPointer;
struct AimInfo;
struct CharacterSyncInfo;
struct PlayerSyncInfo;

enum BulletType : int;
enum WeaponType : int;
enum EffectAnimType : int;
enum ParsePlaygroundResult : int;

class IGameStateCallback {
 public:
  virtual ~IGameStateCallback() {}

  // Set-up, hand-shake and retry.
  /*  0 */ virtual void RetryCurrentPlayground() = 0;
  /*  1 */ virtual void ResetForRetry() = 0;
  /*  2 */ virtual uint16_t GetVersion() = 0;
  /*  3 */ virtual void CheckVersion(uint16_t remoteVersion) = 0;
  /*  4 */ virtual void NotSameVersion(bool localNeedsUpdate) = 0;
  /*  5 */ virtual void Refused() = 0;
  /*  6 */ virtual void ClientReady() = 0;
  /*  7 */ virtual void WIFIServerReady() = 0;
  /*  8 */ virtual void ClientPlaygroundLoaded() = 0;
  /*  9 */ virtual void WIFIAckDeviceId(const std::string& deviceId) = 0;
  /* 10 */ virtual void WIFIMakeClient() = 0;
  /* 11 */ virtual void WIFISendDeviceUID() = 0;
  /* 12 */ virtual void GetPlayerTypeForRemote(std::vector<uint16_t>& playerTypes) = 0;
  /* 13 */ virtual std::string& GetPlaygroundFileContent() = 0;
  /* 14 */ virtual ParsePlaygroundResult ParsePlayground(const std::string& playgroundText) = 0;

  // Turns and control.
  /* 15 */ virtual bool IsCurrentCharacter(Character* character) = 0;
  /* 16 */ virtual void SwitchToNextPlayer() = 0;
  /* 17 */ virtual void AssignPlayerType() = 0;
  /* 18 */ virtual void AssignPlayerTypeByRemote(const std::vector<uint16_t>& playerTypes) = 0;
  /* 19 */ virtual void ResetTick() = 0;
  /* 20 */ virtual void Pause() = 0;
  /* 21 */ virtual void Resume() = 0;
  /* 22 */ virtual void ExitGame() = 0;

  // Movement, firing and the host's playground choice.
  /* 23 */ virtual void WalkLeft() = 0;
  /* 24 */ virtual void WalkRight() = 0;
  /* 25 */ virtual void Jump() = 0;
  /* 26 */ virtual void Fire() = 0;
  /* 27 */ virtual void Stop(bool stopAtOnce) = 0;
  /* 28 */ virtual void StopJump() = 0;
  /* 29 */ virtual bool CouldFire() = 0;
  /* 30 */ virtual bool CurrentCharacterIsStable() = 0;
  /* 31 */ virtual bool IsMoveBtnPressed() = 0;
  /* 32 */ virtual void ServerChooingPlayground() = 0;
  /* 33 */ virtual void ServerPlaygroundChosen() = 0;

  // Aiming.
  /* 34 */ virtual void SetTargetForCurrentCharacter(float targetX, float targetY) = 0;
  /* 35 */ virtual void GetTargetForCurrentCharacter(float& targetX, float& targetY) = 0;
  /* 36 */ virtual void SetButtonPowerForCurrentCharacter(float power, bool usingButtonPower) = 0;
  /* 37 */ virtual void GetButtonPowerForCurrentCharacter(float& power, bool& usingButtonPower) = 0;
  /* 38 */ virtual void UpdateButtonPower() = 0;
  /* 39 */ virtual void GetLastExplodePosition(float& x, float& y) = 0;
  /* 40 */ virtual void SetSyncExplode(float x, float y) = 0;
  /* 41 */ virtual void SetTargetForCurrentCharacterByAngleAndPower(float angle, float power) = 0;
  /* 42 */ virtual void Home() = 0;
  /* 43 */ virtual void FinalizeRestoreGame() = 0;

  // Weapons, firing and projectiles.
  /* 44 */ virtual void WeaponGrenade() = 0;
  /* 45 */ virtual void WeaponStick() = 0;
  /* 46 */ virtual void WeaponCannon() = 0;
  /* 47 */ virtual void WeaponGun() = 0;
  /* 48 */ virtual void WeaponBrickCreator() = 0;
  /* 49 */ virtual void WeaponPricklyBall() = 0;
  /* 50 */ virtual void WeaponNail() = 0;
  /* 51 */ virtual void WeaponHadouken() = 0;
  /* 52 */ virtual void WeaponFood() = 0;
  /* 53 */ virtual void WeaponBanana() = 0;
  /* 54 */ virtual void WeaponWorm() = 0;
  /* 55 */ virtual void WeaponShoryuken() = 0;
  /* 56 */ virtual void WeaponBloodSucker() = 0;
  /* 57 */ virtual void WeaponExchange() = 0;
  /* 58 */ virtual void SetWeaponType(WeaponType weaponType) = 0;
  /* 59 */ virtual WeaponType CurrentWeaponType() = 0;
  /* 60 */ virtual void GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) = 0;
  /* 61 */ virtual void AddBullet(BulletBase* bullet) = 0;
  /* 62 */ virtual void AddBulletExplode(float x, float y, BulletBase* bullet) = 0;
  /* 63 */ virtual void RepairBrick(float x, float y, float power) = 0;
  /* 64 */ virtual void MoveCurrentCharacterTo(float x, float y) = 0;

  // Camera and zoom.
  /* 65 */ virtual void GameViewZoomIn() = 0;
  /* 66 */ virtual void GameViewZoomOut() = 0;
  /* 67 */ virtual float GetZoomScale() = 0;
  /* 68 */ virtual float GetTargetLineZoomScale() = 0;

  // World queries and effects.
  /* 69 */ virtual void WakupAllCharacters() = 0;
  /* 70 */ virtual bool OutOfBoundary(float x, float y) = 0;
  /* 71 */ virtual bool IsControlledByLocal() = 0;
  /* 72 */ virtual void ScrollShowPlayground() = 0;
  /* 73 */ virtual bool IsScrollShowPlayground() = 0;
  /* 74 */ virtual void ResetCameraZoomScale() = 0;
  /* 75 */ virtual void PositionToColRow(float x, float y, int& col, int& row) = 0;
  /* 76 */ virtual bool ThereIsBrick(float x, float y) = 0;
  /* 77 */ virtual bool CouldRepairBrick(float x, float y) = 0;
  /* 78 */ virtual Character* GetCharacterByRect(float x, float y, float width, float height,
                                                 Character* exceptedCharacter) = 0;
  /* 79 */ virtual Brick* GetBrickAt(int col, int row) = 0;
  /* 80 */ virtual void DestroyAllBricksOfBody(b2Body* body) = 0;
  /* 81 */ virtual void PlayBrickHurtAnim(float x, float y) = 0;
  /* 82 */ virtual void PlayBrickBreakAnim(float x, float y) = 0;
  /* 83 */ virtual void PlayEffectAnim(EffectAnimType effectType, float x, float y) = 0;
  /* 84 */ virtual void InitTreasureManager(uint32_t seed) = 0;
  /* 85 */ virtual uint32_t GetTreasureRandomSeed() = 0;

  // Training and arcade.
  /* 86 */ virtual bool IsTrainingGame() = 0;
  /* 87 */ virtual WeaponType GetTrainingWeapon() = 0;
  /* 88 */ virtual void IncreaseFireCountForTraining() = 0;
  /* 89 */ virtual bool IsArcadeGame() = 0;
  /* 90 */ virtual bool Is1PlayerGunTrainingGame() = 0;
  /* 91 */ virtual int GetCurrentCheckPointIndex() = 0;
  /* 92 */ virtual void UpdateCheckPoints() = 0;
  /* 93 */ virtual bool NeedToGetWeaponBox(WeaponType weaponType) = 0;
  /* 94 */ virtual Character* GetCurrentCharacter() = 0;
  /* 95 */ virtual Character* GetNextCharacter() = 0;
  /* 96 */ virtual bool CouldSwitchCharacterForArcadeGame() = 0;

  // Results.
  /* 97 */ virtual void InitResultDialogButtonStatus() = 0;
  /* 98 */ virtual void RemoteResultDialogDisplayed() = 0;

  // Snapshots.
  /* 99 */ virtual RCPointer<PlaygroundInfo> CollectPlaygroundInfo(
      RCPointer<PlaygroundInfo>& playgroundInfo) = 0;
  /* 100 */ virtual void GetCharacterSyncInfo(CharacterSyncInfo& syncInfo) = 0;
  /* 101 */ virtual void UpdateByCharacterSyncInfo(const CharacterSyncInfo& syncInfo) = 0;
  /* 102 */ virtual void GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& syncInfos) = 0;
  /* 103 */ virtual void UpdateAllByCharacterSyncInfo(
      const std::vector<CharacterSyncInfo>& syncInfos, int& index) = 0;
  /* 104 */ virtual void GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& syncInfos) = 0;
  /* 105 */ virtual void UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& syncInfos,
                                                   int& index) = 0;
  /* 106 */ virtual void NetworkGameDisconnected(bool ending) = 0;
  /* 107 */ virtual void CheckWeaponStatus() = 0;
  /* 108 */ virtual void RemoteFire() = 0;
};
