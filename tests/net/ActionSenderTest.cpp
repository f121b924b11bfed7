/*
 * Checks when commands made by the local match go out to the peer, and with which stamp and
 * payload. The sender reads its state from a FakeMatch and passes commands to a link that records
 * them as bytes, so the tests compare short logs such as 8@5, meaning type 8 with stamp 5.
 * Movement waits in a buffer while the move button is held or the character is unstable, whereas
 * commands that run at once pass it. The last test joins sender and queue to show that a command
 * from the peer is not echoed.
 */
#include "net/ActionSender.h"

#include <gtest/gtest.h>

#include <memory>

#include "FakeMatch.h"
#include "net/Actions.h"
#include "net/BinaryStream.h"

namespace {

// Stands in for the peer link: keeps what would have gone out, as bytes.
class RecordingLink : public IActionLink {
 public:
  struct Sent {
    ActionType type;
    int tick;
    bool reliable;
    std::vector<uint8_t> bytes;
  };

  bool IsConnected() override { return mConnected; }
  // The action is serialized during the call and only its bytes are kept, since the pointer stays
  // with the sender and may be gone by the time a test looks.
  void SendAction(ActionBase* action) override {
    BinaryOutputStream out;
    action->Serialize(&out);
    mSent.push_back({action->GetType(), action->GetRunAtTick(), action->SendByReliable(),
                     std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetLength())});
  }
  // "type@tick" of everything sent, in order.
  std::vector<std::string> Log() const {
    std::vector<std::string> log;
    for (const Sent& s : mSent) log.push_back(std::to_string(s.type) + "@" + std::to_string(s.tick));
    return log;
  }

  bool mConnected = true;
  std::vector<Sent> mSent;
};

class TestSender : public ActionSender {
 public:
  using ActionSender::ActionSender;
  // Replaces the sender's own answer, so a test can switch the start of a match on and off.
  bool IsStartingMatch() override { return mStartingMatch; }
  bool mStartingMatch = false;
};

// A match whose walking and stopping tell the peer the way the real match does: only when the
// call does not come from a queued command.
class SendingMatch : public FakeMatch {
 public:
  void WalkLeft() override {
    FakeMatch::WalkLeft();
    if (!mActionManager->IsRunningAction()) mSender->GenerateAndSendAction(kActionWalkLeft);
  }
  void Pause() override {
    FakeMatch::Pause();
    if (!mActionManager->IsRunningAction()) mSender->GenerateAndSendAction(kActionPause);
  }
  // Not owned. It must be set before the match walks or pauses outside a queued command, because
  // it is used without a null check.
  ActionSender* mSender = nullptr;
};

typedef std::vector<std::string> Log;

// The sender keeps working with match and link, so it is declared after them: it is built last and
// destroyed first.
struct SenderTest : ::testing::Test {
  FakeMatch match;
  RecordingLink link;
  TestSender sender{&match, &link};

  // Sets the tick that the sender stamps on the commands it generates next.
  void AtTick(int tick) { match.mQueue.SetCurrentTick(tick); }
};

}  // namespace

TEST_F(SenderTest, AWalkReachesThePeerOnlyOnceTheCharacterRests) {
  AtTick(5);
  match.mMoveButtonPressed = true;
  sender.GenerateAndSendAction(kActionWalkLeft);
  // The snapshot before the walk goes out at once; the walk itself waits.
  EXPECT_EQ(link.Log(), (Log{"8@5"}));
  EXPECT_EQ(sender.BufferedActionCount(), 1u);

  // While the button is held nothing more goes out, whatever joins the buffer.
  for (int tick = 6; tick < 20; ++tick) {
    AtTick(tick);
    sender.CheckActionsInBuffer();
  }
  AtTick(12);
  sender.GenerateAndSendAction(kActionChooseWeapon);
  AtTick(20);
  match.mMoveButtonPressed = false;
  // Releasing the button is not enough: the character must also have come to rest before the
  // buffer opens.
  match.mStable = false;  // still sliding
  sender.GenerateAndSendAction(kActionStop);
  sender.CheckActionsInBuffer();
  EXPECT_EQ(link.Log(), (Log{"8@5"}));

  match.mStable = true;
  sender.CheckActionsInBuffer();
  // Stamps are those of the moment each command was made, not of sending: the walk keeps 5 and the
  // weapon choice 12. Order is kept too, and the stop brings its own snapshot, 8@20, which waited
  // behind the walk.
  EXPECT_EQ(link.Log(), (Log{"8@5", "10@5", "15@12", "8@20", "13@20"}));
  EXPECT_EQ(sender.BufferedActionCount(), 0u);
}

// Tick 0 is the exception to the waiting rule: the jump leaves although the button is held.
TEST_F(SenderTest, MovementInTheFirstFrameOfATurnGoesOutAtOnce) {
  AtTick(0);
  match.mMoveButtonPressed = true;
  sender.GenerateAndSendAction(kActionJump);
  EXPECT_EQ(link.Log(), (Log{"8@0", "12@0"}));
}

TEST_F(SenderTest, CommandsThatRunAtOnceOvertakeABufferedWalk) {
  AtTick(9);
  match.mMoveButtonPressed = true;
  sender.GenerateAndSendAction(kActionWalkRight);
  sender.GenerateAndSendAction(kActionPause);
  sender.GenerateAndSendAction(kActionExitGame);
  // Pause and exit get stamp 0 despite the current tick 9, and they leave the waiting walk in the
  // buffer, to be sent later with its own stamp.
  EXPECT_EQ(link.Log(), (Log{"8@9", "20@0", "22@0"}));
  match.mMoveButtonPressed = false;
  sender.CheckActionsInBuffer();
  EXPECT_EQ(link.Log(), (Log{"8@9", "20@0", "22@0", "11@9"}));
}

TEST_F(SenderTest, StampsAndPayloadsAreTakenFromTheMatch) {
  AtTick(33);
  match.mSeed = 77;
  match.mWeapon = 8;
  match.mTargetX = 0.5f;
  match.mTargetY = -1.0f;
  match.mUsingButtonPower = true;
  match.mButtonPower = 0.25f;
  match.mPlayers = {PlayerSyncInfo(), PlayerSyncInfo()};
  match.mCharacters.assign(3, CharacterSyncInfo());
  // Hand-shake and control commands run at once on arrival; the rest carry the tick.
  for (ActionType type : {kActionClientVersion, kActionServerPlaygroundChosen, kActionNotSameVersion,
                          kActionRefused, kActionClientReady, kActionClientPlaygroundLoaded,
                          kActionInitTreasureManager, kActionResetTick, kActionPause, kActionResume,
                          kActionExitGame, kActionServerChooingPlayground, kActionWIFIServerReady,
                          kActionRetryCurrentPlayground, kActionResultDialogDisplayed}) {
    sender.GenerateAndSendAction(type);
    ASSERT_FALSE(link.mSent.empty());
    EXPECT_EQ(link.mSent.back().type, type);
    EXPECT_EQ(link.mSent.back().tick, 0) << type;
  }
  // Cleared so that the positions in mSent match the second list: 1 is the weapon, 2 the aim, 3
  // the shot. The casts further down depend on these positions.
  link.mSent.clear();
  for (ActionType type : {kActionResendOpponentScore, kActionChooseWeapon, kActionAdjustTarget,
                          kActionFire, kActionSetExplodePosition, kActionSetRemoteFire}) {
    sender.GenerateAndSendAction(type);
  }
  // The shot has no separate snapshot in front of it, because its own payload holds one.
  EXPECT_EQ(link.Log(), (Log{"32@33", "15@33", "16@33", "17@33", "33@33", "34@33"}));

  FakeMatch receiver;
  // Reads back the recorded bytes, so the values checked below have been through both writing and
  // reading.
  auto decode = [&](size_t i) {
    BinaryInputStream in(link.mSent[i].bytes.data(), static_cast<uint32_t>(link.mSent[i].bytes.size()));
    return std::unique_ptr<ActionBase>(ActionBase::ParseAction(&in, &receiver));
  };
  auto weapon = decode(1);
  EXPECT_EQ(static_cast<ActionChooseWeapon*>(weapon.get())->mWeaponType, 8);
  auto aim = decode(2);
  ActionAdjustTarget* adjust = static_cast<ActionAdjustTarget*>(aim.get());
  EXPECT_EQ(adjust->mTargetX, 0.5f);
  EXPECT_EQ(adjust->mTargetY, -1.0f);
  EXPECT_EQ(adjust->mButtonPower, 0.25f);
  EXPECT_EQ(adjust->mUsingButtonPower, 1);
  EXPECT_FALSE(link.mSent[2].reliable);
  auto fire = decode(3);
  ActionFire* shot = static_cast<ActionFire*>(fire.get());
  EXPECT_EQ(shot->mPlayerSyncInfos.size(), 2u);
  EXPECT_EQ(shot->mCharacterSyncInfos.size(), 3u);
  EXPECT_EQ(shot->mButtonPower, 0.25f);
}

TEST_F(SenderTest, ThePlaygroundCommandNamesTheChosenPlaygroundAndTheTypesForThePeer) {
  AtTick(4);
  match.mMenu.mChosenPlayground = "Castle 2";
  match.mRemoteTypes = {3, 0};
  sender.GenerateAndSendAction(kActionPlayground);
  EXPECT_EQ(sender.GetPlaygroundName(), "Castle 2");
  ASSERT_EQ(link.mSent.size(), 1u);
  EXPECT_EQ(link.mSent[0].tick, 0);
  // The name ends with a zero byte; then come the count 02 00 and the types 03 00 and 00 00.
  EXPECT_EQ(Hex(link.mSent[0].bytes.data(), link.mSent[0].bytes.size()),
            "00 00 00 02 00 00 00 00 43 61 73 74 6C 65 20 32 00 02 00 03 00 00 00");
}

// The full snapshot, type 9, precedes the switch. At the start of the match it is left out, and
// the switch is stamped 0 although the tick is still 250.
TEST_F(SenderTest, ATurnSwitchCarriesASnapshotExceptAtTheStartOfTheMatch) {
  AtTick(250);
  sender.GenerateAndSendAction(kActionSwitchToNextPlayer);
  EXPECT_EQ(link.Log(), (Log{"9@250", "18@250"}));
  link.mSent.clear();
  sender.mStartingMatch = true;
  sender.GenerateAndSendAction(kActionSwitchToNextPlayer);
  EXPECT_EQ(link.Log(), (Log{"18@0"}));
}

TEST_F(SenderTest, NothingIsSentUnlessTheNetworkMatchIsConnected) {
  AtTick(3);
  match.mMenu.mGameType = 9;  // two players on one machine
  sender.GenerateAndSendAction(kActionWalkLeft);
  sender.GenerateAndSendAction(kActionPause);
  match.mMenu.mGameType = kGameNetworkClient;
  link.mConnected = false;
  sender.GenerateAndSendAction(kActionPause);
  EXPECT_TRUE(link.mSent.empty());
  // Nothing may linger in the buffer either, or it would go out once a connection exists.
  EXPECT_EQ(sender.BufferedActionCount(), 0u);

  // A command handed over while the link is down is dropped, not kept.
  sender.SendAction(new ActionPause(&match, 0));
  link.mConnected = true;
  sender.CheckActionsInBuffer();
  EXPECT_TRUE(link.mSent.empty());
}

TEST_F(SenderTest, HeldBackCommandsCanBeDroppedUnsent) {
  AtTick(3);
  match.mMoveButtonPressed = true;
  sender.GenerateAndSendAction(kActionWalkLeft);
  sender.GenerateAndSendAction(kActionStop);
  // The walk, the stop's snapshot and the stop. The walk's own snapshot had already left, so it is
  // the one entry that remains in the log after the buffer is cleared.
  EXPECT_EQ(sender.BufferedActionCount(), 3u);
  sender.ClearActionsInBuffer();
  match.mMoveButtonPressed = false;
  sender.CheckActionsInBuffer();
  EXPECT_EQ(link.Log(), (Log{"8@3"}));
}

TEST(ActionSender, ACommandFromThePeerIsNeverSentBack) {
  SendingMatch match;
  RecordingLink link;
  ActionSender sender(&match, &link);
  match.mSender = &sender;
  match.mQueue.SetCurrentTick(0);

  // The peer's walk and pause run from the queue: the match walks and pauses, nothing goes out.
  for (const char* hex : {"00 00 00 0A 00 00 00 00", "00 00 00 14 00 00 00 00"}) {
    std::vector<uint8_t> bytes = Bytes(hex);
    BinaryInputStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // The parsed command goes straight to the queue, which owns it from here on.
    match.mQueue.AddAction(ActionBase::ParseAction(&in, &match));
  }
  // Both commands have stamp 0, so one update runs both, and the match sees IsRunningAction as
  // true in each call.
  match.mQueue.Update(0, false);
  EXPECT_EQ(match.mCalls, (Log{"WalkLeft", "Pause"}));
  EXPECT_TRUE(link.mSent.empty());
  EXPECT_EQ(sender.BufferedActionCount(), 0u);

  // The same operations from local input do tell the peer.
  match.WalkLeft();
  match.Pause();
  // The tick is still 0, so the walk follows its snapshot without waiting.
  EXPECT_EQ(link.Log(), (Log{"8@0", "10@0", "20@0"}));
}
