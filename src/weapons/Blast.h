#pragma once
// The blast of an exploding grenade or cannon ball, measured from the projectile's position
// with its power and blast radius. Nobody is spared: the firer and its team mates take blast
// damage like anybody else.
#include <vector>

class Brick;
class BulletBase;
class Character;

// Damages and pushes every living character within the radius (a character at exactly the
// radius is reached, with no damage). The push always lifts, points away from the blast
// horizontally, is at most 0.3 on either axis and is halved for a light blast; an inactive
// captive of the local side is not pushed. The characters are visited in the given order (the
// match gives them side by side). True when the blast reached a character of the second look
// (CharacterType 1), for which the match may show its hint.
bool ExplodeOnCharacters(BulletBase* bullet, const std::vector<Character*>& characters);

// Takes power from every live brick strictly within the radius.
void ExplodeOnBricks(BulletBase* bullet, const std::vector<Brick*>& bricks);

// The damage and push of a blast of the power and radius on a character at (dx, dy) from it,
// before the captive rule. False when the character is out of reach.
struct BlastOnCharacter {
  float damage = 0.0f;
  float impulseX = 0.0f;
  float impulseY = 0.0f;
};
bool ComputeBlastOnCharacter(float dx, float dy, float power, float scope,
                             BlastOnCharacter& result);
