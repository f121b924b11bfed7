#pragma once
// The lobby's side of the room client for tests: every report is written to a log, and the
// server address and preset ports are plain fields.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/BattleServerManager.h"

class RecordingLobby : public IBattleServerCallback {
 public:
  void ServerNoResponse() override { mLog.push_back("ServerNoResponse"); }
  void RoomCreated() override { mLog.push_back("RoomCreated"); }
  void RoomAlreadyExist() override { mLog.push_back("RoomAlreadyExist"); }
  void RoomNotExist() override { mLog.push_back("RoomNotExist"); }
  void RoomPasswordIncorrect() override { mLog.push_back("RoomPasswordIncorrect"); }
  void GameClientConnected() override { mLog.push_back("GameClientConnected"); }
  void GameServerConnected() override { mLog.push_back("GameServerConnected"); }
  void GetBattleServerAddress(std::string& ip, int& port) override {
    ip = mServerIP;
    port = mServerPort;
  }
  void GetLocalPresetPort(int& port1, int& port2) override {
    port1 = mPort1;
    port2 = mPort2;
  }
  void SetRemoteUserNameCountryCode(const char* name, const char* code) override {
    mLog.push_back(std::string("Remote(") + name + "," + code + ")");
  }

  std::vector<std::string> mLog;
  std::string mServerIP = "127.0.0.1";
  int mServerPort = 0;
  int mPort1 = 0;
  int mPort2 = 0;
};

// A player of the room tests: a room client of its own, reporting to a recording lobby, on the
// battle server at that port of 127.0.0.1.
struct RoomPlayer {
  explicit RoomPlayer(int serverPort) {
    lobby.mServerPort = serverPort;
    client = std::make_unique<BattleServerManager>(&lobby);
  }
  bool Has(const std::string& report) const {
    return std::find(lobby.mLog.begin(), lobby.mLog.end(), report) != lobby.mLog.end();
  }
  RecordingLobby lobby;
  std::unique_ptr<BattleServerManager> client;
};
