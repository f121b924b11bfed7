// The frame update and turns: the order in which one frame advances the match, the fixed
// physics step, the camera's target, which heads-up buttons show, and when a turn is over and
// who plays next.
#include <cmath>

#include "app/GameResourceManager.h"
#include "app/SoundManager.h"
#include "engine/JParticleSystem.h"
#include "match/GameStatePrototype.h"
#include "net/ActionGeneratorBase.h"
#include "net/ActionManager.h"
#include "net/GameManager.h"
#include "ui/IViewController.h"
#include "ui/Widgets.h"
#include "weapons/BulletBase.h"
#include "world/CharacterRenderer.h"
#include "world/EffectRenderer.h"
#include "world/Physics.h"

namespace {

constexpr float kAheadOfCharacter = 96.0f;    // pixels the camera looks ahead of the character
constexpr float kTrainingHomeSeconds = 2.0f;  // after a training shot, back to the trainee
constexpr float kArcadeHomeSeconds = 1.0f;
constexpr int kComputerIdleFrames = 120;
constexpr int kResultDialogFrames = 300;
constexpr float kHintSeconds = 4.0f;
constexpr float kScrollShowZoom = 0.41f;

// The weapons after whose shot a lone arcade character waits a moment for the camera.
bool WaitsForArcadeHome(WeaponType weapon) {
  return weapon == kWeaponCannon || weapon == kWeaponGrenade || weapon == kWeaponGun ||
         weapon == kWeaponPricklyBall || weapon == kWeaponNail;
}

}  // namespace

// ---- One frame ----

void GameStatePrototype::Update(float dt) {
  if (mGameManager) mGameManager->UpdateActions(dt);
  if (mActionManager) mActionManager->Update(dt, false);
  // Behind a dialog the match stands still; the link and the commands keep running.
  if (mController && mController->DialogDisplayed()) return;
  UpdateWalking();
  SoundManager::UpdateExclusiveSounds();
  UpdateWorld(dt);
  UpdateCheckPoints();
  UpdateHomeTimer(dt);
  UpdateTutorial(dt);
  UpdateCameraTarget();
  mCamera.Update(dt);
  if (mZoomBar && mZoomBar->GetValue() != mCamera.GetZoom()) mZoomBar->SetValue(mCamera.GetZoom());
  UpdateButtons();
  Character* current = GetCurrentCharacter();
  if (mPressedButton && mPressedButton == mFireButton && current) current->UpdatePower(dt);
  UpdateTurnEnd();
  if (mActionManager) mActionManager->IncreaseTick();
  UpdateComputer(dt);
  if (mResultDecided && ++mFramesSinceResult > kResultDialogFrames) ShowResultDialog();
  if (mWeaponChooserOpen && mWeaponSelectedSprite) mWeaponSelectedSprite->Update(dt);
}

void GameStatePrototype::UpdateWalking() {
  Character* current = GetCurrentCharacter();
  if (!current) return;
  if (!IsMoveBtnPressed()) {
    current->Stop();
    return;
  }
  if (mWalkLeftRequested) current->WalkLeft();
  if (mWalkRightRequested) current->WalkRight();
  if (mJumpRequested) {
    current->Jump();
    mJumpRequested = false;  // one jump per request
  }
}

void GameStatePrototype::UpdateWorld(float dt) {
  if (!mPlayground.IsBuilt()) return;
  mPlayground.UpdateBeforeStep(dt);
  StepPhysics(dt);
  mPlayground.UpdateAfterStep(dt);
  JParticleSystem::GetInstance()->Update(dt);
  if (mEffectRenderer) mEffectRenderer->Update(dt);
  mPlayground.CheckLife();
}

// One physics step of exactly 0.02 s once that much frame time has gathered, never more than
// one a frame. Time beyond a step is not kept: a slow frame would otherwise leave a backlog
// that made the physics run a step in every later frame, faster than real time, until it was
// worked off.
void GameStatePrototype::StepPhysics(float dt) {
  if (dt > 0.0f) mPhysicsTime += dt;
  if (mPhysicsTime < kPhysicsTimeStep) return;
  mPhysicsTime = std::fmod(mPhysicsTime - kPhysicsTimeStep, kPhysicsTimeStep);
  mPlayground.Step();
  ++mPhysicsStepCount;
  UpdateBullets(kPhysicsTimeStep);
}

void GameStatePrototype::UpdateHomeTimer(float dt) {
  if (mHomeTimer <= 0.0f) return;
  mHomeTimer -= dt;
  if (mHomeTimer <= 0.0f) Home();
}

void GameStatePrototype::UpdateTutorial(float dt) {
  if (mTutorialStep == 1) {
    Player* side = CurrentPlayer();
    Character* current = GetCurrentCharacter();
    if (side && side->GetType() != kPlayerComputer && current) {
      current->ShowTutorial(true);
      Home();
    }
  } else if (mTutorialStep >= 3 && mTutorialStep <= 7) {
    mTutorialTimer -= dt;
    if (mTutorialTimer < 0.0f) mTutorialStep = 0;
  }
}

void GameStatePrototype::StartHint(int step, const char* picture) {
  mTutorialStep = step;
  mTutorialTimer = kHintSeconds;
  mTutorialQuad1 = GameResourceManager::Instance()->GetQuad(picture);
}

void GameStatePrototype::UpdateCameraTarget() {
  switch (mCamera.GetFollowTargetType()) {
    case kCameraFollowBullet:
      if (BulletBase* bullet = FirstActiveBullet()) {
        const b2Vec2 p = bullet->GetPosition();
        mCamera.SetFollowTarget(p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale);
        break;
      }
      mCamera.SetFollowTargetType(kCameraFollowNone);
      if (IsTrainingGame()) mHomeTimer = kTrainingHomeSeconds;
      CheckArcadeKeepTurn();
      break;
    case kCameraFollowCharacter:
      if (Character* current = GetCurrentCharacter(); current && !mAimingCharacter) {
        const b2Vec2 p = current->GetPosition();
        const float ahead = current->IsFacingLeft() ? -kAheadOfCharacter : kAheadOfCharacter;
        mCamera.SetFollowTarget(p.x * kPhysicalWorldScale + ahead, p.y * kPhysicalWorldScale);
      }
      break;
    default:
      break;
  }
}

void GameStatePrototype::CheckArcadeKeepTurn() {
  if (!mArcadeKeepTurn) return;
  if (CouldSwitchCharacterForArcadeGame()) {
    ReleaseArcadeKeepTurn();
    return;
  }
  Character* current = GetCurrentCharacter();
  if (current && WaitsForArcadeHome(current->GetWeaponType())) mHomeTimer = kArcadeHomeSeconds;
}

// Another character can play now: the lone character's kept turn ends after its escape time
// (the stick's swings get a turn of their own).
void GameStatePrototype::ReleaseArcadeKeepTurn() {
  mArcadeKeepTurn = false;
  Character* current = GetCurrentCharacter();
  if (!current) return;
  current->mArcadeKeepTurn = false;
  if (current->GetWeaponType() == kWeaponStick)
    current->mTurnTicksLeft = kStickTurnTicks;
  else
    current->SetEscapeTimer(-1);
}

void GameStatePrototype::UpdateTurnEnd() {
  Player* side = CurrentPlayer();
  // A remote side's turn ends only through the peer's switch command.
  if (mResultDecided || !side || side->GetType() == kPlayerRemote || !ThisTurnIsOver()) return;
  if (mActionManager) mActionManager->ClearActionArray();
  SwitchToNextPlayer();
  SendToPeer(kActionSwitchToNextPlayer);
}

void GameStatePrototype::UpdateComputer(float dt) {
  Player* side = CurrentPlayer();
  if (mResultDecided || !mAIGenerator || !side || side->GetType() != kPlayerComputer) return;
  if (mActionManager && !mActionManager->ActionArrayEmpty()) return;
  Character* current = GetCurrentCharacter();
  if (++mAIIdleFrames > kComputerIdleFrames && current && current->IsLive()) {
    mAIGenerator->UpdateActions(dt);
    mAIIdleFrames = 0;
  }
}

// ---- When a turn is over ----

bool GameStatePrototype::ThisTurnIsOver() {
  // With at most one side left the turn ends at once, except that an arcade hero who still has
  // captives to free or a weapon box to fetch plays its turn out.
  const bool lastSide = SurvivingSideCount() <= 1;
  const bool waitForCharacter = !lastSide || (ArcadeGoesOn() && mCurrentPlayerIndex == 0);
  Character* current = GetCurrentCharacter();
  const bool timeUp = !waitForCharacter || !current || !current->IsLive() || current->mTurnTicksLeft <= 0;
  if (!timeUp) {
    mTurnSettleFrames = 0;
    return false;
  }
  const bool done = !waitForCharacter || CheckTurnIsOverForCurrentCharacter();
  // The world has a bounded time to settle once the turn's time is up, so that a body that
  // never sleeps, an animation that never ends or a character that never stands still cannot
  // hold the match for ever.
  if (!(done && TurnIsSettled()) && ++mTurnSettleFrames < kTurnSettleLimitFrames) return false;
  mTurnSettleFrames = 0;
  mAimingCharacter = false;
  Stop(false);
  return true;
}

bool GameStatePrototype::CheckTurnIsOverForCurrentCharacter() {
  Character* current = GetCurrentCharacter();
  if (!current || !current->IsLive()) return true;
  if (current->mTurnTicksLeft <= 0) {
    mAimingCharacter = false;
    Stop(false);
  }
  return current->IsStable(false) && !current->IsFiring() && current->mTurnTicksLeft <= 0;
}

bool GameStatePrototype::TurnIsSettled() { return !FirstActiveBullet() && AllBodiesAsleep() && AllAnimationsFinished(); }

bool GameStatePrototype::AllBodiesAsleep() const {
  if (!mWorld) return true;
  for (b2Body* body = mWorld->GetBodyList(); body; body = body->GetNext()) {
    if (body->GetUserData().pointer && body->GetMass() > 0.0f && body->IsAwake()) return false;
  }
  return true;
}

bool GameStatePrototype::AllAnimationsFinished() const {
  const bool characters = !mCharacterRenderer || mCharacterRenderer->AllAnimIsFinished();
  return characters && !(mEffectRenderer && mEffectRenderer->HasPlayingEffects());
}

int GameStatePrototype::SurvivingSideCount() const {
  int count = 0;
  for (const auto& side : mPlayground.mPlayers) count += side->HasSurvivor();
  return count;
}

// Arcade: the hero's side still has captives to free or a weapon box to fetch.
bool GameStatePrototype::ArcadeGoesOn() const {
  Player* hero = mPlayground.GetPlayer(0);
  return mGameType == kGameArcade && hero && hero->HasSurvivor() && (hero->HasRescue() || HasWaitingWeaponBox());
}

// ---- The next turn ----

void GameStatePrototype::SwitchToNextPlayer() {
  mGameFinished = true;
  mWeaponChooserOpen = false;
  mBuyDialogOpen = false;
  if (mActionManager) mActionManager->ClearActionArray();
  mTurnSettleFrames = 0;
  if (SurvivingSideCount() <= 1) {
    if (ArcadeGoesOn()) {
      mGameFinished = false;
      DoSwitchNextCharacter();  // when nobody else can play, the current one plays on
    }
  } else {
    mGameFinished = !DoSwitchNextCharacter();
  }
  if (mGameFinished) JudgeResult();
  Player* side = CurrentPlayer();
  Character* current = GetCurrentCharacter();
  if (!side || !side->IsLocalPlayer() || !current) return;
  current->SetUsingButtonPower(mUseButtonPower);
  CheckWeaponStatus();
}

bool GameStatePrototype::DoSwitchNextCharacter() {
  const int sides = mPlayground.PlayerCount();
  // An arcade match tries the current side once more, which plays on with its next character.
  const int tries = IsArcadeGame() ? sides + 1 : sides;
  for (int i = 1; i < tries && sides > 0; ++i) {
    const int index = ((mCurrentPlayerIndex + i) % sides + sides) % sides;
    Player* side = mPlayground.GetPlayer(index);
    if (!side->SwitchToNextCharacter()) continue;
    mCurrentPlayerIndex = index;
    Home();
    UpdateButtons();
    if (!mZoomResetDone) {
      ResetCameraZoomScale();
      mZoomResetDone = true;
    }
    if (side->GetType() != kPlayerRemote) ResetTick();
    if (side->GetType() == kPlayerComputer && mAIGenerator) mAIGenerator->GenerateActions();
    return true;
  }
  return false;
}

// ---- Heads-up buttons ----

void GameStatePrototype::HideControls() {
  for (BaseButton* button : {mWeaponChooserButton, mFireButton, mWalkLeftButton, mWalkRightButton, mJumpButton})
    if (button) button->SetShow(false);
}

void GameStatePrototype::UpdateButtons() {
  if (mButtons.empty()) return;
  Player* side = CurrentPlayer();
  Character* current = GetCurrentCharacter();
  if (mResultDecided || (HasUnstableWeaponBox() && !mArcadeKeepTurn) || IsScrollShowPlayground() || !side ||
      !side->IsLocalPlayer()) {
    HideControls();
  } else if (current && current->IsLive()) {
    // A training has its one weapon all along, and its shot count beside the icon.
    mWeaponChooserButton->SetShow(IsTrainingGame() || mArcadeKeepTurn || !current->WeaponFiredThisTurn());
    const bool freeShot = (current->GetWeaponType() == kWeaponStick || mArcadeKeepTurn) && !mWalkHeld;
    mFireButton->SetShow(current->mShotsLeft > 0 && (freeShot || CouldFire()));
    const bool walks = current->mTurnTicksLeft > 0 && side->GetType() != kPlayerTrainee;
    for (BaseButton* button : {mWalkLeftButton, mWalkRightButton, mJumpButton}) button->SetShow(walks);
  } else {
    mWeaponChooserButton->SetShow(false);
    mFireButton->SetShow(false);
  }
  for (BaseButton* button : {mZoomInButton, mZoomOutButton, static_cast<BaseButton*>(mZoomBar)}) button->SetShow(true);
  const bool training = IsTrainingGame();
  mPlayer1Icon->SetShow(!training);
  mPlayer2Icon->SetShow(!training);
  mLevelLabel->SetShow(training);
  mRetryButton->SetShow(training);
  mPlayer1TimeIcon->SetShow(!training && mCurrentPlayerIndex == 0);
  mPlayer2TimeIcon->SetShow(!training && mCurrentPlayerIndex == 1);
}

// ---- Checkpoints ----

void GameStatePrototype::UpdateCheckPoints() {
  Player* side = CurrentPlayer();
  if (!IsArcadeGame() || !side || side->GetType() != kPlayerLocal) return;
  if (!mPlayground.PassCheckPoint(GetCurrentCharacter())) return;
  const size_t left = mPlayground.mCheckPoints.size();
  if (left == 0 && !mLastCheckPointHintShown) {
    mLastCheckPointHintShown = true;
    StartHint(5, "tutorial_t10.png");
  }
  if (left == 4 && !mFourCheckPointsHintShown) {
    mFourCheckPointsHintShown = true;
    StartHint(7, "tutorial_t08.png");
  }
  if (mArcadeKeepTurn && CouldSwitchCharacterForArcadeGame()) ReleaseArcadeKeepTurn();
}

int GameStatePrototype::GetCurrentCheckPointIndex() { return mPlayground.GetCurrentCheckPointIndex(); }

// ---- Sides and characters ----

Player* GameStatePrototype::CurrentPlayer() const { return mPlayground.GetPlayer(mCurrentPlayerIndex); }

Character* GameStatePrototype::GetCurrentCharacter() {
  Player* side = CurrentPlayer();
  return side ? side->GetCurrentCharacter() : nullptr;
}

bool GameStatePrototype::IsCurrentCharacter(Character* character) {
  return character && character == GetCurrentCharacter();
}

Character* GameStatePrototype::GetNextCharacter() {
  const int sides = mPlayground.PlayerCount();
  for (int i = 1; i < sides; ++i) {
    Player* side = mPlayground.GetPlayer(((mCurrentPlayerIndex + i) % sides + sides) % sides);
    if (Character* next = side->GetNextCharacter()) return next;
  }
  return nullptr;
}

bool GameStatePrototype::CouldSwitchCharacterForArcadeGame() {
  if (!IsArcadeGame()) return false;
  Player* side = CurrentPlayer();
  return GetNextCharacter() || (side && side->GetActivedCharacterCount() >= 2);
}

bool GameStatePrototype::IsControlledByLocal() {
  Player* side = CurrentPlayer();
  return side && side->GetType() != kPlayerRemote;
}

bool GameStatePrototype::CurrentCharacterIsStable() {
  Character* current = GetCurrentCharacter();
  return !current || !current->IsLive() || current->IsStable(false) || current->mTurnTicksLeft <= 0;
}

bool GameStatePrototype::IsMoveBtnPressed() { return mWalkLeftRequested || mWalkRightRequested || mJumpRequested; }

void GameStatePrototype::ResetTick() {
  if (mActionManager) mActionManager->SetCurrentTick(0);
  SendToPeer(kActionResetTick);
}

// ---- The camera ----

void GameStatePrototype::Home() {
  Character* current = GetCurrentCharacter();
  if (!current || !current->GetBody()) return;
  const b2Vec2 p = current->GetPosition();
  mCamera.SetFollowTargetType(kCameraFollowCharacter);
  mCamera.SetFollowTarget(p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale);
}

void GameStatePrototype::ScrollShowPlayground() {
  SoundManager::Instance()->PlayMusic(mMusic, true);
  mCamera.SetZoom(kScrollShowZoom);
  if (mZoomBar) mZoomBar->SetValue(kScrollShowZoom);
  mCamera.SetTourTop(mPlayground.mContentTop);
  mCamera.SetFollowTargetType(kCameraScrollShow);
}

bool GameStatePrototype::IsScrollShowPlayground() { return mCamera.GetFollowTargetType() == kCameraScrollShow; }

void GameStatePrototype::ResetCameraZoomScale() { mCamera.SetZoomTarget(kInitCameraZoomScale); }
