/*
 * Keeps a pool of particles and decides in each update how many more to release. ReStart begins a
 * period with a burst; Update moves the live particles, checks whether the period is over and
 * turns elapsed time into a count for EmitParticles. Emission gives an idle particle a picture, a
 * copy of the channel tracks, a place, a velocity, a size and a life. Dead particles stay
 * allocated and are handed out again.
 */
#include "engine/JParticleEmitter.h"

#include <GLES/gl.h>

#include <cmath>

#include "engine/JParticleEffect.h"
#include "engine/JRandom.h"
#include "engine/JRenderer.h"

namespace {
constexpr float kTwoPi = 6.2831853071795864769f;

// One of the 1001 values 0, 0.001, ..., 1.
float Draw01() { return static_cast<float>(JRand() % 1001) / 1000.0f; }

// A whole offset from -half(k) to k - 1 - half(k); 0 for a shape without that extent.
float Offset(int k) { return k > 0 ? static_cast<float>(JRand() % k - k / 2) : 0.0f; }

// Halves in whole numbers like Offset, so even and random placement start from the same edge: an
// extent of 9 starts at -4 in both.
float Half(int k) { return k > 0 ? static_cast<float>(k / 2) : 0.0f; }
}  // namespace

JParticleEmitter::JParticleEmitter(JParticleEffect* effect) : mEffect(effect) { mParticles.reserve(32); }

JParticleEmitter::~JParticleEmitter() {
  for (JParticle* p : mParticles) delete p;
}

void JParticleEmitter::SetQuad(JQuad* quad) {
  mQuad = quad;
  if (quad) quad->SetHotSpot(quad->mWidth / 2.0f, quad->mHeight / 2.0f);
}

JParticle* JParticleEmitter::GetIdleParticle() {
  for (JParticle* p : mParticles)
    if (!p->mActive) return p;
  if (static_cast<int>(mParticles.size()) >= mMaxParticleCount) return nullptr;
  mParticles.push_back(new JParticle());
  return mParticles.back();
}

// Counts afresh, whereas mActiveParticleCount holds the figure from the last Update.
int JParticleEmitter::ActiveParticleCount() const {
  int n = 0;
  for (const JParticle* p : mParticles) n += p->mActive ? 1 : 0;
  return n;
}

void JParticleEmitter::EmitParticles(int count) {
  if (count <= 0) return;
  if (count > mMaxParticleCount) count = mMaxParticleCount;  // the rest could never find room
  const float ex = mEffect ? mEffect->mX : 0.0f;
  const float ey = mEffect ? mEffect->mY : 0.0f;
  // Even placement starts at the left edge and leaves the right edge free: a width of 8 and 4
  // particles give offsets -4, -2, 0 and 2.
  const float stepX = static_cast<float>(mWidth) / static_cast<float>(count);
  const float stepY = static_cast<float>(mHeight) / static_cast<float>(count);
  const float stepAngle = kTwoPi / static_cast<float>(count);
  float runX = -Half(mWidth);
  float runY = -Half(mHeight);
  float circleAngle = 0.0f;

  for (int i = 0; i < count; ++i) {
    JParticle* p = GetIdleParticle();
    if (!p) continue;
    if (mQuad)
      p->mQuad = mQuad;
    else if (!mQuadList.empty())
      p->mQuad = mQuadList[static_cast<size_t>(JRand()) % mQuadList.size()];
    else
      p->mQuad = nullptr;
    // Each particle gets its own copy of the tracks, since they advance with its own age.
    for (int c = 0; c < kFieldCount; ++c) p->mData[c] = mData[c];
    p->mOrigin = Vector2D(ex, ey);
    switch (mType) {
      case kShapeArea: {
        const float dx = Offset(mWidth);
        const float dy = Offset(mHeight);
        p->mPos = Vector2D(ex + dx, ey + dy);
        break;
      }
      case kShapeHorizontal:
        if (mEven) {
          p->mPos = Vector2D(ex + runX, ey);
          runX += stepX;
        } else {
          p->mPos = Vector2D(ex + Offset(mWidth), ey);
        }
        break;
      case kShapeVertical:
        if (mEven) {
          p->mPos = Vector2D(ex, ey + runY);
          runY += stepY;
        } else {
          p->mPos = Vector2D(ex, ey + Offset(mHeight));
        }
        break;
      case kShapeCircle:
        if (!mEven) circleAngle = Draw01() * kTwoPi;
        p->mPos = Vector2D(ex + static_cast<float>(mWidth) * std::cos(circleAngle),
                           ey + static_cast<float>(mHeight) * std::sin(circleAngle));
        break;
      case kShapePoint:
      default:
        p->mPos = Vector2D(ex, ey);
        break;
    }
    const float speed = mSpeedBase + (mSpeedMax - mSpeedBase) * Draw01();
    // A circle throws its particles outward along the angle of their position.
    const float angle = mType == kShapeCircle ? circleAngle : mAngleBase + (mAngleMax - mAngleBase) * Draw01();
    p->mVelocity = Vector2D(speed * std::cos(angle), speed * std::sin(angle));
    p->mSize = mSizeBase + (mSizeMax - mSizeBase) * Draw01();
    p->mLife = mLifeBase + (mLifeMax - mLifeBase) * Draw01();
    for (JParticleData& d : p->mData) {
      // The time scale must be set before Init, which already works out the first segment from it.
      // Key times are thus fractions of this particle's life: 0.5 in a life of 4 seconds is
      // reached after 2.
      d.mTimeScale = p->mLife;
      d.Init();
    }
    p->mActive = true;
    if (mEven && mType == kShapeCircle) circleAngle += stepAngle;
  }
}

void JParticleEmitter::Burst() {
  // The first key's value, also when a segment of no length has already moved the value on.
  const float first = mQuantity.mKeyCount > 0 ? mQuantity.mKeyValues[0] : mQuantity.mValue;
  if (first < 1.0f) return;
  // The comparison is made in float because converting a value too large for an int is undefined.
  EmitParticles(first >= static_cast<float>(mMaxParticleCount) ? mMaxParticleCount : static_cast<int>(first));
}

void JParticleEmitter::ReStart() {
  mQuantity.Init();
  mEmitTimer = 0.0f;
  Burst();
}

void JParticleEmitter::Update(float dt) {
  mActiveParticleCount = 0;
  for (JParticle* p : mParticles) {
    if (!p->mActive) continue;
    // Counted before the step, so a particle that dies in this update still counts and Done turns
    // true one update later at the earliest.
    ++mActiveParticleCount;
    p->Update(dt);
  }
  if (!mEmitting) return;
  if (mEmitterMode == kModeOnceStart) {  // only the burst of Start
    mEmitting = false;
    return;
  }
  mEmitTimer += dt;
  if (mEmitTimer > mLife) {
    mEmitTimer = 0.0f;
    switch (mEmitterMode) {
      case kModeOnce:
        mEmitting = false;
        break;
      case kModeRepeat:
        ReStart();
        return;
      case kModeNTimes:
        --mRepeatCounter;
        if (mRepeatCounter > 0) {
          // Returning here keeps the burst of the new period from being joined by a timed emission
          // in the same update.
          ReStart();
          return;
        }
        mEmitting = false;
        break;
      default:  // continuous: the period only resets the timer
        break;
    }
  }
  if (!mEmitting) return;
  int n = 0;
  const float rate = mQuantity.mValue;
  if (rate != 0.0f) {
    // The same timer gathers the time towards the next emission.
    const double period = 1.0 / static_cast<double>(rate);
    // At a rate of 20 the period is 0.05 seconds; a timer of 0.12 gives k = 2 and keeps 0.02 for
    // the next update. A negative rate never brings k to 1, so nothing is emitted.
    const double k = std::floor(static_cast<double>(mEmitTimer) / period);
    if (k >= 1.0) {
      mEmitTimer = static_cast<float>(mEmitTimer - k * period);
      n = k >= mMaxParticleCount ? mMaxParticleCount : static_cast<int>(k);
    }
  }
  // The quantity advances after it was read, so this update emits at the rate from before the
  // step.
  mQuantity.Update(dt);
  EmitParticles(n);
}

void JParticleEmitter::Render() {
  JRenderer* renderer = JRenderer::GetInstance();
  // Quads already waiting belong to the previous blend mode and must be drawn before it changes.
  renderer->Flush();
  if (mAdditive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  for (JParticle* p : mParticles)
    if (p->mActive) p->Render();
  if (mAdditive) {
    // The additive quads are still in the batch, so they have to go out before normal blending
    // returns.
    renderer->Flush();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
