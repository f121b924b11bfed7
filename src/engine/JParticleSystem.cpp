/*
 * Steps and draws the effects that are running, through the emitters of each. StartEffect lists an
 * effect and sets its mParticleSystem, and every way out of the list clears that field again.
 * Since the list holds bare pointers, an effect must be taken out before it is deleted.
 */
#include "engine/JParticleSystem.h"

#include <GLES/gl.h>

#include <algorithm>

#include "engine/JParticleEffect.h"
#include "engine/JParticleEmitter.h"
#include "engine/JRenderer.h"

JParticleSystem* JParticleSystem::sInstance = nullptr;

JParticleSystem* JParticleSystem::GetInstance() {
  if (!sInstance) sInstance = new JParticleSystem();
  return sInstance;
}

void JParticleSystem::Destroy() {
  delete sInstance;
  sInstance = nullptr;
}

bool JParticleSystem::HasInstance() { return sInstance != nullptr; }

JParticleSystem::~JParticleSystem() { ClearAll(); }

void JParticleSystem::StartEffect(JParticleEffect* effect) {
  if (!effect) return;
  // An effect listed twice would be updated and drawn twice per frame, so a second start only
  // restarts it.
  if (std::find(mEffects.begin(), mEffects.end(), effect) == mEffects.end()) {
    mEffects.push_back(effect);
    effect->mParticleSystem = this;
  }
  effect->Start();
}

void JParticleSystem::Update(float dt) {
  for (size_t i = 0; i < mEffects.size();) {
    JParticleEffect* effect = mEffects[i];
    for (int e = 0; e < effect->GetEmitterCount(); ++e) effect->GetEmitter(e)->Update(dt);
    if (effect->Done()) {
      effect->mParticleSystem = nullptr;
      // Erasing moves the next effect into slot i, so the index stays where it is.
      mEffects.erase(mEffects.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void JParticleSystem::Render() {
  JRenderer* renderer = JRenderer::GetInstance();
  // Quads waiting from before were appended without colours, so they are drawn before the colour
  // array goes on.
  renderer->Flush();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  renderer->mUseVertexColours = true;
  glEnableClientState(GL_COLOR_ARRAY);
  for (JParticleEffect* effect : mEffects)
    for (int e = 0; e < effect->GetEmitterCount(); ++e) effect->GetEmitter(e)->Render();
  // The particles' batch must go out while the colour flag and the array are still on, or it would
  // lose its tints.
  renderer->Flush();
  renderer->mUseVertexColours = false;
  glDisableClientState(GL_COLOR_ARRAY);
  renderer->Flush();
}

void JParticleSystem::StopAllEffects() {
  for (JParticleEffect* effect : mEffects) effect->Stop();
}

void JParticleSystem::ClearAll() {
  // Users test an effect's system field to know whether it is listed, so clear it too.
  for (JParticleEffect* effect : mEffects) effect->mParticleSystem = nullptr;
  mEffects.clear();
}

void JParticleSystem::RemoveEffect(JParticleEffect* effect) {
  auto it = std::find(mEffects.begin(), mEffects.end(), effect);
  if (it != mEffects.end()) mEffects.erase(it);
  if (effect && effect->mParticleSystem == this) effect->mParticleSystem = nullptr;
}
