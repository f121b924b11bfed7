#pragma once
// What match commands, the command queue and the command sender need of the match and of the
// menu controller, in one place. The operations carry the names and signatures of the match
// interface (IGameStateCallback) and of the menu controller (IViewController); once those join
// the build, NetMatch becomes the match base (BaseGameState), NetMenu the menu controller, and
// MenuOf the match view's controller, and nothing else in this folder changes.
#include <cstdint>
#include <string>
#include <vector>

class ActionManager;
struct CharacterSyncInfo;
struct PlayerSyncInfo;
enum WeaponType : int;
enum ParsePlaygroundResult : int;

// The game types the commands and the sender look at (the menu's GameType values).
enum : int32_t {
  kNetGameNetworkServer = 10,
  kNetGameNetworkClient = 11,
  kNetGameWifiServer = 12,
  kNetGameWifiClient = 13,
};

class NetMenu {
 public:
  virtual ~NetMenu() {}
  virtual void GetChosenPlaygroundFileName(std::string& playgroundFileName) = 0;
  virtual void SetRemoteUserNameCountryCode(const char* remoteUserName,
                                            const char* remoteCountryCode) = 0;
  virtual void GetPlayersNameAndCountryCode(std::string& p1Name, std::string& p1CountryCode,
                                            std::string& p2Name, std::string& p2CountryCode) = 0;
  virtual int32_t GetGameType() = 0;
};

class NetMatch {
 public:
  virtual ~NetMatch() {}

  // Set-up, hand-shake and retry.
  virtual void RetryCurrentPlayground() = 0;
  virtual uint16_t GetVersion() = 0;
  virtual void CheckVersion(uint16_t remoteVersion) = 0;
  virtual void NotSameVersion(bool localNeedsUpdate) = 0;
  virtual void Refused() = 0;
  virtual void ClientReady() = 0;
  virtual void WIFIServerReady() = 0;
  virtual void ClientPlaygroundLoaded() = 0;
  virtual void WIFIAckDeviceId(const std::string& deviceId) = 0;
  virtual void WIFISendDeviceUID() = 0;
  virtual void GetPlayerTypeForRemote(std::vector<uint16_t>& playerTypes) = 0;
  virtual ParsePlaygroundResult ParsePlayground(const std::string& playgroundText) = 0;
  virtual void AssignPlayerTypeByRemote(const std::vector<uint16_t>& playerTypes) = 0;
  virtual void ServerChooingPlayground() = 0;
  virtual void ServerPlaygroundChosen() = 0;
  virtual void InitTreasureManager(uint32_t seed) = 0;
  virtual uint32_t GetTreasureRandomSeed() = 0;

  // Turns and control.
  virtual void SwitchToNextPlayer() = 0;
  virtual void ResetTick() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void ExitGame() = 0;
  virtual bool CurrentCharacterIsStable() = 0;
  virtual bool IsMoveBtnPressed() = 0;

  // Movement and firing.
  virtual void WalkLeft() = 0;
  virtual void WalkRight() = 0;
  virtual void Jump() = 0;
  virtual void Fire() = 0;
  virtual void Stop(bool stopAtOnce) = 0;
  virtual void StopJump() = 0;
  virtual void RemoteFire() = 0;

  // Aiming.
  virtual void SetTargetForCurrentCharacter(float targetX, float targetY) = 0;
  virtual void GetTargetForCurrentCharacter(float& targetX, float& targetY) = 0;
  virtual void SetButtonPowerForCurrentCharacter(float power, bool usingButtonPower) = 0;
  virtual void GetButtonPowerForCurrentCharacter(float& power, bool& usingButtonPower) = 0;
  virtual void GetLastExplodePosition(float& x, float& y) = 0;
  virtual void SetSyncExplode(float x, float y) = 0;

  // Weapons.
  virtual void WeaponGrenade() = 0;
  virtual void WeaponStick() = 0;
  virtual void WeaponCannon() = 0;
  virtual void WeaponGun() = 0;
  virtual void WeaponBrickCreator() = 0;
  virtual void WeaponPricklyBall() = 0;
  virtual void WeaponNail() = 0;
  virtual void WeaponHadouken() = 0;
  virtual void WeaponFood() = 0;
  virtual void WeaponBanana() = 0;
  virtual void WeaponWorm() = 0;
  virtual void WeaponShoryuken() = 0;
  virtual void WeaponBloodSucker() = 0;
  virtual void WeaponExchange() = 0;
  virtual WeaponType CurrentWeaponType() = 0;

  // Results.
  virtual void RemoteResultDialogDisplayed() = 0;

  // Snapshots.
  virtual void GetCharacterSyncInfo(CharacterSyncInfo& syncInfo) = 0;
  virtual void UpdateByCharacterSyncInfo(const CharacterSyncInfo& syncInfo) = 0;
  virtual void GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& syncInfos) = 0;
  virtual void UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& syncInfos,
                                            int& index) = 0;
  virtual void GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& syncInfos) = 0;
  virtual void UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& syncInfos,
                                         int& index) = 0;

  // The menu controller of the view this match is. Stands in for the view's GetController.
  virtual NetMenu* GetController() = 0;

  // The match's command queue, owned and filled in by the match.
  ActionManager* mActionManager = nullptr;
};

inline NetMenu* MenuOf(NetMatch* match) { return match ? match->GetController() : nullptr; }

// Reads a playground file (fileName in folder) into text; false, with text empty, when it cannot
// be read. Stands in for the playground manager's LoadPlaygroundFile.
bool LoadPlaygroundFileText(std::string& text, const std::string& fileName,
                            const std::string& folder);
