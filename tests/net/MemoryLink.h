#pragma once
// Two peer links joined through memory, for driving a host and a joiner match manager in one
// process. Each end keeps what it sent (the type ids in order) and delivers what the other end
// sent when its owner services it, like a real link: a host learns of its joiner in its next
// UpdateNetwork, packets travel as the bytes of their commands, and a dropped connection is
// reported to each owner once.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/PeerLink.h"

class MemoryLinkPair;

class MemoryLink : public IPeerLink {
 public:
  MemoryLink(MemoryLinkPair* pair, IPeerLinkOwner* owner) : mPair(pair), mOwner(owner) {}
  ~MemoryLink() override;

  bool CreateServer(int& socket, int serverPort) override;
  bool CreateClient(int& socket, int localPort, const char* serverName, int serverPort) override;
  void UpdateNetwork() override;
  void TrySendPeerHeartBeat() override { ++mHeartBeats; }
  bool IsConnected() override { return mConnected; }
  void SendAction(ActionBase* action) override;

  // Puts raw bytes in this end's inbox, as if the other machine had sent them.
  void Receive(const std::vector<uint8_t>& bytes) { mInbox.push_back(bytes); }

  // Type ids sent so far, in order ("0 23 1 ...").
  std::string SentLog() const;
  const std::vector<int>& Sent() const { return mSent; }
  int HeartBeats() const { return mHeartBeats; }
  int ConnectAttempts() const { return mConnectAttempts; }
  int Disconnects() const { return mDisconnects; }

 private:
  friend class MemoryLinkPair;

  MemoryLinkPair* mPair;
  IPeerLinkOwner* mOwner;
  bool mOpened = false;
  bool mConnected = false;
  bool mConnectPending = false;
  bool mDropPending = false;
  std::deque<std::vector<uint8_t>> mInbox;
  std::vector<int> mSent;
  int mHeartBeats = 0;
  int mConnectAttempts = 0;
  int mDisconnects = 0;
};

// Makes the two ends: the host's manager is given HostFactory(), the joiner's JoinerFactory().
class MemoryLinkPair {
 public:
  PeerLinkFactory HostFactory();
  PeerLinkFactory JoinerFactory();

  MemoryLink* Host() const { return mHost; }
  MemoryLink* Joiner() const { return mJoiner; }

  // Connect attempts of the joiner that fail before one succeeds (-1: all fail).
  int mFailingConnects = 0;
  // Whether the host can open its side.
  bool mServerOpens = true;
  // Sockets and addresses the links were given.
  int mServerSocket = 0, mServerPort = 0, mClientSocket = 0, mClientPort = 0, mRemotePort = 0;
  std::string mServerName;

  // Breaks the connection; each end tells its owner in its next UpdateNetwork.
  void Drop();

 private:
  friend class MemoryLink;
  MemoryLink* Other(const MemoryLink* end) const { return end == mHost ? mJoiner : mHost; }
  void Forget(const MemoryLink* end);

  MemoryLink* mHost = nullptr;
  MemoryLink* mJoiner = nullptr;
};
