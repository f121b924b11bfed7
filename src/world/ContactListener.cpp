#include "world/ContactListener.h"

#include <algorithm>
#include <cmath>

#include "world/Physics.h"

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


// Bricks are separate boxes on the grid with a small gap between neighbours, and the polygon
// skin rounds their corners. A body moving along a floor, wall or ceiling of them would catch
// the next brick's rounded corner, or for the first millimetres its side face, at every joint,
// and be thrown up or stopped. The sides and corners of a brick that a neighbour covers are no
// surface: a contact with a covered face is left out of the step, and a circle on a corner next
// to one covered side rests on the other side's face, as if the bricks were one. Neighbours are
// fixed bricks beside a fixed brick, and the stones of one sliding group beside each other.

// The brick box of a fixture, or null.
const b2PolygonShape* BrickBox(const b2Fixture* fixture) {
  const PhysicalObject* object = PhysicalObject::FromBody(fixture->GetBody());
  if (!object || object->GetObjectType() != kObjectBrick) return nullptr;
  if (fixture->GetType() != b2Shape::e_polygon) return nullptr;
  return static_cast<const b2PolygonShape*>(fixture->GetShape());
}

// Whether a neighbour fills the cell beside the brick's, in direction (dx, dy) of its body.
bool IsCoveredBeside(b2Fixture* brick, int dx, int dy) {
  b2Body* body = brick->GetBody();
  const b2Vec2 local = BrickBox(brick)->m_centroid + b2Vec2(dx * kGridCellSize, dy * kGridCellSize);
  const b2Vec2 centre = body->GetWorldPoint(local);
  if (body->GetType() != b2_staticBody) {
    for (b2Fixture* stone = body->GetFixtureList(); stone; stone = stone->GetNext())
      if (stone != brick && stone->TestPoint(centre)) return true;
    return false;
  }
  const b2Vec2 reach(0.01f, 0.01f);
  b2AABB box;
  box.lowerBound = centre - reach;
  box.upperBound = centre + reach;
  b2Fixture* fixtures[kMaxQueryShapes];
  const int count = QueryShapes(body->GetWorld(), box, fixtures);
  for (int i = 0; i < count; ++i) {
    const b2Body* other = fixtures[i]->GetBody();
    if (other != body && other->GetType() == b2_staticBody && BrickBox(fixtures[i]) &&
        fixtures[i]->TestPoint(centre))
      return true;
  }
  return false;
}

int Sign(float value) { return value < 0.0f ? -1 : 1; }

// A unit normal within about 2.5 degrees of an axis is square to that side.
constexpr float kSquareToASide = 0.999f;

// Whether the side a direction (in the brick's body) mostly points to is covered.
bool IsCoveredTowards(b2Fixture* brick, const b2Vec2& direction) {
  if (std::fabs(direction.x) > std::fabs(direction.y))
    return IsCoveredBeside(brick, Sign(direction.x), 0);
  return IsCoveredBeside(brick, 0, Sign(direction.y));
}

bool IsVertexOf(const b2PolygonShape& polygon, const b2Vec2& point) {
  for (int i = 0; i < polygon.m_count; ++i)
    if (b2DistanceSquared(polygon.m_vertices[i], point) < 1.0e-10f) return true;
  return false;
}

// Adjusts a contact of bricks at a joint as described above; false when the contact is to be
// left out of this step.
bool SmoothBrickJoint(b2Contact* contact) {
  b2Manifold* manifold = contact->GetManifold();
  if (manifold->pointCount == 0 || manifold->type == b2Manifold::e_circles) return true;
  const bool onA = manifold->type == b2Manifold::e_faceA;
  b2Fixture* reference = onA ? contact->GetFixtureA() : contact->GetFixtureB();
  b2Fixture* incident = onA ? contact->GetFixtureB() : contact->GetFixtureA();

  // The face (or, for a circle, the corner) the manifold is built on is a brick's.
  if (const b2PolygonShape* box = BrickBox(reference)) {
    const b2Vec2 corner = manifold->localPoint;
    if (incident->GetType() == b2Shape::e_circle && IsVertexOf(*box, corner)) {
      const int sx = Sign(corner.x - box->m_centroid.x), sy = Sign(corner.y - box->m_centroid.y);
      const bool coveredX = IsCoveredBeside(reference, sx, 0);
      const bool coveredY = IsCoveredBeside(reference, 0, sy);
      if (coveredX && coveredY) return false;
      if (coveredX) manifold->localNormal.Set(0.0f, static_cast<float>(sy));
      if (coveredY) manifold->localNormal.Set(static_cast<float>(sx), 0.0f);
    } else if (IsCoveredTowards(reference, manifold->localNormal)) {
      return false;
    }
  }
  // Another body's face, square to a side of the brick, pushes on its corner or face: left out
  // when that side is covered. Such a face lies at the joint with the body reaching into the
  // neighbour, which holds it. A slanted face (a nail's point in a joint) still rests on the
  // corners.
  if (BrickBox(incident)) {
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // The engine's normal runs from A to B.
    const b2Vec2 out = b2MulT(incident->GetBody()->GetTransform().q, onA ? -world.normal : world.normal);
    const bool square = std::max(std::fabs(out.x), std::fabs(out.y)) > kSquareToASide;
    if (square && IsCoveredTowards(incident, out)) return false;
  }
  return true;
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
  if (!SmoothBrickJoint(contact)) {
    // Not solved in this step, so it has no points either.
    contact->SetEnabled(false);
    b2Manifold none;
    none.pointCount = 0;
    Report(contact, none);
    return;
  }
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
