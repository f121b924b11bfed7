// What the controls, the commands of the peer and the computer opponent do to the current
// character and the match: the touches of the pointer and of the host's keys (walking, jumping,
// aiming, panning, the heads-up buttons), the weapon chooser and the buy question, the commands
// of the dialogs above the match (pause menu, leaving, retry, next level), and walking,
// jumping, aiming, the power of the fire button, the weapon and the zoom. The peer is told what
// it must repeat (see SendToPeer).
//
// Touch state: idle; a button pressed (until its touch is released); walk and/or jump held
// (each until its own touch is released, the other added by a second touch); dragging, which
// pans the view; aiming the current character; the chooser open (until a choice or a release
// elsewhere) and the buy question over it (until yes or no). Pause returns everything to idle.
#include <algorithm>

#include "app/SoundManager.h"
#include "engine/JRenderer.h"
#include "engine/JTypes.h"
#include "match/GameStatePrototype.h"
#include "net/ActionManager.h"
#include "net/GameManager.h"
#include "ui/IViewController.h"
#include "ui/MenuLoading.h"
#include "ui/ViewServices.h"
#include "ui/Widgets.h"
#include "world/GameSave.h"
#include "world/GameSound.h"

namespace {

constexpr int kMessagePausedByOpponent = 20;
constexpr int kMessagePause = 21;
constexpr int kMessageExitGame = 22;
constexpr int kMessageOpponentLeft = 23;

constexpr int kSoundBuyWeapon = 45;
// A plain tap after the result brings the result dialog in the next frame.
constexpr int kResultDialogAtOnce = 999;
// Views that can lie above the match: a dialog, the host's playground chooser, a dialog over
// that, a settings or help screen.
constexpr int kMostViewsAboveMatch = 4;

// The pointer's touches; a key's touches carry the command of the control the key means.
constexpr int kPointerTouch = 0;

// Where the host's keys press: points below the screen that no pointer reaches, inside the
// walk, jump and fire buttons of the default hand.
struct KeyPoint {
  float x, y;
  ButtonCommand control;
};
constexpr float kKeyRowY = 782.0f;
constexpr KeyPoint kKeyPoints[] = {
    {311.0f, kKeyRowY, kBtnWalkLeft},
    {423.0f, kKeyRowY, kBtnWalkRight},
    {50.0f, kKeyRowY, kBtnJump},
    {358.0f, kKeyRowY, kBtnFire},
};

// The weapons of the chooser's commands, from kBtnWeaponCannon on.
constexpr WeaponType kWeaponOfCommand[] = {
    kWeaponCannon, kWeaponGrenade, kWeaponStick,  kWeaponGun,       kWeaponBrickCreator,
    kWeaponPricklyBall, kWeaponBanana, kWeaponNail, kWeaponWorm, kWeaponExchange,
    kWeaponHadouken, kWeaponShoryuken, kWeaponBloodSucker, kWeaponFood,
};
static_assert(sizeof kWeaponOfCommand / sizeof kWeaponOfCommand[0] == kBtnWeaponFood - kBtnWeaponCannon + 1,
              "one weapon per chooser command");

// A current character that is alive, or null.
Character* Live(Character* character) { return character && character->IsLive() ? character : nullptr; }

void PlaySound(int sound) { PlayGameSound(sound); }

// Strictly inside the picture drawn with its top left corner at (left, top).
bool OnPicture(const JQuad* quad, float left, float top, float x, float y) {
  return quad && x > left && x < left + quad->mWidth && y > top && y < top + quad->mHeight;
}

}  // namespace

// A touch as the controls take it: where it lands and whose it is.
struct GameStatePrototype::ControlTouch {
  JTouch touch;
  int id = kPointerTouch;
  bool IsKey() const { return id != kPointerTouch; }
};

// ---- Touches ----

// A key presses and releases the control it means wherever the hand puts that control: its
// touch lands on the middle of the control, and is told apart from the pointer and the other
// keys, so that letting go of one key never lets go of another key's control.
GameStatePrototype::ControlTouch GameStatePrototype::TouchAt(float x, float y) const {
  ControlTouch touch;
  touch.touch.x = x;
  touch.touch.y = y;
  for (const KeyPoint& key : kKeyPoints) {
    if (x != key.x || y != key.y) continue;
    touch.id = key.control;
    if (const BaseButton* control = GetButton(key.control)) {
      touch.touch.x = (control->mLeft + control->mRight) / 2.0f;
      touch.touch.y = (control->mTop + control->mBottom) / 2.0f;
    }
    break;
  }
  return touch;
}

void GameStatePrototype::ClearTouchState() {
  mTouchCount = 0;
  mDragging = mDragMoved = false;
  mPressedButton = nullptr;
  mPressedTouchId = kPointerTouch;
  mWalkHeld = false;
  mHeldWalkButton = nullptr;
  mWalkTouchId = kPointerTouch;
  mJumpHeld = false;
  mJumpTouchId = kPointerTouch;
  mAimingCharacter = false;
}

bool GameStatePrototype::OfferedToCharacter() const {
  Player* side = CurrentPlayer();
  return side && side->IsLocalPlayer() && side->GetCurrentCharacter();
}

void GameStatePrototype::MouseDown(float x, float y) {
  const ControlTouch touch = TouchAt(x, y);
  ++mTouchCount;
  // While walk or jump is held a second touch can only add the other one.
  if (mWalkHeld) {
    PressHeldJump(touch);
    return;
  }
  if (mJumpHeld) {
    PressHeldWalk(touch);
    return;
  }
  if (mPressedButton) return;
  if (mWeaponChooserOpen) {
    ChooserMouseDown(touch.touch.x, touch.touch.y);
    return;
  }
  mLastDragX = x;
  mLastDragY = y;
  mDragging = !touch.IsKey();
  mDragMoved = false;
  PressFirstButton(touch);
  // A key presses its control or nothing: it never aims.
  if (mPressedButton || mWalkHeld || mJumpHeld || touch.IsKey() || !OfferedToCharacter()) return;
  float worldX = 0.0f, worldY = 0.0f;
  mCamera.ScreenToPhysics(x, y, worldX, worldY);
  if (GetCurrentCharacter()->MouseDown(worldX, worldY) == kHandleHandled) mAimingCharacter = true;
}

bool GameStatePrototype::PressHeldJump(const ControlTouch& touch) {
  JTouch at = touch.touch;
  if (!mJumpButton || mJumpButton->MouseDown(&at) != kHandleHandled) return false;
  HoldJump(touch.id);
  return true;
}

bool GameStatePrototype::PressHeldWalk(const ControlTouch& touch) {
  BaseButton* walk = PressWalkButton(touch);
  if (walk) HoldWalk(walk, touch.id);
  return walk != nullptr;
}

// The first walk button that takes the touch as a press (which starts walking that way).
BaseButton* GameStatePrototype::PressWalkButton(const ControlTouch& touch) {
  for (BaseButton* walk : {mWalkLeftButton, mWalkRightButton}) {
    JTouch at = touch.touch;
    if (walk && walk->MouseDown(&at) == kHandleHandled) return walk;
  }
  return nullptr;
}

void GameStatePrototype::HoldWalk(BaseButton* walk, int touchId) {
  mWalkHeld = true;
  mHeldWalkButton = walk;
  mWalkTouchId = touchId;
}

void GameStatePrototype::HoldJump(int touchId) {
  mJumpHeld = true;
  mJumpTouchId = touchId;
  mDragging = false;
}

// The first button of the list that takes the touch: walk and jump (whose press starts them)
// are held by it, any other button is pressed until the touch goes.
void GameStatePrototype::PressFirstButton(const ControlTouch& touch) {
  BaseButton* pressed = nullptr;
  for (const auto& button : mButtons) {
    JTouch at = touch.touch;
    if (button->MouseDown(&at) != kHandleHandled) continue;
    pressed = button.get();
    break;
  }
  if (!pressed) return;
  if (pressed == mWalkLeftButton || pressed == mWalkRightButton)
    HoldWalk(pressed, touch.id);
  else if (pressed == mJumpButton)
    HoldJump(touch.id);
  else
    mPressedButton = pressed;
  mPressedTouchId = touch.id;
  mDragging = false;
  if (mTutorialStep == 1 || mTutorialStep == 2) {
    mTutorialStep = 0;
    if (Character* current = GetCurrentCharacter()) current->ShowTutorial(false);
  }
}

void GameStatePrototype::MouseMove(float x, float y) {
  const ControlTouch touch = TouchAt(x, y);
  if (mDragging) mDragMoved = true;
  if (mWeaponChooserOpen) return;
  if (mWalkHeld && touch.id == mWalkTouchId) {
    SlideHeldWalk(touch);
    return;
  }
  if (mPressedButton) {
    JTouch at = touch.touch;
    mPressedButton->MouseMove(&at);  // the zoom bar's thumb follows
    return;
  }
  if (OfferedToCharacter()) {
    float worldX = 0.0f, worldY = 0.0f;
    mCamera.ScreenToPhysics(x, y, worldX, worldY);
    if (GetCurrentCharacter()->MouseMove(worldX, worldY) == kHandleHandled) {
      TellPeerTheAim();
      return;
    }
  }
  if (mDragging) PanView(x, y);
}

// A touch that holds walking slides: leaving its walk button stops, reaching one walks that way.
void GameStatePrototype::SlideHeldWalk(const ControlTouch& touch) {
  if (mHeldWalkButton) {
    JTouch at = touch.touch;
    if (mHeldWalkButton->MouseMove(&at) == kHandleInside) return;
    Stop(false);
    mHeldWalkButton = nullptr;
  }
  mHeldWalkButton = PressWalkButton(touch);
}

// Particle effects stand in the world and are drawn with it, so they move with the view.
void GameStatePrototype::PanView(float x, float y) {
  mCamera.UpdatePan(x - mLastDragX, y - mLastDragY);
  if (!mZoomResetDone) {
    ResetCameraZoomScale();
    mZoomResetDone = true;
  }
  mLastDragX = x;
  mLastDragY = y;
}

void GameStatePrototype::MouseUp(float x, float y) {
  const ControlTouch touch = TouchAt(x, y);
  mTouchCount = std::max(0, mTouchCount - 1);
  const bool moved = mDragMoved;
  mDragging = mDragMoved = false;
  if (mWeaponChooserOpen) {
    ChooserMouseUp(touch.touch.x, touch.touch.y);
    return;
  }
  // The release may remove the match (retry): nothing of it is touched after that.
  if (ReleaseHeldControl(touch)) return;
  if (!touch.IsKey()) {
    ReleaseOnWorld(x, y, moved);
    return;
  }
  if (mResultDecided) mFramesSinceResult = kResultDialogAtOnce;
}

// The release of held jump or walk, or of the pressed button; true when it was one of them.
bool GameStatePrototype::ReleaseHeldControl(const ControlTouch& touch) {
  if (mJumpHeld && touch.id == mJumpTouchId) {
    mJumpHeld = false;
    JTouch at = touch.touch;
    if (mJumpButton) mJumpButton->MouseUp(&at);  // stops the jump
    return true;
  }
  if (mWalkHeld && touch.id == mWalkTouchId) {
    if (mHeldWalkButton) Stop(false);
    mWalkHeld = false;
    mHeldWalkButton = nullptr;
    return true;
  }
  if (!mPressedButton) return false;
  if (touch.id == mPressedTouchId) {
    BaseButton* button = mPressedButton;
    mPressedButton = nullptr;
    JTouch at = touch.touch;
    button->MouseUp(&at);  // a release inside clicks it
  }
  return true;
}

// A release away from the controls: the end of an aim, a tap on the character (the exchange's
// target), or, once the result is decided, the result dialog at once.
void GameStatePrototype::ReleaseOnWorld(float x, float y, bool moved) {
  float worldX = 0.0f, worldY = 0.0f;
  mCamera.ScreenToPhysics(x, y, worldX, worldY);
  Character* current = GetCurrentCharacter();
  if (mAimingCharacter && mTutorialStep == 1) {
    mTutorialStep = 2;
    if (current) current->ShowTutorial(false);
  }
  mAimingCharacter = false;
  if (current && current->MouseUp(worldX, worldY) == kHandleHandled) return;
  if (!moved && OfferedToCharacter() && current->MouseClick(worldX, worldY) == kHandleHandled) {
    TellPeerTheAim();
    return;
  }
  if (mResultDecided) mFramesSinceResult = kResultDialogAtOnce;
}

void GameStatePrototype::TellPeerTheAim() { SendToPeer(kActionAdjustTarget); }

// ---- The heads-up buttons ----

HandleResultType GameStatePrototype::HandleButtonMouseDown(ButtonCommand command) {
  switch (command) {
    case kBtnWalkLeft: WalkLeft(); return kHandleHandled;
    case kBtnWalkRight: WalkRight(); return kHandleHandled;
    case kBtnJump: Jump(); return kHandleHandled;
    default: return kHandleNotHandled;
  }
}

HandleResultType GameStatePrototype::HandleButtonMouseUp(ButtonCommand command) {
  switch (command) {
    case kBtnWalkLeft:
    case kBtnWalkRight: Stop(false); return kHandleHandled;
    case kBtnJump: StopJump(); return kHandleHandled;
    default: return kHandleNotHandled;
  }
}

HandleResultType GameStatePrototype::HandleScrollBarChanged(ButtonCommand command, float value) {
  if (command != kScrollbarZoom) return kHandleNotHandled;
  mCamera.SetZoom(value);
  return kHandleHandled;
}

HandleResultType GameStatePrototype::HandleButtonClick(ButtonCommand command) {
  if (command >= kBtnWeaponCannon && command <= kBtnWeaponFood) {
    SetWeaponType(kWeaponOfCommand[command - kBtnWeaponCannon]);
    return kHandleHandled;
  }
  if (HandleMatchButtonClick(command) == kHandleHandled) return kHandleHandled;
  return HandleDialogButtonClick(command);
}

// The match's own buttons.
HandleResultType GameStatePrototype::HandleMatchButtonClick(ButtonCommand command) {
  switch (command) {
    case kBtnWalkLeft:
    case kBtnWalkRight:
    case kBtnJump: return kHandleHandled;  // they act on press and release
    case kBtnFire: Fire(); return kHandleHandled;
    case kBtnPause:
      PlaySound(kSoundButtonClick);
      Pause();
      return kHandleHandled;
    case kBtnWeaponChooser:
      // A training has its one weapon.
      if (IsTrainingGame()) return kHandleNotHandled;
      PlaySound(kSoundButtonClick);
      OpenWeaponChooser();
      return kHandleHandled;
    case kBtnZoomIn:
    case kBtnZoomOut:
      PlaySound(kSoundButtonClick);
      command == kBtnZoomIn ? GameViewZoomIn() : GameViewZoomOut();
      return kHandleHandled;
    case kBtnPlayerIcon:
      PlaySound(kSoundButtonClick);
      Home();
      return kHandleHandled;
    case kBtnRetryLevel: RetryLevel(); return kHandleHandled;
    default: return kHandleNotHandled;
  }
}

// The commands of the dialogs and screens above the match.
HandleResultType GameStatePrototype::HandleDialogButtonClick(ButtonCommand command) {
  if (!mController) return kHandleNotHandled;
  switch (command) {
    case kBtnPlay:
      if (mGameManager) mGameManager->SetPlaygroundChosen();
      mController->PopView(1);  // the host's playground chooser
      return kHandleHandled;
    case kBtnExitMatch: ExitMatchFromChooser(); return kHandleHandled;
    case kBtnResume:
      mController->PopView(1);  // the pause menu
      Resume();
      return kHandleHandled;
    case kBtnExitGame: LeaveMatch(); return kHandleHandled;
    case kBtnExitNo: ShowMessage(kMessagePause, kDialogPause); return kHandleHandled;
    case kBtnMenu: ShowMessage(kMessageExitGame, kDialogExitYesNo); return kHandleHandled;
    case kBtnRetry:
      MenuLoading::mIsRety = true;
      RetryCurrentPlayground();
      return kHandleHandled;
    case kBtnNext: PlayNextLevel(); return kHandleHandled;
    case kBtnPauseSettings: mController->AddView(kViewOption); return kHandleHandled;
    case kBtnPauseHelp: mController->AddView(kViewHelp); return kHandleHandled;
    default: return kHandleNotHandled;
  }
}

// ---- The weapon chooser and the buy question ----

int GameStatePrototype::ChooserCellAt(float x, float y) {
  constexpr int columns = (kWeaponCount + kChooserRows - 1) / kChooserRows;
  if (!(x >= 0.0f && x < columns * kChooserCell && y >= 0.0f && y < kChooserRows * kChooserCell)) return -1;
  const int cell = static_cast<int>(y) / kChooserCell + kChooserRows * (static_cast<int>(x) / kChooserCell);
  return cell < kWeaponCount ? cell : -1;
}

void GameStatePrototype::OpenWeaponChooser() {
  mWeaponChooserOpen = true;
  mChooserPressedIndex = -1;
  mBuyDialogOpen = mBuyYesPressed = mBuyNoPressed = false;
}

void GameStatePrototype::ChooserMouseDown(float x, float y) {
  if (mBuyDialogOpen)
    BuyDialogMouseDown(x, y);
  else
    mChooserPressedIndex = ChooserCellAt(x, y);
}

// A release on the cell of the press chooses it: a weapon the side has is taken, one it can
// buy asks first; a release elsewhere closes the chooser without a choice.
void GameStatePrototype::ChooserMouseUp(float x, float y) {
  if (mBuyDialogOpen) {
    BuyDialogMouseUp(x, y);
    return;
  }
  const int cell = ChooserCellAt(x, y);
  if (cell != mChooserPressedIndex) {
    CloseWeaponChooser();
    return;
  }
  Player* side = CurrentPlayer();
  const WeaponType weapon = static_cast<WeaponType>(cell);
  if (cell >= 0 && side && !side->HasWeapon(weapon)) {
    // A weapon still in its box, one that is never sold and one the side cannot pay leave the
    // chooser as it is.
    if (NeedToGetWeaponBox(weapon) || gWeaponInfo[weapon].costToBuy == -1 || !side->CouldBuyWeapon(weapon)) return;
    mBuyDialogOpen = true;
    mBuyYesPressed = mBuyNoPressed = false;
    PlaySound(kSoundButtonClick);
    return;
  }
  if (cell >= 0) SetWeaponType(weapon);
  CloseWeaponChooser();
}

// The arcade keep-turn follows the weapon held now (a chooser closed without a choice keeps it).
void GameStatePrototype::CloseWeaponChooser() {
  mBuyDialogOpen = mBuyYesPressed = mBuyNoPressed = false;
  mWeaponChooserOpen = false;
  CheckWeaponStatus();
}

void GameStatePrototype::BuyDialogMouseDown(float x, float y) {
  if (OnPicture(mBuyYesQuad, kBuyYesX, kBuyButtonsY, x, y)) mBuyYesPressed = true;
  if (OnPicture(mBuyNoQuad, kBuyNoX, kBuyButtonsY, x, y)) mBuyNoPressed = true;
}

// A button answers when the touch went down and up on it; every release ends the press.
void GameStatePrototype::BuyDialogMouseUp(float x, float y) {
  const bool yes = mBuyYesPressed && OnPicture(mBuyYesQuad, kBuyYesX, kBuyButtonsY, x, y);
  const bool no = mBuyNoPressed && OnPicture(mBuyNoQuad, kBuyNoX, kBuyButtonsY, x, y);
  mBuyYesPressed = mBuyNoPressed = false;
  if (yes) {
    BuyChosenWeapon();
  } else if (no) {
    mBuyDialogOpen = false;  // back to the chooser
    PlaySound(kSoundButtonClick);
  }
}

// The side pays and the character takes the weapon; only the purchase is heard, not the
// weapon's own switch sound.
void GameStatePrototype::BuyChosenWeapon() {
  const WeaponType weapon = static_cast<WeaponType>(mChooserPressedIndex);
  SoundManager* sound = SoundManager::Instance();
  const bool soundOn = sound->SoundOn();
  sound->SetSoundOn(false);
  Player* side = CurrentPlayer();
  if (side && IsValidWeaponType(weapon)) side->BuyWeapon(weapon);
  if (Character* current = GetCurrentCharacter()) current->mArcadeKeepTurn = false;
  SetWeaponType(weapon);
  mChooserPressedIndex = -1;
  mBuyDialogOpen = mWeaponChooserOpen = false;
  sound->SetSoundOn(soundOn);
  PlaySound(kSoundBuyWeapon);
}

// ---- Pause and leaving ----

void GameStatePrototype::GotoPauseMenu() {
  ClearTouchState();
  HandleButtonClick(kBtnPause);
}

void GameStatePrototype::Pause() {
  // Every touch is let go, and a walk or jump under way ends with them.
  ClearTouchState();
  Stop(false);
  if (IsReplaying()) {
    ShowMessage(kMessagePausedByOpponent, kDialogExitGame);
    return;
  }
  ShowMessage(kMessagePause, kDialogPause);
  SendToPeer(kActionPause);
}

void GameStatePrototype::Resume() {
  if (IsReplaying()) {
    if (mController) mController->DismissDialog();
    return;
  }
  SendToPeer(kActionResume);
}

void GameStatePrototype::ExitGame() {
  if (IsReplaying()) {
    if (mGameManager) mGameManager->SetExiting();
    ShowMessage(kMessageOpponentLeft, kDialogExitGame);
    return;
  }
  SendToPeer(kActionExitGame);
}

void GameStatePrototype::Revealed() {
  mRevealed = true;
  UseNewSettings();
}

// Removes the views above the match one at a time until the menu state reveals the match. Only
// the commands of a view above the match come here, so the match itself is never removed.
bool GameStatePrototype::PopViewsAboveMatch() {
  if (!mController) return false;
  mRevealed = false;
  for (int i = 0; i < kMostViewsAboveMatch && !mRevealed; ++i) mController->PopView(1);
  return mRevealed;
}

// Leaving: a local match that may be continued is kept for the next start (a finished one is
// not), a network match left early is scored; then the match goes and the menus' tune plays.
// A match that could not be kept says so over the menus.
void GameStatePrototype::LeaveMatch() {
  IViewController* controller = mController;
  KeepMatchResult kept = KeepMatchResult::kNotKept;
  if (mGameType >= kGameArcade && mGameType <= kGame1PVs2P) {
    if (auto* restorable = dynamic_cast<RestorableMatch*>(this))
      kept = KeepRunningMatch(*restorable, *this, *GameSave::Instance());
  } else {
    NetworkGameDisconnected(false);
  }
  if (!PopViewsAboveMatch()) return;
  ExitGame();
  controller->PopView(1);  // the match goes: nothing of it is touched from here on
  SoundManager::Instance()->PlayMusic(kMusicMenu, true);
  if (kept == KeepMatchResult::kSaveFailed) controller->ShowDialog(kMatchNotSavedMessage, kDialogOk, kResultImageNone);
}

// The host leaves from its playground chooser.
void GameStatePrototype::ExitMatchFromChooser() {
  IViewController* controller = mController;
  if (!PopViewsAboveMatch()) return;
  ExitGame();
  controller->PopView(1);
}

void GameStatePrototype::PlayNextLevel() {
  IViewController* controller = mController;
  if (!PopViewsAboveMatch()) return;
  ExitGame();
  controller->SetNextGame();
  controller->PopView(1);
}

// The training's retry button, on the match itself.
void GameStatePrototype::RetryLevel() {
  IViewController* controller = mController;
  MenuLoading::mIsRety = true;
  ExitGame();
  if (!controller) return;
  controller->SetReplayGame();
  controller->PopView(1);
}

// ---- Moving ----

void GameStatePrototype::WalkLeft() {
  mWalkLeftRequested = true;
  Home();
  SendToPeer(kActionWalkLeft);
}

void GameStatePrototype::WalkRight() {
  mWalkRightRequested = true;
  Home();
  SendToPeer(kActionWalkRight);
}

void GameStatePrototype::Jump() {
  mJumpRequested = true;
  Home();
  SendToPeer(kActionJump);
}

void GameStatePrototype::Stop(bool stopAtOnce) {
  if (!IsMoveBtnPressed()) return;
  if (IsControlledByLocal()) SendToPeer(kActionStop);
  Character* current = GetCurrentCharacter();
  if (stopAtOnce && current) current->Stop();
  mWalkLeftRequested = mWalkRightRequested = mJumpRequested = false;
}

void GameStatePrototype::StopJump() {
  if (IsControlledByLocal()) SendToPeer(kActionStopJump);
  mJumpRequested = false;
}

// ---- Aiming ----

void GameStatePrototype::SetTargetForCurrentCharacter(float targetX, float targetY) {
  if (Character* current = Live(GetCurrentCharacter())) current->SetTarget(targetX, targetY);
}

void GameStatePrototype::GetTargetForCurrentCharacter(float& targetX, float& targetY) {
  Character* current = Live(GetCurrentCharacter());
  targetX = current ? current->GetTargetX() : 0.0f;
  targetY = current ? current->GetTargetY() : 0.0f;
}

void GameStatePrototype::SetButtonPowerForCurrentCharacter(float power, bool usingButtonPower) {
  Character* current = Live(GetCurrentCharacter());
  if (!current) return;
  current->SetUsingButtonPower(usingButtonPower);  // the power swings upwards from here
  current->SetButtonPower(power);
}

void GameStatePrototype::GetButtonPowerForCurrentCharacter(float& power, bool& usingButtonPower) {
  Character* current = Live(GetCurrentCharacter());
  if (!current) return;
  usingButtonPower = current->IsUsingButtonPower();
  power = usingButtonPower ? current->GetButtonPower() : -1.0f;
}

void GameStatePrototype::UpdateButtonPower() {
  if (mGameManager) mGameManager->GenerateAndSendAction(kActionAdjustTarget);
}

void GameStatePrototype::SetTargetForCurrentCharacterByAngleAndPower(float angle, float power) {
  if (Character* current = Live(GetCurrentCharacter())) current->SetTargetByAngleAndPower(angle, power);
}

// ---- The weapon ----

void GameStatePrototype::SetWeaponType(WeaponType weaponType) {
  Character* current = GetCurrentCharacter();
  if (!current) return;
  current->SetWeaponType(weaponType, false);
  SendToPeer(kActionChooseWeapon);
}

WeaponType GameStatePrototype::CurrentWeaponType() {
  Character* current = GetCurrentCharacter();
  return current ? current->GetWeaponType() : static_cast<WeaponType>(-1);
}

// ---- Zoom ----

void GameStatePrototype::GameViewZoomIn() {
  mCamera.SetZoom(std::min(mCamera.GetZoom() + Camera::kZoomScaleStep, Camera::kMaxZoomScale));
  if (mZoomBar) mZoomBar->SetValue(mCamera.GetZoom());
}

void GameStatePrototype::GameViewZoomOut() {
  mCamera.SetZoom(std::max(mCamera.GetZoom() - Camera::kZoomScaleStep, Camera::kMinZoomScale));
  if (mZoomBar) mZoomBar->SetValue(mCamera.GetZoom());
}

float GameStatePrototype::GetZoomScale() { return mCamera.GetZoom(); }

// Aim lines, signs and labels are drawn larger when the view is zoomed out, by half as much.
float GameStatePrototype::GetTargetLineZoomScale() {
  const float z = mCamera.GetZoom();
  return ((z - 1.0f) * 0.5f + 1.0f) / z;
}
