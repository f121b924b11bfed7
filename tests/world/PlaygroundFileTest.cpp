// The playground file: reading with every result code, the writer's exact text, round trips
// through the model, hostile texts and the file access around them.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/Scratch.h"
#include "world/PlaygroundManager.h"

namespace {

PlaygroundManager* Manager() { return PlaygroundManager::Instance(); }

// A playground comes back even when the result is a failure: some tests below read its bricks or
// music after a rejected text. Callers must look at the result and not at the pointer.
RCPointer<PlaygroundInfo> Parse(const std::string& text, ParsePlaygroundResult& result,
                                bool forEditor = false) {
  return Manager()->GetPlayground(text, result, forEditor);
}

// A playground text with the given root attributes and body.
std::string Text(const std::string& rootAttributes, const std::string& body) {
  return "<playground " + rootAttributes + ">" + body + "</playground>";
}

// The smallest list of sides that lets a parse end in kParseOk, for tests that are about bricks.
const char kTwoPlayers[] =
    "<players><player characterType=\"0\"><character col=\"1\" row=\"4\" /></player>"
    "<player characterType=\"1\"><character col=\"4\" row=\"4\" /></player></players>";

std::string Bricks(const std::string& elements) { return "<bricks>" + elements + "</bricks>"; }

// Cells are turned into tuples so that lists can be compared directly. They keep the order of the
// playground's own list, which the tests of expansion order rely on.
std::vector<std::tuple<int, int, int, int>> Cells(const PlaygroundInfo& playground) {
  std::vector<std::tuple<int, int, int, int>> cells;
  for (const BrickInfo& b : playground.bricks)
    cells.emplace_back(b.col, b.row, static_cast<int>(b.type), b.checkPointIndex);
  return cells;
}

// Columns 0 to 2 are neighbours of one type and become a line with a count of 3. Column 4 stands
// alone because column 3 is empty. The checkpoint at column 5 is written singly with its index, an
// attribute the plain bricks don't get.
const char kGolden[] =
    "<playground version=\"1\" backgrnd=\"2\" music=\"-1\">\n"
    "    <bricks>\n"
    "        <hbrickline type=\"0\" col=\"0\" row=\"5\" count=\"3\" />\n"
    "        <brick type=\"0\" col=\"4\" row=\"5\" />\n"
    "        <brick type=\"19\" col=\"5\" row=\"5\" checkPointIndex=\"1\" />\n"
    "    </bricks>\n"
    "    <players>\n"
    "        <player characterType=\"0\" name=\"Player1\">\n"
    "            <character col=\"1\" row=\"4\" checkPointIndex=\"0\" />\n"
    "        </player>\n"
    "        <player characterType=\"1\" name=\"Player2\">\n"
    "            <character col=\"4\" row=\"4\" checkPointIndex=\"0\" />\n"
    "        </player>\n"
    "    </players>\n"
    "</playground>\n";

}  // namespace

TEST(PlaygroundWriter, PrintsTheExactTextWithLinesAndSingleCheckpoints) {
  PlaygroundInfo playground;
  playground.backgrnd = 2;
  playground.music = -1;
  // Out of order on purpose: the writer sorts by row, then column.
  for (int col : {4, 2, 0, 1}) playground.bricks.push_back({col, 5, kBrickStonePower1, 0});
  playground.bricks.push_back({5, 5, kBrickCheckpoint, 1});
  for (int side = 0; side < 2; ++side) {
    playground.players.emplace_back(new PlayerInfo());
    // The writer numbers the sides itself and prints Player1 and Player2, so this name must not
    // turn up in the text.
    playground.players.back()->name = "ignored";
    CharacterInfo c;
    c.characterType = 1 - side;  // not written: the side index is
    c.col = side == 0 ? 1 : 4;
    c.row = 4;
    playground.players.back()->characters.push_back(c);
  }
  std::string text;
  ASSERT_TRUE(Manager()->PlaygroundToString(&playground, text));
  EXPECT_EQ(text, kGolden);
  // The writer sorted the playground's own list.
  EXPECT_EQ(playground.bricks[0].col, 0);
  // After sorting the columns are 0, 1, 2, 4 and 5, so index 3 holds column 4. Code that keeps
  // brick indices across a write would find other bricks behind them.
  EXPECT_EQ(playground.bricks[3].col, 4);
}

TEST(PlaygroundWriter, WritesCheckpointsOneByOneAndSharedCellsTwice) {
  PlaygroundInfo playground;
  // These three share a type and a row and would otherwise form a line. A line has no place for a
  // separate index per brick, so merging them would lose 0, 1 and 2.
  for (int col = 0; col < 3; ++col) playground.bricks.push_back({col, 0, kBrickCheckpoint, col});
  playground.bricks.push_back({7, 1, kBrickSteel, 0});
  // Two bricks on one cell must be neither dropped nor counted as a line of two, which would read
  // back as columns 7 and 8.
  playground.bricks.push_back({7, 1, kBrickSteel, 0});
  std::string text;
  Manager()->PlaygroundToString(&playground, text);
  EXPECT_NE(text.find("<brick type=\"19\" col=\"0\" row=\"0\" checkPointIndex=\"0\" />"), std::string::npos);
  EXPECT_NE(text.find("<brick type=\"19\" col=\"1\" row=\"0\" checkPointIndex=\"1\" />"), std::string::npos);
  EXPECT_NE(text.find("<brick type=\"19\" col=\"2\" row=\"0\" checkPointIndex=\"2\" />"), std::string::npos);
  EXPECT_EQ(text.find("hbrickline"), std::string::npos);
  // The second search starts one character after the first match, so it succeeds only if the
  // element is really there twice.
  size_t first = text.find("<brick type=\"3\" col=\"7\" row=\"1\" />");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(text.find("<brick type=\"3\" col=\"7\" row=\"1\" />", first + 1), std::string::npos);
  EXPECT_NE(text.find("<players />"), std::string::npos);
}

TEST(PlaygroundRoundTrip, TheWritersTextReadsBackAndWritesIdentically) {
  ParsePlaygroundResult result;
  // Editor mode is needed for the identical rewrite: it keeps the music at -1, where normal
  // reading would put a random tune in its place and change the text.
  RCPointer<PlaygroundInfo> playground = Parse(kGolden, result, true);
  ASSERT_EQ(result, kParseOk);
  EXPECT_EQ(playground->backgrnd, 2);
  EXPECT_EQ(playground->music, -1);
  ASSERT_EQ(playground->players.size(), 2u);
  EXPECT_EQ(playground->players[1]->name, "Player2");
  // The character elements carry no type; each character takes it over from the side that encloses
  // it.
  EXPECT_EQ(playground->players[1]->characters[0].characterType, 1);
  std::string again;
  Manager()->PlaygroundToString(playground.Get(), again);
  EXPECT_EQ(again, kGolden);

  // Outside the editor a music of -1 becomes a random tune.
  playground = Parse(kGolden, result, false);
  // Only the range can be checked, because the tune is chosen at random from 0 to 3.
  EXPECT_GE(playground->music, 0);
  EXPECT_LE(playground->music, 3);
}

TEST(PlaygroundRoundTrip, LinesAndBoxesComeBackAsTheSameCells) {
  const std::string text = Text("version=\"1\" backgrnd=\"0\" music=\"2\"",
                                Bricks("<hbrickline type=\"3\" col=\"-12\" row=\"6\" count=\"25\" />"
                                       "<vbrickline type=\"3\" col=\"-12\" row=\"-6\" count=\"12\" />"
                                       "<brickbox type=\"1\" col=\"-3\" row=\"0\" cols=\"7\" rows=\"4\" />"
                                       "<brick type=\"19\" col=\"4\" row=\"5\" checkPointIndex=\"0\" />") +
                                    kTwoPlayers);
  ParsePlaygroundResult result;
  RCPointer<PlaygroundInfo> first = Parse(text, result);
  ASSERT_EQ(result, kParseOk);
  // The box is 7 by 4 and hollow: two full rows of 7 and two middle rows with 2 side cells make
  // 18. With 25, 12 and the single checkpoint that is 56 bricks, and none of the shapes overlap.
  ASSERT_EQ(first->bricks.size(), 25u + 12u + (7u * 2 + 2u * 2) + 1u);
  std::string written;
  Manager()->PlaygroundToString(first.Get(), written);
  RCPointer<PlaygroundInfo> second = Parse(written, result);
  ASSERT_EQ(result, kParseOk);
  using CellSet = std::multiset<std::tuple<int, int, int, int>>;
  // The writer sorts the bricks, so the second list may be in another order than the first. A
  // multiset ignores order but still notices a duplicate that was lost or added.
  auto a = Cells(*first), b = Cells(*second);
  EXPECT_EQ(CellSet(a.begin(), a.end()), CellSet(b.begin(), b.end()));
  // A tune within the range survives reading outside the editor; only other values are replaced.
  EXPECT_EQ(second->music, 2);
  EXPECT_EQ(second->backgrnd, 0);
}

// A short text may hold the most bricks a playground can: written out brick by brick, with
// the longest numbers, the text must still read back.
TEST(PlaygroundRoundTrip, TheLargestPlaygroundTheReaderTakesIsWrittenToATextItReadsBack) {
  std::string players = "<players>";
  for (int side = 0; side < 2; ++side) {
    players += "<player characterType=\"" + std::to_string(side) + "\" name=\"x\">";
    // The lowest int takes 11 characters, the most any int needs, so these elements are as long as
    // their numbers can make them.
    for (size_t i = 0; i < kMaxPlaygroundCharacters / 2; ++i)
      players += "<character col=\"-2147483648\" row=\"-2147483648\" checkPointIndex=\"-2147483648\" />";
    players += "</player>";
  }
  players += "</players>";
  // Checkpoints are written one by one with their index, so this short line grows into the longest
  // form a brick can have. Starting at the lowest row and counting upward keeps the row numbers
  // within int.
  const std::string text = Text("version=\"1\"",
                                Bricks("<vbrickline type=\"19\" col=\"-2147483648\" row=\"-2147483648\" count=\"" +
                                       std::to_string(kMaxPlaygroundBricks) + "\" />") +
                                    players);
  ParsePlaygroundResult result;
  RCPointer<PlaygroundInfo> first = Parse(text, result, true);
  ASSERT_EQ(result, kParseOk);
  ASSERT_EQ(first->bricks.size(), kMaxPlaygroundBricks);
  std::string written;
  Manager()->PlaygroundToString(first.Get(), written);
  // Loading refuses a file above this size, so a playground that is written larger could be saved
  // but never opened again.
  EXPECT_LE(written.size(), kMaxPlaygroundTextSize);
  RCPointer<PlaygroundInfo> second = Parse(written, result, true);
  ASSERT_EQ(result, kParseOk);
  // Exactly the maximum number of bricks is still accepted, both from the line and from the
  // separate elements.
  EXPECT_EQ(second->bricks.size(), kMaxPlaygroundBricks);
  EXPECT_EQ(second->players[1]->characters.size(), kMaxPlaygroundCharacters / 2);
}

TEST(PlaygroundReader, GivesEveryResultCode) {
  const std::string brick = Bricks("<brick type=\"0\" col=\"0\" row=\"0\" />");
  // A side counts even when it has no characters, so this is one side and not an empty list.
  const std::string onePlayer = "<players><player characterType=\"0\" /></players>";
  const std::string threePlayers =
      "<players><player characterType=\"0\" /><player characterType=\"1\" />"
      "<player characterType=\"0\" /></players>";
  // The version is read as a leading number: blanks before it and letters after it are ignored, so
  // " 1abc" passes as 1, while "x" gives no number and fails like a missing attribute. The last
  // row joins two lists of one side each; both have characterType 0, so the two sides need not
  // differ.
  struct Case {
    std::string text;
    ParsePlaygroundResult expected;
  } cases[] = {
      {Text("version=\"1\"", brick + kTwoPlayers), kParseOk},
      {Text("version=\" 1abc\"", brick + kTwoPlayers), kParseOk},
      {"", kParseCorrupted},
      {"not xml at all", kParseCorrupted},
      {"<other version=\"1\" />", kParseCorrupted},
      {Text("", brick + kTwoPlayers), kParseVersionMismatch},
      {Text("version=\"2\"", brick + kTwoPlayers), kParseVersionMismatch},
      {Text("version=\"x\"", brick + kTwoPlayers), kParseVersionMismatch},
      {Text("version=\"1\"", kTwoPlayers), kParseNoBricks},
      // No bricks is reported before the wrong number of sides.
      {Text("version=\"1\"", onePlayer), kParseNoBricks},
      {Text("version=\"1\"", brick), kParseNotTwoPlayers},
      {Text("version=\"1\"", brick + onePlayer), kParseNotTwoPlayers},
      {Text("version=\"1\"", brick + threePlayers), kParseNotTwoPlayers},
      // A side whose characterType is not 0 or 1 is skipped with its characters.
      {Text("version=\"1\"", brick +
                                 "<players><player characterType=\"0\" />"
                                 "<player characterType=\"2\"><character col=\"1\" row=\"1\" />"
                                 "</player></players>"),
       kParseNotTwoPlayers},
      // Several lists append.
      {Text("version=\"1\"", brick + onePlayer + onePlayer), kParseOk},
  };
  for (const Case& c : cases) {
    // The result is deliberately without a start value, since each parse has to set it, whichever
    // way it ends.
    ParsePlaygroundResult result;
    Parse(c.text, result);
    EXPECT_EQ(result, c.expected) << c.text;
  }
}

TEST(PlaygroundReader, SkipsBadBricksAndExpandsLinesAndBoxesInOrder) {
  using Cell = std::tuple<int, int, int, int>;
  // The box is listed as top row, bottom row, then the left and right cell of each row between.
  // For 3 by 3 that is 3 + 3 + 2 = 8 cells. A single checkpoint without an index is skipped,
  // although a line of that type is accepted without one.
  struct Case {
    std::string element;
    std::vector<Cell> cells;
  } cases[] = {
      {"<brick type=\"34\" col=\"0\" row=\"0\" />", {}},
      {"<brick type=\"-1\" col=\"0\" row=\"0\" />", {}},
      {"<brick type=\"19\" col=\"0\" row=\"0\" />", {}},
      {"<brick type=\"0\" col=\"x\" row=\"0\" />", {}},
      {"<brick type=\"0\" row=\"0\" />", {}},
      {"<brick type=\"19\" col=\"2\" row=\"3\" checkPointIndex=\"4\" />", {Cell{2, 3, 19, 4}}},
      // checkPointIndex is not read for other types.
      {"<brick type=\"7\" col=\"2\" row=\"3\" checkPointIndex=\"4\" />", {Cell{2, 3, 7, 0}}},
      {"<brick type=\" 12zz\" col=\"2\" row=\"3\" />", {Cell{2, 3, 12, 0}}},
      {"<hbrickline type=\"1\" col=\"2\" row=\"3\" count=\"3\" />",
       {Cell{2, 3, 1, 0}, Cell{3, 3, 1, 0}, Cell{4, 3, 1, 0}}},
      {"<vbrickline type=\"1\" col=\"2\" row=\"3\" count=\"2\" />", {Cell{2, 3, 1, 0}, Cell{2, 4, 1, 0}}},
      {"<hbrickline type=\"1\" col=\"2\" row=\"3\" count=\"0\" />", {}},
      {"<hbrickline type=\"1\" col=\"2\" row=\"3\" count=\"-5\" />", {}},
      {"<hbrickline type=\"1\" col=\"2\" row=\"3\" />", {}},
      {"<brickbox type=\"2\" col=\"0\" row=\"0\" cols=\"3\" rows=\"3\" />",
       {Cell{0, 0, 2, 0}, Cell{1, 0, 2, 0}, Cell{2, 0, 2, 0}, Cell{0, 2, 2, 0}, Cell{1, 2, 2, 0},
        Cell{2, 2, 2, 0}, Cell{0, 1, 2, 0}, Cell{2, 1, 2, 0}}},
      // One row: the row is listed twice. Two rows: no side cells.
      {"<brickbox type=\"2\" col=\"0\" row=\"0\" cols=\"2\" rows=\"1\" />",
       {Cell{0, 0, 2, 0}, Cell{1, 0, 2, 0}, Cell{0, 0, 2, 0}, Cell{1, 0, 2, 0}}},
      {"<brickbox type=\"2\" col=\"0\" row=\"0\" cols=\"2\" rows=\"2\" />",
       {Cell{0, 0, 2, 0}, Cell{1, 0, 2, 0}, Cell{0, 1, 2, 0}, Cell{1, 1, 2, 0}}},
      // One column: each side cell is listed twice.
      {"<brickbox type=\"2\" col=\"5\" row=\"0\" cols=\"1\" rows=\"3\" />",
       {Cell{5, 0, 2, 0}, Cell{5, 2, 2, 0}, Cell{5, 1, 2, 0}, Cell{5, 1, 2, 0}}},
      {"<unknown type=\"2\" col=\"5\" row=\"0\" />", {}},
  };
  for (const Case& c : cases) {
    // A second good brick keeps the result away from kParseNoBricks.
    const std::string text =
        Text("version=\"1\"", Bricks(c.element + "<brick type=\"0\" col=\"99\" row=\"99\" />") +
                                  kTwoPlayers);
    ParsePlaygroundResult result;
    RCPointer<PlaygroundInfo> playground = Parse(text, result);
    // A bad element costs only itself; the rest of the playground is still read and the result
    // stays kParseOk.
    EXPECT_EQ(result, kParseOk) << c.element;
    std::vector<Cell> cells = Cells(*playground);
    // Taking the last element from an empty vector is undefined behaviour, so the test has to stop
    // here if nothing was read.
    ASSERT_FALSE(cells.empty());
    // The extra brick at 99, 99 was written after the tested element and elements are read in
    // order, so it is the last one in the list.
    cells.pop_back();
    EXPECT_EQ(cells, c.cells) << c.element;
  }
}

TEST(PlaygroundReader, ReadsSidesAndChoosesRandomLooksWithinRange) {
  // Three character elements give two characters. The one without a column is dropped and the next
  // moves up, which is why index 1 below holds column 4.
  const std::string sides =
      "<players><player characterType=\"1\" name=\"Red\">"
      "<character col=\"3\" row=\"-2\" checkPointIndex=\"2\" />"
      "<character row=\"1\" />"  // no col: skipped
      "<character col=\"4\" row=\"-2\" />"
      "</player><player characterType=\"0\" /></players>";
  // Too high, -1 and missing lead to the same outcome outside the editor: a random value from 0 to
  // 3 for both background and music.
  for (const char* look : {"backgrnd=\"7\" music=\"9\"", "backgrnd=\"-1\" music=\"-1\"", ""}) {
    ParsePlaygroundResult result;
    RCPointer<PlaygroundInfo> p = Parse(
        Text(std::string("version=\"1\" ") + look, Bricks("<brick type=\"0\" col=\"0\" row=\"0\" />") + sides),
        result, false);
    ASSERT_EQ(result, kParseOk);
    EXPECT_GE(p->backgrnd, 0);
    EXPECT_LE(p->backgrnd, 3);
    EXPECT_GE(p->music, 0);
    EXPECT_LE(p->music, 3);
    ASSERT_EQ(p->players.size(), 2u);
    EXPECT_EQ(p->players[0]->name, "Red");
    ASSERT_EQ(p->players[0]->characters.size(), 2u);
    EXPECT_EQ(p->players[0]->characters[0].characterType, 1);
    EXPECT_EQ(p->players[0]->characters[0].checkPointIndex, 2);
    EXPECT_EQ(p->players[0]->characters[1].col, 4);
    EXPECT_EQ(p->players[0]->characters[1].checkPointIndex, 0);
    // A missing name is left empty; the reader does not make up Player1 or Player2 as the writer
    // does.
    EXPECT_EQ(p->players[1]->name, "");
    EXPECT_TRUE(p->players[1]->characters.empty());
  }
  // A missing music is random also in the editor; -1 is kept only there.
  ParsePlaygroundResult result;
  // There are no sides in this text, so it does not parse as complete, but the root attributes are
  // already read and the playground can still be examined.
  RCPointer<PlaygroundInfo> p =
      Parse(Text("version=\"1\"", Bricks("<brick type=\"0\" col=\"0\" row=\"0\" />")), result, true);
  EXPECT_GE(p->music, 0);
}

TEST(PlaygroundReader, RejectsHostileTextsWithoutCrashing) {
  const std::string good = kGolden;
  // Every truncation of a good file is rejected, none crashes.
  for (size_t n = 0; n + 2 < good.size(); ++n) {
    // The longest prefix tried lacks the last three characters of the text. Dropping just the
    // final newline would leave a complete document, which would rightly be accepted.
    ParsePlaygroundResult result;
    Parse(good.substr(0, n), result, true);
    EXPECT_NE(result, kParseOk) << n;
  }
  // Counts and cells out of range make the whole text corrupted, unlike bad types, which are just
  // skipped. The box would hold about 400 million cells even though it is hollow, and the long
  // count does not fit into 64 bits. At column 2147483647 a count of 2 is enough, as the second
  // cell would be one past the largest int. The text with a zero byte needs its explicit length,
  // or the string would end at the zero before the reader sees it.
  struct Case {
    std::string text;
    ParsePlaygroundResult expected;
  } cases[] = {
      // Counts that would fill memory.
      {Text("version=\"1\"", Bricks("<hbrickline type=\"0\" col=\"0\" row=\"0\" count=\"2000000000\" />") +
                                 kTwoPlayers),
       kParseCorrupted},
      {Text("version=\"1\"", Bricks("<brickbox type=\"0\" col=\"0\" row=\"0\" cols=\"99999999\" rows=\"99999999\" />") +
                                 kTwoPlayers),
       kParseCorrupted},
      {Text("version=\"1\"", Bricks("<vbrickline type=\"0\" col=\"0\" row=\"0\" count=\"99999999999999999999\" />") +
                                 kTwoPlayers),
       kParseCorrupted},
      // Cells beyond the range of numbers.
      {Text("version=\"1\"", Bricks("<hbrickline type=\"0\" col=\"2147483647\" row=\"0\" count=\"2\" />") +
                                 kTwoPlayers),
       kParseCorrupted},
      // Deep nesting that would run the XML parser off the stack.
      {std::string(200000, '<'), kParseCorrupted},
      {[] {
         std::string s;
         // Unlike the run of opening brackets above, these are proper tags, so a parser would
         // really go 100000 levels deep.
         for (int i = 0; i < 100000; ++i) s += "<a>";
         return s;
       }(),
       kParseCorrupted},
      // Text after a zero byte is not read.
      {std::string("<playground version=\"1\" />\0<x>", 31), kParseNoBricks},
      // Bad types everywhere: all skipped.
      {Text("version=\"1\"", Bricks("<brick type=\"nine\" col=\"0\" row=\"0\" /><hbrickline type=\"99\" col=\"0\" row=\"0\" count=\"5\" />") +
                                 "<players><player characterType=\"zero\" /></players>"),
       kParseNoBricks},
  };
  for (const Case& c : cases) {
    ParsePlaygroundResult result;
    RCPointer<PlaygroundInfo> p = Parse(c.text, result);
    // The message shows just the first 120 characters, as some of these texts are hundreds of
    // thousands long.
    EXPECT_EQ(result, c.expected) << c.text.substr(0, 120);
    // The limit on bricks holds for rejected texts as well, so a failed parse must not leave a
    // huge list behind.
    EXPECT_LE(p->bricks.size(), kMaxPlaygroundBricks);
  }
  // Too many characters in all.
  std::string many = "<players><player characterType=\"0\">";
  // The loop includes its bound and so adds one character more than allowed. They all stand in one
  // side because the limit is for the playground as a whole.
  for (size_t i = 0; i <= kMaxPlaygroundCharacters; ++i) many += "<character col=\"0\" row=\"0\" />";
  many += "</player></players>";
  ParsePlaygroundResult result;
  Parse(Text("version=\"1\"", Bricks("<brick type=\"0\" col=\"0\" row=\"0\" />") + many), result);
  // There is just one side here, so the excess of characters has to be reported before the wrong
  // number of sides.
  EXPECT_EQ(result, kParseCorrupted);
}

TEST(PlaygroundFiles, OnlySafePlaygroundFileNamesAreWrittenOrRead) {
  testsupport::ScratchDir scratch;
  // Saving does not create folders, so this file is here to make custom exist. Without it the good
  // names would fail too.
  scratch.Write("custom/keep.txt", "");
  // A name may have 79 characters between prefix and extension, which makes 94 in all, and 80 is
  // refused. Single dots are fine but two in a row are not. The name with the zero byte has 18
  // characters, yet c_str lets the callee see just the part before the zero, which lacks the
  // extension.
  struct Case {
    std::string file;
    bool safe;
  } cases[] = {
      {"playground_Level 01.xml", true},
      {"playground_a-b_c.d.xml", true},
      {"playground_" + std::string(79, 'x') + ".xml", true},
      {"playground_" + std::string(80, 'x') + ".xml", false},
      {"playground_.xml", false},
      {"playground_../x.xml", false},
      {"playground_a..b.xml", false},
      {"playground_a/b.xml", false},
      {"playground_a\\b.xml", false},
      {"playground_caf\xc3\xa9.xml", false},
      {std::string("playground_a\0b.xml", 18), false},
      {"level.xml", false},
      {"playground_a.txt", false},
  };
  for (const Case& c : cases) {
    // Saving comes first so that loading an accepted name finds a file.
    EXPECT_EQ(Manager()->SavePlaygroundFile("x", c.file.c_str(), "custom"), c.safe) << c.file;
    std::string text;
    EXPECT_EQ(Manager()->LoadPlaygroundFile(text, c.file.c_str(), "custom"), c.safe) << c.file;
  }
}

TEST(PlaygroundFiles, SaveWritesWholeFilesAndReportsFailure) {
  testsupport::ScratchDir scratch;
  scratch.Write("custom/keep.txt", "");
  PlaygroundManager* m = Manager();
  EXPECT_TRUE(m->SavePlaygroundFile(kGolden, "playground_One.xml", "custom"));
  EXPECT_EQ(scratch.Read("custom/playground_One.xml"), kGolden);
  // The text goes to a temporary file beside the target and is then renamed, so a finished save
  // must leave no temporary file.
  EXPECT_FALSE(scratch.Exists("custom/playground_One.xml.tmp"));
  // Overwriting replaces the whole file.
  EXPECT_TRUE(m->SavePlaygroundFile("short", "playground_One.xml", "custom"));
  // The new text is much shorter than the old one, so a remainder of the old file would show up
  // here.
  EXPECT_EQ(scratch.Read("custom/playground_One.xml"), "short");
  // A folder that does not exist, and names that would leave the folder, are failures.
  EXPECT_FALSE(m->SavePlaygroundFile(kGolden, "playground_One.xml", "missing"));
  EXPECT_FALSE(m->SavePlaygroundFile(kGolden, "playground_../../x.xml", "custom"));
  // Two steps up from custom would lead out of the folder; the false result alone would not prove
  // that nothing was written there.
  EXPECT_FALSE(scratch.Exists("x.xml"));
  // The old file survives a failed write: a folder in the way of the rename.
  scratch.Write("custom/playground_Two.xml/inside", "");
  // A folder that is not empty now bears the name of the target, so the temporary file can be
  // written but the rename has to fail.
  EXPECT_FALSE(m->SavePlaygroundFile(kGolden, "playground_Two.xml", "custom"));
  // A failed rename has to clean up after itself, or temporary files would pile up in the folder.
  EXPECT_FALSE(scratch.Exists("custom/playground_Two.xml.tmp"));
}

TEST(PlaygroundFiles, LoadReadsUpToTheFirstZeroAndRefusesWhatItCannotTrust) {
  testsupport::ScratchDir scratch;
  // The length of 7 is given so that the zero byte and the text after it reach the file; a plain
  // literal would end at abc.
  scratch.Write("res/playground_A.xml", std::string("abc\0def", 7));
  scratch.Write("playground_B.xml", "whole");
  // One byte over the limit, the smallest size that has to be refused.
  scratch.Write("res/playground_Big.xml", std::string(kMaxPlaygroundTextSize + 1, ' '));
  PlaygroundManager* m = Manager();
  // The old content shows whether a load replaces the string or appends to it.
  std::string text = "old";
  EXPECT_TRUE(m->LoadPlaygroundFile(text, "playground_A.xml", "res"));
  EXPECT_EQ(text, "abc");
  // A null folder is allowed and means that the file name is used without one.
  EXPECT_TRUE(m->LoadPlaygroundFile(text, "playground_B.xml", nullptr));
  EXPECT_EQ(text, "whole");
  EXPECT_FALSE(m->LoadPlaygroundFile(text, "playground_None.xml", "res"));
  // A failed load empties the string instead of leaving the previous playground in it, so a caller
  // that overlooks the result does not go on with old text.
  EXPECT_EQ(text, "");
  EXPECT_FALSE(m->LoadPlaygroundFile(text, "playground_Big.xml", "res"));
  EXPECT_FALSE(m->LoadPlaygroundFile(text, "playground_../res/playground_A.xml", "res"));
}
