/*
 * Tells what occupies a point of a playground snapshot: a brick or a living character. AICellOf
 * turns metres into cells, which are looked up in the area and index CalculateBorder builds, so
 * that must run first and again after the brick list changes. The helpers only refer to the
 * caller's lists, which must outlive them.
 */
#include "ai/AIHelpers.h"

#include <cmath>
#include <cstdint>

namespace {

// Cells this far out lie outside every test area (brick cells are 32-bit integers).
constexpr int64_t kFarCell = int64_t{1} << 40;
// The largest test area kept as a grid (8 MB).
constexpr int64_t kMaxGridCells = int64_t{1} << 21;

}  // namespace

int64_t AICellOf(float position) {
  float cell = position * kPhysicalWorldScale / 32.0f;
  // The cast below truncates, so adding half away from zero makes it round: 0.5 m gives 1.5625,
  // then 2.0625, cell 2; -0.5 m gives cell -2.
  cell = position > 0.0f ? cell + 0.5f : cell - 0.5f;
  if (!(std::fabs(cell) < 1e12f)) return kFarCell;  // also NaN
  return static_cast<int64_t>(cell);
}

AIBrickHelper::AIBrickHelper(const std::vector<BrickInfo>& bricks, bool useCellIndex)
    : mBricks(bricks), mUseCellIndex(useCellIndex) {}

void AIBrickHelper::CalculateBorder() {
  minCol = minRow = 999999;
  maxCol = maxRow = -999999;
  mGrid.clear();
  mCells.clear();
  mGridWidth = 0;
  for (const BrickInfo& brick : mBricks) {
    if (brick.col < minCol) minCol = brick.col;
    if (brick.col > maxCol) maxCol = brick.col;
    if (brick.row < minRow) minRow = brick.row;
    if (brick.row > maxRow) maxRow = brick.row;
  }
  minCol -= 8;
  minRow -= 8;
  maxCol += 10;
  maxRow += 10;
  // Without bricks the start values stay inverted even after the margins (minCol 999991, maxCol
  // -999989), so every cell reads as outside.
  if (!mUseCellIndex || mBricks.empty()) return;

  const int64_t width = maxCol - minCol + 1;
  const int64_t height = maxRow - minRow + 1;
  // Dividing avoids overflow in width * height; the margins make height at least 19, never zero.
  if (width <= kMaxGridCells / height) {
    mGridWidth = width;
    mGrid.assign(static_cast<size_t>(width * height), static_cast<int32_t>(kAICellEmpty));
    // Walking the list backwards leaves the first brick of each cell in it.
    for (auto it = mBricks.rbegin(); it != mBricks.rend(); ++it)
      mGrid[static_cast<size_t>((it->row - minRow) * width + (it->col - minCol))] = static_cast<int32_t>(it->type);
  } else {
    mCells.reserve(mBricks.size());
    // emplace leaves an existing entry alone, so this walk runs forwards to keep the first brick.
    for (const BrickInfo& brick : mBricks) mCells.emplace(CellKey(brick.col, brick.row), static_cast<int32_t>(brick.type));
  }
}

// CellKey keeps 32 bits of each coordinate, so without the range check column 2^32 would pass for
// column 0.
int AIBrickHelper::LookUpInside(int64_t col, int64_t row) const {
  // Brick cells are 32-bit; the area's margins may reach past that range.
  if (col < INT32_MIN || col > INT32_MAX || row < INT32_MIN || row > INT32_MAX) return kAICellEmpty;
  if (mUseCellIndex) {
    const auto found = mCells.find(CellKey(col, row));
    return found == mCells.end() ? kAICellEmpty : found->second;
  }
  for (const BrickInfo& brick : mBricks)
    if (brick.col == col && brick.row == row) return brick.type;
  return kAICellEmpty;
}

int AICharacterHelper::GetPlayerIndexByCharacterXY(float x, float y, const CharacterInfo* exceptCharacter) const {
  for (size_t i = 0; i < mPlayers.size(); ++i) {
    // An empty side is skipped but still counts in the returned index.
    if (!mPlayers[i]) continue;
    for (const CharacterInfo& c : mPlayers[i]->characters) {
      if (&c == exceptCharacter || !(c.life > 0.0f)) continue;
      if (x - kHalfCharacterWidthForAI <= c.x && c.x <= x + kHalfCharacterWidthForAI &&
          y - kFullCharacterHeightForAI <= c.y && c.y <= y)
        return static_cast<int>(i);
    }
  }
  return -1;
}
