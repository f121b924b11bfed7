#pragma once
// Do-nothing implementations of the match interface and of the menu controller, so that a test
// double overrides only what it looks at. Every operation of the real interfaces is here; the
// compiler says so when one is added.
#include <string>
#include <vector>

#include "app/BaseGameState.h"
#include "ui/IViewController.h"
#include "ui/ViewBase.h"
#include "world/PlaygroundInfo.h"
#include "world/RCPointer.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif

class StubMenu : public IViewController {
 public:
  void AddView(ViewType viewType) override {}
  void PopView(int count) override {}
  void ButtonClickedEvent(ButtonCommand command) override {}
  void GetIPString(std::string& ipStr) override {}
  int GetRemoteServerPort() override { return {}; }
  int GetLocalPort(bool bForClient) override { return {}; }
  void RefreshPlaygroundList() override {}
  void GetPlaygroundList(std::vector<std::string>& playgroundList, int& highlightItemIndex) override {}
  void PlaygroundFileChosen(int index, const std::string& playgroundName) override {}
  void PlaygroundFileChosen(int index) override {}
  void PlayChosenPlayground() override {}
  void GetChosenPlaygroundFileName(std::string& playgroundFileName) override {}
  void AppendPlaygroundFileName(const char* str) override {}
  void DeleteLastCharOfPlaygroundFileName() override {}
  int GetPlaygroundCount() override { return {}; }
  void EditRoomNameForCreate() override {}
  void EditRoomNameForJoin() override {}
  bool IsCreatingRoom() override { return {}; }
  void GetRoomName(std::string& roomName) override {}
  void AppendRoomName(const char* str) override {}
  void DeleteLastCharOfRoomName() override {}
  void SaveCreatingRoomName() override {}
  void SaveJoiningRoomName() override {}
  bool RoomNameIsValid() override { return {}; }
  void EditRoomPassword() override {}
  void GetRoomPassword(std::string& roomPassword) override {}
  void AppendRoomPassword(const char* str) override {}
  void DeleteLastCharOfRoomPassword() override {}
  bool RoomPasswordIsValid() override { return {}; }
  bool HasRemoteUserInfo() override { return {}; }
  void SetRemoteUserNameCountryCode(const char* remoteUserName, const char* remoteCountryCode) override {}
  void GetRemoteUserNameCountryCode(std::string& remoteUserName, std::string& countryCode) override {}
  void GetPlayersNameAndCountryCode(std::string& p1Name, std::string& p1CountryCode, std::string& p2Name, std::string& p2CountryCode) override {}
  void GetPlayerName(std::string& userName) override {}
  void SavePlayerName(const std::string& userName) override {}
  void StartGameServer(int socket, int gameServerPort) override {}
  void ConnectGameServer(int socket, int localPort, const char* gameServerIP, int gameServerPort) override {}
  int GetSocket() override { return {}; }
  void ShowDialog(const char* promptMessage, DialogType dialogType, ResultDialogImageType resultDialogImageType) override {}
  void DismissDialog() override {}
  bool DialogDisplayed() override { return {}; }
  void GetScrollScope(int& minVal, int& maxVal) override {}
  int GetScrollIndex() override { return {}; }
  void SetScrollIndex(int index) override {}
  void SetReplayGame() override {}
  void SetNextGame() override {}
  void TraingResult(bool bSuccess, int fireCount) override {}
  int GetLeaseFireCount(int levelIndex) override { return {}; }
  int GetCurrentFireCount() override { return {}; }
  int GetChooseIndex() override { return {}; }
  bool HasNextLevel() override { return {}; }
  GameType GetGameType() override { return static_cast<GameType>(0); }
  void SetGameType(GameType gameType) override {}
  int GetUnlockedIndex(GameType gameType) override { return {}; }
  bool IsRetryPlay() override { return {}; }
  float GetMusicVolumn() override { return {}; }
  void SetMusicVolumn(float volumn) override {}
  float GetSoundVolumn() override { return {}; }
  void SetSoundVolumn(float volumn) override {}
  bool IsRightHand() override { return {}; }
  void SetRightHand(bool bRightHand) override {}
  bool IsOrientationLeft() override { return {}; }
  void SetOrientationLeft(bool bLeftOrientation) override {}
  void SetCharacterCount(int count) override {}
  int GetCharacterCount() override { return {}; }
  void SetActiveCharacterCount(int count) override {}
  int GetActiveCharacterCount() override { return {}; }
};

// A match view: a view of the game screen whose controller is the given menu.
class StubMatch : public ViewBase, public BaseGameState {
 public:
  explicit StubMatch(IViewController* menu) : ViewBase(kViewGamePlay, menu) {}

  void RetryCurrentPlayground() override {}
  void ResetForRetry() override {}
  uint16_t GetVersion() override { return {}; }
  void CheckVersion(uint16_t remoteVersion) override {}
  void NotSameVersion(bool localNeedsUpdate) override {}
  void Refused() override {}
  void ClientReady() override {}
  void WIFIServerReady() override {}
  void ClientPlaygroundLoaded() override {}
  void WIFIAckDeviceId(const std::string& deviceId) override {}
  void WIFIMakeClient() override {}
  void WIFISendDeviceUID() override {}
  void GetPlayerTypeForRemote(std::vector<uint16_t>& playerTypes) override {}
  std::string& GetPlaygroundFileContent() override { return mPlaygroundFileContent; }
  ParsePlaygroundResult ParsePlayground(const std::string& playgroundText) override { return static_cast<ParsePlaygroundResult>(0); }
  bool IsCurrentCharacter(Character* character) override { return {}; }
  void SwitchToNextPlayer() override {}
  void AssignPlayerType() override {}
  void AssignPlayerTypeByRemote(const std::vector<uint16_t>& playerTypes) override {}
  void ResetTick() override {}
  void Pause() override {}
  void Resume() override {}
  void ExitGame() override {}
  void WalkLeft() override {}
  void WalkRight() override {}
  void Jump() override {}
  void Fire() override {}
  void Stop(bool stopAtOnce) override {}
  void StopJump() override {}
  bool CouldFire() override { return {}; }
  bool CurrentCharacterIsStable() override { return {}; }
  bool IsMoveBtnPressed() override { return {}; }
  void ServerChooingPlayground() override {}
  void ServerPlaygroundChosen() override {}
  void SetTargetForCurrentCharacter(float targetX, float targetY) override {}
  void GetTargetForCurrentCharacter(float& targetX, float& targetY) override {}
  void SetButtonPowerForCurrentCharacter(float power, bool usingButtonPower) override {}
  void GetButtonPowerForCurrentCharacter(float& power, bool& usingButtonPower) override {}
  void UpdateButtonPower() override {}
  void GetLastExplodePosition(float& x, float& y) override {}
  void SetSyncExplode(float x, float y) override {}
  void SetTargetForCurrentCharacterByAngleAndPower(float angle, float power) override {}
  void Home() override {}
  void FinalizeRestoreGame() override {}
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
  void SetWeaponType(WeaponType weaponType) override {}
  WeaponType CurrentWeaponType() override { return static_cast<WeaponType>(0); }
  void GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) override {}
  void AddBullet(BulletBase* bullet) override {}
  void AddBulletExplode(float x, float y, BulletBase* bullet) override {}
  void RepairBrick(float x, float y, float power) override {}
  void MoveCurrentCharacterTo(float x, float y) override {}
  void GameViewZoomIn() override {}
  void GameViewZoomOut() override {}
  float GetZoomScale() override { return {}; }
  float GetTargetLineZoomScale() override { return {}; }
  void WakupAllCharacters() override {}
  bool OutOfBoundary(float x, float y) override { return {}; }
  bool IsControlledByLocal() override { return {}; }
  void ScrollShowPlayground() override {}
  bool IsScrollShowPlayground() override { return {}; }
  void ResetCameraZoomScale() override {}
  void PositionToColRow(float x, float y, int& col, int& row) override {}
  bool ThereIsBrick(float x, float y) override { return {}; }
  bool CouldRepairBrick(float x, float y) override { return {}; }
  Character* GetCharacterByRect(float x, float y, float width, float height, Character* exceptedCharacter) override { return {}; }
  Brick* GetBrickAt(int col, int row) override { return {}; }
  void DestroyAllBricksOfBody(b2Body* body) override {}
  void PlayBrickHurtAnim(float x, float y) override {}
  void PlayBrickBreakAnim(float x, float y) override {}
  void PlayEffectAnim(EffectAnimType effectType, float x, float y) override {}
  void InitTreasureManager(uint32_t seed) override {}
  uint32_t GetTreasureRandomSeed() override { return {}; }
  bool IsTrainingGame() override { return {}; }
  WeaponType GetTrainingWeapon() override { return static_cast<WeaponType>(0); }
  void IncreaseFireCountForTraining() override {}
  bool IsArcadeGame() override { return {}; }
  bool Is1PlayerGunTrainingGame() override { return {}; }
  int GetCurrentCheckPointIndex() override { return {}; }
  void UpdateCheckPoints() override {}
  bool NeedToGetWeaponBox(WeaponType weaponType) override { return {}; }
  Character* GetCurrentCharacter() override { return {}; }
  Character* GetNextCharacter() override { return {}; }
  bool CouldSwitchCharacterForArcadeGame() override { return {}; }
  void InitResultDialogButtonStatus() override {}
  void RemoteResultDialogDisplayed() override {}
  RCPointer<PlaygroundInfo> CollectPlaygroundInfo(RCPointer<PlaygroundInfo>& playgroundInfo) override { return playgroundInfo; }
  void GetCharacterSyncInfo(CharacterSyncInfo& syncInfo) override {}
  void UpdateByCharacterSyncInfo(const CharacterSyncInfo& syncInfo) override {}
  void GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& syncInfos) override {}
  void UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& syncInfos, int& index) override {}
  void GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& syncInfos) override {}
  void UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& syncInfos, int& index) override {}
  void NetworkGameDisconnected(bool ending) override {}
  void CheckWeaponStatus() override {}
  void RemoteFire() override {}

  std::string mPlaygroundFileContent;
};

#if defined(__clang__)
#pragma clang diagnostic pop
#else
#pragma GCC diagnostic pop
#endif
