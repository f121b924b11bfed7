#pragma once
// A plain UDP socket on a loopback address for the network tests: it stands in for the battle
// server, the other player or a stranger, and records what reaches it.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "net/BinaryStream.h"

struct Datagram {
  std::vector<uint8_t> bytes;
  ENetAddress from = {};
};

// 127.0.0.1 (or another loopback address) at a port, as ENet writes addresses.
inline ENetAddress LoopbackAddress(int port, const char* ip = "127.0.0.1") {
  ENetAddress address = {};
  inet_pton(AF_INET, ip, &address.host);
  address.port = static_cast<enet_uint16>(port);
  return address;
}

inline bool SameAddress(const ENetAddress& a, const ENetAddress& b) { return a.host == b.host && a.port == b.port; }

class UdpTestSocket {
 public:
  // Bound to ip at port (0: a free port). Check IsOpen: a fixed port may be taken.
  explicit UdpTestSocket(int port = 0, const char* ip = "127.0.0.1") {
    mFd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, ip, &address.sin_addr);
    if (mFd >= 0 && bind(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(mFd);
      mFd = -1;
    }
  }
  ~UdpTestSocket() {
    if (mFd >= 0) close(mFd);
  }
  UdpTestSocket(const UdpTestSocket&) = delete;
  UdpTestSocket& operator=(const UdpTestSocket&) = delete;

  bool IsOpen() const { return mFd >= 0; }
  int Fd() const { return mFd; }
  // Gives the socket away: the test no longer closes it.
  int Release() {
    int fd = mFd;
    mFd = -1;
    return fd;
  }
  ENetAddress Address() const {
    sockaddr_in address = {};
    socklen_t size = sizeof address;
    getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &size);
    ENetAddress result;
    result.host = address.sin_addr.s_addr;
    result.port = ntohs(address.sin_port);
    return result;
  }
  int Port() const { return Address().port; }

  void SendTo(const uint8_t* data, size_t size, const ENetAddress& to) const {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = to.host;
    address.sin_port = htons(to.port);
    sendto(mFd, data, size, 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  void SendTo(const std::vector<uint8_t>& bytes, const ENetAddress& to) const { SendTo(bytes.data(), bytes.size(), to); }
  void SendTo(const BinaryOutputStream& out, const ENetAddress& to) const {
    SendTo(out.GetBuffer(), out.GetLength(), to);
  }

  // Waits up to timeoutMs for a datagram.
  bool Receive(Datagram& datagram, int timeoutMs) {
    pollfd entry = {mFd, POLLIN, 0};
    if (poll(&entry, 1, timeoutMs) <= 0) return false;
    uint8_t data[4096];
    sockaddr_in from = {};
    socklen_t size = sizeof from;
    ssize_t length = recvfrom(mFd, data, sizeof data, 0, reinterpret_cast<sockaddr*>(&from), &size);
    if (length < 0) return false;
    datagram.bytes.assign(data, data + length);
    datagram.from.host = from.sin_addr.s_addr;
    datagram.from.port = ntohs(from.sin_port);
    return true;
  }
  // Everything waiting now.
  std::vector<Datagram> Drain() {
    std::vector<Datagram> all;
    Datagram datagram;
    while (Receive(datagram, 0)) all.push_back(datagram);
    return all;
  }
  // The same, from one address only: other tests on the machine may send strays to any port.
  bool ReceiveFrom(const ENetAddress& from, Datagram& datagram, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (!Receive(datagram, left.count() > 0 ? static_cast<int>(left.count()) : 0)) return false;
      if (SameAddress(datagram.from, from)) return true;
    }
  }
  std::vector<Datagram> DrainFrom(const ENetAddress& from) {
    std::vector<Datagram> all;
    for (Datagram& datagram : Drain()) {
      if (SameAddress(datagram.from, from)) all.push_back(datagram);
    }
    return all;
  }

 private:
  int mFd = -1;
};

// Waits up to timeoutMs for the descriptor to become readable.
inline void WaitReadable(int fd, int timeoutMs) {
  if (fd < 0) return;
  pollfd entry = {fd, POLLIN, 0};
  poll(&entry, 1, timeoutMs);
}
