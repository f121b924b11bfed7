#pragma once
// What a match without a window stands on, for the brakcpu tool and the benchmarks: a hidden
// window with a current GL ES 1.1 context (SDL's offscreen video driver unless SDL_VIDEODRIVER
// says otherwise), the run folder as the working folder, the renderer, and the pictures,
// animations and effects the loading steps load for a match.
#include <SDL.h>

#include <string>

#include "ui/RendererViewServices.h"

namespace cpumatch {

class HeadlessGame {
 public:
  explicit HeadlessGame(const std::string& runFolder);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  bool ok() const { return mError.empty(); }
  // Why it is not ok.
  const std::string& Error() const { return mError; }

 private:
  std::string mError;
  SDL_Window* mWindow = nullptr;
  SDL_GLContext mContext = nullptr;
  RendererViewServices mServices;
  bool mLoaded = false;
};

}  // namespace cpumatch
