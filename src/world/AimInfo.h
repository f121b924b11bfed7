#pragma once
// One aimed shot, as the shooting character builds it at the moment of the shot: who shoots,
// from where, the aim vector, its angle and power, and the side the shooter faces. Makers of
// projectiles that nobody fires (coins, boxes, tables, hatching worms, restored projectiles)
// fill what their kinds use.
class Character;

struct AimInfo {
  Character* shooter = nullptr;  // not owned; null for coins, boxes, tables, restored projectiles
  float x = 0.0f;                // start point, m (for a shot: the shooter's body centre)
  float y = 0.0f;                // y grows downward
  float targetX = 0.0f;          // aim vector, m, relative to the shooter's centre
  float targetY = 0.0f;
  float angle = 0.0f;            // atan2(targetY, targetX): 0 points right, negative upward
  float power = 0.0f;            // 0 to 1
  bool facingLeft = false;
};
