#include "world/ContactListener.h"

namespace {

bool IsSensorContact(const b2Contact* contact) {
  return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

// The manifold a sensor contact would have: the engine leaves sensor manifolds empty.
b2Manifold EvaluateSensor(b2Contact* contact) {
  b2Manifold manifold;
  manifold.pointCount = 0;
  contact->Evaluate(&manifold, contact->GetFixtureA()->GetBody()->GetTransform(),
                    contact->GetFixtureB()->GetBody()->GetTransform());
  return manifold;
}

ContactPoint MakePoint(b2Contact* contact, const b2WorldManifold& world, const b2Manifold& manifold,
                       int i) {
  b2Fixture* fixtureA = contact->GetFixtureA();
  b2Fixture* fixtureB = contact->GetFixtureB();
  b2Body* bodyA = fixtureA->GetBody();
  b2Body* bodyB = fixtureB->GetBody();
  ContactPoint point;
  point.shape1 = fixtureA;
  point.shape2 = fixtureB;
  point.object1 = PhysicalObject::FromBody(bodyA);
  point.object2 = PhysicalObject::FromBody(bodyB);
  if (point.object1) point.type1 = point.object1->GetObjectType();
  if (point.object2) point.type2 = point.object2->GetObjectType();
  point.position = world.points[i];
  point.velocity = bodyB->GetLinearVelocityFromWorldPoint(point.position) -
                   bodyA->GetLinearVelocityFromWorldPoint(point.position);
  point.normal = world.normal;
  point.separation = world.separations[i];
  point.friction = contact->GetFriction();
  point.restitution = contact->GetRestitution();
  point.id = manifold.points[i].id.key;
  return point;
}

void Upsert(ContactRecord& record, PhysicalObject* key, const ContactPoint& point) {
  record[key] = point;
}

}  // namespace

void ContactAdapter::Report(b2Contact* contact, const b2Manifold& manifold) {
  b2WorldManifold world;
  const b2Fixture* fixtureA = contact->GetFixtureA();
  const b2Fixture* fixtureB = contact->GetFixtureB();
  world.Initialize(&manifold, fixtureA->GetBody()->GetTransform(), fixtureA->GetShape()->m_radius,
                   fixtureB->GetBody()->GetTransform(), fixtureB->GetShape()->m_radius);
  Reported previous = mCache.count(contact) ? mCache[contact] : Reported();
  Reported now;
  now.count = manifold.pointCount;
  for (int i = 0; i < manifold.pointCount; ++i) {
    now.points[i] = MakePoint(contact, world, manifold, i);
    bool stays = false;
    for (int j = 0; j < previous.count; ++j) stays = stays || previous.points[j].id == now.points[i].id;
    if (stays)
      Persist(now.points[i]);
    else
      Add(now.points[i]);
  }
  for (int j = 0; j < previous.count; ++j) {
    bool stays = false;
    for (int i = 0; i < now.count; ++i) stays = stays || previous.points[j].id == now.points[i].id;
    if (!stays) Remove(previous.points[j]);
  }
  if (now.count > 0)
    mCache[contact] = now;
  else
    mCache.erase(contact);
}

void ContactAdapter::Flush(b2Contact* contact) {
  auto it = mCache.find(contact);
  if (it == mCache.end()) return;
  Reported reported = it->second;
  mCache.erase(it);
  for (int j = 0; j < reported.count; ++j) Remove(reported.points[j]);
}

void ContactAdapter::BeginContact(b2Contact* contact) {
  // Solid contacts report their points from PreSolve, which follows at once.
  if (IsSensorContact(contact)) Report(contact, EvaluateSensor(contact));
}

void ContactAdapter::EndContact(b2Contact* contact) { Flush(contact); }

void ContactAdapter::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
  (void)oldManifold;
  Report(contact, *contact->GetManifold());
}

void ContactAdapter::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  auto it = mCache.find(contact);
  if (it == mCache.end()) return;
  const Reported& reported = it->second;
  for (int i = 0; i < reported.count && i < impulse->count; ++i) {
    const ContactPoint& point = reported.points[i];
    ContactResult result;
    result.shape1 = point.shape1;
    result.shape2 = point.shape2;
    result.object1 = point.object1;
    result.object2 = point.object2;
    result.position = point.position;
    result.normal = point.normal;
    result.normalImpulse = impulse->normalImpulses[i];
    result.tangentImpulse = impulse->tangentImpulses[i];
    result.id = point.id;
    Result(result);
  }
}

void ContactAdapter::AfterStep(b2World* world) {
  for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
    if (IsSensorContact(contact) && contact->IsTouching() && contact->IsEnabled())
      Report(contact, EvaluateSensor(contact));
  }
}

void ContactListener::Add(const ContactPoint& point) {
  PhysicalObject* a = point.object1;
  PhysicalObject* b = point.object2;
  if (!a || !b) return;  // a body that belongs to no object
  Upsert(a->mContactingObjects, b, point);
  Upsert(b->mContactingObjects, a, point);
  Upsert(a->mContactedObjects, b, point);
  Upsert(b->mContactedObjects, a, point);
}

void ContactListener::Remove(const ContactPoint& point) {
  PhysicalObject* a = point.object1;
  PhysicalObject* b = point.object2;
  if (!a || !b) return;
  a->mContactingObjects.erase(b);
  b->mContactingObjects.erase(a);
}

void StepWorld(b2World* world, ContactAdapter* adapter) {
  world->Step(kPhysicsTimeStep, kVelocityIterations, kPositionIterations);
  if (adapter) adapter->AfterStep(world);
}
