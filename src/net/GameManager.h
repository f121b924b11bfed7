#pragma once
// The match manager: one per match, made by the match and told the game type by the menus. It
// walks every match, local or networked, through the same set-up, one step per frame: read the
// playground file, show the loading dialog, build the playground, wait until the dialog has been
// shown long enough, let the camera tour the playground, hand out the first turn.
//
// In a network match it also owns the peer link and runs the hand-shake between the host (the
// room owner) and the joiner:
//
//   joiner -> host   client version        host -> joiner   server choosing playground
//                                                           (or not same version / refused)
//                                          host -> joiner   playground chosen, playground
//   joiner -> host   client ready
//   joiner -> host   playground loaded     (after the joiner's loading wait)
//   both             resend opponent score (after each side's camera tour)
//                                          host -> joiner   treasure seed, reset tick, switch
//
// and it sends the match's commands (ActionSender). Commands from the other machine are
// untrusted: one that does not fit the set-up state it arrives in, or that drives a turn that
// is not the other machine's, is dropped, and the match goes on.
//
// The direct peer mode (game types 12 and 13) is not played: no screen starts it, and a match
// of those types is refused with a message.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/ActionGeneratorBase.h"
#include "net/ActionSender.h"
#include "net/PeerLink.h"

typedef int32_t SetupState;
enum : SetupState {
  kSetupIdle = 0,                  // nothing happens (also after every failure)
  kSetupHostStart = 1,             // host: first frame
  kSetupHostOpenLink = 2,          // host: open the link
  kSetupLoadPlayground = 3,        // read the playground file
  kSetupShowLoading = 4,           // show the loading dialog
  kSetupParsePlayground = 5,       // build the playground
  kSetupHostWaitJoiner = 6,        // host: wait for an acceptable version from a joiner
  kSetupHostChoosePlayground = 7,  // host: the user picks the playground
  kSetupHostWaitJoinerReady = 8,   // host: wait until the joiner has built the playground
  kSetupJoinStart = 9,             // joiner: first frame
  kSetupJoinConnect = 10,          // joiner: connect to the host
  // 11 to 15 and 21 belong to the direct peer mode, which is not played.
  kSetupPeerJoinWait = 11,
  kSetupJoinSendVersion = 12,
  kSetupPeerJoinStart = 13,
  kSetupPeerJoinWaitLink = 14,
  kSetupPeerWaitLink = 15,
  kSetupJoinWaitPlayground = 16,   // joiner: wait for the host's playground
  kSetupWaitLoaded = 17,           // both: loading wait, then the camera tour
  kSetupStartMatch = 18,           // host and local matches: seed treasures, first turn
  kSetupPlaying = 19,              // the match runs
  kSetupStopped = 20,              // stopped by a version mismatch, a refusal or the result
  kSetupPeerExchangeIds = 21,
};

class GameManager : public ActionGeneratorBase, public ActionSender, public IPeerLinkOwner {
 public:
  // The system tick count in milliseconds.
  typedef std::function<uint32_t()> TickSource;

  // Connect attempts of the joiner, one per frame, before the set-up gives up.
  static constexpr int kConnectAttempts = 5;
  // The loading dialog stays until this long after the whole second in which it appeared.
  static constexpr uint32_t kLoadingDialogMs = 3000;

  // Makes the peer link with the factory; without one there is no link, and a network match
  // cannot be opened (a socket the lobby handed over is then closed).
  GameManager(BaseGameState* match, IViewController* menu, PeerLinkFactory linkFactory = nullptr);
  // Drops the held-back commands unsent and closes the link (and a socket it never got).
  ~GameManager() override;

  // Sets the game type and the first set-up state; counts a network match in the profile and
  // takes the menu's socket for its link; forgets the saved match unless the new one is a local
  // match that may be continued (6 to 9).
  void SetGameType(GameType gameType);
  // One frame: held-back commands, the link, then one step of the set-up.
  void UpdateActions(float dt) override;

  // Reads the playground file of that name into the playground text; false when it cannot be
  // read (the text is then empty).
  bool LoadPlayground(const std::string& playgroundName);
  // Shows "Loading..." and notes the whole second of the tick count at which it appeared.
  void ShowLoadingDialog();
  // At once for a continued match and a retried training; otherwise once the tick count is
  // 3 s past the whole second in which the loading dialog appeared.
  bool LoadingDialogShowedEnough();
  // The joiner has built the playground; the joiner tells the host.
  void ClientReady();
  // The joiner's loading wait is over; the joiner tells the host.
  void ClientPlaygroundLoaded();
  // Rebuilds the match and sets up the same playground again: the joiner waits for the host's
  // playground, every other side builds the text it read before.
  void RetryCurrentPlayground();
  // The other machine went away: the match scores what it must and, unless the peer left
  // through its exit command, the set-up ends with "Opponent left game".
  void Disconnected() override;
  // Ends the set-up, drops the held-back commands and closes the link; from then on the match
  // is not networked. Never called from inside the link's own calls.
  void DestroyGame();

  // The host's side of the hand-shake, which the match's version check forwards here: a version
  // outside the wait for a joiner is refused; a different one is answered with this side's and
  // stops both; an equal one accepts the joiner.
  void CheckVersion(uint16_t remoteVersion);
  // The set-up stops with the message that says which side must upgrade.
  void NotSameVersion(bool localNeedsUpdate);
  // The host refused this joiner: the set-up stops.
  void Refused();
  // The joiner waits while the host's user picks the playground.
  void ServerChooingPlayground();
  // The host picked its playground: the joiner shows the loading dialog.
  void ServerPlaygroundChosen();

  // The host's playground chooser: its play button picked a playground.
  void SetPlaygroundChosen() { mPlaygroundChosen = true; }
  // The peer left through its exit command (its message is already shown).
  void SetExiting() { mExiting = true; }
  bool IsExiting() const { return mExiting; }

  int GetLocalPort(bool bForClient);
  int GetRemoteServerPort();

  GameType GetGameType() const { return mGameType; }
  SetupState GetSetupState() const { return mSetupState; }
  void SetSetupState(SetupState state) { mSetupState = state; }
  std::string& GetPlaygroundContent() { return mPlaygroundContent; }
  int GetLoadingShownAt() const { return mLoadingShownAt; }
  IPeerLink* GetPeerLink() const { return mPeerLink.get(); }
  void SetTickSource(TickSource tickSource) { mTickCount = std::move(tickSource); }

  // IPeerLinkOwner.
  BaseGameState* GetGameState() override { return mGameState; }
  // Whether a command from the other machine fits this side's role, its set-up state and whose
  // turn it is (the commands of a turn come only while a remote side has it). Notes the
  // arrival of the peer's playground command (one per set-up) and of its exit command; the
  // peer's retry is carried out at once and not queued.
  bool AcceptRemoteAction(ActionBase* action) override;

 protected:
  bool IsStartingMatch() override { return mSetupState == kSetupStartMatch; }

 private:
  bool IsHost() const;
  bool IsJoiner() const;
  // The playground of this set-up is built and the match has not been set up anew since.
  bool IsMatchBuilt() const;
  bool AcceptPlayground();
  bool AcceptRetry();
  // The match is built and the turn is not this side's: a command of the turn may come from the
  // other machine.
  bool IsRemoteTurn();
  bool AcceptSwitch();

  void StepSetup();
  // The lobby's socket, which the menu holds until the network set-up takes it.
  void TakeMenuSocket();
  // Gives the set-up's socket to the link for its opening; without a link the socket is closed
  // and false returned.
  bool PassSocketToLink();
  // Closes the set-up's socket unless a link owns it.
  void CloseUnusedSocket();
  void OpenHostLink();
  void ChoosePlayground();
  void LoadChosenPlayground();
  void BuildPlayground();
  void ConnectToHost();
  void WaitLoaded();
  void StartMatch();
  // Ends the set-up with a message that has a button to leave.
  void Fail(int message);
  void ShowMessage(int message, DialogType dialogType);

  IViewController* mMenu;
  std::unique_ptr<IPeerLink> mPeerLink;
  TickSource mTickCount;
  GameType mGameType = 0;
  SetupState mSetupState = kSetupIdle;
  std::string mPlaygroundContent;
  int mSocket = -1;
  // The link was given mSocket and closes it; until then a socket taken from the menu is closed
  // by the manager when the set-up ends without a link.
  bool mSocketInLink = false;
  int mConnectRetries = 0;
  int mLoadingShownAt = 0;
  bool mClientAccepted = false;
  bool mClientReady = false;
  bool mClientPlaygroundLoaded = true;
  bool mSweepStarted = false;
  bool mChooserShown = false;
  bool mPlaygroundChosen = false;
  bool mExiting = false;
  bool mPlaygroundBuilt = false;
  // The joiner took the host's playground command of this set-up; a second one is dropped.
  bool mPlaygroundReceived = false;
};
