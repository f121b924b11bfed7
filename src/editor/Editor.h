#pragma once
// The playground editor: the page on which a playground is made or changed, and the model it
// edits.
//
// The model is one playground in memory on a grid of cells (bricks, checkpoints, the two sides'
// characters, background and music), the edit modes with what a press, a drag and a release do
// in each, and undo and redo. The page is a view of the menu state's stack: it loads the chosen
// playground, shows the grid through its own camera, offers a column of tool buttons and a few
// command buttons, sends touches to the setup panel, the buttons or the model, and saves the
// playground under the name typed on the file-name screen.
#include <memory>
#include <string>
#include <vector>

#include "ui/ViewBase.h"
#include "ui/Widgets.h"
#include "world/Camera.h"
#include "world/PlaygroundInfo.h"

class JQuad;
class JRenderer;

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

// The page's commands, in the number space shared with the screens and the match.
enum : ButtonCommand {
  kBtnZoomIn = 14,
  kBtnZoomOut = 15,
  kBtnPlayerIcon = 16,  // sends the view home; none of the page's buttons carries it
  kBtnEditorExit = 39,
  kBtnEditorSave = 40,
  kBtnEditorSetup = 41,
  kBtnEditorPan = 42,  // 42 to 53: the tools of edit modes 0 to 11
  kBtnEditorDrag = 43,
  kBtnEditorEraser = 44,
  kBtnEditorSteel = 45,
  kBtnEditorStonePower1 = 46,
  kBtnEditorStonePower2 = 47,
  kBtnEditorStonePower3 = 48,
  kBtnEditorStonePower4 = 49,
  kBtnEditorInvisible = 50,
  kBtnEditorSliding = 51,
  kBtnEditorCheckpoint = 52,
  kBtnEditorWeaponBox = 53,
  kBtnEditorShowGrid = 54,
  kBtnEditorPlayer1 = 55,
  kBtnEditorPlayer2 = 56,
  kBtnEditorUndo = 57,
  kBtnEditorRedo = 58,
};

constexpr int kEditModeCount = 14;

// The page's view: the zoom it opens at and the rectangle, in world pixels, its camera shows.
constexpr float kInitCameraZoomScale = 0.41f;
constexpr float kEditorPanLeft = -1900.0f, kEditorPanRight = 1900.0f;
constexpr float kEditorPanTop = -940.0f, kEditorPanBottom = 940.0f;

// The setup panel's two lists, in screen pixels: the four backgrounds and the ten tunes
// (random, then 0 to 8). A press strictly inside a list chooses the row under it.
constexpr float kBackgrndListLeft = 0, kBackgrndListRight = 230;
constexpr float kBackgrndListTop = 40, kBackgrndListVStep = 30, kBackgrndListBottom = 160;
constexpr float kMusicListLeft = 240, kMusicListRight = 480;
constexpr float kMusicListTop = 40, kMusicListVStep = 30, kMusicListBottom = 340;

class Editor : public ViewBase {
 public:
  // The page of view type kViewEditor bound to the menu controller. Without a controller (the
  // model's own tests) it edits whatever playground it is given.
  explicit Editor(ViewType viewType = kViewEditor, IViewController* menuController = nullptr);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;
  ~Editor() override;

  // ---- The page ----

  // Looks up the side pictures, makes the buttons, chooses the pan tool and loads the chosen
  // playground (with a dialog when its file is damaged); the first undo snapshot is taken.
  bool Create() override;
  // Empties the undo list and deletes the buttons.
  void Destroy() override;
  // The camera, unless a dialog is shown, one tick of 1/60 s whatever dt is.
  void Update(float dt) override;
  void Render() override;
  // Touches in screen pixels. An open setup panel takes every press and release (the release
  // closes it); otherwise a press on a button belongs to that button until its release, and any
  // other press on the game picture goes to the grid. Touches off the picture never reach the
  // grid: a gesture that leaves it ends at the last point on it.
  void MouseDown(float x, float y) override;
  void MouseUp(float x, float y) override;
  void MouseMove(float x, float y) override;
  void AccelerationUpdate(float x, float y, float z) override;
  // While the camera glides home or zooms by itself.
  bool IsAnimating() const override;
  // Every command offered plays the click first. The page's own commands and the save (151)
  // and overwrite (101) that reach it from the screens above it are handled; others are not.
  HandleResultType HandleButtonClick(ButtonCommand command) override;

  // The camera glides back to the world's origin.
  virtual void Home();
  // One zoom step in or out, held between the camera's limits.
  virtual void GameViewZoomIn();
  virtual void GameViewZoomOut();

  const Camera& GetCamera() const { return mCamera; }
  bool IsSetupOpen() const { return mSetupOpen; }
  bool IsGridShown() const { return mShowGrid; }
  const std::string& GetPlaygroundName() const { return mPlaygroundName; }
  const std::vector<std::unique_ptr<BaseButton>>& GetButtons() const { return mButtons; }
  // The button of a command, null when the page has none.
  BaseButton* GetButton(ButtonCommand command) const;

  // ---- The model ----

  // Sets the mode and checks exactly its tool button.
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

  // ---- The page's steps ----

  void LoadResource();
  void CreateButtons();
  // Reads the chosen playground's file into the file text; false when there is none.
  bool LoadPlayground();
  // The file text becomes the current playground (a damaged one with its message), with two
  // sides at least; false when it did not read as a whole playground.
  bool ParsePlayground(const std::string& playgroundFileContent);
  // Writes the current playground under the controller's chosen name, into the folder where a
  // playground of that name is, else the player's own; false when nothing was written.
  bool SavePlayground();
  // The save button of the file-name screen (151) and of the overwrite question (101).
  void SaveAs();
  void Overwrite();
  // Pops the screens above the page and reports whether the playground was saved.
  void ReportSave(bool saved, int screensAbove);
  void ShowMessage(const char* message);
  BaseButton* HandleMouseDownForButtons(float x, float y);
  void HandleMouseDownForSetup(float x, float y);
  // The world point, in metres, under a point of the screen.
  void ScreenToWorld(float x, float y, float& pX, float& pY) const;

  void RenderGrids(JRenderer* renderer);
  void RenderBorders(JRenderer* renderer);
  void RenderBorder(int minRow, int maxRow, int minCol, int maxCol, JRenderer* renderer);
  void RenderBricks(JRenderer* renderer);
  void RenderCheckPointsInfo(JRenderer* renderer);
  void RenderPlayers(JRenderer* renderer);
  void RenderButtons(JRenderer* renderer);
  void RenderSetup(JRenderer* renderer);

  // ---- The page's state ----

  std::string mPlaygroundName;
  std::string mFileText;
  JQuad* mPlayerQuads[2] = {nullptr, nullptr};
  float mLastTouchX = 0.0f;  // the pointer's last place on the picture while pressed
  float mLastTouchY = 0.0f;
  Camera mCamera;
  std::vector<std::unique_ptr<BaseButton>> mButtons;
  RadioButton* mToolButtons[kEditModeCount] = {};
  BaseButton* mPressedButton = nullptr;
  bool mShowGrid = true;
  bool mSetupOpen = false;
};
