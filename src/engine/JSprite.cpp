/*
 * Steps a sprite through its frames by accumulated time and draws the current one at its offset.
 * Frames and their timing sit in two parallel vectors, and the cached frame count bounds every
 * index into them. Update moves the index by the direction and applies the animation type once it
 * leaves the range; Render reads that index. The playback state can be taken out and put back, so
 * several users can share one sprite.
 */
#include "engine/JSprite.h"

#include <cmath>

#include "engine/JRenderer.h"

void JSprite::Update(float dt) {
  if (!mAnimating || mFrameCount <= 0 || mAnimationType == kAnimFrozen) return;
  if (mCurrentFrame < 0 || mCurrentFrame >= mFrameCount) mCurrentFrame = 0;  // a bad loaded state
  mTimer += dt;
  const float duration = mFrameInfos[mCurrentFrame].duration;
  if (!(mTimer > duration)) return;
  // With a duration of 0.1 and a timer at 0.25, this leaves 0.15, so the next update advances
  // again even if no time has passed.
  mTimer -= duration;  // the excess carries over; at most one frame per update
  mCurrentFrame += mDirection;
  if (mCurrentFrame >= mFrameCount) {
    switch (mAnimationType) {
      case kAnimHoldLast:
        mCurrentFrame = mFrameCount - 1;
        mAnimating = false;
        break;
      case kAnimRewind:
        mCurrentFrame = 0;
        mAnimating = false;
        break;
      case kAnimHide:
        mActive = false;
        mAnimating = false;
        mCurrentFrame = mFrameCount - 1;
        break;
      case kAnimPingPong:
        // Stepping back from one past the end lands on the last frame again, so both end frames
        // are shown twice in a row: three frames run 0, 1, 2, 2, 1, 0, 0, 1.
        mDirection = -mDirection;
        mCurrentFrame += mDirection;
        break;
      case kAnimLoop:
      default:
        mCurrentFrame = 0;
        break;
    }
  } else if (mCurrentFrame < 0 && mAnimationType == kAnimPingPong) {
    mDirection = -mDirection;
    mCurrentFrame += mDirection;
  }
  // A one-frame ping-pong steps to -1 or 1 and back; keep the index inside the frames.
  if (mCurrentFrame < 0 || mCurrentFrame >= mFrameCount) mCurrentFrame = 0;
}

void JSprite::Render(float x, float y, float angle, float xScale, float yScale) {
  if (!mActive) return;
  JQuad* quad = GetCurrentFrame();
  if (!quad) return;
  // The index is in range here, because GetCurrentFrame gives null for one outside the frames.
  const FrameInfo& info = mFrameInfos[mCurrentFrame];
  JRenderer::GetInstance()->RenderQuad(quad, x + info.xOffset, y + info.yOffset, angle, xScale, yScale);
}

void JSprite::Render() { Render(mX, mY, 0.0f, 1.0f, 1.0f); }

void JSprite::SetActive(bool active) { mActive = active && mFrameCount > 0; }

void JSprite::SetCurrentFrameIndex(int index) {
  if (index >= 0 && index < mFrameCount) mCurrentFrame = index;
}

// The angle is in radians and does not touch mDirection, which is the frame step.
void JSprite::SetDirection(float x, float y) { SetDirection(std::atan2(y - mY, x - mX)); }

void JSprite::AddFrame(JQuad* quad, float duration, float xOffset, float yOffset, bool flipped) {
  if (!quad) return;
  // The flip lives on the quad, so it also changes other sprites that use the same quad.
  quad->mHFlipped = flipped;
  mFrames.push_back(quad);
  FrameInfo info;
  info.duration = duration;
  info.xOffset = xOffset;
  info.yOffset = yOffset;
  mFrameInfos.push_back(info);
  mFrameCount = static_cast<int>(mFrames.size());
}

void JSprite::SetFlip(bool flip, int index) {
  if (index == -1) {
    for (JQuad* q : mFrames) q->mHFlipped = flip;
  } else if (index >= 0 && index < mFrameCount) {
    mFrames[index]->mHFlipped = flip;
  }
}

JQuad* JSprite::GetFrame(int index) const {
  if (index < 0 || index >= mFrameCount) return nullptr;
  return mFrames[index];
}

const FrameInfo* JSprite::GetFrameInfo(int index) const {
  if (index < 0 || index >= mFrameCount) return nullptr;
  return &mFrameInfos[index];
}

JSprite::PlaybackState JSprite::GetPlaybackState() const {
  PlaybackState s;
  s.x = mX;
  s.y = mY;
  s.active = mActive;
  s.timer = mTimer;
  s.currentFrame = mCurrentFrame;
  s.animationType = mAnimationType;
  s.direction = mDirection;
  s.animating = mAnimating;
  return s;
}

void JSprite::SetPlaybackState(const PlaybackState& s) {
  mX = s.x;
  mY = s.y;
  mActive = s.active && mFrameCount > 0;
  mTimer = s.timer;
  // A state may come from a sprite with more frames: frame 7 loaded into one with four becomes 0.
  mCurrentFrame = (s.currentFrame >= 0 && s.currentFrame < mFrameCount) ? s.currentFrame : 0;
  mAnimationType = s.animationType;
  mDirection = s.direction < 0 ? -1 : 1;
  mAnimating = s.animating;
}
