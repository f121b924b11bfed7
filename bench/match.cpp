// The cost of one frame of a match (its update and its drawing, the GL work finished) on the
// largest built-in playground, one player against the computer, in play from its first turn on:
// the computer's turns plan, walk and fire, the player's time runs out, turns change; and the
// frames of a heavy turn, a barrage of many projectiles whose blasts break bricks, release coins
// and start particle effects. Each frame is timed on its own; the counters give the median and
// the 99th percentile against the 14.3 ms a frame has at the frame cap of 70 a second, and the
// update's own share. Run in the build folder; it reads the run folder.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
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
#include "world/AimInfo.h"
#include "world/Brick.h"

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

// Every frame timed on its own: the whole frame (update, drawing, the GL work finished) and
// the update's share.
class FrameTimes {
 public:
  template <typename Before>
  void Frame(GameStatePrototype& match, uint32_t& nowMs, Before before) {
    const auto start = std::chrono::steady_clock::now();
    before();
    nowMs += 17;
    match.Update(kFrame);
    const auto updated = std::chrono::steady_clock::now();
    match.Render();
    glFinish();
    const auto end = std::chrono::steady_clock::now();
    mFrameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    mUpdateMs.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
  }
  void Report(benchmark::State& state) const {
    const double median = Percentile(mFrameMs, 0.5), p99 = Percentile(mFrameMs, 0.99);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = Percentile(mFrameMs, 1.0);
    state.counters["update_median_ms"] = Percentile(mUpdateMs, 0.5);
    state.counters["update_p99_ms"] = Percentile(mUpdateMs, 0.99);
    state.counters["median_of_frame"] = median / kFrameBudgetMs;
    state.counters["p99_of_frame"] = p99 / kFrameBudgetMs;
  }

 private:
  std::vector<double> mFrameMs, mUpdateMs;
};

// The match's data loaded as the game loads it, and a match on the largest built-in playground
// played to its first turn.
class MatchBench {
 public:
  MatchBench() {
    if (!mGL.ok()) return;
    std::error_code ec;
    std::filesystem::current_path(BRAK_RUN_DIR, ec);
    SetViewServices(&mServices);
    matchtest::LoadMatchPictures();
    mMenu.mPlayground = LargestBuiltIn();
  }
  ~MatchBench() {
    if (!mGL.ok()) return;
    SetViewServices(nullptr);
    matchtest::FreeMatchPictures();
    JParticleSystem::Destroy();
    JResourceManager::Destroy();
    JFileSystem::Destroy();
  }
  bool ok() const { return mGL.ok(); }
  const std::string& Playground() const { return mMenu.mPlayground; }

  std::unique_ptr<GameStatePrototype> StartMatch() {
    auto match = std::make_unique<GameStatePrototype>(&mMenu, kGame1PVsCpu);
    match->SetTickSource([this] { return mNowMs; });
    match->Create();
    for (int i = 0; i < 60 * 60 && match->GetGameManager()->GetSetupState() != kSetupPlaying; ++i) {
      mNowMs += 17;
      match->Update(kFrame);
    }
    return match;
  }

  uint32_t mNowMs = 1000000;

 private:
  BenchGL mGL;
  RendererViewServices mServices;
  BenchMenu mMenu;
};

void BM_MatchFrame(benchmark::State& state) {
  MatchBench bench;
  if (!bench.ok()) {
    state.SkipWithError("no GL ES 1.1 context");
    return;
  }
  FrameTimes times;
  for (auto _ : state) {
    std::unique_ptr<GameStatePrototype> match = bench.StartMatch();
    for (int i = 0; i < kFramesMeasured; ++i) times.Frame(*match, bench.mNowMs, [] {});
    match->Destroy();
  }
  state.SetLabel(bench.Playground());
  times.Report(state);
}

// A heavy turn: for ten seconds a barrage falls on the playground, two cannon balls and a
// grenade every tenth of a second, in turn over six of the weakest stone bricks spread across it, so that
// blasts break bricks that release their coins and start the breaking effects; the frames are
// timed until the barrage has settled.
constexpr int kBarrageFrames = 600;
constexpr int kBarrageEvery = 6;  // frames
constexpr int kHeavyFramesMeasured = 900;
constexpr int kTargets = 6;
constexpr float kDropHeight = 0.6f;  // m above the brick

// The weakest stone bricks (the ones that break at the first whole unit of power lost), spread
// evenly over the playground from left to right.
std::vector<b2Vec2> StoneTargets(GameStatePrototype& match) {
  std::vector<b2Vec2> stones;
  for (const auto& brick : match.GetPlayground().mBricks)
    if (gBrickDefines[brick->GetType()].weaker == kBrickBroken) stones.push_back(brick->GetPosition());
  std::sort(stones.begin(), stones.end(), [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x; });
  std::vector<b2Vec2> targets;
  for (int i = 0; i < kTargets && !stones.empty(); ++i) targets.push_back(stones[stones.size() * i / kTargets]);
  return targets;
}

void Drop(GameStatePrototype& match, BulletType type, const b2Vec2& target) {
  AimInfo aim;
  aim.x = target.x;
  aim.y = target.y - kDropHeight;
  aim.angle = 1.5707964f;  // straight down
  aim.power = 0.5f;
  match.GenerateBullet(type, aim);
}

void BM_HeavyTurnFrame(benchmark::State& state) {
  MatchBench bench;
  if (!bench.ok()) {
    state.SkipWithError("no GL ES 1.1 context");
    return;
  }
  FrameTimes times;
  int peakProjectiles = 0, bricksBroken = 0;
  for (auto _ : state) {
    std::unique_ptr<GameStatePrototype> match = bench.StartMatch();
    const int bricksBefore = match->GetPlayground().LiveBrickCount();
    const std::vector<b2Vec2> targets = StoneTargets(*match);
    size_t drops = 0;
    for (int i = 0; i < kHeavyFramesMeasured; ++i) {
      times.Frame(*match, bench.mNowMs, [&] {
        if (i >= kBarrageFrames || i % kBarrageEvery != 0 || targets.empty()) return;
        for (BulletType type : {kBulletCannon, kBulletCannon, kBulletGrenade}) Drop(*match, type, targets[drops++ % targets.size()]);
      });
      peakProjectiles = std::max(peakProjectiles, static_cast<int>(match->GetBullets().size()));
    }
    bricksBroken = bricksBefore - match->GetPlayground().LiveBrickCount();
    match->Destroy();
  }
  state.SetLabel(bench.Playground());
  times.Report(state);
  state.counters["peak_projectiles"] = peakProjectiles;
  state.counters["bricks_broken"] = bricksBroken;
}

}  // namespace

BENCHMARK(BM_MatchFrame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HeavyTurnFrame)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
