// Whole matches of the computer against itself (game type 7) through the brakcpu runner, one
// benchmark per built-in playground against the computer, each iteration a match of the next
// seed (1, 2, ...) played to its result without drawing: how many frames a second the match
// runs at as fast as the machine allows (against the 70 a second of the frame cap), and what
// the matches were like: turns per match (least, median, most), and the share of the
// computer's shots that hurt an opponent. The last benchmark counts every match of the others.
//   bench_cpu_match [--benchmark_repetitions...]   (run folder: the build's own)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "CpuMatch.h"
#include "HeadlessGame.h"

namespace {

constexpr int kMatchesPerPlayground = 10;
constexpr int kTurnLimit = 1000;

struct Tally {
  std::vector<int> turns;
  int shots = 0, hurting = 0;
  long frames = 0;
  double seconds = 0.0;

  void Add(const Tally& other) {
    turns.insert(turns.end(), other.turns.begin(), other.turns.end());
    shots += other.shots;
    hurting += other.hurting;
    frames += other.frames;
    seconds += other.seconds;
  }
  void Report(benchmark::State& state) const {
    std::vector<int> sorted = turns;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return;
    state.counters["frames/s"] = seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0;
    state.counters["turns_min"] = sorted.front();
    state.counters["turns_median"] = sorted[sorted.size() / 2];
    state.counters["turns_max"] = sorted.back();
    state.counters["shots"] = shots;
    state.counters["hurting_%"] = shots > 0 ? 100.0 * hurting / shots : 0.0;
  }
};

Tally gAll;

void BM_CpuMatch(benchmark::State& state, std::string playground) {
  Tally tally;
  uint32_t seed = 0;
  for (auto _ : state) {
    cpumatch::CpuMatch match(playground, ++seed);
    if (!match.Start()) {
      state.SkipWithError("the match was not set up");
      return;
    }
    const int framesBefore = match.FrameCount();
    const auto start = std::chrono::steady_clock::now();
    const bool decided = match.PlayToResult(kTurnLimit);
    tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tally.frames += match.FrameCount() - framesBefore;
    if (!decided) {
      state.SkipWithError(("no result: seed " + std::to_string(seed)).c_str());
      return;
    }
    tally.turns.push_back(match.Turns());
    for (const cpumatch::Shot& shot : match.Shots()) {
      ++tally.shots;
      tally.hurting += shot.hurt > 0.0f;
    }
  }
  tally.Report(state);
  gAll.Add(tally);
}

void BM_AllCpuMatches(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gAll.turns.size());
  gAll.Report(state);
}

}  // namespace

int main(int argc, char** argv) {
  cpumatch::HeadlessGame game(BRAK_RUN_DIR);
  if (!game.ok()) {
    std::fprintf(stderr, "bench_cpu_match: %s\n", game.Error().c_str());
    return 1;
  }
  for (const std::string& playground : cpumatch::OnePlayerPlaygrounds(BRAK_RUN_DIR))
    benchmark::RegisterBenchmark(("BM_CpuMatch/" + playground).c_str(), BM_CpuMatch, playground)
        ->Iterations(kMatchesPerPlayground)
        ->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("BM_AllCpuMatches", BM_AllCpuMatches)->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
