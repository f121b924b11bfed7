#pragma once
// One emitter of a particle effect: it throws particles from a point, an area, a line or a
// circle around the effect's position at a rate that follows keyframes over time.
#include <vector>

#include "engine/JParticle.h"

class JParticleEffect;
class JQuad;

enum JParticleEmitterShape {
  kShapePoint = 0,
  kShapeArea,
  kShapeHorizontal,
  kShapeVertical,
  kShapeCircle,
};

enum JParticleEmitterMode {
  kModeRepeat = 0,
  kModeOnce,
  kModeNTimes,
  kModeContinuous,
  kModeOnceStart,
};

class JParticleEmitter {
 public:
  static constexpr int kParticleLimit = 256;

  explicit JParticleEmitter(JParticleEffect* effect);
  ~JParticleEmitter();
  JParticleEmitter(const JParticleEmitter&) = delete;
  JParticleEmitter& operator=(const JParticleEmitter&) = delete;

  // The single picture of all particles; its hot spot goes to its centre.
  void SetQuad(JQuad* quad);
  void EnableAddictiveRender(bool additive) { mAdditive = additive; }
  void Update(float dt);
  void Render();
  // A new period: the quantity from its first key, the timer from 0, and a burst of the first
  // quantity value.
  void ReStart();
  void EmitParticles(int count);
  // The first inactive particle of the pool, a new one while the pool holds fewer than 256,
  // otherwise null.
  JParticle* GetIdleParticle();
  int ActiveParticleCount() const;
  const std::vector<JParticle*>& Particles() const { return mParticles; }

  JParticleEffect* mEffect;
  JQuad* mQuad = nullptr;
  int mType = kShapePoint;
  int mId = 0;
  JParticleData mQuantity;
  JParticleData mData[kFieldCount];
  float mLifeBase = 0.0f, mLifeMax = 0.0f;
  float mAngleBase = 0.0f, mAngleMax = 0.0f;
  float mSpeedBase = 0.0f, mSpeedMax = 0.0f;
  float mSizeBase = 0.0f, mSizeMax = 0.0f;
  int mWidth = 8;
  int mHeight = 8;
  int mEmitterMode = kModeRepeat;
  int mRepeatTimes = 0;
  float mLife = 0.0f;
  bool mEven = false;
  bool mEmitting = false;
  float mEmitTimer = 0.0f;
  int mRepeatCounter = 0;
  int mActiveParticleCount = 0;
  int mMaxParticleCount = kParticleLimit;
  bool mAdditive = false;
  std::vector<JQuad*> mQuadList;  // pictures picked at random when the single quad is null

 private:
  void Burst();
  std::vector<JParticle*> mParticles;  // owned, grown on demand, never shrunk
};
