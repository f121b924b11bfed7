// The arcade course: nine levels, each a journey from left to right through at least five
// checkpoints: a meadow with a steel-hearted hill, ridges under a crag, a long cave, gorges
// crossed on bridges, stepping stones over a chasm, dunes and a cove, warrens of tunnels,
// terraces up to a plateau, and a fortress with gate passages. Enemies past a checkpoint sleep
// until it is reached (on the way, on rock islands, in chambers, on battlements); captives wait
// to be rescued by a character standing next to them; weapon boxes lock their weapon until a
// character picks them up; heaps of weak stone release treasures when blasted, and loose
// stones wait on islands and rocks. Each level brings the weapon its loading tip explains
// (rescue, stick, gun, brick creator and prickly ball, banana and nail, worm, hadouken and
// exchange, blood sucker and shoryuken). Every level can be walked through on foot, jumping
// only at steps and gaps; nothing hangs low over a place where a jump starts or lands.
//
// Legend: see PlaygroundModel.h. Every checkpoint 'C' is drawn on the cell a character walks
// through, on a flat stretch; the generator raises a steel gate over it (or takes the steel
// roof of a cave or passage for its gate) and lays a steel sill under it, so the checkpoint's
// catch column is bounded by steel above and below.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "PlaygroundModel.h"
#include "PlaygroundNames.h"

namespace gen {
namespace {

struct ArcadeLevel {
  const char* name;
  const char* label;
  int backgrnd, music;
  std::vector<int> boxes;
  std::vector<std::string> art;
};

// Bottom art row sits on this row; below it the border is open: a fall out of the level kills.
constexpr int kArcadeBottomRow = 19;

const std::vector<ArcadeLevel>& ArcadeLevels() {
  static const std::vector<ArcadeLevel> levels = {
      {"arcade_01", "Green Meadow", 0, 0, {kBoxFood},
       {
           "....................................................................................",
           "....................................................................................",
           "....................................................................................",
           "............E...................................................E...................",
           "..........ggggg.......................E.......................ggggg.................",
           "...........333......................ggggg......................333..................",
           ".............................E.......333............................................",
           "..........................hhhhhh................................................CE..",
           "........................hh444444hh.........................................hhhhhhhhh",
           ".P....C...........C.....444####444.................C...*.hhhhhhh.....C.....444444444",
           "hhhhhhhhhhhhhhhhhhhhhhhh444####444hhhhhhhhhh..hhhhhhhhhhh4444444hhhhhhhhhhh444444444",
           "44444444444444444444444444444444444444444444..44444444444444444444444444444444444444",
           "############################################..######################################",
       }},
      {"arcade_02", "Rescue Ridge", 1, 1, {kBoxGrenade},
       {
           "........................................................................................",
           "..........................................................SS..E.........................",
           "..............................................hhhhhhhhh...gggggg........................",
           "...............................................4444444.....3333.........................",
           "................................................#####...................................",
           ".........................R.E............................................................",
           ".......................hhhhhh.........................................R.................",
           ".......................444444.......................................hhhhh...............",
           "....................hhh444444hhh..................C...E...........hh44444hh.............",
           ".P.*..C...E...C.....444444444444.....C......hhhhhhhhhhhhh.........444444444......C...RE.",
           "hhhhhhhhhhhhhhhhhhhh444444444444hhhhhhhhhhhh4444444444444hhh..hhhh444444444hhhhhhhhhhhhh",
           "444444444444444444444444444444444444444444444444444444444444..44444444444444444444444444",
           "############################################################..##########################",
       }},
      {"arcade_03", "Stick Cave", 2, 2, {kBoxStick},
       {
           "...............................hhSSShh..................................E.S...............",
           "............................hhh4444444hhh.............................gggggg..............",
           ".........................hhh4444444444444hhh...........................3333...............",
           "......................hhh4444444444444444444hhh...........................................",
           "...................hhh4444444444444444444444444hhh........................................",
           "................hhh4444444444444444444444444444444hhh.....................................",
           "................4###################################4.......................E.............",
           "........................................................................hhhhhh............",
           "......................................................................hh444444hh..........",
           ".P......C............*...C...E...R......C.....E................C..E...4444444444.....C....",
           "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh..hhhhhhhhhhhh4444444444hhhhhhhhhh",
           "44444444444444444444444444444444444444444444444444444444..44444444444444444444444444444444",
           "########################################################..################################",
       }},
      {"arcade_04", "Gun Gorge", 3, 3, {kBoxGun},
       {
           "............................................................................................",
           "................................................E...........................................",
           "....................S.E.......................gggggg.....................E.S................",
           "...................gggggg......................3333.....................gggggg..............",
           "....................3333.................................................3333...............",
           "............................................................................................",
           "............................................................................................",
           "...................................R........................................................",
           "................................hhhhhhh............................................R....C.E.",
           ".P.*..C......C................E.4444444..R...............C......C..E..............hhhhhhhhhh",
           "hhhhhhhhhhhhhhhhhhggggggggghhhhh4444444hhhhhgggggggggghhhhhhhhhhhhhhhhggggggggghhh4444444444",
           "444444444444444444....#....44444444444444444....#.....4444444444444444....#....4444444444444",
           "##################....#....#################....#.....################....#....#############",
       }},
      {"arcade_05", "Bridge Builders", 0, 1, {kBoxBrickCreator, kBoxPricklyBall},
       {
           "............................................................ESS.............................",
           "...........................................................ggggg............................",
           "............................................................333.............................",
           "............................................................................................",
           "............................................................................................",
           "............................................................................................",
           "................................................................................E...........",
           "......................E......R..................................................g...........",
           "....................hhhhh..hhhhh..............................................gg1gg.........",
           ".P...C....C...*.....44444..44444..*..C..........E.................C..R......gg11111gg...E.C.",
           "hhhhhhhhhhhhhhhh..hh44444..44444hhhhhhhhhhggg..ggg..ggg..hhhhhhhhhhhhhhh..hhhhhhhhhhhhhhhhhh",
           "4444444444444444..4444444..444444444444444.3....3....3...444444444444444..444444444444444444",
           "################..#######..###############...............###############..##################",
       }},
      {"arcade_06", "Banana Bay", 1, 2, {kBoxBanana, kBoxNail},
       {
           "..............................................................................................",
           "...............................................SE.............................................",
           "...............................E..............ggggg.............hhhhhhhhhhhhhh................",
           "............................ggggg..............333..............44444444444444................",
           ".............................333................................44444444444444................",
           "................................................................44444444444444................",
           "....................E............................................############.......E.........",
           "..................ggggg................R.........................................gggg.........",
           "................gg22222gg...........ggggggg............E....C.........C...E...Rgg2222gg.....C.",
           ".PC..*..C.....gg222222222gg..*....gg2222222gg..........hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh",
           "gggggggggggggggggggggggggggggggggggggggggggggggggg..ggg444444444444444444444444444444444444444",
           "33333333333333333333333333333333333333333333333333..333444444444444444444444444444444444444444",
           "##################################################..##########################################",
       }},
      {"arcade_07", "Worm Warrens", 2, 3, {kBoxWorm},
       {
           "................................................................................................",
           "......................hhh...hhh.............................hhhhhhhhhhh................S.E......",
           "....................hh444...444hh.........................hh44444444444hh.............gggggg....",
           "..................hh44444...44444hh.....................h...444444444...4hh............3333.....",
           "................hh4444444...4444444hh.................hh4.E.444444444.E.444hh...................",
           "..............hh444444444...444444444hh.............hh44444444444444444444444hh.................",
           "............h############...############h.........h#############################h...............",
           "................................................................................................",
           "................................................................................................",
           ".P.*..C............C..R.......E..C..............E.............C...R.......C..................E..",
           "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh..hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh",
           "44444444444444444444444444444444444444444444..44444444444444444444444444444444444444444444444444",
           "############################################..##################################################",
       }},
      {"arcade_08", "Hadouken Heights", 3, 0, {kBoxHadouken, kBoxExchange},
       {
           "..............................E...................................................................",
           "............................gggggg........................................E.S.....................",
           ".............................3333.............................SS........gggggg....................",
           "..............................................................hh.........3333.....................",
           "..................................................................................................",
           "..................................................................................................",
           "......................................................C...E.......................................",
           ".............................................R.hhhhhhhhhhhhhhh....................................",
           "...........................................hhhh444444444444444hhhh................................",
           "...............................C....*..hhhh44444444444444444444444hhhh............................",
           "........................hhhhhhhhhhhhhhh4444444444444444444444444444444.......C...R................",
           "...................hhhhh4444444444444444444444444444444444444444444444hhhhhhhhhhhhhhh...E..C...E..",
           ".P.*...C......hhhhh444444444444444444444444444444444444444444444444444444444444444444hhhhhhhhhhhhh",
           "hhhhhhhhhhhhhh444444444444444444444444444444444444444444444444444444444444444444444444444444444444",
           "44444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444",
           "##################################################################################################",
       }},
      {"arcade_09", "Stone Fortress", 0, 3, {kBoxBloodSucker, kBoxShoryuken},
       {
           "................#.#.#.#.#.#.#.#........................E.....E....................................",
           "................#4444444444444#....................#.#.#.#.#.#.#....................#.#.#.#.#.#.#.",
           "................#4444444444444#....................#444444444444#...................#4444444444444",
           "................#4444444444444#....................#444444444444#...................#4444444444444",
           "................#4444444444444#....................#444444444444#...................#4444444444444",
           "................#4444444444444#....................#444444444444#...................#4444444444444",
           "................#4444444444444#....................#444444444444#...................#4444444444444",
           "................###############....................##############...................#############4",
           "...................................E..............................................................",
           ".................................hhhh.....................................E.R.....................",
           ".P.*..C................C....R....3333.....C..*..R.........C.........hhhhhhhhhhhh..........C...E...",
           "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh444444444444hhhhhhhhhhhhhhhhhh",
           "44444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444",
           "##################################################################################################",
       }},
  };
  return levels;
}

// The gate over a checkpoint, drawn around the checkpoint's cell 'C': a steel arch of two posts
// and a lintel high enough to walk under, a pole with a pennant on top, and a steel sill in the
// floor. The lintel and the sill bound the checkpoint's catch column. '.' cells must be free.
const std::vector<std::string>& GateArt() {
  static const std::vector<std::string> art = {
      "..#22",
      "..#..",
      "#####",
      "#...#",
      "#...#",
      ".....",
      "..C..",
      ".###.",
  };
  return art;
}

// A walker jumps at steps and gaps; a gate keeps clear of them: kGateFlat columns on each side of
// a checkpoint (within the level's columns) have the same floor and no wall at the height of a
// character.
constexpr int kGateFlat = 5;

bool OnFlatStretch(const GenPlayground& pg, const GenBrick& cp, int firstCol, int lastCol) {
  auto solid = [&](int col, int row) {
    const GenBrick* b = pg.At(col, row);
    return b && b->type != kCheckpoint && (b->type < kBoxGrenade || b->type > kBoxFood);
  };
  for (int col = std::max(firstCol, cp.col - kGateFlat); col <= std::min(lastCol, cp.col + kGateFlat); ++col) {
    if (solid(col, cp.row) || solid(col, cp.row - 1) || !solid(col, cp.row + 1)) return false;
  }
  return true;
}

// Raises a gate over every checkpoint whose column has no steel above it yet (a tunnel's steel
// roof is a gate of its own; its floor still gets the sill).
bool BuildGates(GenPlayground& pg, const char* level, int firstCol, int lastCol) {
  std::vector<GenBrick> checkpoints;
  for (const GenBrick& b : pg.bricks)
    if (b.type == kCheckpoint) checkpoints.push_back(b);
  const std::vector<std::string>& art = GateArt();
  int anchorX = 0, anchorY = 0;
  for (size_t y = 0; y < art.size(); ++y)
    for (size_t x = 0; x < art[y].size(); ++x)
      if (art[y][x] == 'C') anchorX = static_cast<int>(x), anchorY = static_cast<int>(y);
  for (const GenBrick& cp : checkpoints) {
    if (!OnFlatStretch(pg, cp, firstCol, lastCol)) {
      std::fprintf(stderr, "brakgen: arcade level %s: checkpoint %d is not on a flat stretch\n", level,
                   cp.checkPointIndex);
      return false;
    }
    bool roofed = false;
    for (const GenBrick& b : pg.bricks)
      if (b.col == cp.col && b.row < cp.row && b.type == kSteel) roofed = true;
    for (size_t y = 0; y < art.size(); ++y) {
      for (size_t x = 0; x < art[y].size(); ++x) {
        const int col = cp.col + static_cast<int>(x) - anchorX, row = cp.row + static_cast<int>(y) - anchorY;
        const char c = art[y][x];
        const bool sill = y + 1 == art.size();
        if (c == 'C' || (roofed && !sill)) continue;
        const GenBrick* there = pg.At(col, row);
        if (sill) {
          // The sill replaces the floor; only the cell under the checkpoint must be floor.
          if (c != '#' || (!there && col != cp.col)) continue;
          pg.Clear(col, row, 1, 1);
          pg.Brick(kSteel, col, row);
          continue;
        }
        if (there) {
          std::fprintf(stderr, "brakgen: arcade level %s: no room for the gate of checkpoint %d at %d,%d\n", level,
                       cp.checkPointIndex, col, row);
          return false;
        }
        if (c == '#') pg.Brick(kSteel, col, row);
        if (c == '2') pg.Brick(kStone2, col, row);
      }
    }
  }
  return true;
}

bool WriteArcadeLevel(const Context& ctx, const ArcadeLevel& level) {
  GenPlayground pg;
  pg.backgrnd = level.backgrnd;
  pg.music = level.music;
  int width = 0;
  for (const std::string& line : level.art) width = static_cast<int>(line.size()) > width ? static_cast<int>(line.size()) : width;
  ArtOptions o;
  o.leftCol = -width / 2;
  o.topRow = kArcadeBottomRow - static_cast<int>(level.art.size()) + 1;
  o.boxTypes = level.boxes;
  if (!DrawArt(pg, level.art, o)) {
    std::fprintf(stderr, "brakgen: arcade level %s\n", level.name);
    return false;
  }
  if (!BuildGates(pg, level.name, o.leftCol, o.leftCol + width - 1)) return false;
  pg.Border(o.leftCol - 1, kGridMinRow, o.leftCol + width, kGridMaxRow);
  return WritePlayground(ctx, "arcade_playground", level.name, pg);
}

bool WriteArcade(const Context& ctx) {
  for (const ArcadeLevel& level : ArcadeLevels())
    if (!WriteArcadeLevel(ctx, level)) return false;
  return true;
}

struct ArcadeLabels {
  ArcadeLabels() {
    for (const ArcadeLevel& level : ArcadeLevels()) PlaygroundLabels().push_back({level.name, level.label});
  }
} sArcadeLabels;

}  // namespace
}  // namespace gen

BRAKGEN_STEP("playgrounds_arcade", gen::WriteArcade);
