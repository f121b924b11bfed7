/*
 * Sets up SDL video, a hidden window and a current GLES context in turn, stopping at the first
 * failure, which leaves mContext null for ok() to report.
 */
#include "support/GLContext.h"

#include <GLES/gl.h>

#include "host/GlesAttributes.h"

namespace testsupport {

GLContext::GLContext(int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  // SDL applies GL attributes when it creates the window, so they are requested first.
  RequestGles11Attributes();
  mWindow = SDL_CreateWindow("test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!mWindow) return;
  mContext = SDL_GL_CreateContext(mWindow);
  if (mContext) SDL_GL_MakeCurrent(mWindow, mContext);
}

GLContext::~GLContext() {
  if (mContext) SDL_GL_DeleteContext(mContext);
  if (mWindow) SDL_DestroyWindow(mWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rgba GLContext::PixelGL(int x, int y) {
  uint8_t p[4] = {0, 0, 0, 0};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return Rgba{p[0], p[1], p[2], p[3]};
}

}  // namespace testsupport
