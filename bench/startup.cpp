// Start-up load time against the generated data of the run folder (atlases, sounds, flags) on a
// real GLES 1.1 context. The nine loading steps back to back, with every step's time and its
// share of the whole; and the loading screen as a person waits for it, one step per frame: each
// frame runs a step, draws the screen, captures and composes it into the play screen and
// presents it, and no frame starts sooner than the frame cap allows after the one before. Each
// iteration starts from nothing loaded; times are wall times.
//   bench_startup [benchmark flags]     (run folder: $BRAK_RUN_DIR or the build's own)
#include <GLES/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "BenchGL.h"
#include "app/CountryFlag.h"
#include "app/SoundManager.h"
#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "host/HostScreens.h"
#include "shell/GameStateLoading.h"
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
BENCHMARK(BM_LoadingSteps)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// The loading screen as the host shows it.
class LoadingScreenApp : public JApp {
 public:
  void Create() override { mLoading.Create(); }
  void Destroy() override { mLoading.Destroy(); }
  void Update(float dt) override { mLoading.Update(dt); }
  void Render() override { mLoading.Render(); }
  void Pause() override {}
  void Resume() override {}
  void MouseDown(JTouch*) override {}
  void MouseUp(JTouch*) override {}
  void MouseDragged(JTouch*) override {}

 private:
  GameStateLoading mLoading;  // without an application: it stays after its last step
};

// The shortest frame the host runs at its default rate (more than 1/70 s in whole ms).
constexpr std::chrono::milliseconds kFrameCap(15);

void BM_LoadingScreenPaced(benchmark::State& state, SDL_Window* window) {
  using Clock = std::chrono::steady_clock;
  LoadingSteps* loading = LoadingSteps::Instance();
  HostScreens screens;
  screens.CreateCapture();
  screens.LoadPictures();
  double workSeconds = 0;
  for (auto _ : state) {
    LoadingScreenApp app;
    app.Create();  // resets the loading steps
    Clock::time_point frameStart = Clock::now();
    while (loading->LoadingStep() < LoadingSteps::kLoadingSteps) {
      const Clock::time_point start = Clock::now();
      app.Update(0.015f);
      screens.Draw(&app, kPlaying);
      SDL_GL_SwapWindow(window);
      glFinish();
      workSeconds += std::chrono::duration<double>(Clock::now() - start).count();
      // The next frame is due a frame after this one began, or at once when this one ran long.
      frameStart += kFrameCap;
      if (Clock::now() < frameStart) std::this_thread::sleep_until(frameStart);
      frameStart = std::max(frameStart, Clock::now());
    }
    state.PauseTiming();
    app.Destroy();
    Unload();
    state.ResumeTiming();
  }
  state.counters["frames"] = LoadingSteps::kLoadingSteps;
  state.counters["work_ms"] = benchmark::Counter(workSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}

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

  benchmark::RegisterBenchmark("BM_LoadingScreenPaced", BM_LoadingScreenPaced, gl.window())
      ->Unit(benchmark::kMillisecond)
      ->MinTime(1.0)
      ->UseRealTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  Unload();
  return 0;
}
