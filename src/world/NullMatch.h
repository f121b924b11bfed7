#pragma once
// A match that does nothing: every operation of the match interface answers no, zero, null or
// nothing (the playground text it keeps, the snapshot it is handed), like the empty bodies of
// Box2D's listener classes. The doubles of the match in tests, benchmarks and fuzz targets, and
// the world built from a playground without its match, derive from it and override only what
// they use.
#include <cstdint>
#include <string>
#include <vector>

#include "app/BaseGameState.h"
#include "world/PlaygroundInfo.h"
#include "world/RCPointer.h"

class NullMatch : public BaseGameState {
 public:
  // Set-up, hand-shake and retry.
  void RetryCurrentPlayground() override {}
  void ResetForRetry() override {}
  uint16_t GetVersion() override { return 0; }
  void CheckVersion(uint16_t /*remoteVersion*/) override {}
  void NotSameVersion(bool /*localNeedsUpdate*/) override {}
  void Refused() override {}
  void ClientReady() override {}
  void WIFIServerReady() override {}
  void ClientPlaygroundLoaded() override {}
  void WIFIAckDeviceId(const std::string& /*deviceId*/) override {}
  void WIFIMakeClient() override {}
  void WIFISendDeviceUID() override {}
  void GetPlayerTypeForRemote(std::vector<uint16_t>& /*playerTypes*/) override {}
  std::string& GetPlaygroundFileContent() override { return mPlaygroundFileContent; }
  ParsePlaygroundResult ParsePlayground(const std::string& /*playgroundText*/) override {
    return static_cast<ParsePlaygroundResult>(0);
  }

  // Turns and control.
  bool IsCurrentCharacter(Character* /*character*/) override { return false; }
  void SwitchToNextPlayer() override {}
  void AssignPlayerType() override {}
  void AssignPlayerTypeByRemote(const std::vector<uint16_t>& /*playerTypes*/) override {}
  void ResetTick() override {}
  void Pause() override {}
  void Resume() override {}
  void ExitGame() override {}

  // Movement, firing and the host's playground choice.
  void WalkLeft() override {}
  void WalkRight() override {}
  void Jump() override {}
  void Fire() override {}
  void Stop(bool /*stopAtOnce*/) override {}
  void StopJump() override {}
  bool CouldFire() override { return false; }
  bool CurrentCharacterIsStable() override { return false; }
  bool IsMoveBtnPressed() override { return false; }
  void ServerChooingPlayground() override {}
  void ServerPlaygroundChosen() override {}

  // Aiming.
  void SetTargetForCurrentCharacter(float /*targetX*/, float /*targetY*/) override {}
  void GetTargetForCurrentCharacter(float& targetX, float& targetY) override { targetX = targetY = 0.0f; }
  void SetButtonPowerForCurrentCharacter(float /*power*/, bool /*usingButtonPower*/) override {}
  void GetButtonPowerForCurrentCharacter(float& power, bool& usingButtonPower) override {
    power = 0.0f;
    usingButtonPower = false;
  }
  void UpdateButtonPower() override {}
  void GetLastExplodePosition(float& x, float& y) override { x = y = 0.0f; }
  void SetSyncExplode(float /*x*/, float /*y*/) override {}
  void SetTargetForCurrentCharacterByAngleAndPower(float /*angle*/, float /*power*/) override {}
  void Home() override {}
  void FinalizeRestoreGame() override {}

  // Weapons, firing and projectiles.
  void WeaponGrenade() override {}
  void WeaponStick() override {}
  void WeaponCannon() override {}
  void WeaponGun() override {}
  void WeaponBrickCreator() override {}
  void WeaponPricklyBall() override {}
  void WeaponNail() override {}
  void WeaponHadouken() override {}
  void WeaponFood() override {}
  void WeaponBanana() override {}
  void WeaponWorm() override {}
  void WeaponShoryuken() override {}
  void WeaponBloodSucker() override {}
  void WeaponExchange() override {}
  void SetWeaponType(WeaponType /*weaponType*/) override {}
  WeaponType CurrentWeaponType() override { return static_cast<WeaponType>(0); }
  void GenerateBullet(BulletType /*bulletType*/, const AimInfo& /*aimInfo*/) override {}
  void AddBullet(BulletBase* /*bullet*/) override {}
  void AddBulletExplode(float /*x*/, float /*y*/, BulletBase* /*bullet*/) override {}
  void RepairBrick(float /*x*/, float /*y*/, float /*power*/) override {}
  void MoveCurrentCharacterTo(float /*x*/, float /*y*/) override {}

  // Camera and zoom.
  void GameViewZoomIn() override {}
  void GameViewZoomOut() override {}
  float GetZoomScale() override { return 0.0f; }
  float GetTargetLineZoomScale() override { return 0.0f; }

  // World queries and effects.
  void WakupAllCharacters() override {}
  bool OutOfBoundary(float /*x*/, float /*y*/) override { return false; }
  bool IsControlledByLocal() override { return false; }
  void ScrollShowPlayground() override {}
  bool IsScrollShowPlayground() override { return false; }
  void ResetCameraZoomScale() override {}
  void PositionToColRow(float /*x*/, float /*y*/, int& col, int& row) override { col = row = 0; }
  bool ThereIsBrick(float /*x*/, float /*y*/) override { return false; }
  bool CouldRepairBrick(float /*x*/, float /*y*/) override { return false; }
  Character* GetCharacterByRect(float /*x*/, float /*y*/, float /*width*/, float /*height*/,
                                Character* /*exceptedCharacter*/) override {
    return nullptr;
  }
  Brick* GetBrickAt(int /*col*/, int /*row*/) override { return nullptr; }
  void DestroyAllBricksOfBody(b2Body* /*body*/) override {}
  void PlayBrickHurtAnim(float /*x*/, float /*y*/) override {}
  void PlayBrickBreakAnim(float /*x*/, float /*y*/) override {}
  void PlayEffectAnim(EffectAnimType /*effectType*/, float /*x*/, float /*y*/) override {}
  void InitTreasureManager(uint32_t /*seed*/) override {}
  uint32_t GetTreasureRandomSeed() override { return 0; }

  // Training and arcade.
  bool IsTrainingGame() override { return false; }
  WeaponType GetTrainingWeapon() override { return static_cast<WeaponType>(0); }
  void IncreaseFireCountForTraining() override {}
  bool IsArcadeGame() override { return false; }
  bool Is1PlayerGunTrainingGame() override { return false; }
  int GetCurrentCheckPointIndex() override { return 0; }
  void UpdateCheckPoints() override {}
  bool NeedToGetWeaponBox(WeaponType /*weaponType*/) override { return false; }
  Character* GetCurrentCharacter() override { return nullptr; }
  Character* GetNextCharacter() override { return nullptr; }
  bool CouldSwitchCharacterForArcadeGame() override { return false; }

  // Results.
  void InitResultDialogButtonStatus() override {}
  void RemoteResultDialogDisplayed() override {}

  // Snapshots.
  RCPointer<PlaygroundInfo> CollectPlaygroundInfo(RCPointer<PlaygroundInfo>& playgroundInfo) override {
    return playgroundInfo;
  }
  void GetCharacterSyncInfo(CharacterSyncInfo& /*syncInfo*/) override {}
  void UpdateByCharacterSyncInfo(const CharacterSyncInfo& /*syncInfo*/) override {}
  void GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& /*syncInfos*/) override {}
  void UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& /*syncInfos*/,
                                    int& /*index*/) override {}
  void GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& /*syncInfos*/) override {}
  void UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& /*syncInfos*/, int& /*index*/) override {}
  void NetworkGameDisconnected(bool /*ending*/) override {}
  void CheckWeaponStatus() override {}
  void RemoteFire() override {}

  // The text GetPlaygroundFileContent gives.
  std::string mPlaygroundFileContent;
};
