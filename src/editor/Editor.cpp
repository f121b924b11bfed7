/*
 * Edits a playground with the mouse: positions in metres become grid cells, and WorldPress,
 * WorldMove and WorldRelease turn a stroke into painting, erasing, dragging or a click, depending
 * on the edit mode. Placing or dropping something first clears its cell, so that a cell ends up
 * with one occupant. A finished stroke renumbers the checkpoints and stores a full copy of the
 * playground for Undo and Redo. What is being dragged is remembered by index, because the lists
 * move in memory as they change, and erasing has to keep those indices right.
 */
#include "editor/Editor.h"

#include <algorithm>

namespace {

// A cell is 0.32 metres wide and its centre lies on a multiple of that. The cast cuts toward zero,
// so the half is added or subtracted by sign: 1.2 gives 3.75, then 4.25, then 4, and -1.2 gives -4
// in the same way.
int NearestCell(float metres) {
  float cells = metres * 100.0f / 32.0f;
  return static_cast<int>(metres > 0.0f ? cells + 0.5f : cells - 0.5f);
}

// The brick type that each brick mode puts.
BrickType BrickTypeOfMode(EditMode mode) {
  switch (mode) {
    case kEditModeSteel: return kBrickSteel;
    case kEditModeStonePower1: return kBrickStonePower1;
    case kEditModeStonePower2: return kBrickStonePower2;
    case kEditModeStonePower3: return kBrickStonePower3;
    case kEditModeStonePower4: return kBrickStonePower4;
    case kEditModeInvisible: return kBrickInvisible;
    case kEditModeSliding: return kBrickSliding;
    case kEditModeCheckpoint: return kBrickCheckpoint;
    case kEditModeWeaponBox: return kBrickWeaponBoxFirst;
    // Stands for "this mode puts no brick"; BrushAt tests for it.
    default: return kBrickBroken;
  }
}

// The next look of a brick clicked in pan mode: the four stone chains run through their looks
// of equal strength, the weapon boxes through all fourteen; the other types stay.
BrickType NextLook(BrickType type) {
  // The numbers are BrickType values, so renumbering that enum means changing this table. Each row
  // is a ring: a brick of type 0 becomes 10, then 6, then 14, and the modulo below leads it back
  // to 0.
  static const int kCycles[4][4] = {{0, 10, 6, 14}, {1, 11, 7, 15}, {2, 12, 8, 16}, {4, 13, 9, 17}};
  for (const auto& cycle : kCycles)
    for (int i = 0; i < 4; ++i)
      if (cycle[i] == type) return static_cast<BrickType>(cycle[(i + 1) % 4]);
  if (type >= kBrickWeaponBoxFirst && type <= kBrickWeaponBoxLast)
    return type == kBrickWeaponBoxLast ? kBrickWeaponBoxFirst : static_cast<BrickType>(type + 1);
  return type;
}

}  // namespace

// Orders by index alone; MakeSureCheckPointIndexValid uses a stable sort to settle ties.
bool _CompareBrickInfoByCheckPointIndex_(const BrickInfo* brick1, const BrickInfo* brick2) {
  return brick1->checkPointIndex < brick2->checkPointIndex;
}

void Editor::SetEditMode(EditMode editMode) {
  mEditMode = editMode;
  // Exactly the button of the new mode ends up checked, if it exists; modes without a button are
  // skipped.
  for (int mode = 0; mode < kEditModeCount; ++mode)
    if (mToolButtons[mode]) mToolButtons[mode]->mChecked = mode == editMode;
}

// Positions beyond the border are pulled to the nearest edge cell, so a stroke that leaves the
// grid keeps working on its edge.
void Editor::PositionToColRow(float pX, float pY, int& col, int& row) {
  col = std::min(std::max(NearestCell(pX), kEditorMinCol), kEditorMaxCol);
  row = std::min(std::max(NearestCell(pY), kEditorMinRow), kEditorMaxRow);
}

// Empties the cell under a position and hands back its column and row for the new occupant.
void Editor::ClearCell(float pX, float pY, int& col, int& row) {
  PositionToColRow(pX, pY, col, row);
  EraseBrickAt(col, row, nullptr);
  EraseCharacterAt(col, row, nullptr);
}

void Editor::CreateBrick(float pX, float pY, BrickType type) {
  if (!mCurrentPlayground) return;
  int col, row;
  ClearCell(pX, pY, col, row);
  BrickInfo brick;
  brick.col = col;
  brick.row = row;
  brick.type = type;
  // Counted after the cell was cleared, so a checkpoint being replaced does not count. With none
  // left the maximum is -1 and the new one gets 0. Painting over number 0 of 0, 1, 2 gives the new
  // brick 3, and the renumbering on release turns 1, 2, 3 into 0, 1, 2, so it has become the last.
  brick.checkPointIndex = type == kBrickCheckpoint ? GetMaxCheckPointIndex() + 1 : 0;
  mCurrentPlayground->bricks.push_back(brick);
}

void Editor::CreatePlayer(float pX, float pY, int type) {
  PlayerInfo* player = GetPlayer(type);
  // Tested before ClearCell, so that a missing side does not cost the cell its contents.
  if (!player) return;
  int col, row;
  ClearCell(pX, pY, col, row);
  CharacterInfo character;
  character.characterType = type;
  character.col = col;
  character.row = row;
  character.checkPointIndex = 0;
  player->characters.push_back(character);
}

void Editor::EraseBrick(float pX, float pY, const BrickInfo* exceptBrick) {
  int col, row;
  PositionToColRow(pX, pY, col, row);
  EraseBrickAt(col, row, exceptBrick);
}

void Editor::EraseCharacter(float pX, float pY, const CharacterInfo* exceptCharacter) {
  int col, row;
  PositionToColRow(pX, pY, col, row);
  EraseCharacterAt(col, row, exceptCharacter);
}

// Removes at most one brick, the first match other than the exception. Pointers into the brick
// list are no longer valid afterwards.
void Editor::EraseBrickAt(int col, int row, const BrickInfo* exceptBrick) {
  BrickInfo* brick = FindBrickByColRow(col, row, exceptBrick);
  if (!brick) return;
  std::vector<BrickInfo>& bricks = mCurrentPlayground->bricks;
  int index = static_cast<int>(brick - bricks.data());
  // Keeps the drag on the same brick: if brick 5 is dragged and brick 2 is erased, the dragged one
  // moves to 4. Erasing the dragged brick itself ends the drag.
  if (mDraggedBrick == index) mDraggedBrick = -1;
  else if (mDraggedBrick > index) --mDraggedBrick;
  bricks.erase(bricks.begin() + index);
}

void Editor::EraseCharacterAt(int col, int row, const CharacterInfo* exceptCharacter) {
  CharacterInfo* character = FindCharacterByColRow(col, row, exceptCharacter);
  if (!character) return;
  for (size_t side = 0; side < mCurrentPlayground->players.size(); ++side) {
    std::vector<CharacterInfo>& list = mCurrentPlayground->players[side]->characters;
    // The search returns a character without its side, so the side is found by checking whose list
    // the address lies in.
    if (list.empty() || character < list.data() || character >= list.data() + list.size())
      continue;
    int index = static_cast<int>(character - list.data());
    // Indices count within one side, so erasing on the other side leaves the drag untouched.
    if (mDraggedSide == static_cast<int>(side)) {
      if (mDraggedCharacter == index) mDraggedSide = mDraggedCharacter = -1;
      else if (mDraggedCharacter > index) --mDraggedCharacter;
    }
    list.erase(list.begin() + index);
    return;
  }
}

// The pointer is valid until the brick list changes. A null result also covers having no
// playground, so callers that got a brick may use the playground without testing it.
BrickInfo* Editor::FindBrickByColRow(int col, int row, const BrickInfo* exceptBrick) {
  if (!mCurrentPlayground) return nullptr;
  for (BrickInfo& brick : mCurrentPlayground->bricks)
    if (&brick != exceptBrick && brick.col == col && brick.row == row) return &brick;
  return nullptr;
}

CharacterInfo* Editor::FindCharacterByColRow(int col, int row,
                                             const CharacterInfo* exceptCharacter) {
  if (!mCurrentPlayground) return nullptr;
  for (auto& player : mCurrentPlayground->players)
    for (CharacterInfo& character : player->characters)
      if (&character != exceptCharacter && character.col == col && character.row == row)
        return &character;
  return nullptr;
}

// Null for any type other than 0 or 1, without a playground, or when the playground has no such
// side yet.
PlayerInfo* Editor::GetPlayer(int type) {
  if (!mCurrentPlayground || (type != 0 && type != 1)) return nullptr;
  if (static_cast<size_t>(type) >= mCurrentPlayground->players.size()) return nullptr;
  return mCurrentPlayground->players[type].get();
}

// Adds empty sides up to two. Without them GetPlayer finds nothing and CreatePlayer does nothing.
void Editor::MakeSureEnoughPlayer() {
  if (!mCurrentPlayground) return;
  while (mCurrentPlayground->players.size() < 2)
    mCurrentPlayground->players.emplace_back(new PlayerInfo());
}

void Editor::DraggingBegin(float pX, float pY) {
  int col, row;
  PositionToColRow(pX, pY, col, row);
  // Drops any earlier grip first, so that pressing on an empty cell leaves nothing held.
  LetGo();
  if (BrickInfo* brick = FindBrickByColRow(col, row, nullptr))
    mDraggedBrick = static_cast<int>(brick - mCurrentPlayground->bricks.data());
  // If a cell holds both, both are noted, but Dragging and Drop look at the brick first.
  if (CharacterInfo* character = FindCharacterByColRow(col, row, nullptr)) {
    for (size_t side = 0; side < mCurrentPlayground->players.size(); ++side) {
      const std::vector<CharacterInfo>& list = mCurrentPlayground->players[side]->characters;
      if (!list.empty() && character >= list.data() && character < list.data() + list.size()) {
        mDraggedSide = static_cast<int>(side);
        mDraggedCharacter = static_cast<int>(character - list.data());
      }
    }
  }
}

void Editor::Dragging(float pX, float pY) {
  int col, row;
  PositionToColRow(pX, pY, col, row);
  // Moves the held item without clearing the cells it crosses, so for a while two items may share
  // a cell. Whatever lies on the way survives; Drop clears the final cell alone.
  if (BrickInfo* brick = DraggedBrick()) {
    brick->col = col;
    brick->row = row;
  } else if (CharacterInfo* character = DraggedCharacter()) {
    character->col = col;
    character->row = row;
  }
}

void Editor::Drop(float pX, float pY) {
  int col, row;
  PositionToColRow(pX, pY, col, row);
  if (BrickInfo* brick = DraggedBrick()) {
    brick->col = col;
    brick->row = row;
    // The exception protects the dropped brick itself. Erasing another brick may shift the list,
    // so this pointer must not be used after this call.
    EraseBrickAt(col, row, brick);
    EraseCharacterAt(col, row, nullptr);
  } else if (CharacterInfo* character = DraggedCharacter()) {
    character->col = col;
    character->row = row;
    EraseBrickAt(col, row, nullptr);
    EraseCharacterAt(col, row, character);
  }
  LetGo();
}

bool Editor::ChangeBrickTypeByClick(float pX, float pY) {
  int col, row;
  PositionToColRow(pX, pY, col, row);
  BrickInfo* brick = FindBrickByColRow(col, row, nullptr);
  if (!brick) return false;
  // Types without other looks keep their type, and the click still counts as handled.
  brick->type = NextLook(brick->type);
  return true;
}

bool Editor::ChangePlayerCheckPointIndexByClick(float pX, float pY) {
  int col, row;
  PositionToColRow(pX, pY, col, row);
  CharacterInfo* character = FindCharacterByColRow(col, row, nullptr);
  if (!character) return false;
  ++character->checkPointIndex;
  // Runs from 0 up to and including the number of checkpoints: with three of them, clicks give 1,
  // 2, 3 and then 0 again.
  if (character->checkPointIndex > GetCheckPointCount()) character->checkPointIndex = 0;
  return true;
}

// Appends to the given list without emptying it. The pointers lead into the playground's own
// bricks, so they can be used to change them, but only until that list grows or shrinks.
void Editor::ColletBricksOfType(std::vector<BrickInfo*>& bricks, BrickType brickType) {
  if (!mCurrentPlayground) return;
  for (BrickInfo& brick : mCurrentPlayground->bricks)
    if (brick.type == brickType) bricks.push_back(&brick);
}

int Editor::GetCheckPointCount() {
  std::vector<BrickInfo*> checkPoints;
  ColletBricksOfType(checkPoints, kBrickCheckpoint);
  return static_cast<int>(checkPoints.size());
}

int Editor::GetMaxCheckPointIndex() {
  std::vector<BrickInfo*> checkPoints;
  ColletBricksOfType(checkPoints, kBrickCheckpoint);
  // Starting at -1 lets CreateBrick add 1 and get 0 for the first checkpoint.
  int most = -1;
  for (const BrickInfo* brick : checkPoints) most = std::max(most, brick->checkPointIndex);
  return most;
}

// Closes gaps left by erased checkpoints while keeping their order: 0, 2, 5 become 0, 1, 2.
// Sorting pointers leaves the bricks in place, and equal indices keep their list order.
void Editor::MakeSureCheckPointIndexValid() {
  std::vector<BrickInfo*> checkPoints;
  ColletBricksOfType(checkPoints, kBrickCheckpoint);
  std::stable_sort(checkPoints.begin(), checkPoints.end(), _CompareBrickInfoByCheckPointIndex_);
  for (size_t i = 0; i < checkPoints.size(); ++i)
    checkPoints[i]->checkPointIndex = static_cast<int>(i);
}

// Needs a current playground; GetScopeOfCheckPoint tests for one before calling.
bool Editor::HasSteelAt(int col, int row) {
  for (const BrickInfo& brick : mCurrentPlayground->bricks)
    if (brick.col == col && brick.row == row && brick.type == kBrickSteel) return true;
  return false;
}

// Spreads up and down the checkpoint's column until the next cell is steel or off the grid; other
// bricks do not stop it. With steel at rows 2 and 9 and the checkpoint at 5, the scope is 3 to 8,
// both included, if the grid reaches that far. The checkpoint's own row always belongs to it.
void Editor::GetScopeOfCheckPoint(const BrickInfo* checkPointBrickInfo, int& minRow,
                                  int& maxRow) {
  const int col = checkPointBrickInfo->col;
  minRow = maxRow = checkPointBrickInfo->row;
  if (!mCurrentPlayground) return;
  while (minRow - 1 >= kEditorMinRow && !HasSteelAt(col, minRow - 1)) --minRow;
  while (maxRow + 1 <= kEditorMaxRow && !HasSteelAt(col, maxRow + 1)) ++maxRow;
}

// Players are held by pointer, so each gets a new object; otherwise an edit would reach into the
// stored copies. A field added to PlaygroundInfo or PlayerInfo must be copied here too, or Undo
// loses it.
RCPointer<PlaygroundInfo> Editor::DuplicatePlaygroundInfo(const PlaygroundInfo* playgroundInfo) {
  PlaygroundInfo* copy = new PlaygroundInfo();
  copy->backgrnd = playgroundInfo->backgrnd;
  copy->music = playgroundInfo->music;
  copy->bricks = playgroundInfo->bricks;
  for (const auto& player : playgroundInfo->players) {
    copy->players.emplace_back(new PlayerInfo());
    copy->players.back()->name = player->name;
    copy->players.back()->characters = player->characters;
  }
  return RCPointer<PlaygroundInfo>(copy);
}

void Editor::PushUndoState() {
  if (!mCurrentPlayground) return;
  // A new edit after Undo discards the states that could have been redone: with five states and
  // index 2, states 3 and 4 go and the new one becomes 3.
  if (!mUndoStates.empty() && mUndoIndex < static_cast<int>(mUndoStates.size()) - 1)
    mUndoStates.erase(mUndoStates.begin() + (mUndoIndex + 1), mUndoStates.end());
  mUndoStates.push_back(DuplicatePlaygroundInfo(mCurrentPlayground.Get()));
  // Drops the oldest states beyond the limit, which is why the index is set afterwards.
  if (mUndoStates.size() > kMaxUndoStates)
    mUndoStates.erase(mUndoStates.begin(), mUndoStates.end() - kMaxUndoStates);
  mUndoIndex = static_cast<int>(mUndoStates.size()) - 1;
}

void Editor::Undo() {
  // The state at the index matches the playground after the last recorded edit, so going back
  // needs an earlier one. The starting state must therefore be pushed before the first edit for
  // that edit to be undoable.
  if (mUndoIndex <= 0 || mUndoIndex >= static_cast<int>(mUndoStates.size())) return;
  --mUndoIndex;
  LetGo();
  // Works on a copy, so that later edits do not change the stored state. The grip was released
  // above because its indices belong to the playground being replaced.
  mCurrentPlayground = DuplicatePlaygroundInfo(mUndoStates[mUndoIndex].Get());
}

void Editor::Redo() {
  // Also covers an empty list, where the index is -1 and 0 is not below the size 0.
  if (mUndoIndex + 1 >= static_cast<int>(mUndoStates.size())) return;
  ++mUndoIndex;
  LetGo();
  mCurrentPlayground = DuplicatePlaygroundInfo(mUndoStates[mUndoIndex].Get());
}

void Editor::ClearUndoStates() {
  mUndoStates.clear();
  mUndoIndex = -1;
}

void Editor::BrushAt(float pX, float pY) {
  if (mEditMode == kEditModeErase) {
    EraseBrick(pX, pY, nullptr);
    EraseCharacter(pX, pY, nullptr);
  } else {
    BrickType type = BrickTypeOfMode(mEditMode);
    // Modes that put no brick leave the cell as it is.
    if (type != kBrickBroken) CreateBrick(pX, pY, type);
  }
}

void Editor::WorldPress(float pX, float pY) {
  if (!mCurrentPlayground) return;
  mPressed = true;
  // Stays false until WorldMove is called, which is how a click in pan mode is told from a pan.
  mMoved = false;
  switch (mEditMode) {
    case kEditModePan: break;
    case kEditModeDrag: DraggingBegin(pX, pY); break;
    case kEditModePlayer1: CreatePlayer(pX, pY, 0); break;
    case kEditModePlayer2: CreatePlayer(pX, pY, 1); break;
    default: BrushAt(pX, pY); break;
  }
}

void Editor::WorldMove(float pX, float pY) {
  if (!mPressed || !mCurrentPlayground) return;
  mMoved = true;
  switch (mEditMode) {
    // Panning changes nothing in the playground, and characters are placed on the press alone, not
    // along the stroke.
    case kEditModePan:
    case kEditModePlayer1:
    case kEditModePlayer2: break;
    case kEditModeDrag: Dragging(pX, pY); break;
    default: BrushAt(pX, pY); break;
  }
}

void Editor::WorldRelease(float pX, float pY) {
  if (!mPressed || !mCurrentPlayground) return;
  bool record = true;
  switch (mEditMode) {
    case kEditModePan:
      // Pan mode records a state just for a click that hit something. The character is tried only
      // when the cell has no brick.
      record = !mMoved &&
               (ChangeBrickTypeByClick(pX, pY) || ChangePlayerCheckPointIndexByClick(pX, pY));
      break;
    case kEditModePlayer1:
    case kEditModePlayer2: break;
    case kEditModeDrag: Drop(pX, pY); break;
    default: BrushAt(pX, pY); break;
  }
  mPressed = false;
  mMoved = false;
  if (record) {
    // Renumbering comes first so that the stored state already has gapless checkpoint numbers.
    // Recording here and not in WorldMove makes a whole stroke one undo step.
    MakeSureCheckPointIndexValid();
    PushUndoState();
  }
}

void Editor::LetGo() { mDraggedBrick = mDraggedSide = mDraggedCharacter = -1; }

// The index is checked against the current list each time, so a stale one yields null instead of a
// wrong access.
BrickInfo* Editor::DraggedBrick() {
  if (!mCurrentPlayground || mDraggedBrick < 0 ||
      mDraggedBrick >= static_cast<int>(mCurrentPlayground->bricks.size()))
    return nullptr;
  return &mCurrentPlayground->bricks[mDraggedBrick];
}

CharacterInfo* Editor::DraggedCharacter() {
  if (!mCurrentPlayground || mDraggedSide < 0 ||
      mDraggedSide >= static_cast<int>(mCurrentPlayground->players.size()))
    return nullptr;
  std::vector<CharacterInfo>& list = mCurrentPlayground->players[mDraggedSide]->characters;
  if (mDraggedCharacter < 0 || mDraggedCharacter >= static_cast<int>(list.size())) return nullptr;
  return &list[mDraggedCharacter];
}

const BrickInfo* Editor::GetDraggedBrick() const {
  // The cast is harmless to the object because DraggedBrick changes nothing, and the result is
  // handed out as const.
  return const_cast<Editor*>(this)->DraggedBrick();
}

const CharacterInfo* Editor::GetDraggedCharacter() const {
  return const_cast<Editor*>(this)->DraggedCharacter();
}
