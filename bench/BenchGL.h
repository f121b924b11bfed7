#pragma once
// A hidden window with a current GLES 1.1 context for the drawing benchmarks (SDL's offscreen
// video driver unless SDL_VIDEODRIVER says otherwise), and the renderer set up on it.
#include <SDL.h>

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

 private:
  SDL_Window* mWindow = nullptr;
  SDL_GLContext mContext = nullptr;
};
