// The cost of one frame of a match (its update and its drawing, the GL work finished) on the
// largest built-in playground, one player against the computer, in play from its first turn on:
// the computer's turns plan and walk, the player's time runs out, turns change. Each frame is
// timed on its own; the counters give the median and the 99th percentile against the 14.3 ms a
// frame has at the frame cap of 70 a second, and the update's own share. Run in the build
// folder; it reads the run folder.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchGL.h"
#include "Thumbnails.h"
#include "app/FileManager.h"
#include "engine/JFileSystem.h"
#include "engine/JParticleSystem.h"
#include "engine/JResourceManager.h"
#include "match/GameStatePrototype.h"
#include "match/MatchPictures.h"
#include "net/GameManager.h"
#include "net/Stubs.h"
#include "ui/RendererViewServices.h"
#include "world/PlaygroundManager.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 70.0;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesMeasured = 3600;  // a minute of play: several turns of both sides

// The menu as the match sees it: dialogs on a stack, the playground chosen.
class BenchMenu : public StubMenu {
 public:
  void ShowDialog(const char*, DialogType, ResultDialogImageType) override { mDialogs = 1; }
  void DismissDialog() override { mDialogs = 0; }
  bool DialogDisplayed() override { return mDialogs > 0; }
  void PopView(int) override { mDialogs = 0; }
  void GetChosenPlaygroundFileName(std::string& name) override { name = mPlayground; }
  GameType GetGameType() override { return kGame1PVsCpu; }
  int mDialogs = 0;
  std::string mPlayground;
};

// The built-in playground with the most bricks in its file.
std::string LargestBuiltIn() {
  std::string largest;
  size_t most = 0;
  for (const thumbs::Kind& kind : thumbs::Kinds()) {
    std::vector<std::string> files;
    FileManager::GetPlaygroundFileListUnderFolder(files, kind.playgroundFolder);
    for (const std::string& file : files) {
      std::string text, name;
      ParsePlaygroundResult result = kParseCorrupted;
      if (!PlaygroundManager::Instance()->LoadPlaygroundFile(text, file.c_str(), kind.playgroundFolder)) continue;
      RCPointer<PlaygroundInfo> playground = PlaygroundManager::Instance()->GetPlayground(text, result, false);
      if (result == kParseOk && playground->bricks.size() > most && FileManager::FileNameToPlaygroundName(file, name)) {
        most = playground->bricks.size();
        largest = name;
      }
    }
  }
  return largest;
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * (values.size() - 1) + 0.5));
  return values[index];
}

void BM_MatchFrame(benchmark::State& state) {
  BenchGL gl;
  if (!gl.ok()) {
    state.SkipWithError("no GL ES 1.1 context");
    return;
  }
  std::error_code ec;
  std::filesystem::current_path(BRAK_RUN_DIR, ec);
  RendererViewServices services;
  SetViewServices(&services);
  matchtest::LoadMatchPictures();
  BenchMenu menu;
  menu.mPlayground = LargestBuiltIn();
  uint32_t nowMs = 1000000;
  std::vector<double> frameMs, updateMs;
  for (auto _ : state) {
    GameStatePrototype match(&menu, kGame1PVsCpu);
    match.SetTickSource([&nowMs] { return nowMs; });
    match.Create();
    for (int i = 0; i < 60 * 60 && match.GetGameManager()->GetSetupState() != kSetupPlaying; ++i) {
      nowMs += 17;
      match.Update(kFrame);
    }
    for (int i = 0; i < kFramesMeasured; ++i) {
      const auto start = std::chrono::steady_clock::now();
      nowMs += 17;
      match.Update(kFrame);
      const auto updated = std::chrono::steady_clock::now();
      match.Render();
      glFinish();
      const auto end = std::chrono::steady_clock::now();
      frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      updateMs.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
    }
    match.Destroy();
  }
  const double median = Percentile(frameMs, 0.5), p99 = Percentile(frameMs, 0.99);
  state.SetLabel(menu.mPlayground);
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["max_ms"] = Percentile(frameMs, 1.0);
  state.counters["update_median_ms"] = Percentile(updateMs, 0.5);
  state.counters["update_p99_ms"] = Percentile(updateMs, 0.99);
  state.counters["median_of_frame"] = median / kFrameBudgetMs;
  state.counters["p99_of_frame"] = p99 / kFrameBudgetMs;
  SetViewServices(nullptr);
  matchtest::FreeMatchPictures();
  JParticleSystem::Destroy();
  JResourceManager::Destroy();
  JFileSystem::Destroy();
}

}  // namespace

BENCHMARK(BM_MatchFrame)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
