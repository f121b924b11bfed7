// Drawing playgrounds from ASCII art and writing them in the game's own file shape.
#include "PlaygroundModel.h"

#include <algorithm>
#include <cstdio>

namespace gen {

// The rectangle covers col to col + cols - 1 and row to row + rows - 1, so Clear(2, 0, 3, 1)
// empties columns 2, 3 and 4 of row 0. A zero or negative size removes nothing. The bricks that
// stay keep their order, which At relies on when two share a cell.
void GenPlayground::Clear(int col, int row, int cols, int rows) {
  bricks.erase(std::remove_if(bricks.begin(), bricks.end(),
                              [&](const GenBrick& b) {
                                return b.col >= col && b.col < col + cols && b.row >= row && b.row < row + rows;
                              }),
               bricks.end());
}

// Scans in the order the bricks were added. The pointer leads into the bricks vector, so a later
// Brick or Clear can leave it dangling.
const GenBrick* GenPlayground::At(int col, int row) const {
  for (const GenBrick& b : bricks)
    if (b.col == col && b.row == row) return &b;
  return nullptr;
}

namespace {

// Returns -1 for blanks, checkpoints, boxes and characters alike; DrawArt tells those apart. It
// asks here first, so a letter added here hides the same letter in DrawArt's own switch.
int ArtBrickType(char c) {
  switch (c) {
    case '#': return kSteel;
    case '1': return kStone1;
    case '2': return kStone2;
    case '3': return kStone3;
    case '4': return kStone4;
    case 'g': return kTallB1;
    case 'h': return kTallB4;
    case 'm': return kTallA1;
    case 'M': return kTallA4;
    case 'v': return kTallC1;
    case 'V': return kTallC4;
    case 'S': return kSliding;
    default: return -1;
  }
}

}  // namespace

// Adds to whatever the playground already holds. A failure returns midway and leaves everything
// drawn so far in place, so the playground is incomplete after false.
bool DrawArt(GenPlayground& pg, const std::vector<std::string>& art, const ArtOptions& o) {
  // Checkpoint columns first: a checkpoint's index is its place among them from the left, and
  // a sleeping enemy wakes at the last checkpoint left of it.
  std::vector<int> checkpointCols;
  for (const std::string& line : art)
    for (size_t x = 0; x < line.size(); ++x)
      if (line[x] == 'C') checkpointCols.push_back(o.leftCol + static_cast<int>(x));
  // The art is scanned row by row, so columns arrive out of order, while the binary search below
  // needs them ascending. Duplicates stay: checkpoints in columns 5, 5 and 9 get indexes 0, 0 and
  // 2.
  std::sort(checkpointCols.begin(), checkpointCols.end());
  auto checkpointsLeftOf = [&](int col) {
    // Counts checkpoints strictly left of the column. With checkpoints in columns 10 and 25,
    // column 5 gives 0, column 25 gives 1 and column 30 gives 2.
    return static_cast<int>(std::lower_bound(checkpointCols.begin(), checkpointCols.end(), col) - checkpointCols.begin());
  };
  size_t nextBox = 0;
  for (size_t y = 0; y < art.size(); ++y) {
    const std::string& line = art[y];
    for (size_t x = 0; x < line.size(); ++x) {
      const char c = line[x];
      const int col = o.leftCol + static_cast<int>(x);
      const int row = o.topRow + static_cast<int>(y);
      // Column 0 is its own mirror image, so a second copy would land in the same cell.
      const bool mirrored = o.mirror && col != 0;
      if (c == '.' || c == ' ') continue;
      const int type = ArtBrickType(c);
      if (type >= 0) {
        pg.Brick(type, col, row);
        if (mirrored) pg.Brick(type, -col, row);
        continue;
      }
      switch (c) {
        case 'C': {
          const int index = checkpointsLeftOf(col);
          pg.Brick(kCheckpoint, col, row, index);
          break;
        }
        case '*':
          if (nextBox >= o.boxTypes.size()) {
            std::fprintf(stderr, "brakgen: playground art has more weapon boxes than box types\n");
            return false;
          }
          pg.Brick(o.boxTypes[nextBox], col, row);
          // The mirrored box repeats the type of its original, so the pair uses up one entry of
          // boxTypes.
          if (mirrored) pg.Brick(o.boxTypes[nextBox], -col, row);
          ++nextBox;
          break;
        case 'P':
          pg.Character(0, col, row);
          if (mirrored) pg.Character(1, -col, row);
          break;
        // A captive left of every checkpoint would count 0, the value a 'P' gets, so the count is
        // raised to 1.
        case 'R': pg.Character(0, col, row, std::max(1, checkpointsLeftOf(col))); break;
        case 'E': pg.Character(1, col, row, checkpointsLeftOf(col)); break;
        case 'T': pg.Character(1, col, row); break;
        default:
          std::fprintf(stderr, "brakgen: unknown playground art character '%c'\n", c);
          return false;
      }
    }
  }
  // Left-over types fail as well: the number of '*' must match boxTypes exactly.
  if (nextBox != o.boxTypes.size()) {
    std::fprintf(stderr, "brakgen: playground art has fewer weapon boxes than box types\n");
    return false;
  }
  return true;
}

namespace {

void AppendBrickElement(std::string& text, const GenBrick& first, int count) {
  char line[160];
  if (count > 1) {
    std::snprintf(line, sizeof line, "        <hbrickline type=\"%d\" col=\"%d\" row=\"%d\" count=\"%d\" />\n", first.type,
                  first.col, first.row, count);
  } else if (first.type == kCheckpoint) {
    std::snprintf(line, sizeof line, "        <brick type=\"%d\" col=\"%d\" row=\"%d\" checkPointIndex=\"%d\" />\n",
                  first.type, first.col, first.row, first.checkPointIndex);
  } else {
    std::snprintf(line, sizeof line, "        <brick type=\"%d\" col=\"%d\" row=\"%d\" />\n", first.type, first.col,
                  first.row);
  }
  text += line;
}

}  // namespace

std::string PlaygroundText(const GenPlayground& pg) {
  std::vector<GenBrick> bricks = pg.bricks;
  // Runs can only be found once neighbours in a row are adjacent. The stable sort keeps bricks of
  // one cell in the order they were added.
  std::stable_sort(bricks.begin(), bricks.end(), [](const GenBrick& a, const GenBrick& b) {
    return a.row < b.row || (a.row == b.row && a.col < b.col);
  });
  char line[160];
  std::snprintf(line, sizeof line, "<playground version=\"1\" backgrnd=\"%d\" music=\"%d\">\n", pg.backgrnd, pg.music);
  std::string text = line;
  text += "    <bricks>\n";
  for (size_t i = 0; i < bricks.size();) {
    // j ends one past the run. Bricks of one type in columns 4, 5, 6 and 8 of a row become a line
    // of count 3 and a single brick.
    size_t j = i + 1;
    // A run has no place for a checkPointIndex, so checkpoints are never merged.
    if (bricks[i].type != kCheckpoint)
      while (j < bricks.size() && bricks[j].type == bricks[i].type && bricks[j].row == bricks[i].row &&
             bricks[j].col == bricks[j - 1].col + 1)
        ++j;
    AppendBrickElement(text, bricks[i], static_cast<int>(j - i));
    i = j;
  }
  text += "    </bricks>\n";
  text += "    <players>\n";
  for (int side = 0; side < 2; ++side) {
    if (pg.sides[side].empty()) {
      std::snprintf(line, sizeof line, "        <player characterType=\"%d\" name=\"Player%d\" />\n", side, side + 1);
      text += line;
      continue;
    }
    std::snprintf(line, sizeof line, "        <player characterType=\"%d\" name=\"Player%d\">\n", side, side + 1);
    text += line;
    for (const GenCharacter& c : pg.sides[side]) {
      std::snprintf(line, sizeof line, "            <character col=\"%d\" row=\"%d\" checkPointIndex=\"%d\" />\n", c.col,
                    c.row, c.checkPointIndex);
      text += line;
    }
    text += "        </player>\n";
  }
  text += "    </players>\n";
  text += "</playground>\n";
  return text;
}

// Every check comes before the write, so a rejected playground leaves an existing file untouched.
bool WritePlayground(const Context& ctx, const std::string& folder, const std::string& name, const GenPlayground& pg) {
  auto fail = [&](const char* why) {
    std::fprintf(stderr, "brakgen: playground %s/%s: %s\n", folder.c_str(), name.c_str(), why);
    return false;
  };
  if (pg.bricks.empty()) return fail("no bricks");
  if (pg.sides[0].empty() || pg.sides[1].empty()) return fail("a side without characters");
  if (pg.sides[0].size() > 16 || pg.sides[1].size() > 16) return fail("more than 16 characters on a side");
  auto inside = [](int col, int row) {
    return col >= kGridMinCol && col <= kGridMaxCol && row >= kGridMinRow && row <= kGridMaxRow;
  };
  for (const GenBrick& b : pg.bricks)
    if (!inside(b.col, b.row)) return fail("a brick outside the editor's grid");
  for (const auto& side : pg.sides)
    for (const GenCharacter& c : side)
      if (!inside(c.col, c.row)) return fail("a character outside the editor's grid");
  return ctx.WriteFile(folder + "/playground_" + name + ".xml", PlaygroundText(pg));
}

}  // namespace gen
