#pragma once
// The playground editor's model: one playground edited in memory on a grid of cells (bricks,
// checkpoints, the two sides' characters, background and music), the edit modes with what a
// press, a drag and a release do in each, and undo and redo.
//
// The editor page (a view with its buttons, camera, drawing, loading and saving) is built on
// this class; it turns touches into world points and calls the steps below.
#include <vector>

#include "world/PlaygroundInfo.h"

enum EditMode : int {
  kEditModePan = 0,
  kEditModeDrag = 1,
  kEditModeErase = 2,
  kEditModeSteel = 3,
  kEditModeStonePower1 = 4,
  kEditModeStonePower2 = 5,
  kEditModeStonePower3 = 6,
  kEditModeStonePower4 = 7,
  kEditModeInvisible = 8,
  kEditModeSliding = 9,
  kEditModeCheckpoint = 10,
  kEditModeWeaponBox = 11,
  kEditModePlayer1 = 12,
  kEditModePlayer2 = 13,
};

// The editor's grid.
constexpr int kEditorMinCol = -50, kEditorMaxCol = 50;
constexpr int kEditorMinRow = -20, kEditorMaxRow = 20;
// Snapshots kept for undo: the current state and 20 steps back.
constexpr size_t kMaxUndoStates = 21;

bool _CompareBrickInfoByCheckPointIndex_(const BrickInfo* brick1, const BrickInfo* brick2);

class Editor {
 public:
  Editor() {}
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;
  virtual ~Editor() {}

  void SetEditMode(EditMode editMode);
  EditMode GetEditMode() const { return mEditMode; }

  // The nearest cell of a point in metres (halves away from zero), clamped to the grid.
  static void PositionToColRow(float pX, float pY, int& col, int& row);

  // Puts a brick of the type, or a character of side `type`, at the cell, after erasing the
  // first brick and the first character there.
  void CreateBrick(float pX, float pY, BrickType type);
  void CreatePlayer(float pX, float pY, int type);
  // Remove the first brick, or character, at the cell other than the given one.
  void EraseBrick(float pX, float pY, const BrickInfo* exceptBrick);
  void EraseCharacter(float pX, float pY, const CharacterInfo* exceptCharacter);
  // The first brick in list order, or the first character in side and list order, at the
  // cell other than the given one. The pointer is good until the playground next changes.
  BrickInfo* FindBrickByColRow(int col, int row, const BrickInfo* exceptBrick);
  CharacterInfo* FindCharacterByColRow(int col, int row, const CharacterInfo* exceptCharacter);

  PlayerInfo* GetPlayer(int type);
  void MakeSureEnoughPlayer();

  void DraggingBegin(float pX, float pY);
  void Dragging(float pX, float pY);
  void Drop(float pX, float pY);

  bool ChangeBrickTypeByClick(float pX, float pY);
  bool ChangePlayerCheckPointIndexByClick(float pX, float pY);

  void ColletBricksOfType(std::vector<BrickInfo*>& bricks, BrickType brickType);
  int GetCheckPointCount();
  int GetMaxCheckPointIndex();
  void MakeSureCheckPointIndexValid();
  void GetScopeOfCheckPoint(const BrickInfo* checkPointBrickInfo, int& minRow, int& maxRow);

  RCPointer<PlaygroundInfo> DuplicatePlaygroundInfo(const PlaygroundInfo* playgroundInfo);
  void PushUndoState();
  void Undo();
  void Redo();
  void ClearUndoStates();

  // The gestures on the grid, at world points in metres. A press starts one, moves continue
  // it, the release ends it and records the edit (renumbered checkpoints, an undo snapshot)
  // unless it was a pan that moved the view or a click that hit nothing. The page pans the
  // view itself on moves in pan mode.
  void WorldPress(float pX, float pY);
  void WorldMove(float pX, float pY);
  void WorldRelease(float pX, float pY);
  bool IsPressed() const { return mPressed; }
  bool HasMoved() const { return mMoved; }

  const std::vector<RCPointer<PlaygroundInfo>>& GetUndoStates() const { return mUndoStates; }
  int GetUndoIndex() const { return mUndoIndex; }
  const BrickInfo* GetDraggedBrick() const;
  const CharacterInfo* GetDraggedCharacter() const;

  RCPointer<PlaygroundInfo> mCurrentPlayground;

 private:
  void BrushAt(float pX, float pY);  // the press, move and release of the brick modes
  void LetGo();
  // The cell of a point, emptied of its first brick and first character.
  void ClearCell(float pX, float pY, int& col, int& row);
  void EraseBrickAt(int col, int row, const BrickInfo* exceptBrick);
  void EraseCharacterAt(int col, int row, const CharacterInfo* exceptCharacter);
  bool HasSteelAt(int col, int row);
  BrickInfo* DraggedBrick();
  CharacterInfo* DraggedCharacter();

  EditMode mEditMode = kEditModePan;
  bool mPressed = false;
  bool mMoved = false;
  // What a drag holds, kept as places in the current playground's lists (-1: none), so that
  // nothing points into a list that changes under it.
  int mDraggedBrick = -1;
  int mDraggedSide = -1;
  int mDraggedCharacter = -1;
  std::vector<RCPointer<PlaygroundInfo>> mUndoStates;
  int mUndoIndex = -1;
};
