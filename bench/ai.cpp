// The computer opponent's cost at the start of its turn, which must stay inside one frame
// (14.3 ms at the frame cap) so that the match never stutters when the computer's turn begins.
//
// BM_PlanTurn: the whole turn planner (snapshot copy, lookups, both passes of the evaluation, the
// queued commands) per computer turn, with the slowest turn seen (in processor time), on the built-in playgrounds the
// computer plays (every one-player and arcade playground, and the largest built-in playground
// of all), settled in the battle world as a match sets them up; and on playgrounds full of
// bricks: the editor's whole grid with its lower half bricks, and the worst cases below.
//
// BM_EvaluateTurn: the shot evaluation alone, against the number of bricks and opponents, with
// and without the brick cell index. A turn is what the planner does at the start of a computer
// turn: the lookups are built, every weapon is tested against every opponent, and when nothing
// reaches the character walks somewhere on its floor and everything is tested again.
//
// The generated playgrounds: a flat ground, a few cells deep, holding most of the bricks; the
// rest stand on it as pillars of 1 to 6 cells that cut the floor and block shots. The planned
// side's character and the opponents stand on the ground between the pillars, within 30 cells
// of each other (the cannon's reach; more when boxes must fit). In the "boxed" layout every
// opponent also sits in a closed box of bricks, so that nothing reaches: every trajectory is
// followed to its end, in both passes, which is the evaluation's worst case.
//
//   bench_ai [benchmark flags]     (run folder: $BRAK_RUN_DIR or the build's own)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlannerMatch.h"
#include "Thumbnails.h"
#include "ai/ActionGeneratorAI.h"
#include "ai/ParameterAI.h"
#include "ai/ShotEvaluator.h"
#include "app/FileManager.h"
#include "app/Parameter.h"
#include "app/Random.h"
#include "match/PlaygroundScene.h"
#include "world/Player.h"
#include "world/PlaygroundInfo.h"
#include "world/PlaygroundManager.h"

namespace {

constexpr int kGroundRow = 30;

std::unique_ptr<PlaygroundInfo> MakePlayground(int brickCount, int opponents, bool boxed) {
  auto p = std::make_unique<PlaygroundInfo>();
  p->players.push_back(std::make_unique<PlayerInfo>());
  p->players.push_back(std::make_unique<PlayerInfo>());
  Random random(static_cast<uint32_t>(brickCount * 31 + opponents));
  // Boxed opponents need 7 columns each.
  const int spread = boxed ? 15 + 4 * opponents : 15;
  const int width = 2 * spread + 10 + brickCount / 25;
  const int middle = width / 2;
  std::vector<bool> taken(static_cast<size_t>(width), false);
  auto add = [&](int col, int row) {
    BrickInfo b;
    b.col = col;
    b.row = row;
    b.type = static_cast<BrickType>(random.Choose(3));
    p->bricks.push_back(b);
  };
  // Characters on free ground columns near the middle, the own one first; a boxed opponent
  // keeps the columns of its box free of pillars.
  auto stand = [&](int side) {
    const int margin = boxed && side == 1 ? 2 : 0;
    int col = 0;
    bool free = false;
    while (!free) {
      col = middle - spread + random.Choose(2 * spread + 1);
      free = true;
      for (int c = col - margin - 1; c <= col + margin + 1; ++c) free = free && !taken[static_cast<size_t>(c)];
    }
    for (int c = col - margin; c <= col + margin; ++c) taken[static_cast<size_t>(c)] = true;
    CharacterInfo info;
    info.x = col * 0.32f;
    info.y = kGroundRow * 0.32f - 0.39f;
    info.life = 1.0f;
    info.actived = true;
    p->players[static_cast<size_t>(side)]->characters.push_back(info);
    if (margin > 0) {
      for (int h = 1; h <= 3; ++h) add(col - margin, kGroundRow - h), add(col + margin, kGroundRow - h);
      for (int c = col - margin; c <= col + margin; ++c) add(c, kGroundRow - 4);
    }
  };
  stand(0);
  for (int i = 0; i < opponents; ++i) stand(1);
  const int ground = (brickCount - static_cast<int>(p->bricks.size())) * 7 / 10;
  for (int i = 0; i < ground; ++i) add(i % width, kGroundRow + i / width);
  while (static_cast<int>(p->bricks.size()) < brickCount) {
    const int col = 2 + random.Choose(width - 4);
    if (taken[static_cast<size_t>(col)]) continue;
    const int height = 1 + random.Choose(6);
    for (int h = 1; h <= height && static_cast<int>(p->bricks.size()) < brickCount; ++h) add(col, kGroundRow - h);
  }
  return p;
}

// One turn's evaluation, as the planner runs it.
uint64_t EvaluateTurn(PlaygroundInfo& playground, const ShotTuning& tuning, Random& random, bool indexed,
                      WeaponTestResult& best) {
  ShotEvaluator evaluator(playground, 0, tuning, random, indexed);
  CharacterInfo& me = *evaluator.GetCurrentCharacter();
  const float startX = me.x;
  std::vector<WeaponTestResult> results;
  evaluator.TestWeapons(me, results, false);
  if (!ShotEvaluator::HaveDirectPath(results)) {
    float left = 0, right = 0;
    evaluator.GetWalkScope(me.x, me.y, left, right);
    me.x = left + (right - left) * static_cast<float>(random.Uniform());
    results.clear();
    evaluator.TestWeapons(me, results, false);
  }
  evaluator.FindBestTestResult(results, best);
  me.x = startX;
  return evaluator.PointsTested();
}

void BM_EvaluateTurn(benchmark::State& state) {
  const int bricks = static_cast<int>(state.range(0));
  const int opponents = static_cast<int>(state.range(1));
  const bool boxed = state.range(2) != 0;
  const bool indexed = state.range(3) != 0;
  std::unique_ptr<PlaygroundInfo> playground = MakePlayground(bricks, opponents, boxed);
  const ShotTuning tuning = ShotTuning::From(Parameter(), ParameterAI());
  Random random(1);
  uint64_t points = 0;
  WeaponTestResult best;
  for (auto _ : state) {
    points += EvaluateTurn(*playground, tuning, random, indexed, best);
    benchmark::DoNotOptimize(best);
  }
  state.counters["points/turn"] = static_cast<double>(points) / static_cast<double>(state.iterations());
  state.counters["ns/point"] = benchmark::Counter(static_cast<double>(points),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(std::string(boxed ? "boxed, " : "pillars, ") + (indexed ? "cell index" : "list scan"));
}

void Arguments(benchmark::internal::Benchmark* b) {
  for (int bricks : {100, 1000, 5000})
    for (int opponents : {1, 3, 8})
      for (int boxed : {0, 1})
        for (int indexed : {1, 0}) b->Args({bricks, opponents, boxed, indexed});
}

}  // namespace

BENCHMARK(BM_EvaluateTurn)
    ->Apply(Arguments)
    ->ArgNames({"bricks", "opponents", "boxed", "indexed"})
    ->Unit(benchmark::kMillisecond);

namespace {

// One playground's snapshot as the match collects it for the planner.
struct PlanCase {
  std::string name;
  std::unique_ptr<PlaygroundInfo> snapshot;
};
std::vector<PlanCase> gPlanCases;

// The snapshot of a playground settled in the battle world: the live bricks (interior steel is
// merged into pictures and not among them) and every character's centre, life, aim and
// activation, as the match's CollectPlaygroundInfo gives them.
std::unique_ptr<PlaygroundInfo> SettledSnapshot(const PlaygroundInfo& playground, GameType gameType) {
  Random::Instance()->Seed(20261219u);
  scene::PlaygroundScene world(playground, gameType);
  world.Ticks(200);
  auto snapshot = std::make_unique<PlaygroundInfo>();
  for (const auto& brick : world.Bricks()) {
    BrickInfo info;
    info.col = brick->col();
    info.row = brick->row();
    info.type = brick->GetType();
    snapshot->bricks.push_back(info);
  }
  for (int side = 0; side < world.SideCount(); ++side) {
    auto player = std::make_unique<PlayerInfo>();
    for (Character* c : world.Characters(side)) player->characters.push_back(CollectCharacterInfo(*c));
    snapshot->players.push_back(std::move(player));
  }
  return snapshot;
}

// The playgrounds of a folder that the computer plays (one player against it, the arcade), and
// the largest built-in playground (by bricks) so far.
void AddBuiltIn(const char* folder, GameType gameType, PlanCase& largest, size_t& largestBricks) {
  std::vector<std::string> files;
  FileManager::GetPlaygroundFileListUnderFolder(files, folder);
  for (const std::string& file : files) {
    std::string text;
    ParsePlaygroundResult result = kParseCorrupted;
    if (!PlaygroundManager::Instance()->LoadPlaygroundFile(text, file.c_str(), folder)) continue;
    RCPointer<PlaygroundInfo> playground = PlaygroundManager::Instance()->GetPlayground(text, result, false);
    if (result != kParseOk) continue;
    const std::string name = std::string(folder) + "/" + file;
    if (playground->bricks.size() > largestBricks) {
      largestBricks = playground->bricks.size();
      largest = {"largest " + name, SettledSnapshot(*playground, gameType)};
    }
    if (gameType == kGameArcade || std::string(folder) == "1player_playground")
      gPlanCases.push_back({name, SettledSnapshot(*playground, gameType)});
  }
}

// The editor's whole grid, 101 x 41 cells, its lower half bricks (every fifth column steel), with
// eight characters a side standing on it, six cells apart, the sides in turns.
std::unique_ptr<PlaygroundInfo> FullGrid() {
  PlaygroundInfo grid;
  grid.players.push_back(std::make_unique<PlayerInfo>());
  grid.players.push_back(std::make_unique<PlayerInfo>());
  for (int row = 20; row <= 40; ++row)
    for (int col = 0; col <= 100; ++col) {
      BrickInfo b;
      b.col = col;
      b.row = row;
      b.type = col % 5 == 3 ? kBrickSteel : kBrickStonePower4;
      grid.bricks.push_back(b);
    }
  for (int i = 0; i < 16; ++i) {
    CharacterInfo c;
    c.col = 3 + 6 * i;
    c.row = 19;
    grid.players[static_cast<size_t>(i % 2)]->characters.push_back(c);
  }
  return SettledSnapshot(grid, kGame1PVsCpu);
}

void CollectPlanCases() {
  PlanCase largest;
  size_t largestBricks = 0;
  for (const thumbs::Kind& kind : thumbs::Kinds())
    AddBuiltIn(kind.playgroundFolder, kind.gameType, largest, largestBricks);
  if (largest.snapshot) gPlanCases.push_back(std::move(largest));
  gPlanCases.push_back({"full grid, 2121 bricks, 8 a side", FullGrid()});
  for (int bricks : {1000, 5000})
    gPlanCases.push_back(
        {"boxed, " + std::to_string(bricks) + " bricks, 8 opponents", MakePlayground(bricks, 8, true)});
}

// Every turn plans for the next side and, within the side, for its next living character, the
// way turns come round in a match.
void NextTurn(PlaygroundInfo& snapshot, int turn) {
  const int side = turn % 2;
  PlayerInfo& player = *snapshot.players[static_cast<size_t>(side)];
  snapshot.currentPlayerIndex = side;
  const int count = static_cast<int>(player.characters.size());
  for (int k = 1; k <= count; ++k) {
    const int index = (turn / 2 + k) % count;
    const CharacterInfo& c = player.characters[static_cast<size_t>(index)];
    if (c.life > 0.0f && c.actived) {
      player.currentIndex = index;
      return;
    }
  }
}

// Milliseconds of processor time this thread has used: the slowest turn is told apart from the
// moments the machine gave the thread none.
double ThreadMilliseconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_PlanTurn(benchmark::State& state, const PlanCase* plan) {
  aitest::PlannerMatch match;
  match.fixture = plan->snapshot.get();
  Random random(1);
  ActionGeneratorAI planner(&match, PlannerTuning::Game(), random);
  double slowest = 0.0;
  size_t commands = 0;
  int turn = 0;
  for (auto _ : state) {
    NextTurn(*plan->snapshot, turn++);
    const double start = ThreadMilliseconds();
    planner.GenerateActions();
    slowest = std::max(slowest, ThreadMilliseconds() - start);
    state.PauseTiming();
    commands += match.queue.ActionCount();
    match.queue.ClearActionArray();
    state.ResumeTiming();
  }
  state.counters["bricks"] = static_cast<double>(plan->snapshot->bricks.size());
  state.counters["slowest_ms"] = slowest;
  state.counters["commands/turn"] = static_cast<double>(commands) / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  const char* runDir = std::getenv("BRAK_RUN_DIR");
  if (!runDir) runDir = BRAK_RUN_DIR;
  if (chdir(runDir) != 0) {
    std::fprintf(stderr, "cannot enter the run folder %s\n", runDir);
    return 1;
  }
  std::fprintf(stderr, "run folder: %s\n", runDir);
  CollectPlanCases();
  for (const PlanCase& plan : gPlanCases)
    benchmark::RegisterBenchmark(("BM_PlanTurn/" + plan.name).c_str(), BM_PlanTurn, &plan)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
