/*
 * Runs keyframed values along straight segments and moves a particle by them. A track is filled
 * with AddKey, started with Init and stepped with Update, while ApproachKey sets the target, rate
 * and time left of each segment. The particle steps its tracks first, so the motion of the same
 * frame uses the new values.
 */
#include "engine/JParticle.h"

#include <cmath>

#include "engine/JRenderer.h"

float Vector2D::Normalize() {
  const float length = std::sqrt(x * x + y * y);
  if (length > 0.0f) {
    x /= length;
    y /= length;
  } else {
    x = y = 0.0f;
  }
  return length;
}

void JParticleData::AddKey(float time, float value) {
  if (mKeyCount >= kMaxKeys) return;
  mKeyTimes[mKeyCount] = time;
  mKeyValues[mKeyCount] = value;
  ++mKeyCount;
}

void JParticleData::ApproachKey(int key) {
  // With a time scale of 4, keys at 0 and 0.5 are 2 seconds apart; going from 1 to 0 then gives a
  // rate of -0.5.
  mTimeLeft = (mKeyTimes[key] - mKeyTimes[key - 1]) * mTimeScale;
  mTarget = mKeyValues[key];
  if (mTimeLeft > 0.0f && std::isfinite(mTimeLeft)) {
    mRate = (mTarget - mValue) / mTimeLeft;
  } else {
    mValue = mTarget;  // no time to get there: take the key value at once
    mRate = 0.0f;
  }
}

void JParticleData::Init() {
  mRate = 0.0f;
  mTimeLeft = 0.0f;
  mNextKey = 0;
  if (mKeyCount >= 1) {
    mValue = mKeyValues[0];
    mNextKey = 1;
  }
  if (mKeyCount >= 2) {
    ApproachKey(1);
    mNextKey = 2;
  }
}

void JParticleData::Update(float dt) {
  mValue += dt * mRate;
  // A long step may overshoot the key, so the value stops at the target, whichever way it moves.
  if ((mRate < 0.0f && mValue < mTarget) || (mRate > 0.0f && mValue > mTarget)) mValue = mTarget;
  mTimeLeft -= dt;
  if (mTimeLeft <= 0.0f) {
    if (mNextKey < mKeyCount) {
      ApproachKey(mNextKey);
      ++mNextKey;
    } else {
      mRate = 0.0f;
    }
  }
}

bool JParticle::Update(float dt) {
  for (JParticleData& d : mData) d.Update(dt);
  Vector2D d(mPos.x - mOrigin.x, mPos.y - mOrigin.y);
  d.Normalize();
  const float radial = mData[kFieldRadialAccel].mValue;
  const float tangential = mData[kFieldTangentialAccel].mValue;
  // d points away from the origin and (-d.y, d.x) is the same direction turned a quarter. At the
  // origin itself d is zero, so neither acceleration acts.
  mVelocity.x += (d.x * radial - d.y * tangential) * dt;
  mVelocity.y += (d.y * radial + d.x * tangential) * dt;
  mVelocity.y += mData[kFieldGravity].mValue * dt;
  const float speed = mData[kFieldSpeed].mValue;
  mPos.x += mVelocity.x * speed * dt;
  mPos.y += mVelocity.y * speed * dt;
  mLife -= dt;
  if (mLife <= 0.0f) {
    mActive = false;
    return false;
  }
  return true;
}

void JParticle::Render() {
  if (!mQuad) return;
  mQuad->SetColor(mData[kFieldRed].mValue, mData[kFieldGreen].mValue, mData[kFieldBlue].mValue,
                  mData[kFieldAlpha].mValue);
  const float scale = mSize * mData[kFieldSize].mValue;
  JRenderer::GetInstance()->RenderQuad(mQuad, mPos.x, mPos.y, mData[kFieldRotation].mValue, scale, scale);
}
