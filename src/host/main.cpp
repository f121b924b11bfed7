// Brakmolen: the program's entry. Runs in the run folder, where the game's data lies.
#include "host/SdlHost.h"
#include "shell/GameApp.h"
#include "shell/GameViewServices.h"

int main() {
  PrepareGameStart();
  SdlHost::Options options;
  options.makeGame = [] {
    GameApp* game = new GameApp();
    game->Create();
    game->Start();
    HostGame held;
    held.app = game;
    held.end = [game] { game->End(); };
    return held;
  };
  SdlHost host(std::move(options));
  return host.Run();
}
