// ".eff" particle effects of any shape must load and run for a few frames without crashing,
// dividing by zero into the particles or growing without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzResources.h"
#include "engine/JParticleEffect.h"
#include "engine/JParticleEmitter.h"
#include "engine/JParticleSystem.h"
#include "engine/JRandom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JResourceManager* rm = fuzzres::FreshResources();
  JSeedRandom(7);
  JParticleEffect effect(rm);
  effect.Parse(std::string(reinterpret_cast<const char*>(data), size));
  effect.AddQuad(1, rm->GetQuad(fuzzres::kQuadName));
  JParticleSystem* system = JParticleSystem::GetInstance();
  system->StartEffect(&effect);
  for (int i = 0; i < 20; ++i) system->Update(i % 5 == 0 ? 0.0f : 0.05f);
  effect.Stop();
  system->Update(0.05f);
  system->ClearAll();
  rm->RemoveAll();
  return 0;
}
