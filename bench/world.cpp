// The cost of the battle world. On the largest playground the editor allows (101 x 41 cells),
// the lower half filled with bricks (a few sliding stones among them) and sixteen characters per
// side standing on top: one physics step alone, and one whole world update (walking speeds,
// character updates and animation, life checks, the step, bricks). A playground of 1,000 bricks
// with the same characters. And a heap of sliding stones with every body awake, as after a
// blast: the solver then works on all of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "AnimFixture.h"
#include "WorldMatch.h"

namespace {

constexpr int kCols = 101;
constexpr int kRows = 41;
constexpr int kFirstBrickRow = 20;
constexpr int kCharactersPerSide = 16;

constexpr int kThousandBrickCols = 50;  // 50 x 20 cells, from row 21 down: 1,000 bricks
constexpr int kThousandBrickFirstRow = 21;
constexpr int kHeapRows = 10;            // rows of loose stones above the floor

// Bricks filling the cells from firstRow down to the last row, cols wide, and sixteen
// characters per side standing on them.
struct FullPlayground {
  explicit FullPlayground(int cols = kCols, int firstRow = kFirstBrickRow)
      : local(kPlayerLocal, 0), computer(kPlayerComputer, 1) {
    BuildTestAnimTable();
    for (int row = firstRow; row < kRows; ++row)
      for (int col = 0; col < cols; ++col) {
        const bool sliding = row == firstRow && col % 10 == 5;
        match.AddBrick(col, row, sliding ? kBrickSliding : (col % 5 == 3 ? kBrickSteel : kBrickStonePower4));
      }
    AddCharacters(cols, firstRow);
    match.mResultGetCurrentCharacter = match.mCharacters[0].get();
    match.mCharacters[0]->WalkRight();
    match.Ticks(100);  // settled
  }
  void AddCharacters(int cols, int firstRow) {
    // Three cells apart, closer on a narrow playground.
    const float spacing = std::min(3.0f, static_cast<float>(cols - 6) / (2 * kCharactersPerSide));
    for (int i = 0; i < 2 * kCharactersPerSide; ++i) {
      const float x = (3 + i * spacing) * 0.32f;
      match.AddCharacter(x, (firstRow - 1) * 0.32f, i % 2 ? &computer : &local,
                         i % 2 ? kCharacterType2 : kCharacterType1);
    }
  }
  TestSide local, computer;
  WorldMatch match;
};

// A floor across the widest playground with loose sliding stones heaped on it, one cell apart
// so that none joins another into one body, and the characters among them.
struct StoneHeap {
  StoneHeap() : local(kPlayerLocal, 0), computer(kPlayerComputer, 1) {
    BuildTestAnimTable();
    match.AddFloor(0, kRows - 1, kCols);
    for (int row = kRows - 2 - 2 * kHeapRows; row < kRows - 2; row += 2)
      for (int col = 0; col < kCols; col += 2) match.AddBrick(col, row, kBrickSliding);
    for (int i = 0; i < 2 * kCharactersPerSide; ++i)
      match.AddCharacter((1 + i * 3) * 0.32f, (kRows - 4 - 2 * kHeapRows) * 0.32f, i % 2 ? &computer : &local);
    match.mResultGetCurrentCharacter = match.mCharacters[0].get();
    match.Ticks(200);  // fallen and heaped
  }
  // Every moving body awake again, as a blast leaves them; the count.
  int WakeAll() {
    int awake = 0;
    for (b2Body* body = match.mB2World.GetBodyList(); body; body = body->GetNext()) {
      if (body->GetType() != b2_dynamicBody) continue;
      body->SetAwake(true);
      ++awake;
    }
    return awake;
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

void BM_WorldUpdateThousandBricks(benchmark::State& state) {
  FullPlayground playground(kThousandBrickCols, kThousandBrickFirstRow);
  for (auto _ : state) playground.match.Tick();
  state.counters["bricks"] = static_cast<double>(playground.match.mBricks.size());
  state.counters["characters"] = static_cast<double>(playground.match.mCharacters.size());
}
BENCHMARK(BM_WorldUpdateThousandBricks)->Unit(benchmark::kMicrosecond);

void BM_WorldUpdateAllAwake(benchmark::State& state) {
  StoneHeap heap;
  int awake = 0;
  for (auto _ : state) {
    awake = heap.WakeAll();
    heap.match.Tick();
  }
  state.counters["awake bodies"] = awake;
  state.counters["contacts"] = heap.match.mB2World.GetContactCount();
}
BENCHMARK(BM_WorldUpdateAllAwake)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
