// The internet lobby as a player works it, by touches on the real screens, against the battle
// server program on 127.0.0.1: the room name and password typed on the keyboards, create, join
// by name and join any, the server's refusals and silence, the bind failure, STOP, and the
// hand-over of the punched socket to the network match. The other player is a room client of
// its own, run frame by frame beside the menus.
#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>

#include "MenuFixture.h"
#include "match/GameStatePrototype.h"
#include "net/ActionBase.h"
#include "net/BinaryStream.h"
#include "net/GameManager.h"
#include "net/PeerLink.h"
#include "net/BattleServerProcess.h"
#include "net/NetworkManager.h"
#include "net/RecordingLobby.h"
#include "net/UdpTestSocket.h"
#include "menus/MenuBattleServer.h"
#include "menus/MenuNameScreens.h"
#include "ui/DialogBase.h"
#include "ui/Strings.h"

namespace {

using menutest::MenuTest;

constexpr int kMaxFrames = 3000;

bool IsOpen(int fd) { return fd >= 0 && fcntl(fd, F_GETFD) != -1; }

class LobbyTest : public MenuTest {
 protected:
  explicit LobbyTest(const char* mode = "normal") : mServer(mode) {
    gPeerAddress = ENetAddress();
    Profile* profile = Profile::Instance();
    profile->SetProperty(kBattleServerIPKey, "127.0.0.1");
    profile->SetProperty(kBattleServerPortKey, mServer.Port());
    // Ports free when the test starts. The lobby binds the same one for each request, as it
    // does with the settings' fixed ports, so the server knows the player again.
    profile->SetProperty(kLocalPresetPort1Key, FreePort());
    profile->SetProperty(kLocalPresetPort2Key, FreePort());
    Start();
  }
  ~LobbyTest() override { gPeerAddress = ENetAddress(); }

  static int FreePort() { return UdpTestSocket(0, "0.0.0.0").Port(); }

  void OpenLobby() {
    Press(kBtnVsMode);
    Press(kBtnInternet);
    ASSERT_NE(Lobby(), nullptr);
  }
  MenuBattleServer* Lobby() {
    for (ViewBase* view : menu.GetViews()) {
      if (auto* lobby = dynamic_cast<MenuBattleServer*>(view)) return lobby;
    }
    return nullptr;
  }
  int RoomClientSocket() {
    BattleServerManager* client = Lobby() ? Lobby()->GetRoomClient() : nullptr;
    return client ? client->GetSocket() : -1;
  }
  // Frames of the menus (and of the other player) until done holds or the bound.
  bool RunUntil(const std::function<bool()>& done, RoomPlayer* other = nullptr) {
    for (int i = 0; i < kMaxFrames && !done(); ++i) {
      Frame();
      if (other) other->client->UpdateNetwork();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The message of the dialog on top ("" without one), its lines joined as in the message table.
  std::string DialogText() {
    auto* dialog = dynamic_cast<DialogBase*>(menu.GetTopView());
    if (!dialog) return "";
    std::string text;
    for (const std::string& line : dialog->GetLines()) text += (text.empty() ? "" : "\n") + line;
    return text;
  }
  DialogType TopDialogType() {
    auto* dialog = dynamic_cast<DialogBase*>(menu.GetTopView());
    return dialog ? dialog->GetDialogType() : -1;
  }
  // The dialog on top shows the message (in capitals, as dialogs write), with the buttons of
  // that dialog type.
  bool ShowsDialog(int message, DialogType type) {
    std::string expected = gStrings[message].text;
    for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return DialogText() == expected && TopDialogType() == type;
  }
  std::string RoomName() {
    std::string name;
    menu.GetRoomName(name);
    return name;
  }
  std::string Password() {
    std::string password;
    menu.GetRoomPassword(password);
    return password;
  }
  std::string ProfileText(const char* key) {
    std::string value;
    Profile::Instance()->GetProperty(key, value, "");
    return value;
  }

  ServerProcess mServer;
};

TEST_F(LobbyTest, ARoomCreatedWithAPasswordIsJoinedAndTheOwnerBecomesTheHostOnItsSocket) {
  ASSERT_GT(mServer.Port(), 0);
  Profile::Instance()->SetProperty("LastCreatedRoomName", "OLD");
  OpenLobby();
  Press(kBtnCreateRoom);
  auto* nameScreen = Top<MenuBattleServerRoomName>();
  ASSERT_NE(nameScreen, nullptr);
  EXPECT_EQ(RoomName(), "OLD");  // the last room created is offered again
  for (int item : MenuBattleServerRoomName::kCreateItems) EXPECT_TRUE(nameScreen->GetItems()[item].visible) << item;
  for (int item : MenuBattleServerRoomName::kJoinItems) EXPECT_FALSE(nameScreen->GetItems()[item].visible) << item;
  for (int i = 0; i < 3; ++i) Press(kBtnKeyBackspace);
  Press(kBtnRoomNameCreate);  // an empty name goes nowhere
  EXPECT_EQ(Top<MenuBattleServerRoomName>(), nameScreen);
  TypeKeys("ROOM-1");
  Frame();
  ASSERT_EQ(services.Written("ROOM-1").size(), 1u);
  EXPECT_EQ(services.Written("ROOM-1")[0].font, ViewBase::mLargeFont);
  Press(kBtnRoomNameCreate);

  // The password screen first asks; the keypad around the question types nothing.
  auto* passwordScreen = Top<MenuBattleServerRoomPassword>();
  ASSERT_NE(passwordScreen, nullptr);
  EXPECT_TRUE(passwordScreen->IsAskingForPassword());
  EXPECT_FALSE(services.Written("NEED A PASSWORD?").empty());
  Click(44, 139);  // the digit 1 beside the question panel
  EXPECT_EQ(Password(), "");
  EXPECT_EQ(RoomName(), "ROOM-1");
  Press(kBtnNeedPasswordYes);
  EXPECT_FALSE(passwordScreen->IsAskingForPassword());
  TypeKeys("12");
  Press(kBtnPasswordDoneCreate);  // two digits are no password
  EXPECT_EQ(Top<MenuBattleServerRoomPassword>(), passwordScreen);
  TypeKeys("34");  // the fourth digit does not fit
  EXPECT_EQ(Password(), "123");
  Frame();
  // Each digit shows as a mask, never as itself.
  EXPECT_EQ(services.Written(MenuBattleServerRoomPassword::kMaskCharacter).size(), 3u);
  for (const char* digit : {"1", "2", "3", "123"}) EXPECT_TRUE(services.Written(digit).empty()) << digit;
  Press(kBtnPasswordDoneCreate);

  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewVsMode, kViewBattleServer, kViewDialog}));
  // "Creating game" until the server's answer, which may come at once.
  EXPECT_TRUE(ShowsDialog(34, kDialogStop) || ShowsDialog(36, kDialogStop)) << DialogText();
  EXPECT_EQ(ProfileText("LastCreatedRoomName"), "ROOM-1");
  EXPECT_TRUE(menu.IsAnimating()) << "the lobby polls under its dialog";
  ASSERT_TRUE(RunUntil([&] { return ShowsDialog(36, kDialogStop); })) << DialogText();

  // A player with the wrong password is turned away; one with the right one is paired.
  RoomPlayer intruder(mServer.Port());
  ASSERT_TRUE(intruder.client->Bind());
  intruder.client->JoinRoom("ROOM-1", "999", "EVE", "--");
  ASSERT_TRUE(RunUntil([&] { return intruder.Has("RoomPasswordIncorrect"); }, &intruder));
  RoomPlayer joiner(mServer.Port());
  ASSERT_TRUE(joiner.client->Bind());
  joiner.client->JoinRoom("ROOM-1", "123", "BOB", "--");
  int lobbySocket = RoomClientSocket();
  int lobbyPort = Lobby()->GetRoomClient()->GetBoundPort();
  ASSERT_TRUE(RunUntil([&] { return menu.GetGameType() == kGameNetworkServer; }, &joiner));

  // The match is on the stack above the lobby, as host on the lobby's socket, which the room
  // client has let go of without closing it.
  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewVsMode, kViewBattleServer, kViewGamePlay,
                                            kViewDialog}));
  EXPECT_EQ(menu.GetSocket(), lobbySocket);
  EXPECT_EQ(menu.GetLocalPort(false), lobbyPort);
  EXPECT_TRUE(menu.HasRemoteUserInfo());
  std::string remoteName, remoteCountry;
  menu.GetRemoteUserNameCountryCode(remoteName, remoteCountry);
  EXPECT_EQ(remoteName, "BOB");
  EXPECT_EQ(RoomClientSocket(), -1);
  EXPECT_TRUE(IsOpen(lobbySocket));
  EXPECT_NE(gPeerAddress.port, 0) << "the punched address stays for the match's link";

  // The match opens its host on that socket and waits for its joiner; when the match goes, its
  // link closes the socket, and the lobby is back with an idle room client.
  auto* match = dynamic_cast<GameStatePrototype*>(menu.GetGamePlayView());
  ASSERT_NE(match, nullptr);
  ASSERT_TRUE(RunUntil([&] { return match->GetGameManager()->GetSetupState() == kSetupHostWaitJoiner; }));
  auto* link = static_cast<NetworkManager*>(match->GetGameManager()->GetPeerLink());
  EXPECT_EQ(link->GetSocket(), lobbySocket);
  EXPECT_EQ(link->GetHost()->socket, lobbySocket);
  link->SetDisconnectWait(0);
  menu.PopView(2);
  Frame();
  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewVsMode, kViewBattleServer}));
  EXPECT_FALSE(IsOpen(lobbySocket));
  EXPECT_FALSE(menu.IsAnimating());
}

TEST_F(LobbyTest, JoiningByNameWithNoPasswordAfterDigitsMakesTheJoinerConnectToThePeer) {
  ASSERT_GT(mServer.Port(), 0);
  RoomPlayer owner(mServer.Port());
  ASSERT_TRUE(owner.client->Bind());
  owner.client->CreateRoom("OPEN", "", "ANN", "--");
  ASSERT_TRUE(RunUntil([&] { return owner.Has("RoomCreated"); }, &owner));

  Profile::Instance()->SetProperty("LastJoinedRoomName", "OP");
  OpenLobby();
  Press(kBtnJoinRoom);
  auto* nameScreen = Top<MenuBattleServerRoomName>();
  ASSERT_NE(nameScreen, nullptr);
  EXPECT_EQ(RoomName(), "OP");
  for (int item : MenuBattleServerRoomName::kJoinItems) EXPECT_TRUE(nameScreen->GetItems()[item].visible) << item;
  for (int item : MenuBattleServerRoomName::kCreateItems) EXPECT_FALSE(nameScreen->GetItems()[item].visible) << item;
  TypeKeys("EN");
  Press(kBtnRoomNameJoin);
  auto* passwordScreen = Top<MenuBattleServerRoomPassword>();
  ASSERT_NE(passwordScreen, nullptr);
  EXPECT_FALSE(passwordScreen->IsAskingForPassword());
  EXPECT_FALSE(passwordScreen->GetItems()[MenuBattleServerRoomPassword::kItemDoneCreate].visible);
  TypeKeys("12");
  Press(kBtnNoPassword);  // joins without a password whatever was typed
  EXPECT_EQ(Password(), "");
  EXPECT_EQ(ProfileText("LastJoinedRoomName"), "OPEN");
  EXPECT_TRUE(ShowsDialog(35, kDialogStop) || menu.GetGameType() == kGameNetworkClient) << DialogText();

  ASSERT_TRUE(RunUntil([&] { return menu.GetGameType() == kGameNetworkClient; }, &owner));
  EXPECT_EQ(Stack().back(), kViewDialog);
  EXPECT_EQ(Stack()[Stack().size() - 2], kViewGamePlay);
  std::string ip;
  menu.GetIPString(ip);
  EXPECT_EQ(ip, "127.0.0.1");
  EXPECT_EQ(menu.GetRemoteServerPort(), owner.client->GetBoundPort());
  EXPECT_NE(menu.GetSocket(), -1);
  EXPECT_EQ(RoomClientSocket(), -1);
  EXPECT_TRUE(IsOpen(menu.GetSocket()));
}

TEST_F(LobbyTest, JoinAnyRoomWaitsUntilStopClosesTheRoomClient) {
  ASSERT_GT(mServer.Port(), 0);
  OpenLobby();
  EXPECT_FALSE(menu.IsAnimating());
  Press(kBtnAnyRoom);
  EXPECT_TRUE(ShowsDialog(33, kDialogStop) || ShowsDialog(36, kDialogStop)) << DialogText();
  EXPECT_NE(RoomClientSocket(), -1);
  ASSERT_TRUE(RunUntil([&] { return ShowsDialog(36, kDialogStop); })) << DialogText();
  Press(kBtnStop);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewVsMode, kViewBattleServer}));
  EXPECT_EQ(RoomClientSocket(), -1);
  EXPECT_FALSE(menu.IsAnimating()) << "an idle lobby costs nothing";

  // The next request binds afresh and meets a second player.
  Press(kBtnAnyRoom);
  RoomPlayer other(mServer.Port());
  ASSERT_TRUE(RunUntil([&] { return ShowsDialog(36, kDialogStop); })) << DialogText();
  ASSERT_TRUE(other.client->Bind());
  other.client->JoinAnyRoom("BOB", "--");
  ASSERT_TRUE(RunUntil([&] { return menu.GetGameType() == kGameNetworkServer; }, &other));
}

TEST_F(LobbyTest, BothPresetPortsTakenShowsHostLostAndStopWaitingLeavesTheLobby) {
  UdpTestSocket first(0, "0.0.0.0"), second(0, "0.0.0.0");
  ASSERT_TRUE(first.IsOpen() && second.IsOpen());
  Profile::Instance()->SetProperty(kLocalPresetPort1Key, first.Port());
  Profile::Instance()->SetProperty(kLocalPresetPort2Key, second.Port());
  OpenLobby();
  Press(kBtnAnyRoom);
  EXPECT_TRUE(ShowsDialog(39, kDialogStopWaiting)) << DialogText();
  EXPECT_EQ(RoomClientSocket(), -1);
  Press(kBtnStopWaiting);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewVsMode}));
}

TEST_F(LobbyTest, AMatchStartedWithoutTheLobbyForgetsItsSocketAndPunchedAddress) {
  ASSERT_GT(mServer.Port(), 0);
  RoomPlayer owner(mServer.Port());
  ASSERT_TRUE(owner.client->Bind());
  owner.client->JoinAnyRoom("ANN", "--");
  ASSERT_TRUE(RunUntil([&] { return owner.Has("RoomCreated"); }, &owner));
  OpenLobby();
  Press(kBtnAnyRoom);
  ASSERT_TRUE(RunUntil([&] { return menu.GetGameType() == kGameNetworkClient; }, &owner));
  EXPECT_NE(gPeerAddress.port, 0);
  EXPECT_NE(menu.GetSocket(), -1);

  // The network match ends; a local one starts from the menus.
  while (Stack().back() != kViewBattleServer) menu.PopView(1);
  menu.SetGameType(kGame1PVs2P);
  menu.PlaygroundFileChosen(0, "arena");
  menu.PlayChosenPlayground();
  EXPECT_EQ(gPeerAddress.port, 0);
  EXPECT_EQ(menu.GetSocket(), -1);
  EXPECT_FALSE(menu.HasRemoteUserInfo());
}

TEST_F(LobbyTest, TheHostsLinkKeepsRunningWhileItsUserPicksThePlaygroundAndPlayStartsLoadingIt) {
  // The joiner as the host's link sees it: the punched address, here a plain socket.
  scratch.Write("internet_playground/playground_arena.xml", "<playground/>");
  UdpTestSocket joiner;
  gPeerAddress = joiner.Address();
  UdpTestSocket lobbySocket;
  int port = lobbySocket.Port();
  menu.StartGameServer(lobbySocket.Release(), port);
  auto* match = dynamic_cast<GameStatePrototype*>(menu.GetGamePlayView());
  ASSERT_NE(match, nullptr);
  GameManager* manager = match->GetGameManager();
  ASSERT_TRUE(RunUntil([&] { return manager->GetSetupState() == kSetupHostWaitJoiner; }));

  // The joiner's version arrives: the host's user gets the chooser over the match.
  std::unique_ptr<ActionBase> version(ActionBase::GenerateAction(kActionClientVersion, match, 0));
  BinaryOutputStream out;
  version->Serialize(&out);
  ASSERT_TRUE(QueueReceivedPacket(manager, out.GetBuffer(), out.GetLength()));
  ASSERT_TRUE(RunUntil([&] { return Stack().back() == kViewChoosePlaygroundForServer; }));
  EXPECT_EQ(manager->GetSetupState(), kSetupHostChoosePlayground);
  EXPECT_TRUE(menu.IsAnimating());

  // While the user looks at the pictures the host keeps the path open, every 6 frames.
  joiner.Drain();
  for (int i = 0; i < 60; ++i) Frame();
  int keepAlives = 0;
  for (const Datagram& datagram : joiner.DrainFrom(LoopbackAddress(port))) {
    keepAlives += datagram.bytes == std::vector<uint8_t>{0x00, 0x00, 0x23, 0x45};
  }
  EXPECT_GE(keepAlives, 9);

  // PLAY reaches the match under the chooser: the chooser goes and the match loads the pick,
  // no local match starts.
  const size_t depth = Stack().size();
  float x = 0.0f, y = 0.0f;
  ASSERT_TRUE(CentreOf(kBtnPlay, x, y));
  Click(x, y);
  EXPECT_NE(manager->GetSetupState(), kSetupHostChoosePlayground);
  EXPECT_EQ(menu.GetGamePlayView(), match);
  const std::vector<ViewType> after = Stack();
  ASSERT_LT(after.size(), depth);
  EXPECT_EQ(std::count(after.begin(), after.end(), kViewGamePlay), 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), kViewChoosePlaygroundForServer), 0);
  static_cast<NetworkManager*>(manager->GetPeerLink())->SetDisconnectWait(0);
}

// The server's refusals and its silence: each shows its message and closes the room client;
// OK brings the lobby back.
struct RefusalCase {
  const char* mode;
  ButtonCommand request;
  int message;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.mode; }

class LobbyRefusalTest : public LobbyTest, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  LobbyRefusalTest() : LobbyTest(GetParam().mode) {}
};

TEST_P(LobbyRefusalTest, TheMessageShowsAndTheRoomClientCloses) {
  ASSERT_GT(mServer.Port(), 0);
  OpenLobby();
  const RefusalCase& c = GetParam();
  if (c.request == kBtnAnyRoom) {
    Press(kBtnAnyRoom);
  } else {
    Press(c.request);
    TypeKeys("ROOM1");
    Press(c.request == kBtnCreateRoom ? kBtnRoomNameCreate : kBtnRoomNameJoin);
    if (c.request == kBtnCreateRoom) {
      Press(kBtnPasswordDoneCreate);  // NO on the question: a room without a password
    } else {
      TypeKeys("123");
      Press(kBtnPasswordDoneJoin);
    }
  }
  // A silent server is given up after 300 frames of the lobby.
  ASSERT_TRUE(RunUntil([&] { return ShowsDialog(c.message, kDialogOk); })) << DialogText();
  EXPECT_EQ(RoomClientSocket(), -1);
  Press(kBtnDialogYes);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{kViewMainMenu, kViewVsMode, kViewBattleServer}));
}

INSTANTIATE_TEST_SUITE_P(Modes, LobbyRefusalTest,
                         ::testing::Values(RefusalCase{"room-taken", kBtnCreateRoom, 37},
                                           RefusalCase{"unknown-room", kBtnJoinRoom, 38},
                                           RefusalCase{"wrong-password", kBtnJoinRoom, 40},
                                           RefusalCase{"silent", kBtnAnyRoom, 41}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                           std::string name = info.param.mode;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
