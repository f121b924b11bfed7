// The cost of projectiles on a dense playground: the largest playground the editor allows
// (101 x 41 cells, the lower half bricks) with sixteen characters per side, every one of whom
// throws a fan of nails at the start of the turn. One benchmark iteration is one whole turn of
// physics steps (1800), each step with the match's projectile work (updates, finished ones
// exploding and deleted); the counters give the time per step over the turn and over the first
// 120 steps, while the nails fly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "AnimFixture.h"
#include "WeaponMatch.h"

namespace {

constexpr int kCols = 101;
constexpr int kRows = 41;
constexpr int kFirstBrickRow = 20;
constexpr int kCharactersPerSide = 16;
constexpr int kStepsPerTurn = 1800;
constexpr int kFlightSteps = 120;

struct NailTurn {
  NailTurn() : local(kPlayerLocal, 0), computer(kPlayerComputer, 1) {
    for (int row = kFirstBrickRow; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col)
        match.AddBrick(col, row, col % 5 == 3 ? kBrickSteel : kBrickStonePower4);
    for (int i = 0; i < 2 * kCharactersPerSide; ++i) {
      const float x = (3 + i * 3) * 0.32f;
      match.AddCharacter(x, (kFirstBrickRow - 1) * 0.32f, i % 2 ? &computer : &local,
                         i % 2 ? kCharacterType2 : kCharacterType1);
    }
    match.Ticks(100);  // settled
    // Every character throws its nails, alternately left and right, at varied strength.
    for (size_t i = 0; i < match.mCharacters.size(); ++i) {
      const float side = i % 2 ? -0.6f : 0.6f;
      match.Shoot(kBulletNail, match.mCharacters[i].get(), side, -0.6f, 0.2f + 0.1f * (i % 6));
    }
  }
  TestSide local, computer;
  WeaponMatch match;
};

void BM_NailTurn(benchmark::State& state) {
  static const bool animTable = (BuildTestAnimTable(), true);
  (void)animTable;
  double flightSeconds = 0.0, turnSeconds = 0.0;
  size_t nails = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto turn = std::make_unique<NailTurn>();
    nails = turn->match.mBullets.size();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    turn->match.Frames(kFlightSteps);
    const auto flown = std::chrono::steady_clock::now();
    turn->match.Frames(kStepsPerTurn - kFlightSteps);
    const auto end = std::chrono::steady_clock::now();
    flightSeconds += std::chrono::duration<double>(flown - start).count();
    turnSeconds += std::chrono::duration<double>(end - start).count();
    state.PauseTiming();
    turn.reset();
    state.ResumeTiming();
  }
  const double turns = static_cast<double>(state.iterations());
  state.counters["nails"] = static_cast<double>(nails);
  state.counters["us_per_step"] = turnSeconds / turns / kStepsPerTurn * 1e6;
  state.counters["us_per_flight_step"] = flightSeconds / turns / kFlightSteps * 1e6;
}
BENCHMARK(BM_NailTurn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
