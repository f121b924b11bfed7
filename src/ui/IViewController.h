/*
 * Declares the abstract interface through which views ask for navigation, dialogs, playground and
 * room names, player details, network start, results and settings. A view holds a pointer to it
 * and calls up; the implementer owns the state behind the calls. Texts and lists come back through
 * reference parameters, single numbers and flags as return values. DialogBase shows the pattern:
 * it reads the game type, the chosen level and the fire count here to pick its pictures, and copes
 * with a null controller.
 */
#pragma once
// The one channel through which every view (menu screens, dialogs, the match and its match
// manager, the editor) reaches the application above it. Implemented by the menu state alone.
#include <string>
#include <vector>

#include "ui/GameType.h"
#include "ui/UiTypes.h"

class IViewController {
 public:
  // Virtual, so that deleting through this interface runs the implementer's destructor.
  virtual ~IViewController() {}

  virtual void AddView(ViewType viewType) = 0;
  virtual void PopView(int count) = 0;
  virtual void ButtonClickedEvent(ButtonCommand command) = 0;
  virtual void GetIPString(std::string& ipStr) = 0;
  virtual int GetRemoteServerPort() = 0;
  virtual int GetLocalPort(bool bForClient) = 0;
  virtual void RefreshPlaygroundList() = 0;
  // Two results in one call: the names and the index of the highlighted one.
  virtual void GetPlaygroundList(std::vector<std::string>& playgroundList, int& highlightItemIndex) = 0;
  virtual void PlaygroundFileChosen(int index, const std::string& playgroundName) = 0;
  // Overload without a name; an implementer has to define both forms.
  virtual void PlaygroundFileChosen(int index) = 0;
  virtual void PlayChosenPlayground() = 0;
  virtual void GetChosenPlaygroundFileName(std::string& playgroundFileName) = 0;
  virtual void AppendPlaygroundFileName(const char* str) = 0;
  virtual void DeleteLastCharOfPlaygroundFileName() = 0;
  virtual int GetPlaygroundCount() = 0;
  virtual void EditRoomNameForCreate() = 0;
  virtual void EditRoomNameForJoin() = 0;
  virtual bool IsCreatingRoom() = 0;
  virtual void GetRoomName(std::string& roomName) = 0;
  virtual void AppendRoomName(const char* str) = 0;
  virtual void DeleteLastCharOfRoomName() = 0;
  virtual void SaveCreatingRoomName() = 0;
  virtual void SaveJoiningRoomName() = 0;
  virtual bool RoomNameIsValid() = 0;
  virtual void EditRoomPassword() = 0;
  virtual void GetRoomPassword(std::string& roomPassword) = 0;
  virtual void AppendRoomPassword(const char* str) = 0;
  virtual void DeleteLastCharOfRoomPassword() = 0;
  virtual bool RoomPasswordIsValid() = 0;
  virtual bool HasRemoteUserInfo() = 0;
  virtual void SetRemoteUserNameCountryCode(const char* remoteUserName, const char* remoteCountryCode) = 0;
  virtual void GetRemoteUserNameCountryCode(std::string& remoteUserName, std::string& countryCode) = 0;
  // Fills name and code of the first player, then of the second. DialogBase takes the first name
  // as the winner when the winning side is 0.
  virtual void GetPlayersNameAndCountryCode(std::string& p1Name, std::string& p1CountryCode, std::string& p2Name,
                                            std::string& p2CountryCode) = 0;
  virtual void GetPlayerName(std::string& userName) = 0;
  virtual void SavePlayerName(const std::string& userName) = 0;
  virtual void StartGameServer(int socket, int gameServerPort) = 0;
  virtual void ConnectGameServer(int socket, int localPort, const char* gameServerIP, int gameServerPort) = 0;
  virtual int GetSocket() = 0;
  // The dialog type selects the buttons and the image type the result picture; they are
  // independent arguments.
  virtual void ShowDialog(const char* promptMessage, DialogType dialogType,
                          ResultDialogImageType resultDialogImageType) = 0;
  virtual void DismissDialog() = 0;
  virtual bool DialogDisplayed() = 0;
  virtual void GetScrollScope(int& minVal, int& maxVal) = 0;
  virtual int GetScrollIndex() = 0;
  virtual void SetScrollIndex(int index) = 0;
  virtual void SetReplayGame() = 0;
  virtual void SetNextGame() = 0;
  virtual void TraingResult(bool bSuccess, int fireCount) = 0;
  virtual int GetLeaseFireCount(int levelIndex) = 0;
  // DialogBase hands this count to the skill rating function of a won level.
  virtual int GetCurrentFireCount() = 0;
  // DialogBase uses 0 to 8 as the index of the arcade win picture and shows none for other values.
  virtual int GetChooseIndex() = 0;
  virtual bool HasNextLevel() = 0;
  // Decides which result pictures DialogBase shows, and whether it names a network winner.
  virtual GameType GetGameType() = 0;
  virtual void SetGameType(GameType gameType) = 0;
  virtual int GetUnlockedIndex(GameType gameType) = 0;
  virtual bool IsRetryPlay() = 0;
  virtual float GetMusicVolumn() = 0;
  virtual void SetMusicVolumn(float volumn) = 0;
  virtual float GetSoundVolumn() = 0;
  virtual void SetSoundVolumn(float volumn) = 0;
  virtual bool IsRightHand() = 0;
  virtual void SetRightHand(bool bRightHand) = 0;
  virtual bool IsOrientationLeft() = 0;
  virtual void SetOrientationLeft(bool bLeftOrientation) = 0;
  virtual void SetCharacterCount(int count) = 0;
  virtual int GetCharacterCount() = 0;
  virtual void SetActiveCharacterCount(int count) = 0;
  virtual int GetActiveCharacterCount() = 0;
};
