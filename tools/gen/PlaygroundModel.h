#pragma once
// The built-in playgrounds as the generator builds them: bricks and two sides on the editor's
// grid, drawn as ASCII art or placed by code, written in exactly the shape the game's own
// playground writer prints, so the editor can open a built-in playground and save it again
// without changing it.
#include <string>
#include <vector>

#include "Gen.h"

namespace gen {

// The editor's grid; every built-in playground stays inside it.
constexpr int kGridMinCol = -50;
constexpr int kGridMaxCol = 50;
constexpr int kGridMinRow = -20;
constexpr int kGridMaxRow = 20;

// Brick types of the brick table.
enum : int {
  kStone1 = 0, kStone2 = 1, kStone3 = 2, kSteel = 3, kStone4 = 4, kInvisible = 5,
  kTallA1 = 6, kTallA4 = 9, kTallB1 = 10, kTallB4 = 13, kTallC1 = 14, kTallC4 = 17,
  kSliding = 18, kCheckpoint = 19,
  kBoxGrenade = 20, kBoxStick = 21, kBoxCannon = 22, kBoxGun = 23, kBoxBrickCreator = 24,
  kBoxPricklyBall = 25, kBoxBanana = 26, kBoxNail = 27, kBoxWorm = 28, kBoxExchange = 29,
  kBoxHadouken = 30, kBoxShoryuken = 31, kBoxBloodSucker = 32, kBoxFood = 33,
};

struct GenBrick {
  int type, col, row, checkPointIndex;
};

struct GenCharacter {
  int col, row, checkPointIndex;
};

struct GenPlayground {
  int backgrnd = 0;  // 0..3
  int music = 0;     // 0..3 are the match tunes
  std::vector<GenBrick> bricks;
  std::vector<GenCharacter> sides[2];

  void Brick(int type, int col, int row, int checkPointIndex = 0) { bricks.push_back({type, col, row, checkPointIndex}); }
  void HLine(int type, int col, int row, int count) {
    for (int i = 0; i < count; ++i) Brick(type, col + i, row);
  }
  void VLine(int type, int col, int row, int count) {
    for (int i = 0; i < count; ++i) Brick(type, col, row + i);
  }
  void Fill(int type, int col, int row, int cols, int rows) {
    for (int j = 0; j < rows; ++j) HLine(type, col, row + j, cols);
  }
  // Removes every brick in the rectangle.
  void Clear(int col, int row, int cols, int rows);
  // The first brick at the cell, or null.
  const GenBrick* At(int col, int row) const;
  void Character(int side, int col, int row, int checkPointIndex = 0) { sides[side].push_back({col, row, checkPointIndex}); }
  // Marks the camera border with two invisible bricks at opposite corners.
  void Border(int minCol, int minRow, int maxCol, int maxRow) {
    Brick(kInvisible, minCol, minRow);
    Brick(kInvisible, maxCol, maxRow);
  }
};

// ASCII art of a playground, one string per row, read left to right from (leftCol, topRow).
//   '.' or ' ' empty            '#' steel                    '1' '2' '3' '4' stone, weakest to strongest
//   'g' 'h' tall grass stone (weakest, strongest of its chain)
//   'm' 'M' tall moss stone     'v' 'V' tall vine stone      'S' sliding stone
//   'C' checkpoint: numbered by ascending column (the course runs left to right)
//   '*' weapon box: the types come from boxTypes, in reading order (row by row)
//   'P' a character of side 0, active from the start
//   'R' a captive of side 0: waits to be rescued
//   'E' a character of side 1: in an arcade course it sleeps until the last checkpoint left of
//       it is reached (awake from the start when no checkpoint lies left of it)
//   'T' a character of side 1 that is awake from the start
// Art is drawn at its place; no border is added.
struct ArtOptions {
  int leftCol = 0;
  int topRow = 0;
  std::vector<int> boxTypes;
  bool mirror = false;  // also draw the art mirrored about column 0 (side 0 <-> side 1)
};
// False (with a message) for a character the legend does not know or too few box types.
bool DrawArt(GenPlayground& playground, const std::vector<std::string>& art, const ArtOptions& options);

// The file text, as the game's writer prints it: bricks sorted by row then column, runs of one
// type written as hbrickline, checkpoints one by one; sides "Player1" and "Player2".
std::string PlaygroundText(const GenPlayground& playground);

// Writes folder/playground_<name>.xml. False (with a message) when the playground leaves the
// editor's grid, lacks bricks or a side, or the file cannot be written.
bool WritePlayground(const Context& ctx, const std::string& folder, const std::string& name,
                     const GenPlayground& playground);

}  // namespace gen
