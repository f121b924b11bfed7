// The built-in playgrounds as the data generator lays them out in the run folder: the right
// files in every folder, each one a valid playground inside the editor's grid, characters on
// solid ground, training levels that take their first skill threshold of shots, arcade
// checkpoints that the checkpoint rule can catch, and battle playgrounds fair to both sides.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlaygroundChecks.h"
#include "TrainingCourses.h"
#include "app/FileManager.h"
#include "world/PlaygroundManager.h"

namespace fs = std::filesystem;

namespace {

struct Brick {
  int type, col, row, checkPointIndex;
};
struct Character {
  int col, row, checkPointIndex;
};

struct Playground {
  std::string name;
  int backgrnd = -1, music = -1;
  std::vector<Brick> bricks;
  std::vector<std::vector<Character>> sides;
  pgcheck::CellGrid grid;
};

bool IntAttribute(const TiXmlElement* e, const char* name, int& value) {
  const char* text = e->Attribute(name);
  return text && std::sscanf(text, "%d", &value) == 1;
}

// Reads a playground file the way the game's reader does; false with the reason on any fault
// the reader would skip silently or refuse, since a built-in file must have none.
bool Load(const fs::path& path, Playground& pg, std::string& why) {
  TiXmlDocument doc;
  if (!doc.LoadFile(path.string().c_str())) return why = "not XML", false;
  const TiXmlElement* root = doc.FirstChildElement("playground");
  if (!root) return why = "no playground element", false;
  int version = 0;
  if (!IntAttribute(root, "version", version) || version != 1) return why = "version", false;
  if (!IntAttribute(root, "backgrnd", pg.backgrnd) || pg.backgrnd < 0 || pg.backgrnd > 3) return why = "backgrnd", false;
  if (!IntAttribute(root, "music", pg.music) || pg.music < 0 || pg.music > 8) return why = "music", false;
  for (const TiXmlElement* list = root->FirstChildElement(); list; list = list->NextSiblingElement()) {
    const std::string tag = list->Value();
    if (tag == "bricks") {
      for (const TiXmlElement* e = list->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string kind = e->Value();
        int type, col, row, count = 1, cp = 0;
        if (!IntAttribute(e, "type", type) || !IntAttribute(e, "col", col) || !IntAttribute(e, "row", row))
          return why = "brick without type, col or row", false;
        if (type < 0 || type > 33) return why = "brick type out of range", false;
        if (kind == "hbrickline") {
          if (!IntAttribute(e, "count", count) || count < 2) return why = "hbrickline count", false;
        } else if (kind == "brick") {
          if (type == 19 && !IntAttribute(e, "checkPointIndex", cp)) return why = "checkpoint without index", false;
        } else {
          return why = "unexpected element " + kind, false;
        }
        for (int i = 0; i < count; ++i) pg.bricks.push_back({type, col + i, row, cp});
      }
    } else if (tag == "players") {
      for (const TiXmlElement* p = list->FirstChildElement(); p; p = p->NextSiblingElement()) {
        int type;
        if (std::string(p->Value()) != "player" || !IntAttribute(p, "characterType", type) ||
            type != static_cast<int>(pg.sides.size()))
          return why = "player element", false;
        pg.sides.emplace_back();
        for (const TiXmlElement* c = p->FirstChildElement("character"); c; c = c->NextSiblingElement("character")) {
          Character ch{0, 0, 0};
          if (!IntAttribute(c, "col", ch.col) || !IntAttribute(c, "row", ch.row) ||
              !IntAttribute(c, "checkPointIndex", ch.checkPointIndex))
            return why = "character attributes", false;
          pg.sides.back().push_back(ch);
        }
      }
    } else {
      return why = "unexpected list " + tag, false;
    }
  }
  if (pg.bricks.empty()) return why = "no bricks", false;
  if (pg.sides.size() != 2) return why = "not two players", false;
  for (const Brick& b : pg.bricks) pg.grid.Set(b.col, b.row, b.type);
  return true;
}

const char* const kFolders[] = {"1player_playground",          "2player_playground",
                                "internet_playground",         "arcade_playground",
                                "training_playground_grenade", "training_playground_cannon",
                                "training_playground_gun",     "training_playground_prickly_ball",
                                "training_playground_banana"};

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  FileManager::GetPlaygroundNamesUnderFolder(names, (std::string(BRAK_RUN_DIR) + "/" + folder).c_str());
  return names;
}

std::vector<Playground> LoadFolder(const std::string& folder) {
  std::vector<Playground> out;
  for (const std::string& name : Names(folder)) {
    Playground pg;
    pg.name = name;
    std::string why;
    EXPECT_TRUE(Load(fs::path(BRAK_RUN_DIR) / folder / ("playground_" + name + ".xml"), pg, why))
        << folder << "/" << name << ": " << why;
    out.push_back(std::move(pg));
  }
  return out;
}

struct Border {
  int minCol, minRow, maxCol, maxRow;  // the two invisible corner bricks
};

bool FindBorder(const Playground& pg, Border& b) {
  std::vector<Brick> corners;
  for (const Brick& brick : pg.bricks)
    if (brick.type == 5) corners.push_back(brick);
  if (corners.size() != 2 || corners[0].col == corners[1].col || corners[0].row == corners[1].row) return false;
  b = {std::min(corners[0].col, corners[1].col), std::min(corners[0].row, corners[1].row),
       std::max(corners[0].col, corners[1].col), std::max(corners[0].row, corners[1].row)};
  return true;
}

pgcheck::Point Centre(const Character& c) { return {c.col * pgcheck::kCell, c.row * pgcheck::kCell}; }

TEST(BuiltInPlaygrounds, EveryFolderHoldsItsLevelsInLevelOrder) {
  for (const gen::TrainingCourse& course : gen::TrainingCourses()) {
    std::vector<std::string> expected;
    for (int i = 1; i <= course.count; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "%s_%02d", course.prefix, i);
      expected.push_back(name);
    }
    EXPECT_EQ(Names(course.folder), expected) << course.folder;
  }
  EXPECT_EQ(gen::TrainingCourses()[0].count, 51);
  EXPECT_EQ(gen::TrainingCourses()[1].count, 30);
  EXPECT_EQ(Names("arcade_playground").size(), 9u);
  for (const char* folder : {"1player_playground", "2player_playground", "internet_playground"})
    EXPECT_GE(Names(folder).size(), 8u) << folder;
}

TEST(BuiltInPlaygrounds, AreValidInsideTheGridWithBorderAndSafeNames) {
  std::set<std::string> seen;
  for (const char* folder : kFolders) {
    for (const Playground& pg : LoadFolder(folder)) {
      SCOPED_TRACE(std::string(folder) + "/" + pg.name);
      EXPECT_TRUE(IsSafePlaygroundName(pg.name));
      EXPECT_LE(pg.name.size(), 20u);
      for (char c : pg.name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << c;
      EXPECT_TRUE(seen.insert(pg.name).second) << "a name in two folders is found in the first only";
      Border b;
      ASSERT_TRUE(FindBorder(pg, b)) << "two invisible bricks at opposite corners";
      for (const Brick& brick : pg.bricks) {
        EXPECT_TRUE(pgcheck::CellGrid::Inside(brick.col, brick.row));
        EXPECT_TRUE(brick.col >= b.minCol && brick.col <= b.maxCol && brick.row >= b.minRow && brick.row <= b.maxRow);
      }
      for (const auto& side : pg.sides) {
        EXPECT_GE(side.size(), 1u);
        EXPECT_LE(side.size(), 16u);
        for (const Character& c : side) {
          EXPECT_TRUE(c.col > b.minCol && c.col < b.maxCol && c.row > b.minRow && c.row < b.maxRow);
          EXPECT_TRUE(pgcheck::Standing(pg.grid, c.col, c.row, 2)) << "character at " << c.col << "," << c.row;
          EXPECT_LT(pg.grid.Type(c.col, c.row), 0) << "character on a brick at " << c.col << "," << c.row;
        }
      }
    }
  }
}

TEST(BuiltInPlaygrounds, TrainingTargetsTakeTheFirstSkillThresholdOfShots) {
  for (const gen::TrainingCourse& course : gen::TrainingCourses()) {
    const std::vector<Playground> levels = LoadFolder(course.folder);
    ASSERT_EQ(levels.size(), static_cast<size_t>(course.count));
    for (int level = 0; level < course.count; ++level) {
      const Playground& pg = levels[level];
      SCOPED_TRACE(pg.name);
      ASSERT_EQ(pg.sides[0].size(), 1u) << "one trainee";
      for (const Character& c : pg.sides[1]) EXPECT_EQ(c.checkPointIndex, 0);
      // Targets closer than the separation belong to one group: one shot's worth.
      std::vector<pgcheck::Point> targets;
      for (const Character& c : pg.sides[1]) targets.push_back(Centre(c));
      const std::vector<int> group = gen::TrainingGroupsOf(course.weapon, targets);
      const int groups = group.empty() ? 0 : *std::max_element(group.begin(), group.end()) + 1;
      EXPECT_EQ(groups, course.skills[level].first);
      std::vector<std::vector<pgcheck::Point>> points(groups);
      for (size_t i = 0; i < group.size(); ++i) points[group[i]].push_back(Centre(pg.sides[1][i]));
      Border b;
      ASSERT_TRUE(FindBorder(pg, b));
      const pgcheck::Border border{(b.minCol + 0.5f) * pgcheck::kCell, (b.minRow + 0.5f) * pgcheck::kCell,
                                   (b.maxCol - 0.5f) * pgcheck::kCell, (b.maxRow - 0.5f) * pgcheck::kCell};
      EXPECT_TRUE(gen::TrainingGroupsReachable(course.weapon, pg.grid, Centre(pg.sides[0][0]), points, border));
    }
  }
}

// A character can walk along the floor it stands on from one cell to the next.
bool CanStandAt(const Playground& pg, int col, int row) { return pgcheck::Standing(pg.grid, col, row, 1); }

// The cells a character can get to from its start by walking, climbing steps of up to three
// rows (a jump lifts a character by about four), jumping gaps of up to two cells and dropping
// down, never passing through bricks.
std::set<std::pair<int, int>> Walkable(const Playground& pg, int col, int row) {
  const pgcheck::CellGrid& g = pg.grid;
  auto free = [&](int c, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      if (g.Solid(c, r)) return false;
    return true;
  };
  std::set<std::pair<int, int>> seen{{col, row}};
  std::vector<std::pair<int, int>> todo{{col, row}};
  while (!todo.empty()) {
    const auto [c, r] = todo.back();
    todo.pop_back();
    for (int dir : {-1, 1}) {
      for (int d = 1; d <= 3; ++d) {
        const int nc = c + dir * d;
        for (int nr = r - 3; nr <= 20; ++nr) {
          if (!CanStandAt(pg, nc, nr)) continue;
          // Walking, dropping down or stepping up one row needs room for the body; a higher or
          // longer jump needs one row more.
          const int room = d == 1 && nr >= r - 1 ? 1 : 2;
          bool ok = free(c, std::min(nr, r) - room, r);
          for (int k = 1; k < d && ok; ++k) ok = free(c + dir * k, std::min(nr, r) - room, std::max(nr, r));
          ok = ok && free(nc, std::min(nr, r) - room, nr);
          if (d > 1 && nr > r + 2) ok = false;  // long jumps land near their own height
          if (ok && seen.insert({nc, nr}).second) todo.push_back({nc, nr});
          // A floor higher up that cannot be reached (say the top of a roof) does not stop the
          // search; the first floor at or below the start height is where a step or drop ends.
          if (ok || nr >= r) break;
        }
      }
    }
  }
  return seen;
}

TEST(BuiltInPlaygrounds, ArcadeCheckpointsCaptivesEnemiesAndBoxesFollowTheCourseRules) {
  const std::vector<Playground> levels = LoadFolder("arcade_playground");
  ASSERT_EQ(levels.size(), 9u);
  for (size_t level = 0; level < levels.size(); ++level) {
    const Playground& pg = levels[level];
    SCOPED_TRACE(pg.name);
    std::vector<Brick> checkpoints;
    for (const Brick& b : pg.bricks)
      if (b.type == 19) checkpoints.push_back(b);
    // Level index 1 shows the hint for four checkpoints left, so it needs more than four; the
    // whole course keeps to that.
    EXPECT_GE(checkpoints.size(), 5u);
    std::sort(checkpoints.begin(), checkpoints.end(),
              [](const Brick& a, const Brick& b) { return a.checkPointIndex < b.checkPointIndex; });
    for (size_t i = 0; i < checkpoints.size(); ++i) {
      const Brick& cp = checkpoints[i];
      EXPECT_EQ(cp.checkPointIndex, static_cast<int>(i));
      if (i > 0) {
        EXPECT_GT(cp.col, checkpoints[i - 1].col) << "checkpoints are met in index order";
      }
      // The catch column runs between the nearest steel above and below.
      int top = cp.row, bottom = cp.row;
      while (top - 1 >= -20 && pg.grid.Type(cp.col, top - 1) != 3) --top;
      while (bottom + 1 <= 20 && pg.grid.Type(cp.col, bottom + 1) != 3) ++bottom;
      EXPECT_GT(top, -20) << "steel above checkpoint " << i;
      EXPECT_LT(bottom, 20) << "steel below checkpoint " << i;
      bool standable = false;
      for (int r = top; r <= bottom; ++r) standable = standable || CanStandAt(pg, cp.col, r);
      EXPECT_TRUE(standable) << "a character can stand in the column of checkpoint " << i;
    }
    const int n = static_cast<int>(checkpoints.size());
    int active = 0, captives = 0;
    for (const Character& c : pg.sides[0]) {
      EXPECT_LE(c.checkPointIndex, n);
      if (c.checkPointIndex == 0) {
        ++active;
        continue;
      }
      ++captives;
      // Rescued by a character standing in the next cell on the same floor.
      EXPECT_TRUE(CanStandAt(pg, c.col - 1, c.row) || CanStandAt(pg, c.col + 1, c.row))
          << "captive at " << c.col << "," << c.row;
    }
    EXPECT_GE(active, 1);
    if (level >= 1) {
      EXPECT_GE(captives, 1) << "from the rescue level on";
    }
    int sleeping = 0;
    for (const Character& c : pg.sides[1]) {
      EXPECT_LE(c.checkPointIndex, n);
      sleeping += c.checkPointIndex > 0;
    }
    EXPECT_GE(sleeping, 3) << "enemies wake as the course goes on";
    int boxes = 0;
    for (const Brick& b : pg.bricks) {
      if (b.type < 20) continue;
      ++boxes;
      // The box stands on its table above the floor, and its place is above the line below
      // which a box no longer keeps the level going.
      EXPECT_TRUE(CanStandAt(pg, b.col, b.row)) << "box at " << b.col << "," << b.row;
      EXPECT_LT(b.row * pgcheck::kCell - 0.3f, 6.08f);
    }
    EXPECT_GE(boxes, 1);
    // Everything the course asks for can be walked to from the first character's start.
    ASSERT_GE(active, 1);
    const Character& start = *std::find_if(pg.sides[0].begin(), pg.sides[0].end(),
                                           [](const Character& c) { return c.checkPointIndex == 0; });
    const auto reach = Walkable(pg, start.col, start.row);
    for (const Brick& cp : checkpoints) {
      bool reached = false;
      for (const auto& cell : reach) reached = reached || cell.first == cp.col;
      EXPECT_TRUE(reached) << "checkpoint " << cp.checkPointIndex << " at column " << cp.col;
    }
    for (const Character& c : pg.sides[0]) {
      if (c.checkPointIndex > 0) {
        EXPECT_TRUE(reach.count({c.col - 1, c.row}) || reach.count({c.col + 1, c.row})) << "captive at " << c.col;
      }
    }
    for (const Brick& b : pg.bricks) {
      if (b.type >= 20) {
        EXPECT_TRUE(reach.count({b.col, b.row})) << "box at " << b.col << "," << b.row;
      }
    }
  }
}

TEST(BuiltInPlaygrounds, BattlePlaygroundsAreTheSameForBothSides) {
  for (const char* folder : {"1player_playground", "2player_playground", "internet_playground"}) {
    for (const Playground& pg : LoadFolder(folder)) {
      SCOPED_TRACE(pg.name);
      std::map<std::pair<int, int>, int> cells;
      for (const Brick& b : pg.bricks) cells[{b.col, b.row}] = b.type;
      for (const auto& cell : cells) {
        const auto mirror = cells.find({-cell.first.first, cell.first.second});
        if (cell.second == 5) continue;  // the border corners
        ASSERT_NE(mirror, cells.end()) << "no mirror brick for " << cell.first.first << "," << cell.first.second;
        EXPECT_EQ(mirror->second, cell.second);
      }
      ASSERT_EQ(pg.sides[0].size(), pg.sides[1].size());
      std::set<std::pair<int, int>> left, right;
      for (const Character& c : pg.sides[0]) {
        EXPECT_LT(c.col, 0) << "side 0 starts on the left";
        left.insert({-c.col, c.row});
      }
      for (const Character& c : pg.sides[1]) right.insert({c.col, c.row});
      EXPECT_EQ(left, right);
      Border b;
      ASSERT_TRUE(FindBorder(pg, b));
      EXPECT_EQ(b.minCol, -b.maxCol) << "the border's midline is the mirror line";
    }
  }
}

// The computer fires from the floor it stands on and never climbs: on every battle playground
// each character starts within the cannon's reach of the other side, at most 13 cells from the
// middle.
TEST(BuiltInPlaygrounds, BattleCharactersStartWithinTheCannonsReachOfTheMiddle) {
  constexpr int kCannonReach = 13;  // cells from the middle column
  for (const char* folder : {"1player_playground", "2player_playground", "internet_playground"}) {
    for (const Playground& pg : LoadFolder(folder)) {
      SCOPED_TRACE(std::string(folder) + "/" + pg.name);
      for (const auto& side : pg.sides)
        for (const Character& c : side) EXPECT_LE(std::abs(c.col), kCannonReach) << c.col << "," << c.row;
    }
  }
}

// Nobody can be shot before it can move: on every battle playground each character starts
// behind cover from every character of the other side (no straight shot between them) and with
// no sliding stone over its head that a first blast could drop on it.
TEST(BuiltInPlaygrounds, BattleCharactersStartUnderCoverAndClearOfSlidingStones) {
  constexpr int kStoneReach = 12;  // rows above a character a falling stone is looked for
  for (const char* folder : {"1player_playground", "2player_playground", "internet_playground"}) {
    for (const Playground& pg : LoadFolder(folder)) {
      SCOPED_TRACE(std::string(folder) + "/" + pg.name);
      ASSERT_EQ(pg.sides.size(), 2u);
      for (const Character& a : pg.sides[0])
        for (const Character& b : pg.sides[1])
          EXPECT_FALSE(pgcheck::InStraightShot(pg.grid, pgcheck::RestingCentre(a.col, a.row),
                                               pgcheck::RestingCentre(b.col, b.row)))
              << a.col << "," << a.row << " and " << b.col << "," << b.row << " see each other";
      for (const auto& side : pg.sides)
        for (const Character& c : side)
          for (int r = c.row - kStoneReach; r < c.row; ++r)
            EXPECT_NE(pg.grid.Type(c.col, r), 18) << "sliding stone over " << c.col << "," << c.row;
    }
  }
}

TEST(BuiltInPlaygrounds, ArcadeAndBattlePlaygroundsHaveShownNames) {
  TiXmlDocument doc;
  ASSERT_TRUE(doc.LoadFile((std::string(BRAK_RUN_DIR) + "/res/playground_names.xml").c_str()));
  std::map<std::string, std::string> labels;
  for (const TiXmlElement* e = doc.FirstChildElement("playgrounds")->FirstChildElement(); e; e = e->NextSiblingElement())
    if (e->Attribute("name") && e->Attribute("label")) labels[e->Attribute("name")] = e->Attribute("label");
  for (const char* folder : {"arcade_playground", "1player_playground", "2player_playground", "internet_playground"}) {
    for (const std::string& name : Names(folder)) {
      ASSERT_TRUE(labels.count(name)) << name;
      const std::string& label = labels[name];
      EXPECT_FALSE(label.empty());
      EXPECT_LE(label.size(), 20u) << "fits under a thumbnail";
      for (char c : label) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == ' ') << label;
    }
  }
}

TEST(BuiltInPlaygrounds, TheGamesReaderTakesEveryOneAsTheGeneratorWroteIt) {
  for (const char* folder : kFolders) {
    const std::string dir = std::string(BRAK_RUN_DIR) + "/" + folder;
    for (const Playground& expected : LoadFolder(folder)) {
      SCOPED_TRACE(std::string(folder) + "/" + expected.name);
      std::string text;
      ASSERT_TRUE(PlaygroundManager::Instance()->LoadPlaygroundFile(
          text, ("playground_" + expected.name + ".xml").c_str(), dir.c_str()));
      ParsePlaygroundResult result = kParseCorrupted;
      RCPointer<PlaygroundInfo> pg = PlaygroundManager::Instance()->GetPlayground(text, result, false);
      ASSERT_EQ(result, kParseOk);
      EXPECT_EQ(pg->backgrnd, expected.backgrnd);
      EXPECT_EQ(pg->music, expected.music);
      ASSERT_EQ(pg->players.size(), 2u);
      ASSERT_EQ(pg->bricks.size(), expected.bricks.size());
      for (size_t i = 0; i < pg->bricks.size(); ++i) {
        EXPECT_EQ(pg->bricks[i].col, expected.bricks[i].col);
        EXPECT_EQ(pg->bricks[i].row, expected.bricks[i].row);
        EXPECT_EQ(static_cast<int>(pg->bricks[i].type), expected.bricks[i].type);
        EXPECT_EQ(pg->bricks[i].checkPointIndex, expected.bricks[i].checkPointIndex);
      }
      for (size_t side = 0; side < 2; ++side) {
        ASSERT_EQ(pg->players[side]->characters.size(), expected.sides[side].size());
        for (size_t i = 0; i < expected.sides[side].size(); ++i) {
          const CharacterInfo& c = pg->players[side]->characters[i];
          EXPECT_EQ(c.characterType, static_cast<int>(side));
          EXPECT_EQ(c.col, expected.sides[side][i].col);
          EXPECT_EQ(c.row, expected.sides[side][i].row);
          EXPECT_EQ(c.checkPointIndex, expected.sides[side][i].checkPointIndex);
        }
      }
      // The game's writer prints the playground back to the very same text, so the editor
      // opens and saves a built-in playground without changing it.
      std::string written;
      ASSERT_TRUE(PlaygroundManager::Instance()->PlaygroundToString(pg.Get(), written));
      EXPECT_EQ(written, text);
    }
  }
}

}  // namespace
