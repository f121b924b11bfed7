// The editor's model: cells, painting, erasing, dragging, clicks, checkpoints, undo and redo,
// and a playground carried from its file through the editor and back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "editor/Editor.h"
#include "world/PlaygroundManager.h"

namespace {

float Metres(int cell) { return cell * 0.32f; }

// An editor on a fresh playground, set up as the page does after loading.
class EditorModel : public ::testing::Test {
 protected:
  EditorModel() {
    mEditor.mCurrentPlayground.Reset(new PlaygroundInfo());
    mEditor.MakeSureEnoughPlayer();
    mEditor.PushUndoState();
  }
  PlaygroundInfo& Playground() { return *mEditor.mCurrentPlayground; }
  // One whole gesture in the current mode: press, optional moves, release.
  void Tap(int col, int row) {
    mEditor.WorldPress(Metres(col), Metres(row));
    mEditor.WorldRelease(Metres(col), Metres(row));
  }
  void Paint(EditMode mode, int col, int row) {
    mEditor.SetEditMode(mode);
    Tap(col, row);
  }
  void DragFromTo(int col, int row, int toCol, int toRow) {
    mEditor.SetEditMode(kEditModeDrag);
    mEditor.WorldPress(Metres(col), Metres(row));
    mEditor.WorldMove(Metres((col + toCol) / 2), Metres((row + toRow) / 2));
    mEditor.WorldMove(Metres(toCol), Metres(toRow));
    mEditor.WorldRelease(Metres(toCol), Metres(toRow));
  }
  BrickInfo* BrickAt(int col, int row) { return mEditor.FindBrickByColRow(col, row, nullptr); }
  CharacterInfo* CharacterAt(int col, int row) {
    return mEditor.FindCharacterByColRow(col, row, nullptr);
  }
  Editor mEditor;
};

}  // namespace

TEST(EditorCells, PointsGoToTheNearestCellClampedToTheGrid) {
  struct Case {
    float x, y;
    int col, row;
  } cases[] = {
      {0.17f, 0.0f, 1, 0},   {-0.17f, 0.0f, -1, 0}, {0.15f, 0.0f, 0, 0},
      {0.0f, 0.0f, 0, 0},    {-0.15f, -0.15f, 0, 0}, {70 * 0.32f, 0.0f, 50, 0},
      {-70 * 0.32f, 0.0f, -50, 0}, {0.0f, 30 * 0.32f, 0, 20}, {0.0f, -30 * 0.32f, 0, -20},
      {3 * 0.32f, -2 * 0.32f, 3, -2},
  };
  for (const Case& c : cases) {
    int col = 99, row = 99;
    Editor::PositionToColRow(c.x, c.y, col, row);
    EXPECT_EQ(col, c.col) << c.x;
    EXPECT_EQ(row, c.row) << c.y;
  }
}

TEST_F(EditorModel, BricksAndCharactersReplaceEachOther) {
  Paint(kEditModePlayer1, 2, 3);
  ASSERT_NE(CharacterAt(2, 3), nullptr);
  EXPECT_EQ(CharacterAt(2, 3)->characterType, 0);
  Paint(kEditModeStonePower4, 2, 3);  // a brick on a character removes the character
  EXPECT_EQ(CharacterAt(2, 3), nullptr);
  ASSERT_NE(BrickAt(2, 3), nullptr);
  EXPECT_EQ(BrickAt(2, 3)->type, 4);
  Paint(kEditModePlayer2, 2, 3);  // a character on a brick removes the brick
  EXPECT_EQ(BrickAt(2, 3), nullptr);
  ASSERT_NE(CharacterAt(2, 3), nullptr);
  EXPECT_EQ(CharacterAt(2, 3)->characterType, 1);
  EXPECT_EQ(mEditor.GetPlayer(1)->characters.size(), 1u);
  EXPECT_EQ(mEditor.GetPlayer(2), nullptr);

  // Painting over a brick leaves one brick; far off the grid paints the edge cell.
  Paint(kEditModeSteel, 5, 5);
  Paint(kEditModeSliding, 5, 5);
  EXPECT_EQ(Playground().bricks.size(), 1u);
  EXPECT_EQ(BrickAt(5, 5)->type, kBrickSliding);
  Paint(kEditModeWeaponBox, 70, 0);
  EXPECT_EQ(BrickAt(50, 0)->type, kBrickWeaponBoxFirst);

  // Brick modes paint along a drag; erase removes the brick and the character of a cell.
  mEditor.SetEditMode(kEditModeInvisible);
  mEditor.WorldPress(Metres(-3), Metres(1));
  mEditor.WorldMove(Metres(-2), Metres(1));
  mEditor.WorldRelease(Metres(-1), Metres(1));
  for (int col : {-3, -2, -1}) EXPECT_EQ(BrickAt(col, 1)->type, kBrickInvisible);
  Paint(kEditModeErase, -2, 1);
  EXPECT_EQ(BrickAt(-2, 1), nullptr);
  Paint(kEditModeErase, 2, 3);
  EXPECT_EQ(CharacterAt(2, 3), nullptr);
}

TEST_F(EditorModel, CheckpointsAreNumberedAndCloseTheirGaps) {
  for (int col : {0, 1, 2}) Paint(kEditModeCheckpoint, col, 0);
  EXPECT_EQ(BrickAt(0, 0)->checkPointIndex, 0);
  EXPECT_EQ(BrickAt(1, 0)->checkPointIndex, 1);
  EXPECT_EQ(BrickAt(2, 0)->checkPointIndex, 2);
  EXPECT_EQ(mEditor.GetCheckPointCount(), 3);
  EXPECT_EQ(mEditor.GetMaxCheckPointIndex(), 2);

  // A character referring to C3, then C2 erased: the last checkpoint becomes C2 on release
  // and the character keeps 3 until its next click wraps it to 0.
  Paint(kEditModePlayer1, 4, 0);
  mEditor.SetEditMode(kEditModePan);
  for (int i = 0; i < 3; ++i) Tap(4, 0);
  EXPECT_EQ(CharacterAt(4, 0)->checkPointIndex, 3);
  Paint(kEditModeErase, 1, 0);
  EXPECT_EQ(BrickAt(2, 0)->checkPointIndex, 1);
  EXPECT_EQ(CharacterAt(4, 0)->checkPointIndex, 3);
  mEditor.SetEditMode(kEditModePan);
  Tap(4, 0);
  EXPECT_EQ(CharacterAt(4, 0)->checkPointIndex, 0);

  // Painting over a checkpoint puts it last.
  Paint(kEditModeCheckpoint, 0, 0);
  EXPECT_EQ(BrickAt(0, 0)->checkPointIndex, 1);
  EXPECT_EQ(BrickAt(2, 0)->checkPointIndex, 0);
}

TEST_F(EditorModel, AClickWithoutCheckpointsKeepsACharacterAtNone) {
  Paint(kEditModePlayer2, 0, 0);
  mEditor.SetEditMode(kEditModePan);
  Tap(0, 0);
  EXPECT_EQ(CharacterAt(0, 0)->checkPointIndex, 0);
}

TEST_F(EditorModel, ClicksStepBrickLooksAlongTheirCycles) {
  struct Case {
    EditMode mode;
    std::vector<int> looks;  // the type after each click, the start first
  } cases[] = {
      {kEditModeStonePower1, {0, 10, 6, 14, 0}},
      {kEditModeStonePower2, {1, 11, 7, 15, 1}},
      {kEditModeStonePower3, {2, 12, 8, 16, 2}},
      {kEditModeStonePower4, {4, 13, 9, 17, 4}},
      {kEditModeSteel, {3, 3}},
      {kEditModeInvisible, {5, 5}},
      {kEditModeSliding, {18, 18}},
      {kEditModeCheckpoint, {19, 19}},
  };
  for (const Case& c : cases) {
    Paint(c.mode, 7, 7);
    mEditor.SetEditMode(kEditModePan);
    for (size_t i = 0; i < c.looks.size(); ++i) {
      EXPECT_EQ(BrickAt(7, 7)->type, c.looks[i]) << c.mode << " click " << i;
      size_t before = mEditor.GetUndoStates().size();
      Tap(7, 7);
      // Every click on a brick is an edit, even one that changes nothing.
      EXPECT_EQ(mEditor.GetUndoStates().size(), std::min(before + 1, kMaxUndoStates));
    }
  }
  Paint(kEditModeWeaponBox, 8, 8);
  mEditor.SetEditMode(kEditModePan);
  for (int type = 20; type < 33; ++type) Tap(8, 8);
  EXPECT_EQ(BrickAt(8, 8)->type, 33);
  Tap(8, 8);
  EXPECT_EQ(BrickAt(8, 8)->type, 20);
}

TEST_F(EditorModel, PanReleasesThatMovedOrHitNothingRecordNothing) {
  Paint(kEditModeSteel, 1, 1);
  int index = mEditor.GetUndoIndex();
  mEditor.SetEditMode(kEditModePan);
  Tap(9, 9);  // nothing there
  EXPECT_EQ(mEditor.GetUndoIndex(), index);
  mEditor.WorldPress(Metres(1), Metres(1));
  mEditor.WorldMove(Metres(2), Metres(1));
  mEditor.WorldRelease(Metres(1), Metres(1));  // a pan, not a click
  EXPECT_EQ(mEditor.GetUndoIndex(), index);
  EXPECT_EQ(BrickAt(1, 1)->type, kBrickSteel);
  // Character modes act on the press only, and the release records.
  mEditor.SetEditMode(kEditModePlayer1);
  mEditor.WorldPress(Metres(3), Metres(3));
  mEditor.WorldMove(Metres(4), Metres(3));
  mEditor.WorldRelease(Metres(5), Metres(3));
  EXPECT_NE(CharacterAt(3, 3), nullptr);
  EXPECT_EQ(CharacterAt(4, 3), nullptr);
  EXPECT_EQ(CharacterAt(5, 3), nullptr);
  EXPECT_EQ(mEditor.GetUndoIndex(), index + 1);
}

TEST_F(EditorModel, DraggingMovesTheBrickFirstAndClearsTheDropCell) {
  Paint(kEditModeStonePower1, 0, 0);
  Paint(kEditModeSteel, 9, 0);
  // A cell with a brick and a character (from a file): only the brick moves.
  Playground().players[0]->characters.push_back(CharacterInfo());
  Paint(kEditModePlayer2, 3, 0);
  DragFromTo(0, 0, 3, 0);
  EXPECT_EQ(BrickAt(0, 0), nullptr);
  ASSERT_NE(BrickAt(3, 0), nullptr);
  EXPECT_EQ(BrickAt(3, 0)->type, 0);
  EXPECT_NE(CharacterAt(0, 0), nullptr);  // the file's character at (0, 0) stayed
  EXPECT_EQ(CharacterAt(3, 0), nullptr);  // dropping on a character removes it
  EXPECT_EQ(mEditor.GetDraggedBrick(), nullptr);

  // A character dropped on a brick removes the brick.
  DragFromTo(0, 0, 9, 0);
  EXPECT_EQ(BrickAt(9, 0), nullptr);
  EXPECT_NE(CharacterAt(9, 0), nullptr);
  EXPECT_EQ(CharacterAt(0, 0), nullptr);
  // Dropping a brick on another brick keeps the dragged one only.
  Paint(kEditModeInvisible, 5, 5);
  DragFromTo(5, 5, 3, 0);
  ASSERT_NE(BrickAt(3, 0), nullptr);
  EXPECT_EQ(BrickAt(3, 0)->type, kBrickInvisible);
  EXPECT_EQ(mEditor.FindBrickByColRow(3, 0, BrickAt(3, 0)), nullptr);
  // A drag from an empty cell moves nothing.
  size_t bricks = Playground().bricks.size();
  DragFromTo(-7, -7, 3, 0);
  EXPECT_EQ(Playground().bricks.size(), bricks);
}

TEST_F(EditorModel, TheScopeOfACheckpointRunsToSteelOrTheGridEdge) {
  Paint(kEditModeCheckpoint, 4, 0);
  const BrickInfo checkpoint = *BrickAt(4, 0);
  int minRow = 0, maxRow = 0;
  mEditor.GetScopeOfCheckPoint(&checkpoint, minRow, maxRow);
  EXPECT_EQ(minRow, -20);
  EXPECT_EQ(maxRow, 20);
  Paint(kEditModeSteel, 4, -3);
  Paint(kEditModeSteel, 4, 6);
  Paint(kEditModeStonePower2, 4, 2);  // other bricks do not stop it
  mEditor.GetScopeOfCheckPoint(&checkpoint, minRow, maxRow);
  EXPECT_EQ(minRow, -2);
  EXPECT_EQ(maxRow, 5);
  Paint(kEditModeSteel, 4, -1);
  Paint(kEditModeSteel, 4, 1);
  mEditor.GetScopeOfCheckPoint(&checkpoint, minRow, maxRow);
  EXPECT_EQ(minRow, 0);
  EXPECT_EQ(maxRow, 0);
}

TEST_F(EditorModel, UndoKeepsTwentyStepsAndAnEditDropsTheRedoTail) {
  for (int i = 0; i < 25; ++i) Paint(kEditModeSteel, i - 12, 0);
  EXPECT_EQ(mEditor.GetUndoStates().size(), kMaxUndoStates);
  EXPECT_EQ(mEditor.GetUndoIndex(), 20);
  for (int i = 0; i < 20; ++i) mEditor.Undo();
  EXPECT_EQ(mEditor.GetUndoIndex(), 0);
  EXPECT_EQ(Playground().bricks.size(), 5u);  // the 5th edit is the oldest kept
  mEditor.Undo();  // at the first snapshot: nothing
  EXPECT_EQ(mEditor.GetUndoIndex(), 0);
  EXPECT_EQ(Playground().bricks.size(), 5u);

  for (int i = 0; i < 20; ++i) mEditor.Redo();  // back across all twenty steps
  EXPECT_EQ(mEditor.GetUndoIndex(), 20);
  EXPECT_EQ(Playground().bricks.size(), 25u);
  mEditor.Redo();  // at the last snapshot: nothing
  EXPECT_EQ(mEditor.GetUndoIndex(), 20);
  EXPECT_EQ(Playground().bricks.size(), 25u);
  for (int i = 0; i < 18; ++i) mEditor.Undo();
  EXPECT_EQ(Playground().bricks.size(), 7u);
  // The current playground is a copy: editing it leaves the snapshot alone.
  Playground().bricks.clear();
  mEditor.Undo();
  mEditor.Redo();
  EXPECT_EQ(Playground().bricks.size(), 7u);

  Paint(kEditModeSteel, 30, 5);  // an edit after undos drops the undone snapshots
  EXPECT_EQ(mEditor.GetUndoIndex(), 3);
  EXPECT_EQ(mEditor.GetUndoStates().size(), 4u);
  mEditor.Redo();  // nothing left to redo
  EXPECT_EQ(mEditor.GetUndoIndex(), 3);
  EXPECT_EQ(Playground().bricks.size(), 8u);
}

TEST_F(EditorModel, BackgroundAndMusicTravelInTheNextSnapshot) {
  Playground().backgrnd = 3;
  Playground().music = -1;
  Paint(kEditModeSteel, 0, 0);
  Playground().backgrnd = 1;
  mEditor.Undo();
  EXPECT_EQ(Playground().backgrnd, 0);
  EXPECT_EQ(Playground().music, 0);
  mEditor.Redo();
  EXPECT_EQ(Playground().backgrnd, 3);
  EXPECT_EQ(Playground().music, -1);
}

TEST(EditorSides, LoadedPlaygroundsGetEmptySidesUpToTwo) {
  for (size_t sides : {0u, 1u, 2u, 3u}) {
    Editor editor;
    editor.mCurrentPlayground.Reset(new PlaygroundInfo());
    for (size_t i = 0; i < sides; ++i) {
      editor.mCurrentPlayground->players.emplace_back(new PlayerInfo());
      editor.mCurrentPlayground->players.back()->name = "side";
    }
    editor.MakeSureEnoughPlayer();
    EXPECT_EQ(editor.mCurrentPlayground->players.size(), std::max<size_t>(sides, 2));
    if (sides < 2) {
      EXPECT_EQ(editor.mCurrentPlayground->players.back()->name, "");
    }
  }
}

TEST(EditorRoundTrip, APlaygroundFileComesBackThroughTheEditorIdentically) {
  const std::string file =
      "<playground version=\"1\" backgrnd=\"1\" music=\"-1\">\n"
      "    <bricks>\n"
      "        <brick type=\"20\" col=\"-2\" row=\"1\" />\n"
      "        <brick type=\"19\" col=\"1\" row=\"1\" checkPointIndex=\"0\" />\n"
      "        <brick type=\"19\" col=\"3\" row=\"1\" checkPointIndex=\"1\" />\n"
      "        <hbrickline type=\"3\" col=\"-4\" row=\"2\" count=\"9\" />\n"
      "    </bricks>\n"
      "    <players>\n"
      "        <player characterType=\"0\" name=\"Player1\">\n"
      "            <character col=\"-3\" row=\"1\" checkPointIndex=\"0\" />\n"
      "        </player>\n"
      "        <player characterType=\"1\" name=\"Player2\">\n"
      "            <character col=\"4\" row=\"1\" checkPointIndex=\"2\" />\n"
      "        </player>\n"
      "    </players>\n"
      "</playground>\n";
  PlaygroundManager* manager = PlaygroundManager::Instance();
  ParsePlaygroundResult result;
  Editor editor;
  editor.mCurrentPlayground = manager->GetPlayground(file, result, true);
  ASSERT_EQ(result, kParseOk);
  editor.MakeSureEnoughPlayer();
  editor.PushUndoState();

  // An edit, undone: the file writes back byte for byte.
  editor.SetEditMode(kEditModeSteel);
  editor.WorldPress(0.0f, 0.0f);
  editor.WorldRelease(0.0f, 0.0f);
  editor.Undo();
  std::string written;
  manager->PlaygroundToString(editor.mCurrentPlayground.Get(), written);
  EXPECT_EQ(written, file);

  // Redone, it writes the new brick and reads back to the same playground.
  editor.Redo();
  manager->PlaygroundToString(editor.mCurrentPlayground.Get(), written);
  RCPointer<PlaygroundInfo> reread = manager->GetPlayground(written, result, true);
  ASSERT_EQ(result, kParseOk);
  std::string again;
  manager->PlaygroundToString(reread.Get(), again);
  EXPECT_EQ(again, written);
  EXPECT_NE(written.find("<brick type=\"3\" col=\"0\" row=\"0\" />"), std::string::npos);
}
