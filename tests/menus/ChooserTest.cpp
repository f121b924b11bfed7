// The playground choosers of every mode, reached by touches from the main menu over playground
// folders in a scratch folder: their headings and lists, the thumbnails they ask for, locks,
// medals, pages, scrolling, the deletion of the player's own playgrounds, and PLAY.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "MenuFixture.h"
#include "app/FileManager.h"
#include "menus/MenuChoosePlayground.h"
#include "menus/MenuChoosePlaygroundByThumbnail.h"
#include "ui/DialogBase.h"
#include "ui/Strings.h"
#include "ui/Widgets.h"

namespace {

using menutest::MenuTest;

// Touch points of the screens on the way to the choosers (inside the generated pictures).
struct Point {
  float x, y;
};
constexpr Point kMainArcade{364, 55}, kMainVsMode{365, 105}, kMainTraining{365, 155};
constexpr Point kVs1PVsCpu{180, 155}, kVs1PVs2P{181, 226}, kVsEditor{366, 284};
constexpr Point kTrainingCourse[5] = {{34, 140}, {126, 140}, {218, 140}, {310, 140}, {402, 140}};
constexpr Point kPlay{366, 284}, kBack{27, 284};
constexpr Point kSlot[3] = {{114, 160}, {242, 160}, {369, 160}};
constexpr Point kOuterRight{448, 160}, kOuterLeft{31, 160}, kInnerRight{417, 160}, kInnerLeft{66, 160};

class ChooserTest : public MenuTest {
 protected:
  ChooserTest() {
    WriteNumbered("training_playground_grenade", "grenade", 7);
    WriteNumbered("training_playground_cannon", "cannon", 2);
    WriteNumbered("training_playground_gun", "gun", 2);
    WriteNumbered("training_playground_prickly_ball", "ball", 2);
    WriteNumbered("training_playground_banana", "banana", 2);
    WriteNumbered("arcade_playground", "arcade", 3);
    WritePlaygrounds("1player_playground", {"duel_01", "duel_02"});
    WritePlaygrounds("2player_playground", {"field_01", "field_02"});
    WritePlaygrounds("custom_playground", {"MINE"});
    Start();
  }

  MenuChoosePlaygroundByThumbnail* Thumbnails() { return Top<MenuChoosePlaygroundByThumbnail>(); }
  // The items 0 to 14 of the chooser's layout that are shown: background, bar and heading.
  std::set<int> Heading() {
    std::set<int> shown;
    ViewItem* items = menu.GetTopView()->GetItems();
    for (int i = 0; i <= 14; ++i)
      if (items[i].visible) shown.insert(i);
    return shown;
  }
  // Two frames: the chooser dims the screen while it loads its thumbnails, then draws them.
  void WaitForThumbnails() {
    Frame();
    Frame();
    Frame();
  }
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const auto& text : services.texts)
      if (text.font == ViewBase::mSmallFont && text.y > 200 && text.y < 240) labels.push_back(text.text);
    return labels;
  }
  // The slots of the page that show a lock.
  int LocksDrawn() { return static_cast<int>(services.Drawn("icon_lock.png").size()); }
};

TEST_F(ChooserTest, EveryModeShowsItsOwnHeadingItsPlaygroundsAndTheirThumbnails) {
  struct Case {
    const char* mode;
    std::vector<Point> path;
    GameType type;
    std::set<int> heading;
    std::vector<std::string> playgrounds;
    bool threePerPage;
    std::vector<std::string> labels;
    std::string firstThumbnail;
  } cases[] = {
      {"grenade", {kMainTraining, kTrainingCourse[0]}, kGameTrainingGrenade, {0, 1, 2},
       {"grenade_01", "grenade_02", "grenade_03", "grenade_04", "grenade_05", "grenade_06", "grenade_07"}, true,
       {"LV.1", "LV.2", "LV.3"}, "thumbnail_grenade/training_grenade_001.png"},
      {"cannon", {kMainTraining, kTrainingCourse[1]}, kGameTrainingCannon, {0, 1, 2}, {"cannon_01", "cannon_02"},
       true, {"LV.1", "LV.2"}, "thumbnail_cannon/training_cannon_001.png"},
      {"gun", {kMainTraining, kTrainingCourse[2]}, kGameTrainingGun, {0, 1, 2}, {"gun_01", "gun_02"}, true,
       {"LV.1", "LV.2"}, "thumbnail_gun/training_gun_001.png"},
      {"prickly ball", {kMainTraining, kTrainingCourse[3]}, kGameTrainingPricklyBall, {0, 1, 2},
       {"ball_01", "ball_02"}, true, {"LV.1", "LV.2"}, "thumbnail_training_ball/training_ball_001.png"},
      {"banana", {kMainTraining, kTrainingCourse[4]}, kGameTrainingBanana, {0, 1, 2}, {"banana_01", "banana_02"},
       true, {"LV.1", "LV.2"}, "thumbnail_training_banana/training_banana_001.png"},
      {"arcade", {kMainArcade}, kGameArcade, {0, 1, 4, 14}, {"arcade_01", "arcade_02", "arcade_03"}, false,
       {"ARCADE_01"}, "thumbnail_arcade/arcade_level01.png"},
      {"1P vs CPU", {kMainVsMode, kVs1PVsCpu}, kGame1PVsCpu, {0, 1, 5, 8}, {"duel_01", "duel_02", "MINE"}, false,
       {"DUEL_01"}, "thumbnail_1player/1PvsCPU_map001.png"},
      {"1P vs 2P", {kMainVsMode, kVs1PVs2P}, kGame1PVs2P, {0, 1, 6, 8}, {"field_01", "field_02", "MINE"}, false,
       {"FIELD_01"}, "thumbnail_2player/map001.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    menu.PopView(100);
    menu.Create();
    for (Point p : c.path) Click(p.x, p.y);
    ASSERT_NE(Thumbnails(), nullptr);
    EXPECT_EQ(menu.GetGameType(), c.type);
    EXPECT_EQ(Heading(), c.heading);  // one heading, never two drawn over each other
    EXPECT_EQ(Thumbnails()->GetPlaygrounds(), c.playgrounds);
    EXPECT_EQ(Thumbnails()->IsThreePerPage(), c.threePerPage);
    // Its first playground is chosen; the thumbnails of the whole list are loaded at once.
    EXPECT_EQ(menu.GetChosenPlaygroundName(), c.playgrounds[0]);
    services.requestedTemp.clear();
    WaitForThumbnails();
    EXPECT_EQ(services.requestedTemp.size(), c.playgrounds.size());
    ASSERT_FALSE(services.requestedTemp.empty());
    EXPECT_EQ(services.requestedTemp[0], c.firstThumbnail);
    EXPECT_EQ(Labels(), c.labels);
    // Trainings write their weapon over the pictures.
    bool training = IsTrainingGame(c.type);
    EXPECT_EQ(services.texts.size() > c.labels.size(), training);
  }
}

TEST_F(ChooserTest, PlayStartsTheChosenPlaygroundThroughTheMatchStart) {
  Click(kMainVsMode.x, kMainVsMode.y);
  Click(kVs1PVs2P.x, kVs1PVs2P.y);
  WaitForThumbnails();
  Click(kInnerRight.x, kInnerRight.y);  // the second playground
  EXPECT_EQ(Thumbnails()->GetPage(), 1);
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "field_02");
  Click(kPlay.x, kPlay.y);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{0, 1, 5, 14, 13}));
  EXPECT_EQ(saved.playgroundName, "field_02");
  EXPECT_EQ(saved.gameType, kGame1PVs2P);
  EXPECT_EQ(saved.chooseIndex, 1);
}

TEST_F(ChooserTest, LockedLevelsAreShownLockedRefusedAndOpenOneByOneWithProgress) {
  Click(kMainTraining.x, kMainTraining.y);
  Click(kTrainingCourse[0].x, kTrainingCourse[0].y);
  WaitForThumbnails();
  // No progress: only the first level is open.
  EXPECT_EQ(Thumbnails()->GetUnlockedIndex(), 0);
  EXPECT_EQ(LocksDrawn(), 2);
  int clicks = ClickSounds();
  Click(kSlot[1].x, kSlot[1].y);
  EXPECT_EQ(Thumbnails()->GetSelected(), 0);  // refused: nothing changes, not even a click
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "grenade_01");
  EXPECT_EQ(ClickSounds(), clicks);
  // A page of locked levels chooses nothing, and PLAY does nothing there.
  Click(kOuterRight.x, kOuterRight.y);
  EXPECT_EQ(Thumbnails()->GetSelected(), -1);
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "");
  EXPECT_EQ(LocksDrawn(), 3);
  Click(kPlay.x, kPlay.y);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{0, 2, 5}));
  EXPECT_EQ(saved.resets, 0);

  // Two levels won: the third opens, the fourth stays locked.
  Profile::Instance()->SetProperty("GrenadeTrainingAccomplishedIndex", 1);
  Click(kBack.x, kBack.y);
  Click(kTrainingCourse[0].x, kTrainingCourse[0].y);
  WaitForThumbnails();
  EXPECT_EQ(Thumbnails()->GetUnlockedIndex(), 2);
  EXPECT_EQ(Thumbnails()->GetPage(), 1);  // the page it was left on
  Click(kOuterLeft.x, kOuterLeft.y);
  EXPECT_EQ(LocksDrawn(), 0);
  Click(kSlot[2].x, kSlot[2].y);
  EXPECT_EQ(Thumbnails()->GetSelected(), 2);
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "grenade_03");
  EXPECT_EQ(ClickSounds(), clicks + 6);  // five buttons, and the slot clicks like one
  Click(kOuterRight.x, kOuterRight.y);
  Click(kSlot[1].x, kSlot[1].y);  // level 5: locked
  EXPECT_EQ(Thumbnails()->GetSelected(), -1);

  // The arcade: one level a page; a locked one cannot be played.
  menu.PopView(100);
  menu.Create();
  Profile::Instance()->SetProperty("ArcadeAccomplishedIndex", -1);
  Click(kMainArcade.x, kMainArcade.y);
  WaitForThumbnails();
  Click(kInnerRight.x, kInnerRight.y);
  EXPECT_EQ(LocksDrawn(), 1);
  Click(kPlay.x, kPlay.y);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{0, 5}));
}

TEST_F(ChooserTest, WonTrainingLevelsShowTheMedalOfTheirFewestShots) {
  Profile* profile = Profile::Instance();
  profile->SetProperty("GrenadeTrainingAccomplishedIndex", 3);
  // Level thresholds (1, 2), (1, 2), (1, 2) and (1, 2): 1 shot is master, 2 amateur, more novice.
  profile->SetProperty("GrenadeTrainingLeastFireCountOf0", 1);
  profile->SetProperty("GrenadeTrainingLeastFireCountOf1", 2);
  profile->SetProperty("GrenadeTrainingLeastFireCountOf2", 7);
  profile->SetProperty("GrenadeTrainingLeastFireCountOf3", 1);
  Click(kMainTraining.x, kMainTraining.y);
  Click(kTrainingCourse[0].x, kTrainingCourse[0].y);
  WaitForThumbnails();
  struct Medal {
    const char* picture;
    int slot;
  } medals[] = {{"lv_master_01.png", 0}, {"lv_amateur_01.png", 1}, {"lv_novice_01.png", 2}};
  for (const Medal& m : medals) {
    auto drawn = services.Drawn(m.picture);
    ASSERT_EQ(drawn.size(), 1u) << m.picture;
    EXPECT_FLOAT_EQ(drawn[0].x, kSlot[m.slot].x - 54);
    EXPECT_FLOAT_EQ(drawn[0].y, 160.5f - 49.5f);
  }
  // The next page: level 4 won with 1 shot, level 5 never won, level 6 locked.
  Click(kOuterRight.x, kOuterRight.y);
  EXPECT_EQ(services.Drawn("lv_master_01.png").size(), 1u);
  EXPECT_EQ(services.Drawn("lv_amateur_01.png").size() + services.Drawn("lv_novice_01.png").size(), 0u);
  EXPECT_EQ(LocksDrawn(), 1);
}

TEST_F(ChooserTest, PagesStopAtTheEndsAnswerBesideTheirButtonsAndAreRemembered) {
  Click(kMainTraining.x, kMainTraining.y);
  Click(kTrainingCourse[0].x, kTrainingCourse[0].y);
  WaitForThumbnails();
  ViewItem* items = menu.GetTopView()->GetItems();
  EXPECT_FALSE(items[15].visible);  // no page before the first
  EXPECT_TRUE(items[16].visible);
  EXPECT_FALSE(items[17].visible);  // the inner buttons belong to one-a-page choosers
  EXPECT_FALSE(items[18].visible);
  Send({kBtnPageLeft});
  EXPECT_EQ(Thumbnails()->GetPage(), 0);
  // 15 pixels above and left of the right button: outside its picture, inside its square.
  Click(428 - 15, 140 - 15);
  EXPECT_EQ(Thumbnails()->GetPage(), 1);
  Send({kBtnPageRight, kBtnPageRight, kBtnPageRight});
  EXPECT_EQ(Thumbnails()->GetPage(), 2);  // seven levels: three pages
  EXPECT_TRUE(items[15].visible);
  EXPECT_FALSE(items[16].visible);
  int stored = -1;
  Profile::Instance()->GetProperty("CurrentPageOfGameType_1", stored, -1);
  EXPECT_EQ(stored, 2);

  // A stored page beyond the list starts at the first.
  Profile::Instance()->SetProperty("CurrentPageOfGameType_1", 9);
  Click(kBack.x, kBack.y);
  Click(kTrainingCourse[0].x, kTrainingCourse[0].y);
  EXPECT_EQ(Thumbnails()->GetPage(), 0);
}

TEST_F(ChooserTest, AfterAMatchTheChooserShowsThePlayedLevelWithItsThumbnailsAgain) {
  Profile::Instance()->SetProperty("GrenadeTrainingAccomplishedIndex", 3);
  Click(kMainTraining.x, kMainTraining.y);
  Click(kTrainingCourse[0].x, kTrainingCourse[0].y);
  WaitForThumbnails();
  Click(kOuterRight.x, kOuterRight.y);
  Click(kSlot[1].x, kSlot[1].y);  // level 5
  ASSERT_EQ(menu.GetChooseIndex(), 4);
  Click(kPlay.x, kPlay.y);
  ASSERT_EQ(Stack(), (std::vector<ViewType>{0, 2, 5, 14, 13}));
  // The match is won and asks for the next level; its screens empty the picture cache.
  menu.TraingResult(true, 2);
  menu.RefreshPlaygroundList();
  menu.PopView(2);
  EXPECT_EQ(Thumbnails()->GetPage(), 1);
  EXPECT_EQ(Thumbnails()->GetSelected(), 4);
  EXPECT_EQ(Thumbnails()->GetUnlockedIndex(), 5);
  EXPECT_TRUE(Thumbnails()->IsPreloading());
  services.requestedTemp.clear();
  WaitForThumbnails();
  EXPECT_EQ(services.requestedTemp.size(), 7u);
  EXPECT_EQ(services.tempLimit, 64);
  EXPECT_EQ(services.Drawn("lv_master_01.png").size(), 1u);  // 2 shots on level 5, whose master is 4
}

class ListChooserTest : public ChooserTest {
 protected:
  ListChooserTest() { Profile::Instance()->SetProperty("UseThumbnails", 0); }
  MenuChoosePlayground* List() { return Top<MenuChoosePlayground>(); }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& text : services.texts)
      if (text.font == ViewBase::mFont) rows.push_back(text.text);
    return rows;
  }
  // The green fill behind the highlighted row, as its row number, or -1.
  int HighlightedRow() {
    for (const auto& rect : services.rects)
      if (rect.g == 1.0f && rect.a < 0.5f) return (rect.y - 111) / 30;
    return -1;
  }
  void OpenEditorList() {
    menu.PopView(100);
    menu.Create();
    Click(kMainVsMode.x, kMainVsMode.y);
    Click(kVsEditor.x, kVsEditor.y);
    ASSERT_NE(List(), nullptr);
  }
  void ChooseByName(const std::string& name) {
    for (int scroll = 0; scroll < 20; ++scroll) {
      menu.SetScrollIndex(scroll);
      Frame();
      std::vector<std::string> rows = Rows();
      for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == name) {
          Click(150, 126 + 30 * i);
          return;
        }
      }
    }
    FAIL() << name << " not listed";
  }
  const DialogBase* Dialog() { return dynamic_cast<const DialogBase*>(menu.GetTopView()); }
};

TEST_F(ListChooserTest, WithoutThumbnailsTheListShowsBuiltInAndOwnPlaygroundsAndScrolls) {
  Click(kMainTraining.x, kMainTraining.y);
  Click(kTrainingCourse[0].x, kTrainingCourse[0].y);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(Heading(), (std::set<int>{0, 1, 2, 9}));  // training bar and the grenade's word
  Frame();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"grenade_01", "grenade_02", "grenade_03", "grenade_04"}));
  EXPECT_EQ(HighlightedRow(), -1);
  Click(150, 126 + 30 * 2);
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "grenade_03");
  EXPECT_EQ(HighlightedRow(), 2);
  // Down with the arrow, then the scroll bar dragged to its end: the player's own at the bottom.
  Click(385, 227);
  EXPECT_EQ(menu.GetScrollIndex(), 1);
  EXPECT_EQ(HighlightedRow(), 1);
  Drag(392, 142, 392, 219);
  EXPECT_FALSE(List()->IsDragging());
  EXPECT_EQ(menu.GetScrollIndex(), 7);  // seven grenade levels and MINE
  EXPECT_EQ(Rows(), (std::vector<std::string>{"MINE"}));
  Drag(392, 215, 392, 138);
  EXPECT_EQ(menu.GetScrollIndex(), 0);
  Click(385, 116);  // up at the top: stays
  EXPECT_EQ(menu.GetScrollIndex(), 0);
  Click(kPlay.x, kPlay.y);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{0, 2, 3, 14, 13}));
  EXPECT_EQ(saved.playgroundName, "grenade_03");
}

TEST_F(ListChooserTest, NamesStandInTheMiddleOfTheirRowsClearOfTheLeftEdge) {
  OpenEditorList();
  for (float height : {16.0f, 24.0f}) {
    SCOPED_TRACE(height);
    services.fontHeight = height;
    services.texts.clear();
    Frame();
    int row = 0;
    for (const auto& text : services.texts) {
      if (text.font != ViewBase::mFont) continue;
      const float rowTop = MenuChoosePlayground::kRowsTop + MenuChoosePlayground::kRowHeight * row++;
      EXPECT_FLOAT_EQ(text.y + height / 2.0f, rowTop + MenuChoosePlayground::kRowHeight / 2.0f) << text.text;
      EXPECT_GT(text.x, MenuChoosePlayground::kRowsLeft) << text.text;
    }
    EXPECT_GT(row, 0);
  }
}

TEST_F(ListChooserTest, PlayWithNothingChosenStartsNothingAndKeepsTheSavedMatch) {
  saved.restoring = true;
  Click(kMainTraining.x, kMainTraining.y);
  Click(kTrainingCourse[1].x, kTrainingCourse[1].y);
  menu.PlaygroundFileChosen(-1, "");
  Click(150, 126 + 30 * 3);  // an empty row
  Click(kPlay.x, kPlay.y);
  EXPECT_EQ(Stack(), (std::vector<ViewType>{0, 2, 3}));
  EXPECT_TRUE(saved.restoring);
  EXPECT_EQ(saved.resets + saved.saves, 0);
}

TEST_F(ListChooserTest, TheEditorListDeletesOnlyThePlayersOwnPlaygroundsAfterAsking) {
  OpenEditorList();
  std::set<int> heading = Heading();
  EXPECT_EQ(heading, (std::set<int>{0, 1}));
  EXPECT_TRUE(menu.GetTopView()->GetItems()[22].visible);  // the editor's own title
  EXPECT_EQ(menu.GetGameType(), kGameEditor);
  EXPECT_EQ(menu.GetPlaygroundCount(), 7 + 2 * 4 + 3 + 2 + 2 + 1);

  // A built-in playground: refused before any question.
  ChooseByName("arcade_02");
  Click(370, 275);  // DELETE
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetDialogType(), kDialogOk);
  EXPECT_EQ(Dialog()->GetLines()[0], "CANNOT DELETE BUILDIN PLAYGROUND!");
  Click(198, 207);  // OK
  EXPECT_TRUE(scratch.Exists("arcade_playground/playground_arcade_02.xml"));

  // The player's own: asked; NO keeps it, DELETE removes it and the list gets shorter.
  ChooseByName("MINE");
  Click(370, 275);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetDialogType(), kDialogDelete);
  EXPECT_EQ(Dialog()->GetLines()[0], "DELETE PLAYGROUND?");
  Click(287, 207);  // NO
  EXPECT_EQ(Stack().back(), kViewEditorFileList);
  EXPECT_TRUE(scratch.Exists("custom_playground/playground_MINE.xml"));
  Click(370, 275);
  Click(112, 208);  // DELETE
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetLines()[0], "PLAYGROUND FILE DELETED");
  EXPECT_FALSE(scratch.Exists("custom_playground/playground_MINE.xml"));
  EXPECT_EQ(menu.GetPlaygroundCount(), 7 + 2 * 4 + 3 + 2 + 2);
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "");
  Click(198, 207);
  EXPECT_EQ(Stack().back(), kViewEditorFileList);

  // Nothing chosen: DELETE does nothing.
  Click(370, 275);
  EXPECT_EQ(Stack().back(), kViewEditorFileList);

  // Gone between the question and the answer: the failure is said.
  WritePlaygrounds("custom_playground", {"OTHER"});
  menu.RefreshPlaygroundList();
  ChooseByName("OTHER");
  Click(370, 275);
  std::remove("custom_playground/playground_OTHER.xml");
  Click(112, 208);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetLines()[0], "DELETE PLAYGROUND FAILED!");
}

TEST_F(ListChooserTest, AFileTheSystemRefusesToDeleteStaysListedAndTheFailureIsSaid) {
  if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser";
  OpenEditorList();
  ChooseByName("MINE");
  chmod("custom_playground", 0555);
  Click(370, 275);
  Click(112, 208);
  chmod("custom_playground", 0755);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->GetLines()[0], "DELETE PLAYGROUND FAILED!");
  EXPECT_TRUE(scratch.Exists("custom_playground/playground_MINE.xml"));
  EXPECT_EQ(menu.GetChosenPlaygroundName(), "MINE");
}

}  // namespace
