#pragma once
// A stand-in for the match in world tests: every operation of the match interface records its
// name and answers with a value the test can set (false, 0 or null by default). Arguments are
// not kept; a test that needs them overrides the operation.
#include <map>
#include <string>
#include <vector>

#include "app/BaseGameState.h"
#include "world/PlaygroundInfo.h"

class TestMatch : public BaseGameState {
 public:
  std::vector<std::string> mCalls;
  std::map<std::string, bool> mBool;
  std::map<std::string, int> mInt;
  std::map<std::string, float> mFloat;
  std::string mPlaygroundFileContent;
  Character* mResultGetCharacterByRect = nullptr;
  Brick* mResultGetBrickAt = nullptr;
  Character* mResultGetCurrentCharacter = nullptr;
  Character* mResultGetNextCharacter = nullptr;

  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& call : mCalls) n += call == name;
    return n;
  }

  void RetryCurrentPlayground() override {
    Record("RetryCurrentPlayground");
  }

  void ResetForRetry() override {
    Record("ResetForRetry");
  }

  uint16_t GetVersion() override {
    Record("GetVersion");
    return static_cast<uint16_t>(mInt["GetVersion"]);
  }

  void CheckVersion(uint16_t /*remoteVersion*/) override {
    Record("CheckVersion");
  }

  void NotSameVersion(bool /*localNeedsUpdate*/) override {
    Record("NotSameVersion");
  }

  void Refused() override {
    Record("Refused");
  }

  void ClientReady() override {
    Record("ClientReady");
  }

  void WIFIServerReady() override {
    Record("WIFIServerReady");
  }

  void ClientPlaygroundLoaded() override {
    Record("ClientPlaygroundLoaded");
  }

  void WIFIAckDeviceId(const std::string& /*deviceId*/) override {
    Record("WIFIAckDeviceId");
  }

  void WIFIMakeClient() override {
    Record("WIFIMakeClient");
  }

  void WIFISendDeviceUID() override {
    Record("WIFISendDeviceUID");
  }

  void GetPlayerTypeForRemote(std::vector<uint16_t>& /*playerTypes*/) override {
    Record("GetPlayerTypeForRemote");
  }

  std::string& GetPlaygroundFileContent() override {
    Record("GetPlaygroundFileContent");
    return mPlaygroundFileContent;
  }

  ParsePlaygroundResult ParsePlayground(const std::string& /*playgroundText*/) override {
    Record("ParsePlayground");
    return static_cast<ParsePlaygroundResult>(mInt["ParsePlayground"]);
  }

  bool IsCurrentCharacter(Character* /*character*/) override {
    Record("IsCurrentCharacter");
    return mBool["IsCurrentCharacter"];
  }

  void SwitchToNextPlayer() override {
    Record("SwitchToNextPlayer");
  }

  void AssignPlayerType() override {
    Record("AssignPlayerType");
  }

  void AssignPlayerTypeByRemote(const std::vector<uint16_t>& /*playerTypes*/) override {
    Record("AssignPlayerTypeByRemote");
  }

  void ResetTick() override {
    Record("ResetTick");
  }

  void Pause() override {
    Record("Pause");
  }

  void Resume() override {
    Record("Resume");
  }

  void ExitGame() override {
    Record("ExitGame");
  }

  void WalkLeft() override {
    Record("WalkLeft");
  }

  void WalkRight() override {
    Record("WalkRight");
  }

  void Jump() override {
    Record("Jump");
  }

  void Fire() override {
    Record("Fire");
  }

  void Stop(bool /*stopAtOnce*/) override {
    Record("Stop");
  }

  void StopJump() override {
    Record("StopJump");
  }

  bool CouldFire() override {
    Record("CouldFire");
    return mBool["CouldFire"];
  }

  bool CurrentCharacterIsStable() override {
    Record("CurrentCharacterIsStable");
    return mBool["CurrentCharacterIsStable"];
  }

  bool IsMoveBtnPressed() override {
    Record("IsMoveBtnPressed");
    return mBool["IsMoveBtnPressed"];
  }

  void ServerChooingPlayground() override {
    Record("ServerChooingPlayground");
  }

  void ServerPlaygroundChosen() override {
    Record("ServerPlaygroundChosen");
  }

  void SetTargetForCurrentCharacter(float /*targetX*/, float /*targetY*/) override {
    Record("SetTargetForCurrentCharacter");
  }

  void GetTargetForCurrentCharacter(float& /*targetX*/, float& /*targetY*/) override {
    Record("GetTargetForCurrentCharacter");
  }

  void SetButtonPowerForCurrentCharacter(float /*power*/, bool /*usingButtonPower*/) override {
    Record("SetButtonPowerForCurrentCharacter");
  }

  void GetButtonPowerForCurrentCharacter(float& /*power*/, bool& /*usingButtonPower*/) override {
    Record("GetButtonPowerForCurrentCharacter");
  }

  void UpdateButtonPower() override {
    Record("UpdateButtonPower");
  }

  void GetLastExplodePosition(float& /*x*/, float& /*y*/) override {
    Record("GetLastExplodePosition");
  }

  void SetSyncExplode(float /*x*/, float /*y*/) override {
    Record("SetSyncExplode");
  }

  void SetTargetForCurrentCharacterByAngleAndPower(float /*angle*/, float /*power*/) override {
    Record("SetTargetForCurrentCharacterByAngleAndPower");
  }

  void Home() override {
    Record("Home");
  }

  void FinalizeRestoreGame() override {
    Record("FinalizeRestoreGame");
  }

  void WeaponGrenade() override {
    Record("WeaponGrenade");
  }

  void WeaponStick() override {
    Record("WeaponStick");
  }

  void WeaponCannon() override {
    Record("WeaponCannon");
  }

  void WeaponGun() override {
    Record("WeaponGun");
  }

  void WeaponBrickCreator() override {
    Record("WeaponBrickCreator");
  }

  void WeaponPricklyBall() override {
    Record("WeaponPricklyBall");
  }

  void WeaponNail() override {
    Record("WeaponNail");
  }

  void WeaponHadouken() override {
    Record("WeaponHadouken");
  }

  void WeaponFood() override {
    Record("WeaponFood");
  }

  void WeaponBanana() override {
    Record("WeaponBanana");
  }

  void WeaponWorm() override {
    Record("WeaponWorm");
  }

  void WeaponShoryuken() override {
    Record("WeaponShoryuken");
  }

  void WeaponBloodSucker() override {
    Record("WeaponBloodSucker");
  }

  void WeaponExchange() override {
    Record("WeaponExchange");
  }

  void SetWeaponType(WeaponType /*weaponType*/) override {
    Record("SetWeaponType");
  }

  WeaponType CurrentWeaponType() override {
    Record("CurrentWeaponType");
    return static_cast<WeaponType>(mInt["CurrentWeaponType"]);
  }

  void GenerateBullet(BulletType /*bulletType*/, const AimInfo& /*aimInfo*/) override {
    Record("GenerateBullet");
  }

  void AddBullet(BulletBase* /*bullet*/) override {
    Record("AddBullet");
  }

  void AddBulletExplode(float /*x*/, float /*y*/, BulletBase* /*bullet*/) override {
    Record("AddBulletExplode");
  }

  void RepairBrick(float /*x*/, float /*y*/, float /*power*/) override {
    Record("RepairBrick");
  }

  void MoveCurrentCharacterTo(float /*x*/, float /*y*/) override {
    Record("MoveCurrentCharacterTo");
  }

  void GameViewZoomIn() override {
    Record("GameViewZoomIn");
  }

  void GameViewZoomOut() override {
    Record("GameViewZoomOut");
  }

  float GetZoomScale() override {
    Record("GetZoomScale");
    return mFloat["GetZoomScale"];
  }

  float GetTargetLineZoomScale() override {
    Record("GetTargetLineZoomScale");
    return mFloat["GetTargetLineZoomScale"];
  }

  void WakupAllCharacters() override {
    Record("WakupAllCharacters");
  }

  bool OutOfBoundary(float /*x*/, float /*y*/) override {
    Record("OutOfBoundary");
    return mBool["OutOfBoundary"];
  }

  bool IsControlledByLocal() override {
    Record("IsControlledByLocal");
    return mBool["IsControlledByLocal"];
  }

  void ScrollShowPlayground() override {
    Record("ScrollShowPlayground");
  }

  bool IsScrollShowPlayground() override {
    Record("IsScrollShowPlayground");
    return mBool["IsScrollShowPlayground"];
  }

  void ResetCameraZoomScale() override {
    Record("ResetCameraZoomScale");
  }

  void PositionToColRow(float /*x*/, float /*y*/, int& /*col*/, int& /*row*/) override {
    Record("PositionToColRow");
  }

  bool ThereIsBrick(float /*x*/, float /*y*/) override {
    Record("ThereIsBrick");
    return mBool["ThereIsBrick"];
  }

  bool CouldRepairBrick(float /*x*/, float /*y*/) override {
    Record("CouldRepairBrick");
    return mBool["CouldRepairBrick"];
  }

  Character* GetCharacterByRect(float /*x*/, float /*y*/, float /*width*/, float /*height*/, Character* /*exceptedCharacter*/) override {
    Record("GetCharacterByRect");
    return mResultGetCharacterByRect;
  }

  Brick* GetBrickAt(int /*col*/, int /*row*/) override {
    Record("GetBrickAt");
    return mResultGetBrickAt;
  }

  void DestroyAllBricksOfBody(b2Body* /*body*/) override {
    Record("DestroyAllBricksOfBody");
  }

  void PlayBrickHurtAnim(float /*x*/, float /*y*/) override {
    Record("PlayBrickHurtAnim");
  }

  void PlayBrickBreakAnim(float /*x*/, float /*y*/) override {
    Record("PlayBrickBreakAnim");
  }

  void PlayEffectAnim(EffectAnimType /*effectType*/, float /*x*/, float /*y*/) override {
    Record("PlayEffectAnim");
  }

  void InitTreasureManager(uint32_t /*seed*/) override {
    Record("InitTreasureManager");
  }

  uint32_t GetTreasureRandomSeed() override {
    Record("GetTreasureRandomSeed");
    return static_cast<uint32_t>(mInt["GetTreasureRandomSeed"]);
  }

  bool IsTrainingGame() override {
    Record("IsTrainingGame");
    return mBool["IsTrainingGame"];
  }

  WeaponType GetTrainingWeapon() override {
    Record("GetTrainingWeapon");
    return static_cast<WeaponType>(mInt["GetTrainingWeapon"]);
  }

  void IncreaseFireCountForTraining() override {
    Record("IncreaseFireCountForTraining");
  }

  bool IsArcadeGame() override {
    Record("IsArcadeGame");
    return mBool["IsArcadeGame"];
  }

  bool Is1PlayerGunTrainingGame() override {
    Record("Is1PlayerGunTrainingGame");
    return mBool["Is1PlayerGunTrainingGame"];
  }

  int GetCurrentCheckPointIndex() override {
    Record("GetCurrentCheckPointIndex");
    return static_cast<int>(mInt["GetCurrentCheckPointIndex"]);
  }

  void UpdateCheckPoints() override {
    Record("UpdateCheckPoints");
  }

  bool NeedToGetWeaponBox(WeaponType /*weaponType*/) override {
    Record("NeedToGetWeaponBox");
    return mBool["NeedToGetWeaponBox"];
  }

  Character* GetCurrentCharacter() override {
    Record("GetCurrentCharacter");
    return mResultGetCurrentCharacter;
  }

  Character* GetNextCharacter() override {
    Record("GetNextCharacter");
    return mResultGetNextCharacter;
  }

  bool CouldSwitchCharacterForArcadeGame() override {
    Record("CouldSwitchCharacterForArcadeGame");
    return mBool["CouldSwitchCharacterForArcadeGame"];
  }

  void InitResultDialogButtonStatus() override {
    Record("InitResultDialogButtonStatus");
  }

  void RemoteResultDialogDisplayed() override {
    Record("RemoteResultDialogDisplayed");
  }

  RCPointer<PlaygroundInfo> CollectPlaygroundInfo(RCPointer<PlaygroundInfo>& playgroundInfo) override {
    Record("CollectPlaygroundInfo");
    return playgroundInfo;
  }

  void GetCharacterSyncInfo(CharacterSyncInfo& /*syncInfo*/) override {
    Record("GetCharacterSyncInfo");
  }

  void UpdateByCharacterSyncInfo(const CharacterSyncInfo& /*syncInfo*/) override {
    Record("UpdateByCharacterSyncInfo");
  }

  void GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& /*syncInfos*/) override {
    Record("GetAllCharacterSyncInfo");
  }

  void UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& /*syncInfos*/, int& /*index*/) override {
    Record("UpdateAllByCharacterSyncInfo");
  }

  void GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& /*syncInfos*/) override {
    Record("GetAllPlayerSyncInfo");
  }

  void UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& /*syncInfos*/, int& /*index*/) override {
    Record("UpdateAllByPlayerSyncInfo");
  }

  void NetworkGameDisconnected(bool /*ending*/) override {
    Record("NetworkGameDisconnected");
  }

  void CheckWeaponStatus() override {
    Record("CheckWeaponStatus");
  }

  void RemoteFire() override {
    Record("RemoteFire");
  }

 protected:
  void Record(const char* name) { mCalls.push_back(name); }
};
