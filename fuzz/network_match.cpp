// A running network match under attack from the other machine: a host and a joiner match, joined
// through memory, play the hand-shake on a built-in playground until both play; then the input
// hands either side packets between their frames, raw or made from real commands with a byte
// changed, and lets the side whose turn it is end it now and then. Nothing may crash, and no
// side may queue a command of a turn that its own player has.
//
// Whatever the matches write goes into the scratch run folder: the shared data folder it links
// to is checked unchanged whenever a pair is replaced.
//
// Setting a pair up takes many frames, so one pair serves input after input while both sides
// still play undisturbed; a pair that stopped, shows a dialog or has served long is replaced.
//
// Input: records of an op byte and its operands:
//   op % 4 == 0  raw packet: u8 length, the bytes
//   op % 4 == 1  a real command: u8 id, u8 offset, u8 mask (the byte at offset % size ^= mask)
//   op % 4 == 2  u8 frames of both sides (at most 63)
//   op % 4 == 3  the side whose turn it is ends it
// bit 2 of op picks the side that receives (0 host, 1 joiner).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "../tests/match/MatchFixture.h"
#include "../tests/net/MemoryLink.h"
#include "../tests/support/FolderListing.h"
#include "net/ActionBase.h"
#include "net/ActionManager.h"
#include "net/BinaryStream.h"
#include "net/PeerLink.h"

namespace {

using matchtest::MatchData;
using matchtest::MatchMenu;
using matchtest::RecordingMatch;

constexpr const char* kPlayground = "online_01";
constexpr int kSetupFrameLimit = 600;
constexpr float kSetupFrame = 0.5f;  // s
constexpr int kMaxFramesPerRecord = 63;
// Inputs one pair serves at most.
constexpr int kInputsPerPair = 200;

void Check(bool ok) {
  if (!ok) std::abort();
}

// One side: its menu, its match on the memory link, its clock.
struct Side {
  Side(GameType type, PeerLinkFactory factory) {
    menu.mGameType = type;
    menu.mPlayground = kPlayground;
    match = std::make_unique<RecordingMatch>(&menu, type);
    match->SetTickSource([this] { return nowMs; });
    match->SetPeerLinkFactory(std::move(factory));
    menu.ShowDialog("", kDialogMessage, kResultImageNone);
    match->Create();
  }
  ~Side() { match->Destroy(); }

  GameManager* Manager() { return match->GetGameManager(); }
  SetupState State() { return Manager()->GetSetupState(); }
  // One frame of dt seconds; the set-up runs on long ones, so that its waits pass quickly.
  void Frame(float dt = matchtest::kFrame) {
    nowMs += static_cast<uint32_t>(dt * 1000.0f);
    match->Update(dt);
    // The host's user picks the playground as soon as the chooser is open.
    if (State() == kSetupHostChoosePlayground) Manager()->SetPlaygroundChosen();
  }

  MatchMenu menu;
  std::unique_ptr<RecordingMatch> match;
  uint32_t nowMs = 5000000;
};

bool IsTurnAction(ActionType type) {
  return (type >= kActionSyncCurrentCharacter && type <= kActionFire) || type == kActionSetExplodePosition ||
         type == kActionSetRemoteFire;
}

// Hands the packet to the side as its link would, and checks the gate's answer.
void Deliver(Side& to, const uint8_t* data, size_t length) {
  BinaryInputStream probe(data, static_cast<uint32_t>(length));
  std::unique_ptr<ActionBase> decoded(ActionBase::ParseAction(&probe, to.match.get()));
  bool localTurn = to.match->IsControlledByLocal();
  bool queued = QueueReceivedPacket(to.Manager(), data, length);
  if (queued && decoded) Check(!(IsTurnAction(decoded->GetType()) && localTurn));
  Check(!to.match->mActionManager || to.match->mActionManager->ActionCount() <= ActionManager::kMaxQueuedActions);
}

class Pair {
 public:
  Pair() : mHost(kGameNetworkServer, mLinks.HostFactory()), mJoiner(kGameNetworkClient, mLinks.JoinerFactory()) {}
  bool Play() {
    for (int i = 0; i < kSetupFrameLimit; ++i) {
      if (mHost.State() == kSetupPlaying && mJoiner.State() == kSetupPlaying) return true;
      Frame(kSetupFrame);
    }
    return false;
  }
  void Frame(float dt = matchtest::kFrame) {
    mHost.Frame(dt);
    mJoiner.Frame(dt);
  }
  // Both still play, with nothing over either match.
  bool Undisturbed() {
    for (Side* side : {&mHost, &mJoiner}) {
      if (side->State() != kSetupPlaying || side->menu.DialogDisplayed()) return false;
    }
    return mLinks.Host() && mLinks.Joiner() && mLinks.Host()->IsConnected() && mLinks.Joiner()->IsConnected();
  }
  Side& Receiver(uint8_t op) { return op & 4 ? mJoiner : mHost; }
  Side& Other(uint8_t op) { return op & 4 ? mHost : mJoiner; }
  // The side whose player has the turn ends it, as the match's turn end does.
  void EndTurn() {
    for (Side* side : {&mHost, &mJoiner}) {
      if (side->State() == kSetupPlaying && side->match->IsControlledByLocal()) {
        side->match->SwitchToNextPlayer();
        return;
      }
    }
  }

 private:
  MemoryLinkPair mLinks;
  Side mHost;
  Side mJoiner;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MatchData* files = new MatchData();  // the run folder's data and a GL context, once
  // The scratch run folder goes when the run ends (a crash keeps it, with the match's files).
  static const int removeAtExit = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(files->Scratch().path(), ec);
  });
  (void)removeAtExit;
  static const auto shared = testsupport::FolderListing(BRAK_RUN_DIR);
  if (!files->ok() || size > 4096) return 0;
  // Never destroyed at exit: the world's registries may go first.
  static Pair* running = nullptr;
  static int served = 0;
  if (!running || !running->Undisturbed() || ++served > kInputsPerPair) {
    delete running;
    Check(testsupport::FolderListing(BRAK_RUN_DIR) == shared);
    running = new Pair();
    Check(running->Play());
    served = 0;
  }
  Pair& pair = *running;
  size_t at = 0;
  while (at < size) {
    uint8_t op = data[at++];
    switch (op % 4) {
      case 0: {
        if (at >= size) break;
        size_t length = data[at++];
        if (length > size - at) length = size - at;
        Deliver(pair.Receiver(op), data + at, length);
        at += length;
        break;
      }
      case 1: {
        if (size - at < 3) {
          at = size;
          break;
        }
        ActionType id = data[at] % kActionTypeCount;
        uint8_t offset = data[at + 1], mask = data[at + 2];
        at += 3;
        // Made from the sender's own state and stamped with its tick, as a real sender fills it.
        RecordingMatch* sender = pair.Other(op).match.get();
        int tick = sender->mActionManager ? sender->mActionManager->GetCurrentTick() : 0;
        std::unique_ptr<ActionBase> action(ActionBase::GenerateAction(id, sender, tick));
        if (!action) break;
        BinaryOutputStream out;
        if (!action->Serialize(&out) || out.GetLength() == 0) break;
        std::vector<uint8_t> bytes(out.GetBuffer(), out.GetBuffer() + out.GetLength());
        bytes[offset % bytes.size()] ^= mask;
        Deliver(pair.Receiver(op), bytes.data(), bytes.size());
        break;
      }
      case 2: {
        int frames = at < size ? data[at++] % (kMaxFramesPerRecord + 1) : 1;
        for (int i = 0; i < frames; ++i) pair.Frame();
        break;
      }
      default: pair.EndTurn(); break;
    }
  }
  pair.Frame();
  return 0;
}
