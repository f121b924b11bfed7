#pragma once
// The world tests' match extended by what the match does with projectiles: a factory that makes
// the shots, the projectile list, one physics step at a time with the projectile updates after
// it, finished projectiles exploding and deleted, blasts on characters and bricks, and broken
// bricks removed. Shots, blasts and effects are recorded.
#include <algorithm>
#include <memory>
#include <vector>

#include "WorldMatch.h"
#include "world/AimInfo.h"
#include "weapons/Blast.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletFactory.h"
#include "world/EffectRenderer.h"

class WeaponMatch : public WorldMatch {
 public:
  struct Shot {
    BulletType type;
    AimInfo aim;
  };
  struct Blast {
    float x, y;
    BulletType type;
    std::vector<b2Vec2> characters;  // every character's position just before the blast
  };
  struct Effect {
    EffectAnimType type;
    float x, y;
  };

  explicit WeaponMatch(float gravityY = 4.0f) : WorldMatch(gravityY), mFactory(this, &mB2World) {}
  ~WeaponMatch() override { mBullets.clear(); }

  void GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) override {
    Record("GenerateBullet");
    mShots.push_back({bulletType, aimInfo});
    mFactory.GenerateBullet(bulletType, aimInfo);
  }
  void AddBullet(BulletBase* bullet) override {
    Record("AddBullet");
    mBullets.emplace_back(bullet);
  }
  void AddBulletExplode(float x, float y, BulletBase* bullet) override {
    Record("AddBulletExplode");
    const std::vector<Character*> characters = BlastCharacters();
    std::vector<b2Vec2> positions;
    for (Character* character : characters) positions.push_back(character->GetPosition());
    mBlasts.push_back({x, y, bullet->GetBulletType(), positions});
    mBlastReachedSecondLook |= ExplodeOnCharacters(bullet, characters);
    std::vector<Brick*> bricks;
    for (auto& brick : mBricks) bricks.push_back(brick.get());
    ExplodeOnBricks(bullet, bricks);
    RemoveBrokenBricks();
  }
  void PlayEffectAnim(EffectAnimType effectType, float x, float y) override {
    Record("PlayEffectAnim");
    mEffects.push_back({effectType, x, y});
  }

  // A shot as a character makes it: from its body centre along the aim vector.
  BulletBase* Shoot(BulletType type, Character* shooter, float targetX, float targetY, float power) {
    AimInfo aim;
    aim.shooter = shooter;
    const b2Vec2 p = shooter ? shooter->GetPosition() : b2Vec2(0.0f, 0.0f);
    aim.x = p.x;
    aim.y = p.y;
    aim.targetX = targetX;
    aim.targetY = targetY;
    aim.angle = std::atan2(targetY, targetX);
    aim.power = power;
    aim.facingLeft = targetX < 0.0f;
    return mFactory.GenerateBullet(type, aim);
  }

  // The characters a blast is measured against, in the match's order.
  virtual std::vector<Character*> BlastCharacters() {
    std::vector<Character*> characters;
    for (auto& character : mCharacters) characters.push_back(character.get());
    return characters;
  }

  // One physics step of the match: characters, the step, then the projectiles.
  void Frame() {
    Tick();
    UpdateBullets();
  }
  // Every projectile that existed before the call is updated; finished ones explode and are
  // deleted; broken bricks go.
  void UpdateBullets() {
    const size_t count = mBullets.size();
    std::vector<BulletBase*> finished;
    for (size_t i = 0; i < count; ++i) {
      BulletBase* bullet = mBullets[i].get();
      bullet->Update(0.02f);
      if (bullet->ShouldExplode()) {
        mExplodedStable.push_back(bullet->IsStable());
        bullet->Explode();
        mExploded.push_back(bullet->GetBulletType());
        finished.push_back(bullet);
      }
    }
    for (BulletBase* bullet : finished) {
      auto it = std::find_if(mBullets.begin(), mBullets.end(),
                             [bullet](const std::unique_ptr<BulletBase>& b) { return b.get() == bullet; });
      mBullets.erase(it);
    }
    RemoveBrokenBricks();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until the projectile is gone (true) or the limit is reached (false); counts them.
  bool RunUntilGone(const BulletBase* bullet, int limit, int* frames = nullptr) {
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (!Has(bullet)) {
        if (frames) *frames = i;
        return true;
      }
    }
    return false;
  }
  bool Has(const BulletBase* bullet) const {
    for (const auto& b : mBullets)
      if (b.get() == bullet) return true;
    return false;
  }
  int CountBullets(BulletType type) const {
    int n = 0;
    for (const auto& b : mBullets) n += b->GetBulletType() == type;
    return n;
  }
  int CountEffects(EffectAnimType type) const {
    int n = 0;
    for (const Effect& e : mEffects) n += e.type == type;
    return n;
  }
  bool AnyActive() const {
    for (const auto& b : mBullets)
      if (!b->IsStable() && b->GetBulletType() < kBulletWeaponBoxTable) return true;
    return false;
  }
  void RemoveBrokenBricks() {
    for (auto it = mBricks.begin(); it != mBricks.end();) {
      if ((*it)->IsBroken()) {
        mGrid.erase({(*it)->col(), (*it)->row()});
        it = mBricks.erase(it);
      } else {
        ++it;
      }
    }
  }

  BulletFactory mFactory;
  std::vector<std::unique_ptr<BulletBase>> mBullets;
  std::vector<Shot> mShots;
  std::vector<Blast> mBlasts;
  std::vector<Effect> mEffects;
  std::vector<BulletType> mExploded;
  std::vector<bool> mExplodedStable;  // whether each finished projectile's body slept
  bool mBlastReachedSecondLook = false;
};
