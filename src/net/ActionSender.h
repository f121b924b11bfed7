#pragma once
// The sending side of a network match: builds a command from the current match state, sends
// it to the peer at once or holds it back, and flushes what it holds once the moving character
// is at rest. Movement (walk, jump, stop) is held back so that the peer sees a walk only when
// it is over, together with the snapshots taken during it; everything stamped 0 (hand-shake,
// pause, leaving) goes out at once, even past held-back movement.
//
// The match manager owns one and gives it the peer link; in a test a recording link stands in.
#include <string>
#include <vector>

#include "net/ActionBase.h"

// The peer link as the sender needs it.
class IActionLink {
 public:
  virtual ~IActionLink() {}
  // Both ends are connected.
  virtual bool IsConnected() = 0;
  // Encodes the command and sends it now, reliably unless the command says otherwise. The
  // caller keeps the command.
  virtual void SendAction(ActionBase* action) = 0;
};

class ActionSender {
 public:
  ActionSender(BaseGameState* match, IActionLink* link) : mMatch(match), mLink(link) {}
  ActionSender(const ActionSender&) = delete;
  ActionSender& operator=(const ActionSender&) = delete;
  // Held-back commands are dropped unsent.
  virtual ~ActionSender();

  void SetLink(IActionLink* link) { mLink = link; }

  // The match is a network match (game types 10 to 13) and the link is up.
  bool IsNetworkedAndConnected();

  // Takes the command and sends it now, or holds it back when it has a stamp and is movement
  // or other commands are already held back (their order is kept).
  void SendAction(ActionBase* action);
  // Builds the command of that id from the match's state, stamped with the command tick, and
  // passes it to SendAction. Movement is preceded by a snapshot of the current character, a
  // turn switch during play by a snapshot of every side and character. Nothing happens unless
  // networked and connected.
  void GenerateAndSendAction(ActionType type);
  // Sends what is held back once the current character is at rest and no move button is held.
  void CheckActionsInBuffer();
  // Sends every held-back command in order and forgets them.
  void SendActionsInBuffer();
  // Forgets every held-back command unsent.
  void ClearActionsInBuffer();

  size_t BufferedActionCount() const { return mSendBuffer.size(); }
  // The name of the playground last announced to the peer.
  const std::string& GetPlaygroundName() const { return mPlaygroundName; }

 protected:
  // Whether the match manager is at the start of the match (its kSetupStartMatch state), where
  // the first turn switch carries no snapshot and runs at once.
  virtual bool IsStartingMatch() { return false; }

 private:
  void SendNow(ActionBase* action);

  BaseGameState* mMatch;
  IActionLink* mLink;
  std::vector<ActionBase*> mSendBuffer;
  std::string mPlaygroundName;
};
