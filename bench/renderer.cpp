// Cost of drawing quads through the renderer's batch on a real GLES 1.1 context (an offscreen
// SDL window unless SDL_VIDEODRIVER says otherwise). Each iteration ends with glFinish so the
// drawing itself is counted, not only the copying into the batch, and every benchmark counts by
// wall time: the software renderer draws on worker threads. "cores" says how many it kept busy.
#include <GLES/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchGL.h"
#include "engine/JRenderer.h"

namespace {

std::unique_ptr<JTexture> MakeTexture(uint8_t shade) {
  JRenderer* r = JRenderer::GetInstance();
  std::unique_ptr<JTexture> t(r->CreateTexture(256, 256));
  std::vector<uint8_t> pixels(256 * 256 * 4, shade);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 256, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return t;
}

// One full batch: 341 small quads of one texture (the most a batch holds), then one draw.
void BM_FullBatch(benchmark::State& state) {
  JRenderer* r = JRenderer::GetInstance();
  auto texture = MakeTexture(200);
  JQuad quad(texture.get(), 0, 0, 32, 32);
  quad.MakeCenterAsHotSpot();
  r->ResetCounters();
  ProcessCores cores;
  for (auto _ : state) {
    for (int i = 0; i < 341; ++i) r->RenderQuad(&quad, float(i % 31) * 16.0f, float(i / 31) * 29.0f);
    r->Flush();
    glFinish();
  }
  cores.Report(state);
  state.counters["draws/iter"] = benchmark::Counter(double(r->DrawCallCount()), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * 341);
}
BENCHMARK(BM_FullBatch)->UseRealTime();

// A frame of about a thousand quads of one texture (an atlas), some turned and scaled like
// characters and effects: clear, draw, flush.
void BM_FrameOfQuads(benchmark::State& state) {
  JRenderer* r = JRenderer::GetInstance();
  auto texture = MakeTexture(180);
  JQuad quad(texture.get(), 32, 32, 32, 32);
  quad.MakeCenterAsHotSpot();
  const int count = static_cast<int>(state.range(0));
  r->ResetCounters();
  ProcessCores cores;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < count; ++i) {
      const float angle = (i % 4 == 0) ? 0.01f * float(i) : 0.0f;
      r->RenderQuad(&quad, float(i % 40) * 12.0f, float(i / 40) * 12.0f, angle, 1.0f, 1.0f);
    }
    r->Flush();
    glFinish();
  }
  cores.Report(state);
  state.counters["draws/iter"] = benchmark::Counter(double(r->DrawCallCount()), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfQuads)->Arg(1000)->UseRealTime();

// The worst case for batching: every quad on another texture than the one before.
void BM_AlternatingTextures(benchmark::State& state) {
  JRenderer* r = JRenderer::GetInstance();
  auto a = MakeTexture(100);
  auto b = MakeTexture(220);
  JQuad qa(a.get(), 0, 0, 32, 32), qb(b.get(), 0, 0, 32, 32);
  ProcessCores cores;
  for (auto _ : state) {
    for (int i = 0; i < 341; ++i) r->RenderQuad(i % 2 ? &qb : &qa, float(i % 31) * 16.0f, float(i / 31) * 29.0f);
    r->Flush();
    glFinish();
  }
  cores.Report(state);
  state.SetItemsProcessed(state.iterations() * 341);
}
BENCHMARK(BM_AlternatingTextures)->UseRealTime();

// The host's per-frame capture of the game picture (two copies and one strip).
void BM_CaptureFrame(benchmark::State& state) {
  JRenderer* r = JRenderer::GetInstance();
  std::unique_ptr<JTexture> capture(r->CreateTexture(512, 512));
  ProcessCores cores;
  for (auto _ : state) {
    r->Enable2D();
    r->CaptureFrameBufferToTexture(capture.get());
    glFinish();
  }
  cores.Report(state);
}
BENCHMARK(BM_CaptureFrame)->UseRealTime();

// The host's composition of the play screen: the 640 x 450 frame picture and the captured game
// picture inside it, the work of a frame whose game picture did not change.
void BM_ComposePlayScreen(benchmark::State& state) {
  JRenderer* r = JRenderer::GetInstance();
  std::unique_ptr<JTexture> frame(r->CreateTexture(1024, 512));
  std::unique_ptr<JTexture> capture(r->CreateTexture(512, 512));
  JQuad frameQuad(frame.get(), 0, 0, 640, 450);
  JQuad gameQuad(capture.get(), 0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
  ProcessCores cores;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    r->Enable2DX(640, 450);
    r->RenderQuadX(640, 450, &frameQuad, 0, 0);
    r->RenderQuadX(640, 450, &gameQuad, 147, 13);
    r->Flush();
    glFinish();
  }
  cores.Report(state);
}
BENCHMARK(BM_ComposePlayScreen)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  BenchGL gl;
  if (!gl.ok()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
