#pragma once
// The kinds of damage, and the part of a body a shot hit.
enum HurtType : int {
  kHurtExplode = 0,
  kHurtStick = 1,  // a blow
  kHurtGun = 2,    // a shot
  kHurtNoDamage = 3,
  kHurtHadouken = 4,
  kHurtShoryuken = 5,
  kHurtOutOfWorld = 6,
};

enum HurtBodyPart : int { kBodyPartHead = 0, kBodyPartBody = 1, kBodyPartLeg = 2 };
