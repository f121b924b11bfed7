#pragma once
// The projectile table.
#include <cstdint>

#include "world/BulletType.h"

// One row of the projectile table.
struct BulletInfo {
  BulletType bulletType;  // the row's own type
  int32_t delayTicks;     // fuse: updates until the kind finishes by itself (kinds that use it)
  float power;            // blast power
  float explodeScope;     // blast radius, m
  float minSpeed;         // launch speed at aim power 0
  float maxSpeed;         // launch speed at aim power 1
};

// 34 rows indexed by BulletType. Constant apart from the cells that every BulletFactory fills
// from the tuning values when it is made.
extern BulletInfo gBulletInfo[kBulletTypeCount];
