#pragma once
// The common base of everything in a match that has a rigid body (bricks, characters,
// projectiles), the registry of live physical objects, and the records of who touches whom.
//
// Units: metres, x to the right, y downward, 100 pixels per metre; angles in radians turning
// from +x towards +y. Cell (col, row) of the 32-pixel grid is centred at (col, row) x 0.32 m.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

class BaseGameState;
class JRenderer;
class PhysicalObject;

enum ObjectType : int { kObjectBrick = 0, kObjectCharacter = 1, kObjectBullet = 2 };

// One contact point as reported by the contact adapter, copied when it was reported. The two
// objects and their kinds are taken at that moment, so a reader never has to follow the
// fixtures: they are valid only while both bodies exist and are kept for identification.
struct ContactPoint {
  b2Fixture* shape1 = nullptr;
  b2Fixture* shape2 = nullptr;
  PhysicalObject* object1 = nullptr;  // owner of shape1's body
  PhysicalObject* object2 = nullptr;
  ObjectType type1 = kObjectBrick;
  ObjectType type2 = kObjectBrick;
  b2Vec2 position{0.0f, 0.0f};  // world point, m
  b2Vec2 velocity{0.0f, 0.0f};  // of the point on body 2 relative to body 1
  b2Vec2 normal{0.0f, 0.0f};    // from shape 1 towards shape 2
  float separation = 0.0f;      // negative when the shapes overlap
  float friction = 0.0f;
  float restitution = 0.0f;
  uint32_t id = 0;  // contact feature key

  // The partner of the given object in this point (null when it is neither).
  PhysicalObject* Other(const PhysicalObject* self) const {
    return self == object1 ? object2 : self == object2 ? object1 : nullptr;
  }
};

// The impulses the solver applied at one point in one step.
struct ContactResult {
  b2Fixture* shape1 = nullptr;
  b2Fixture* shape2 = nullptr;
  PhysicalObject* object1 = nullptr;
  PhysicalObject* object2 = nullptr;
  b2Vec2 position{0.0f, 0.0f};
  b2Vec2 normal{0.0f, 0.0f};
  float normalImpulse = 0.0f;
  float tangentImpulse = 0.0f;
  uint32_t id = 0;
};

// Records are ordered by the objects' creation order, which both network peers share, never by
// address.
struct ByCreationOrder {
  using is_transparent = void;  // records of one kind of object can be searched with any object
  bool operator()(const PhysicalObject* a, const PhysicalObject* b) const;
};
using ContactRecord = std::map<PhysicalObject*, ContactPoint, ByCreationOrder>;

class PhysicalObject {
 public:
  // No body yet; saved position (0, 0) and angle 0; registers with the PhysicalObjectManager.
  PhysicalObject(BaseGameState* owner, b2World* world, ObjectType type);
  PhysicalObject(const PhysicalObject&) = delete;
  PhysicalObject& operator=(const PhysicalObject&) = delete;
  // Frees both records, destroys the body through this class's DestroyBody (not an override),
  // and leaves the registry; every other object's records forget this one at once.
  virtual ~PhysicalObject();

  // Saves GetPosition and GetAngle, destroys the body when this object owns it, forgets it.
  virtual void DestroyBody();
  virtual void SetupQuad() = 0;
  virtual void Update(float dt) = 0;
  virtual void Render(JRenderer* renderer) = 0;
  // The body origin, or the saved position without a body.
  virtual b2Vec2 GetPosition();
  // The body angle, or the saved angle without a body.
  virtual float GetAngle();
  // Creates the body and its shapes; owners call CreateBody instead.
  virtual void Makeb2Body() = 0;

  // Makeb2Body, then points the body's user data at this object when it owns the body.
  void CreateBody();
  // Forgets the object in every record this object keeps of others (it is being destroyed).
  // Kinds that keep further records of touching objects extend it.
  virtual void ForgetContactsWith(PhysicalObject* object) {
    mContactingObjects.erase(object);
    mContactedObjects.erase(object);
  }
  void ClearContactingObjectsArray() { mContactingObjects.clear(); }
  void ClearContactedObjectsArray() { mContactedObjects.clear(); }

  ObjectType GetObjectType() const { return mObjectType; }
  b2Body* GetBody() const { return mBody; }
  uint64_t GetCreationSerial() const { return mCreationSerial; }
  // The object whose body this is (the body's user data), null for a body of no object.
  static PhysicalObject* FromBody(const b2Body* body);

  ContactRecord mContactingObjects;  // the objects touching this one now, one entry each
  ContactRecord mContactedObjects;   // the objects that began touching since the last reset

 protected:
  BaseGameState* mGameState;  // the match, not owned
  b2World* mWorld;            // not owned
  b2Body* mBody = nullptr;
  b2Vec2 mSavedPosition{0.0f, 0.0f};
  float mSavedAngle = 0.0f;
  bool mOwnBody = true;  // false for a body that belongs to another object (joined stones)

 private:
  const ObjectType mObjectType;
  const uint64_t mCreationSerial;
};

inline bool ByCreationOrder::operator()(const PhysicalObject* a, const PhysicalObject* b) const {
  return a->GetCreationSerial() < b->GetCreationSerial();
}

// The registry of all live physical objects, in order of registration.
class PhysicalObjectManager {
 public:
  static PhysicalObjectManager* Instance();

  // While one lives, a whole world is being torn down: the objects that go leave the registry
  // together when the last scope ends, and no other object's records are searched for them.
  // Objects only ever touch objects of their own world, and every one of those goes too, so
  // tearing down n objects costs n steps instead of n x n. The world's contact reports must be
  // switched off first (a destroyed body would report the end of its contacts).
  class TearDownScope {
   public:
    TearDownScope();
    ~TearDownScope();
    TearDownScope(const TearDownScope&) = delete;
    TearDownScope& operator=(const TearDownScope&) = delete;
  };

  void AddPhysicalObject(PhysicalObject* object);
  // Removes the first entry equal to the object, if any (during a tear-down: when it ends).
  void RemovePhysicalObject(PhysicalObject* object);
  // Clears the contacted records of every character and projectile (bricks' are never read).
  void ResetContactedPoints();
  // Erases the object from every other object's records (nothing during a tear-down).
  void ForgetContactsWith(PhysicalObject* object);
  const std::vector<PhysicalObject*>& GetObjects() const { return mObjects; }
  uint64_t NextCreationSerial() { return ++mLastSerial; }
  bool IsTearingDown() const { return mTearDownDepth > 0; }

 private:
  PhysicalObjectManager() {}
  void EndTearDown();

  std::vector<PhysicalObject*> mObjects;
  uint64_t mLastSerial = 0;
  int mTearDownDepth = 0;
  std::unordered_set<PhysicalObject*> mTornDown;  // gone during the tear-down, still listed
};
