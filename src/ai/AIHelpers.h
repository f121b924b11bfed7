#pragma once
// Brick and character lookups over a playground snapshot, for the shot evaluation.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ai/AIConstants.h"
#include "world/PlaygroundInfo.h"

// The cell of a world position (x for the column, y for the row): position x 100 / 32 rounded to
// the nearest whole number, halves away from zero. Positions that are not finite or lie
// beyond any playground give a cell outside every test area.
int64_t AICellOf(float position);

// Brick lookup. The test area reaches 8 cells left of and above the bricks and 10 cells right
// of and below them; cells outside it read kAICellOutside, empty cells inside it kAICellEmpty,
// and a cell holding bricks the type of the first of them in the snapshot's list.
//
// Every sample point of every tested shot asks for a cell, so by default the helper keeps a cell
// index built once from the list: a grid over the test area (up to 2M cells), or a hash of the occupied cells
// when the area is too large for a grid. Both keep the first brick of each cell, so they answer
// exactly what a scan of the list from its start answers; useCellIndex false scans instead.
class AIBrickHelper {
 public:
  explicit AIBrickHelper(const std::vector<BrickInfo>& bricks, bool useCellIndex = true);
  virtual ~AIBrickHelper() {}
  AIBrickHelper(const AIBrickHelper&) = delete;
  AIBrickHelper& operator=(const AIBrickHelper&) = delete;

  // Sets the test area from the bricks (and builds the index). Without bricks the area is
  // empty and every cell is outside.
  void CalculateBorder();

  int GetBrickTypeByColRow(int64_t col, int64_t row) const {
    if (col < minCol || col > maxCol || row < minRow || row > maxRow) return kAICellOutside;
    if (!mGrid.empty()) return mGrid[static_cast<size_t>((row - minRow) * mGridWidth + (col - minCol))];
    return LookUpInside(col, row);
  }
  int GetBrickTypeByXY(float x, float y) const { return GetBrickTypeByColRow(AICellOf(x), AICellOf(y)); }

  bool UsesCellIndex() const { return mUseCellIndex; }

  int64_t minCol = 999999;
  int64_t maxCol = -999999;
  int64_t minRow = 999999;
  int64_t maxRow = -999999;

 private:
  int LookUpInside(int64_t col, int64_t row) const;
  static uint64_t CellKey(int64_t col, int64_t row) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(col)) << 32) | static_cast<uint32_t>(row);
  }

  const std::vector<BrickInfo>& mBricks;
  bool mUseCellIndex;
  std::vector<int32_t> mGrid;  // row-major over the test area when it is small enough
  int64_t mGridWidth = 0;
  std::unordered_map<uint64_t, int32_t> mCells;  // first brick per occupied cell otherwise
};

// Character lookup.
class AICharacterHelper {
 public:
  explicit AICharacterHelper(const std::vector<std::unique_ptr<PlayerInfo>>& players) : mPlayers(players) {}
  virtual ~AICharacterHelper() {}

  // The index of the side owning the first character (sides in index order, characters in
  // list order) with life above 0, other than exceptCharacter, that the point touches: within
  // 0.14 m of its x and between its centre and 0.46 m below it, bounds included. -1 for none.
  int GetPlayerIndexByCharacterXY(float x, float y, const CharacterInfo* exceptCharacter) const;

 private:
  const std::vector<std::unique_ptr<PlayerInfo>>& mPlayers;
};
