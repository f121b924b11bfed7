#include "app/GameResourceManager.h"

#include <string>
#include <vector>

#include "app/CountryFlag.h"
#include "app/SoundManager.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSoundSystem.h"
#include "engine/JSprite.h"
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
  const std::string damaged = loading::TakeDamagedDataFile(mLoadingStep == kLastAtlasStep);
  if (!damaged.empty() && !mDataFileReported) {
    mDataFileReported = true;
    ReportMissingDataFile(damaged);
  }
  ++mLoadingStep;
  return mLoadingStep >= kLoadingSteps;
}

JQuad* GameResourceManager::GetQuad(const char* name) {
  if (!name) return nullptr;
  return JResourceManager::GetInstance()->GetQuad(name);
}

JQuad* GameResourceManager::GetSubQuad(const char* name, float x, float y, float width, float height) {
  if (!name) return nullptr;
  return JResourceManager::GetInstance()->GetSubQuad(name, x, y, width, height);
}

void GameResourceManager::AddFrameForSprite(JSprite* sprite, const char* name, float frameWidth, float duration) {
  JQuad* strip = GetQuad(name);
  // A frame width of zero or less would never end the strip.
  if (!sprite || !strip || !(frameWidth > 0.0f)) return;
  const float stripWidth = strip->mWidth, stripHeight = strip->mHeight;
  for (int i = 0; static_cast<float>(i) < stripWidth / frameWidth; ++i) {
    JQuad* frame = GetSubQuad(name, static_cast<float>(i) * frameWidth, 0.0f, frameWidth, stripHeight);
    if (!frame) continue;
    frame->MakeCenterAsHotSpot();
    sprite->AddFrame(frame, duration, 0.0f, 0.0f, false);
  }
}

JQuad* GameResourceManager::CreateTempQuad(const char* file, const char* subfolder) {
  if (!file || !*file) return nullptr;
  // Two subfolders may hold pictures of the same name, so the folder is part of the key.
  std::string key = subfolder ? std::string(subfolder) + "/" + file : std::string(file);
  for (int i = 0; i < mTempCount; ++i) {
    if (mTempSlots[i].name == key) return mTempSlots[i].quad;
  }
  if (mTempCount >= mTempLimit) return nullptr;
  const std::string folder = subfolder ? std::string("res/") + subfolder : std::string("res");
  JTexture* texture = JRenderer::GetInstance()->LoadTexture(file, folder.c_str());
  if (!texture) return nullptr;
  TempSlot& slot = mTempSlots[mTempCount++];
  slot.texture = texture;
  slot.quad = new JQuad(texture);
  slot.name = std::move(key);
  return slot.quad;
}

void GameResourceManager::ClearTempQuads(int limit) {
  for (TempSlot& slot : mTempSlots) {
    delete slot.quad;
    slot.quad = nullptr;
    delete slot.texture;
    slot.texture = nullptr;
    slot.name.clear();
  }
  mTempCount = 0;
  mTempLimit = limit < kMaxTempQuads ? (limit > 0 ? limit : 0) : kMaxTempQuads;
  ++mTempGeneration;
}

void GameResourceManager::Destroy() {
  SoundManager::ShutDownSoundSystem();
  loading::ReleaseMatchAnimations();
  // The flags are quads of the resource manager, which goes after this.
  CountryFlag::Instance()->Clear();
}
