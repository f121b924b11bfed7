#pragma once
// The internet lobby: meet a second player through the battle server by joining any waiting
// room, by creating a named room (with an optional three-digit password) and waiting in it, or
// by joining a named room. The lobby owns the room client and hears its reports; once the two
// players have punched a path to each other it hands the client's socket to the menu state,
// which starts the network match on it: the room owner as host, the other side as joiner.
//
// The room client is polled once per frame in the lobby's update, also while one of the
// lobby's dialogs is on top of it.
#include <memory>
#include <string>

#include "net/BattleServerManager.h"
#include "ui/ViewBase.h"

class MenuBattleServer : public ViewBase, public IBattleServerCallback {
 public:
  explicit MenuBattleServer(IViewController* controller);
  // Closes the room client (and its socket, unless it was handed over).
  ~MenuBattleServer() override;

  HandleResultType HandleButtonClick(ButtonCommand command) override;
  // Polls the room client.
  void Update(float dt) override;
  bool Create() override;
  void Destroy() override;
  // While the room client has a socket it waits for datagrams in every frame.
  bool IsAnimating() const override;

  // IBattleServerCallback
  void ServerNoResponse() override;
  void RoomCreated() override;
  void RoomAlreadyExist() override;
  void RoomNotExist() override;
  void RoomPasswordIncorrect() override;
  void GameClientConnected() override;
  void GameServerConnected() override;
  void GetBattleServerAddress(std::string& ip, int& port) override;
  void GetLocalPresetPort(int& port1, int& port2) override;
  void SetRemoteUserNameCountryCode(const char* remoteUserName, const char* remoteCountryCode) override;

  // The room client, null until the first request.
  BattleServerManager* GetRoomClient() const { return mRoomClient.get(); }

  // The game's default battle server: this machine, so that nothing leaves it unless the
  // player points the game at a server.
  static constexpr const char* kDefaultBattleServerIP = "127.0.0.1";
  // The country code every request carries.
  static constexpr const char* kCountryCode = "--";

 private:
  // Makes the room client when there is none, and binds it afresh; false, with the message
  // that says so, when no preset port can be bound.
  bool StartRoomClient();
  void CloseRoomClient();
  // Shows a failure report's message and closes the room client.
  void Refuse(int message);
  // The waiting dialog goes; the room client lets go of its socket without closing it.
  void PrepareHandOver();
  void CreateOrJoinRoom(bool create);
  void ShowMessage(int message, DialogType dialogType);
  std::string OwnName();

  std::unique_ptr<BattleServerManager> mRoomClient;
};
