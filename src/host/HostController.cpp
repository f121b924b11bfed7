/*
 * Turns window events and clock readings into screen changes, game touches and frame decisions.
 * Clicks on the start and end screens are matched against the current button list, while during
 * play the mouse and keys become touches passed to the game through Touch. Those touches and the
 * screen changes set the stale marks that FrameWanted reads. The loop calls BeginFrame, draws,
 * then calls FrameDrawn to clear the marks, and sleeps for SleepMs. Leaving play or destroying the
 * window leads to EndGame, which runs the shutdown save at most once.
 */
#include "host/HostController.h"

#include <cmath>

#include "engine/PictureChanges.h"
#include "host/WebLinks.h"

const char* const kExitQuestion = "Do you want to exit?";
const char* const kWindowTitle = "Brakmolen";

namespace {

constexpr int kScreenWidth = 544;  // start and end screens
constexpr int kScreenHeight = 388;
constexpr int kPlayWidth = 640;
constexpr int kPlayHeight = 450;
constexpr float kDefaultTicksForDebug = 70.0f;

// Is a gap of ms milliseconds longer than one frame at this rate? The same float test the loop
// applies, so the wait computed from it agrees with it.
bool GapPasses(uint32_t ms, float ticks) { return static_cast<float>(ms) / 1000.0f > 1.0f / ticks; }

}  // namespace

HostController::HostController(const Services& services) : mServices(services) {}

// The end function runs only if a game is set as well.
void HostController::SetGame(JApp* game, std::function<void()> end) {
  mGame = game;
  mEnd = std::move(end);
}

const std::vector<BKButton>& HostController::StartButtons() {
  static const std::vector<BKButton> buttons = {
      {kStartGame, 356, 309, 151, 38},
      {kFullVersionLink, 356, 240, 151, 38},
      {kHomePageLink, 12, 5, 107, 70},
  };
  return buttons;
}

const std::vector<BKButton>& HostController::EndButtons() {
  static const std::vector<BKButton> buttons = {
      {kHomePageLink, 13, 3, 106, 77},      {kFullVersionLink, 356, 235, 153, 44},
      {kPellamorLink, 216, 298, 59, 60},    {kGumbletwirlLink, 281, 298, 61, 60},
      {kMoreGamesLink, 356, 308, 153, 40},
  };
  return buttons;
}

int HostController::HitTest(const std::vector<BKButton>& buttons, int x, int y) {
  for (const BKButton& b : buttons) {
    // Both edges count, so a button at x 356 with width 151 is hit from 356 to 507. Where
    // rectangles overlap, the earlier entry wins.
    if (x >= b.x && x <= b.x + b.width && y >= b.y && y <= b.y + b.height) return b.command;
  }
  return kNoCommand;
}

void HostController::InitStartButtons() {
  mButtons = StartButtons();
  SetClientSize(kScreenWidth, kScreenHeight);
}

void HostController::InitEndButtons() {
  mButtons = EndButtons();
  SetClientSize(kScreenWidth, kScreenHeight);
}

void HostController::SetClientSize(int width, int height) {
  if (mServices.window) mServices.window->SetClientSize(width, height);
  MarkWindowResized();
}

void HostController::MarkScreenChanged() {
  // Raises the count but never lowers it, so the two frames pending after a resize survive.
  if (mScreenFrames < 1) mScreenFrames = 1;
}

void HostController::MarkWindowResized() { mScreenFrames = 2; }

// Every touch for the game passes through here, which is what makes the next frame wanted. The
// JTouch lives only for the duration of the call.
void HostController::Touch(void (JApp::*call)(JTouch*), float x, float y, int phase) {
  if (!mGame) return;
  JTouch touch;
  touch.x = x;
  touch.y = y;
  touch.phase = phase;
  (mGame->*call)(&touch);
  mGameStale = true;
}

void HostController::PressControl(float x) { Touch(&JApp::MouseDown, x, kTouchRowY, kTouchDown); }
void HostController::ReleaseControl(float x) { Touch(&JApp::MouseUp, x, kTouchRowY, kTouchUp); }

// A key-up sends a release only while its control still counts as held. If another key has already
// taken over and released it, nothing is sent a second time.
void HostController::ReleaseIfHeld(bool& held, float x) {
  if (!held) return;
  held = false;
  ReleaseControl(x);
}

void HostController::LeftButton(bool down, int x, int y) {
  if (mScreen == kPlaying) {
    // While a game key is held the mouse gives the game no touches, so the two inputs do not mix.
    if (AnyGameKeyHeld()) return;
    mMouseButtonDown = down;
    // Client pixels become picture pixels: a click at (247, 63) reaches the game as (100, 50).
    const float gx = static_cast<float>(x - kGameLeft);
    const float gy = static_cast<float>(y - kGameTop);
    if (down) {
      Touch(&JApp::MouseDown, gx, gy, kTouchDown);
    } else {
      Touch(&JApp::MouseUp, gx, gy, kTouchUp);
    }
    return;
  }
  if (down) {
    // Pressing only remembers the button; the command runs on release, and only over the same
    // button, so sliding off cancels it.
    mCommand = HitTest(mButtons, x, y);
    return;
  }
  // The cursor goes back before the command runs, because starting the game changes the screen and
  // MouseMove leaves the cursor alone during play.
  if (mHandCursor) {
    if (mServices.cursor) mServices.cursor->Restore();
    mHandCursor = false;
  }
  const int hit = HitTest(mButtons, x, y);
  const int pressed = mCommand;
  mCommand = kNoCommand;
  if (hit != kNoCommand && hit == pressed) RunCommand(hit);
}

void HostController::MouseMove(int x, int y) {
  if (mScreen == kPlaying) {
    if (AnyGameKeyHeld() || !mMouseButtonDown) return;
    Touch(&JApp::MouseDragged, static_cast<float>(x - kGameLeft), static_cast<float>(y - kGameTop), kTouchMoved);
    return;
  }
  const bool over = HitTest(mButtons, x, y) != kNoCommand;
  // SetHand is called only on entering a button. It remembers the cursor it replaces, so a
  // repeated call would remember the hand.
  if (over && !mHandCursor) {
    if (mServices.cursor) mServices.cursor->SetHand();
    mHandCursor = true;
  } else if (!over && mHandCursor) {
    if (mServices.cursor) mServices.cursor->Restore();
    mHandCursor = false;
  }
}

void HostController::RunCommand(int command) {
  switch (command) {
    case kStartGame:
      ShowScreen(kPlaying);
      SetClientSize(kPlayWidth, kPlayHeight);
      break;
    case kFullVersionLink:
      GetFullVersionBrakmolen();
      break;
    case kHomePageLink:
      GotoTalvorineHomePage();
      break;
    case kPellamorLink:
      GotoTalvorinePellamor();
      break;
    case kGumbletwirlLink:
      GotoTalvorineGumbletwirl();
      break;
    case kMoreGamesLink:
      GotoTalvorineGames();
      break;
    default:
      break;
  }
}

void HostController::Key(HostKey key, bool down) {
  if (mScreen != kPlaying || mFinished) return;
  if (!down) {
    switch (key) {
      case HostKey::kWalkLeft:
        ReleaseIfHeld(mLeftHeld, kWalkLeftTouchX);
        break;
      case HostKey::kWalkRight:
        ReleaseIfHeld(mRightHeld, kWalkRightTouchX);
        break;
      case HostKey::kJump:
        ReleaseIfHeld(mJumpHeld, kJumpTouchX);
        break;
      case HostKey::kFire:
        ReleaseIfHeld(mFireHeld, kFireTouchX);
        break;
      case HostKey::kEscape:
        // Quitting with Escape ends the program the way closing the window does, so a running
        // local match is saved for the next start.
        if (AskToExit()) Destroy();
        break;
      case HostKey::kOther:
        break;
    }
    return;
  }
  switch (key) {
    case HostKey::kWalkLeft:
    case HostKey::kWalkRight: {
      const bool left = key == HostKey::kWalkLeft;
      bool& held = left ? mLeftHeld : mRightHeld;
      bool& other = left ? mRightHeld : mLeftHeld;
      // Repeated key-downs stop here, and a held fire key blocks walking. Otherwise walking takes
      // over from jump and from the opposite direction, releasing them before its own press: right
      // pressed while left is held gives a release at 311, then a press at 423.
      if (held || mFireHeld) break;
      if (mJumpHeld) ReleaseControl(kJumpTouchX);
      if (other) ReleaseControl(left ? kWalkRightTouchX : kWalkLeftTouchX);
      held = true;
      other = false;
      mJumpHeld = false;
      PressControl(left ? kWalkLeftTouchX : kWalkRightTouchX);
      break;
    }
    case HostKey::kJump:
      // Unlike walking, a jump releases nothing, so a held walk control stays pressed beneath it.
      if (mJumpHeld || mFireHeld) break;
      mJumpHeld = true;
      PressControl(kJumpTouchX);
      break;
    case HostKey::kFire:
      if (mFireHeld) break;
      mFireHeld = true;
      PressControl(kFireTouchX);
      break;
    case HostKey::kEscape:
    case HostKey::kOther:
      break;
  }
}

bool HostController::AskToExit() {
  // Any answer but No counts as yes, a box that could not be shown included.
  if (!mServices.boxes) return true;
  const bool yes = mServices.boxes->AskYesNo(kExitQuestion, kWindowTitle) != MessageBoxService::kNo;
  MarkScreenChanged();  // the box lay over the window
  return yes;
}

// Closing during play leads to the end screen and the program goes on; on the other screens it
// finishes at once.
void HostController::CloseRequested() {
  if (mFinished) return;
  if (mScreen != kPlaying) {
    Destroy();
    return;
  }
  if (!AskToExit()) return;
  // The game is ended (its running match kept) as soon as the player says yes, not when the
  // end screen goes: a kill or power cut while the end screen shows loses nothing.
  EndGame();
  ShowScreen(kEndScreen);
  InitEndButtons();
}

void HostController::ShowScreen(HostScreen screen) {
  mScreen = screen;
  MarkScreenChanged();
  mGameStale = true;
}

void HostController::Destroy() {
  if (mFinished) return;
  // Set before the save runs, so a nested call returns immediately. After a close during play,
  // EndGame has already run and does nothing here.
  mFinished = true;
  EndGame();
}

void HostController::EndGame() {
  if (mGameEnded) return;
  mGameEnded = true;
  if (mGame && mEnd) mEnd();
}

// With mFinished set, a later Destroy returns before EndGame, so no save runs.
void HostController::StopAfterFailure() { mFinished = true; }

void HostController::ReadTicksForDebug() {
  if (mTicksRead) return;
  mTicksRead = true;
  float ticks = mServices.ticksForDebug ? mServices.ticksForDebug() : kDefaultTicksForDebug;
  // Zero would never run a frame and a negative rate would run them with no time passing.
  if (!std::isfinite(ticks) || ticks <= 0.0f) ticks = kDefaultTicksForDebug;
  mTicksForDebug = ticks;
  // The smallest whole-millisecond gap that passes the test; very slow rates are capped, the
  // wait is only a hint and the test itself decides.
  const double estimate = std::floor(1000.0 / static_cast<double>(ticks));
  // At 70 ticks the estimate is 14 ms, which fails the test, so the wait becomes 15. At 100 ticks,
  // 10 ms only equals the frame time and the strict test needs 11.
  uint32_t ms = estimate > 60000.0 ? 60000u : static_cast<uint32_t>(estimate);
  while (ms < 60000u && !GapPasses(ms, ticks)) ++ms;
  mFrameMs = ms;
}

// Without a clock no time ever seems to pass, so no frame falls due.
uint32_t HostController::Now() const { return mServices.clock ? mServices.clock->Now() : mLastFrame; }

void HostController::StartClock() { mLastFrame = Now(); }

bool HostController::FrameDue(float* dt) {
  ReadTicksForDebug();
  const uint32_t now = Now();
  // Unsigned subtraction survives the counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
  const float elapsed = static_cast<float>(static_cast<uint32_t>(now - mLastFrame)) / 1000.0f;
  if (!(elapsed > 1.0f / mTicksForDebug)) return false;
  mLastFrame = now;
  if (dt) *dt = elapsed;
  return true;
}

uint32_t HostController::MsUntilFrameDue() {
  ReadTicksForDebug();
  const uint32_t elapsed = Now() - mLastFrame;
  // Never 0, so a loop waiting on this value always sleeps a little instead of spinning.
  if (elapsed >= mFrameMs) return 1;
  return mFrameMs - elapsed;
}

void HostController::UpdateGame(float dt) {
  if (mScreen == kPlaying && mGame) mGame->Update(dt);
}

bool HostController::GamePictureStale() const {
  if (mScreen != kPlaying || !mGame) return false;
  return mGameStale || PictureChangeCount() != mDrawnChanges || mGame->IsAnimating();
}

bool HostController::BeginFrame(bool* drawGame) {
  ReadTicksForDebug();
  if (!FrameWanted()) {
    mResting = true;
    return false;
  }
  if (mResting) {
    mResting = false;
    const uint32_t now = Now();
    // After a long rest the last frame is moved to one frame ago, so at 70 ticks the game sees 15
    // ms however long it rested. A rest shorter than a frame changes nothing, which keeps the
    // frame cap.
    if (static_cast<uint32_t>(now - mLastFrame) > mFrameMs) mLastFrame = now - mFrameMs;
  }
  float dt = 0.0f;
  if (!FrameDue(&dt)) return false;
  // Tested before the update, since the update may end an animation whose last picture must still
  // be drawn.
  const bool game = GamePictureStale();
  if (game) UpdateGame(dt);
  if (drawGame) *drawGame = game;
  return true;
}

void HostController::FrameDrawn() {
  // One frame is used up per presentation, so a resize is composed twice. The game's own marks are
  // cleared only during play.
  if (mScreenFrames > 0) --mScreenFrames;
  if (mScreen != kPlaying) return;
  mGameStale = false;
  // Read after drawing, so changes counted during the update and the drawing do not ask for
  // another frame.
  mDrawnChanges = PictureChangeCount();
}

int HostController::SleepMs() {
  if (!FrameWanted()) return -1;
  return static_cast<int>(MsUntilFrameDue());
}
