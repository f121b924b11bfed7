// The other menu screens, reached and worked by touches: the player's name on its keyboard, the
// editor's file name, the settings (kept in the profile and read back at the next start), the
// help pages, the more-games pages and the win view.
#include <algorithm>

#include "MenuFixture.h"
#include "shell/GameViewServices.h"
#include "app/SoundManager.h"
#include "menus/MenuNameScreens.h"
#include "menus/MenuOption.h"
#include "menus/MenuPages.h"
#include "ui/DialogBase.h"
#include "ui/HelpPages.h"
#include "ui/Widgets.h"

namespace {

using menutest::MenuTest;

class ScreensTest : public MenuTest {
 protected:
  ScreensTest() { Start(); }

  void OpenSettings() {
    Click(364, 205);  // OPTIONS
    Click(180, 73);   // SETTINGS
    ASSERT_NE(Top<MenuOption>(), nullptr);
  }
  std::string FileName() {
    std::string name;
    menu.GetChosenPlaygroundFileName(name);
    return name;
  }
  const DialogBase* Dialog() { return dynamic_cast<const DialogBase*>(menu.GetTopView()); }
};

TEST_F(ScreensTest, TheNameKeyboardTypesEveryKeyErasesAndStopsAtTenCharacters) {
  OpenSettings();
  Click(240, 70);  // the name plate
  MenuPlayerName* screen = Top<MenuPlayerName>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetName(), "PLAYER1");
  EXPECT_FALSE(screen->GetItems()[MenuPlayerName::kItemVsModeTitle].visible);
  EXPECT_TRUE(screen->GetItems()[MenuPlayerName::kItemNameTitle].visible);
  for (int i = 0; i < 12; ++i) Press(kBtnKeyBackspace);
  EXPECT_EQ(screen->GetName(), "");
  Press(kBtnKeyDone);  // an empty name is not taken
  EXPECT_EQ(Top<MenuPlayerName>(), screen);

  // Every key of the layout, ten at a time, each time followed by one more that does not fit.
  const std::string keys = std::string(kKeyboardCharacters).substr(0, 37);  // space, digits, letters
  for (size_t start = 0; start < keys.size(); start += 10) {
    std::string chunk = keys.substr(start, 10);
    TypeKeys(chunk);
    if (chunk.size() == 10) TypeKeys("Q");
    EXPECT_EQ(screen->GetName(), chunk);
    Frame();
    auto drawn = services.Written(chunk);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].font, ViewBase::mLargeFont);
    EXPECT_FLOAT_EQ(drawn[0].x, 239);
    EXPECT_FLOAT_EQ(drawn[0].y, 53);
    for (size_t i = 0; i < chunk.size(); ++i) Press(kBtnKeyBackspace);
    EXPECT_EQ(screen->GetName(), "");
  }

  // Done keeps the name and goes back to the settings, whose plate shows it.
  TypeKeys("ZOE 2");
  Press(kBtnKeyDone);
  ASSERT_NE(Top<MenuOption>(), nullptr);
  std::string stored;
  Profile::Instance()->GetProperty("PlayerName", stored, "");
  EXPECT_EQ(stored, "ZOE 2");
  EXPECT_NE(scratch.Read("profile/profile.xml").find("ZOE 2"), std::string::npos);
  Frame();
  auto plate = services.Written("ZOE 2");
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_FLOAT_EQ(plate[0].x, 239);
  EXPECT_FLOAT_EQ(plate[0].y, 64);

  // Cancel leaves without keeping what was typed.
  Click(240, 70);
  TypeKeys("X");
  Press(kBtnBack);
  ASSERT_NE(Top<MenuOption>(), nullptr);
  Profile::Instance()->GetProperty("PlayerName", stored, "");
  EXPECT_EQ(stored, "ZOE 2");
}

TEST_F(ScreensTest, TheFileNameKeyboardRefusesANameNoPlaygroundFileMayCarry) {
  menu.PlaygroundFileChosen(-1, "");
  menu.AddView(kViewEditorFileName);  // the editor's save button opens it
  ASSERT_NE(Top<MenuFileName>(), nullptr);
  TypeKeys("MY FIELD 2");
  EXPECT_EQ(FileName(), "MY FIELD 2");
  Frame();
  EXPECT_EQ(services.Drawn("topbar_editor.png").size(), 1u) << "titled as the editor's";
  // Large, in the middle of the field, as the player's name on its keyboard.
  auto drawn = services.Written("MY FIELD 2");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].font, ViewBase::mLargeFont);
  EXPECT_EQ(drawn[0].align, kFontAlignCenter);
  EXPECT_FLOAT_EQ(drawn[0].x, 239);
  EXPECT_FLOAT_EQ(drawn[0].y, 53);
  TypeKeys("ABCDEFGHIJKLMNOP");
  EXPECT_EQ(FileName(), "MY FIELD 2ABCDEFGHIJ");  // twenty characters at most
  for (int i = 0; i < 25; ++i) Press(kBtnKeyBackspace);
  EXPECT_EQ(FileName(), "");

  // Nothing but spaces is no name: said on this screen, which stays for a correction.
  TypeKeys("   ");
  Press(kBtnKeyDone);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetLines(), std::vector<std::string>{"PLAYGROUND NAME IS EMPTY!"});
  Click(198, 207);  // OK
  ASSERT_NE(Top<MenuFileName>(), nullptr);

  // A name that would lead out of the playground folders never reaches the editor.
  menu.PlaygroundFileChosen(-1, "../profile/profile");
  Press(kBtnKeyDone);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetLines(), (std::vector<std::string>{"USE LETTERS, DIGITS", "AND SPACES ONLY"}));
  Click(198, 207);

  // A good name goes on to the editor underneath (here nothing takes it: no dialog, no file).
  menu.PlaygroundFileChosen(-1, "");
  TypeKeys("FORT 7");
  Press(kBtnKeyDone);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_NE(Top<MenuFileName>(), nullptr);
  EXPECT_FALSE(scratch.Exists("custom_playground"));
}

class SettingsTest : public ScreensTest {
 protected:
  SettingsTest() { services.sound = &game; }
  ~SettingsTest() override {
    SoundManager::ShutDownSoundSystem();
    SoundManager::DestroyInstance();
  }
  ScrollBar* Bar() { return Top<MenuOption>()->GetVolumeBar(); }
  float FillWidth() {
    auto fill = services.Drawn("volume_colour.png");
    return fill.empty() ? -1 : fill.back().width;
  }
  bool Shown(int item) { return menu.GetTopView()->GetItems()[item].visible != 0; }
  std::string Stored(const char* key) {
    std::string value;
    Profile::Instance()->GetProperty(key, value, "?");
    return value;
  }
  // The game ends and starts again: the profile is read from its file, the sounds anew.
  void Restart() {
    menu.Destroy();
    Profile::Instance()->ParseProperties("<properties/>");
    Profile::Instance()->ReadProfile();
    SoundManager::ShutDownSoundSystem();
    SoundManager::DestroyInstance();
    menu.Create();
    Frame();
  }

  GameViewServices game;
};

TEST_F(SettingsTest, TheVolumeBarGoesFromSilenceToFullAtItsEndsAndItsFillFollows) {
  OpenSettings();
  Frame();
  EXPECT_FLOAT_EQ(Bar()->GetValue(), 50);
  EXPECT_NEAR(FillWidth(), 113, 0.01);  // half of the 226-pixel fill
  struct Touch {
    float x0, x1;
    float value;
  } touches[] = {
      {127, 127, 0},       // the left end of the track
      {352.9f, 352.9f, 99.96f},  // just inside its right end
      {300, 420, 100},     // dragged past the end
      {240, 20, 0},        // and past the other
      {183.5f, 183.5f, 25},
  };
  for (const Touch& t : touches) {
    Drag(t.x0, 122, t.x1, 122);
    EXPECT_NEAR(Bar()->GetValue(), t.value, 0.01) << t.x0 << " to " << t.x1;
    EXPECT_NEAR(SoundManager::Instance()->GetSoundVolumn(), t.value, 0.01);
    EXPECT_NEAR(FillWidth(), 226 * t.value / 100, 0.01);
  }
  EXPECT_FALSE(Top<MenuOption>()->IsDragging());
  // A drag that starts on a switch and ends on the bar moves the bar, not the switch.
  bool powerBefore = Shown(MenuOption::kItemPowerOn);
  Drag(240, 200, 240, 122);
  EXPECT_EQ(Shown(MenuOption::kItemPowerOn), powerBefore);
  EXPECT_NEAR(Bar()->GetValue(), 50, 0.5);
}

TEST_F(SettingsTest, EverySettingChangedIsKeptInTheProfileAndReadBackAtTheNextStart) {
  OpenSettings();
  EXPECT_TRUE(Shown(MenuOption::kItemSoundOn));
  EXPECT_TRUE(Shown(MenuOption::kItemPowerOn));
  EXPECT_TRUE(Shown(MenuOption::kItemMusicOn));
  Drag(183.5f, 122, 183.5f, 122);  // the volume to a quarter
  Click(120, 213);                 // sound effects off
  Click(240, 213);                 // hold fire for power off
  Click(360, 213);                 // background music off
  Click(240, 70);                  // the name plate: a name on the keyboard
  for (int i = 0; i < 7; ++i) Press(kBtnKeyBackspace);
  TypeKeys("KIM");
  Press(kBtnKeyDone);
  EXPECT_TRUE(Shown(MenuOption::kItemSoundOff));
  EXPECT_FALSE(Shown(MenuOption::kItemSoundOn));
  EXPECT_TRUE(Shown(MenuOption::kItemPowerOff));
  EXPECT_TRUE(Shown(MenuOption::kItemMusicOff));
  EXPECT_FALSE(SoundManager::Instance()->SoundOn());
  EXPECT_FALSE(SoundManager::Instance()->MusicOn());
  EXPECT_EQ(SoundManager::Instance()->CurrentMusic(), -1);  // the menu tune stopped
  Click(27, 284);  // BACK writes the profile
  std::string file = scratch.Read("profile/profile.xml");
  for (const char* kept : {"\"SoundVolumn\" value=\"25.000000\"", "\"SoundIsOn\" value=\"0\"",
                           "\"UseButtonPower\" value=\"0\"", "\"MusicIsOn\" value=\"0\"",
                           "\"PlayerName\" value=\"KIM\""}) {
    EXPECT_NE(file.find(kept), std::string::npos) << kept << " in\n" << file;
  }

  Restart();
  EXPECT_FALSE(SoundManager::Instance()->SoundOn());
  EXPECT_FALSE(SoundManager::Instance()->MusicOn());
  OpenSettings();
  EXPECT_EQ(services.Written("KIM").size(), 1u);  // on the name plate
  EXPECT_NEAR(Bar()->GetValue(), 25, 0.01);
  EXPECT_TRUE(Shown(MenuOption::kItemSoundOff));
  EXPECT_TRUE(Shown(MenuOption::kItemPowerOff));
  EXPECT_TRUE(Shown(MenuOption::kItemMusicOff));

  // All back on; the music plays the tune the menus asked for while it was off.
  Click(120, 213);
  Click(240, 213);
  Click(360, 213);
  EXPECT_EQ(SoundManager::Instance()->CurrentMusic(), kMusicMenu);
  Click(27, 284);
  Restart();
  EXPECT_EQ(Stored("SoundIsOn"), "1");
  EXPECT_EQ(Stored("UseButtonPower"), "1");
  EXPECT_EQ(Stored("MusicIsOn"), "1");
  OpenSettings();
  EXPECT_TRUE(Shown(MenuOption::kItemSoundOn));
  EXPECT_TRUE(Shown(MenuOption::kItemPowerOn));
  EXPECT_TRUE(Shown(MenuOption::kItemMusicOn));
}

TEST_F(ScreensTest, HelpPagesTurnToTheEndsWhereTheirButtonsGoAndAnswerBesideThem) {
  Click(364, 205);  // OPTIONS
  Click(180, 147);  // HELP
  MenuHelpView* help = Top<MenuHelpView>();
  ASSERT_NE(help, nullptr);
  const ViewItem* items = help->GetItems();
  EXPECT_FALSE(items[MenuHelpView::kItemPageLeft].visible);
  EXPECT_TRUE(items[MenuHelpView::kItemPageRight].visible);
  // The background first, then the page picture pixel for pixel, then the buttons.
  ASSERT_GE(services.quads.size(), 2u);
  EXPECT_EQ(services.quads[0].quad, services.GetQuad("BG_helpCreditScore.png"));
  EXPECT_EQ(services.quads[1].quad, services.Temp("tips_01.png"));
  EXPECT_FALSE(services.quads[1].linear);
  EXPECT_FLOAT_EQ(services.quads[1].x, 69);
  EXPECT_FLOAT_EQ(services.quads[1].y, 35);
  for (int page = 1; page < kHelpPageCount; ++page) {
    Click(440, 300);  // below and right of the right button's picture, inside its square
    ASSERT_EQ(help->GetPage(), page);
    EXPECT_EQ(services.quads[1].quad, services.Temp(kHelpPages[page].image));
    EXPECT_EQ(services.tempLimit, 5);
  }
  EXPECT_FALSE(items[MenuHelpView::kItemPageRight].visible);
  Click(440, 300);
  EXPECT_EQ(help->GetPage(), kHelpPageCount - 1);
  Click(315, 255);  // up and left of the left button's picture
  EXPECT_EQ(help->GetPage(), kHelpPageCount - 2);
  for (int i = 0; i < 20; ++i) Send({kBtnPageLeft});
  EXPECT_EQ(help->GetPage(), 0);
  EXPECT_FALSE(items[MenuHelpView::kItemPageLeft].visible);
}

std::vector<StoreLink> gOpenedLinks;

TEST_F(ScreensTest, MoreGamesChangesPageAndTuneTwoFramesAfterATabAndOpensTheShownGamesStores) {
  gOpenedLinks.clear();
  SetStoreLinkOpener([](StoreLink link) { gOpenedLinks.push_back(link); });
  Click(364, 267);  // MORE GAMES
  MenuMoreGames* more = Top<MenuMoreGames>();
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->GetGameShown(), MenuMoreGames::kPellamor);
  EXPECT_TRUE(more->IsWaiting());
  Frame();  // the second frame
  EXPECT_FALSE(more->IsWaiting());
  EXPECT_EQ(services.musics.back(), std::make_pair(8, true));
  EXPECT_EQ(services.quads[0].quad, services.Temp("moregames_pellamor_01.png"));

  Click(405, 65);  // the Gumbletwirl tab
  EXPECT_TRUE(more->IsWaiting());
  EXPECT_EQ(services.musics.back().first, 8);
  // While it waits the screen is dimmed and shows the waiting icon instead of its buttons.
  ASSERT_EQ(services.rects.size(), 1u);
  EXPECT_EQ(services.rects[0].w, 480);
  EXPECT_EQ(services.Drawn("moregames_button_01.png").size(), 0u);
  EXPECT_EQ(services.Drawn("brakmolen_playscreen_time_icon.png").size(), 1u);
  Frame();
  EXPECT_FALSE(more->IsWaiting());
  EXPECT_EQ(services.musics.back(), std::make_pair(7, true));
  EXPECT_EQ(services.quads[0].quad, services.Temp("moregames_gumtw_01.png"));
  EXPECT_EQ(services.Drawn("moregames_button_01.png").size(), 1u);

  Click(326, 163);  // FULL VERSION
  Click(326, 213);  // FREE VERSION
  Click(325, 65);   // the Pellamor tab
  Frame();
  Click(326, 163);
  Click(326, 213);
  EXPECT_EQ(gOpenedLinks, (std::vector<StoreLink>{kStoreFullGumbletwirl, kStoreLiteGumbletwirl, kStoreFullPellamor,
                                                  kStoreLitePellamor}));
  Click(386, 273);  // BACK
  EXPECT_EQ(Stack(), std::vector<ViewType>{0});
  EXPECT_EQ(services.musics.back(), std::make_pair(kMusicMenu, true));
  SetStoreLinkOpener(nullptr);
}

TEST_F(ScreensTest, TheWinViewPlaysTheMenuTuneShowsItsPictureAndLeadsToTheCredits) {
  menu.AddView(kViewWin);
  EXPECT_EQ(services.musics.back(), std::make_pair(kMusicMenu, true));
  Frame();
  ASSERT_FALSE(services.quads.empty());
  EXPECT_EQ(services.quads.back().quad, services.Temp("end_game.png"));  // over the items
  EXPECT_FLOAT_EQ(services.quads.back().x, 0);
  Click(27, 284);  // its BACK
  EXPECT_EQ(Stack(), (std::vector<ViewType>{0, 22}));
}

}  // namespace
