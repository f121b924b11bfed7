#pragma once
// A real OpenGL ES 1.1 context for drawing tests. Headless runs use SDL's offscreen video
// driver (set by CTest), which still gives a GLES 1.1 context on Mesa.
#include <SDL.h>
#include <cstdint>

namespace testsupport {

struct Rgba {
  uint8_t r, g, b, a;
};

class GLContext {
 public:
  // Creates a hidden window of the given drawable size with a current GLES 1.1 context.
  GLContext(int width = 640, int height = 450);
  ~GLContext();
  GLContext(const GLContext&) = delete;
  GLContext& operator=(const GLContext&) = delete;

  bool ok() const { return mContext != nullptr; }
  SDL_Window* window() const { return mWindow; }

  // Reads one pixel of the colour buffer; (x, y) in GL window coordinates (origin bottom-left).
  static Rgba PixelGL(int x, int y);
  // The same with y measured from the top of a screen of the given height.
  static Rgba PixelTop(int x, int y, int screenHeight = 320) { return PixelGL(x, screenHeight - 1 - y); }

 private:
  SDL_Window* mWindow = nullptr;
  SDL_GLContext mContext = nullptr;
};

}  // namespace testsupport
