/*
 * Ties a rigid body to its game object and keeps the registry through which a dying object is
 * erased from the contact records of the others. Construction registers the object without a body;
 * CreateBody makes one later and stores the object's address in it, which FromBody reads back.
 * Destruction unregisters the object and then walks the rest, but within a TearDownScope the first
 * is postponed and the second skipped.
 */
#include "world/PhysicalObject.h"

#include <algorithm>

PhysicalObject::PhysicalObject(BaseGameState* owner, b2World* world, ObjectType type)
    : mGameState(owner),
      mWorld(world),
      mObjectType(type),
      mCreationSerial(PhysicalObjectManager::Instance()->NextCreationSerial()) {
  PhysicalObjectManager::Instance()->AddPhysicalObject(this);
}

PhysicalObject::~PhysicalObject() {
  ClearContactingObjectsArray();
  ClearContactedObjectsArray();
  PhysicalObject::DestroyBody();  // in a destructor this is never an override
  PhysicalObjectManager* manager = PhysicalObjectManager::Instance();
  manager->RemovePhysicalObject(this);
  // Erasing from the records compares creation serials, so this must run while this object's
  // members still exist.
  manager->ForgetContactsWith(this);
}

void PhysicalObject::DestroyBody() {
  // Both values are read before mBody is cleared, since the getters fall back to the saved ones
  // without a body.
  mSavedPosition = GetPosition();
  mSavedAngle = GetAngle();
  if (mBody && mOwnBody) mWorld->DestroyBody(mBody);
  mBody = nullptr;
}

b2Vec2 PhysicalObject::GetPosition() { return mBody ? mBody->GetPosition() : mSavedPosition; }

float PhysicalObject::GetAngle() { return mBody ? mBody->GetAngle() : mSavedAngle; }

void PhysicalObject::CreateBody() {
  Makeb2Body();
  // A borrowed body keeps its user data, so FromBody still gives the object stored there.
  if (mBody && mOwnBody) mBody->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

PhysicalObject* PhysicalObject::FromBody(const b2Body* body) {
  if (!body) return nullptr;
  return reinterpret_cast<PhysicalObject*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

PhysicalObjectManager* PhysicalObjectManager::Instance() {
  static PhysicalObjectManager instance;
  return &instance;
}

PhysicalObjectManager::TearDownScope::TearDownScope() { ++Instance()->mTearDownDepth; }

PhysicalObjectManager::TearDownScope::~TearDownScope() {
  PhysicalObjectManager* manager = Instance();
  if (--manager->mTearDownDepth == 0) manager->EndTearDown();
}

void PhysicalObjectManager::EndTearDown() {
  if (mTornDown.empty()) return;
  // Compares addresses only, because the listed objects are already destroyed; the survivors keep
  // their order.
  mObjects.erase(std::remove_if(mObjects.begin(), mObjects.end(),
                                [this](PhysicalObject* object) { return mTornDown.count(object) > 0; }),
                 mObjects.end());
  mTornDown.clear();
}

void PhysicalObjectManager::AddPhysicalObject(PhysicalObject* object) {
  // A new object may take the address of one that went in this tear-down.
  if (IsTearingDown()) mTornDown.erase(object);
  mObjects.push_back(object);
}

void PhysicalObjectManager::RemovePhysicalObject(PhysicalObject* object) {
  if (IsTearingDown()) {
    // The pointer stays in mObjects until the last scope ends, so entries must not be followed
    // blindly before then.
    mTornDown.insert(object);
    return;
  }
  auto it = std::find(mObjects.begin(), mObjects.end(), object);
  if (it != mObjects.end()) mObjects.erase(it);
}

void PhysicalObjectManager::ResetContactedPoints() {
  for (PhysicalObject* object : mObjects) {
    ObjectType type = object->GetObjectType();
    if (type == kObjectCharacter || type == kObjectBullet) object->ClearContactedObjectsArray();
  }
}

void PhysicalObjectManager::ForgetContactsWith(PhysicalObject* object) {
  if (IsTearingDown()) return;
  for (PhysicalObject* other : mObjects) other->ForgetContactsWith(object);
}
