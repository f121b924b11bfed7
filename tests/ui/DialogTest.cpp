// Dialogs: their lines, which items of the dialog layout each type shows, where the text goes,
// and the message table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/DialogBase.h"
#include "ui/Strings.h"
#include "ui/UiFakes.h"

namespace {

using uitest::FakeController;
using uitest::LayoutGuard;
using uitest::RecordingServices;

// These tests build a DialogBase on a fake controller and on services that record what is drawn or
// played, then run Create, at times Render or a mouse click, and Destroy. Results are read from
// two places: the visible flags in the shared table gMenus[kViewDialog].items, and the records in
// services. The controller supplies the game type, level, names and shot count, so a test fills it
// before it makes the dialog. Winner and skill come through functions registered on DialogBase for
// the whole class, answered here from file-level variables. A last test compares the message table
// with its texts, index by index.
class DialogTest : public ::testing::Test {
 protected:
  // The result sources belong to the class, not to one dialog, so they outlive the test that set
  // them. Clearing them here also works when a failed ASSERT leaves a test early; otherwise Skill
  // or WinnerSide would go on answering for the dialogs of later tests.
  ~DialogTest() override { DialogBase::SetResultSources(nullptr, nullptr); }

  // Reads the flags from the shared table, not from a dialog object, so the answer describes
  // whichever dialog last changed that table. Show calls it between Create and Destroy for that
  // reason. The numbers in the set are positions in the item list.
  std::set<int> VisibleItems() const {
    std::set<int> visible;
    const ViewItem* items = gMenus[kViewDialog].items;
    for (int i = 0; i < ViewItemCount(items); ++i)
      if (items[i].visible) visible.insert(i);
    return visible;
  }

  // The game type and level go into the controller before the dialog is built, because they take
  // part in choosing the items. With kGame1PVsCpu, kDialogOk and no picture the result is {0, 2,
  // 32, 33}. The default level of -1 stands for no chosen level.
  std::set<int> Show(GameType gameType, DialogType type, ResultDialogImageType image, int chooseIndex = -1) {
    controller.gameType = gameType;
    controller.chooseIndex = chooseIndex;
    DialogBase dialog(kViewDialog, &controller, "Message", type, image);
    dialog.Create();
    // Copied into a set of its own before Destroy, so the result does not depend on what Destroy
    // does to the table.
    std::set<int> visible = VisibleItems();
    dialog.Destroy();
    return visible;
  }

  // Adds first to last, both included, to a copy of base; the caller's set stays as it was.
  // Range({0, 2}, 34, 35) gives {0, 2, 34, 35}. Two calls are nested where a dialog's items lie in
  // two separate runs.
  static std::set<int> Range(std::set<int> base, int first, int last) {
    for (int i = first; i <= last; ++i) base.insert(i);
    return base;
  }

  // Members are built in this order and destroyed in reverse, so the guard is in place before the
  // services and the controller exist and goes away after both.
  LayoutGuard guard;
  RecordingServices services;
  FakeController controller;
};

// The dialogs here are constructed but never created, so the lines have to be ready from the
// constructor. "a\n\nb\n" splits into "a", "", "b" and ""; the two empty pieces are dropped and A
// and B remain. A message of line breaks alone leaves no line at all.
TEST_F(DialogTest, MessagesAreUpperCasedAndSplitWithoutEmptyLines) {
  struct Case {
    const char* message;
    std::vector<std::string> lines;
  } cases[] = {
      {"Game host lost\nPlease check Internet", {"GAME HOST LOST", "PLEASE CHECK INTERNET"}},
      {"a\n\nb\n", {"A", "B"}},
      {"\n\n", {}},
      {"", {}},
      {"\nx", {"X"}},
  };
  for (const Case& c : cases) {
    DialogBase dialog(kViewDialog, &controller, c.message, kDialogOk, kResultImageNone);
    EXPECT_EQ(dialog.GetLines(), c.lines) << c.message;
    // Without Create the chosen level still has its starting value of -1;
    // TheArcadeWinRemembersTheChosenLevel checks the value after Create.
    EXPECT_EQ(dialog.GetChosenLevelIndex(), -1);
  }
}

// Which items each dialog type shows outside a training or arcade match and without a result
// picture: the dimming backdrop, the upper underline (except for type 0) and its buttons.
TEST_F(DialogTest, EachDialogTypeShowsItsButtons) {
  // Items 0 and 2 are the base of most rows. The plain message and the pause menu start from item
  // 0 alone. Dialogs can share a button and differ in the other one: kDialogYesNo, kDialogDelete
  // and kDialogSave all have 16 and 17, and kDialogSave adds 22 and 23.
  const std::set<int> plain = {0, 2};
  struct Case {
    DialogType type;
    std::set<int> visible;
  } cases[] = {
      {kDialogMessage, {0}},
      {kDialogMessageNoButton, plain},
      {kDialogExitGame, Range(plain, 34, 35)},
      {kDialogExitGameLower, Range(plain, 54, 55)},
      {kDialogPause, Range({0}, 3, 11)},
      {kDialogExitYesNo, Range(plain, 12, 15)},
      {kDialogLose, Range(plain, 48, 51)},
      {kDialogWin, Range(Range(plain, 48, 49), 52, 53)},
      {kDialogResult, Range(plain, 42, 47)},
      {kDialogOk, Range(plain, 32, 33)},
      {kDialogYesNo, Range(plain, 16, 19)},
      {kDialogDelete, Range(Range(plain, 16, 17), 20, 21)},
      {kDialogSave, Range(Range(plain, 16, 17), 22, 23)},
      {kDialogStopWaiting, Range(plain, 28, 29)},
      {kDialogStop, Range(plain, 30, 31)},
      {kDialogOverrideSave, Range(plain, 78, 81)},
  };
  // All rows run on the same shared table, one after the other, so an item left visible by the
  // previous type would appear here as an extra index.
  for (const Case& c : cases) {
    EXPECT_EQ(Show(kGame1PVsCpu, c.type, kResultImageNone), c.visible) << "dialog type " << c.type;
  }
}

// The editor's overwrite question looks like every other question: a green YES and a red NO
// of the same size, the YES saving.
TEST_F(DialogTest, TheOverwriteQuestionAnswersWithYesAndNoButtonsAlike) {
  DialogBase dialog(kViewDialog, &controller, "Overwrite existing playground?", kDialogSave, kResultImageNone);
  dialog.Create();
  dialog.Render();
  const auto yes = services.Drawn("button_short_c.png"), no = services.Drawn("button_short_a.png");
  // Both counts are asserted before yes[0] and no[0] are read below; an empty list ends the test
  // here.
  ASSERT_EQ(yes.size(), 1u);
  ASSERT_EQ(no.size(), 1u);
  EXPECT_EQ(services.Drawn("button_yes.png").size(), 1u);
  EXPECT_EQ(services.Drawn("button_no.png").size(), 1u);
  EXPECT_TRUE(services.Drawn("brakmolen_editor_btn_save.png").empty()) << "not the editor's tool icon";
  EXPECT_EQ(yes[0].y, no[0].y);
  // Comparing x ties the green picture to the item that carries the save command. In the table of
  // LayoutTest.cpp item 22 lies at x 90 and the dialog's other button, item 16, at x 267, both at
  // y 192.
  const ViewItem& save = gMenus[kViewDialog].items[22];
  EXPECT_EQ(save.command, kBtnDialogSave);
  EXPECT_EQ(save.x, yes[0].x);
  dialog.Destroy();
}

// With a result picture, item 36 takes the place of underline 2. Outside training and arcade the
// pictures 37 to 41 follow the outcome: first won, first lost, second won, second lost, both lost.
// An arcade win uses 66 plus the level, so level 3 shows 69 and level 8 shows 74. Level 8 also
// swaps the two usual buttons for the single one at 76 and 77, while level 9 has no picture and
// keeps the usual buttons.
TEST_F(DialogTest, ResultPicturesFollowTheGameTypeAndTheLevel) {
  struct Case {
    const char* what;
    GameType game;
    DialogType type;
    ResultDialogImageType image;
    int level;
    std::set<int> visible;
  } cases[] = {
      {"vs cpu won", kGame1PVsCpu, kDialogWin, kResultImageFirstWon, -1, {0, 36, 37, 48, 49, 52, 53}},
      {"vs cpu lost", kGame1PVsCpu, kDialogLose, kResultImageFirstLost, -1, {0, 36, 38, 48, 49, 50, 51}},
      {"second won", kGame1PVs2P, kDialogLose, kResultImageSecondWon, -1, {0, 36, 39, 48, 49, 50, 51}},
      {"second lost", kGame1PVs2P, kDialogLose, kResultImageSecondLost, -1, {0, 36, 40, 48, 49, 50, 51}},
      {"both lost", kGame1PVs2P, kDialogLose, kResultImageBothLost, -1, {0, 36, 41, 48, 49, 50, 51}},
      {"cannon training won", kGameTrainingCannon, kDialogResult, kResultImageFirstWon, 2,
       {0, 36, 57, 42, 43, 44, 45, 46, 47}},
      {"banana training won", kGameTrainingBanana, kDialogResult, kResultImageFirstWon, 0,
       {0, 36, 60, 42, 43, 44, 45, 46, 47}},
      {"grenade training lost", kGameTrainingGrenade, kDialogLose, kResultImageFirstLost, 0,
       {0, 36, 61, 48, 49, 50, 51}},
      {"gun training, all lost", kGameTrainingGun, kDialogLose, kResultImageBothLost, 0,
       {0, 36, 63, 48, 49, 50, 51}},
      // Arcade: the full-screen picture behind a win, no underline at all.
      {"arcade level 3 won", kGameArcade, kDialogWin, kResultImageFirstWon, 3, {1, 69, 48, 49, 52, 53}},
      {"arcade last level won", kGameArcade, kDialogWin, kResultImageFirstWon, 8, {1, 74, 76, 77}},
      {"arcade level beyond the last", kGameArcade, kDialogWin, kResultImageFirstWon, 9, {1, 48, 49, 52, 53}},
      {"arcade lost", kGameArcade, kDialogLose, kResultImageFirstLost, 3, {0, 75, 48, 49, 50, 51}},
      {"arcade message", kGameArcade, kDialogOk, kResultImageNone, 3, {0, 32, 33}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Show(c.game, c.type, c.image, c.level), c.visible) << c.what;
  }
}

// The level is taken from the controller's chooseIndex, which is set before the dialog exists, and
// is read back after Create.
TEST_F(DialogTest, TheArcadeWinRemembersTheChosenLevel) {
  controller.gameType = kGameArcade;
  controller.chooseIndex = 5;
  DialogBase dialog(kViewDialog, &controller, "You win", kDialogWin, kResultImageFirstWon);
  dialog.Create();
  EXPECT_EQ(dialog.GetChosenLevelIndex(), 5);
  dialog.Destroy();
}

// The second line is expected 30 below the first, so the pairs are 119 and 149, or 44 and 74. Each
// line is centred on x 240, whatever its length.
TEST_F(DialogTest, MessageLinesSitAt119OrAt44AboveAPictureOrThePauseMenu) {
  struct Case {
    DialogType type;
    ResultDialogImageType image;
    float firstY;
  } cases[] = {
      {kDialogOk, kResultImageNone, 119},
      {kDialogPause, kResultImageNone, 44},
      {kDialogLose, kResultImageFirstLost, 44},
  };
  for (const Case& c : cases) {
    // The records are shared by all rows; without clearing them the lines of the previous dialog
    // would be counted in the size check below.
    services.texts.clear();
    DialogBase dialog(kViewDialog, &controller, "Game host lost\nPlease check Internet", c.type, c.image);
    dialog.Create();
    dialog.Render();
    ASSERT_EQ(services.texts.size(), 2u);
    EXPECT_EQ(services.texts[0].text, "GAME HOST LOST");
    EXPECT_EQ(services.texts[0].y, c.firstY);
    EXPECT_EQ(services.texts[1].y, c.firstY + 30);
    for (const auto& t : services.texts) {
      EXPECT_EQ(t.x, 240);
      EXPECT_EQ(t.align, kFontAlignCenter);
      EXPECT_EQ(t.font, ViewBase::mLargeFont);
    }
    dialog.Destroy();
  }
}

// WinnerSide takes no arguments, so a test passes the wanted answer through this variable and sets
// it before it makes the dialog.
int gWinnerSide = 0;
int WinnerSide() { return gWinnerSide; }

// The side picks one of the controller's names, which is upper-cased with the rest of the line:
// side 0 turns "alice" into "ALICE WINS". Side -1 has no name to pick. In each round a single text
// is expected, so the passed message "You lose" must not be drawn beside it.
TEST_F(DialogTest, ANetworkResultNamesTheWinnerOrNobodyInsteadOfTheMessage) {
  DialogBase::SetResultSources(nullptr, WinnerSide);
  controller.gameType = kGameNetworkClient;
  controller.names[0] = "alice";
  controller.names[1] = "Bob";
  // Side -1: both sides went down together and nobody won.
  for (int side : {0, 1, -1}) {
    gWinnerSide = side;
    services.texts.clear();
    DialogBase dialog(kViewDialog, &controller, "You lose", kDialogLose, kResultImageFirstLost);
    dialog.Create();
    dialog.Render();
    ASSERT_EQ(services.texts.size(), 1u);
    EXPECT_EQ(services.texts[0].text, side == 0 ? "ALICE WINS" : side == 1 ? "BOB WINS" : "NOBODY WINS");
    EXPECT_EQ(services.texts[0].x, 240);
    EXPECT_EQ(services.texts[0].y, 44);
    dialog.Destroy();
  }
  // A network message without a picture is an ordinary message.
  services.texts.clear();
  // The winner source is still registered and the game is still a network game, so the missing
  // picture is what keeps the message in place here.
  DialogBase plain(kViewDialog, &controller, "Opponent left game", kDialogExitGame, kResultImageNone);
  plain.Create();
  plain.Render();
  ASSERT_EQ(services.texts.size(), 1u);
  EXPECT_EQ(services.texts[0].text, "OPPONENT LEFT GAME");
  plain.Destroy();
}

// gSkill is the answer Skill gives; the other variables keep the arguments it was last called
// with. They start at values the test never expects, so a dialog that does not ask for the skill
// fails in the first round.
int gSkill = -1;
GameType gAskedGame = -1;
int gAskedLevel = -99, gAskedShots = -99;
int Skill(GameType game, int level, int shots) {
  gAskedGame = game;
  gAskedLevel = level;
  gAskedShots = shots;
  return gSkill;
}

// Skill numbers 0, 1 and 2 are positions in badges, and -1 means no badge. The question itself is
// expected in every round, also when the answer is -1, with the game type, level and shot count
// taken from the controller.
TEST_F(DialogTest, AWonLevelShowsItsSkillBadgeCentred) {
  DialogBase::SetResultSources(Skill, nullptr);
  controller.gameType = kGameTrainingGrenade;
  controller.chooseIndex = 4;
  controller.fireCount = 6;
  const char* badges[] = {"lv_master_01.png", "lv_amateur_01.png", "lv_novice_01.png"};
  for (int skill = -1; skill <= 2; ++skill) {
    gSkill = skill;
    services.quads.clear();
    DialogBase dialog(kViewDialog, &controller, "You win", kDialogResult, kResultImageFirstWon);
    dialog.Create();
    dialog.Render();
    // The badge is told apart from the dialog's other pictures by being drawn centred, so
    // filtering on that flag leaves one quad, or none for skill -1.
    std::vector<uitest::DrawnQuad> centred;
    for (const auto& q : services.quads)
      if (q.centred) centred.push_back(q);
    if (skill < 0) {
      EXPECT_TRUE(centred.empty());
    } else {
      ASSERT_EQ(centred.size(), 1u);
      EXPECT_EQ(centred[0].quad, services.GetQuad(badges[skill]));
      EXPECT_EQ(centred[0].x, 240);
      EXPECT_EQ(centred[0].y, 100);
    }
    EXPECT_EQ(gAskedGame, kGameTrainingGrenade);
    EXPECT_EQ(gAskedLevel, 4);
    EXPECT_EQ(gAskedShots, 6);
    dialog.Destroy();
  }
}

TEST_F(DialogTest, ClickingPlaysTheClickAndDeletingEmptiesThePictureCache) {
  // Made with new because the test has to choose the moment of deletion and look at the services
  // afterwards.
  auto* dialog = new DialogBase(kViewDialog, &controller, "Exit game?", kDialogExitYesNo, kResultImageNone);
  dialog->Create();
  EXPECT_FALSE(services.temp.empty());  // the result pictures were fetched
  dialog->MouseDown(110, 207);          // yes at (90, 192)
  dialog->MouseUp(110, 207);
  EXPECT_EQ(controller.clicked, std::vector<ButtonCommand>{kBtnExitGame});
  EXPECT_EQ(services.sounds, std::vector<int>{kSoundButtonClick});
  dialog->Destroy();
  // Added after Destroy, so there is a picture in the cache that only the deletion below can
  // remove.
  services.CreateTempQuad("other.png", nullptr);
  // Read after the extra picture is made, so that a change caused by making it does not count as
  // the effect of the deletion.
  unsigned before = services.generation;
  delete dialog;
  EXPECT_TRUE(services.temp.empty());
  EXPECT_EQ(services.tempLimit, 32);
  EXPECT_GT(services.generation, before);
}

// The texts are found by index, so a text inserted or moved shifts the ones behind it and fails at
// each changed place. Texts with a line break become two lines in a dialog. Equal texts at
// different indexes, such as 17 and 23, are separate entries and both have to stay.
TEST(Strings, TheMessageTableHoldsEveryTextAtItsIndex) {
  const char* expected[kStringCount] = {
      "Game version not match",
      "No bricks",
      "Not two players",
      "Playground name is empty!",
      "Cannot overwrite buildin playground!",
      "Overwrite existing playground?",
      "Playground saved",
      "Cannot delete buildin playground!",
      "Delete playground?",
      "Playground file deleted",
      "Delete playground failed!",
      "Waiting for connection",
      "Starting game",
      "Game host not found\nPlease check Internet",
      "Game host lost\nPlease check Internet",
      "Game map not loaded\nPlease check Internet",
      "Game map corrupted\nPlease try again",
      "Opponent left game",
      "Waiting for game Map",
      "Game not started\nPlease try again",
      "Pause by the opponent",
      "Pause",
      "Exit game?",
      "Opponent left game",
      " wins",
      "Game version not match\nPlease upgrade Brakmolen.",
      "Game version not match\nThe opponent needs upgrade.",
      "Internet lost\nPlease check",
      "BUY THIS ITEM?",
      "You win",
      "You lose",
      "Loading...",
      "Internet not ready\nPlease check",
      "Joining any game",
      "Creating game",
      "Joining game",
      "Game created\nWaiting for players",
      "Game already created",
      "Game does not exist",
      "Host lost\nPlease check Internet",
      "Incorrect Password",
      "Internet not ready\nPlease check.",
      "Please Enable Internet",
      "Please Enable WIFI",
      "Override saved progess\nand start new game?",
      "Use letters, digits\nand spaces only",
  };
  // EXPECT_STREQ compares the characters, not the pointers, and a row missing from expected would
  // be null and fail against a real text.
  for (int i = 0; i < kStringCount; ++i) EXPECT_STREQ(gStrings[i].text, expected[i]) << "index " << i;
}

}  // namespace
