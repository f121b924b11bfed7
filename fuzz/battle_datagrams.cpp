// Feeds arbitrary datagrams to the room client during a pairing, as if they came from the
// battle server, from the announced other player, from the client's own address or from a
// stranger, with frames in between. The client must never take its own address or a stranger
// for the other player, and must report each role at most once.
//
// Input: one byte for the request, then records of (source, length, bytes); source 4 runs
// length % 16 frames instead. Every datagram stays on this machine: a peer information that
// names a usable address is pointed at the target's own sockets first.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "net/BattleServerManager.h"
#include "net/BattleServerMessages.h"
#include "net/BinaryStream.h"
#include "net/NetworkManager.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

int OpenSink(int port) {
  int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int PortOf(int fd) {
  sockaddr_in address = {};
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// Loopback sockets that receive whatever the client sends: the server's, and five consecutive
// ones for the other player's port and the four above it. Opened once.
struct Sinks {
  int server = -1;
  int peerPort = 0;
  Sinks() {
    server = OpenSink(0);
    for (int base = 41000; base < 60000 && peerPort == 0; base += 7) {
      int fds[5];
      int open = 0;
      while (open < 5 && (fds[open] = OpenSink(base + open)) >= 0) ++open;
      if (open == 5) {
        peerPort = base;
      } else {
        for (int i = 0; i < open; ++i) close(fds[i]);
      }
    }
  }
};

const Sinks& TheSinks() {
  static Sinks sinks;
  return sinks;
}

class FuzzLobby : public IBattleServerCallback {
 public:
  void GameClientConnected() override { ++mReports; }
  void GameServerConnected() override { ++mReports; }
  void GetBattleServerAddress(std::string& ip, int& port) override {
    ip = "127.0.0.1";
    port = PortOf(TheSinks().server);
  }
  void GetLocalPresetPort(int& port1, int& port2) override { port1 = port2 = 0; }
  int mReports = 0;
};

// A usable peer information is sent to this machine's sinks; anything else goes as it is.
std::vector<uint8_t> KeepOnThisMachine(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  BinaryInputStream in(data, static_cast<uint32_t>(size));
  uint32_t code;
  PeerInfo info;
  in_addr address;
  if (!ReadBattleMessageCode(&in, code) || code != kServerMsgPeerInfo || !ReadPeerInfo(&in, info) ||
      inet_pton(AF_INET, info.mPeerIP.c_str(), &address) != 1 || info.mPeerPort == 0 || info.mPeerPort > 65535) {
    return bytes;
  }
  info.mPeerIP = "127.0.0.1";
  info.mPeerPort = static_cast<uint32_t>(TheSinks().peerPort);
  BinaryOutputStream out;
  WritePeerInfo(&out, info);
  return std::vector<uint8_t>(out.GetBuffer(), out.GetBuffer() + out.GetLength());
}

ENetAddress Loopback(const char* ip, int port) {
  ENetAddress address = {};
  inet_pton(AF_INET, ip, &address.host);
  address.port = static_cast<enet_uint16>(port);
  return address;
}

void CheckState(const BattleServerManager& client, const FuzzLobby& lobby) {
  Check(lobby.mReports <= 1);
  Check(client.GetPeerPort() >= -1 && client.GetPeerPort() <= 65535);
  if (client.IsPeerInfoReceived()) Check(!client.GetPeerIP().empty());
  if (client.IsPeerConfirmed() && gPeerAddress.port != 0) {
    Check(gPeerAddress.host == htonl(INADDR_LOOPBACK));
    Check(gPeerAddress.port != client.GetBoundPort());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8192 || TheSinks().server < 0 || TheSinks().peerPort == 0) return 0;
  gPeerAddress = ENetAddress();
  FuzzLobby lobby;
  BattleServerManager client(&lobby);
  if (!client.Bind()) return 0;
  switch (data[0] % 3) {
    case 0: client.CreateRoom("ROOM1", data[0] & 4 ? "123" : "", "AB", "--"); break;
    case 1: client.JoinRoom("ROOM1", "", "AB", "--"); break;
    default: client.JoinAnyRoom("AB", "--"); break;
  }
  int serverPort = PortOf(TheSinks().server);
  size_t at = 1;
  while (at + 2 <= size && client.GetSocket() != -1) {
    uint8_t source = data[at] % 5;
    size_t length = data[at + 1];
    at += 2;
    if (source == 4) {
      for (size_t i = 0; i < length % 16; ++i) client.UpdateNetwork();
    } else {
      if (length > size - at) length = size - at;
      std::vector<uint8_t> bytes = KeepOnThisMachine(data + at, length);
      at += length;
      const ENetAddress sources[] = {Loopback("127.0.0.1", serverPort),
                                     Loopback("127.0.0.1", TheSinks().peerPort + (data[at - 1] % 5)),
                                     Loopback("127.0.0.1", client.GetBoundPort()), Loopback("127.0.0.2", serverPort)};
      client.HandleDatagram(bytes.data(), bytes.size(), sources[source]);
    }
    CheckState(client, lobby);
  }
  gPeerAddress = ENetAddress();
  return 0;
}
