#pragma once
// A frame-animated sprite: a sequence of quads, each shown for its own time at its own offset,
// with six ways of behaving at the end of the sequence.
#include <vector>

class JQuad;

enum JSpriteAnimationType {
  kAnimLoop = 0,       // start again at frame 0
  kAnimHoldLast = 1,   // stop on the last frame
  kAnimRewind = 2,     // go back to frame 0 and stop
  kAnimHide = 3,       // become inactive, stop on the last frame
  kAnimPingPong = 4,   // reverse the direction at either end
  kAnimFrozen = 5,     // the frames never advance
};

struct FrameInfo {
  float duration = 0.0f;  // seconds
  float xOffset = 0.0f;
  float yOffset = 0.0f;
};

class JSprite {
 public:
  JSprite() {}
  virtual ~JSprite() {}  // the frame quads belong to the resource manager

  virtual void Update(float dt);
  // Draws the current frame at (x, y) + its offset; the sprite's own position is not used.
  virtual void Render(float x, float y, float angle, float xScale, float yScale);
  // Draws the current frame at the sprite's position + its offset, unrotated and unscaled.
  virtual void Render();
  virtual void SetActive(bool active);  // a sprite without frames stays inactive
  virtual void SetCurrentFrameIndex(int index);  // ignored outside 0 .. frames - 1
  virtual void SetPosition(float x, float y) { mX = x; mY = y; }
  virtual void SetDirection(float x, float y);  // the angle from the position towards (x, y)
  virtual void SetDirection(float angle) { mDirectionAngle = angle; }

  // Appends a frame; a null quad is ignored. Sets the (shared) quad's left-right flip.
  void AddFrame(JQuad* quad, float duration, float xOffset, float yOffset, bool flipped);
  void SetAnimationType(int type) { mAnimationType = type; }
  // Sets the left-right flip of every frame's quad (index -1) or of one frame's quad.
  void SetFlip(bool flip, int index = -1);
  void StartAnimation() {
    SetActive(true);
    mAnimating = true;
    mCurrentFrame = 0;
  }

  bool IsActive() const { return mActive; }
  bool IsAnimating() const { return mAnimating; }
  void SetAnimating(bool animating) { mAnimating = animating; }
  int GetCurrentFrameIndex() const { return mCurrentFrame; }
  int GetFrameCount() const { return mFrameCount; }
  int GetAnimationType() const { return mAnimationType; }
  float GetX() const { return mX; }
  float GetY() const { return mY; }
  float GetTimer() const { return mTimer; }
  float GetDirectionAngle() const { return mDirectionAngle; }
  JQuad* GetFrame(int index) const;
  JQuad* GetCurrentFrame() const { return GetFrame(mCurrentFrame); }
  const FrameInfo* GetFrameInfo(int index) const;

  // The playback state that users of a shared sprite keep per object and load before use.
  struct PlaybackState {
    float x = 0.0f, y = 0.0f;
    bool active = false;
    float timer = 0.0f;
    int currentFrame = 0;
    int animationType = kAnimLoop;
    int direction = 1;
    bool animating = false;
  };
  PlaybackState GetPlaybackState() const;
  void SetPlaybackState(const PlaybackState& state);

 protected:
  float mX = 0.0f;
  float mY = 0.0f;
  bool mActive = false;
  std::vector<JQuad*> mFrames;
  std::vector<FrameInfo> mFrameInfos;
  float mTimer = 0.0f;
  int mFrameCount = 0;
  int mCurrentFrame = 0;
  int mAnimationType = kAnimLoop;
  int mDirection = 1;
  bool mAnimating = false;
  float mDirectionAngle = 0.0f;
};
