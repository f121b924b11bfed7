#pragma once
// The list of running particle effects, updated and drawn once per frame. Effects that have
// finished and whose particles have all died leave the list by themselves. The list does not
// own the effects.
#include <vector>

class JParticleEffect;

class JParticleSystem {
 public:
  static JParticleSystem* GetInstance();
  static void Destroy();  // the effects are not deleted; they are told they are no longer listed
  static bool HasInstance();

  // Lists and starts the effect, or starts it again when it is already listed.
  void StartEffect(JParticleEffect* effect);
  void Update(float dt);
  void Render();
  void StopAllEffects();
  // Empties the list; the effects are not deleted.
  void ClearAll();
  // Takes one effect out of the list (an effect does this when it is deleted).
  void RemoveEffect(JParticleEffect* effect);
  const std::vector<JParticleEffect*>& Effects() const { return mEffects; }

 private:
  JParticleSystem() {}
  ~JParticleSystem();
  std::vector<JParticleEffect*> mEffects;
  static JParticleSystem* sInstance;
};
