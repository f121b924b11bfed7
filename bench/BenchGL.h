#pragma once
// A hidden window with a current GLES 1.1 context for the drawing benchmarks (SDL's offscreen
// video driver unless SDL_VIDEODRIVER says otherwise), and the renderer set up on it.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/JRenderer.h"
#include "host/GlesAttributes.h"

class BenchGL {
 public:
  BenchGL() {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
      return;
    }
    RequestGles11Attributes();
    mWindow = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 450,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    mContext = mWindow ? SDL_GL_CreateContext(mWindow) : nullptr;
    if (!mContext) {
      std::fprintf(stderr, "no GLES 1.1 context: %s\n", SDL_GetError());
      return;
    }
    SDL_GL_MakeCurrent(mWindow, mContext);
    JRenderer::GetInstance()->Enable2D();
  }
  ~BenchGL() {
    if (JRenderer::HasInstance()) JRenderer::Destroy();
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_Quit();
  }
  BenchGL(const BenchGL&) = delete;
  BenchGL& operator=(const BenchGL&) = delete;

  bool ok() const { return mContext != nullptr; }
  SDL_Window* window() const { return mWindow; }

 private:
  SDL_Window* mWindow = nullptr;
  SDL_GLContext mContext = nullptr;
};

// How many cores a benchmark kept busy: the process's CPU time, every thread counted (the
// software renderer draws on worker threads that the calling thread's CPU time misses), over
// the wall time, from construction to Report. Benchmarks on the GL context count by wall time.
class ProcessCores {
 public:
  ProcessCores() : mCpu(CpuSeconds()), mWall(std::chrono::steady_clock::now()) {}
  void Report(benchmark::State& state) const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - mWall).count();
    state.counters["cores"] = wall > 0 ? (CpuSeconds() - mCpu) / wall : 0.0;
  }

 private:
  static double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
  }
  double mCpu;
  std::chrono::steady_clock::time_point mWall;
};
