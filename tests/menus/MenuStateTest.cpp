// The menu state driven as the game drives it: touches, frames of a fixed length, and the
// commands the screens send; the stack it leaves is checked by view types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "app/BaseGameState.h"
#include "app/Profile.h"
#include "engine/JTypes.h"
#include "menus/GameStateMenuMain.h"
#include "menus/SavedMatchStore.h"
#include "support/Scratch.h"
#include "ui/DialogBase.h"
#include "ui/UiFakes.h"
#include "ui/ViewBase.h"

namespace {

using menutest::FakeSavedMatch;
using menutest::Types;
using uitest::LayoutGuard;
using uitest::RecordingServices;

// The menu state with a fixed list of playgrounds for every game type (the thumbnail choosers
// read the same names from the scratch folders).
class TestMenu : public GameStateMenuMain {
 public:
  std::vector<std::string> playgrounds = {"alpha", "beta", "gamma"};

 protected:
  void ListPlaygrounds(int, std::vector<std::string>& names) override { names = playgrounds; }
};

class MenuStateTest : public ::testing::Test {
 protected:
  MenuStateTest() {
    Profile::Instance()->SetProperty("UseThumbnails", 1);
    Profile::Instance()->SetProperty("ArcadeAccomplishedIndex", 5);
    services.defaultWidth = 126;
    services.defaultHeight = 40;
    for (const char* folder : {"1player_playground", "2player_playground", "arcade_playground",
                               "training_playground_grenade", "training_playground_cannon", "training_playground_gun"}) {
      for (const char* name : {"alpha", "beta", "gamma"}) {
        scratch.Write(std::string(folder) + "/playground_" + name + ".xml", "<playground/>");
      }
    }
    menu.Create();
  }
  ~MenuStateTest() override { menu.Destroy(); }

  // A press and a release at one point, as the host delivers them.
  void Click(float x, float y) {
    JTouch touch;
    touch.x = x;
    touch.y = y;
    touch.phase = kTouchDown;
    menu.MouseDown(&touch);
    touch.phase = kTouchUp;
    menu.MouseUp(&touch);
  }
  void Frame() {
    menu.Update(1.0f / 60);
    menu.Render();
  }
  void Send(std::initializer_list<ButtonCommand> commands) {
    for (ButtonCommand c : commands) {
      menu.ButtonClickedEvent(c);
      Frame();
    }
  }

  testsupport::ScratchDir scratch;
  LayoutGuard guard;
  RecordingServices services;
  FakeSavedMatch saved;
  TestMenu menu;
};

TEST_F(MenuStateTest, CommandsLeaveTheStacksTheyShould) {
  struct Case {
    std::vector<ButtonCommand> commands;
    std::vector<ViewType> stack;
  } cases[] = {
      {{kBtnTraining}, {0, 2}},
      {{kBtnArcade}, {0, 5}},
      {{kBtnVsMode}, {0, 1}},
      {{kBtnVsMode, kBtnBack}, {0}},
      {{kBtnOptions}, {0, 23}},
      {{kBtnOptions, kBtnSettings}, {0, 23, 24}},
      {{kBtnOptions, kBtnHelp}, {0, 23, 21}},
      {{kBtnOptions, kBtnCredits, kBtnBack}, {0, 23}},
      {{kBtnMoreGames}, {0, 26}},
      {{kBtnContinue}, {0}},  // nothing saved
      {{kBtnEditor}, {0, 15}},
      {{kBtnPlayerName}, {0, 18}},
      {{kBtnVsMode, kBtn1PVsCpu}, {0, 1, 5}},
      {{kBtnVsMode, kBtn1PVs2P}, {0, 1, 5}},
      {{kBtnVsMode, kBtnInternet}, {0, 1, 7}},
      {{kBtnTraining, kBtnTrainingCannon}, {0, 2, 5}},
      {{kBtnTraining, kBtnTrainingGun, kBtnBack, kBtnBack}, {0}},
      {{kBtnTraining, kBtnTrainingPricklyBall}, {0, 2, 5}},
      {{kBtnTraining, kBtnTrainingBanana}, {0, 2, 5}},
      {{kBtnVsMode, kBtn1PVsCpu, kBtnPlay}, {0, 1, 5, 14, 13}},  // the first playground is chosen
      {{kBtnEditor, kBtnEditorEdit}, {0, 15}},          // no name: no editor
      {{kBtnEditor, kBtnEditorNew}, {0, 15, 17}},
      {{93, 200}, {0}},  // handled, no effect
      {{kBtnWifi}, {0, 11}},
      {{kBtnRunAsClient}, {0, 9}},
  };
  for (const Case& c : cases) {
    menu.PopView(100);
    menu.Create();
    menu.PlaygroundFileChosen(-1, "");
    for (ButtonCommand command : c.commands) {
      menu.ButtonClickedEvent(command);
      Frame();
    }
    std::string trail;
    for (ButtonCommand command : c.commands) trail += std::to_string(command) + " ";
    EXPECT_EQ(Types(menu), c.stack) << "commands " << trail;
  }
}

TEST_F(MenuStateTest, TouchesWalkTheMenusAndEveryClickSoundsOnce) {
  Click(365, 105);  // VS mode
  Click(180, 155);  // 1P vs CPU
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 1, 5}));
  EXPECT_EQ(menu.GetGameType(), kGame1PVsCpu);
  menu.PlaygroundFileChosen(1, "beta");
  Click(366, 284);  // PLAY
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 1, 5, 14, 13}));
  EXPECT_EQ(saved.resets, 1);
  EXPECT_EQ(saved.saves, 1);
  EXPECT_EQ(saved.playgroundName, "beta");
  EXPECT_EQ(saved.gameType, kGame1PVsCpu);
  EXPECT_EQ(menu.GetGamePlayView(), menu.GetViews()[3]);
  EXPECT_NE(dynamic_cast<BaseGameState*>(menu.GetGamePlayView()), nullptr) << "the match itself";
  // The empty dialog over the match has no buttons: a touch on it does nothing.
  Click(240, 160);
  int clicks = 0;
  for (int sound : services.sounds) clicks += sound == kSoundButtonClick;
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(services.sounds.size(), 3u);
  Frame();
}

// The walks a player takes through the menus, click by click at the layout's points: each click
// on a button leaves its stack and sounds the click exactly once; a drag over the credits and a
// touch beside every button sound nothing.
TEST_F(MenuStateTest, EveryClickOfThePlayersWalksSoundsOnceAndLeavesItsStack) {
  using Stack = std::vector<ViewType>;
  struct Step {
    float x, y;
    Stack stack;
    int clicks;  // click sounds this touch plays
  } steps[] = {
      {365, 105, {0, 1}, 1},       // VS MODE
      {27, 284, {0}, 1},           // its BACK
      {365, 155, {0, 2}, 1},       // TRAINING
      {240, 60, {0, 2}, 0},        // beside the weapons
      {27, 284, {0}, 1},           // BACK
      {364, 205, {0, 23}, 1},      // OPTIONS overlay
      {180, 73, {0, 23, 24}, 1},   // SETTINGS
      {27, 284, {0, 23}, 1},       // BACK
      {180, 147, {0, 23, 21}, 1},  // HELP
      {27, 284, {0, 23}, 1},       // BACK
      {180, 219, {0, 23, 22}, 1},  // CREDITS
      {240, 200, {0, 23, 22}, 0},  // a touch on the scrolling text
      {27, 284, {0, 23}, 1},       // BACK
      {27, 284, {0}, 1},           // BACK
      {364, 51, {0, 5}, 1},        // ARCADE
      {27, 284, {0}, 1},           // BACK
      {364, 267, {0, 26}, 1},      // MORE GAMES
      {400, 275, {0}, 1},          // its BACK
      {20, 20, {0}, 0},            // the splash picture is no button
  };
  int step = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(step++));
    size_t before = services.sounds.size();
    Click(s.x, s.y);
    Frame();
    EXPECT_EQ(Types(menu), s.stack);
    ASSERT_EQ(services.sounds.size(), before + s.clicks);
    for (size_t i = before; i < services.sounds.size(); ++i) EXPECT_EQ(services.sounds[i], kSoundButtonClick);
  }

  // Dragging the credits scrolls them without a sound; their BACK still clicks afterwards.
  Send({kBtnOptions, kBtnCredits});
  size_t before = services.sounds.size();
  JTouch touch;
  touch.x = 240;
  touch.y = 200;
  touch.phase = kTouchDown;
  menu.MouseDown(&touch);
  touch.phase = kTouchMoved;
  for (int i = 0; i < 5; ++i) {
    touch.y -= 20;
    menu.MouseMove(&touch);
    Frame();
  }
  touch.phase = kTouchUp;
  menu.MouseUp(&touch);
  Frame();
  EXPECT_EQ(services.sounds.size(), before);
  Click(27, 284);
  EXPECT_EQ(Types(menu), (Stack{0, 23}));
  EXPECT_EQ(services.sounds.size(), before + 1);

  // The dialogs' buttons click too: the question over a saved match, answered NO. Back on the
  // main menu, Continue has moved ARCADE down to y 80.
  saved.restoring = true;
  Click(27, 284);
  before = services.sounds.size();
  Click(364, 95);  // ARCADE asks first
  ASSERT_EQ(Types(menu), (Stack{0, 13}));
  Click(287, 207);  // NO
  EXPECT_EQ(Types(menu), Stack{0});
  EXPECT_EQ(services.sounds.size(), before + 2);
}

TEST_F(MenuStateTest, AViewThatPopsItselfInItsHandlerOutlivesTheHandler) {
  Click(365, 105);  // VS mode
  Click(27, 284);   // its Back pops it from inside its own release
  EXPECT_EQ(Types(menu), std::vector<ViewType>{0});
  Click(364, 205);  // Options overlay
  Click(27, 284);   // Back
  EXPECT_EQ(Types(menu), std::vector<ViewType>{0});
}

TEST_F(MenuStateTest, TheMainMenuOffersContinueOnlyWithASavedMatch) {
  ViewItem* items = gMenus[kViewMainMenu].items;
  EXPECT_EQ(items[1].visible, 0);
  EXPECT_EQ(items[2].visible, 0);
  EXPECT_EQ(items[3].y, 40);  // as laid out
  EXPECT_EQ(services.musics.back(), std::make_pair(4, true));

  saved.restoring = true;
  saved.playgroundName = "beta";
  menu.PopView(1);
  menu.Create();
  EXPECT_EQ(items[1].visible, 1);
  EXPECT_EQ(items[2].visible, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(items[3 + 2 * k].y, 80 + 43 * k);
    EXPECT_EQ(items[4 + 2 * k].y, 92 + 43 * k);
  }
  Click(364, 51);  // Continue
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 14, 13}));

  // The saved match is gone when the player returns: the four buttons and their labels go back
  // to the places of the layout, the same as when the menu first showed.
  saved.restoring = false;
  menu.PopView(2);
  EXPECT_EQ(Types(menu), std::vector<ViewType>{0});
  EXPECT_EQ(items[1].visible, 0);
  const int layoutY[8] = {40, 53, 90, 105, 140, 155, 190, 205};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(items[3 + i].y, layoutY[i]) << "item " << 3 + i;
  Send({kBtnVsMode, kBtnBack});
  for (int i = 0; i < 8; ++i) EXPECT_EQ(items[3 + i].y, layoutY[i]) << "item " << 3 + i;
  menu.PopView(1);
  menu.Create();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(items[3 + i].y, layoutY[i]) << "item " << 3 + i;
}

TEST_F(MenuStateTest, ContinuingTakesTheSavedMatchsTypeNameAndLevel) {
  saved.restoring = true;
  saved.gameType = kGameArcade;
  saved.playgroundName = "gamma";
  saved.chooseIndex = 2;
  Send({kBtnContinue});
  EXPECT_EQ(menu.GetGameType(), kGameArcade);
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "gamma");
  EXPECT_EQ(menu.GetChooseIndex(), 2);
  EXPECT_FALSE(menu.IsRetryPlay());
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 14, 13}));
  EXPECT_EQ(saved.resets, 0);
}

TEST_F(MenuStateTest, ANewGameOverASavedMatchAsksFirstAndDiscardsOnlyOnPlay) {
  saved.restoring = true;
  for (ButtonCommand mode : {kBtnArcade, kBtn1PVsCpu, kBtn1PVs2P}) {
    menu.PopView(100);
    menu.Create();
    Send({mode});
    ASSERT_EQ(Types(menu), (std::vector<ViewType>{0, 13}));
    auto* question = static_cast<DialogBase*>(menu.GetTopView());
    EXPECT_EQ(question->GetDialogType(), kDialogOverrideSave);
    EXPECT_EQ(question->GetLines(), (std::vector<std::string>{"OVERRIDE SAVED PROGESS", "AND START NEW GAME?"}));
    Click(287, 207);  // NO
    EXPECT_EQ(Types(menu), std::vector<ViewType>{0});
    EXPECT_TRUE(saved.restoring);
  }
  Send({kBtnArcade});
  Click(110, 207);  // YES
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 5}));
  EXPECT_TRUE(saved.restoring);
  menu.PlaygroundFileChosen(0, "alpha");
  Send({kBtnPlay});
  EXPECT_EQ(saved.resets, 1);
  EXPECT_FALSE(saved.restoring);
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 5, 14, 13}));
}

TEST_F(MenuStateTest, DialogsReplaceEachOtherAndDismissingNoneDoesNothing) {
  menu.ShowDialog("First", kDialogOk, kResultImageNone);
  menu.ShowDialog("Second", kDialogYesNo, kResultImageNone);
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 13}));
  EXPECT_EQ(static_cast<DialogBase*>(menu.GetTopView())->GetLines()[0], "SECOND");
  EXPECT_TRUE(menu.DialogDisplayed());
  Send({kBtnDialogYes});
  EXPECT_EQ(Types(menu), std::vector<ViewType>{0});
  menu.DismissDialog();
  EXPECT_EQ(Types(menu), std::vector<ViewType>{0});
  EXPECT_FALSE(menu.DialogDisplayed());
  menu.PopView(99);
  EXPECT_TRUE(menu.GetViews().empty());
  menu.PopView(1);
  Frame();
  EXPECT_EQ(menu.GetTopView(), nullptr);
}

TEST_F(MenuStateTest, ALoadingDialogFreezesEverythingElseForItsFirstFrame) {
  menu.PlaygroundFileChosen(0, "alpha");
  menu.SetGameType(kGame1PVs2P);
  menu.PlayChosenPlayground();
  menu.ShowDialog("Loading...", kDialogLoading, kResultImageNone);
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 14, 13}));
  menu.SetReplayGame();
  menu.Update(1.0f / 60);  // first frame: the replay waits
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 14, 13}));
  menu.Update(1.0f / 60);  // second frame: the replay starts a new match over the stack
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 14, 13, 14, 13}));
  EXPECT_TRUE(menu.IsRetryPlay());
  // A plain dialog never freezes.
  menu.PopView(4);
  menu.ShowDialog("Pause", kDialogPause, kResultImageNone);
  menu.RefreshPlaygroundList();
  menu.SetNextGame();
  menu.Update(1.0f / 60);
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "beta");
}

TEST_F(MenuStateTest, NextLevelPlaysTheNextPlaygroundAndTheWinViewAfterTheLast) {
  Send({kBtnArcade});
  menu.PlaygroundFileChosen(1, "beta");
  Send({kBtnPlay});
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 5, 14, 13}));
  // The match refreshes the list after its result, then leaves and asks for the next level in
  // the same click.
  menu.RefreshPlaygroundList();
  menu.PopView(2);
  menu.SetNextGame();
  Frame();
  EXPECT_EQ(menu.GetChooseIndex(), 2);
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "gamma");
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 5, 14, 13}));
  EXPECT_FALSE(menu.HasNextLevel());

  menu.PopView(2);
  menu.SetNextGame();
  Frame();
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 5, 25}));
  Send({kBtnWinBack});
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 22}));
}

TEST_F(MenuStateTest, AStartWithoutAPlaygroundNameStartsNothingUnlessNetworked) {
  menu.SetGameType(kGame1PVsCpu);
  menu.PlayChosenPlayground();
  EXPECT_EQ(Types(menu), std::vector<ViewType>{0});
  EXPECT_EQ(menu.GetSocket(), -1);
  EXPECT_EQ(menu.GetLocalPort(false), 1234);
  EXPECT_EQ(menu.GetLocalPort(true), 1235);
  EXPECT_EQ(menu.GetRemoteServerPort(), 1234);

  menu.ConnectGameServer(42, 5000, "10.0.0.7", 6000);
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 14, 13}));
  EXPECT_EQ(menu.GetGameType(), kGameNetworkClient);
  EXPECT_EQ(menu.GetSocket(), 42);
  EXPECT_TRUE(menu.HasRemoteUserInfo());
  EXPECT_EQ(menu.GetLocalPort(true), 5000);
  EXPECT_EQ(menu.GetRemoteServerPort(), 6000);
  std::string ip;
  menu.GetIPString(ip);
  EXPECT_EQ(ip, "10.0.0.7");

  // A later local match forgets the handed-over socket.
  menu.PopView(2);
  menu.SetGameType(kGame1PVs2P);
  menu.PlaygroundFileChosen(0, "alpha");
  menu.PlayChosenPlayground();
  EXPECT_EQ(menu.GetSocket(), -1);
  EXPECT_FALSE(menu.HasRemoteUserInfo());
}

TEST_F(MenuStateTest, TheStackIsDrawnFromItsHighestPlainViewUp) {
  struct Case {
    std::vector<ButtonCommand> commands;
    int viewsDrawn;
  } cases[] = {
      {{}, 1},
      {{kBtnOptions}, 2},                // the overlay over the main menu
      {{kBtnOptions, kBtnSettings}, 1},  // a plain view over the overlay
  };
  for (const Case& c : cases) {
    menu.PopView(100);
    menu.Create();
    for (ButtonCommand command : c.commands) menu.ButtonClickedEvent(command);
    services.enable2D = 0;
    menu.Render();
    EXPECT_EQ(services.enable2D, c.viewsDrawn);
  }
  menu.PopView(100);
  menu.Create();
  menu.ShowDialog("One", kDialogOk, kResultImageNone);
  menu.PopView(1);
  menu.PopView(1);
  menu.ShowDialog("Alone", kDialogOk, kResultImageNone);  // every view an overlay: only the top
  services.enable2D = 0;
  menu.Render();
  EXPECT_EQ(services.enable2D, 1);
}

TEST_F(MenuStateTest, ScrollingAndChoosingStayInsideTheList) {
  Profile::Instance()->SetProperty("UseThumbnails", 0);
  menu.playgrounds = {"a", "b", "c", "d", "e", "f"};
  Send({kBtnArcade});
  EXPECT_EQ(Types(menu), (std::vector<ViewType>{0, 3}));
  int lo, hi;
  menu.GetScrollScope(lo, hi);
  EXPECT_EQ(hi, 5);
  Send({kBtnScrollUp});
  EXPECT_EQ(menu.GetScrollIndex(), 0);
  Send({kBtnScrollDown, kBtnScrollDown, kBtnScrollDown, kBtnScrollDown, kBtnScrollDown, kBtnScrollDown});
  EXPECT_EQ(menu.GetScrollIndex(), 5);
  menu.SetScrollIndex(1);
  menu.PlaygroundFileChosen(9);  // capped at the fourth row
  EXPECT_EQ(menu.GetChooseIndex(), 4);
  std::vector<std::string> page;
  int highlight;
  menu.GetPlaygroundList(page, highlight);
  EXPECT_EQ(page, (std::vector<std::string>{"b", "c", "d", "e"}));
  EXPECT_EQ(highlight, 3);

  // An empty list: choosing and going on find nothing to index.
  menu.playgrounds.clear();
  menu.RefreshPlaygroundList();
  menu.PlaygroundFileChosen(0);
  EXPECT_EQ(menu.GetChooseIndex(), -1);
  menu.GetPlaygroundList(page, highlight);
  EXPECT_TRUE(page.empty());
  menu.SetNextGame();
  Frame();
  EXPECT_EQ(menu.GetTopView()->GetViewType(), kViewWin);
}

TEST_F(MenuStateTest, TrainingResultsRecordProgressAndTheLeastShots) {
  menu.SetGameType(kGameCpuVsCpu);
  EXPECT_EQ(menu.GetUnlockedIndex(kGameTrainingGrenade), 1000000000);
  Send({kBtnTraining, kBtnTrainingGrenade});
  EXPECT_EQ(menu.GetGameType(), kGameTrainingGrenade);
  Profile::Instance()->SetProperty("GrenadeTrainingAccomplishedIndex", -1);
  Profile::Instance()->SetProperty("GrenadeTrainingLeastFireCountOf2", -1);
  Profile::Instance()->SetProperty("GrenadeTrainingLeastFireCountOf1", -1);
  struct Result {
    int level;
    bool won;
    int shots;
  } results[] = {{2, true, 5}, {1, true, 3}, {2, true, 7}, {2, false, 1}};
  for (const Result& r : results) {
    menu.PlaygroundFileChosen(r.level, "x");
    menu.TraingResult(r.won, r.shots);
  }
  EXPECT_EQ(menu.GetUnlockedIndex(kGameTrainingGrenade), 2);
  EXPECT_EQ(menu.GetLeaseFireCount(2), 5);
  EXPECT_EQ(menu.GetLeaseFireCount(1), 3);
  EXPECT_EQ(menu.GetCurrentFireCount(), 7);
  menu.PlaygroundFileChosen(2, "gamma");
  menu.PlayChosenPlayground();
  EXPECT_EQ(menu.GetLeaseFireCount(-1), 5);
}

TEST_F(MenuStateTest, ServerAddressOctetsStayInRangeAndAreSaved) {
  for (int i = 0; i < 300; ++i) menu.ButtonClickedEvent(kBtnIp1Up);
  for (int i = 0; i < 300; ++i) menu.ButtonClickedEvent(kBtnIp2Down);
  std::string ip;
  menu.GetIPString(ip);
  EXPECT_EQ(ip.substr(0, 6), "255.0.");
  menu.Destroy();
  int octet = -1;
  Profile::Instance()->GetProperty("ServerIP1", octet, 0);
  EXPECT_EQ(octet, 255);
  EXPECT_TRUE(scratch.Exists("profile/profile.xml"));
  EXPECT_TRUE(menu.GetViews().empty());
  menu.Create();
}

TEST_F(MenuStateTest, TextEntryLimitsAndValidity) {
  for (int i = 0; i < 25; ++i) menu.AppendPlaygroundFileName("A");
  std::string text;
  menu.GetChosenPlaygroundFileName(text);
  EXPECT_EQ(text.size(), 20u);
  for (int i = 0; i < 35; ++i) menu.AppendRoomName("R");
  menu.GetRoomName(text);
  EXPECT_EQ(text.size(), 30u);
  EXPECT_TRUE(menu.RoomNameIsValid());
  struct Password {
    const char* digits;
    bool valid;
  } passwords[] = {{"", true}, {"1", false}, {"12", false}, {"123", true}, {"1234", true}};
  for (const Password& p : passwords) {
    menu.EditRoomPassword();
    for (const char* c = p.digits; *c; ++c) menu.AppendRoomPassword(std::string(1, *c).c_str());
    menu.GetRoomPassword(text);
    EXPECT_LE(text.size(), 3u);
    EXPECT_EQ(menu.RoomPasswordIsValid(), p.valid) << p.digits;
    menu.PopView(1);
  }
  for (int i = 0; i < 40; ++i) menu.DeleteLastCharOfRoomName();
  EXPECT_FALSE(menu.RoomNameIsValid());
  Profile::Instance()->SetProperty("LastJoinedRoomName", "OLDROOM");
  menu.EditRoomNameForJoin();
  menu.GetRoomName(text);
  EXPECT_EQ(text, "OLDROOM");
  EXPECT_FALSE(menu.IsCreatingRoom());
  EXPECT_EQ(menu.GetTopView()->GetViewType(), kViewBattleServerRoomName);
}

TEST_F(MenuStateTest, PlayerNamesAndCountryCodesBySide) {
  menu.SavePlayerName("ZOE");
  menu.SetRemoteUserNameCountryCode("PEER", "NL");
  struct Case {
    GameType type;
    const char *n1, *c1, *n2, *c2;
  } cases[] = {
      {kGameTrainingGun, "ZOE", "--", "CPU", "--"},   {kGameArcade, "ZOE", "--", "CPU", "--"},
      {kGame1PVsCpu, "ZOE", "--", "CPU", "--"},       {kGameCpuVsCpu, "CPU", "--", "CPU", "--"},
      {kGame1PVs2P, "PLAYER1", "--", "PLAYER2", "--"}, {kGameNetworkServer, "PLAYER1", "--", "PEER", "NL"},
      {kGameWifiServer, "ZOE", "--", "PEER", "NL"},    {kGameNetworkClient, "PEER", "NL", "PLAYER2", "--"},
      {kGameWifiClient, "PEER", "NL", "ZOE", "--"},
  };
  for (const Case& c : cases) {
    menu.SetGameType(c.type);
    std::string n1, c1, n2, c2;
    menu.GetPlayersNameAndCountryCode(n1, c1, n2, c2);
    EXPECT_EQ(n1, c.n1) << c.type;
    EXPECT_EQ(c1, c.c1) << c.type;
    EXPECT_EQ(n2, c.n2) << c.type;
    EXPECT_EQ(c2, c.c2) << c.type;
  }
}

}  // namespace
