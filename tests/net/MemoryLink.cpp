/*
 * Carries packets between two link objects by appending the bytes to the other end's inbox, which
 * that end empties when its UpdateNetwork runs. Connecting and dropping go through flags: one side
 * raises them, and the affected end acts on them in its own UpdateNetwork. The pair holds raw
 * pointers to both ends, set by the factories and cleared through Forget by the link destructors,
 * so the pair must outlive its links.
 */
#include "MemoryLink.h"

#include "net/BinaryStream.h"

MemoryLink::~MemoryLink() { mPair->Forget(this); }

bool MemoryLink::CreateServer(int& socket, int serverPort) {
  mPair->mServerSocket = socket;
  mPair->mServerPort = serverPort;
  mOpened = mPair->mServerOpens;
  return mOpened;
}

bool MemoryLink::CreateClient(int& socket, int localPort, const char* serverName, int serverPort) {
  ++mConnectAttempts;
  mPair->mClientSocket = socket;
  mPair->mClientPort = localPort;
  mPair->mServerName = serverName;
  mPair->mRemotePort = serverPort;
  MemoryLink* host = mPair->Host();
  // With mFailingConnects at 2, attempts 1 and 2 fail and attempt 3 can succeed.
  bool attemptFails = mPair->mFailingConnects < 0 || mConnectAttempts <= mPair->mFailingConnects;
  if (attemptFails || !host || !host->mOpened) return false;
  mConnected = true;
  // The joiner counts as connected at once, but the host's SendAction does nothing until its next
  // UpdateNetwork.
  host->mConnectPending = true;
  return true;
}

void MemoryLink::UpdateNetwork() {
  if (mConnectPending) {
    mConnectPending = false;
    mConnected = true;
  }
  // Packets sent before the connection broke arrive before the news of it.
  while (!mInbox.empty()) {
    std::vector<uint8_t> packet = mInbox.front();
    mInbox.pop_front();
    QueueReceivedPacket(mOwner, packet.data(), packet.size());
  }
  if (mDropPending) {
    mDropPending = false;
    mConnected = false;
    ++mDisconnects;
    mOwner->Disconnected();
  }
}

void MemoryLink::SendAction(ActionBase* action) {
  MemoryLink* other = mPair->Other(this);
  if (!mConnected || !other) return;
  mSent.push_back(action->GetType());
  BinaryOutputStream out;
  // Passing bytes means the two ends never share an action object.
  action->Serialize(&out);
  other->Receive(std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetLength()));
}

std::string MemoryLink::SentLog() const {
  std::string log;
  for (int type : mSent) log += (log.empty() ? "" : " ") + std::to_string(type);
  return log;
}

PeerLinkFactory MemoryLinkPair::HostFactory() {
  return [this](IPeerLinkOwner* owner) {
    auto link = std::make_unique<MemoryLink>(this, owner);
    mHost = link.get();
    return std::unique_ptr<IPeerLink>(std::move(link));
  };
}

PeerLinkFactory MemoryLinkPair::JoinerFactory() {
  return [this](IPeerLinkOwner* owner) {
    auto link = std::make_unique<MemoryLink>(this, owner);
    mJoiner = link.get();
    return std::unique_ptr<IPeerLink>(std::move(link));
  };
}

void MemoryLinkPair::Drop() {
  for (MemoryLink* end : {mHost, mJoiner}) {
    if (end && end->mConnected) end->mDropPending = true;
  }
}

void MemoryLinkPair::Forget(const MemoryLink* end) {
  // A link that closes ends the connection for the other end too.
  MemoryLink* other = Other(end);
  // This must precede the clearing below: once mHost is null, Other would return null for a
  // leaving host.
  if (other && other->mConnected) other->mDropPending = true;
  if (end == mHost) mHost = nullptr;
  if (end == mJoiner) mJoiner = nullptr;
}
