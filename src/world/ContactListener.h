#pragma once
// Contact reporting. The physics engine reports touching per pair of fixtures (begin, end,
// before and after each solve) and gives sensors no contact points; the match's bookkeeping
// wants one event per contact point as it appears (Add), stays (Persist) and goes (Remove), and
// the solver's impulses per point (Result). ContactAdapter turns the one into the other;
// ContactListener keeps the records of PhysicalObject from the point events.
#include <box2d/box2d.h>

#include <unordered_map>

#include "world/PhysicalObject.h"

class ContactAdapter : public b2ContactListener {
 public:
  // The point events. Every point is reported with Add once, then with Persist in every later
  // solve while it stays, then with Remove when it goes, its fixtures stop touching or a body
  // is destroyed. Points of one contact are added before the points it lost are removed.
  virtual void Add(const ContactPoint& point) { (void)point; }
  virtual void Persist(const ContactPoint& point) { (void)point; }
  virtual void Remove(const ContactPoint& point) { (void)point; }
  virtual void Result(const ContactResult& result) { (void)result; }

  // Sensors are solved by nobody, so their points are found by evaluating their shapes after
  // each step. Called by StepWorld after b2World::Step.
  void AfterStep(b2World* world);

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // Before the solve, contacts at the joints between neighbouring bricks are made those of one
  // flat surface (a contact left out of the step has no points).
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  // Forgets every reported point without events. A world that is deleted ends no contacts, so
  // the match calls this when it deletes the world while keeping the listener.
  void Clear() { mCache.clear(); }

  // The number of contacts with points reported and not yet removed.
  size_t CachedContactCount() const { return mCache.size(); }

 private:
  struct Reported {
    int count = 0;
    ContactPoint points[b2_maxManifoldPoints];
  };
  // Reports the difference between what was last reported for the contact and its manifold.
  void Report(b2Contact* contact, const b2Manifold& manifold);
  void Flush(b2Contact* contact);
  std::unordered_map<b2Contact*, Reported> mCache;
};

// The match's listener: keeps, per object, the objects touching it now and the objects that
// began touching it since the last reset, each with the most recently added point.
class ContactListener : public ContactAdapter {
 public:
  void Add(const ContactPoint& point) override;
  void Remove(const ContactPoint& point) override;
};

// One physics step of the match: 0.02 s with 2 velocity and 1 position iterations, then the
// sensor points.
constexpr float kPhysicsTimeStep = 0.02f;
constexpr int kVelocityIterations = 2;
constexpr int kPositionIterations = 1;
void StepWorld(b2World* world, ContactAdapter* adapter);
