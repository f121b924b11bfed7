#pragma once
// Small playgrounds written as the playground file holds them, for the exact rules of the
// set-up.
#include <string>
#include <vector>

#include "world/BrickType.h"

namespace matchtest {

struct FixtureBrick {
  int col, row, type;
  int checkPoint = 0;
};
struct FixtureCharacter {
  int col, row;
  int checkPoint = 0;
};

class Fixture {
 public:
  Fixture& Brick(int col, int row, int type, int checkPoint = 0) {
    mBricks.push_back({col, row, type, checkPoint});
    return *this;
  }
  // A row of bricks of the type from col to col + count - 1.
  Fixture& Row(int col, int row, int count, int type) {
    for (int i = 0; i < count; ++i) Brick(col + i, row, type);
    return *this;
  }
  // A filled rectangle of the type.
  Fixture& Block(int col, int row, int width, int height, int type) {
    for (int r = 0; r < height; ++r) Row(col, row + r, width, type);
    return *this;
  }
  Fixture& Character(int side, int col, int row, int checkPoint = 0) {
    mSides[side].push_back({col, row, checkPoint});
    return *this;
  }

  std::string Xml() const {
    std::string xml = "<playground version=\"1\" backgrnd=\"0\" music=\"1\">\n<bricks>\n";
    for (const FixtureBrick& b : mBricks)
      xml += "<brick type=\"" + std::to_string(b.type) + "\" col=\"" + std::to_string(b.col) + "\" row=\"" +
             std::to_string(b.row) + "\" checkPointIndex=\"" + std::to_string(b.checkPoint) + "\" />\n";
    xml += "</bricks>\n<players>\n";
    for (int side = 0; side < 2; ++side) {
      xml += "<player characterType=\"" + std::to_string(side) + "\" name=\"Side" + std::to_string(side) + "\">\n";
      for (const FixtureCharacter& c : mSides[side])
        xml += "<character col=\"" + std::to_string(c.col) + "\" row=\"" + std::to_string(c.row) +
               "\" checkPointIndex=\"" + std::to_string(c.checkPoint) + "\" />\n";
      xml += "</player>\n";
    }
    return xml + "</players>\n</playground>\n";
  }

 private:
  std::vector<FixtureBrick> mBricks;
  std::vector<FixtureCharacter> mSides[2];
};

// A floor from col -10 to 10 at row 5 with one character on each side standing on it.
inline Fixture Floor() {
  Fixture f;
  f.Row(-10, 5, 21, kBrickStonePower1).Character(0, -5, 4).Character(1, 5, 4);
  return f;
}

}  // namespace matchtest
