// The set-up of a match from its playground: border and world box, sides and their facing,
// interior steel, check points, weapon boxes, who controls each side; a playground that does
// not parse builds nothing; every built-in playground sets up for its game type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "app/FileManager.h"
#include "app/Parameter.h"
#include "weapons/BulletBase.h"
#include "world/PhysicalObject.h"

namespace matchtest {
namespace {

// Counts what the process-wide manager holds, so tests compare it with a count taken earlier
// instead of expecting a fixed number.
size_t RegisteredObjects() { return PhysicalObjectManager::Instance()->GetObjects().size(); }

// A created match that nobody loads a playground for: the test builds one itself.
class SetupTest : public ::testing::Test {
 protected:
  // The empty name leaves the world unbuilt until Build. On a second call the new run is
  // constructed before the assignment destroys the old one, so pointers and references taken from
  // the earlier match are dead afterwards.
  void Make(GameType type) { mRun = std::make_unique<MatchRun>(type, ""); }
  GameStatePrototype& Match() { return mRun->Match(); }
  const PlaygroundWorld& World() { return mRun->Match().GetPlayground(); }
  // Feeds the fixture's XML straight to the parser, past the match manager. It may be called
  // repeatedly on one match; each build replaces the world before it.
  ParsePlaygroundResult Build(const Fixture& fixture) { return Match().ParsePlayground(fixture.Xml()); }

  // Declared before mRun so that it is destroyed after it: the data outlives the match.
  MatchData mData;
  std::unique_ptr<MatchRun> mRun;
};

// Two invisible bricks give the border only when they differ in both row and column; then it runs
// along their inner edges. Otherwise it is the outer edge of all the bricks. The world box lies 16
// m beyond the border, and reaches at least 16 m from the origin on each side.
TEST_F(SetupTest, TheBorderComesFromTwoCornerBricksElseFromAllBricksAndTheWorldBoxIsAtLeast32MetresEachWay) {
  struct Case {
    const char* what;
    Fixture fixture;
    float left, right, top, bottom;              // border, pixels
    // 100 pixels make a metre, and y grows downwards, so lowerY is the top of the world.
    float lowerX, upperX, lowerY, upperY;        // world box, metres
  };
  // Bricks are 32 pixels wide and placed by their centre. First case: left is -30 * 32 + 16 =
  // -944, and the world starts at -9.44 - 16 = -25.44. Second case: left is -30 * 32 - 16 = -976;
  // the top at 144 would give 1.44 - 16 = -14.56, so the 16 m minimum takes over and lowerY is
  // -16.
  const Case cases[] = {
      {"corners in different rows and columns", Floor().Brick(-30, -5, kBrickInvisible).Brick(30, 12, kBrickInvisible),
       -944, 944, -144, 368, -25.44f, 25.44f, -17.44f, 19.68f},
      {"corners in one row", Floor().Brick(-30, 5, kBrickInvisible).Brick(30, 5, kBrickInvisible), -976, 976, 144,
       176, -25.76f, 25.76f, -16.0f, 17.76f},
      {"no corners, a small playground", Floor(), -336, 336, 144, 176, -19.36f, 19.36f, -16.0f, 17.76f},
  };
  Make(kGame1PVs2P);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Build(c.fixture), kParseOk);
    EXPECT_FLOAT_EQ(World().mPlaygroundLeft, c.left);
    EXPECT_FLOAT_EQ(World().mPlaygroundRight, c.right);
    EXPECT_FLOAT_EQ(World().mPlaygroundTop, c.top);
    EXPECT_FLOAT_EQ(World().mPlaygroundBottom, c.bottom);
    EXPECT_NEAR(World().mWorldLowerX, c.lowerX, 1e-4f);
    EXPECT_NEAR(World().mWorldUpperX, c.upperX, 1e-4f);
    EXPECT_NEAR(World().mWorldLowerY, c.lowerY, 1e-4f);
    EXPECT_NEAR(World().mWorldUpperY, c.upperY, 1e-4f);
    // Just inside the lower left corner, then just past one limit at a time with the other
    // coordinate well within, so each failure points to one side of the box.
    EXPECT_FALSE(Match().OutOfBoundary(c.lowerX + 0.001f, c.upperY - 0.001f));
    EXPECT_TRUE(Match().OutOfBoundary(c.lowerX - 0.01f, 0.0f));
    EXPECT_TRUE(Match().OutOfBoundary(0.0f, c.upperY + 0.01f));
    // Comparisons with NaN are false, so a plain test for below or above the limits would take NaN
    // as inside. It has to count as outside.
    EXPECT_TRUE(Match().OutOfBoundary(NAN, 0.0f));
    // The corners only marked the border.
    for (const auto& brick : World().mBricks) EXPECT_NE(brick->GetType(), kBrickInvisible);
  }
}

// Facing depends on the column alone, not on the side: side 0 stands at -9, -5 and 0, side 1 at 5
// and 9. A character faces left only when it is strictly right of the middle.
TEST_F(SetupTest, CharactersFaceTheMiddleOfTheBorderAndOneOnTheMiddleFacesRight) {
  Make(kGame1PVs2P);
  Fixture f = Floor();
  f.Character(0, 0, 4).Character(1, 9, 4).Character(0, -9, 4);
  ASSERT_EQ(Build(f), kParseOk);
  // Keyed by column, so the order in which a side holds its characters does not matter.
  std::map<int, bool> facingLeftByCol;
  for (int side = 0; side < 2; ++side) {
    Player* player = World().GetPlayer(side);
    for (int i = 0; i < player->GetCharacterCount(); ++i) {
      Character* c = player->GetCharacter(i);
      facingLeftByCol[static_cast<int>(c->GetSpawnX() / 32)] = c->IsFacingLeft();
      EXPECT_EQ(c->GetTargetX() < 0.0f, c->IsFacingLeft()) << "the aim points the way the character faces";
    }
  }
  // Five entries for three added characters: the floor fixture brings its own at columns -5 and 5.
  EXPECT_EQ(facingLeftByCol, (std::map<int, bool>{{-9, false}, {-5, false}, {0, false}, {5, true}, {9, true}}));
}

// A steel brick with steel on all four sides is interior: it leaves the live bricks and becomes a
// picture without a body. One head can stand for a whole rectangle of them; bricks that no large
// picture covers stay singles.
TEST_F(SetupTest, InteriorSteelIsMergedIntoLargePictures) {
  struct Case {
    const char* what;
    int width, height;           // of a solid block of steel
    // A set, because some sizes have two pictures and the build may choose either.
    std::set<int> pictures;      // the heads' possible pictures
    size_t heads, singles;
  };
  // In the last case the inside is 4 x 1: one head and one single account for four bricks, so the
  // head covers three.
  const Case cases[] = {
      {"7 x 7: a 5 x 5 inside", 7, 7, {11}, 1, 0},
      {"7 x 5: a 5 x 3 inside", 7, 5, {13}, 1, 0},
      {"5 x 4: a 3 x 2 inside", 5, 4, {7, 8}, 1, 0},
      {"6 x 3: a 4 x 1 inside", 6, 3, {9, 10}, 1, 1},
  };
  Make(kGame1PVs2P);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f = Floor();
    f.Block(-3, -2, c.width, c.height, kBrickSteel);
    ASSERT_EQ(Build(f), kParseOk);
    size_t heads = 0, singles = 0;
    for (const auto& brick : World().mDummyBricks) {
      EXPECT_EQ(brick->GetType(), kBrickSteel);
      EXPECT_EQ(brick->GetBody(), nullptr) << "the inside of a wall has no body";
      if (brick->IsLargeDummy()) {
        ++heads;
        EXPECT_EQ(c.pictures.count(brick->GetVariant()), 1u) << brick->GetVariant();
      } else {
        ++singles;
      }
    }
    EXPECT_EQ(heads, c.heads);
    EXPECT_EQ(singles, c.singles);
    // The outline stays live, each of its bricks with a body.
    size_t outline = 0;
    for (const auto& brick : World().mBricks) outline += brick->GetType() == kBrickSteel && brick->GetBody();
    // Top and bottom rows in full, plus the two side columns without their corners. For 7 x 7 that
    // is 14 + 10 = 24, which is 49 less the 25 inside.
    EXPECT_EQ(outline, static_cast<size_t>(2 * c.width + 2 * (c.height - 2)));
  }
}

// A check point has no body; it is reached by position, inside a column one brick wide that rises
// from it until steel stops it.
TEST_F(SetupTest, CheckPointsAreReachedInTheirOrderWithCatchColumnsBetweenSteel) {
  Make(kGameArcade);
  Fixture f = Floor();
  // The last argument is the check point's index. They are added as 3, 1, 2 so that only sorting
  // by index can give the expected order.
  f.Brick(4, 4, kBrickCheckpoint, 3).Brick(-2, 4, kBrickCheckpoint, 1).Brick(1, 4, kBrickCheckpoint, 2);
  f.Brick(1, 1, kBrickSteel);  // the second check point's column ends below this steel
  ASSERT_EQ(Build(f), kParseOk);
  const auto& checkPoints = World().mCheckPoints;
  ASSERT_EQ(checkPoints.size(), 3u);
  EXPECT_EQ(checkPoints[0]->GetCheckPointIndex(), 1);
  EXPECT_EQ(checkPoints[1]->GetCheckPointIndex(), 2);
  EXPECT_EQ(checkPoints[2]->GetCheckPointIndex(), 3);
  for (const auto& cp : checkPoints) EXPECT_EQ(cp->GetBody(), nullptr);
  // Column of 0.32 m around the check point's centre; up to the steel, else up to row -20.
  EXPECT_TRUE(checkPoints[1]->IsInCheckPoint(0.32f + 0.15f, 2 * 0.32f - 0.15f));
  // The centre of the steel itself at row 1. That brick spans y 0.16 to 0.48, so the point checked
  // before, at 0.64 - 0.15 = 0.49, lies just beneath it. The next check steps 0.17 sideways, past
  // the half width of 0.16.
  EXPECT_FALSE(checkPoints[1]->IsInCheckPoint(0.32f, 0.32f));
  EXPECT_FALSE(checkPoints[1]->IsInCheckPoint(0.32f + 0.17f, 4 * 0.32f));
  EXPECT_TRUE(checkPoints[0]->IsInCheckPoint(-2 * 0.32f, -19 * 0.32f));
  EXPECT_EQ(Match().GetCurrentCheckPointIndex(), 0);
}

// The same fixture is built for two game types. In the arcade a weapon box in the file becomes a
// bullet, preceded by a table bullet unless it is in the last row; against the computer it becomes
// nothing.
TEST_F(SetupTest, AnArcadeMatchStandsItsWeaponBoxesOnTablesExceptInTheLastRowAndOthersDropThem) {
  Fixture f = Floor();
  f.Brick(-3, 4, kBrickWeaponBoxFirst).Brick(3, 20, kBrickWeaponBoxFirst + 2);
  for (GameType type : {kGameArcade, kGame1PVsCpu}) {
    SCOPED_TRACE(type);
    Make(type);
    ASSERT_EQ(Build(f), kParseOk);
    std::vector<std::pair<int, b2Vec2>> made;
    for (BulletBase* bullet : Match().GetBullets()) made.push_back({bullet->GetBulletType(), bullet->GetPosition()});
    // Brick and bullet types share the weapon box numbers, so the bullet test works on a brick's
    // type. A box must not stay behind as a brick in either game type.
    for (const auto& brick : World().mBricks) EXPECT_FALSE(IsWeaponBoxBullet(brick->GetType()));
    if (type != kGameArcade) {
      EXPECT_TRUE(made.empty());
      continue;
    }
    // Two boxes but one table, in the order they were made: table, its box, then the box without a
    // table.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].first, kBulletWeaponBoxTable);
    EXPECT_NEAR(made[0].second.x, -3 * 0.32f, 0.01f);
    EXPECT_EQ(made[1].first, kBulletWeaponBox20);
    // Minus, because y grows downwards: the box is 0.3 m above its table.
    EXPECT_NEAR(made[1].second.y, made[0].second.y - 0.3f, 0.01f) << "the box stands on its table";
    EXPECT_EQ(made[2].first, kBulletWeaponBox22) << "no table in the last row";
    EXPECT_NEAR(made[2].second.y, 20 * 0.32f, 0.01f);
    EXPECT_TRUE(Match().NeedToGetWeaponBox(kWeaponGrenade));
    EXPECT_TRUE(Match().NeedToGetWeaponBox(kWeaponCannon));
    EXPECT_FALSE(Match().NeedToGetWeaponBox(kWeaponGun));
  }
}

TEST_F(SetupTest, EachGameTypeGivesItsSidesTheirControllersAndMoney) {
  // Read from the parameters, so the table below follows a changed setting. Only the trainee's 999
  // is fixed.
  const int money = static_cast<int>(Parameter::Instance()->mInitMoneyForPlayer);
  struct Case {
    GameType type;
    PlayerType first, second;
    int firstMoney, secondMoney;
  };
  const Case cases[] = {
      {kGameTrainingGrenade, kPlayerTrainee, kPlayerRemote, 999, money},
      {kGameTrainingBanana, kPlayerTrainee, kPlayerRemote, 999, money},
      {kGameArcade, kPlayerLocal, kPlayerComputer, money, money},
      {kGameCpuVsCpu, kPlayerComputer, kPlayerComputer, money, money},
      {kGame1PVsCpu, kPlayerLocal, kPlayerComputer, money, money},
      {kGame1PVs2P, kPlayerLocal, kPlayerLocal, money, money},
      {kGameNetworkServer, kPlayerLocal, kPlayerRemote, money, money},
      // A joiner keeps what it has until the host's types come.
      {kGameNetworkClient, kPlayerLocal, kPlayerLocal, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Make(c.type);
    Fixture f = Floor();
    f.Character(0, -6, 4);
    ASSERT_EQ(Build(f), kParseOk);
    EXPECT_EQ(World().GetPlayer(0)->GetType(), c.first);
    EXPECT_EQ(World().GetPlayer(1)->GetType(), c.second);
    EXPECT_EQ(World().GetPlayer(0)->GetMoney(), c.firstMoney);
    EXPECT_EQ(World().GetPlayer(1)->GetMoney(), c.secondMoney);
    // Two heroes: the floor fixture's own on side 0 and the one added at column -6. The value
    // stays -1 when the menu is told nothing.
    EXPECT_EQ(mRun->Menu().mCharacterCount, c.type == kGameArcade ? 2 : -1) << "the arcade's hero count";
  }
}

// A list is accepted whole or not at all: exactly two entries, one local and one remote, in either
// order. Anything else ends the set-up with a message and leaves both sides as they were.
TEST_F(SetupTest, AJoinerTakesTheHostsTypesOnlyWhenTheyAreALocalAndARemoteSide) {
  Make(kGameNetworkClient);
  ASSERT_EQ(Build(Floor()), kParseOk);
  // Taken as sent, without swapping. The swap is the sender's work: GetPlayerTypeForRemote below
  // turns this machine's remote and local into the peer's local and remote. Swapping at both ends
  // would leave both machines playing the same side.
  Match().AssignPlayerTypeByRemote({kPlayerRemote, kPlayerLocal});
  EXPECT_EQ(World().GetPlayer(0)->GetType(), kPlayerRemote);
  EXPECT_EQ(World().GetPlayer(1)->GetType(), kPlayerLocal);
  std::vector<uint16_t> forPeer;
  Match().GetPlayerTypeForRemote(forPeer);
  EXPECT_EQ(forPeer, (std::vector<uint16_t>{kPlayerLocal, kPlayerRemote}));

  // Too short, too long, a computer side, and a number that is no player type.
  const std::vector<std::vector<uint16_t>> refused = {{kPlayerLocal}, {kPlayerLocal, kPlayerRemote, kPlayerLocal},
                                                      {kPlayerComputer, kPlayerLocal}, {kPlayerLocal, 77}};
  for (const auto& types : refused) {
    // A fresh match for each list, since a refusal leaves the set-up idle.
    Make(kGameNetworkClient);
    ASSERT_EQ(Build(Floor()), kParseOk);
    Match().AssignPlayerTypeByRemote(types);
    EXPECT_EQ(mRun->Menu().mShown.back(), "Game not started\nPlease try again");
    EXPECT_EQ(mRun->State(), kSetupIdle) << "the set-up ends";
    EXPECT_EQ(World().GetPlayer(0)->GetType(), kPlayerLocal) << "nothing taken";
    EXPECT_EQ(World().GetPlayer(1)->GetType(), kPlayerLocal);
  }
}

TEST_F(SetupTest, ASideTakesSixteenCharactersAndTheSeventeenthIsNotKept) {
  Make(kGame1PVs2P);
  Fixture f = Floor();
  // With the floor fixture's own character this makes seventeen on side 0. The columns repeat
  // after eight, so characters may share a place.
  for (int i = 0; i < 16; ++i) f.Character(0, -10 + i % 8, 4);
  const size_t before = RegisteredObjects();
  ASSERT_EQ(Build(f), kParseOk);
  EXPECT_EQ(World().GetPlayer(0)->GetCharacterCount(), Player::kMaxCharacters);
  // 21 bricks, 16 characters on one side and 1 on the other; the refused one is gone.
  EXPECT_EQ(RegisteredObjects(), before + 21 + 16 + 1);
}

// One match takes all the bad texts in turn, so a failed parse must also leave nothing that the
// next one would trip over.
TEST_F(SetupTest, APlaygroundThatDoesNotParseBuildsNothing) {
  struct Case {
    const char* what;
    std::string text;
    ParsePlaygroundResult result;
  };
  Fixture oneSide;
  oneSide.Row(0, 5, 3, kBrickStonePower1).Character(0, 1, 4);
  std::string oneSideXml = oneSide.Xml();
  // Cuts the second side's element, up to the closing tag of the list. The text searched for must
  // match what the fixture writes: when it is not found, erase throws out_of_range.
  oneSideXml.erase(oneSideXml.find("<player characterType=\"1\""), oneSideXml.find("</players>") - oneSideXml.find("<player characterType=\"1\""));
  // The cases also fix the order of the checks. The text with another version has no players
  // either, yet reports its version; the one without bricks has no sides either, yet reports the
  // bricks.
  const Case cases[] = {
      {"not XML", "<playground version=", kParseCorrupted},
      {"empty", "", kParseCorrupted},
      {"another version", "<playground version=\"2\"><bricks><brick type=\"0\" col=\"0\" row=\"0\"/></bricks></playground>",
       kParseVersionMismatch},
      {"no bricks", "<playground version=\"1\"><bricks/><players/></playground>", kParseNoBricks},
      {"one side", oneSideXml, kParseNotTwoPlayers},
  };
  Make(kGame1PVs2P);
  const size_t before = RegisteredObjects();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Match().ParsePlayground(c.text), c.result);
    EXPECT_FALSE(World().IsBuilt());
    EXPECT_EQ(Match().mWorld, nullptr);
    EXPECT_EQ(World().PlayerCount(), 0);
    EXPECT_TRUE(Match().GetBullets().empty());
    EXPECT_EQ(RegisteredObjects(), before);
  }
}

// The count after the second build equals the count after the first, so the old world's objects
// have left the manager.
TEST_F(SetupTest, BuildingAgainReplacesTheFirstWorldWhole) {
  Make(kGameArcade);
  Fixture f = Floor();
  f.Brick(0, 4, kBrickWeaponBoxFirst + 1);
  const size_t before = RegisteredObjects();
  ASSERT_EQ(Build(f), kParseOk);
  const size_t once = RegisteredObjects();
  ASSERT_EQ(Build(f), kParseOk);
  EXPECT_EQ(RegisteredObjects(), once);
  // One box and its table; four would mean that the first build's bullets were still there.
  EXPECT_EQ(Match().GetBullets().size(), 2u);
  mRun.reset();
  EXPECT_EQ(RegisteredObjects(), before) << "destroying the match leaves nothing of it registered";
}

// ---- Every built-in playground ----

struct BuiltInKind {
  const char* folder;
  GameType type;
};
// Pairs each folder with the game type its playgrounds are built for. The two tests below run over
// this table, so a new folder is covered once it has an entry here.
const BuiltInKind kBuiltIn[] = {
    {"training_playground_grenade", kGameTrainingGrenade}, {"training_playground_cannon", kGameTrainingCannon},
    {"training_playground_gun", kGameTrainingGun},         {"training_playground_prickly_ball", kGameTrainingPricklyBall},
    {"training_playground_banana", kGameTrainingBanana},   {"arcade_playground", kGameArcade},
    {"1player_playground", kGame1PVsCpu},                  {"2player_playground", kGame1PVs2P},
    {"internet_playground", kGameNetworkServer},
};

std::vector<std::string> Names(const char* folder) {
  std::vector<std::string> names;
  FileManager::GetPlaygroundNamesUnderFolder(names, folder);
  return names;
}

// Names come without the prefix and extension of the file, which are put back here.
std::string Text(const char* folder, const std::string& name) {
  std::string text;
  PlaygroundManager::Instance()->LoadPlaygroundFile(text, ("playground_" + name + ".xml").c_str(), folder);
  return text;
}

// What the playground file says the build must give.
struct Expected {
  std::vector<BrickInfo> corners;
  size_t boxes = 0, tables = 0, checkPoints = 0;
};
// Reads the text with the game's own parser and counts from its brick list, so it checks the
// building of the world, not the parsing. The text must parse, since the result is not looked at;
// callers come here after a match was built from the same playground.
Expected ExpectedOf(const std::string& text) {
  Expected e;
  ParsePlaygroundResult result;
  RCPointer<PlaygroundInfo> pg = PlaygroundManager::Instance()->GetPlayground(text, result, false);
  for (const BrickInfo& b : pg->bricks) {
    if (b.type == kBrickInvisible) e.corners.push_back(b);
    if (b.type == kBrickCheckpoint) ++e.checkPoints;
    if (IsWeaponBoxBullet(b.type)) {
      ++e.boxes;
      // Adds 1 for a box above the last row, where there is room for a table beneath it.
      e.tables += b.row < PlaygroundWorld::kLastRow;
    }
  }
  return e;
}

// Works for any built-in playground, so it checks rules and not fixed numbers. A failed ASSERT
// leaves only this function; the calling test goes on.
void ExpectBuiltAsTheFileSays(GameStatePrototype& match, const Expected& e) {
  const PlaygroundWorld& w = match.GetPlayground();
  ASSERT_EQ(e.corners.size(), 2u);
  // Inner edges of the corner bricks, whichever of the two comes first in the file. This holds for
  // corners that differ in both row and column, as with column -30: -30 * 32 + 16 = -944.
  EXPECT_FLOAT_EQ(w.mPlaygroundLeft, std::min(e.corners[0].col, e.corners[1].col) * 32.0f + 16.0f);
  EXPECT_FLOAT_EQ(w.mPlaygroundBottom, std::max(e.corners[0].row, e.corners[1].row) * 32.0f - 16.0f);
  // An inequality, because a small playground's world box is widened beyond the 16 m margin.
  EXPECT_LE(w.mWorldLowerX, w.mPlaygroundLeft / 100.0f - 16.0f);
  EXPECT_GE(w.mWorldUpperY, w.mPlaygroundBottom / 100.0f + 16.0f);
  ASSERT_EQ(w.PlayerCount(), 2);
  const float midline = (w.mPlaygroundLeft + w.mPlaygroundRight) / 2.0f;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < w.GetPlayer(side)->GetCharacterCount(); ++i) {
      Character* c = w.GetPlayer(side)->GetCharacter(i);
      EXPECT_EQ(c->IsFacingLeft(), c->GetSpawnX() > midline) << "side " << side << " character " << i;
    }
  // No live steel is surrounded by steel; every interior brick is steel.
  std::set<std::pair<int, int>> steel;
  for (const auto& b : w.mBricks)
    if (b->GetType() == kBrickSteel) steel.insert({b->col(), b->row()});
  for (const auto& b : w.mBricks) {
    if (b->GetType() != kBrickSteel) continue;
    const int c = b->col(), r = b->row();
    // Only the four direct neighbours count; a brick open only at a diagonal is interior as well.
    EXPECT_FALSE(steel.count({c - 1, r}) && steel.count({c + 1, r}) && steel.count({c, r - 1}) && steel.count({c, r + 1}))
        << c << "," << r;
  }
  for (const auto& b : w.mDummyBricks) EXPECT_EQ(b->GetType(), kBrickSteel);
  EXPECT_EQ(w.mCheckPoints.size(), e.checkPoints);
  // Strictly rising, so two check points with the same index fail too. Starting at 1 leaves lists
  // of none or one unchecked.
  for (size_t i = 1; i < w.mCheckPoints.size(); ++i)
    EXPECT_LT(w.mCheckPoints[i - 1]->GetCheckPointIndex(), w.mCheckPoints[i]->GetCheckPointIndex());
  size_t boxes = 0, tables = 0;
  for (BulletBase* bullet : match.GetBullets()) {
    boxes += IsWeaponBoxBullet(bullet->GetBulletType());
    tables += bullet->GetBulletType() == kBulletWeaponBoxTable;
  }
  const bool arcade = match.IsArcadeGame();
  // Outside the arcade none may appear, even when the file lists boxes.
  EXPECT_EQ(boxes, arcade ? e.boxes : 0u);
  EXPECT_EQ(tables, arcade ? e.tables : 0u);
}

TEST_F(SetupTest, EveryBuiltInPlaygroundSetsUpForItsGameType) {
  for (const BuiltInKind& kind : kBuiltIn) {
    const std::vector<std::string> names = Names(kind.folder);
    // Without this an empty or missing folder would pass with nothing tested.
    ASSERT_FALSE(names.empty()) << kind.folder;
    // One match serves the whole folder, so each playground is also built over the one before it.
    Make(kind.type);
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(kind.folder) + "/" + name);
      const std::string text = Text(kind.folder, name);
      ASSERT_EQ(Match().ParsePlayground(text), kParseOk);
      ExpectBuiltAsTheFileSays(Match(), ExpectedOf(text));
    }
  }
}

// The first playground of each kind, played from the menu's choice through the match manager:
// loading dialog, camera tour and first turn, with the world as the file says.
TEST(BuiltInMatch, TheFirstPlaygroundOfEachKindReachesItsFirstTurnThroughTheMatchManager) {
  // Outlives the runs, which are made and destroyed once per kind.
  MatchData data;
  for (const BuiltInKind& kind : kBuiltIn) {
    if (kind.type == kGameNetworkServer) continue;  // its playground comes after a joiner
    const std::string name = Names(kind.folder).front();
    SCOPED_TRACE(name);
    MatchRun run(kind.type, name);
    // Stops at this state first, because the loading dialog can be seen only before the match
    // starts; by the first turn it must be gone.
    ASSERT_TRUE(run.RunUntil(kSetupWaitLoaded));
    EXPECT_EQ(run.Menu().mDialogs.back().text, "Loading...");
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.Match().GetCurrentPlayerIndex(), 0);
    EXPECT_NE(run.Match().GetCurrentCharacter(), nullptr);
    EXPECT_NE(run.Match().GetTreasureRandomSeed(), 0u);
    EXPECT_TRUE(run.Menu().mDialogs.empty());
    ExpectBuiltAsTheFileSays(run.Match(), ExpectedOf(Text(kind.folder, name)));
  }
}

}  // namespace
}  // namespace matchtest
