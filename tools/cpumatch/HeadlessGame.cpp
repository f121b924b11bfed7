/*
 * Sets up what a match stands on in a fixed order: the working folder, SDL video, a hidden window,
 * its GL context made current, then the renderer and the pictures that need that context. The
 * first step to fail stores its message and returns, so nothing after it runs. The destructor
 * copes with either ending: it frees pictures and engine objects while the context still exists,
 * then closes context, window and video.
 */
#include "HeadlessGame.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/JFileSystem.h"
#include "engine/JParticleSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "host/GlesAttributes.h"
#include "match/MatchPictures.h"
#include "ui/ViewServices.h"

namespace cpumatch {

HeadlessGame::HeadlessGame(const std::string& runFolder) {
  if (chdir(runFolder.c_str()) != 0) {
    mError = "cannot enter the run folder " + runFolder;
    return;
  }
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    mError = std::string("no video: ") + SDL_GetError();
    return;
  }
  RequestGles11Attributes();
  mWindow = SDL_CreateWindow("brakcpu", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 480, 320,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  mContext = mWindow ? SDL_GL_CreateContext(mWindow) : nullptr;
  if (!mContext) {
    mError = std::string("no GL ES 1.1 context: ") + SDL_GetError();
    return;
  }
  SDL_GL_MakeCurrent(mWindow, mContext);
  JRenderer::GetInstance();
  SetViewServices(&mServices);
  matchtest::LoadMatchPictures();
  mLoaded = true;
}

HeadlessGame::~HeadlessGame() {
  // Stays false when a step failed, since the pictures and view services were then never set up.
  if (mLoaded) {
    SetViewServices(nullptr);
    matchtest::FreeMatchPictures();
    JParticleSystem::Destroy();
    JResourceManager::Destroy();
    JFileSystem::Destroy();
    JRenderer::Destroy();
  }
  if (mContext) SDL_GL_DeleteContext(mContext);
  if (mWindow) SDL_DestroyWindow(mWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace cpumatch
