/*
 * Lets a test run commands against a match without a game world. Actions append text such as
 * "Stop(1)" to one ordered list, getters answer from fields the test sets beforehand, and sync
 * data that arrives is also stored whole in the mReceived fields. The menu writes to the match's
 * list through a pointer, so calls on both appear in one order. Two free functions turn bytes into
 * hex text and back.
 */
#pragma once
// A match and menu double for the command tests: every operation a command can run is written
// to a call log, and the values the commands read are plain fields.
#include <cstdio>
#include <string>
#include <vector>

#include "net/ActionManager.h"
#include "Stubs.h"
#include "world/SyncInfo.h"

class FakeMenu : public StubMenu {
 public:
  void GetChosenPlaygroundFileName(std::string& name) override { name = mChosenPlayground; }
  // The prefix tells menu entries from match entries in the shared log. mLog is used unchecked, so
  // it must be set before this call.
  void SetRemoteUserNameCountryCode(const char* name, const char* country) override {
    mLog->push_back("menu.SetRemoteUserNameCountryCode(" + std::string(name) + "," + country + ")");
  }
  void GetPlayersNameAndCountryCode(std::string& n1, std::string& c1, std::string& n2,
                                    std::string& c2) override {
    n1 = "PLAYER1";
    c1 = "NL";
    n2 = "PLAYER2";
    c2 = "--";
  }
  GameType GetGameType() override { return mGameType; }

  std::vector<std::string>* mLog = nullptr;
  std::string mChosenPlayground = "map1";
  GameType mGameType = kGameNetworkServer;
};

class FakeMatch : public StubMatch {
 public:
  // The base class gets the address of mMenu before that member is constructed, so the pointer may
  // be kept but not used until the members exist, as they do in this body.
  FakeMatch() : StubMatch(&mMenu) {
    mMenu.mLog = &mCalls;
    mActionManager = &mQueue;
  }

  void Call(const std::string& what) { mCalls.push_back(what); }
  // %g keeps up to six significant digits and drops trailing zeros: 1.0f gives "1", 0.25f gives
  // "0.25", 1234567.0f gives "1.23457e+06". Expected log texts must be written that way.
  static std::string F(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }

  void RetryCurrentPlayground() override { Call("RetryCurrentPlayground"); }
  uint16_t GetVersion() override { return mVersion; }
  void CheckVersion(uint16_t v) override { Call("CheckVersion(" + std::to_string(v) + ")"); }
  void NotSameVersion(bool b) override { Call(std::string("NotSameVersion(") + (b ? "1" : "0") + ")"); }
  void Refused() override { Call("Refused"); }
  void ClientReady() override { Call("ClientReady"); }
  void WIFIServerReady() override { Call("WIFIServerReady"); }
  void ClientPlaygroundLoaded() override { Call("ClientPlaygroundLoaded"); }
  void WIFIAckDeviceId(const std::string& id) override { Call("WIFIAckDeviceId(" + id + ")"); }
  void WIFISendDeviceUID() override { Call("WIFISendDeviceUID"); }
  void GetPlayerTypeForRemote(std::vector<uint16_t>& types) override { types = mRemoteTypes; }
  // Logs the length, not the text: 13 characters give ParsePlayground(13). The result is the value
  // 0 whatever the text holds.
  ParsePlaygroundResult ParsePlayground(const std::string& text) override {
    Call("ParsePlayground(" + std::to_string(text.size()) + ")");
    return static_cast<ParsePlaygroundResult>(0);
  }
  void AssignPlayerTypeByRemote(const std::vector<uint16_t>& types) override {
    std::string list;
    for (uint16_t t : types) list += (list.empty() ? "" : ",") + std::to_string(t);
    Call("AssignPlayerTypeByRemote(" + list + ")");
  }
  void ServerChooingPlayground() override { Call("ServerChooingPlayground"); }
  void ServerPlaygroundChosen() override { Call("ServerPlaygroundChosen"); }
  void InitTreasureManager(uint32_t seed) override { Call("InitTreasureManager(" + std::to_string(seed) + ")"); }
  uint32_t GetTreasureRandomSeed() override { return mSeed; }

  void SwitchToNextPlayer() override { Call("SwitchToNextPlayer"); }
  void ResetTick() override { Call("ResetTick"); }
  void Pause() override { Call("Pause"); }
  void Resume() override { Call("Resume"); }
  void ExitGame() override { Call("ExitGame"); }
  bool CurrentCharacterIsStable() override { return mStable; }
  bool IsMoveBtnPressed() override { return mMoveButtonPressed; }

  void WalkLeft() override { Call("WalkLeft"); }
  void WalkRight() override { Call("WalkRight"); }
  void Jump() override { Call("Jump"); }
  void Fire() override { Call("Fire"); }
  void Stop(bool atOnce) override { Call(std::string("Stop(") + (atOnce ? "1" : "0") + ")"); }
  void StopJump() override { Call("StopJump"); }
  void RemoteFire() override { Call("RemoteFire"); }

  void SetTargetForCurrentCharacter(float x, float y) override {
    Call("SetTarget(" + F(x) + "," + F(y) + ")");
  }
  void GetTargetForCurrentCharacter(float& x, float& y) override {
    x = mTargetX;
    y = mTargetY;
  }
  void SetButtonPowerForCurrentCharacter(float power, bool usingPower) override {
    Call("SetButtonPower(" + F(power) + "," + (usingPower ? "1" : "0") + ")");
  }
  void GetButtonPowerForCurrentCharacter(float& power, bool& usingPower) override {
    // Without button power the reported power is -1 whatever mButtonPower holds, so a test that
    // wants its value read must set both fields.
    power = mUsingButtonPower ? mButtonPower : -1.0f;
    usingPower = mUsingButtonPower;
  }
  void GetLastExplodePosition(float& x, float& y) override {
    x = mExplodeX;
    y = mExplodeY;
  }
  void SetSyncExplode(float x, float y) override { Call("SetSyncExplode(" + F(x) + "," + F(y) + ")"); }
  void SetTargetForCurrentCharacterByAngleAndPower(float angle, float power) override {
    Call("SetTargetByAngleAndPower(" + F(angle) + "," + F(power) + ")");
  }
  bool CouldFire() override { return mCouldFire; }

  void WeaponGrenade() override { Call("WeaponGrenade"); }
  void WeaponStick() override { Call("WeaponStick"); }
  void WeaponCannon() override { Call("WeaponCannon"); }
  void WeaponGun() override { Call("WeaponGun"); }
  void WeaponBrickCreator() override { Call("WeaponBrickCreator"); }
  void WeaponPricklyBall() override { Call("WeaponPricklyBall"); }
  void WeaponNail() override { Call("WeaponNail"); }
  void WeaponHadouken() override { Call("WeaponHadouken"); }
  void WeaponFood() override { Call("WeaponFood"); }
  void WeaponBanana() override { Call("WeaponBanana"); }
  void WeaponWorm() override { Call("WeaponWorm"); }
  void WeaponShoryuken() override { Call("WeaponShoryuken"); }
  void WeaponBloodSucker() override { Call("WeaponBloodSucker"); }
  void WeaponExchange() override { Call("WeaponExchange"); }
  WeaponType CurrentWeaponType() override { return static_cast<WeaponType>(mWeapon); }

  void RemoteResultDialogDisplayed() override { Call("RemoteResultDialogDisplayed"); }

  void GetCharacterSyncInfo(CharacterSyncInfo& info) override { info = mCurrent; }
  void UpdateByCharacterSyncInfo(const CharacterSyncInfo& info) override {
    Call("UpdateByCharacterSyncInfo");
    mReceivedCurrent = info;
  }
  // Appends and keeps what infos already holds, while GetPlayerTypeForRemote replaces its vector.
  // A caller that passes two entries with three in mCharacters gets five.
  void GetAllCharacterSyncInfo(std::vector<CharacterSyncInfo>& infos) override {
    infos.insert(infos.end(), mCharacters.begin(), mCharacters.end());
  }
  // index is logged as it comes in and not advanced, so the caller finds its own value in it
  // afterwards. The received list replaces the one from the call before.
  void UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& infos, int& index) override {
    Call("UpdateAllByCharacterSyncInfo(" + std::to_string(infos.size()) + "," + std::to_string(index) + ")");
    mReceivedCharacters = infos;
  }
  void GetAllPlayerSyncInfo(std::vector<PlayerSyncInfo>& infos) override {
    infos.insert(infos.end(), mPlayers.begin(), mPlayers.end());
  }
  void UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& infos, int& index) override {
    Call("UpdateAllByPlayerSyncInfo(" + std::to_string(infos.size()) + "," + std::to_string(index) + ")");
    mReceivedPlayers = infos;
  }

  // Declared before mMenu, so it is constructed earlier and destroyed later than the menu that
  // holds a pointer to it.
  std::vector<std::string> mCalls;
  FakeMenu mMenu;
  ActionManager mQueue;

  uint16_t mVersion = 11;
  uint32_t mSeed = 0;
  std::vector<uint16_t> mRemoteTypes;
  bool mStable = true;
  bool mCouldFire = true;
  bool mMoveButtonPressed = false;
  float mTargetX = 0.0f, mTargetY = 0.0f;
  float mButtonPower = 0.0f;
  bool mUsingButtonPower = false;
  float mExplodeX = 0.0f, mExplodeY = 0.0f;
  int mWeapon = 0;
  CharacterSyncInfo mCurrent;
  std::vector<CharacterSyncInfo> mCharacters;
  std::vector<PlayerSyncInfo> mPlayers;

  // Kept apart from the fields the getters read, so one match can send its state and take it back
  // without mixing the two.
  CharacterSyncInfo mReceivedCurrent;
  std::vector<CharacterSyncInfo> mReceivedCharacters;
  std::vector<PlayerSyncInfo> mReceivedPlayers;
};

// Hex text of bytes, "00 0f ..." for readable failures.
inline std::string Hex(const uint8_t* data, size_t size) {
  std::string text;
  char part[4];
  for (size_t i = 0; i < size; ++i) {
    // The digits are upper case, so expected texts must be too. Only the first byte goes without a
    // space, which leaves none at either end.
    std::snprintf(part, sizeof part, i ? " %02X" : "%02X", data[i]);
    text += part;
  }
  return text;
}

// Bytes from hex text such as "00 0F 02".
inline std::vector<uint8_t> Bytes(const std::string& hex) {
  std::vector<uint8_t> out;
  unsigned value;
  int used;
  const char* p = hex.c_str();
  // %x skips leading spaces and %n stores how far the scan got without counting in the return
  // value, so 1 means a number was read. For "00 0F 02" used is 2, 3 and 3; at the end, or at a
  // character that is no hex digit, the result is not 1 and the loop stops.
  while (std::sscanf(p, "%x%n", &value, &used) == 1) {
    // Only the low eight bits stay, so the bytes need spaces between them: "0102" is read as one
    // number and yields just 02.
    out.push_back(static_cast<uint8_t>(value));
    p += used;
  }
  return out;
}
