// What the controls, the commands of the peer and the computer opponent do to the current
// character: walking, jumping, aiming, the power of the fire button, the weapon, the zoom;
// and pausing and leaving. The peer is told what it must repeat (see SendToPeer).
#include <algorithm>

#include "match/GameStatePrototype.h"
#include "net/ActionManager.h"
#include "net/GameManager.h"
#include "ui/IViewController.h"
#include "ui/Widgets.h"

namespace {

constexpr int kMessagePausedByOpponent = 20;
constexpr int kMessagePause = 21;
constexpr int kMessageOpponentLeft = 23;

// A current character that is alive, or null.
Character* Live(Character* character) { return character && character->IsLive() ? character : nullptr; }

}  // namespace

// ---- Pause and leaving ----

void GameStatePrototype::Pause() {
  mPressedButton = nullptr;
  mWalkHeld = false;
  mAimingCharacter = false;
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
