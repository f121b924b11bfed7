// CPU use of the host's frame loop while it waits between frames: runs the real host (the
// offscreen video driver unless another is set) for a number of seconds on the start screen,
// or with --playing in the game after a click on the start button, and reports the process's
// CPU time against the wall time.
//   bench_idle_loop [seconds] [--playing]
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/SdlHost.h"
#include "shell/GameApp.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Uint32 PushQuit(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

class SilentBoxes : public MessageBoxService {
 public:
  Answer AskYesNo(const char*, const char*) override { return kNo; }
  void ShowError(const char* text, bool) override { std::fprintf(stderr, "start-up failed: %s\n", text); }
};

class NoLinks : public LinkOpener {
 public:
  void Open(const char*) override {}
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5.0;
  bool playing = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--playing") == 0) {
      playing = true;
    } else {
      seconds = std::atof(argv[i]);
    }
  }
  if (!(seconds > 0.0)) seconds = 5.0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);

  SilentBoxes boxes;
  NoLinks links;
  SdlHost::Options options;
  options.boxes = &boxes;
  options.links = &links;
  options.makeGame = [&] {
    GameApp* game = new GameApp();
    game->Create();
    game->Start();
    if (playing) {
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 400;
      e.button.y = 320;
      SDL_PushEvent(&e);
      e.type = SDL_MOUSEBUTTONUP;
      SDL_PushEvent(&e);
    }
    SDL_AddTimer(static_cast<Uint32>(seconds * 1000.0), PushQuit, nullptr);
    HostGame held;
    held.app = game;
    held.end = [game] { game->End(); };
    return held;
  };

  const double cpu0 = CpuSeconds();
  const auto wall0 = std::chrono::steady_clock::now();
  SdlHost host(std::move(options));
  host.Run();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double cpu = CpuSeconds() - cpu0;
  std::printf("frame loop %s: %.2f s wall, %.3f s CPU, %.1f %% of one core\n",
              playing ? "in play" : "on the start screen", wall, cpu, wall > 0 ? 100.0 * cpu / wall : 0.0);
  return 0;
}
