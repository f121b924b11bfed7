/*
 * Gives test doubles a base whose unset answers read as zero or false, or -1 for the socket, and
 * whose setters change nothing. Strings, lists and numbers passed by reference come back as the
 * caller had them, so a test that needs a value must override the getter. The menu keeps no state,
 * so a setter and its getter are not linked here. The match hands its menu pointer to its view
 * half and takes its game operations from the other base. The unused-parameter warning is off only
 * between the push and the pop, so an including file keeps its own setting.
 */
#pragma once
// A do-nothing menu controller and a do-nothing match view, so that a test double overrides only
// what it looks at. Every operation of the menu controller is here; the compiler says so when one
// is added. The match's operations come from the world's NullMatch.
#include <string>
#include <vector>

#include "ui/IViewController.h"
#include "ui/ViewBase.h"
#include "world/NullMatch.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif

class StubMenu : public IViewController {
 public:
  void AddView(ViewType viewType) override {}
  void PopView(int count) override {}
  void ButtonClickedEvent(ButtonCommand command) override {}
  void GetIPString(std::string& ipStr) override {}
  int GetRemoteServerPort() override { return {}; }
  int GetLocalPort(bool bForClient) override { return {}; }
  void RefreshPlaygroundList() override {}
  // Neither argument is written: a caller that passes an uninitialised index reads garbage
  // afterwards, so it must set one first.
  void GetPlaygroundList(std::vector<std::string>& playgroundList, int& highlightItemIndex) override {}
  void PlaygroundFileChosen(int index, const std::string& playgroundName) override {}
  // Overriding just one of the two overloads hides the other when the call goes through the
  // derived type; through IViewController both are still found.
  void PlaygroundFileChosen(int index) override {}
  void PlayChosenPlayground() override {}
  void GetChosenPlaygroundFileName(std::string& playgroundFileName) override {}
  void AppendPlaygroundFileName(const char* str) override {}
  void DeleteLastCharOfPlaygroundFileName() override {}
  int GetPlaygroundCount() override { return {}; }
  void EditRoomNameForCreate() override {}
  void EditRoomNameForJoin() override {}
  bool IsCreatingRoom() override { return {}; }
  void GetRoomName(std::string& roomName) override {}
  void AppendRoomName(const char* str) override {}
  void DeleteLastCharOfRoomName() override {}
  void SaveCreatingRoomName() override {}
  void SaveJoiningRoomName() override {}
  bool RoomNameIsValid() override { return {}; }
  void EditRoomPassword() override {}
  void GetRoomPassword(std::string& roomPassword) override {}
  void AppendRoomPassword(const char* str) override {}
  void DeleteLastCharOfRoomPassword() override {}
  bool RoomPasswordIsValid() override { return {}; }
  bool HasRemoteUserInfo() override { return {}; }
  void SetRemoteUserNameCountryCode(const char* remoteUserName, const char* remoteCountryCode) override {}
  void GetRemoteUserNameCountryCode(std::string& remoteUserName, std::string& countryCode) override {}
  void GetPlayersNameAndCountryCode(std::string& p1Name, std::string& p1CountryCode, std::string& p2Name, std::string& p2CountryCode) override {}
  void GetPlayerName(std::string& userName) override {}
  void SavePlayerName(const std::string& userName) override {}
  void StartGameServer(int socket, int gameServerPort) override {}
  void ConnectGameServer(int socket, int localPort, const char* gameServerIP, int gameServerPort) override {}
  // -1 and not 0, because 0 is a valid descriptor and would pass for an open socket.
  int GetSocket() override { return -1; }
  // Leaves no trace, so DialogDisplayed still answers false afterwards. Code that waits for a
  // dialog to open or close needs ShowDialog, DismissDialog and DialogDisplayed overridden
  // together, as SetupMenu does around one flag.
  void ShowDialog(const char* promptMessage, DialogType dialogType, ResultDialogImageType resultDialogImageType) override {}
  void DismissDialog() override {}
  bool DialogDisplayed() override { return {}; }
  void GetScrollScope(int& minVal, int& maxVal) override {}
  int GetScrollIndex() override { return {}; }
  void SetScrollIndex(int index) override {}
  void SetReplayGame() override {}
  void SetNextGame() override {}
  void TraingResult(bool bSuccess, int fireCount) override {}
  int GetLeaseFireCount(int levelIndex) override { return {}; }
  int GetCurrentFireCount() override { return {}; }
  int GetChooseIndex() override { return {}; }
  bool HasNextLevel() override { return {}; }
  // Stays at the enum's zero value even after SetGameType; a test that depends on the mode
  // overrides this, as SetupMenu does with mGameType.
  GameType GetGameType() override { return static_cast<GameType>(0); }
  void SetGameType(GameType gameType) override {}
  int GetUnlockedIndex(GameType gameType) override { return {}; }
  bool IsRetryPlay() override { return {}; }
  float GetMusicVolumn() override { return {}; }
  void SetMusicVolumn(float volumn) override {}
  float GetSoundVolumn() override { return {}; }
  void SetSoundVolumn(float volumn) override {}
  bool IsRightHand() override { return {}; }
  void SetRightHand(bool bRightHand) override {}
  bool IsOrientationLeft() override { return {}; }
  void SetOrientationLeft(bool bLeftOrientation) override {}
  void SetCharacterCount(int count) override {}
  int GetCharacterCount() override { return {}; }
  void SetActiveCharacterCount(int count) override {}
  int GetActiveCharacterCount() override { return {}; }
};

// A match view that does nothing: a view of the game screen whose controller is the given menu.
class StubMatch : public ViewBase, public NullMatch {
 public:
  // The pointer is only passed on here. SetupMatch gives the address of its own member, which is
  // constructed after this base and destroyed before it, so calling the menu from this constructor
  // or a destructor would reach an object that does not exist.
  explicit StubMatch(IViewController* menu) : ViewBase(kViewGamePlay, menu) {}
};

#if defined(__clang__)
#pragma clang diagnostic pop
#else
#pragma GCC diagnostic pop
#endif
