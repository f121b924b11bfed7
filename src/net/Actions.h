#pragma once
// The concrete match commands, one class per command id. Each constructor (match, tick) sets
// the id and fills the defaults the building side needs; a received command is made the same
// way and its payload then overwrites those fields.
#include <string>
#include <vector>

#include "net/ActionBase.h"
#include "world/SyncInfo.h"

// Limits on received payloads. Names are typed on an on-screen keyboard of at most a few dozen
// characters; a match has two sides of at most 16 characters each.
constexpr size_t kMaxActionNameLength = 64;
constexpr size_t kMaxActionSides = 16;
constexpr size_t kMaxActionCharacters = kMaxActionSides * 16;
constexpr uint16_t kMaxPlayerTypeValue = 3;  // kPlayerRemote

// Id 0: the joiner's version, name and country.
class ActionClientVersion : public ActionBase {
 public:
  ActionClientVersion(BaseGameState* gameState, int runAtTick);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  uint16_t mVersion = 0;
  int32_t mReserved = 0;
  std::string mPlayerName;
  std::string mCountryCode;
  uint8_t mReserved2 = 0;
};

// Id 2: the playground the host chose, and the player types the joiner must give the sides.
class ActionPlayground : public ActionBase {
 public:
  ActionPlayground(BaseGameState* gameState, int runAtTick);
  // The playground's name, and the sender's player types with local and remote exchanged.
  void SetPlaygroundFileContent(const std::string& playgroundName);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  std::string mPlaygroundName;
  std::vector<uint16_t> mPlayerTypes;
};

// Id 3: the host's answer to a different version, carrying its own.
class ActionNotSameVersion : public ActionBase {
 public:
  ActionNotSameVersion(BaseGameState* gameState, int runAtTick);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  uint16_t mVersion = 0;
};

// Id 7: the seed that makes both sides produce the same treasures.
class ActionInitTreasureManager : public ActionBase {
 public:
  ActionInitTreasureManager(BaseGameState* gameState, int runAtTick);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  uint32_t mSeed = 0;
};

// Id 8: the movement part of the current character.
class ActionSyncCurrentCharacter : public ActionBase {
 public:
  ActionSyncCurrentCharacter(BaseGameState* gameState, int runAtTick);
  void SetCharacterSyncInfo();
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  CharacterSyncInfo mCharacterSyncInfo;
};

// Id 9: every side's money and stock, then every character's movement part.
class ActionSyncAllCharacter : public ActionBase {
 public:
  ActionSyncAllCharacter(BaseGameState* gameState, int runAtTick);
  void SetAllCharacterSyncInfo();
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  std::vector<PlayerSyncInfo> mPlayerSyncInfos;
  std::vector<CharacterSyncInfo> mCharacterSyncInfos;

 protected:
  void ApplySyncInfos();
};

// Id 15: the weapon chosen for the current character.
class ActionChooseWeapon : public ActionBase {
 public:
  ActionChooseWeapon(BaseGameState* gameState, int runAtTick);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  uint16_t mWeaponType = 0;
};

// Id 16: the aim of the current character; the only command sent unreliably.
class ActionAdjustTarget : public ActionBase {
 public:
  ActionAdjustTarget(BaseGameState* gameState, int runAtTick);
  bool SendByReliable() override { return false; }
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  float mTargetX = 0.0f;
  float mTargetY = 0.0f;
  float mButtonPower = -1.0f;  // -1 while the power button is not in use
  uint8_t mUsingButtonPower = 0;
};

// Id 17: the snapshot of id 9, then the current character fires with the sent button power.
class ActionFire : public ActionSyncAllCharacter {
 public:
  ActionFire(BaseGameState* gameState, int runAtTick);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  float mButtonPower = -1.0f;  // -1 when the power button was not in use
};

// Id 26 (direct peer mode): the host's name and country.
class ActionWIFIServerReady : public ActionBase {
 public:
  ActionWIFIServerReady(BaseGameState* gameState, int runAtTick);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  std::string mPlayerName;
  std::string mCountryCode;
  int32_t mReserved = 0;
  uint8_t mReserved2 = 0;
};

// Id 30 (direct peer mode): the peer's device id.
class ActionWIFIDeviceIdACK : public ActionBase {
 public:
  ActionWIFIDeviceIdACK(BaseGameState* gameState, int runAtTick);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  std::string mDeviceId;
};

// Id 32: sent after the opening camera sweep; carries a reserved number and does nothing.
class ActionResendOpponentScore : public ActionBase {
 public:
  ActionResendOpponentScore(BaseGameState* gameState, int runAtTick);
  void DoAction() override {}
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  int32_t mReserved = 0;
};

// Id 33: where the sender's grenade exploded, in metres.
class ActionSetExplodePosition : public ActionBase {
 public:
  ActionSetExplodePosition(BaseGameState* gameState, int runAtTick);
  void DoAction() override;
  void DoSerialize(BinaryOutputStream* stream) override;
  bool DoDeserialize(BinaryInputStream* stream) override;

  float mX = 0.0f;
  float mY = 0.0f;
};

// Commands without a payload: each runs one match operation.
#define BRAK_PLAIN_ACTION(Class, id)                                                   \
  class Class : public ActionBase {                                                    \
   public:                                                                             \
    Class(BaseGameState* gameState, int runAtTick) : ActionBase(gameState, runAtTick) { \
      mType = id;                                                                      \
    }                                                                                  \
    void DoAction() override;                                                          \
  };
BRAK_PLAIN_ACTION(ActionServerPlaygroundChosen, kActionServerPlaygroundChosen)
BRAK_PLAIN_ACTION(ActionRefused, kActionRefused)
BRAK_PLAIN_ACTION(ActionClientReady, kActionClientReady)
BRAK_PLAIN_ACTION(ActionClientPlaygroundLoaded, kActionClientPlaygroundLoaded)
BRAK_PLAIN_ACTION(ActionWalkLeft, kActionWalkLeft)
BRAK_PLAIN_ACTION(ActionWalkRight, kActionWalkRight)
BRAK_PLAIN_ACTION(ActionJump, kActionJump)
BRAK_PLAIN_ACTION(ActionStop, kActionStop)
BRAK_PLAIN_ACTION(ActionStopJump, kActionStopJump)
BRAK_PLAIN_ACTION(ActionSwitchToNextPlayer, kActionSwitchToNextPlayer)
BRAK_PLAIN_ACTION(ActionResetTick, kActionResetTick)
BRAK_PLAIN_ACTION(ActionPause, kActionPause)
BRAK_PLAIN_ACTION(ActionResume, kActionResume)
BRAK_PLAIN_ACTION(ActionExitGame, kActionExitGame)
BRAK_PLAIN_ACTION(ActionServerChooingPlayground, kActionServerChooingPlayground)
BRAK_PLAIN_ACTION(ActionRetryCurrentPlayground, kActionRetryCurrentPlayground)
BRAK_PLAIN_ACTION(ActionResultDialogDisplayed, kActionResultDialogDisplayed)
BRAK_PLAIN_ACTION(ActionWIFIDeviceIdREQ, kActionWIFIDeviceIdREQ)
BRAK_PLAIN_ACTION(ActionSetRemoteFire, kActionSetRemoteFire)
#undef BRAK_PLAIN_ACTION
