#pragma once
// One particle of an effect and the keyframed values (channels) that run over its life.

class JQuad;

struct Vector2D {
  float x = 0.0f;
  float y = 0.0f;
  Vector2D() {}
  Vector2D(float ax, float ay) : x(ax), y(ay) {}
  // Scales the vector to length 1 and returns its former length; a zero vector stays zero.
  float Normalize();
};

// A value that moves linearly from key to key. Key times are seconds, or fractions of a
// particle's life when the time scale is that life.
class JParticleData {
 public:
  static constexpr int kMaxKeys = 8;

  void AddKey(float time, float value);  // ignored once 8 keys exist
  void Init();
  void Update(float dt);
  void Clear() { *this = JParticleData(); }

  float mValue = 0.0f;
  float mTarget = 0.0f;
  float mRate = 0.0f;
  float mTimeLeft = 0.0f;
  int mKeyCount = 0;
  int mNextKey = 0;
  float mKeyTimes[kMaxKeys] = {};
  float mKeyValues[kMaxKeys] = {};
  float mTimeScale = 1.0f;

 private:
  // Heads for key `key` from the value now: a segment of no length jumps to the key value.
  void ApproachKey(int key);
};

enum JParticleChannel {
  kFieldSpeed = 0,
  kFieldSize,
  kFieldRotation,
  kFieldAlpha,
  kFieldRed,
  kFieldGreen,
  kFieldBlue,
  kFieldRadialAccel,
  kFieldTangentialAccel,
  kFieldGravity,
  kFieldCount
};

class JParticle {
 public:
  // Moves the particle by dt; false when its life has just run out.
  bool Update(float dt);
  void Render();

  bool mActive = false;
  Vector2D mPos;
  JQuad* mQuad = nullptr;  // not owned; null draws nothing
  Vector2D mOrigin;
  Vector2D mVelocity;
  float mSize = 0.0f;
  float mLife = 0.0f;
  JParticleData mData[kFieldCount];
};
