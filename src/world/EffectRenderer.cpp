/*
 * Builds one shared sprite per effect from two parallel tables and plays any number of instances
 * on it. PlayEffect, Update and Render follow the same pattern: remember the sprite's own playback
 * state, run the instance on the sprite, then put the sprite's state back. InitEffectAnim has to
 * come before PlayEffect, because an instance takes its sprite pointer when it starts. Instances
 * hold that raw pointer, so Clear must come before the sprites are deleted or rebuilt if the
 * renderer is still used.
 */
#include "world/EffectRenderer.h"

#include <cstdio>
#include <string>

#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JTypes.h"

// Every effect that plays once ends inactive, so that its instances are removed and the turn
// can end once they have played.
EffectAnimDefine gEffectAnims[kEffectAnimCount + 1] = {
    {"explosion", nullptr, kAnimHide},  {"stoneAppear", nullptr, kAnimHide},
    {"bulletHit", nullptr, kAnimHide},  {"worm_egg", nullptr, kAnimHide},
    {"worm_walk", nullptr, kAnimLoop},  {"worm_jump", nullptr, kAnimHide},
    {"worm_die", nullptr, kAnimHide},   {"hadokenHit", nullptr, kAnimHide},
    {"ballHit", nullptr, kAnimHide},    {nullptr, nullptr, kAnimLoop},
};

// Rows match gEffectAnims by index, in the order of EffectAnimType. The worm_walk row runs 1 2 3 4
// 3 2, so looping back to 1 swings to and fro without showing 4 or 1 twice in a row.
const EffectFrameDefine gEffectFrames[kEffectAnimCount] = {
    {9, 60, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {7, 100, 0, {1, 2, 3, 4, 5, 6, 7}},
    {3, 100, 0, {1, 2, 3}},
    {10, 100, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {6, 100, 0, {1, 2, 3, 4, 3, 2}},
    {3, 100, 0, {1, 2, 3}},
    {6, 100, 0, {1, 2, 3, 4, 5, 6}},
    {5, 60, 0, {1, 2, 3, 4, 5}},
    {4, 100, 0, {1, 2, 3, 4}},
};

std::string EffectRenderer::FrameName(const char* base, int n) {
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, n < 10 ? "_%02d.png" : "_%d.png", n);
  return std::string(base) + suffix;
}

bool EffectRenderer::InitEffectAnim() {
  // Without this a second call would overwrite the table's pointers and leak the earlier sprites.
  FreeEffectAnim();
  JResourceManager* resources = JResourceManager::GetInstance();
  for (int type = 0; type < kEffectAnimCount; ++type) {
    const EffectFrameDefine& frames = gEffectFrames[type];
    JSprite* sprite = new JSprite();
    for (int i = 0; i < frames.count; ++i) {
      JQuad* quad = resources->GetQuad(FrameName(gEffectAnims[type].name, frames.frames[i]));
      // A missing picture only shortens the animation by its frame.
      if (!quad) continue;
      if (frames.hotSpotMode == 0)
        quad->MakeCenterAsHotSpot();
      else
        quad->SetHotSpot(0.0f, 0.0f);
      sprite->AddFrame(quad, frames.milliseconds / 1000.0f, 0.0f, 0.0f, false);
    }
    sprite->SetAnimationType(gEffectAnims[type].animationType);
    gEffectAnims[type].sprite = sprite;
  }
  return true;
}

void EffectRenderer::FreeEffectAnim() {
  for (int type = 0; type < kEffectAnimCount; ++type) {
    delete gEffectAnims[type].sprite;
    gEffectAnims[type].sprite = nullptr;
  }
}

void EffectRenderer::PlayEffect(EffectAnimType type, float x, float y) {
  if (type < 0 || type >= kEffectAnimCount) return;
  Instance instance;
  instance.type = type;
  instance.sprite = gEffectAnims[type].sprite;
  instance.x = x;
  instance.y = y;
  // An instance without a sprite is still stored, with its state unset; the sprite test comes
  // first in Update and Render, so that state is not read.
  if (instance.sprite) {
    const JSprite::PlaybackState own = instance.sprite->GetPlaybackState();
    instance.sprite->StartAnimation();
    instance.state = instance.sprite->GetPlaybackState();
    instance.sprite->SetPlaybackState(own);
  }
  mInstances.push_back(instance);
}

void EffectRenderer::Update(float dt) {
  // Survivors are packed to the front in their order; kept never exceeds i, so no instance is
  // overwritten before it is visited.
  size_t kept = 0;
  for (size_t i = 0; i < mInstances.size(); ++i) {
    Instance& instance = mInstances[i];
    JSprite* sprite = instance.sprite;
    if (!sprite || !instance.state.active) continue;
    const JSprite::PlaybackState own = sprite->GetPlaybackState();
    sprite->SetPlaybackState(instance.state);
    sprite->Update(dt);
    instance.state = sprite->GetPlaybackState();
    sprite->SetPlaybackState(own);
    mInstances[kept++] = instance;  // one that just ended is removed at the next update
  }
  mInstances.resize(kept);
}

void EffectRenderer::Render(JRenderer* /*renderer*/) {
  for (const Instance& instance : mInstances) {
    if (!instance.sprite || !instance.state.active) continue;
    const JSprite::PlaybackState own = instance.sprite->GetPlaybackState();
    instance.sprite->SetPlaybackState(instance.state);
    instance.sprite->Render(instance.x, instance.y, 0.0f, 1.0f, 1.0f);
    instance.sprite->SetPlaybackState(own);
  }
}
