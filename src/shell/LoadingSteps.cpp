#include "shell/LoadingSteps.h"

#include <string>
#include <vector>

#include "app/CountryFlag.h"
#include "app/SoundManager.h"
#include "engine/JResourceManager.h"
#include "engine/JSoundSystem.h"
#include "engine/StartFailure.h"
#include "engine/hgeFont.h"
#include "ui/ViewBase.h"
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

// The first data file the game cannot do without that the last step could not take whole (an
// atlas or sprite sheet with the pictures they name and, once the atlases are in, the menu
// fonts), or empty; the resource manager's list of incomplete files is emptied on the way.
std::string TakeDamagedDataFile(bool atlasesLoaded) {
  JResourceManager* resources = JResourceManager::GetInstance();
  const std::vector<std::string> incomplete = resources->IncompleteFiles();
  resources->ForgetIncompleteFiles();
  if (!incomplete.empty()) return incomplete.front();
  if (!atlasesLoaded) return std::string();
  for (const char* file : ViewBase::kFontFiles)
    if (!hgeFont(file, "fonts").HasGlyphs()) return std::string("fonts/") + file;
  return std::string();
}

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
  const std::string damaged = loading::TakeDamagedDataFile(mLoadingStep == kLastAtlasStep);
  if (!damaged.empty() && !mDataFileReported) {
    mDataFileReported = true;
    ReportMissingDataFile(damaged);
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
