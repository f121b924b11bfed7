// The cost of the battle world on the largest playground the editor allows (101 x 41 cells):
// the lower half filled with bricks (a few sliding stones among them) and sixteen characters
// per side standing on top. One physics step alone, and one whole world update (walking
// speeds, character updates and animation, life checks, the step, bricks).
#include <benchmark/benchmark.h>

#include <memory>

#include "AnimFixture.h"
#include "WorldMatch.h"

namespace {

constexpr int kCols = 101;
constexpr int kRows = 41;
constexpr int kFirstBrickRow = 20;
constexpr int kCharactersPerSide = 16;

struct FullPlayground {
  FullPlayground() : local(kPlayerLocal, 0), computer(kPlayerComputer, 1) {
    BuildTestAnimTable();
    for (int row = kFirstBrickRow; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        const bool sliding = row == kFirstBrickRow && col % 10 == 5;
        match.AddBrick(col, row, sliding ? kBrickSliding : (col % 5 == 3 ? kBrickSteel : kBrickStonePower4));
      }
    for (int i = 0; i < 2 * kCharactersPerSide; ++i) {
      const float x = (3 + i * 3) * 0.32f;
      match.AddCharacter(x, (kFirstBrickRow - 1) * 0.32f, i % 2 ? &computer : &local,
                         i % 2 ? kCharacterType2 : kCharacterType1);
    }
    match.mResultGetCurrentCharacter = match.mCharacters[0].get();
    match.mCharacters[0]->WalkRight();
    match.Ticks(100);  // settled
  }
  TestSide local, computer;
  WorldMatch match;
};

void BM_PhysicsStep(benchmark::State& state) {
  FullPlayground playground;
  for (auto _ : state) playground.match.Step();
  state.counters["bodies"] = playground.match.mB2World.GetBodyCount();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_WorldUpdate(benchmark::State& state) {
  FullPlayground playground;
  for (auto _ : state) playground.match.Tick();
  state.counters["bricks"] = static_cast<double>(playground.match.mBricks.size());
  state.counters["characters"] = static_cast<double>(playground.match.mCharacters.size());
}
BENCHMARK(BM_WorldUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
