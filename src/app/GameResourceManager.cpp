#include "app/GameResourceManager.h"

#include "engine/JResourceManager.h"
#include "engine/JSoundSystem.h"

namespace {

// The services the loading steps hand their work to. Those that have not joined the game yet
// do nothing here until they do; each says what it will call.
namespace loading {

void LoadAtlas(const char* file) { JResourceManager::GetInstance()->LoadResource(file, "res"); }

void LoadBrickPictures() {
  // PlaygroundManager::InitBrickDefines (not available yet).
}

void LoadCharacterAnimations() {
  // CharacterRenderer::InitCharacterAnimQuads (not available yet).
}

void LoadEffectAnimations() {
  // EffectRenderer::InitEffectAnim (not available yet).
}

void LoadSounds() {
  JSoundSystem::GetInstance()->FreeAllSamples();
  // Then mark the sound table unloaded, SoundManager::LoadSounds and
  // SoundManager::SetSoundVolumn(SoundManager::GetSoundVolumn()) (not available yet).
}

void LoadCountryFlags() {
  // CountryFlag::InitCountryFlags (not available yet).
}

}  // namespace loading
}  // namespace

GameResourceManager* GameResourceManager::Instance() {
  static GameResourceManager instance;
  return &instance;
}

bool GameResourceManager::InitNetwork() { return true; }

bool GameResourceManager::Loading() {
  switch (mLoadingStep) {
    case 0:
      loading::LoadAtlas("ImgMenu.xml");
      break;
    case 1:
      loading::LoadAtlas("ImgMenuExtra.xml");
      break;
    case 2:
      loading::LoadAtlas("ImgGameLev1.xml");
      break;
    case 3:
      loading::LoadAtlas("ImgEditor.xml");
      break;
    case 4:
      loading::LoadBrickPictures();
      break;
    case 5:
      loading::LoadCharacterAnimations();
      break;
    case 6:
      loading::LoadEffectAnimations();
      break;
    case 7:
      loading::LoadSounds();
      break;
    case 8:
      loading::LoadCountryFlags();
      // A failed network start-up is not reported here; it shows when a network game starts.
      InitNetwork();
      break;
    default:
      break;
  }
  ++mLoadingStep;
  return mLoadingStep >= kLoadingSteps;
}
