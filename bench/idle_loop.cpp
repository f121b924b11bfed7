// What the game costs while a person looks at a screen: the real host and game run in the
// current folder (a run folder), SDL's offscreen video driver unless SDL_VIDEODRIVER says
// otherwise (x11 under Xvfb), and for each screen the process's CPU time, all threads counted
// (the software renderer draws on worker threads), is set against the wall time.
//   bench_idle_loop                    every screen, each in a fresh process
//   bench_idle_loop <screen> [seconds] one screen: start (the start screen), menu (the main menu
//                                      at rest) or credits (the credits scrolling)
// The main menu also reports the resident memory, split into the GL driver's libraries, other
// files and anonymous memory.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ProcessMemory.h"
#include "host/SdlHost.h"
#include "shell/GameApp.h"
#include "shell/GameViewServices.h"

namespace {

enum class Screen { kStart, kMenu, kCredits };

struct Case {
  const char* name;
  const char* title;
  Screen screen;
  double seconds;  // the credits scroll for about 27 s, so they are measured for less
};

const Case kCases[] = {
    {"start", "start screen", Screen::kStart, 30.0},
    {"menu", "main menu at rest", Screen::kMenu, 30.0},
    {"credits", "scrolling credits", Screen::kCredits, 20.0},
};

// Window pixels of the buttons on the way (the game picture sits at (147, 13) in the window).
constexpr int kStartButtonX = 430, kStartButtonY = 327;
constexpr int kOptionsButtonX = 147 + 404, kOptionsButtonY = 13 + 210;
constexpr int kCreditsButtonX = 147 + 240, kCreditsButtonY = 13 + 230;
constexpr Uint32 kSettleMs = 1500;  // after a screen appears, before it is measured
constexpr Uint32 kClickGapMs = 500;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PushClick(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}

// The measurement, driven from SDL's timer thread so that it goes on while the host sleeps.
struct Measurement {
  const Case* bench = nullptr;
  double cpu0 = 0, wall0 = 0;
};
Measurement gMeasurement;

Uint32 Finish(Uint32, void*) {
  const double wall = WallSeconds() - gMeasurement.wall0;
  const double cpu = CpuSeconds() - gMeasurement.cpu0;
  std::printf("%s: %.1f s wall, %.3f s CPU, %.2f %% of one core\n", gMeasurement.bench->title, wall, cpu,
              wall > 0 ? 100.0 * cpu / wall : 0.0);
  if (gMeasurement.bench->screen == Screen::kMenu) {
    PrintResidentMemory("at the main menu", ReadResidentMemory());
    PrintHeap("at the main menu");
  }
  std::fflush(stdout);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

Uint32 Begin(Uint32, void*) {
  gMeasurement.cpu0 = CpuSeconds();
  gMeasurement.wall0 = WallSeconds();
  SDL_AddTimer(static_cast<Uint32>(gMeasurement.bench->seconds * 1000.0), Finish, nullptr);
  return 0;
}

Uint32 OpenCredits(Uint32, void*) {
  PushClick(kCreditsButtonX, kCreditsButtonY);
  SDL_AddTimer(kClickGapMs, Begin, nullptr);
  return 0;
}

Uint32 OpenOptions(Uint32, void*) {
  PushClick(kOptionsButtonX, kOptionsButtonY);
  SDL_AddTimer(kClickGapMs, OpenCredits, nullptr);
  return 0;
}

// The game as the host holds it, watching for the main menu to appear.
class WatchedGame : public GameApp {
 public:
  void Update(float dt) override {
    GameApp::Update(dt);
    if (mMenuSeen || CurrentState() != State(kGameStateMenuMain)) return;
    mMenuSeen = true;
    SDL_AddTimer(kSettleMs, gMeasurement.bench->screen == Screen::kCredits ? OpenOptions : Begin, nullptr);
  }

 private:
  bool mMenuSeen = false;
};

class SilentBoxes : public MessageBoxService {
 public:
  Answer AskYesNo(const char*, const char*) override { return kNo; }
  void ShowError(const char* text, bool) override { std::fprintf(stderr, "start-up failed: %s\n", text); }
};

class NoLinks : public LinkOpener {
 public:
  void Open(const char*) override {}
};

int RunCase(const Case& bench) {
  gMeasurement.bench = &bench;
  PrepareGameStart();
  SilentBoxes boxes;
  NoLinks links;
  SdlHost::Options options;
  options.boxes = &boxes;
  options.links = &links;
  options.makeGame = [&] {
    GameApp* game = new WatchedGame();
    game->Create();
    game->Start();
    if (bench.screen == Screen::kStart) {
      SDL_AddTimer(kSettleMs, Begin, nullptr);
    } else {
      PushClick(kStartButtonX, kStartButtonY);
    }
    HostGame held;
    held.app = game;
    held.end = [game] { game->End(); };
    return held;
  };
  SdlHost host(std::move(options));
  host.Run();
  return 0;
}

// Runs one case in a child process of its own, so that no case inherits another's memory.
int RunChild(const char* self, const Case& bench) {
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    execl(self, self, bench.name, nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int Usage() {
  std::fprintf(stderr, "usage: bench_idle_loop [start|menu|credits [seconds]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (argc == 1) {
    std::printf("video driver %s\n", std::getenv("SDL_VIDEODRIVER"));
    std::fflush(stdout);
    int failures = 0;
    for (const Case& bench : kCases) failures += RunChild("/proc/self/exe", bench) != 0;
    return failures == 0 ? 0 : 1;
  }
  if (argc > 3) return Usage();
  for (Case bench : kCases) {
    if (std::strcmp(argv[1], bench.name) != 0) continue;
    if (argc == 3) {
      char* end = nullptr;
      bench.seconds = std::strtod(argv[2], &end);
      if (!end || *end || !(bench.seconds > 0.0)) return Usage();
    }
    return RunCase(bench);
  }
  return Usage();
}
