// Brakmolen: the program's entry. Runs in the run folder, where the game's data lies.
#include "host/SdlHost.h"
#include "host/WebLinks.h"
#include "shell/GameApp.h"
#include "shell/GameViewServices.h"
#include "ui/ViewServices.h"
#include "world/GameSave.h"

namespace {

// The more-games screen's store pages, opened as the host's web links.
void OpenStorePage(StoreLink link) {
  switch (link) {
    case kStoreFullGumbletwirl: GetFullVersionGumbletwirl(); break;
    case kStoreLiteGumbletwirl: GetLiteVersionGumbletwirl(); break;
    case kStoreFullPellamor: GetFullVersionPellamor(); break;
    case kStoreLitePellamor: GetLiteVersionPellamor(); break;
  }
}

}  // namespace

int main() {
  PrepareGameStart();
  SetStoreLinkOpener(OpenStorePage);
  SdlHost::Options options;
  options.makeGame = [] {
    GameApp* game = new GameApp();
    game->Create();
    game->Start();
    HostGame held;
    held.app = game;
    // The window is going: a match that could not be kept is told in a box of its own.
    held.end = [game] {
      if (!game->End()) SdlMessageBoxes().ShowError(kMatchNotSavedMessage, false);
    };
    return held;
  };
  SdlHost host(std::move(options));
  return host.Run();
}
