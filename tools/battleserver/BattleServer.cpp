/*
 * Introduces pairs of players over UDP without keeping connections: the address and port a
 * datagram came from are the sender's whole identity. Poll removes overdue rooms, then reads
 * datagrams, and each one that parses as a request first removes the sender's earlier room and
 * then creates or joins one. Waiting rooms are appended to mRooms, so a scan from the front meets
 * the oldest first. Answers leave through Send, where a test mode can silence them. Open must
 * succeed before Poll is of use.
 */
#include "BattleServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "net/BinaryStream.h"

namespace {

// A datagram larger than any request is not read whole and is dropped.
constexpr size_t kReceiveSize = 2048;
// Datagrams handled per poll, so a flood cannot keep the loop from the room expiry.
constexpr int kMaxDatagramsPerPoll = 256;

// Serves both directions, name to mode and mode to name. A mode without a row here cannot be
// chosen by name and is shown as "?".
const struct {
  const char* name;
  ServerMode mode;
} kModes[] = {
    {"normal", ServerMode::kNormal},
    {"room-taken", ServerMode::kRoomTaken},
    {"unknown-room", ServerMode::kUnknownRoom},
    {"wrong-password", ServerMode::kWrongPassword},
    {"silent", ServerMode::kSilent},
    {"duplicate-pairing", ServerMode::kDuplicatePairing},
    {"malformed", ServerMode::kMalformed},
    {"ask-create", ServerMode::kAskCreate},
};

// Monotonic, so a change of the wall clock neither expires rooms early nor keeps them longer. Only
// differences between two values mean anything.
double NowSeconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string AddressText(const sockaddr_in& address) {
  char text[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return text;
}

std::string Describe(const sockaddr_in& address) {
  return AddressText(address) + ":" + std::to_string(ntohs(address.sin_port));
}

// The port counts as well as the address, because players behind one router can share an IP
// address. Both fields stay in network byte order, which is enough for equality.
bool SameAddress(const sockaddr_in& a, const sockaddr_in& b) {
  return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

// Non-blocking, so that the receive loop in Poll ends when the queue is empty instead of waiting
// there. On failure it returns -1 and leaves no descriptor open; otherwise the caller owns the
// socket.
int OpenUdpSocket(const sockaddr_in& address) {
  int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  if (bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(s);
    return -1;
  }
  return s;
}

}  // namespace

bool ParseServerMode(const std::string& name, ServerMode& mode) {
  for (const auto& entry : kModes) {
    if (name == entry.name) {
      mode = entry.mode;
      return true;
    }
  }
  return false;
}

const char* ServerModeName(ServerMode mode) {
  for (const auto& entry : kModes) {
    if (mode == entry.mode) return entry.name;
  }
  return "?";
}

BattleServer::BattleServer(const ServerOptions& options) : mOptions(options) {}

// Both descriptors are -1 until opened, so a server whose Open failed or never ran closes nothing.
BattleServer::~BattleServer() {
  if (mSocket >= 0) close(mSocket);
  if (mForeignSocket >= 0) close(mForeignSocket);
}

bool BattleServer::Open(std::string& error) {
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  // The range is checked before the port is narrowed to 16 bits below; without this, 65616 would
  // become port 80.
  if (mOptions.mPort < 0 || mOptions.mPort > 65535 ||
      inet_pton(AF_INET, mOptions.mAddress.c_str(), &address.sin_addr) != 1) {
    error = "not an IPv4 address and port: " + mOptions.mAddress + ":" + std::to_string(mOptions.mPort);
    return false;
  }
  address.sin_port = htons(static_cast<uint16_t>(mOptions.mPort));
  mSocket = OpenUdpSocket(address);
  if (mSocket < 0) {
    error = "cannot listen on " + mOptions.mAddress + ":" + std::to_string(mOptions.mPort) + ": " +
            std::strerror(errno);
    if (mOptions.mPort > 0 && mOptions.mPort < 1024) error += " (ports below 1024 need privileges)";
    return false;
  }
  // Port 0 makes the system pick a free port on the same address, so this socket's datagrams carry
  // another source port than the server's. A failure here does not fail Open: mForeignSocket stays
  // -1 and SendMalformed leaves its last datagram out.
  if (mOptions.mMode == ServerMode::kMalformed) {
    address.sin_port = 0;
    mForeignSocket = OpenUdpSocket(address);
  }
  return true;
}

std::string BattleServer::GetAddressText() const {
  sockaddr_in address = {};
  socklen_t size = sizeof address;
  if (mSocket < 0 || getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return "";
  return AddressText(address);
}

// Read back from the socket, because with port 0 in the options the system chose the number.
// Returns 0 while no socket is bound.
int BattleServer::GetPort() const {
  sockaddr_in address = {};
  socklen_t size = sizeof address;
  if (mSocket < 0 || getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  return ntohs(address.sin_port);
}

// Rooms expire once per call, before the wait, so the caller has to keep calling even without
// traffic. A room can outlast its time by about one timeout.
void BattleServer::Poll(int timeoutMs) {
  ExpireRooms();
  pollfd entry = {mSocket, POLLIN, 0};
  // Zero is a timeout and a negative result an error, such as a wait interrupted by a signal. Both
  // hand control back to the caller's loop.
  if (poll(&entry, 1, timeoutMs) <= 0) return;
  uint8_t data[kReceiveSize];
  for (int i = 0; i < kMaxDatagramsPerPoll; ++i) {
    sockaddr_in from = {};
    socklen_t size = sizeof from;
    // MSG_TRUNC returns the datagram's real length even if it did not fit: 3000 bytes give 3000
    // with 2048 stored, and the size check below drops it.
    ssize_t length = recvfrom(mSocket, data, sizeof data, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &size);
    if (length < 0) break;
    if (static_cast<size_t>(length) > sizeof data || size != sizeof from) continue;
    HandleDatagram(data, static_cast<size_t>(length), from);
  }
}

void BattleServer::HandleDatagram(const uint8_t* data, size_t length, const sockaddr_in& from) {
  // Peer datagrams and keep-alives of players near the server's port, and anything else that
  // is not a whole request, are ignored.
  BinaryInputStream in(data, static_cast<uint32_t>(length));
  Player player;
  player.mFrom = from;
  if (!ReadRoomRequest(&in, player.mRequest)) return;
  HandleRequest(player);
}

void BattleServer::HandleRequest(const Player& player) {
  // A player has one request at a time: a room it waited in before is gone.
  DropRoomsOf(player.mFrom);
  // As the sender's own room is already gone, a player cannot be paired with itself, and a
  // repeated create makes the room anew instead of being answered as taken.
  switch (player.mRequest.mCode) {
    case kServerMsgCreateRoom: CreateRoom(player, false); break;
    case kServerMsgJoinRoom: JoinRoom(player); break;
    case kServerMsgJoinAnyRoom: JoinAnyRoom(player); break;
    default: break;
  }
}

// With anyRoom set the name is not checked for duplicates, and FindRoom passes over the room
// later, so it cannot be joined by name. Both kinds count towards kMaxRooms.
void BattleServer::CreateRoom(const Player& player, bool anyRoom) {
  const RoomRequest& request = player.mRequest;
  bool taken = mOptions.mMode == ServerMode::kRoomTaken || mRooms.size() >= kMaxRooms ||
               (!anyRoom && FindRoom(request.mRoomName) >= 0);
  if (taken) {
    Log("room \"" + request.mRoomName + "\" already exists (asked by " + Describe(player.mFrom) + ")");
    Reply(kServerMsgRoomAlreadyExist, player.mFrom);
    return;
  }
  Room room;
  room.mOwner = player;
  room.mAnyRoom = anyRoom;
  room.mCreatedAt = NowSeconds();
  mRooms.push_back(room);
  Log((anyRoom ? std::string("any room") : "room \"" + request.mRoomName + "\"") + " created by " +
      request.mUserName + " at " + Describe(player.mFrom));
  Reply(anyRoom ? kServerMsgAnyRoomCreated : kServerMsgRoomCreated, player.mFrom);
}

void BattleServer::JoinRoom(const Player& player) {
  const RoomRequest& request = player.mRequest;
  long index = FindRoom(request.mRoomName);
  if (mOptions.mMode == ServerMode::kUnknownRoom || (index < 0 && mOptions.mMode != ServerMode::kWrongPassword)) {
    Log("room \"" + request.mRoomName + "\" does not exist (asked by " + Describe(player.mFrom) + ")");
    Reply(kServerMsgRoomNotExist, player.mFrom);
    return;
  }
  // The mode is tested first because index may be -1 in the wrong-password mode; the short circuit
  // keeps PasswordFits, and Pair below, from ever getting that index.
  if (mOptions.mMode == ServerMode::kWrongPassword || !PasswordFits(static_cast<size_t>(index), request)) {
    Log("wrong password for room \"" + request.mRoomName + "\" from " + Describe(player.mFrom));
    Reply(kServerMsgPasswordIncorrect, player.mFrom);
    return;
  }
  Pair(static_cast<size_t>(index), player);
}

bool BattleServer::PasswordFits(size_t roomIndex, const RoomRequest& request) const {
  const std::string& password = mRooms[roomIndex].mOwner.mRequest.mRoomPassword;
  return password.empty() || password == request.mRoomPassword;
}

// Takes the longest-waiting room without a password, including rooms created by name. If there is
// none, the player becomes the owner of a new room and waits, except in the ask-create mode.
void BattleServer::JoinAnyRoom(const Player& player) {
  for (size_t i = 0; i < mRooms.size(); ++i) {
    if (mRooms[i].mOwner.mRequest.mRoomPassword.empty()) {
      Pair(i, player);
      return;
    }
  }
  if (mOptions.mMode == ServerMode::kAskCreate) {
    Reply(kServerMsgCreateRequested, player.mFrom);
    return;
  }
  CreateRoom(player, true);
}

void BattleServer::Pair(size_t roomIndex, const Player& joiner) {
  // A copy, because the erase below destroys this room and shifts the later ones down. For the
  // same reason joiner must not refer into mRooms.
  Player owner = mRooms[roomIndex].mOwner;
  mRooms.erase(mRooms.begin() + static_cast<long>(roomIndex));
  Log("paired " + owner.mRequest.mUserName + " at " + Describe(owner.mFrom) + " with " + joiner.mRequest.mUserName +
      " at " + Describe(joiner.mFrom));
  if (mOptions.mMode == ServerMode::kMalformed) {
    SendMalformed(owner.mFrom);
    SendMalformed(joiner.mFrom);
  }
  SendPeerInfo(joiner, owner.mFrom, false);
  SendPeerInfo(owner, joiner.mFrom, false);
  if (mOptions.mMode == ServerMode::kDuplicatePairing) {
    SendPeerInfo(joiner, owner.mFrom, true);
    SendPeerInfo(owner, joiner.mFrom, true);
  }
}

// Sends answers that are a bare code. Peer information does not pass through here, which is why
// Pair sends the malformed datagrams itself.
void BattleServer::Reply(uint32_t code, const sockaddr_in& to) {
  if (mOptions.mMode == ServerMode::kMalformed) SendMalformed(to);
  BinaryOutputStream out;
  WriteBattleMessageCode(&out, code);
  Send(out, to);
}

// Describes one player to the address of the other. The IP and port are those seen on the player's
// datagram, while mReserved passes on the local IP the player reported itself.
void BattleServer::SendPeerInfo(const Player& about, const sockaddr_in& to, bool altered) {
  PeerInfo info;
  info.mPeerIP = AddressText(about.mFrom);
  info.mPeerPort = ntohs(about.mFrom.sin_port);
  info.mReserved = about.mRequest.mLocalIP;
  info.mUserName = about.mRequest.mUserName;
  info.mCountryCode = about.mRequest.mCountryCode;
  if (altered) {
    // A repeat that a player must ignore: a player that took it would show another name.
    info.mUserName = "X" + info.mUserName;
    // Stays a valid port yet differs from the first message: 8080 becomes 8081, and 65535 wraps to
    // 1.
    info.mPeerPort = info.mPeerPort == 65535 ? 1 : info.mPeerPort + 1;
  }
  BinaryOutputStream out;
  WritePeerInfo(&out, info);
  Send(out, to);
}

void BattleServer::SendMalformed(const sockaddr_in& to) {
  auto send = [&](const BinaryOutputStream& out) { Send(out, to); };
  auto sendPeerInfo = [&](const std::string& ip, uint32_t port) {
    PeerInfo info;
    info.mPeerIP = ip;
    info.mPeerPort = port;
    info.mUserName = "BAD";
    info.mCountryCode = "--";
    BinaryOutputStream out;
    WritePeerInfo(&out, info);
    send(out);
  };
  BinaryOutputStream tooShort;
  tooShort.Append<uint8_t>(0x03);
  tooShort.Append<uint8_t>(0xE9);
  send(tooShort);
  BinaryOutputStream unknown;
  WriteBattleMessageCode(&unknown, 9999);
  send(unknown);
  BinaryOutputStream cut;  // the peer information ends after the address
  WriteBattleMessageCode(&cut, kServerMsgPeerInfo);
  cut._AppendJavaStr("127.0.0.1");
  send(cut);
  BinaryOutputStream hugeCount;  // a count far beyond the datagram
  WriteBattleMessageCode(&hugeCount, kServerMsgPeerInfo);
  hugeCount.Append<uint32_t>(0xFFFFFFFFu);
  send(hugeCount);
  sendPeerInfo("battle.invalid", 8080);  // a name, not an address
  sendPeerInfo("255.255.255.255", 8080);
  // Ports just outside the valid range at the low end and beyond it at the high end. Cut to 16
  // bits, 70000 would look like the valid port 4464.
  sendPeerInfo("127.0.0.1", 0);
  sendPeerInfo("127.0.0.1", 70000);
  BinaryOutputStream oversized;  // a reply code in a datagram longer than any message
  WriteBattleMessageCode(&oversized, kServerMsgRoomCreated);
  for (int i = 0; i < 1500; ++i) oversized.Append<uint8_t>(0);
  send(oversized);
  if (mForeignSocket >= 0) {
    BinaryOutputStream spoofed;  // from a port that is not the server's
    WriteBattleMessageCode(&spoofed, kServerMsgRoomNotExist);
    Send(spoofed, to, mForeignSocket);
  }
}

// Silence is applied here and not earlier, so in that mode rooms are still made, paired and
// logged. A negative socket argument selects the server's own socket.
void BattleServer::Send(const BinaryOutputStream& out, const sockaddr_in& to, int socket) {
  if (mOptions.mMode == ServerMode::kSilent) return;
  sendto(socket >= 0 ? socket : mSocket, out.GetBuffer(), out.GetLength(), 0,
         reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

// The index advances only when nothing was erased, since an erase moves the next room into
// position i. A room waiting exactly mRoomSeconds stays, and an expired owner gets no message.
void BattleServer::ExpireRooms() {
  double now = NowSeconds();
  for (size_t i = 0; i < mRooms.size();) {
    if (now - mRooms[i].mCreatedAt > mOptions.mRoomSeconds) {
      Log("room of " + Describe(mRooms[i].mOwner.mFrom) + " expired");
      mRooms.erase(mRooms.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void BattleServer::DropRoomsOf(const sockaddr_in& from) {
  for (size_t i = 0; i < mRooms.size();) {
    if (SameAddress(mRooms[i].mOwner.mFrom, from)) {
      mRooms.erase(mRooms.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

long BattleServer::FindRoom(const std::string& name) const {
  for (size_t i = 0; i < mRooms.size(); ++i) {
    if (!mRooms[i].mAnyRoom && mRooms[i].mOwner.mRequest.mRoomName == name) return static_cast<long>(i);
  }
  return -1;
}

void BattleServer::Log(const std::string& line) const {
  if (mOptions.mQuiet) return;
  // Names come from the network: no control bytes reach the terminal.
  std::string shown = line;
  for (char& ch : shown) {
    unsigned char byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte >= 0x7F) ch = '?';
  }
  std::printf("%s\n", shown.c_str());
  std::fflush(stdout);
}
