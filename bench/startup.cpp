// Start-up load time: the nine loading steps of the loading screen run against the generated
// data of the run folder (atlases, sounds, flags) on a real GLES 1.1 context, with every step's
// time and its share of the whole. Each iteration starts from nothing loaded.
//   bench_startup [benchmark flags]     (run folder: $BRAK_RUN_DIR or the build's own)
#include <GLES/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchGL.h"
#include "app/CountryFlag.h"
#include "app/SoundManager.h"
#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "shell/LoadingSteps.h"

namespace {

const char* const kStepNames[LoadingSteps::kLoadingSteps] = {
    "0_menu_atlas", "1_menu_extra_atlas", "2_match_atlas", "3_editor_atlas", "4_bricks",
    "5_character_anims", "6_effect_anims", "7_sounds", "8_flags_network"};

// Lets go of everything the loading steps made, so the next iteration loads from scratch.
void Unload() {
  CountryFlag::Instance()->Clear();
  SoundManager::ShutDownSoundSystem();
  if (JResourceManager::HasInstance()) JResourceManager::Destroy();
  if (JFileSystem::HasInstance()) JFileSystem::Destroy();
}

void BM_LoadingSteps(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  LoadingSteps* loading = LoadingSteps::Instance();
  double stepSeconds[LoadingSteps::kLoadingSteps] = {};
  for (auto _ : state) {
    loading->ResetLoading();
    bool done = false;
    for (int step = 0; !done; ++step) {
      const Clock::time_point start = Clock::now();
      done = loading->Loading();
      if (step == LoadingSteps::kLoadingSteps - 1) glFinish();  // texture uploads count too
      stepSeconds[step] += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.PauseTiming();
    Unload();
    state.ResumeTiming();
  }
  double total = 0;
  for (double s : stepSeconds) total += s;
  for (int step = 0; step < LoadingSteps::kLoadingSteps; ++step) {
    state.counters[std::string(kStepNames[step]) + "_ms"] =
        benchmark::Counter(stepSeconds[step] * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters[std::string(kStepNames[step]) + "_%"] = total > 0 ? 100.0 * stepSeconds[step] / total : 0.0;
  }
}
BENCHMARK(BM_LoadingSteps)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  const char* runDir = std::getenv("BRAK_RUN_DIR");
  if (!runDir) runDir = BRAK_RUN_DIR;
  if (chdir(runDir) != 0) {
    std::fprintf(stderr, "cannot enter the run folder %s\n", runDir);
    return 1;
  }
  BenchGL gl;
  if (!gl.ok()) return 1;
  std::fprintf(stderr, "run folder: %s\n", runDir);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  Unload();
  return 0;
}
