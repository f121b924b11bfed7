#pragma once
// The common base of every projectile of the match, from a grenade to a coin or a weapon box.
//
// A projectile is a physical object that carries a copy of its row of gBulletInfo and the
// character that fired it. Once per physics step the match calls Update: the contacts of the
// step become the characters and bricks touching now and newly touching, the collide sounds
// play, a projectile that left the playground finishes, and then the kind takes its own step.
// A projectile never deletes itself: it sets its finished flag and the match calls Explode and
// deletes it in the same step. Counters of the kinds (fuses, hatch and living times) count
// these updates, not frames.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>

#include "weapons/BulletInfo.h"
#include "world/Brick.h"
#include "world/Character.h"
#include "world/PhysicalObject.h"

class BaseGameState;
class JQuad;
class JRenderer;

// Objects of one kind touching a projectile, each with a copy of its contact point, in the
// objects' creation order. An entry without a point (the firer at the start) has null objects.
using CharacterContacts = std::map<Character*, ContactPoint, ByCreationOrder>;
using BrickContacts = std::map<Brick*, ContactPoint, ByCreationOrder>;

class BulletBase : public PhysicalObject {
 public:
  // No body yet (the factory calls CreateBody). The firer counts as touching from the start, so
  // a firer that touches the projectile at its first update is not newly touched. The firer is
  // null for coins, boxes, tables and restored projectiles.
  BulletBase(BaseGameState* gameState, b2World* world, Character* firer,
             const BulletInfo& bulletInfo);
  ~BulletBase() override;

  void SetupQuad() override = 0;
  // The per-step entry, once per physics step.
  void Update(float dt) override;
  // mQuad at the body position in pixels, turned by minus the body angle; nothing without a
  // body or a picture.
  void Render(JRenderer* renderer) override;
  void Makeb2Body() override = 0;

  // True without a body or while the body sleeps.
  virtual bool IsStable();
  virtual int DelayTicks();
  virtual float Power();
  virtual float ExplodeScope();
  // Places and launches the projectile. The default, with angle and speed: the start point is
  // (pX, pY - 0.06) moved the kind's launch distance along the angle, the body's angle 0, a
  // spin of +10 rad/s when launched to the right (cos angle > 0), else -10, and the velocity
  // speed along the angle.
  virtual void SetPosAndVelocity(float pX, float pY, float param1, float param2);
  // The kind's end effect, called by the match once the projectile is finished.
  virtual void Explode() = 0;
  virtual bool ShouldExplode();

  // The match's records of this projectile lose the object (it is being destroyed).
  void ForgetContactsWith(PhysicalObject* object) override;

  BulletType GetBulletType() const { return mBulletInfo.bulletType; }
  const BulletInfo& GetBulletInfo() const { return mBulletInfo; }
  Character* GetFirer() const { return mFirer; }
  // Restored projectiles have no firer; the match may also clear a firer that leaves the match.
  void SetFirer(Character* firer) { mFirer = firer; }
  bool IsOutOfBoundary() const { return mOutOfBoundary; }
  int GetRemainingDelayTicks() const { return mRemainingDelayTicks; }
  void SetRemainingDelayTicks(int ticks) { mRemainingDelayTicks = ticks; }
  JQuad* GetQuad() const { return mQuad; }

  const CharacterContacts& GetContactingCharacters() const { return mContactingCharacters; }
  const BrickContacts& GetContactingBricks() const { return mContactingBricks; }
  const CharacterContacts& GetNewContactingCharacters() const { return mNewContactingCharacters; }
  const BrickContacts& GetNewContactingBricks() const { return mNewContactingBricks; }
  const CharacterContacts& GetContactedCharacters() const { return mContactedCharacters; }
  const CharacterContacts& GetNewContactedCharacters() const { return mNewContactedCharacters; }

  // The distance from the shooter's centre at which the default placement starts a kind:
  // 0.13 m for the grenade, prickly ball, nail and worm egg, 0.38 m for the cannon ball, 0 for
  // every other kind.
  static float LaunchDistance(BulletType type);
  // The sounds of a kind touching a character and a brick (-1: none).
  static int CharacterCollideSound(BulletType type);
  static int BrickCollideSound(BulletType type);

 protected:
  // The kind's step.
  virtual void UpdateBullet(float dt) = 0;

  // Rebuilds the characters and bricks touching now from the physical object's contacting
  // record, and the newly touching ones against the previous update.
  void UpdateContactingPoints();
  // The same for the characters touched during the last physics step.
  void UpdateContactedPoints();
  // Plays the kind's character or brick sound on the first update of a run of updates with new
  // contacts of that kind.
  void CheckAndPlayCollideSound();

  // Building blocks of the kinds' bodies. MakeBody makes mBody: a dynamic body at (0, 0) that
  // may sleep, starts awake and has continuous collision. The shapes are added to mBody.
  void MakeBody();
  b2Fixture* AddCircle(float radius, const b2Vec2& center, float restitution, float friction,
                       float density, uint16_t category, uint16_t mask, bool sensor = false);
  // A convex polygon, vertices in any order, its skin inside the given outline.
  b2Fixture* AddPolygon(const b2Vec2* vertices, int count, float restitution, float friction,
                        float density, uint16_t category, uint16_t mask, bool sensor = false);
  // The blast of a grenade or cannon ball: the match's AddBulletExplode at the body position.
  // Without a body nothing happens.
  void ReportBlast();
  // mQuad from the resource manager, hot spot at its centre; stays null for an unknown name.
  void SetupQuadNamed(const char* name);
  // Clears the body's sleeping state and its sleep time, so it never falls asleep in flight.
  void WakeBody();
  void PutBodyToSleep();

  BulletInfo mBulletInfo;
  int32_t mRemainingDelayTicks;
  JQuad* mQuad = nullptr;  // not owned
  bool mShouldExplode = false;
  Character* mFirer;  // not owned
  bool mOutOfBoundary = false;
  CharacterContacts mContactingCharacters;
  BrickContacts mContactingBricks;
  CharacterContacts mNewContactingCharacters;
  BrickContacts mNewContactingBricks;
  CharacterContacts mContactedCharacters;
  CharacterContacts mNewContactedCharacters;
  bool mCharacterSoundLatch = false;
  bool mBrickSoundLatch = false;
};
