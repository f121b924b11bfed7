// The arcade course: nine levels, each a journey from left to right through at least five
// checkpoints. Enemies past a checkpoint sleep until it is reached; captives wait to be
// rescued by a character standing next to them; weapon boxes lock their weapon until a
// character picks them up; walls and heaps of stone release treasures when blasted. Each level
// brings the weapon its loading tip explains (rescue, stick, gun, brick creator and prickly
// ball, banana and nail, worm, hadouken and exchange, blood sucker and shoryuken).
//
// Legend: see PlaygroundModel.h. Every checkpoint 'C' is drawn on the cell a character walks
// through; the generator makes the floor under it steel and puts a steel lintel high over it,
// so the checkpoint's catch column is bounded by steel above and below.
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
constexpr int kLintelHeight = 6;  // rows from a checkpoint up to its lintel

const std::vector<ArcadeLevel>& ArcadeLevels() {
  static const std::vector<ArcadeLevel> levels = {
      {"arcade_01", "Green Meadow", 0, 0, {kBoxFood},
       {
           "................................................................................",
           "....................................................444.........................",
           "...............................E....................444........E................",
           "..........................hhhhhhhh............E....h444h.......hhhh..........E..",
           ".P.......C.....E.....C....44444444.....C....hhhh.C.44444...C...4444....*.C..hhh..",
           "hhhhhhhhhhhhhhhhhhhhhhhhhh44444444hhhhhhhhhh4444hhhhhhhhhhhhhhh4444hhhhhhhhhh444hh",
           "44444444444444444444444444444444444444444444444444444444444444444444444444444444",
           "################################################################################",
       }},
      {"arcade_02", "Rescue Ridge", 1, 1, {kBoxGrenade},
       {
           "......................................................................................",
           "...........................................................E..........................",
           "...........................................................hhh.........................",
           "..............................E..........R...............hh444..hh...................E.",
           "........................hhhhhhhhhh......hhhh.............44.444.44...............hhhhhh",
           ".P..*.R....C......E.....4444444444.C....4444...E...C..hh44.444.44hh..C...R.E..C..444444",
           "hhhhhhhhhhhhhhhhhhhhhh..4444444444hhhhhhhhhhhhhhhhhhhh44444444444444hhhhhhhhhhhhh444444",
           "4444444444444444444444..4444444444444444444444444444444444444444444444444444444444444444",
           "######################...########################################....#################",
       }},
      {"arcade_03", "Stick Cave", 2, 2, {kBoxStick},
       {
           "..........................................................................................",
           "..........................................................................................",
           "....................SSS...................................................................",
           "...................#####################################..................................",
           "...................#.................................#.##########.................E.......",
           "...........................E.................................................hhhhhhh......",
           ".P......C.......*......C..hhh...R.hhh....###...C....E.....C...E........C.....4444444..C.E.",
           "hhhhhhhhhhhhhhhhhhhhhhhhhh444hhhhh444hhhhh###hhhhhhhhhhhhhhhhhhhh#hhhhhhhhhhh4444444hhhhhh",
           "4444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444",
           "##########################################################################################",
       }},
      {"arcade_04", "Gun Gorge", 3, 3, {kBoxGun},
       {
           "........................................................................................",
           "........................................................................................",
           "........................................................................................",
           "....................E...........................E........E............................E.",
           "...................hhh.......................hhhhh......hhh..........R..............hhhh",
           ".P....*....C.......444...C.........R...C.....44444...C..444..C.....hhhh....C....E...4444",
           "hhhhhhhhhhhhhhhhhhh444hhhhhhhhhh..hhhhhhhhhhh44444hhhhhhh444hhhhhhhh4444hhhhhhhhhhhh4444",
           "44444444444444444444444444444444..44444444444444444444444444444444444444444444444444444",
           "################################..#####################################################",
       }},
      {"arcade_05", "Bridge Builders", 0, 1, {kBoxBrickCreator, kBoxPricklyBall},
       {
           "..........................................................................................",
           "..........................................................................................",
           "....................................................E.....................................",
           "..................................................hhhhh...............................E...",
           "..........................E...........R...........44444.......E......................hhhhh",
           ".P..*..C.............C...hhh.......hhhhhh....C.....44444...C.hhhh.....*.....C....R...44444.",
           "hhhhhhhhhhhhhhhh..hhhhhhh444hhh..hh444444hhhhhhhhhh44444hhhhh4444hhhhhhhhhhhhhhhhhhhh44444h",
           "4444444444444444..44444444444444..444444444444444444444444444444444444444444444444444444444",
           "##############....##############...#######################################################",
       }},
      {"arcade_06", "Banana Bay", 1, 2, {kBoxBanana, kBoxNail},
       {
           "............................................................................................",
           "............................................................................................",
           "............................................................................................",
           "..................E...........................E...............E...................E.........",
           ".................hhhh.........R..............hhh.............hhhh...........3333.hhh.........",
           ".P...*....C......4444.....C..hhhh......*..C..333.....C.....E.4444...C......E3333.444....C..E.",
           "hhhhhhhhhhhhhhhhh4444hhhhhhhh4444hhhhhhhhhhhh333hhhhhhhhh..hhh4444hhhhhhhhhh3333h444hhhhhhhhh",
           "3333333333333333333333333333333333333333333333333333333....33333333333333333333333333333333",
           "#######################################################....#################################",
       }},
      {"arcade_07", "Worm Warrens", 2, 3, {kBoxWorm},
       {
           "..............................................................................................",
           "............................................................................................E.",
           "..............................#############............................................hhhhhh.",
           "..............................#...........#........E....................E..............444444.",
           "..............E.........R..........E..............hhhh..........S......hhhh.....R......444444.",
           ".P...*...C...hhhh.....hhhh..C....hhhhh........C...4444.....C..SSSS..C..4444....hhhh.C..444444.",
           "hhhhhhhhhhhhh4444hhhhh4444hhhhhhh44444hhhhhhhhhhhh4444hhhhhhhhhhhhhhhhh4444hhhh4444hhhh444444h",
           "44444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444",
           "###############################################################################################",
       }},
      {"arcade_08", "Hadouken Heights", 3, 0, {kBoxHadouken, kBoxExchange},
       {
           "...............................................................................................",
           "..........................................................................E....................",
           ".........................................................................hhhh...................",
           "........................................E...............................44444..............E....",
           ".......................................hhhh.........................hhh.44444.............hhhh...",
           "...................E..............hhh..4444...........R.........hhh.444444444...C....E....4444...",
           ".............hhh..hhhh..........C.444..4444..C...*..hhhh...C....4444444444444...hhhhhhh...4444...",
           ".P..*..C.....444..4444.....hhh....444..4444..hhhhhhh4444......E.4444444444444...4444444...4444.E.",
           "hhhhhhhhhhhhh444hh4444hhhhh444hhhh444hh4444hh44444444444hhhhhhhh444h444h44444hhh4444444hhh4444hhh",
           "44444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444",
           "##################################################################################################",
       }},
      {"arcade_09", "Stone Fortress", 0, 3, {kBoxBloodSucker, kBoxShoryuken},
       {
           "......................................................................########################....",
           "......................................................................#......................#....",
           "......................................................................#.......E.......E......#....",
           "..............................................E.......................#....hhhhhh...hhhhhh....#....",
           ".............E..............R.............hhhhhh.........E............#....444444...444444....#.E..",
           "............hhhh.........hhhhhh...........444444.........hhhh..................................hhh.",
           ".P..*..C....4444....C....444444.....C.....444444...C.....4444...C..*......C..E........E...C..E.444.",
           "hhhhhhhhhhhh4444hhhhhhhhh444444hhhhhhhhhhh444444hhhhhhhhh4444hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh444h",
           "444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444",
           "###################################################################################################",
       }},
  };
  return levels;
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
  // Gate every checkpoint with steel: the floor under it and a lintel high above.
  std::vector<GenBrick> gates;
  for (const GenBrick& b : pg.bricks) {
    if (b.type != kCheckpoint) continue;
    gates.push_back(b);
  }
  for (const GenBrick& cp : gates) {
    pg.Clear(cp.col, cp.row + 1, 1, 1);
    pg.Brick(kSteel, cp.col, cp.row + 1);
    bool steelAbove = false;
    for (const GenBrick& b : pg.bricks)
      if (b.col == cp.col && b.row < cp.row && b.type == kSteel) steelAbove = true;
    if (!steelAbove) pg.Brick(kSteel, cp.col, cp.row - kLintelHeight);
  }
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
