/*
 * Turns lobby buttons into requests on one room client, and that client's reports into dialogs or
 * a network match. A request first binds the client, then sends the room data held by the
 * controller and shows a dialog that can stop the wait. Update polls the client, whose callbacks
 * either refuse, which shows a message and closes the socket, or announce a peer. In that last
 * case the dialog goes, the socket details are read, the client releases the socket unclosed, and
 * the controller starts the match with it.
 */
#include "menus/MenuBattleServer.h"

#include "app/Profile.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"

namespace {

// Messages of the lobby, by their place in the message table.
enum : int {
  // ShowMessage uses these values unchanged as indexes into gStrings, so 33 shows
  // gStrings[33].text; reordering that table means renumbering here.
  kMsgJoiningAnyGame = 33,
  kMsgCreatingGame = 34,
  kMsgJoiningGame = 35,
  kMsgGameCreated = 36,
  kMsgGameAlreadyCreated = 37,
  kMsgGameDoesNotExist = 38,
  kMsgHostLost = 39,
  kMsgIncorrectPassword = 40,
  kMsgInternetNotReady = 41,
};

// The two views the room-name and password screens take on the stack.
constexpr int kRoomScreens = 2;
// The bind-failure message and the lobby under it.
constexpr int kMessageAndLobby = 2;

// Starting from the default keeps the result defined even if the lookup leaves the variable
// untouched.
int ProfileInt(const char* key, int defaultValue) {
  int value = defaultValue;
  Profile::Instance()->GetProperty(key, value, defaultValue);
  return value;
}

}  // namespace

MenuBattleServer::MenuBattleServer(IViewController* controller) : ViewBase(kViewBattleServer, controller) {}

MenuBattleServer::~MenuBattleServer() { CloseRoomClient(); }

bool MenuBattleServer::Create() { return ViewBase::Create(); }

void MenuBattleServer::Destroy() { ViewBase::Destroy(); }

void MenuBattleServer::Update(float dt) {
  ViewBase::Update(dt);
  if (mRoomClient) mRoomClient->UpdateNetwork();
}

// A socket of -1 means none is open, so the lobby stops asking for frames once the client has no
// socket.
bool MenuBattleServer::IsAnimating() const { return mRoomClient && mRoomClient->GetSocket() != -1; }

bool MenuBattleServer::StartRoomClient() {
  if (!mRoomClient) mRoomClient = std::make_unique<BattleServerManager>(this);
  // A socket left from an earlier attempt is closed first, so it no longer holds a preset port
  // when Bind runs.
  mRoomClient->Close(true);
  if (mRoomClient->Bind()) return true;
  ShowMessage(kMsgHostLost, kDialogStopWaiting);
  CloseRoomClient();
  return false;
}

// Only the socket goes, not the client object: Refuse gets here from the client's own reports, so
// the object has to outlive the call.
void MenuBattleServer::CloseRoomClient() {
  if (mRoomClient) mRoomClient->Close(true);
}

std::string MenuBattleServer::OwnName() {
  std::string name;
  mController->GetPlayerName(name);
  return name;
}

void MenuBattleServer::ShowMessage(int message, DialogType dialogType) {
  mController->ShowDialog(gStrings[message].text, dialogType, kResultImageNone);
}

void MenuBattleServer::CreateOrJoinRoom(bool create) {
  // An invalid password leaves the screens as they are, so the player can go on editing.
  if (!mController->RoomPasswordIsValid()) return;
  // The room screens must go before binding: a bind failure then puts its message directly on the
  // lobby, which is the pair that kBtnStopWaiting pops.
  mController->PopView(kRoomScreens);
  if (!StartRoomClient()) return;
  std::string room, password;
  mController->GetRoomName(room);
  mController->GetRoomPassword(password);
  if (create) {
    mRoomClient->CreateRoom(room, password, OwnName(), kCountryCode);
    ShowMessage(kMsgCreatingGame, kDialogStop);
    mController->SaveCreatingRoomName();
  } else {
    mRoomClient->JoinRoom(room, password, OwnName(), kCountryCode);
    ShowMessage(kMsgJoiningGame, kDialogStop);
    mController->SaveJoiningRoomName();
  }
}

HandleResultType MenuBattleServer::HandleButtonClick(ButtonCommand command) {
  if (!mController) return kHandleNotHandled;
  switch (command) {
    case kBtnCreateRoom:
      mController->SetGameType(kGameCpuVsCpu);
      mController->EditRoomNameForCreate();
      break;
    case kBtnJoinRoom:
      mController->SetGameType(kGameCpuVsCpu);
      mController->EditRoomNameForJoin();
      break;
    case kBtnAnyRoom:
      mController->SetGameType(kGameCpuVsCpu);
      if (StartRoomClient()) {
        mRoomClient->JoinAnyRoom(OwnName(), kCountryCode);
        ShowMessage(kMsgJoiningAnyGame, kDialogStop);
      }
      break;
    case kBtnRoomNameCreate:
    case kBtnRoomNameJoin:
      if (mController->RoomNameIsValid()) mController->EditRoomPassword();
      break;
    case kBtnPasswordDoneCreate: CreateOrJoinRoom(true); break;
    case kBtnNoPassword: {
      std::string password;
      mController->GetRoomPassword(password);
      // The length comes from the local copy, so it stays fixed while the controller's password
      // shrinks: "12" gives two deletions, an empty one none.
      for (size_t i = 0; i < password.size(); ++i) mController->DeleteLastCharOfRoomPassword();
      CreateOrJoinRoom(false);
      break;
    }
    case kBtnPasswordDoneJoin: CreateOrJoinRoom(false); break;
    case kBtnStop:
    case kBtnDialogYes:
      // Without the check, a command arriving with no dialog up would pop the lobby itself.
      if (mController->DialogDisplayed()) mController->PopView(1);
      CloseRoomClient();
      break;
    // The socket was already closed when the bind failed. The menu state keeps popped views until
    // the command returns, so the lobby may pop itself here.
    case kBtnStopWaiting: mController->PopView(kMessageAndLobby); break;
    default: return kHandleNotHandled;
  }
  return kHandleHandled;
}

void MenuBattleServer::ServerNoResponse() { Refuse(kMsgInternetNotReady); }

// Unlike the refusals, this leaves the client open, because the room still waits for a second
// player.
void MenuBattleServer::RoomCreated() { ShowMessage(kMsgGameCreated, kDialogStop); }

void MenuBattleServer::RoomAlreadyExist() { Refuse(kMsgGameAlreadyCreated); }

void MenuBattleServer::RoomNotExist() { Refuse(kMsgGameDoesNotExist); }

void MenuBattleServer::RoomPasswordIncorrect() { Refuse(kMsgIncorrectPassword); }

void MenuBattleServer::Refuse(int message) {
  ShowMessage(message, kDialogOk);
  CloseRoomClient();
}

// Only the dialog is handled here; both callers release the socket themselves through
// Close(false).
void MenuBattleServer::PrepareHandOver() {
  if (mController->DialogDisplayed()) mController->PopView(1);
}

void MenuBattleServer::GameClientConnected() {
  PrepareHandOver();
  // Socket and port are read before Close(false), after which the client no longer knows the
  // socket.
  int socket = mRoomClient->GetSocket();
  int port = mRoomClient->GetBoundPort();
  // The socket belongs to the match from here on: the room client forgets it without closing.
  mRoomClient->Close(false);
  mController->StartGameServer(socket, port);
}

void MenuBattleServer::GameServerConnected() {
  PrepareHandOver();
  int socket = mRoomClient->GetSocket();
  int port = mRoomClient->GetBoundPort();
  // The local string keeps the pointer from c_str() valid throughout the ConnectGameServer call.
  std::string peerIP = mRoomClient->GetPeerIP();
  int peerPort = mRoomClient->GetPeerPort();
  mRoomClient->Close(false);
  mController->ConnectGameServer(socket, port, peerIP.c_str(), peerPort);
}

void MenuBattleServer::GetBattleServerAddress(std::string& ip, int& port) {
  Profile::Instance()->GetProperty(kBattleServerIPKey, ip, kDefaultBattleServerIP);
  port = ProfileInt(kBattleServerPortKey, kDefaultBattleServerPort);
}

void MenuBattleServer::GetLocalPresetPort(int& port1, int& port2) {
  port1 = ProfileInt(kLocalPresetPort1Key, kDefaultLocalPresetPort1);
  port2 = ProfileInt(kLocalPresetPort2Key, kDefaultLocalPresetPort2);
}

void MenuBattleServer::SetRemoteUserNameCountryCode(const char* remoteUserName, const char* remoteCountryCode) {
  mController->SetRemoteUserNameCountryCode(remoteUserName, remoteCountryCode);
}
