/*
 * Looks up shared quads through the resource manager and keeps a separate cache of whole pictures
 * that it owns. CreateTempQuad fills the cache slots from the front, and ClearTempQuads frees them
 * all at once. The limit starts at 0, so no picture loads until ClearTempQuads has been called
 * with a positive limit.
 */
#include "app/GameResourceManager.h"

#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"

GameResourceManager* GameResourceManager::Instance() {
  static GameResourceManager instance;
  return &instance;
}

JQuad* GameResourceManager::GetQuad(const char* name) {
  if (!name) return nullptr;
  return JResourceManager::GetInstance()->GetQuad(name);
}

JQuad* GameResourceManager::GetCentredQuad(const char* name) {
  JQuad* quad = GetQuad(name);
  if (quad) quad->MakeCenterAsHotSpot();
  return quad;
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
  // A strip 100 wide with frames of 32 gives 3.125, so i runs from 0 to 3 and the fourth frame
  // starts at 96.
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
  // Searched before the limit is checked, so a full cache still hands out what it holds.
  for (int i = 0; i < mTempCount; ++i) {
    if (mTempSlots[i].name == key) return mTempSlots[i].quad;
  }
  if (mTempCount >= mTempLimit) return nullptr;
  const std::string folder = subfolder ? std::string("res/") + subfolder : std::string("res");
  JTexture* texture = JRenderer::GetInstance()->LoadTexture(file, folder.c_str());
  if (!texture) return nullptr;
  // The slot is claimed only once the texture has loaded.
  TempSlot& slot = mTempSlots[mTempCount++];
  slot.texture = texture;
  slot.quad = new JQuad(texture);
  slot.name = std::move(key);
  return slot.quad;
}

void GameResourceManager::ClearTempQuads(int limit) {
  for (TempSlot& slot : mTempSlots) {
    // The quad was built on the texture, so it goes first.
    delete slot.quad;
    slot.quad = nullptr;
    delete slot.texture;
    slot.texture = nullptr;
    slot.name.clear();
  }
  mTempCount = 0;
  // Clamps to 0 through 64: 100 becomes 64 and -5 becomes 0.
  mTempLimit = limit < kMaxTempQuads ? (limit > 0 ? limit : 0) : kMaxTempQuads;
  ++mTempGeneration;
}
