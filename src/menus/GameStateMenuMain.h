#pragma once
// The menu state: every screen after loading is a view on its one stack (menu screens, dialogs,
// the match and the editor). Input reaches the top view; the stack is updated and drawn; the
// commands no view takes become screen changes; matches and the editor start here, and a
// finished match asks here for a replay or the next level.
#include <string>
#include <vector>

#include "app/GameState.h"
#include "ui/IEventHandler.h"
#include "ui/IViewController.h"

class ViewBase;

class GameStateMenuMain : public GameState, public IViewController, public IEventHandler {
 public:
  GameStateMenuMain();
  ~GameStateMenuMain() override;

  // GameState
  void Update(float dt) override;
  void Render() override;
  bool Create() override;
  void Destroy() override;
  void MouseDown(JTouch* touch) override;
  void MouseUp(JTouch* touch) override;
  void MouseMove(JTouch* touch) override;
  void AccelerationUpdate(float x, float y, float z) override;
  void Start() override {}
  void End() override {}
  void Pause() override;
  void Resume() override;
  // A view on show animates (every view from the highest plain one up, the match or the lobby
  // that runs under a dialog, and the match under the host's playground chooser), or a replay
  // or the next level waits for the next update.
  bool IsAnimating() const override;
  virtual void EditChosenPlayground();
  // Refills the playground list for the current game type.
  virtual void UpdateAllPlaygroundList();

  // IEventHandler: the commands no view handled; always handled.
  HandleResultType HandleButtonClick(ButtonCommand command) override;

  // IViewController
  void AddView(ViewType viewType) override;
  void PopView(int count) override;
  void ButtonClickedEvent(ButtonCommand command) override;
  void GetIPString(std::string& ipStr) override;
  int GetRemoteServerPort() override;
  int GetLocalPort(bool bForClient) override;
  void RefreshPlaygroundList() override;
  void GetPlaygroundList(std::vector<std::string>& playgroundList, int& highlightItemIndex) override;
  void PlaygroundFileChosen(int index, const std::string& playgroundName) override;
  void PlaygroundFileChosen(int index) override;
  void PlayChosenPlayground() override;
  void GetChosenPlaygroundFileName(std::string& playgroundFileName) override;
  void AppendPlaygroundFileName(const char* str) override;
  void DeleteLastCharOfPlaygroundFileName() override;
  int GetPlaygroundCount() override;
  void EditRoomNameForCreate() override;
  void EditRoomNameForJoin() override;
  bool IsCreatingRoom() override;
  void GetRoomName(std::string& roomName) override;
  void AppendRoomName(const char* str) override;
  void DeleteLastCharOfRoomName() override;
  void SaveCreatingRoomName() override;
  void SaveJoiningRoomName() override;
  bool RoomNameIsValid() override;
  void EditRoomPassword() override;
  void GetRoomPassword(std::string& roomPassword) override;
  void AppendRoomPassword(const char* str) override;
  void DeleteLastCharOfRoomPassword() override;
  bool RoomPasswordIsValid() override;
  bool HasRemoteUserInfo() override;
  void SetRemoteUserNameCountryCode(const char* remoteUserName, const char* remoteCountryCode) override;
  void GetRemoteUserNameCountryCode(std::string& remoteUserName, std::string& countryCode) override;
  void GetPlayersNameAndCountryCode(std::string& p1Name, std::string& p1CountryCode, std::string& p2Name,
                                    std::string& p2CountryCode) override;
  void GetPlayerName(std::string& userName) override;
  void SavePlayerName(const std::string& userName) override;
  void StartGameServer(int socket, int gameServerPort) override;
  void ConnectGameServer(int socket, int localPort, const char* gameServerIP, int gameServerPort) override;
  int GetSocket() override;
  void ShowDialog(const char* promptMessage, DialogType dialogType,
                  ResultDialogImageType resultDialogImageType) override;
  void DismissDialog() override;
  bool DialogDisplayed() override;
  void GetScrollScope(int& minVal, int& maxVal) override;
  int GetScrollIndex() override;
  void SetScrollIndex(int index) override;
  void SetReplayGame() override;
  void SetNextGame() override;
  void TraingResult(bool bSuccess, int fireCount) override;
  int GetLeaseFireCount(int levelIndex) override;
  int GetCurrentFireCount() override;
  int GetChooseIndex() override;
  bool HasNextLevel() override;
  GameType GetGameType() override;
  void SetGameType(GameType gameType) override;
  int GetUnlockedIndex(GameType gameType) override;
  bool IsRetryPlay() override;
  float GetMusicVolumn() override;
  void SetMusicVolumn(float volumn) override;
  float GetSoundVolumn() override;
  void SetSoundVolumn(float volumn) override;
  bool IsRightHand() override;
  void SetRightHand(bool bRightHand) override;
  bool IsOrientationLeft() override;
  void SetOrientationLeft(bool bLeftOrientation) override;
  void SetCharacterCount(int count) override;
  int GetCharacterCount() override;
  void SetActiveCharacterCount(int count) override;
  int GetActiveCharacterCount() override;

  // The top view, null when the stack is empty.
  ViewBase* GetTopView() const;
  // The match on the stack: the first view from the bottom that is the match, or null.
  ViewBase* GetGamePlayView() const;
  const std::vector<ViewBase*>& GetViews() const { return mViews; }
  const std::string& GetChosenPlaygroundName() const { return mChosenPlaygroundName; }

  // Whether Create has run (and Destroy has not run since).
  bool Created() const { return mCreated; }

 protected:
  // The names of the playgrounds in the folders of a kind mask, in list order (the folders'
  // listing; tests give a fixed list).
  virtual void ListPlaygrounds(int mask, std::vector<std::string>& names);
  // Puts a view on top of the stack (made and created by the caller; the stack owns it).
  void Push(ViewBase* view);

 private:
  bool mCreated = false;
  class DispatchScope;
  void RouteTouch(JTouch* touch, void (ViewBase::*operation)(float, float));
  void ContinueSavedMatch();
  void ShowContinueLayout(ViewBase* mainMenu);
  void OfferNewGame(GameType gameType);
  void ReleasePoppedViews();
  // The index of the lowest view that is drawn: the highest one that is not an overlay.
  int FirstDrawnView() const;
  // The view below a dialog on top that keeps running under it, or null.
  ViewBase* ViewRunningUnderDialog() const;
  // The network match under the host's playground chooser, which keeps running, or null.
  ViewBase* MatchUnderHostChooser() const;

  std::vector<ViewBase*> mViews;
  int mServerIP[4];
  int mSocket = -1;
  std::string mGameServerIP;
  int mRemoteServerPort = -1;
  int mLocalPort = -1;
  int mScrollIndex = 0;
  int mScrollMax = 0;
  int mChooseIndex = -1;
  std::vector<std::string> mPlaygroundList;
  std::string mChosenPlaygroundName;
  std::string mRoomName;
  bool mIsCreatingRoom = false;
  std::string mRoomPassword;
  GameType mGameType = kGameCpuVsCpu;
  bool mReplayGame = false;
  bool mNextGame = false;
  int mLeastFireCount = -1;
  int mCurrentFireCount = 0;
  bool mHasRemoteUserInfo = false;
  std::string mRemoteUserName;
  std::string mRemoteCountryCode;
  bool mSocketHandedOver = false;
  bool mIsRetryPlay = false;
  int mCharacterCount = 0;
  int mActiveCharacterCount = 0;

  // Views taken off the stack wait here until the input, update or command that removed them
  // has returned, so that a view may pop itself from inside its own handler.
  std::vector<ViewBase*> mPopped;
  int mDispatchDepth = 0;
};
