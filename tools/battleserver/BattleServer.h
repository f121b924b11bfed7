#pragma once
// The battle server: a small UDP service where two players of the game meet. A player creates
// a room by name (optionally with a password) and waits in it; another joins it by name, or
// asks for any waiting room without a password. The server then tells each of the two the
// address and port it saw the other one send from, with its name, and forgets the room; the
// players punch their own path to each other from there.
//
// Every reply goes out from the socket the request came in on. A room lives until it is paired,
// until its owner sends a new request, or until it has waited for the room time.
//
// For tests the server can misbehave on purpose (ServerMode).
#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/BattleServerMessages.h"

class BinaryOutputStream;

enum class ServerMode {
  kNormal,
  kRoomTaken,        // every create: the room already exists
  kUnknownRoom,      // every join by name: the room does not exist
  kWrongPassword,    // every join by name: the password is wrong
  kSilent,           // never a reply
  kDuplicatePairing, // the peer information twice, the second one different
  kMalformed,        // broken and foreign datagrams before every reply
  kAskCreate,        // a join-any without a waiting room is asked to create one
};

// The mode of the name given on the command line; false for an unknown name.
bool ParseServerMode(const std::string& name, ServerMode& mode);
const char* ServerModeName(ServerMode mode);

struct ServerOptions {
  std::string mAddress = "0.0.0.0";
  int mPort = kDefaultListenPort;
  ServerMode mMode = ServerMode::kNormal;
  double mRoomSeconds = 120.0;
  bool mQuiet = false;

  // The game's own default for its server port.
  static constexpr int kDefaultListenPort = 80;
};

class BattleServer {
 public:
  // Rooms waiting at once, at most; a create beyond them is answered as taken.
  static constexpr size_t kMaxRooms = 4096;

  explicit BattleServer(const ServerOptions& options);
  BattleServer(const BattleServer&) = delete;
  BattleServer& operator=(const BattleServer&) = delete;
  ~BattleServer();

  // Opens and binds the socket; false with a message when that fails.
  bool Open(std::string& error);
  // The address and port the socket is bound to.
  std::string GetAddressText() const;
  int GetPort() const;
  // Waits up to timeoutMs for datagrams and answers every one that is waiting.
  void Poll(int timeoutMs);

 private:
  struct Player {
    sockaddr_in mFrom = {};
    RoomRequest mRequest;
  };
  struct Room {
    Player mOwner;
    bool mAnyRoom = false;  // made for a join-any request; has no name
    double mCreatedAt = 0.0;
  };

  void HandleDatagram(const uint8_t* data, size_t length, const sockaddr_in& from);
  void HandleRequest(const Player& player);
  void CreateRoom(const Player& player, bool anyRoom);
  void JoinRoom(const Player& player);
  void JoinAnyRoom(const Player& player);
  // A room without a password admits everyone.
  bool PasswordFits(size_t roomIndex, const RoomRequest& request) const;
  void Pair(size_t roomIndex, const Player& joiner);
  void Reply(uint32_t code, const sockaddr_in& to);
  void SendPeerInfo(const Player& about, const sockaddr_in& to, bool altered);
  void SendMalformed(const sockaddr_in& to);
  void Send(const BinaryOutputStream& out, const sockaddr_in& to, int socket = -1);
  void ExpireRooms();
  void DropRoomsOf(const sockaddr_in& from);
  // The waiting room of that name, or -1.
  long FindRoom(const std::string& name) const;
  void Log(const std::string& line) const;

  ServerOptions mOptions;
  int mSocket = -1;
  // A second socket: in the malformed mode it sends replies from a port that is not the
  // server's, which the players must ignore.
  int mForeignSocket = -1;
  std::vector<Room> mRooms;  // oldest first
};
