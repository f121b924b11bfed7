// The editor page through its real view: touches on its buttons, the setup panel and the grid,
// what it draws on the offscreen surface, and the playgrounds it loads and saves.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "EditorPageFixture.h"
#include "app/FileManager.h"
#include "ui/Strings.h"

namespace editortest {
namespace {

namespace fs = std::filesystem;

using BrickSet = std::set<std::tuple<int, int, int, int>>;           // col, row, type, checkpoint
using CharacterSet = std::set<std::tuple<size_t, int, int, int, int>>;  // side, col, row, type, checkpoint

BrickSet Bricks(const PlaygroundInfo& playground) {
  BrickSet set;
  for (const BrickInfo& b : playground.bricks) set.insert({b.col, b.row, b.type, b.checkPointIndex});
  return set;
}

CharacterSet Characters(const PlaygroundInfo& playground) {
  CharacterSet set;
  for (size_t side = 0; side < playground.players.size(); ++side)
    for (const CharacterInfo& c : playground.players[side]->characters)
      set.insert({side, c.col, c.row, c.characterType, c.checkPointIndex});
  return set;
}

// The playground files anywhere under a folder.
std::vector<std::string> PlaygroundFilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it)
    if (it->path().filename().string().rfind("playground_", 0) == 0) files.push_back(it->path().string());
  return files;
}

const char* const kSmallPlayground =
    "<playground version=\"1\" backgrnd=\"1\" music=\"2\">\n"
    "    <bricks>\n"
    "        <hbrickline type=\"3\" row=\"4\" col=\"-3\" count=\"7\" />\n"
    "    </bricks>\n"
    "    <players>\n"
    "        <player characterType=\"0\" name=\"Player1\">\n"
    "            <character col=\"-2\" row=\"3\" checkPointIndex=\"0\" />\n"
    "        </player>\n"
    "        <player characterType=\"1\" name=\"Player2\">\n"
    "            <character col=\"2\" row=\"3\" checkPointIndex=\"0\" />\n"
    "        </player>\n"
    "    </players>\n"
    "</playground>\n";

// ---- The setup panel ----

// Opening the panel takes the release of the setup button; the next press only chooses a row or
// misses, never paints or presses a button beneath, and its release closes the panel.
TEST_F(EditorPageTest, TheSetupPanelsFirstPressOnlyChoosesARowAndItsReleaseClosesIt) {
  Open();
  const struct {
    Point press;
    int backgrnd, music;  // afterwards
    bool click;
  } cases[] = {
      {{100, 40 + 30 * 2 + 15}, 2, 0, true},    // background row 2
      {{1, 41}, 0, 0, true},                    // background row 0, just inside the list
      {{229, 159}, 3, 0, true},                 // background row 3, the list's last pixel
      {{300, 55}, 3, -1, true},                 // the first music row: random
      {{300, 315}, 3, 8, true},                 // the last, half below the screen
      {{470, 100}, 3, 1, true},                 // music 1
      {{20, 165}, 3, 1, false},                 // below the backgrounds, over the pan tool
      {{235, 100}, 3, 1, false},                // between the lists
      {{120, 15}, 3, 1, false},                 // above the rows, over the steel tool
      {{100, 40}, 3, 1, false},                 // the top edge belongs to no row
  };
  Click(kSteel);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.press.x) + ", " + std::to_string(c.press.y));
    Click(kSetup);
    ASSERT_TRUE(page->IsSetupOpen());
    const int clicks = services.Clicks();
    Press(c.press);
    EXPECT_TRUE(page->IsSetupOpen());
    EXPECT_EQ(services.Clicks() - clicks, c.click ? 1 : 0);
    Release(c.press);
    Frame();
    EXPECT_FALSE(page->IsSetupOpen());
    EXPECT_EQ(Playground().backgrnd, c.backgrnd);
    EXPECT_EQ(Playground().music, c.music);
    EXPECT_EQ(page->GetEditMode(), kEditModeSteel);
  }
  EXPECT_TRUE(Playground().bricks.empty());
  // The choices ride in the next snapshot, not in one of their own.
  EXPECT_EQ(page->GetUndoStates().size(), 1u);
  PaintCell(kSteel, 0, 0);
  ASSERT_EQ(page->GetUndoStates().size(), 2u);
  EXPECT_EQ(page->GetUndoStates().back()->backgrnd, 3);
  EXPECT_EQ(page->GetUndoStates().back()->music, 1);
}

TEST_F(EditorPageTest, TheOpenPanelDimsThePageAndMarksTheChosenRows) {
  Open();
  const Point beside{227, 226};  // a cell centre under the panel, in no row
  ASSERT_TRUE(IsPageColour(Pixel(beside)));
  Click(kSetup);
  auto dimmed = Pixel(beside);
  EXPECT_NEAR(dimmed.r, 202 * 0.4, 2);
  EXPECT_NEAR(dimmed.b, 228 * 0.4, 2);
  // The chosen background (0) and tune (0) rows are tinted green where no label covers them.
  auto chosenBackground = Pixel({220, 45});
  auto otherBackground = Pixel({220, 75});
  EXPECT_GT(chosenBackground.g, otherBackground.g + 30);
  auto chosenMusic = Pixel({470, 75});
  auto randomRow = Pixel({470, 45});
  EXPECT_GT(chosenMusic.g, randomRow.g + 30);
  EXPECT_TRUE(services.Drew("BACKGRND"));
  EXPECT_TRUE(services.Drew("MUSIC"));
  EXPECT_TRUE(services.Drew("bg04.pvr"));
  EXPECT_TRUE(services.Drew("Random"));
  EXPECT_TRUE(services.Drew("Music 8"));
}

// ---- Buttons and the grid ----

TEST_F(EditorPageTest, APressOnAButtonReleasedOutsideDoesNothing) {
  Open();
  Click(kSteel);
  const float zoom = page->GetCamera().GetZoom();
  const int clicks = services.Clicks();
  for (Point button : {kZoomIn, kUndo, kExit, kSetup, kGrid, kEraser}) {
    Press(button);
    Release(Cell(2, 2));
    Frame();
  }
  EXPECT_FLOAT_EQ(page->GetCamera().GetZoom(), zoom);
  EXPECT_EQ(services.Clicks(), clicks);
  EXPECT_EQ(page->GetEditMode(), kEditModeSteel);
  EXPECT_FALSE(page->IsSetupOpen());
  EXPECT_TRUE(page->IsGridShown());
  EXPECT_FALSE(controller.pageClosed);
  EXPECT_EQ(BrickAt(2, 2), nullptr);
  EXPECT_EQ(page->GetUndoStates().size(), 1u);
}

TEST_F(EditorPageTest, APressOnTheGridReleasedOverAButtonActsOnTheGrid) {
  Open();
  Click(kSteel);
  const int clicks = services.Clicks();
  Press(Cell(3, 3));
  MoveTo(kUndo);
  Release(kUndo);
  Frame();
  // Painted where it was pressed and where it let go, under the undo button; nothing undone.
  EXPECT_NE(BrickAt(3, 3), nullptr);
  EXPECT_NE(BrickAt(13, 10), nullptr);
  EXPECT_EQ(services.Clicks(), clicks);
  EXPECT_EQ(page->GetUndoStates().size(), 2u);
  // The undo button itself steps back over the whole stroke.
  Click(kUndo);
  EXPECT_TRUE(Playground().bricks.empty());
}

// The host turns the walk, jump and fire keys into touches far below the picture, and clicks
// on the frame around the picture into touches beside it; none of them paints, erases or cycles
// a cell, and a stroke that leaves the picture ends at its last point on it.
TEST_F(EditorPageTest, TouchesOffThePictureNeverReachTheGrid) {
  Open();
  const Point offPicture[] = {{311, 782}, {423, 782}, {50, 782}, {358, 782}, {240, 330}, {-20, 100}, {500, 100}};
  page->CreateBrick(9 * 0.32f, 20 * 0.32f, kBrickStonePower1);  // under the fire key's touch
  page->PushUndoState();
  for (Point tool : {kSteel, kEraser, kPan, kDrag, kPlayer1}) {
    Click(tool);
    for (Point p : offPicture) Click(p);
  }
  ASSERT_EQ(Playground().bricks.size(), 1u);
  EXPECT_EQ(BrickAt(9, 20)->type, kBrickStonePower1);
  EXPECT_EQ(page->GetPlayer(0)->characters.size(), 0u);
  EXPECT_EQ(page->GetUndoStates().size(), 2u);

  // A steel stroke down and off the bottom of the picture.
  Click(kSteel);
  Press(Cell(-4, 9));
  MoveTo(Cell(-4, 11));
  MoveTo({Cell(-4, 0).x, 330});
  MoveTo({Cell(-4, 0).x, 400});
  Release({Cell(-4, 0).x, 450});
  Frame();
  EXPECT_NE(BrickAt(-4, 11), nullptr);
  EXPECT_EQ(BrickAt(-4, 12), nullptr);
  EXPECT_EQ(BrickAt(-4, 20), nullptr);
  // A brick dragged off the right edge lands on its last cell on the picture.
  Click(kDrag);
  Press(Cell(-4, 9));
  MoveTo(Cell(15, 9));
  MoveTo({600, Cell(0, 9).y});
  Release({700, Cell(0, 9).y});
  Frame();
  EXPECT_EQ(BrickAt(-4, 9), nullptr);
  EXPECT_NE(BrickAt(15, 9), nullptr);
  EXPECT_FALSE(page->IsPressed());
}

TEST_F(EditorPageTest, EveryCommandOfferedPlaysTheClickAndOnlyThePagesOwnAreHandled) {
  Open();
  const struct {
    ButtonCommand command;
    HandleResultType result;
  } cases[] = {
      {kBtnEditorShowGrid, kHandleHandled}, {kBtnEditorShowGrid, kHandleHandled}, {kBtnEditorDrag, kHandleHandled},
      {kBtnPlayerIcon, kHandleHandled},     {kBtnBack, kHandleNotHandled},        {kBtnDialogYes, kHandleNotHandled},
      {kBtnKeyFirst, kHandleNotHandled},    {kBtnKeyDone, kHandleHandled},        {kBtnDialogSave, kHandleHandled},
  };
  for (const auto& c : cases) {
    const int clicks = services.Clicks();
    EXPECT_EQ(page->HandleButtonClick(c.command), c.result) << c.command;
    EXPECT_EQ(services.Clicks(), clicks + 1) << c.command;
  }
}

TEST_F(EditorPageTest, EachToolButtonChoosesItsModeAndIsTheOnlyOneChecked) {
  Open();
  const Point tools[kEditModeCount] = {kPan,    kDrag,      kEraser,  kSteel,      kStone1,     kStone2,  kStone3,
                                       kStone4, kInvisible, kSliding, kCheckpoint, kWeaponBox, kPlayer1, kPlayer2};
  for (int mode = 0; mode < kEditModeCount; ++mode) {
    Click(tools[mode]);
    EXPECT_EQ(page->GetEditMode(), mode);
    int checked = 0;
    for (const auto& button : page->GetButtons()) {
      auto* tool = dynamic_cast<RadioButton*>(button.get());
      if (tool && tool->mChecked) ++checked;
    }
    EXPECT_EQ(checked, 1) << mode;
  }
}

TEST_F(EditorPageTest, LeavingRefreshesThePlaygroundListThenClosesThePage) {
  Open();
  Click(kExit);
  EXPECT_EQ(controller.refreshes, 1);
  EXPECT_TRUE(controller.refreshedBeforeClosing);
  EXPECT_TRUE(controller.pageClosed);
  EXPECT_EQ(controller.pops, std::vector<int>{1});
}

// ---- The hidden grid ----

// With the grid hidden the markers a match does not show (invisible bricks, checkpoints, weapon
// boxes) and every label and scope go from view, but they are still painted, erased and saved.
TEST_F(EditorPageTest, TheHiddenGridHidesMarkersAndLabelsButStillEditsAndSavesThem) {
  Open();
  for (int i = 0; i < 6; ++i) Click(kZoomIn);  // cells of 32 pixels
  PaintCell(kInvisible, -5, 1);
  PaintCell(kCheckpoint, -2, 1);
  PaintCell(kWeaponBox, 1, 1);
  PaintCell(kSteel, 4, 1);
  PaintCell(kPlayer1, 4, 3);
  services.texts.clear();
  Frame();
  for (int col : {-5, -2, 1}) EXPECT_FALSE(CellIsBlank(col, 1)) << col;
  auto scope = Pixel(Cell(-2, -1));  // above the checkpoint, in its column
  EXPECT_GT(scope.r, scope.b + 30);
  EXPECT_TRUE(services.Drew("C1"));  // the checkpoint's label and the character's reference
  EXPECT_TRUE(services.Drew("C0"));
  EXPECT_TRUE(services.Drew("0"));

  Click(kGrid);
  ASSERT_FALSE(page->IsGridShown());
  services.texts.clear();
  Frame();
  for (int col : {-5, -2, 1}) EXPECT_TRUE(CellIsBlank(col, 1)) << col;
  EXPECT_TRUE(CellIsBlank(-2, -1));  // no scope
  EXPECT_TRUE(CellIsBlank(0, 0));    // no axes
  EXPECT_FALSE(CellIsBlank(4, 1));   // steel shows
  EXPECT_FALSE(CellIsBlank(4, 3));   // and so does the character
  EXPECT_FALSE(services.Drew("C1"));
  EXPECT_FALSE(services.Drew("C0"));
  EXPECT_FALSE(services.Drew("0"));

  // Still edited while unseen: one more invisible brick and a second checkpoint, and the
  // weapon box rubbed out.
  PaintCell(kInvisible, -4, 1);
  PaintCell(kCheckpoint, 0, 1);
  PaintCell(kEraser, 1, 1);
  EXPECT_TRUE(CellIsBlank(-4, 1));
  SaveAs("HIDDEN");
  ASSERT_EQ(controller.LastMessage(), gStrings[6].text);
  ParsePlaygroundResult result;
  auto saved = PlaygroundManager::Instance()->GetPlayground(scratch.Read("custom_playground/playground_HIDDEN.xml"),
                                                            result, true);
  EXPECT_EQ(Bricks(*saved), (BrickSet{{-5, 1, kBrickInvisible, 0},
                                      {-4, 1, kBrickInvisible, 0},
                                      {-2, 1, kBrickCheckpoint, 0},
                                      {0, 1, kBrickCheckpoint, 1},
                                      {4, 1, kBrickSteel, 0}}));
}

// ---- Zoom and panning ----

TEST_F(EditorPageTest, ZoomStepsByATenthBetweenItsLimits) {
  Open();
  EXPECT_FLOAT_EQ(page->GetCamera().GetZoom(), 0.41f);
  const struct {
    Point button;
    float zoom;
  } steps[] = {
      {kZoomOut, 0.41f}, {kZoomIn, 0.51f}, {kZoomIn, 0.61f}, {kZoomIn, 0.71f}, {kZoomIn, 0.81f}, {kZoomIn, 0.91f},
      {kZoomIn, 1.0f},   {kZoomIn, 1.0f},  {kZoomOut, 0.9f}, {kZoomOut, 0.8f},
  };
  int step = 0;
  for (const auto& s : steps) {
    Click(s.button);
    EXPECT_NEAR(page->GetCamera().GetZoom(), s.zoom, 1e-5f) << "step " << step++;
  }
  // A touch a cell right of the centre lands on column 1 at the opening zoom, as at any other.
  for (int i = 0; i < 6; ++i) Click(kZoomOut);
  ASSERT_FLOAT_EQ(page->GetCamera().GetZoom(), 0.41f);
  Click(kSteel);
  Click({240 + 13.12f, 160});
  EXPECT_NE(BrickAt(1, 0), nullptr);
  Click(kZoomIn);
  Click(Cell(-3, 2));
  EXPECT_NE(BrickAt(-3, 2), nullptr);
}

// A drag pans the view the other way until what is shown touches the limits x +-1900 and
// y +-940; zooming out there keeps the view inside them.
TEST_F(EditorPageTest, PanningStopsWhereTheViewTouchesThePanLimits) {
  Open();
  const struct {
    int zoomIns;
    Point from, to;
    float panX, panY;
  } cases[] = {
      {0, {400, 200}, {120, 200}, 1900 - 240 / 0.41f, 0},
      {0, {120, 200}, {400, 200}, -1900 + 240 / 0.41f, 0},
      {0, {240, 250}, {240, 120}, 0, 940 - 160 / 0.41f},
      {0, {240, 120}, {240, 250}, 0, -940 + 160 / 0.41f},
      {6, {400, 200}, {120, 200}, 1900 - 240, 0},
      {6, {240, 120}, {240, 250}, 0, -940 + 160},
  };
  for (const auto& c : cases) {
    Open();
    for (int i = 0; i < c.zoomIns; ++i) Click(kZoomIn);
    for (int i = 0; i < 20; ++i) Drag(c.from, c.to);
    EXPECT_NEAR(page->GetCamera().GetPanX(), c.panX, 0.01f);
    EXPECT_NEAR(page->GetCamera().GetPanY(), c.panY, 0.01f);
    // Pans record nothing.
    EXPECT_EQ(page->GetUndoStates().size(), 1u);
  }
  // At the top limit and zoom 1, zooming out moves the view back inside.
  for (int i = 0; i < 6; ++i) Click(kZoomOut);
  EXPECT_NEAR(page->GetCamera().GetPanY(), -940 + 160 / 0.41f, 0.01f);
}

TEST_F(EditorPageTest, APanClickCyclesABricksLookButAPanThatMovedDoesNot) {
  Open();
  PaintCell(kStone1, 0, 0);
  Click(kPan);
  Click(Cell(0, 0));
  EXPECT_EQ(BrickAt(0, 0)->type, 10);
  Drag(Cell(0, 0), Cell(3, 0));
  EXPECT_EQ(BrickAt(0, 0)->type, 10);
  EXPECT_NEAR(page->GetCamera().GetPanX(), -3 * 32, 0.01f);
  EXPECT_EQ(page->GetUndoStates().size(), 3u);
}

// ---- Saving ----

TEST_F(EditorPageTest, SavingOverABuiltInPlaygroundAsksFirstAndWritesIntoItsFolder) {
  scratch.Write("2player_playground/playground_Tower.xml", kSmallPlayground);
  Open();
  PaintCell(kSteel, 0, 4);
  PaintCell(kPlayer1, -1, 3);
  PaintCell(kPlayer2, 1, 3);
  SaveAs("Tower");
  ASSERT_EQ(controller.dialogs.size(), 1u);
  EXPECT_EQ(controller.dialogs[0].message, gStrings[5].text);
  EXPECT_EQ(controller.dialogs[0].type, kDialogSave);
  EXPECT_EQ(controller.above, (std::vector<ViewType>{kViewEditorFileName, kViewDialog}));
  EXPECT_EQ(scratch.Read("2player_playground/playground_Tower.xml"), kSmallPlayground);

  // No: the menu state closes the question; the file is as it was.
  controller.DismissDialog();
  EXPECT_EQ(scratch.Read("2player_playground/playground_Tower.xml"), kSmallPlayground);

  // Save: written into the built-in folder, the question and the file-name screen close.
  page->HandleButtonClick(kBtnKeyDone);
  EXPECT_EQ(page->HandleButtonClick(kBtnDialogSave), kHandleHandled);
  EXPECT_EQ(controller.pops.back(), 2);
  EXPECT_EQ(controller.above, std::vector<ViewType>{kViewDialog});
  EXPECT_EQ(controller.LastMessage(), gStrings[6].text);
  ParsePlaygroundResult result;
  auto saved = PlaygroundManager::Instance()->GetPlayground(scratch.Read("2player_playground/playground_Tower.xml"),
                                                            result, false);
  EXPECT_EQ(result, kParseOk);
  EXPECT_EQ(Bricks(*saved), Bricks(Playground()));
  EXPECT_FALSE(scratch.Exists("custom_playground/playground_Tower.xml"));
}

TEST_F(EditorPageTest, ANameThatIsEmptyOrNoFileNameIsRefusedAndWritesNothing) {
  Open();
  PaintCell(kSteel, 0, 0);
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"", gStrings[3].text},
      {"   ", gStrings[3].text},
      {"../escaped", "Save playground failed!"},
      {"a/b", "Save playground failed!"},
      {"..", "Save playground failed!"},
      {"line\nbreak", "Save playground failed!"},
      {"/tmp/absolute", "Save playground failed!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    controller.above.clear();
    SaveAs(c.name);
    EXPECT_EQ(controller.LastMessage(), c.message);
    // The file-name screen stays for another name.
    EXPECT_EQ(controller.above, (std::vector<ViewType>{kViewEditorFileName, kViewDialog}));
    EXPECT_TRUE(controller.pops.empty());
  }
  EXPECT_TRUE(PlaygroundFilesUnder(scratch.path()).empty());
  EXPECT_FALSE(fs::exists(fs::path(scratch.path()).parent_path() / "playground_escaped.xml"));
  EXPECT_FALSE(fs::exists("/tmp/playground_absolute.xml"));
}

// A write that fails is reported as failure, and the file-name screen stays; the playground
// already there is left whole.
TEST_F(EditorPageTest, AWriteThatFailsIsReportedAndLeavesTheScreenOpen) {
  // The player's own folder is a file, so nothing can be written into it.
  fs::remove_all("custom_playground");
  scratch.Write("custom_playground", "not a folder");
  Open();
  PaintCell(kSteel, 0, 0);
  SaveAs("NEWONE");
  EXPECT_EQ(controller.LastMessage(), "Save playground failed!");
  EXPECT_EQ(controller.above, (std::vector<ViewType>{kViewEditorFileName, kViewDialog}));
  EXPECT_TRUE(controller.pops.empty());

  // Overwriting a playground whose folder cannot be written: the question gives way to the
  // failure, the file-name screen stays, the old file is whole.
  fs::remove("custom_playground");
  scratch.Write("custom_playground/playground_OLD.xml", kSmallPlayground);
  fs::permissions("custom_playground", fs::perms::owner_read | fs::perms::owner_exec);
  const bool folderLocked = ::access("custom_playground", W_OK) != 0;  // not so for root
  controller.above.clear();
  SaveAs("OLD");
  ASSERT_EQ(controller.LastMessage(), gStrings[5].text);
  page->HandleButtonClick(kBtnDialogSave);
  fs::permissions("custom_playground", fs::perms::owner_all);
  if (folderLocked) {
    EXPECT_EQ(controller.LastMessage(), "Save playground failed!");
    EXPECT_EQ(controller.above, (std::vector<ViewType>{kViewEditorFileName, kViewDialog}));
    EXPECT_EQ(scratch.Read("custom_playground/playground_OLD.xml"), kSmallPlayground);
  }
}

// A playground made with touches only (every brick tool, a look cycled, both sides, a
// character's checkpoint, a drag, an erasure, undo and redo, background and tune) is saved and
// reads back equal through the playground reader, and opens again as it was.
TEST_F(EditorPageTest, APlaygroundMadeByTouchesIsSavedAndReadsBackEqual) {
  Open();
  const struct {
    Point tool;
    int col, row;
  } strokes[] = {
      {kSteel, -6, 5},      {kStone1, -5, 5},     {kStone2, -4, 5},   {kStone3, -3, 5},   {kStone4, -2, 5},
      {kInvisible, -1, 5},  {kSliding, 0, 5},     {kCheckpoint, 1, 5}, {kWeaponBox, 2, 5}, {kCheckpoint, 3, 5},
      {kPlayer1, -5, 4},    {kPlayer1, -4, 4},    {kPlayer2, 4, 4},    {kSteel, 5, 5},     {kSteel, 6, 5},
  };
  for (const auto& s : strokes) PaintCell(s.tool, s.col, s.row);
  // A stroke of steel along row 6, dragged across four cells.
  Click(kSteel);
  Drag(Cell(-3, 6), Cell(0, 6), 12);
  // Pan clicks: a stone and a weapon box change their looks, a character takes checkpoint C1.
  Click(kPan);
  Click(Cell(-5, 5));
  Click(Cell(2, 5));
  Click(Cell(2, 5));
  Click(Cell(4, 4));
  // The brick at (6, 5) moves to (6, 3); the one at (5, 5) is rubbed out, then undone and redone.
  Click(kDrag);
  Drag(Cell(6, 5), Cell(6, 3));
  PaintCell(kEraser, 5, 5);
  Click(kUndo);
  EXPECT_NE(BrickAt(5, 5), nullptr);
  Click(kRedo);
  EXPECT_EQ(BrickAt(5, 5), nullptr);
  // Background 3 and a random tune.
  Click(kSetup);
  Click({100, 40 + 30 * 3 + 15});
  Click(kSetup);
  Click({300, 55});

  EXPECT_EQ(BrickAt(-5, 5)->type, 10);
  EXPECT_EQ(BrickAt(2, 5)->type, 22);
  EXPECT_EQ(page->GetPlayer(1)->characters.at(0).checkPointIndex, 1);
  for (int col = -3; col <= 0; ++col) EXPECT_EQ(BrickAt(col, 6)->type, kBrickSteel) << col;
  const BrickSet made = Bricks(Playground());
  const CharacterSet sides = Characters(Playground());
  EXPECT_EQ(made.size(), 15u);
  EXPECT_EQ(sides.size(), 3u);

  SaveAs("MADE");
  EXPECT_EQ(controller.LastMessage(), gStrings[6].text);
  EXPECT_EQ(controller.pops, std::vector<int>{1});
  EXPECT_EQ(controller.above, std::vector<ViewType>{kViewDialog});

  const std::string text = scratch.Read("custom_playground/playground_MADE.xml");
  ParsePlaygroundResult result;
  auto saved = PlaygroundManager::Instance()->GetPlayground(text, result, true);
  EXPECT_EQ(result, kParseOk);
  EXPECT_EQ(Bricks(*saved), made);
  EXPECT_EQ(Characters(*saved), sides);
  EXPECT_EQ(saved->backgrnd, 3);
  EXPECT_EQ(saved->music, -1);
  // The match reads it too; it draws a tune for the random one.
  auto forMatch = PlaygroundManager::Instance()->GetPlayground(text, result, false);
  EXPECT_EQ(result, kParseOk);
  EXPECT_EQ(Bricks(*forMatch), made);

  Open("MADE");
  EXPECT_TRUE(controller.dialogs.empty());
  EXPECT_EQ(Bricks(Playground()), made);
  EXPECT_EQ(Characters(Playground()), sides);
  EXPECT_EQ(Playground().music, -1);
  EXPECT_EQ(page->GetUndoStates().size(), 1u);
}

// ---- Loading ----

TEST_F(EditorPageTest, ADamagedFileOpensWithItsMessageAndWhateverWasRead) {
  const struct {
    const char* file;
    int message;  // -1: none
    size_t bricks, sides;
  } cases[] = {
      {"<playground version=\"7\"><bricks><brick type=\"3\" col=\"0\" row=\"0\"/></bricks></playground>", 0, 0, 2},
      {"<playground version=\"1\"><players><player characterType=\"0\"/><player characterType=\"1\"/></players>"
       "</playground>",
       1, 0, 2},
      {"<playground version=\"1\"><bricks><brick type=\"3\" col=\"1\" row=\"2\"/></bricks><players><player "
       "characterType=\"0\"/><player characterType=\"1\"/><player characterType=\"1\"/></players></playground>",
       2, 1, 3},
      {"not a playground at all", -1, 0, 2},
      {nullptr, -1, 0, 2},  // no file: a new playground
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(none)");
    fs::remove_all("custom_playground");
    if (c.file) scratch.Write("custom_playground/playground_DAMAGED.xml", c.file);
    Open("DAMAGED");
    if (c.message < 0) {
      EXPECT_TRUE(controller.dialogs.empty());
    } else {
      ASSERT_EQ(controller.dialogs.size(), 1u);
      EXPECT_EQ(controller.dialogs[0].message, gStrings[c.message].text);
      EXPECT_EQ(controller.dialogs[0].type, kDialogOk);
    }
    EXPECT_GE(Playground().bricks.size(), c.bricks);
    EXPECT_EQ(Playground().players.size(), c.sides);
    EXPECT_EQ(page->GetUndoStates().size(), 1u);
    EXPECT_EQ(page->GetPlaygroundName(), "DAMAGED");
  }
}

TEST_F(EditorPageTest, TheCameraStandsStillWhileADialogIsShownAndGlidesHomeOtherwise) {
  Open();
  Drag({400, 200}, {120, 200});
  const float panned = page->GetCamera().GetPanX();
  ASSERT_GT(panned, 600);
  page->HandleButtonClick(kBtnPlayerIcon);
  controller.ShowDialog("any", kDialogOk, kResultImageNone);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FLOAT_EQ(page->GetCamera().GetPanX(), panned);
  EXPECT_TRUE(page->IsAnimating());
  controller.DismissDialog();
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_NEAR(page->GetCamera().GetPanX(), 0, 0.01f);
  EXPECT_NEAR(page->GetCamera().GetPanY(), 0, 0.01f);
  // Home, the page stands still until it is touched.
  EXPECT_FALSE(page->IsAnimating());
  Drag({400, 200}, {120, 200});
  EXPECT_FALSE(page->IsAnimating());
  EXPECT_NEAR(page->GetCamera().GetPanX(), panned, 0.01f);
}

}  // namespace
}  // namespace editortest
