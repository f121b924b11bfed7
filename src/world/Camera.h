#pragma once
// The view onto the playground: which part of it the 480 x 320 screen shows and at which zoom.
// The camera works in pixels of the unzoomed playground (metres x 100); its pan point is the
// world point at the centre of the screen. It pans under a drag, zooms in steps, follows the
// current character or the flying projectile, and makes one tour along the edges of the
// playground at the start of a battle. All its speeds are per tick (one update per frame).
//
// The owner gives it the world rectangle it must stay in and, each frame before Update, the
// point to follow (SetFollowTarget) and the kind of following.
class Parameter;

enum CameraFollowTargetType : int {
  kCameraFollowNone = 0,       // free: the view stays where it was panned
  kCameraFollowCharacter = 1,  // glides to the current character
  kCameraFollowBullet = 2,     // glides to the flying projectile, faster when it is far
  kCameraScrollShow = 3,       // the opening tour along the playground's edges
};

class Camera {
 public:
  // The owners zoom between these limits in these steps.
  static constexpr float kMinZoomScale = 0.41f;
  static constexpr float kMaxZoomScale = 1.0f;
  static constexpr float kZoomScaleStep = 0.1f;

  Camera();
  virtual ~Camera() = default;

  // The tuning values the speeds are read from (not owned). Without them the camera reads the
  // game's tuning singleton.
  void SetTuning(const Parameter* tuning) { mTuning = tuning; }
  // The rectangle, in pixels, the view must stay in.
  void SetWorldBorder(float left, float right, float top, float bottom);
  // The highest point, in pixels, that the opening tour must show: its run along the top keeps
  // that point at the view's top edge instead of showing the empty sky above it (never above
  // the world's top nor below the run along its bottom). Until it is given the tour runs along
  // the world's top.
  void SetTourTop(float top) { mTourTopLimit = top; }

  // The player drags by (dx, dy) screen pixels: following stops and the view moves the other
  // way by the drag divided by the zoom, inside the world.
  void UpdatePan(float dx, float dy);
  // Starts a zoom change to z, one tick per mCameraZoomSpeed of zoom.
  void SetZoomTarget(float z);
  // Sets the zoom at once, held between kMinZoomScale and kMaxZoomScale, and keeps the view
  // inside the world for it.
  void SetZoom(float z);
  // Chooses what the view follows; kCameraScrollShow plans the tour for the present zoom.
  void SetFollowTargetType(CameraFollowTargetType type);
  // The point to follow, in pixels; the view glides there from where it is now.
  void SetFollowTarget(float x, float y);
  // Once per frame: the zoom change, then the following or the tour. dt is not used.
  void Update(float dt);
  // Keeps the view inside the world; a world narrower or lower than the view is centred.
  void MakeSurePanValid();
  // The world point, in metres, under a point of the screen.
  void ScreenToPhysics(float screenX, float screenY, float& worldX, float& worldY) const;

  float GetPanX() const { return mPanX; }
  float GetPanY() const { return mPanY; }
  float GetZoom() const { return mZoom; }
  bool IsZoomDone() const { return mZoomDone; }
  CameraFollowTargetType GetFollowTargetType() const { return mFollowTargetType; }

 private:
  const Parameter& Tuning() const;
  void UpdateZoom();
  void UpdateFollow(float speed);
  float BulletFollowSpeed() const;
  void UpdateTour();
  void EndTour();

  const Parameter* mTuning = nullptr;
  float mScreenWidth;
  float mScreenHeight;
  float mHalfScreenWidth;
  float mHalfScreenHeight;
  float mWorldLeft = 0.0f;
  float mWorldRight = 0.0f;
  float mWorldTop = 0.0f;
  float mWorldBottom = 0.0f;
  float mTourTopLimit = -1e30f;
  float mPanX = 0.0f;
  float mPanY = 0.0f;
  float mZoom = 1.0f;  // screen pixels per world pixel
  CameraFollowTargetType mFollowTargetType = kCameraFollowNone;
  float mFollowX = 0.0f;  // where the view is on its way to the target
  float mFollowY = 0.0f;
  float mTargetX = 0.0f;  // the point being followed
  float mTargetY = 0.0f;
  float mZoomFrom = 1.0f;
  float mZoomTo = 1.0f;
  bool mZoomDone = true;
  float mZoomStep = 0.0f;  // zoom change per tick
  float mTourLength = 0.0f;
  float mTourProgress = 0.0f;
  float mTourStep = 0.0f;  // pixels per tick, read when the tour is planned
  float mTourLeft = 0.0f;  // the rectangle the view centre travels around
  float mTourRight = 0.0f;
  float mTourTop = 0.0f;
  float mTourBottom = 0.0f;
};
