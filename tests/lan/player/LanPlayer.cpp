// One player of a network match, for the end-to-end test: the real game (its SDL host, its
// menus, its match and its link) in the current folder, driven by a script of the clicks and
// keys a person gives it. The script opens the internet lobby, joins any room, picks the
// playground when this game hosts, plays its turns by keys and leaves as it is told; what the
// game shows on the way goes line by line into "lan_trace.txt" in the run folder, where the
// test compares the two players' traces.
//
//   lan_player MATCHES [quit]    MATCHES matches to play to their result, then with "quit" one
//                                more, which the joiner leaves while the host has the first turn
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/Profile.h"
#include "host/SdlHost.h"
#include "match/GameStatePrototype.h"
#include "menus/GameStateMenuMain.h"
#include "net/GameManager.h"
#include "shell/GameApp.h"
#include "ui/DialogBase.h"
#include "ui/Widgets.h"
#include "engine/JRenderer.h"
#include "ui/ViewBase.h"
#include "world/Character.h"
#include "world/Player.h"
#include "world/SyncInfo.h"
#include "weapons/BulletBase.h"
#include "shell/GameViewServices.h"

namespace {

// Frames fire is held: the fire button's swing of power.
constexpr long kFireFrames = 35;
// Frames of quiet the script waits before it acts, so that a person's pace is kept, and the
// time a person takes to read the message that ends a match.
constexpr int kPauseFrames = 20;
constexpr int kReadingFrames = 140;
// Frames of walking towards the playground's edge in a turn that gives up its character, and
// how often and how long jump is pressed on the way.
constexpr long kWalkOffFrames = 1200;
constexpr long kJumpEveryFrames = 40;
constexpr long kJumpHoldFrames = 6;

// Answers the exit question with yes; start-up failures go to the trace.
class ScriptBoxes : public MessageBoxService {
 public:
  Answer AskYesNo(const char*, const char*) override { return kYes; }
  void ShowError(const char* text, bool) override { std::fprintf(stderr, "error box: %s\n", text); }
};

class Trace {
 public:
  Trace() : mOut("lan_trace.txt", std::ios::trunc) {}
  void Line(const std::string& line) {
    mOut << line << '\n';
    mOut.flush();
    std::printf("[%6.2f s] %s\n", SDL_GetTicks() / 1000.0, line.c_str());
    std::fflush(stdout);
  }

 private:
  std::ofstream mOut;
};

// The events a person's mouse and keyboard give, into SDL's queue, where the host reads them.
void PushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

void PushClick(int x, int y) {
  PushMouse(SDL_MOUSEMOTION, x, y);
  PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  PushMouse(SDL_MOUSEBUTTONUP, x, y);
}

// The script: one step at a time, each tried once per frame until it reports done.
class Driver {
 public:
  Driver(GameApp* game, int matches, bool quitMatch) : mGame(game), mMatches(matches), mQuitMatch(quitMatch) {}

  void Frame() {
    ++mFrame;
    if (mWait > 0) {
      --mWait;
      return;
    }
    if (!mKeys.empty()) {
      PlayKeys();
      return;
    }
    Step();
  }

 private:
  enum Phase { kToVsMode, kToInternet, kToAnyRoom, kWaitMatch, kPlaying, kLeaving, kDone };

  GameStateMenuMain* Menu() const {
    if (mGame->CurrentState() != mGame->State(GameApp::kGameStateMenuMain)) return nullptr;
    return static_cast<GameStateMenuMain*>(mGame->CurrentState());
  }
  GameStatePrototype* Match() const {
    GameStateMenuMain* menu = Menu();
    return menu ? dynamic_cast<GameStatePrototype*>(menu->GetGamePlayView()) : nullptr;
  }
  ViewBase* Top() const { return Menu() ? Menu()->GetTopView() : nullptr; }
  std::string TopDialogText() const {
    auto* dialog = dynamic_cast<DialogBase*>(Top());
    if (!dialog) return "";
    std::string text;
    for (const std::string& line : dialog->GetLines()) text += (text.empty() ? "" : "\\n") + line;
    return text;
  }

  // Clicks the middle of the top view's visible button with the command; false without one.
  bool Press(ViewType view, ButtonCommand command) {
    ViewBase* top = Top();
    if (!top || top->GetViewType() != view) return false;
    for (int i = 0; i < top->GetItemCount(); ++i) {
      const ViewItem& item = top->GetItems()[i];
      if (item.kind != kViewItemButton || item.command != command || !item.visible || !item.quad) continue;
      PushClick(kGameLeft + item.x + static_cast<int>(item.quad->mWidth / 2),
                kGameTop + item.y + static_cast<int>(item.quad->mHeight / 2));
      mWait = kPauseFrames;
      return true;
    }
    return false;
  }
  // Clicks a button of the match's own heads-up display.
  void PressMatchButton(ButtonCommand command) {
    const BaseButton* button = Match()->GetButton(command);
    PushClick(kGameLeft + static_cast<int>((button->mLeft + button->mRight) / 2),
              kGameTop + static_cast<int>((button->mTop + button->mBottom) / 2));
    mWait = kPauseFrames;
  }
  // Keys pressed and released at frames from now, as a person's fingers do.
  struct KeyAt {
    long frame;
    SDL_Keycode key;
    bool down;
  };
  void Keys(std::initializer_list<KeyAt> keys) {
    for (KeyAt key : keys) mKeys.push_back({mFrame + key.frame, key.key, key.down});
  }
  // Gives the keys that are due; the turn ending lets go of all at once.
  void PlayKeys() {
    GameStatePrototype* match = Match();
    // A person lets go once the turn has passed or the character is gone.
    const bool turnOver = !match || match->GetCurrentPlayerIndex() != mSide || !match->GetCurrentCharacter() ||
                          !match->GetCurrentCharacter()->IsLive();
    while (!mKeys.empty() && (turnOver || mKeys.front().frame <= mFrame)) {
      const KeyAt key = mKeys.front();
      mKeys.pop_front();
      if (key.down && turnOver) continue;
      PushKey(key.key, key.down);
    }
    if (mKeys.empty()) mWait = kPauseFrames;
  }
  // Walks towards the side's own edge of the playground, jumping over steps on the way.
  void WalkOff() {
    const SDL_Keycode walk = mSide == 0 ? SDLK_LEFT : SDLK_RIGHT;
    Keys({{0, walk, true}});
    for (long at = kJumpEveryFrames; at < kWalkOffFrames; at += kJumpEveryFrames)
      Keys({{at, SDLK_UP, true}, {at + kJumpHoldFrames, SDLK_UP, false}});
    Keys({{kWalkOffFrames, walk, false}});
  }

  void Step() {
    switch (mPhase) {
      case kToVsMode:
        if (Press(kViewMainMenu, kBtnVsMode)) mPhase = kToInternet;
        break;
      case kToInternet:
        if (Press(kViewVsMode, kBtnInternet)) mPhase = kToAnyRoom;
        break;
      case kToAnyRoom:
        if (Press(kViewBattleServer, kBtnAnyRoom)) {
          mTrace.Line("room requested");
          mPhase = kWaitMatch;
        }
        break;
      case kWaitMatch: WaitForMatch(); break;
      case kPlaying: Play(); break;
      case kLeaving: Leave(); break;
      case kDone: break;
    }
  }

  bool IsHost() const { return Menu()->GetGameType() == kGameNetworkServer; }
  bool QuitMatch() const { return mQuitMatch && mMatchIndex > mMatches; }

  void WaitForMatch() {
    GameStatePrototype* match = Match();
    if (!match) return;
    if (Press(kViewChoosePlaygroundForServer, kBtnPlay)) {
      mTrace.Line("playground chosen");
      return;
    }
    if (match->GetGameManager()->GetSetupState() != kSetupPlaying) return;
    mTrace.Line(std::string("playing as ") + (IsHost() ? "host" : "joiner"));
    mTurn = 0;
    mSide = -1;
    mActed = false;
    mPhase = kPlaying;
  }

  // Every character of both sides as the peer link carries it, one line.
  void Snapshot(GameStatePrototype* match) {
    std::vector<CharacterSyncInfo> infos;
    match->GetAllCharacterSyncInfo(infos);
    std::string line = "turn " + std::to_string(mTurn) + " side " + std::to_string(match->GetCurrentPlayerIndex()) +
                       " seed " + std::to_string(match->GetTreasureRandomSeed());
    char buffer[160];
    for (const CharacterSyncInfo& info : infos) {
      std::snprintf(buffer, sizeof buffer, " | %.4f %.4f %.4f %d %d", info.mLife, info.mPositionX, info.mPositionY,
                    info.mFacingLeft, info.mOutOfWorld);
      line += buffer;
    }
    mTrace.Line(line);
  }

  // The result, or the message that the opponent has gone; a pause of the opponent's waits.
  static bool EndsTheMatch(const DialogBase* dialog) {
    if (!dialog) return false;
    const DialogType type = dialog->GetDialogType();
    return type == kDialogExitGame || type == kDialogExitGameLower || type == kDialogLose || type == kDialogWin ||
           type == kDialogResult;
  }

  bool MatchIsQuiet(GameStatePrototype* match) {
    if (Top() != match) return false;  // a dialog or the chooser lies above it
    Character* current = match->GetCurrentCharacter();
    if (!current || !current->IsStable(false)) return false;
    for (BulletBase* bullet : match->GetBullets()) {
      if (bullet->GetBulletType() < kBulletWeaponBoxTable && !bullet->IsStable()) return false;
    }
    return true;
  }

  void Play() {
    GameStatePrototype* match = Match();
    if (!match) {
      mTrace.Line("match gone");
      mPhase = kDone;
      return;
    }
    if (EndsTheMatch(dynamic_cast<DialogBase*>(Top())) && TopDialogText() != mOpponentPaused) {
      // The characters as the match ends, after its last turn.
      if (match->IsResultDecided()) {
        ++mTurn;
        Snapshot(match);
      }
      mLeaveReason = TopDialogText();
      mPhase = kLeaving;
      mWait = kReadingFrames;
      return;
    }
    if (match->GetCurrentPlayerIndex() != mSide) {
      mSide = match->GetCurrentPlayerIndex();
      ++mTurn;
      mActed = false;
      Snapshot(match);
    }
    // In the match the joiner leaves, it does so while the host has the first turn; the host
    // waits to be told.
    if (QuitMatch()) {
      if (IsHost() || Top() != match) return;
      mTrace.Line("leaving mid-match");
      PressMatchButton(kBtnPause);
      mPhase = kLeaving;
      return;
    }
    Player* side = match->GetPlayer(mSide);
    if (mActed || !side || side->GetType() != kPlayerLocal || !MatchIsQuiet(match)) return;
    mActed = true;
    // The host's characters walk off the playground's edge one after the other, which decides
    // the match in three turns; the joiner fires in its turn.
    if (IsHost()) {
      WalkOff();
      mTrace.Line("walking off");
    } else {
      Keys({{0, SDLK_SPACE, true}, {kFireFrames, SDLK_SPACE, false}});
      mTrace.Line("firing");
    }
  }

  // The pause menu and its exit, the exit question, or the dialog that ends the match.
  void Leave() {
    if (!Match()) {
      int score = 0;
      Profile::Instance()->GetProperty("network_game_score", score, 0);
      mTrace.Line("left with score " + std::to_string(score));
      if (++mMatchIndex <= Total()) {
        mPhase = kToAnyRoom;
      } else {
        mPhase = kDone;
        Finish();
      }
      return;
    }
    if (!mLeaveReason.empty()) {
      mTrace.Line("dialog " + mLeaveReason);
      mLeaveReason.clear();
    }
    for (DialogType type : {kDialogPause, kDialogExitYesNo, kDialogExitGame, kDialogExitGameLower, kDialogLose,
                            kDialogWin, kDialogResult}) {
      auto* dialog = dynamic_cast<DialogBase*>(Top());
      if (!dialog || dialog->GetDialogType() != type) continue;
      if (Press(kViewDialog, type == kDialogPause ? kBtnMenu : kBtnExitGame)) return;
    }
  }

  int Total() const { return mMatches + (mQuitMatch ? 1 : 0); }

  void Finish() {
    mTrace.Line("done");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  GameApp* mGame;
  int mMatches;
  bool mQuitMatch;
  int mMatchIndex = 1;
  Trace mTrace;
  Phase mPhase = kToVsMode;
  long mFrame = 0;
  int mWait = 0;
  std::deque<KeyAt> mKeys;
  int mTurn = 0;
  int mSide = -1;
  bool mActed = false;
  std::string mLeaveReason;
  // The message over the match while the opponent has paused it, as the dialog writes it.
  const std::string mOpponentPaused = "PAUSE BY THE OPPONENT";
};

// The game with the script run after each of its frames; it wants every frame, so that the
// script runs while the menus rest.
class DrivenGame : public GameApp {
 public:
  DrivenGame(int matches, bool quit) : mDriver(this, matches, quit) {}
  void Update(float dt) override {
    GameApp::Update(dt);
    mDriver.Frame();
  }
  bool IsAnimating() const override { return true; }

 private:
  Driver mDriver;
};

}  // namespace

int main(int argc, char** argv) {
  const int matches = argc > 1 ? std::atoi(argv[1]) : 1;
  const bool quit = argc > 2 && std::strcmp(argv[2], "quit") == 0;
  PrepareGameStart();
  ScriptBoxes boxes;
  SdlHost::Options options;
  options.boxes = &boxes;
  options.makeGame = [matches, quit] {
    DrivenGame* game = new DrivenGame(matches, quit);
    game->Create();
    game->Start();
    HostGame held;
    held.app = game;
    held.end = [game] { game->End(); };
    // The first click of a person: START GAME on the start screen.
    for (const BKButton& button : HostController::StartButtons()) {
      if (button.command == kStartGame) PushClick(button.x + button.width / 2, button.y + button.height / 2);
    }
    return held;
  };
  SdlHost host(std::move(options));
  return host.Run();
}
