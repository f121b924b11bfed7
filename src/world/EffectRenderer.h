#pragma once
// Short frame animations played at points of the playground (explosions, hits, a stone
// appearing, worm eggs). Every playing instance runs on the one shared sprite of its effect and
// keeps its own playback state, so instances never disturb each other or the sprite.
#include <memory>
#include <string>
#include <vector>

#include "engine/JSprite.h"

class JRenderer;

// The fixed underlying type lets the match interface name it before this header is seen.
enum EffectAnimType : int {
  kEffectExplosion = 0,
  kEffectStoneAppear = 1,
  kEffectBulletHit = 2,
  kEffectWormEgg = 3,
  kEffectWormWalk = 4,
  kEffectWormJump = 5,
  kEffectWormDie = 6,
  kEffectHadokenHit = 7,
  kEffectBallHit = 8,
  kEffectAnimCount = 9,
};

struct EffectAnimDefine {
  const char* name;  // picture base name; null in the terminating row
  JSprite* sprite;   // built at resource loading
  int animationType;
};
// 9 rows and a terminating row without a name.
extern EffectAnimDefine gEffectAnims[kEffectAnimCount + 1];

constexpr int kMaxEffectFrames = 10;
struct EffectFrameDefine {
  int count;
  int milliseconds;  // per frame
  int hotSpotMode;   // 0: the picture's centre; otherwise its registration point
  int frames[kMaxEffectFrames];
};
extern const EffectFrameDefine gEffectFrames[kEffectAnimCount];

class EffectRenderer {
 public:
  struct Instance {
    EffectAnimType type;
    JSprite* sprite;  // shared, null when the effect's sprite is missing
    JSprite::PlaybackState state;
    float x, y;  // pixels
  };

  EffectRenderer() {}
  virtual ~EffectRenderer() {}

  // Builds the nine effect sprites from the loaded pictures ("explosion_01.png" ...); once at
  // resource loading. Always true.
  static bool InitEffectAnim();
  // Deletes the effect sprites (when the resources are released).
  static void FreeEffectAnim();
  // The picture name of frame number n of an effect: base + "_%02d.png" below 10, else "_%d.png".
  static std::string FrameName(const char* base, int n);

  // Starts an instance at (x, y) pixels from the first frame; the sprite's own state is kept.
  void PlayEffect(EffectAnimType type, float x, float y);
  // Advances every active instance by dt; an instance found inactive (it ended in an earlier
  // update, or has no sprite) is removed instead.
  void Update(float dt);
  void Render(JRenderer* renderer);

  bool HasPlayingEffects() const { return !mInstances.empty(); }
  const std::vector<Instance>& GetInstances() const { return mInstances; }
  void Clear() { mInstances.clear(); }

 private:
  std::vector<Instance> mInstances;
};
