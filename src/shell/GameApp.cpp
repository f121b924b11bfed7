/*
 * Drives the application through its chain of states: Create builds them and makes the logo
 * current, Start begins it, and the logo and loading states call ChangeState when they are done.
 * Frames, drawing and touches go to mCurrentState, which only points into mGameStates and owns
 * nothing. Pause and Resume shut down and rebuild the sound, and Destroy takes everything apart,
 * the engine singletons last.
 */
#include "shell/GameApp.h"

#include "app/SoundManager.h"
#include "engine/JFileSystem.h"
#include "engine/JParticleSystem.h"
#include "engine/PictureChanges.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSoundSystem.h"
#include "menus/GameStateMenuMain.h"
#include "shell/GameStateLoading.h"
#include "shell/GameStateLogo.h"
#include "shell/SavedMatchLink.h"
#include "ui/ViewBase.h"

namespace {

// The engine singletons go in this order, each only if it exists.
void DestroyEngineSingletons() {
  if (JRenderer::HasInstance()) JRenderer::Destroy();
  if (JResourceManager::HasInstance()) JResourceManager::Destroy();  // after RemoveAll
  if (JParticleSystem::HasInstance()) JParticleSystem::Destroy();
  if (JFileSystem::HasInstance()) JFileSystem::Destroy();
  SoundManager::ShutDownSoundSystem();
}

void RestartSound() {
  JSoundSystem::GetInstance();
  SoundManager::LoadSounds();
  // A new sound system starts at the default volumes; the player's own apply again.
  SoundManager* sounds = SoundManager::Instance();
  sounds->SetSoundVolumn(sounds->GetSoundVolumn());
  sounds->SetMusicVolumn(sounds->GetMusicVolumn());
}

}  // namespace

GameApp::GameApp() {}

GameApp::~GameApp() { Destroy(); }

GameState* GameApp::State(GAME_STATE state) const {
  // kGameStateCount is also the size of the array, so 3 is already out of range and yields null.
  if (state < 0 || state >= kGameStateCount) return nullptr;
  return mGameStates[state];
}

void GameApp::Create() {
  JRenderer::GetInstance();
  InstallSavedMatch();

  GameState* logo = new GameStateLogo();
  logo->Create();
  logo->mApp = this;
  mGameStates[kGameStateLogo] = logo;

  // The loading state gets no Create here: ChangeState calls it when the logo ends, so its
  // pictures load only then.
  GameState* loading = new GameStateLoading();
  loading->mApp = this;
  mGameStates[kGameStateLoading] = loading;

  // The menu state never changes state, so it has no owner.
  mGameStates[kGameStateMenuMain] = new GameStateMenuMain();

  mCurrentState = logo;
}

void GameApp::Start() {
  if (mCurrentState) mCurrentState->Start();
}

void GameApp::Update(float dt) {
  if (!mPaused && mCurrentState) mCurrentState->Update(dt);
}

void GameApp::Render() {
  if (mCurrentState) mCurrentState->Render();
}

void GameApp::MouseDown(JTouch* touch) {
  if (mCurrentState) mCurrentState->MouseDown(touch);
}

void GameApp::MouseUp(JTouch* touch) {
  if (mCurrentState) mCurrentState->MouseUp(touch);
}

void GameApp::MouseDragged(JTouch* touch) {
  if (mCurrentState) mCurrentState->MouseMove(touch);
}

bool GameApp::IsAnimating() const { return !mPaused && mCurrentState && mCurrentState->IsAnimating(); }

void GameApp::AccelerationUpdate(float x, float y, float z) {
  if (mCurrentState) mCurrentState->AccelerationUpdate(x, y, z);
}

void GameApp::ChangeState(GAME_STATE state) {
  if (mCurrentState) {
    // The old state is ended and destroyed before the next one is created, so their pictures are
    // not held together. This runs inside the old state's own Update: the object survives, but its
    // pictures are gone on return.
    mCurrentState->End();
    // The chain only ever moves on by one: whatever is asked for, the next state is created.
    if (mCurrentState == mGameStates[kGameStateLogo]) {
      mGameStates[kGameStateLogo]->Destroy();
      if (mGameStates[kGameStateLoading]) mGameStates[kGameStateLoading]->Create();
    } else if (mCurrentState == mGameStates[kGameStateLoading]) {
      mGameStates[kGameStateLoading]->Destroy();
      if (mGameStates[kGameStateMenuMain]) mGameStates[kGameStateMenuMain]->Create();
    }
  }
  GameState* next = State(state);
  if (next) {
    mCurrentState = next;
    mCurrentState->Start();
    MarkPictureChanged();
  }
}

bool GameApp::End() {
  GameState* menu = mGameStates[kGameStateMenuMain];
  // Outside the menu state there is no match to save, which counts as success. Passing this test
  // also proves that menu is not null before the cast.
  if (!mCurrentState || mCurrentState != menu) return true;
  ViewBase* match = static_cast<GameStateMenuMain*>(menu)->GetGamePlayView();
  return !match || SaveOrLeaveMatch(match);
}

void GameApp::Pause() {
  mPaused = true;
  if (mCurrentState && mCurrentState == mGameStates[kGameStateMenuMain]) mCurrentState->Pause();
  SoundManager::ShutDownSoundSystem();
}

void GameApp::Resume() {
  // Sound is back before the menu state resumes, the mirror of Pause, which shuts it down last.
  RestartSound();
  mPaused = false;
  if (mCurrentState && mCurrentState == mGameStates[kGameStateMenuMain]) mCurrentState->Resume();
}

void GameApp::Destroy() {
  // Each slot is cleared, so a later call from the destructor finds no state to delete twice.
  // States go before the singletons, since their textures came from the renderer.
  for (GameState*& state : mGameStates) {
    if (!state) continue;
    state->Destroy();
    delete state;
    state = nullptr;
  }
  mCurrentState = nullptr;
  UninstallSavedMatch();
  DestroyEngineSingletons();
}
