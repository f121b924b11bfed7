#pragma once
// A match of the test's own playground played from its first turn, with the sounds of the world
// recorded; and a network match linked to a fake peer that records what it is sent.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "net/ActionBase.h"
#include "net/ActionSender.h"
#include "net/PeerLink.h"
#include "world/GameSound.h"

namespace matchtest {

// The other machine of a network match: always connected, it keeps the type of every command
// it is sent and the tick each carries.
class FakePeerLink : public IActionLink {
 public:
  struct Sent {
    int type;
    int tick;
  };
  bool IsConnected() override { return mConnected; }
  void SendAction(ActionBase* action) override { mSent.push_back({action->GetType(), action->GetRunAtTick()}); }
  std::vector<int> Types() const {
    std::vector<int> types;
    for (const Sent& sent : mSent) types.push_back(sent.type);
    return types;
  }
  int Count(int type) const {
    int n = 0;
    for (const Sent& sent : mSent) n += sent.type == type;
    return n;
  }

  bool mConnected = true;
  std::vector<Sent> mSent;
};

class PlayingMatchTest : public ::testing::Test {
 public:  // the tables of cases reach the match through the fixture
  PlayingMatchTest() {
    mOldSoundPlayer = SetGameSoundPlayer([this](int sound) {
      mSounds.push_back(sound);
      if (mOnSound) mOnSound(sound);
    });
  }
  ~PlayingMatchTest() override {
    mRun.reset();
    SetGameSoundPlayer(mOldSoundPlayer);
  }

  // A match of the type on the fixture, set up by its match manager to its first turn.
  void Start(GameType type, const Fixture& fixture = Floor(), int chooseIndex = 5) {
    mData.Scratch().Write("custom_playground/playground_fixture.xml", fixture.Xml());
    mRun.reset();
    mRun = std::make_unique<MatchRun>(type, "fixture", chooseIndex);
    ASSERT_TRUE(mRun->Start());
    ASSERT_EQ(Match().GetCurrentPlayerIndex(), 0);
  }

  // A network match of the type (10 or 11) on the fixture with this machine playing side 0,
  // linked to the fake peer: built, its sides assigned, its treasures planned and its first
  // turn handed out as the match manager's hand-shake does it.
  void StartLinked(GameType type, const Fixture& fixture = Floor()) {
    mRun.reset();
    mRun = std::make_unique<MatchRun>(type, "fixture", 5, false, [](IPeerLinkOwner*) { return std::unique_ptr<IPeerLink>(); });
    mRun->Frames(3);  // no link of its own: the set-up stops at once
    Menu().mDialogs.clear();
    ASSERT_EQ(Match().ParsePlayground(fixture.Xml()), kParseOk);
    Match().AssignPlayerType();
    Match().GetPlayer(0)->SetType(kPlayerLocal);
    Match().GetPlayer(1)->SetType(kPlayerRemote);
    Match().GetGameManager()->SetLink(&mPeer);
    Match().GetGameManager()->SetSetupState(kSetupPlaying);
    Match().InitTreasureManager(7);
    Match().SwitchToNextPlayer();
    mPeer.mSent.clear();
    ASSERT_EQ(Match().GetCurrentPlayerIndex(), 0);
  }

  RecordingMatch& Match() { return mRun->Match(); }
  MatchMenu& Menu() { return mRun->Menu(); }
  MatchRun& Run() { return *mRun; }
  Character* Current() { return Match().GetCurrentCharacter(); }
  void KillSide(int side) {
    Player* player = Match().GetPlayer(side);
    for (int i = 0; i < player->GetCharacterCount(); ++i) player->GetCharacter(i)->SetLife(0.0f);
  }
  // Frames until the result is decided (or the limit); true when it was.
  bool RunUntilResult(int limit = 60 * 60) {
    for (int i = 0; i < limit && !Match().IsResultDecided(); ++i) mRun->Frame();
    return Match().IsResultDecided();
  }
  int CountSounds(int sound) const {
    int n = 0;
    for (int s : mSounds) n += s == sound;
    return n;
  }

  MatchData mData;
  std::unique_ptr<MatchRun> mRun;
  FakePeerLink mPeer;
  std::vector<int> mSounds;
  std::function<void(int)> mOnSound;  // called as each sound plays

 private:
  GameSoundPlayer mOldSoundPlayer;
};

}  // namespace matchtest
