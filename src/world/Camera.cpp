#include "world/Camera.h"

#include <algorithm>
#include <cmath>

#include "app/Parameter.h"
#include "engine/JRenderer.h"
#include "world/Physics.h"

namespace {

// A zoom step smaller than this ends the zoom change at once.
constexpr float kNegligibleZoomStep = 0.001f;
// A projectile farther than this from the view (pixels) is chased at the quick speed.
constexpr float kBulletFarDistance = 160.0f;
constexpr float kBulletQuickFactor = 1.5f;

}  // namespace

Camera::Camera()
    : mScreenWidth(static_cast<float>(JRenderer::mScreenWidth)),
      mScreenHeight(static_cast<float>(JRenderer::mScreenHeight)),
      mHalfScreenWidth(mScreenWidth / 2.0f),
      mHalfScreenHeight(mScreenHeight / 2.0f) {}

const Parameter& Camera::Tuning() const {
  return mTuning != nullptr ? *mTuning : *Parameter::Instance();
}

void Camera::SetWorldBorder(float left, float right, float top, float bottom) {
  mWorldLeft = left;
  mWorldRight = right;
  mWorldTop = top;
  mWorldBottom = bottom;
}

void Camera::UpdatePan(float dx, float dy) {
  mFollowTargetType = kCameraFollowNone;
  mPanX -= dx / mZoom;
  mPanY -= dy / mZoom;
  MakeSurePanValid();
}

// A zoom speed that is not positive (possible from the tuning file) would divide by zero or
// never arrive; the change then happens at the next update.
void Camera::SetZoomTarget(float z) {
  mZoomTo = z;
  mZoomFrom = mZoom;
  mZoomDone = false;
  const float speed = Tuning().mCameraZoomSpeed;
  const int ticks = speed > 0.0f ? Parameter::ToCount(std::fabs(z - mZoom) / speed) : 0;
  mZoomStep = ticks != 0 ? (z - mZoom) / static_cast<float>(ticks) : 0.0f;
}

void Camera::SetZoom(float z) {
  mZoom = std::min(std::max(z, kMinZoomScale), kMaxZoomScale);
  MakeSurePanValid();
}

void Camera::SetFollowTargetType(CameraFollowTargetType type) {
  mFollowTargetType = type;
  if (type != kCameraScrollShow) return;
  const float hw = mHalfScreenWidth / mZoom;
  const float hh = mHalfScreenHeight / mZoom;
  mTourLeft = mWorldLeft + hw;
  mTourRight = mWorldRight - hw;
  mTourTop = mWorldTop + hh;
  mTourBottom = mWorldBottom - hh;
  // The run along the top goes no higher than the top of what the playground shows.
  if (mTourTopLimit + hh > mTourTop) mTourTop = std::min(mTourTopLimit + hh, std::max(mTourTop, mTourBottom));
  if (mTourRight < mTourLeft) mTourLeft = mTourRight = (mTourLeft + mTourRight) / 2.0f;
  if (mTourBottom < mTourTop) mTourTop = mTourBottom = (mTourTop + mTourBottom) / 2.0f;
  mTourLength = 2.0f * (mTourRight - mTourLeft) + 2.0f * (mTourBottom - mTourTop);
  mTourProgress = 0.0f;
  mTourStep = Tuning().mCameraScrollShowStep;
}

void Camera::SetFollowTarget(float x, float y) {
  mTargetX = x;
  mTargetY = y;
  mFollowX = mPanX;
  mFollowY = mPanY;
}

void Camera::Update(float /*dt*/) {
  UpdateZoom();
  switch (mFollowTargetType) {
    case kCameraFollowCharacter:
      UpdateFollow(Tuning().mCameraFollowCharacterStep);
      break;
    case kCameraFollowBullet:
      UpdateFollow(BulletFollowSpeed());
      break;
    case kCameraScrollShow:
      UpdateTour();
      break;
    case kCameraFollowNone:
      break;
  }
}

// Zooming in ends with a last partial step; zooming out stops at the first tick that passes
// the goal, set exactly to it.
void Camera::UpdateZoom() {
  if (mZoomDone) return;
  if (std::fabs(mZoomStep) < kNegligibleZoomStep || std::fabs(mZoomFrom - mZoomTo) < mZoomStep ||
      mZoomStep * (mZoomFrom - mZoomTo) > 0.0f) {
    mZoomFrom = mZoomTo;
    mZoomDone = true;
  } else {
    mZoomFrom += mZoomStep;
  }
  mZoom = mZoomFrom;
  MakeSurePanValid();
}

float Camera::BulletFollowSpeed() const {
  const float distance = std::hypot(mTargetX - mFollowX, mTargetY - mFollowY);
  return distance > kBulletFarDistance ? Tuning().mCameraFollowBulletStepQuick * kBulletQuickFactor
                                       : Tuning().mCameraFollowBulletStepNormal;
}

void Camera::UpdateFollow(float speed) {
  const float dx = mTargetX - mFollowX;
  const float dy = mTargetY - mFollowY;
  if (std::hypot(dx, dy) < speed) {
    mPanX = mTargetX;
    mPanY = mTargetY;
  } else {
    const float angle = std::atan2(dy, dx);
    mFollowX += speed * std::cos(angle);
    mFollowY += speed * std::sin(angle);
    mPanX = mFollowX;
    mPanY = mFollowY;
  }
  MakeSurePanValid();
}

// Clockwise from the top left corner: along the top, down the right side, back along the
// bottom and up the left side. A step that is not positive would never finish the tour, and
// the first turn waits for its end; such a tour ends at once.
void Camera::UpdateTour() {
  mTourProgress += mTourStep;
  const float w = mTourRight - mTourLeft;
  const float h = mTourBottom - mTourTop;
  const float p = mTourProgress;
  if (p < w) {
    mPanX = mTourLeft + p;
    mPanY = mTourTop;
  } else if (p < w + h) {
    mPanX = mTourRight;
    mPanY = mTourTop + p - w;
  } else if (p < 2.0f * w + h) {
    mPanX = mTourLeft + 2.0f * w + h - p;
    mPanY = mTourBottom;
  } else {
    mPanX = mTourLeft;
    mPanY = mTourTop + 2.0f * w + 2.0f * h - p;
  }
  MakeSurePanValid();
  if (!(mTourStep > 0.0f) || mTourProgress > mTourLength) EndTour();
}

void Camera::EndTour() {
  mFollowTargetType = kCameraFollowCharacter;
  mFollowX = mTargetX = mPanX;
  mFollowY = mTargetY = mPanY;
}

void Camera::MakeSurePanValid() {
  const float hw = mHalfScreenWidth / mZoom;
  const float hh = mHalfScreenHeight / mZoom;
  if (mPanX - mWorldLeft < hw) mPanX = mWorldLeft + hw;
  if (mWorldRight - mPanX < hw) mPanX = mWorldRight - hw;
  if (mPanY - mWorldTop < hh) mPanY = mWorldTop + hh;
  if (mWorldBottom - mPanY < hh) mPanY = mWorldBottom - hh;
  if (mWorldRight - mWorldLeft < mScreenWidth / mZoom) mPanX = (mWorldLeft + mWorldRight) / 2.0f;
  if (mWorldBottom - mWorldTop < mScreenHeight / mZoom) mPanY = (mWorldTop + mWorldBottom) / 2.0f;
}

void Camera::ScreenToPhysics(float screenX, float screenY, float& worldX, float& worldY) const {
  worldX = ((screenX - mHalfScreenWidth) / mZoom + mPanX) / kPhysicalWorldScale;
  worldY = ((screenY - mHalfScreenHeight) / mZoom + mPanY) / kPhysicalWorldScale;
}
