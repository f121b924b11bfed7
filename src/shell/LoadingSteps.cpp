#include "shell/LoadingSteps.h"

#include "app/CountryFlag.h"
#include "app/SoundManager.h"
#include "engine/JResourceManager.h"
#include "engine/JSoundSystem.h"
#include "world/CharacterRenderer.h"
#include "world/EffectRenderer.h"
#include "world/PlaygroundManager.h"

namespace {

// The services the loading steps hand their work to.
namespace loading {

void LoadAtlas(const char* file) { JResourceManager::GetInstance()->LoadResource(file, "res"); }

void LoadBrickPictures() { PlaygroundManager::Instance()->InitBrickDefines(); }

void LoadCharacterAnimations() { CharacterRenderer::InitCharacterAnimQuads(); }

void LoadEffectAnimations() { EffectRenderer::InitEffectAnim(); }

// The character animation frame table and the effect animation sprites hold quads of the
// resource manager, which goes after this.
void ReleaseMatchAnimations() {
  CharacterRenderer::FreeAnimTable();
  EffectRenderer::FreeEffectAnim();
}

void LoadSounds() {
  JSoundSystem::GetInstance()->FreeAllSamples();
  SoundManager::MarkSoundsUnloaded();
  SoundManager::LoadSounds();
  SoundManager* sounds = SoundManager::Instance();
  sounds->SetSoundVolumn(sounds->GetSoundVolumn());
}

void LoadCountryFlags() { CountryFlag::Instance()->InitCountryFlags(); }

}  // namespace loading
}  // namespace

LoadingSteps* LoadingSteps::Instance() {
  static LoadingSteps instance;
  return &instance;
}

bool LoadingSteps::InitNetwork() { return true; }

bool LoadingSteps::Loading() {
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

void LoadingSteps::Destroy() {
  SoundManager::ShutDownSoundSystem();
  loading::ReleaseMatchAnimations();
  // The flags are quads of the resource manager, which goes after this.
  CountryFlag::Instance()->Clear();
}
