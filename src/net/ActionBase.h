#pragma once
// One match command: a numbered type, the command tick at which it may run (0: at once), a
// small payload, and the operation that applies it to the receiving match. Commands carry the
// computer opponent's moves through the match's command queue and a remote player's moves over
// the peer link, one command per packet:
//
//   offset 0  u32 type id, big-endian
//   offset 4  i32 runAtTick, little-endian
//   offset 8  payload, every number little-endian, strings ended by a 0 byte
//
// Decoding reads bytes from the other machine. A packet whose payload is short, whose numbers
// are not finite, whose indexes, counts or types are out of range, or whose strings are
// unterminated or too long yields no command at all.
#include <cstdint>

#include "engine/JConstants.h"
#include "net/MatchAccess.h"

class BinaryInputStream;
class BinaryOutputStream;

typedef int32_t ActionType;
enum : ActionType {
  kActionClientVersion = 0,
  kActionServerPlaygroundChosen = 1,
  kActionPlayground = 2,
  kActionNotSameVersion = 3,
  kActionRefused = 4,
  kActionClientReady = 5,
  kActionClientPlaygroundLoaded = 6,
  kActionInitTreasureManager = 7,
  kActionSyncCurrentCharacter = 8,
  kActionSyncAllCharacter = 9,
  kActionWalkLeft = 10,
  kActionWalkRight = 11,
  kActionJump = 12,
  kActionStop = 13,
  kActionStopJump = 14,
  kActionChooseWeapon = 15,
  kActionAdjustTarget = 16,
  kActionFire = 17,
  kActionSwitchToNextPlayer = 18,
  kActionResetTick = 19,
  kActionPause = 20,
  kActionResume = 21,
  kActionExitGame = 22,
  kActionServerChooingPlayground = 23,
  kActionAIFire = 24,  // the computer opponent's fire; local queue only, no wire form
  // 25 has no command
  kActionWIFIServerReady = 26,
  kActionRetryCurrentPlayground = 27,
  kActionResultDialogDisplayed = 28,
  kActionWIFIDeviceIdREQ = 29,
  kActionWIFIDeviceIdACK = 30,
  // 31 has no command
  kActionResendOpponentScore = 32,
  kActionSetExplodePosition = 33,
  kActionSetRemoteFire = 34,
  kActionTypeCount = 35,
};

// Movement commands (walk, jump, stop): held back by the sender until the character rests.
inline bool IsMovementAction(ActionType type) {
  return type >= kActionWalkLeft && type <= kActionStopJump;
}

// Received stamps beyond this many frames cannot belong to a real turn and are refused.
constexpr int32_t kMaxActionTick = 60 * 60 * kFramesPerSecond;  // an hour

class ActionBase {
 public:
  ActionBase(BaseGameState* gameState, int runAtTick) : mGameState(gameState), mRunAtTick(runAtTick) {}
  ActionBase(const ActionBase&) = delete;
  ActionBase& operator=(const ActionBase&) = delete;
  virtual ~ActionBase() {}

  // Whether the command may run at this command tick.
  virtual bool CouldRun(int currentTick) { return currentTick >= mRunAtTick; }
  virtual void Run(int currentTick);
  // Every command travels reliably but the aim updates.
  virtual bool SendByReliable() { return true; }
  // Applies the command to the match.
  virtual void DoAction() = 0;
  // Writes the payload; the base has none.
  virtual void DoSerialize(BinaryOutputStream* stream);
  // Reads and checks the payload; false when it is short or out of range. The base has none.
  virtual bool DoDeserialize(BinaryInputStream* stream);

  // A new command of the class of the id, made with (gameState, tick); null for ids without
  // one. The caller owns it.
  static ActionBase* GenerateAction(ActionType type, BaseGameState* gameState, int tick);
  // Decodes the one command a packet holds; null when the packet holds none that is whole and
  // in range. The caller owns the result.
  static ActionBase* ParseAction(BinaryInputStream* stream, BaseGameState* gameState);

  // Clears the stream and writes the header and the payload. False when the stream could not
  // hold all of it.
  bool Serialize(BinaryOutputStream* stream);
  // Reads the header and the payload; false when the packet is not whole and in range.
  bool Deserialize(BinaryInputStream* stream);

  ActionType GetType() const { return mType; }
  int GetRunAtTick() const { return mRunAtTick; }
  void SetRunAtTick(int tick) { mRunAtTick = tick; }
  BaseGameState* GetGameState() const { return mGameState; }

 protected:
  ActionType mType = -1;
  BaseGameState* mGameState;
  int mRunAtTick;
};
