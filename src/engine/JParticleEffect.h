#pragma once
// A particle effect of up to five emitters, read from an XML ".eff" file. The effect belongs to
// its user; the particle system only lists it while it runs.
#include <string>

class JParticleEmitter;
class JParticleSystem;
class JQuad;
class JResourceManager;

class JParticleEffect {
 public:
  static constexpr int kMaxEmitters = 5;

  explicit JParticleEffect(JResourceManager* resources);
  ~JParticleEffect();  // also takes the effect out of the particle system's list
  JParticleEffect(const JParticleEffect&) = delete;
  JParticleEffect& operator=(const JParticleEffect&) = delete;

  // Reads an ".eff" file; false only when it cannot be opened.
  bool Load(const char* file, const char* folder);
  // The parser behind Load, over file contents held in memory.
  void Parse(const std::string& bytes);

  void Start();  // starts (or starts again) every emitter
  void Stop();   // no more emissions; live particles play out
  // True when no emitter is emitting and none had live particles at its last update.
  bool Done() const;
  // Adds a picture to an emitter's list (centring its hot spot) and clears its single picture.
  void AddQuad(int emitterIndex, JQuad* quad);
  void SetPosition(float x, float y) {
    mX = x;
    mY = y;
  }

  int GetEmitterCount() const { return mEmitterCount; }
  JParticleEmitter* GetEmitter(int index) const;

  JParticleSystem* mParticleSystem = nullptr;  // the system listing the effect, or null
  JResourceManager* mResourceManager;
  float mX = 0.0f;
  float mY = 0.0f;
  bool mIsRunning = false;

 private:
  void DeleteEmitters();
  int mEmitterCount = 0;
  JParticleEmitter* mEmitters[kMaxEmitters] = {};
};
