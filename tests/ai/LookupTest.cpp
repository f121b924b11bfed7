// The brick and character lookups, and the cell index against the plain scan.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Snapshot.h"
#include "ai/AIHelpers.h"
#include "app/Random.h"

using aitest::Snapshot;

TEST(AICell, PositionsRoundToTheNearestCellWithHalvesAwayFromZero) {
  struct Case { float position; int64_t cell; };
  const Case cases[] = {
      {0.0f, 0},    {0.15f, 0},   {0.1601f, 1}, {0.17f, 1},   {0.32f, 1},  {0.47f, 1},
      {0.49f, 2},   {-0.15f, 0},  {-0.1601f, -1}, {-0.17f, -1}, {-0.49f, -2}, {3.2f, 10},
  };
  // A cell is 0.32 m wide and centred on its multiple of 0.32, so cell 0 ends at 0.16: 0.15 / 0.32
  // = 0.47 gives 0, while 0.1601 / 0.32 = 0.5003 gives 1. Negative positions mirror this;
  // truncation would put both -0.15 and -0.17 in cell 0.
  for (const Case& c : cases) EXPECT_EQ(AICellOf(c.position), c.cell) << c.position;
  // Positions no playground reaches lie outside every test area.
  Snapshot s;
  s.Brick(0, 0);
  AIBrickHelper helper(s.info->bricks);
  helper.CalculateBorder();
  // A NaN, an infinity or 1e30 has no int64_t value and casting one is undefined behaviour in C++,
  // so the lookup has to answer for these without depending on the cast.
  for (float far : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), 1e30f, -1e30f})
    EXPECT_EQ(helper.GetBrickTypeByXY(far, 0.0f), kAICellOutside) << far;
}

TEST(AIBrickHelper, TheTestAreaReachesEightCellsBeforeAndTenAfterTheBricks) {
  // The same expectations run with the cell index and with the plain scan, so a change to one that
  // the other does not share fails here.
  for (bool indexed : {true, false}) {
    Snapshot s;
    // The columns 3 and 20 and the rows -4 and 5 are the extremes, which makes the test area
    // columns -5 to 30 and rows -12 to 15, both ends included.
    s.Brick(3, 5, 7).Brick(20, -4, 2).Brick(3, 5, 9);  // the second brick in (3, 5) is never seen
    AIBrickHelper helper(s.info->bricks, indexed);
    helper.CalculateBorder();
    EXPECT_EQ(helper.minCol, 3 - 8);
    EXPECT_EQ(helper.maxCol, 20 + 10);
    EXPECT_EQ(helper.minRow, -4 - 8);
    EXPECT_EQ(helper.maxRow, 5 + 10);
    EXPECT_EQ(helper.GetBrickTypeByColRow(3, 5), 7);
    EXPECT_EQ(helper.GetBrickTypeByColRow(20, -4), 2);
    EXPECT_EQ(helper.GetBrickTypeByColRow(4, 5), kAICellEmpty);
    // The bounds themselves lie inside.
    EXPECT_EQ(helper.GetBrickTypeByColRow(-5, -12), kAICellEmpty);
    EXPECT_EQ(helper.GetBrickTypeByColRow(30, 15), kAICellEmpty);
    EXPECT_EQ(helper.GetBrickTypeByColRow(-6, 0), kAICellOutside);
    EXPECT_EQ(helper.GetBrickTypeByColRow(31, 0), kAICellOutside);
    EXPECT_EQ(helper.GetBrickTypeByColRow(0, -13), kAICellOutside);
    EXPECT_EQ(helper.GetBrickTypeByColRow(0, 16), kAICellOutside);
    // The point is 0.15 m off the brick's centre on both axes and still in its cell: 1.11 / 0.32 =
    // 3.47 rounds to 3 and 1.45 / 0.32 = 4.53 rounds to 5.
    EXPECT_EQ(helper.GetBrickTypeByXY(3 * 0.32f + 0.15f, 5 * 0.32f - 0.15f), 7);
  }
  // Without bricks there are no extremes to build an area from, so even the origin counts as
  // outside rather than empty.
  Snapshot empty;
  AIBrickHelper none(empty.info->bricks);
  none.CalculateBorder();
  EXPECT_EQ(none.GetBrickTypeByColRow(0, 0), kAICellOutside);
  EXPECT_EQ(none.GetBrickTypeByXY(0.0f, 0.0f), kAICellOutside);
}

TEST(AIBrickHelper, TheCellIndexAnswersLikeTheScanOnEveryCell) {
  // The fixed seed draws the same layouts in each run, so a failing round can be repeated.
  Random random(7);
  for (int round = 0; round < 60; ++round) {
    Snapshot s;
    const int count = 1 + random.Choose(80);
    // Every fourth round spreads the bricks far apart, past what a grid may hold.
    const int spread = round % 4 == 3 ? 4000 : 12;
    // With a spread of 12 the coordinates run from -6 to 5, so bricks crowd together; with 4000
    // they run from -2000 to 1999.
    for (int i = 0; i < count; ++i) s.Brick(random.Choose(spread) - spread / 2, random.Choose(spread) - spread / 2, random.Choose(34));
    for (int i = 0; i < count / 3; ++i) {  // bricks sharing a cell with an earlier one
      // Copied, not referenced, because s.Brick adds to the list this element comes from. The list
      // grows as the loop runs, so a cell can collect more than two bricks, and the first must win
      // in both helpers.
      const BrickInfo earlier = s.info->bricks[random.Choose(static_cast<int>(s.info->bricks.size()))];
      s.Brick(earlier.col, earlier.row, random.Choose(34));
    }
    AIBrickHelper indexed(s.info->bricks, true), scanned(s.info->bricks, false);
    indexed.CalculateBorder();
    scanned.CalculateBorder();
    // Fatal, since the loops below take their limits from these bounds.
    ASSERT_EQ(indexed.minCol, scanned.minCol);
    ASSERT_EQ(indexed.maxRow, scanned.maxRow);
    if (spread < 100) {
      // Going two cells past each bound also compares the answers outside the area.
      for (int64_t row = indexed.minRow - 2; row <= indexed.maxRow + 2; ++row)
        for (int64_t col = indexed.minCol - 2; col <= indexed.maxCol + 2; ++col)
          ASSERT_EQ(indexed.GetBrickTypeByColRow(col, row), scanned.GetBrickTypeByColRow(col, row)) << col << "," << row;
    } else {
      // The far-spread area can hold about 16 million cells, so just each brick's cell and its
      // left and right neighbours are compared.
      for (const BrickInfo& b : s.info->bricks)
        for (int d = -1; d <= 1; ++d)
          ASSERT_EQ(indexed.GetBrickTypeByColRow(b.col + d, b.row), scanned.GetBrickTypeByColRow(b.col + d, b.row));
    }
  }
}

TEST(AIBrickHelper, BricksAtTheEndsOfTheIntegerRangeAreFound) {
  Snapshot s;
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  s.Brick(2147483647, 2147483647, 4).Brick(-2147483647 - 1, -2147483647 - 1, 6);
  for (bool indexed : {true, false}) {
    AIBrickHelper helper(s.info->bricks, indexed);
    helper.CalculateBorder();
    // The bound is 2147483657, past the int range, so the borders and the lookup's arguments have
    // to be 64 bits wide.
    EXPECT_EQ(helper.maxCol, int64_t{2147483647} + 10);
    EXPECT_EQ(helper.GetBrickTypeByColRow(2147483647, 2147483647), 4);
    EXPECT_EQ(helper.GetBrickTypeByColRow(-2147483647 - 1, -2147483647 - 1), 6);
    EXPECT_EQ(helper.GetBrickTypeByColRow(0, 0), kAICellEmpty);
    // The margins past the integer range hold nothing (and do not wrap onto the far end).
    EXPECT_EQ(helper.GetBrickTypeByColRow(int64_t{2147483648}, int64_t{2147483648}), kAICellEmpty);
    // Cut to 32 bits, -2147483649 would become 2147483647 and find the brick of type 4; in the
    // check above, 2147483648 would find type 6.
    EXPECT_EQ(helper.GetBrickTypeByColRow(-int64_t{2147483649}, -int64_t{2147483649}), kAICellEmpty);
  }
}

// Here y grows downwards, so the feet have the larger y. The touching area starts at the centre,
// reaches between 0.46 and 0.47 m down and between 0.14 and 0.15 m to either side.
TEST(AICharacterHelper, APointTouchesACharacterFromItsCentreToItsFeet) {
  Snapshot s;
  s.At(0, 1.0f, 2.0f);
  s.At(1, 3.0f, 2.0f);
  AICharacterHelper helper(s.info->players);
  // The answer is the index of the side, not of the character, and -1 when the point touches
  // nobody.
  struct Case { float x, y; int side; };
  const Case cases[] = {
      {1.0f, 2.0f, 0},          // the centre
      {1.0f, 2.46f, 0},         // 0.46 m below it
      {1.0f, 2.47f, -1},
      {1.0f, 1.9f, -1},         // 0.1 m above the centre
      {1.14f, 2.2f, 0},  {0.86f, 2.2f, 0},  {1.15f, 2.2f, -1}, {0.85f, 2.2f, -1},
      {3.0f, 2.3f, 1},   {2.0f, 2.3f, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(helper.GetPlayerIndexByCharacterXY(c.x, c.y, nullptr), c.side) << c.x << "," << c.y;
}

TEST(AICharacterHelper, TheExceptedCharacterAndTheDeadAreSkippedAndSidesAreSearchedInOrder) {
  Snapshot s;
  const int shooter = s.At(0, 1.0f, 2.0f);
  // Only 0.05 m apart, both characters cover the point (1.0, 2.1) used below, so the answer
  // depends on search order and on the exception.
  s.At(1, 1.05f, 2.0f);                     // an opponent in the same spot
  s.At(0, 5.0f, 2.0f, 0.0f);                // dead
  const int sleeper = s.At(0, 7.0f, 2.0f);  // not activated still counts here
  s.Character(0, sleeper).actived = false;
  // Standing on the sleeper's spot, this opponent would turn the last answer into 1 if characters
  // that are not activated were skipped.
  s.At(1, 7.0f, 2.0f);
  AICharacterHelper helper(s.info->players);
  EXPECT_EQ(helper.GetPlayerIndexByCharacterXY(1.0f, 2.1f, nullptr), 0);
  // The exception is one character given by its address, so it has to point into the snapshot the
  // helper searches. With the shooter left out, the search goes on to side 1.
  EXPECT_EQ(helper.GetPlayerIndexByCharacterXY(1.0f, 2.1f, &s.Character(0, shooter)), 1);
  EXPECT_EQ(helper.GetPlayerIndexByCharacterXY(5.0f, 2.1f, nullptr), -1);
  EXPECT_EQ(helper.GetPlayerIndexByCharacterXY(7.0f, 2.1f, nullptr), 0);
}
