// The computer opponent's shot evaluation: the time of one turn's evaluation against the number
// of bricks and opponents, with and without the brick cell index. A turn is what the planner
// does at the start of a computer turn: the lookups are built, every weapon is tested against
// every opponent, and when nothing reaches the character walks somewhere on its floor and
// everything is tested again.
//
// The playgrounds: a flat ground, a few cells deep, holding most of the bricks; the rest stand
// on it as pillars of 1 to 6 cells that cut the floor and block shots. The planned side's
// character and the opponents stand on the ground between the pillars, within 30 cells of each
// other (the cannon's reach; more when boxes must fit). In the "boxed" layout every opponent also sits in a closed box of
// bricks, so that nothing reaches: every trajectory is followed to its end, in both passes,
// which is the evaluation's worst case.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/ParameterAI.h"
#include "ai/ShotEvaluator.h"
#include "app/Parameter.h"
#include "app/Random.h"
#include "world/PlaygroundInfo.h"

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

BENCHMARK_MAIN();
