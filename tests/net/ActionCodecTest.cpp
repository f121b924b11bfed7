/*
 * Checks the byte form of the commands two players' games exchange: a 4-byte id with its high byte
 * first, a 4-byte tick with its low byte first, then the command's own payload. A table pairs
 * filled-in commands with their exact bytes and with the calls that running them makes on a
 * FakeMatch, and one loop drives both directions from it. The remaining tests cover snapshots, the
 * set of known ids, defaults read from the match at construction, packets that must give no
 * command, and the computer player's commands. Encode and Decode translate between commands and
 * spaced hex text, so expectations and failures are readable as bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "FakeMatch.h"
#include "ai/AIActions.h"
#include "net/Actions.h"
#include "net/BinaryStream.h"
#include "support/Scratch.h"

namespace {

// Fields that travel and fields that stay behind both hold non-zero values here. With zeros, a
// record that dropped a field or carried one too many could still compare equal.
CharacterSyncInfo Mover() {
  CharacterSyncInfo info;
  info.mLife = 100.0f;
  info.mTargetX = 0.5f;
  info.mTargetY = -0.25f;
  info.mFacingLeft = 1;
  info.mPositionX = 3.2f;
  info.mPositionY = 1.6f;
  info.mAsleep = 1;
  // Not part of the reduced record: must not travel.
  info.mWeapon = 5;
  info.mShotsLeft = 3;
  info.mTurnTicksLeft = 99;
  return info;
}

const char* const kMoverHex =
    "00 00 C8 42 00 00 00 3F 00 00 80 BE 01 CD CC 4C 40 CD CC CC 3F 00 01 00 00 00 00 00 00 00 00";

PlayerSyncInfo Side() {
  PlayerSyncInfo info;
  info.mMoney = 150;
  info.mAmmunition[1] = 2;
  return info;
}

// Side() as 60 bytes: money 150 is 96 00 00 00, and the 02 at offset 8 is mAmmunition[1], behind
// the four zero bytes of entry 0.
const char* const kSideHex =
    "96 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00";

// A refused Serialize is reported as a test failure here, yet the bytes written so far are still
// returned, so the caller's comparison shows how far it got.
std::string Encode(ActionBase& action) {
  BinaryOutputStream out;
  EXPECT_TRUE(action.Serialize(&out));
  return Hex(out.GetBuffer(), out.GetLength());
}

// ParseAction hands over a raw pointer that the caller must delete, hence the wrapper. A null
// result means the bytes were refused. The command acts on the given match when run, so the match
// has to outlive it; the tests declare the match first.
std::unique_ptr<ActionBase> Decode(const std::vector<uint8_t>& bytes, BaseGameState* match) {
  BinaryInputStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
  return std::unique_ptr<ActionBase>(ActionBase::ParseAction(&in, match));
}

std::unique_ptr<ActionBase> Decode(const std::string& hex, BaseGameState* match) {
  return Decode(Bytes(hex), match);
}

struct CommandCase {
  ActionType type;
  int tick;
  std::function<void(ActionBase*)> fill;  // the payload, as the sender sets it
  // The whole packet, header included. It is compared as text with the output of Hex, so it must
  // keep the same upper-case digits and single spaces.
  std::string hex;
  std::vector<std::string> effect;  // what the receiving match is told
};

// Lets the table hold fillers for different command classes in one function type. The cast is
// unchecked: T must be the class that GenerateAction builds for the type in the same row, or the
// filler writes through a wrong pointer.
template <class T>
std::function<void(ActionBase*)> Fill(std::function<void(T*)> f) {
  return [f](ActionBase* a) { f(static_cast<T*>(a)); };
}

const auto kNone = [](ActionBase*) {};

// One row for each id the factory knows, 32 in all, so a new command needs a new row as well as a
// change in the id test below. The row for kActionChooseWeapon shows the two byte orders: id 15 is
// 00 00 00 0F, while tick 0x102 is 02 01 00 00. Its weapon type 3 follows as the two bytes 03 00.
std::vector<CommandCase> Cases() {
  // Each list is preceded by a 2-byte count, low byte first, so 01 00 announces one side and,
  // after its 60 bytes, another 01 00 announces one character.
  std::string syncAllPayload = std::string("01 00 ") + kSideHex + " 01 00 " + kMoverHex;
  auto fillSyncAll = [](ActionSyncAllCharacter* a) {
    a->mPlayerSyncInfos = {Side()};
    a->mCharacterSyncInfos = {Mover()};
  };
  std::vector<std::string> syncAllEffect = {"UpdateAllByPlayerSyncInfo(1,0)",
                                            "UpdateAllByCharacterSyncInfo(1,0)"};
  // A fire command carries the full snapshot in front of its power. The receiving match is
  // therefore brought up to date first and fires afterwards, and this order is part of the
  // expectation.
  std::vector<std::string> fireEffect = syncAllEffect;
  fireEffect.push_back("Fire");
  fireEffect.push_back("SetButtonPower(0.5,0)");
  return {
      {kActionClientVersion, 0,
       Fill<ActionClientVersion>([](ActionClientVersion* a) {
         a->mVersion = 11;
         a->mPlayerName = "PLAYER2";
         a->mCountryCode = "--";
       }),
       "00 00 00 00 00 00 00 00 0B 00 00 00 00 00 50 4C 41 59 45 52 32 00 2D 2D 00 00",
       {"CheckVersion(11)", "menu.SetRemoteUserNameCountryCode(PLAYER2,--)"}},
      {kActionServerPlaygroundChosen, 0, kNone, "00 00 00 01 00 00 00 00", {"ServerPlaygroundChosen"}},
      {kActionPlayground, 0,
       Fill<ActionPlayground>([](ActionPlayground* a) {
         a->mPlaygroundName = "map1";
         a->mPlayerTypes = {3, 0};
       }),
       "00 00 00 02 00 00 00 00 6D 61 70 31 00 02 00 03 00 00 00",
       {"ParsePlayground(0)", "AssignPlayerTypeByRemote(3,0)", "ClientReady"}},
      {kActionNotSameVersion, 0, Fill<ActionNotSameVersion>([](ActionNotSameVersion* a) { a->mVersion = 12; }),
       "00 00 00 03 00 00 00 00 0C 00", {"NotSameVersion(1)"}},
      {kActionRefused, 0, kNone, "00 00 00 04 00 00 00 00", {"Refused"}},
      {kActionClientReady, 0, kNone, "00 00 00 05 00 00 00 00", {"ClientReady"}},
      {kActionClientPlaygroundLoaded, 0, kNone, "00 00 00 06 00 00 00 00", {"ClientPlaygroundLoaded"}},
      {kActionInitTreasureManager, 0,
       Fill<ActionInitTreasureManager>([](ActionInitTreasureManager* a) { a->mSeed = 0x12345678; }),
       "00 00 00 07 00 00 00 00 78 56 34 12", {"InitTreasureManager(305419896)"}},
      {kActionSyncCurrentCharacter, 30,
       Fill<ActionSyncCurrentCharacter>([](ActionSyncCurrentCharacter* a) { a->mCharacterSyncInfo = Mover(); }),
       std::string("00 00 00 08 1E 00 00 00 ") + kMoverHex, {"UpdateByCharacterSyncInfo"}},
      {kActionSyncAllCharacter, 40, Fill<ActionSyncAllCharacter>(fillSyncAll),
       "00 00 00 09 28 00 00 00 " + syncAllPayload, syncAllEffect},
      {kActionWalkLeft, 5, kNone, "00 00 00 0A 05 00 00 00", {"WalkLeft"}},
      {kActionWalkRight, 5, kNone, "00 00 00 0B 05 00 00 00", {"WalkRight"}},
      {kActionJump, 5, kNone, "00 00 00 0C 05 00 00 00", {"Jump"}},
      {kActionStop, 5, kNone, "00 00 00 0D 05 00 00 00", {"Stop(0)"}},
      {kActionStopJump, 5, kNone, "00 00 00 0E 05 00 00 00", {"StopJump"}},
      {kActionChooseWeapon, 0x102, Fill<ActionChooseWeapon>([](ActionChooseWeapon* a) { a->mWeaponType = 3; }),
       "00 00 00 0F 02 01 00 00 03 00", {"WeaponGun"}},
      {kActionAdjustTarget, 5,
       Fill<ActionAdjustTarget>([](ActionAdjustTarget* a) {
         a->mTargetX = 1.0f;
         a->mTargetY = -0.5f;
         a->mButtonPower = -1.0f;
         a->mUsingButtonPower = 0;
       }),
       "00 00 00 10 05 00 00 00 00 00 80 3F 00 00 00 BF 00 00 80 BF 00",
       {"SetTarget(1,-0.5)", "SetButtonPower(-1,0)"}},
      {kActionFire, 41,
       Fill<ActionFire>([fillSyncAll](ActionFire* a) {
         fillSyncAll(a);
         a->mButtonPower = 0.5f;
       }),
       "00 00 00 11 29 00 00 00 " + syncAllPayload + " 00 00 00 3F", fireEffect},
      {kActionSwitchToNextPlayer, 0, kNone, "00 00 00 12 00 00 00 00", {"SwitchToNextPlayer"}},
      {kActionResetTick, 0, kNone, "00 00 00 13 00 00 00 00", {"ResetTick"}},
      {kActionPause, 0, kNone, "00 00 00 14 00 00 00 00", {"Pause"}},
      {kActionResume, 0, kNone, "00 00 00 15 00 00 00 00", {"Resume"}},
      {kActionExitGame, 0, kNone, "00 00 00 16 00 00 00 00", {"ExitGame"}},
      {kActionServerChooingPlayground, 0, kNone, "00 00 00 17 00 00 00 00", {"ServerChooingPlayground"}},
      {kActionWIFIServerReady, 0,
       Fill<ActionWIFIServerReady>([](ActionWIFIServerReady* a) {
         a->mPlayerName = "HOST";
         a->mCountryCode = "NL";
       }),
       "00 00 00 1A 00 00 00 00 48 4F 53 54 00 4E 4C 00 00 00 00 00 00",
       {"WIFIServerReady", "menu.SetRemoteUserNameCountryCode(HOST,NL)"}},
      {kActionRetryCurrentPlayground, 0, kNone, "00 00 00 1B 00 00 00 00", {"RetryCurrentPlayground"}},
      {kActionResultDialogDisplayed, 0, kNone, "00 00 00 1C 00 00 00 00", {"RemoteResultDialogDisplayed"}},
      {kActionWIFIDeviceIdREQ, 0, kNone, "00 00 00 1D 00 00 00 00", {"WIFISendDeviceUID"}},
      {kActionWIFIDeviceIdACK, 0,
       Fill<ActionWIFIDeviceIdACK>([](ActionWIFIDeviceIdACK* a) { a->mDeviceId = "dev1"; }),
       "00 00 00 1E 00 00 00 00 64 65 76 31 00", {"WIFIAckDeviceId(dev1)"}},
      {kActionResendOpponentScore, 7, kNone, "00 00 00 20 07 00 00 00 00 00 00 00", {}},
      {kActionSetExplodePosition, 16,
       Fill<ActionSetExplodePosition>([](ActionSetExplodePosition* a) {
         a->mX = 1.5f;
         a->mY = 2.0f;
       }),
       "00 00 00 21 10 00 00 00 00 00 C0 3F 00 00 00 40", {"SetSyncExplode(1.5,2)"}},
      {kActionSetRemoteFire, 9, kNone, "00 00 00 22 09 00 00 00", {"RemoteFire"}},
  };
}

}  // namespace

// Decoding starts from the table's hex and not from the bytes just encoded; otherwise an error
// made the same way in both directions would cancel out. Equality is judged by encoding the
// decoded command again and by the calls it makes, which needs no comparison operator on the
// command classes.
TEST(ActionCodec, EveryCommandHasItsExactBytesAndDecodesToAnEqualCommand) {
  for (const CommandCase& c : Cases()) {
    SCOPED_TRACE("command " + std::to_string(c.type));
    FakeMatch sender;
    std::unique_ptr<ActionBase> action(ActionBase::GenerateAction(c.type, &sender, c.tick));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->GetType(), c.type);
    c.fill(action.get());
    EXPECT_EQ(Encode(*action), c.hex);

    // A separate match receives the command, so calls made while the sender's command was built
    // cannot show up among the effects.
    FakeMatch receiver;
    std::unique_ptr<ActionBase> decoded = Decode(c.hex, &receiver);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetType(), c.type);
    EXPECT_EQ(decoded->GetRunAtTick(), c.tick);
    EXPECT_EQ(Encode(*decoded), c.hex);
    decoded->Run(c.tick);
    EXPECT_EQ(receiver.mCalls, c.effect);
  }
}

TEST(ActionCodec, SnapshotsArriveAsPositionOnlyRecords) {
  FakeMatch receiver;
  std::unique_ptr<ActionBase> sync =
      Decode(std::string("00 00 00 08 1E 00 00 00 ") + kMoverHex, &receiver);
  ASSERT_TRUE(sync);
  sync->Run(30);
  // What the receiver should see of Mover(): fields outside the record come back as zero, and
  // mPositionOnly is set to mark that they were not sent. A receiver can thus tell an unsent
  // weapon from a real weapon 0.
  CharacterSyncInfo expected = Mover();
  expected.mWeapon = 0;
  expected.mShotsLeft = 0;
  expected.mTurnTicksLeft = 0;
  expected.mPositionOnly = 1;
  EXPECT_EQ(receiver.mReceivedCurrent, expected);

  FakeMatch sender;
  // Two sides and six characters exercise the lists with more than one entry, which the table's
  // rows do not do.
  sender.mPlayers = {Side(), Side()};
  sender.mCharacters.assign(6, Mover());
  ActionFire fire(&sender, 3);
  fire.SetAllCharacterSyncInfo();
  ActionSyncAllCharacter syncAll(&sender, 3);
  syncAll.SetAllCharacterSyncInfo();
  BinaryOutputStream out;
  syncAll.Serialize(&out);
  // Header 8, side count 2, two sides of 60 bytes, character count 2, six characters of 31 bytes:
  // 318 bytes in all.
  EXPECT_EQ(out.GetLength(), 8u + 2 + 120 + 2 + 186);
  // The same stream is used again, and the length expected next is that of the fire command alone:
  // 8 + 310 for the snapshot + 4 for the power = 322. Serialize must therefore start the stream
  // afresh and not append to the 318 bytes already there.
  fire.Serialize(&out);
  EXPECT_EQ(out.GetLength(), 8u + 314);
  std::unique_ptr<ActionBase> decoded =
      Decode(std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetLength()), &receiver);
  ASSERT_TRUE(decoded);
  decoded->Run(3);
  EXPECT_EQ(receiver.mReceivedPlayers.size(), 2u);
  ASSERT_EQ(receiver.mReceivedCharacters.size(), 6u);
  // The last record is the telling one: a wrong size for any record before it would shift its
  // bytes.
  EXPECT_EQ(receiver.mReceivedCharacters[5], expected);
}

TEST(ActionCodec, FactoryKnowsExactlyTheWireCommands) {
  FakeMatch match;
  for (int id = -1; id <= 40; ++id) {
    SCOPED_TRACE(id);
    std::unique_ptr<ActionBase> action(ActionBase::GenerateAction(id, &match, 12));
    // Ids 24, 25 and 31 are gaps inside the range. The loop also steps outside it on both sides,
    // from -1 up to 40, where the factory must return null.
    bool expected = id >= 0 && id <= 34 && id != 24 && id != 25 && id != 31;
    ASSERT_EQ(action != nullptr, expected);
    if (!action) continue;
    EXPECT_EQ(action->GetType(), id);
    EXPECT_EQ(action->GetRunAtTick(), 12);
    // Aiming is the one command that may travel unreliably.
    EXPECT_EQ(action->SendByReliable(), id != kActionAdjustTarget);
    // A stamp is the earliest tick: with 12 the command is refused at 11 and allowed at 12.
    EXPECT_EQ(action->CouldRun(11), false);
    EXPECT_EQ(action->CouldRun(12), true);
  }
}

// The constructors read the match when they run, so each setting must be made before the command
// that should pick it up. That is why the game type changes between the joining and the hosting
// command, giving PLAYER2 and then PLAYER1.
TEST(ActionCodec, ConstructorsFillTheBuildingSidesDefaults) {
  FakeMatch match;
  match.mVersion = 11;
  match.mSeed = 4242;
  match.mExplodeX = 2.5f;
  match.mExplodeY = -1.0f;
  match.mMenu.mGameType = kGameNetworkClient;
  ActionClientVersion joiner(&match, 0);
  EXPECT_EQ(joiner.mVersion, 11);
  EXPECT_EQ(joiner.mPlayerName, "PLAYER2");
  EXPECT_EQ(joiner.mCountryCode, "--");
  match.mMenu.mGameType = kGameNetworkServer;
  ActionWIFIServerReady host(&match, 0);
  EXPECT_EQ(host.mPlayerName, "PLAYER1");
  EXPECT_EQ(host.mCountryCode, "NL");
  EXPECT_EQ(ActionNotSameVersion(&match, 0).mVersion, 11);
  EXPECT_EQ(ActionInitTreasureManager(&match, 0).mSeed, 4242u);
  ActionSetExplodePosition explode(&match, 0);
  EXPECT_EQ(explode.mX, 2.5f);
  EXPECT_EQ(explode.mY, -1.0f);
  // -1 stands for no button power while mUsingButtonPower is off. Once it is on, the constructor
  // takes the match's value, here 0.75.
  EXPECT_EQ(ActionFire(&match, 0).mButtonPower, -1.0f);
  match.mUsingButtonPower = true;
  match.mButtonPower = 0.75f;
  EXPECT_EQ(ActionFire(&match, 0).mButtonPower, 0.75f);
}

// A command without payload is accepted even if its tick is missing or cut short, and then gets
// stamp 0. The second packet has one byte of a tick, 05, which must not be read as tick 5.
TEST(ActionCodec, HeaderOnlyPacketsOfCommandsWithoutPayloadRunAtOnce) {
  FakeMatch match;
  std::unique_ptr<ActionBase> chosen = Decode("00 00 00 01", &match);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->GetType(), kActionServerPlaygroundChosen);
  EXPECT_EQ(chosen->GetRunAtTick(), 0);
  std::unique_ptr<ActionBase> pause = Decode("00 00 00 14 05", &match);
  ASSERT_TRUE(pause);
  EXPECT_EQ(pause->GetRunAtTick(), 0);
}

TEST(ActionCodec, HostilePacketsYieldNoCommand) {
  // One letter over the limit, the shortest name that has to be refused.
  const std::string longName(kMaxActionNameLength + 1, 'A');
  std::string longNameHex;
  // Each byte gets a space in front, so the text can be appended directly to a hex string that
  // ends in a digit.
  for (char ch : longName) longNameHex += " " + Hex(reinterpret_cast<const uint8_t*>(&ch), 1);
  // A valid tick in the header makes sure that a row built with it is refused for its id or
  // payload and not for its stamp.
  const std::string h = "00 00 00 00 ";  // tick 0, after an id
  struct Case {
    const char* what;
    std::string hex;
  };
  // Several rows cut or patch the hex text by character position. A byte takes three characters
  // with its space, so the first n bytes are n * 3 - 1 characters: 89 for 30 bytes. substr(11)
  // drops the four life bytes, which 00 00 C0 7F, a NaN, then replaces. The facing byte is number
  // 12 counting from 0, so it sits at characters 36 and 37. The tick C1 4B 03 00 reads as 216001.
  const Case cases[] = {
      {"empty packet", ""},
      {"three bytes", "00 00 00"},
      {"computer-only fire", "00 00 00 18 " + h},
      {"id 25", "00 00 00 19 " + h},
      {"id 31", "00 00 00 1F " + h},
      {"id 35", "00 00 00 23 " + h},
      {"id 2^32-1", "FF FF FF FF " + h},
      {"negative tick", "00 00 00 0A FF FF FF FF"},
      {"tick beyond any turn", "00 00 00 0A C1 4B 03 00"},
      {"payload after a cut tick", "00 00 00 0F 02 01"},
      {"version: header only", "00 00 00 00 " + h},
      {"version: last byte missing", "00 00 00 00 " + h + "0B 00 00 00 00 00 41 00 2D 2D 00"},
      {"version: name unterminated", "00 00 00 00 " + h + "0B 00 00 00 00 00 41 42"},
      {"version: name too long", "00 00 00 00 " + h + "0B 00 00 00 00 00" + longNameHex + " 00 2D 2D 00 00"},
      {"playground: climbs out of its folder", "00 00 00 02 " + h + "2E 2E 2F 78 00 02 00 03 00 00 00"},
      {"playground: slash", "00 00 00 02 " + h + "61 2F 62 00 02 00 03 00 00 00"},
      {"playground: empty name", "00 00 00 02 " + h + "00 02 00 03 00 00 00"},
      {"playground: count 3, one entry", "00 00 00 02 " + h + "6D 61 70 31 00 03 00 03 00"},
      {"playground: type 4", "00 00 00 02 " + h + "6D 61 70 31 00 02 00 04 00 00 00"},
      {"playground: count missing", "00 00 00 02 " + h + "6D 61 70 31 00"},
      {"not same version: short", "00 00 00 03 " + h + "0B"},
      {"treasure seed: short", "00 00 00 07 " + h + "78 56 34"},
      {"sync: 30 of 31 bytes", "00 00 00 08 " + h + std::string(kMoverHex).substr(0, 30 * 3 - 1)},
      {"sync: life NaN", "00 00 00 08 " + h + "00 00 C0 7F" + std::string(kMoverHex).substr(11)},
      {"sync: facing 2", "00 00 00 08 " + h + std::string(kMoverHex).substr(0, 36) + "02" +
                             std::string(kMoverHex).substr(38)},
      {"sync all: side record short", "00 00 00 09 " + h + "01 00 " + std::string(kSideHex).substr(0, 59 * 3 - 1)},
      {"sync all: two characters announced, one sent",
       "00 00 00 09 " + h + "01 00 " + kSideHex + " 02 00 " + kMoverHex},
      {"sync all: character count missing", "00 00 00 09 " + h + "01 00 " + kSideHex},
      {"sync all: 17 sides", "00 00 00 09 " + h + "11 00"},
      {"weapon 14", "00 00 00 0F " + h + "0E 00"},
      {"weapon missing", "00 00 00 0F " + h},
      {"aim: target NaN", "00 00 00 10 " + h + "00 00 C0 7F 00 00 00 BF 00 00 80 BF 00"},
      {"aim: target infinite", "00 00 00 10 " + h + "00 00 80 7F 00 00 00 BF 00 00 80 BF 00"},
      {"aim: power 2", "00 00 00 10 " + h + "00 00 80 3F 00 00 00 BF 00 00 00 40 01"},
      {"aim: flag 2", "00 00 00 10 " + h + "00 00 80 3F 00 00 00 BF 00 00 80 BF 02"},
      {"aim: flag missing", "00 00 00 10 " + h + "00 00 80 3F 00 00 00 BF 00 00 80 BF"},
      {"fire: power missing", "00 00 00 11 " + h + "00 00 00 00"},
      {"fire: power NaN", "00 00 00 11 " + h + "00 00 00 00 00 00 C0 7F"},
      {"peer ready: last byte missing", "00 00 00 1A " + h + "48 00 4E 00 00 00 00 00"},
      {"device id unterminated", "00 00 00 1E " + h + "64 65 76"},
      {"score: short", "00 00 00 20 " + h + "00 00 00"},
      {"explosion: y infinite", "00 00 00 21 " + h + "00 00 C0 3F 00 00 80 FF"},
      {"explosion: y missing", "00 00 00 21 " + h + "00 00 C0 3F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeMatch match;
    EXPECT_FALSE(Decode(c.hex, &match));
  }
}

// The name map1 selects internet_playground/playground_map1.xml. The 13 that ParsePlayground
// reports equals the length of the text written there.
TEST(ActionCodec, ThePlaygroundCommandLoadsTheNamedFileAndBuildsIt) {
  testsupport::ScratchDir dir;
  dir.Write("internet_playground/playground_map1.xml", "<playground/>");
  FakeMatch match;
  ActionPlayground playground(&match, 0);
  // Set after the constructor has run, so the types can only have been picked up by
  // SetPlaygroundFileContent.
  match.mRemoteTypes = {3, 0};
  playground.SetPlaygroundFileContent("map1");
  EXPECT_EQ(playground.mPlayerTypes, (std::vector<uint16_t>{3, 0}));
  playground.Run(0);
  EXPECT_EQ(match.mCalls, (std::vector<std::string>{"ParsePlayground(13)",
                                                    "AssignPlayerTypeByRemote(3,0)", "ClientReady"}));
}

// The computer's aim reports the same type as the player's but writes just the 8-byte header. Type
// alone therefore does not tell the two classes apart, and a cast based on GetType would be wrong
// for it.
TEST(ActionCodec, TheComputersOwnCommandsCarryNoPayloadAndNeverComeFromThePeer) {
  FakeMatch match;
  ActionAIAdjustTargetByAngleAndPower aim(&match, 5, 0.5f, 0.25f);
  ActionAIFire fire(&match, 7);
  EXPECT_EQ(aim.GetType(), kActionAdjustTarget);
  EXPECT_EQ(fire.GetType(), kActionAIFire);
  EXPECT_EQ(Encode(aim), "00 00 00 10 05 00 00 00");
  EXPECT_EQ(Encode(fire), "00 00 00 18 07 00 00 00");

  // Their bytes make no command at the peer: 24 has none, and 16 is the player's aim, which
  // needs its payload.
  EXPECT_FALSE(Decode(Encode(aim), &match));
  EXPECT_FALSE(Decode(Encode(fire), &match));
  // The same id and tick as the computer's aim, now followed by the 13 payload bytes, give the
  // player's class.
  std::unique_ptr<ActionBase> playersAim =
      Decode("00 00 00 10 05 00 00 00 00 00 80 3F 00 00 00 BF 00 00 80 BF 00", &match);
  ASSERT_TRUE(playersAim);
  EXPECT_TRUE(dynamic_cast<ActionAdjustTarget*>(playersAim.get()));
  EXPECT_FALSE(dynamic_cast<ActionAIAdjustTargetByAngleAndPower*>(playersAim.get()));

  aim.Run(5);
  EXPECT_EQ(match.mCalls, std::vector<std::string>{"SetTargetByAngleAndPower(0.5,0.25)"});
  // The fire waits for its stamp and for the match to allow firing.
  match.mCouldFire = false;
  EXPECT_FALSE(fire.CouldRun(7));
  match.mCouldFire = true;
  EXPECT_FALSE(fire.CouldRun(6));
  EXPECT_TRUE(fire.CouldRun(7));
  fire.Run(7);
  EXPECT_EQ(match.mCalls.back(), "Fire");
}
