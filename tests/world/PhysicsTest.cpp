// Physical objects on the real physics engine: contact point events and the records kept from
// them, destroyed objects leaving the records at once, collision filters, the area query,
// damping and the polygon skin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestMatch.h"
#include "world/ContactListener.h"
#include "world/Physics.h"
#include "world/PhysicalObject.h"

#include <box2d/b2_distance.h>

namespace {

// A box-shaped physical object with a chosen body kind and filter.
class TestBox : public PhysicalObject {
 public:
  // The base part is built first with the match, the world and the object type; everything that
  // shapes the body is stored in this class, because Makeb2Body takes no arguments and has to find
  // it in the members.
  TestBox(BaseGameState* match, b2World* world, ObjectType type, b2Vec2 position, float half,
          b2BodyType bodyType, b2Filter filter, bool sensor = false)
      : PhysicalObject(match, world, type),
        mStart(position), mHalf(half), mBodyType(bodyType), mFilter(filter), mSensor(sensor) {
    // Creating the body has to wait until this constructor's body: Makeb2Body is overridden here
    // and reads mStart, mHalf and the filter, none of which is ready while the base constructor
    // runs.
    CreateBody();
  }
  void SetupQuad() override {}
  void Update(float) override {}
  void Render(JRenderer*) override {}
  void Makeb2Body() override {
    b2BodyDef def;
    def.type = mBodyType;
    def.position = mStart;
    mBody = mWorld->CreateBody(&def);
    b2PolygonShape shape;
    // mHalf is the outer half size with the polygon skin included, so resting heights in the tests
    // are plain sums: a 0.1 box on a 0.16 brick has its centre 0.26 above the brick's centre.
    SetAsSkinnedBox(&shape, mHalf, mHalf);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // A static body has no mass whatever its density; a dynamic box needs one to get its mass and
    // rotational inertia from the shape.
    fixture.density = mBodyType == b2_staticBody ? 0.0f : 1.0f;
    fixture.filter = mFilter;
    fixture.isSensor = mSensor;
    mBody->CreateFixture(&fixture);
  }
  // Points this object at another's body and gives up ownership, so that a later DestroyBody
  // leaves the body to its owner. The old mBody is overwritten without being destroyed; the caller
  // must remove that body from the world itself.
  void ShareBodyOf(PhysicalObject* owner) {
    mOwnBody = false;
    mBody = owner->GetBody();
  }

 private:
  b2Vec2 mStart;
  float mHalf;
  b2BodyType mBodyType;
  b2Filter mFilter;
  bool mSensor;
};

// Records every point event while keeping the match's records.
class RecordingListener : public ContactListener {
 public:
  // The object pointers are copied as they come and are not cleared when an object is destroyed,
  // so after Destroy they may be compared but not followed.
  struct Event {
    char kind;  // 'A'dd, 'P'ersist, 'R'emove, 'S' result
    PhysicalObject* object1;
    PhysicalObject* object2;
    uint32_t id;
    float value;  // separation, or the normal impulse of a result
  };
  // The event is noted first and then passed to ContactListener::Add, which fills the contact
  // records of both objects; without that call the record checks would find nothing.
  void Add(const ContactPoint& p) override {
    mEvents.push_back({'A', p.object1, p.object2, p.id, p.separation});
    ContactListener::Add(p);
  }
  void Persist(const ContactPoint& p) override {
    // Noted without being passed on to the base class, unlike Add and Remove.
    mEvents.push_back({'P', p.object1, p.object2, p.id, p.separation});
  }
  void Remove(const ContactPoint& p) override {
    mEvents.push_back({'R', p.object1, p.object2, p.id, p.separation});
    ContactListener::Remove(p);
  }
  void Result(const ContactResult& r) override {
    mEvents.push_back({'S', r.object1, r.object2, r.id, r.normalImpulse});
  }
  // Adds the comparison as 0 or 1 for each event since mEvents was last cleared; tests clear the
  // list before the phase they want to measure.
  int Count(char kind) const {
    int n = 0;
    for (const Event& e : mEvents) n += e.kind == kind;
    return n;
  }
  std::vector<Event> mEvents;
};

// Members are destroyed in reverse order, so the objects must not outlive mListener or mWorld:
// destroying a body ends its contacts, and the world reports that to the listener. The destructor
// empties mObjects while both still exist.
class PhysicsWorld : public ::testing::Test {
 protected:
  // Gravity is positive because y grows downward: falling raises y, and an object resting on
  // another has the smaller y.
  PhysicsWorld() : mWorld(b2Vec2(0.0f, 10.0f)) {
    mWorld.SetAllowSleeping(true);
    // The world keeps just the pointer. mListener is declared after mWorld, but both are complete
    // by the time the constructor's body runs.
    mWorld.SetContactListener(&mListener);
  }
  ~PhysicsWorld() override {
    mObjects.clear();  // objects go before the world
  }
  TestBox* Make(ObjectType type, b2Vec2 position, float half, b2BodyType bodyType,
                b2Filter filter, bool sensor = false) {
    // The vector owns the box and the tests work with plain pointers. They stay valid when the
    // vector grows, since only the unique_ptr moves, and end with Destroy or with the fixture.
    mObjects.emplace_back(
        new TestBox(&mMatch, &mWorld, type, position, half, bodyType, filter, sensor));
    return mObjects.back().get();
  }
  TestBox* Brick(b2Vec2 position) {
    return Make(kObjectBrick, position, 0.16f, b2_staticBody, MakeFilter(kCategoryBrick, kMaskBrick));
  }
  // A dead character keeps the category of a living one and differs in its mask alone, so what it
  // passes through is decided by its own side of the filter.
  TestBox* Character(b2Vec2 position, bool dead = false) {
    return Make(kObjectCharacter, position, 0.1f, b2_dynamicBody,
                MakeFilter(kCategoryCharacter, dead ? kMaskDeadCharacter : kMaskLivingCharacter));
  }
  // Deletes the object at once, after which the caller's pointer is dangling. The loop must stop
  // after the erase because the iterator is no longer valid; an object that isn't in the list is
  // ignored.
  void Destroy(PhysicalObject* object) {
    for (auto it = mObjects.begin(); it != mObjects.end(); ++it)
      if (it->get() == object) {
        mObjects.erase(it);
        return;
      }
  }
  void Step(int steps = 1) {
    // The listener goes to StepWorld as well as being registered with the world, and both must be
    // the same object so that the events of a step end up in one mEvents.
    for (int i = 0; i < steps; ++i) StepWorld(&mWorld, &mListener);
  }

  TestMatch mMatch;
  b2World mWorld;
  RecordingListener mListener;
  std::vector<std::unique_ptr<TestBox>> mObjects;
};

// Builds a point by hand so that record keeping can be tested without a simulation step. Only the
// objects, x and the id are chosen; y is 0 and the other fields keep what ContactPoint gives them.
ContactPoint PointAt(PhysicalObject* a, PhysicalObject* b, float x, uint32_t id) {
  ContactPoint p;
  p.object1 = a;
  p.object2 = b;
  p.position.Set(x, 0.0f);
  p.id = id;
  return p;
}

}  // namespace

TEST_F(PhysicsWorld, RecordsKeepOneEntryPerPartnerWithTheLatestPoint) {
  // The boxes are ten metres apart and the world is never stepped here, so the records hold
  // nothing but the points added by hand.
  TestBox* a = Character(b2Vec2(-5, -5));
  TestBox* b = Brick(b2Vec2(5, -5));
  ContactListener listener;
  listener.Add(PointAt(a, b, 1.0f, 1));
  listener.Add(PointAt(a, b, 2.0f, 2));
  for (ContactRecord* record :
       {&a->mContactingObjects, &a->mContactedObjects, &b->mContactingObjects, &b->mContactedObjects}) {
    // Two points with different ids but the same partner make one entry, and the second replaces
    // the first: x goes from 1 to 2.
    ASSERT_EQ(record->size(), 1u);
    EXPECT_FLOAT_EQ(record->begin()->second.position.x, 2.0f);
  }
  EXPECT_EQ(a->mContactingObjects.begin()->first, b);
  EXPECT_EQ(a->mContactingObjects.begin()->second.Other(a), b);

  // One point of the pair ends: the pair leaves both touching records although the other
  // point stays; the began-touching records keep it.
  listener.Remove(PointAt(a, b, 1.0f, 1));
  EXPECT_TRUE(a->mContactingObjects.empty());
  EXPECT_TRUE(b->mContactingObjects.empty());
  EXPECT_EQ(a->mContactedObjects.size(), 1u);
  EXPECT_EQ(b->mContactedObjects.size(), 1u);

  // The reset clears characters and projectiles only.
  PhysicalObjectManager::Instance()->ResetContactedPoints();
  EXPECT_TRUE(a->mContactedObjects.empty());
  EXPECT_EQ(b->mContactedObjects.size(), 1u);

  // Points of a body that belongs to no object are ignored.
  listener.Add(PointAt(a, nullptr, 0.0f, 3));
  EXPECT_TRUE(a->mContactingObjects.empty());
}

// Iteration order decides the order in which contacts are handled. Addresses vary from run to run,
// so a record sorted by pointer could make the same match play out differently.
TEST_F(PhysicsWorld, RecordsAreOrderedByCreationNotByAddress) {
  TestBox* first = Character(b2Vec2(-5, -5));
  std::vector<TestBox*> bricks;
  for (int i = 0; i < 8; ++i) bricks.push_back(Brick(b2Vec2(i * 1.0f, -9.0f)));
  ContactListener listener;
  // Added from the last brick to the first, so insertion order would give 7 to 0 and only creation
  // order gives the expected 0 to 7.
  for (int i = 7; i >= 0; --i) listener.Add(PointAt(first, bricks[i], 0.0f, 0));
  int i = 0;
  for (const auto& entry : first->mContactingObjects) EXPECT_EQ(entry.first, bricks[i++]);
}

TEST_F(PhysicsWorld, ABoxFallingOnABrickIsAddedPersistedSolvedAndRemoved) {
  // The brick's top is at 1 - 0.16 = 0.84 and the box's underside starts at 0.5 + 0.1 = 0.6, so
  // the box falls 0.24 m before the first contact.
  TestBox* brick = Brick(b2Vec2(0.0f, 1.0f));
  TestBox* box = Character(b2Vec2(0.0f, 0.5f));
  int steps = 0;
  while (mListener.Count('A') == 0 && steps < 100) Step(), ++steps;
  ASSERT_LT(steps, 100);
  // A box on a box touches at two points, reported in one solve before any other event.
  EXPECT_EQ(mListener.Count('A'), 2);
  EXPECT_EQ(mListener.mEvents[0].kind, 'A');
  EXPECT_NE(mListener.mEvents[0].id, mListener.mEvents[1].id);
  EXPECT_EQ(brick->mContactingObjects.count(box), 1u);
  EXPECT_EQ(box->mContactingObjects.count(brick), 1u);
  EXPECT_EQ(box->mContactedObjects.count(brick), 1u);
  const ContactPoint& point = box->mContactingObjects.at(brick);
  EXPECT_NEAR(point.position.y, 1.0f - 0.16f, 0.02f);
  EXPECT_EQ(point.Other(box), brick);

  mListener.mEvents.clear();
  Step(10);
  EXPECT_EQ(mListener.Count('A'), 0);
  // Two points over ten steps make 20 events; the allowance of 2 permits one step without them.
  EXPECT_GE(mListener.Count('P'), 2 * 10 - 2);
  EXPECT_GT(mListener.Count('S'), 0);
  float impulse = 0.0f;
  for (const auto& e : mListener.mEvents) if (e.kind == 'S') impulse += e.value;
  EXPECT_GT(impulse, 0.0f);
  // The box rests on the brick at the brick's outer size, skin included.
  EXPECT_NEAR(box->GetPosition().y, 1.0f - 0.16f - 0.1f, 0.01f);

  // Lifted away: both points are removed and the pair leaves the touching records.
  mListener.mEvents.clear();
  box->GetBody()->SetTransform(b2Vec2(0.0f, -3.0f), 0.0f);
  // Moving the body doesn't end the contact by itself; the engine finds that the shapes are apart
  // during the next step and reports the removal then.
  Step();
  EXPECT_EQ(mListener.Count('R'), 2);
  EXPECT_TRUE(box->mContactingObjects.empty());
  EXPECT_TRUE(brick->mContactingObjects.empty());
  EXPECT_EQ(box->mContactedObjects.count(brick), 1u);
  EXPECT_EQ(mListener.CachedContactCount(), 0u);

  // Falling back down, then the listener cleared as when the world goes: nothing cached.
  box->GetBody()->SetTransform(b2Vec2(0.0f, 0.74f), 0.0f);
  // 0.74 is the resting height 1 - 0.16 - 0.1, so the box is put back right at the brick and
  // contact returns within a few steps.
  Step(5);
  EXPECT_GT(mListener.CachedContactCount(), 0u);
  mListener.Clear();
  EXPECT_EQ(mListener.CachedContactCount(), 0u);
}

TEST_F(PhysicsWorld, ADestroyedObjectLeavesEveryRecordAtOnce) {
  TestBox* brick = Brick(b2Vec2(0.0f, 1.0f));
  TestBox* box = Character(b2Vec2(0.0f, 0.74f));
  TestBox* other = Character(b2Vec2(3.0f, 0.0f));
  Step(5);
  ASSERT_EQ(brick->mContactingObjects.count(box), 1u);
  // Also a began-touching entry on an unrelated object, which no body contact removes.
  ContactListener().Add(PointAt(other, box, 0.0f, 7));
  // The listener that added this entry was a temporary and is already gone; the entry lives in the
  // object's own record.
  ASSERT_EQ(other->mContactedObjects.count(box), 1u);

  mListener.mEvents.clear();
  Destroy(box);
  // One removal for each of the two points between box and brick, sent while the body is being
  // destroyed.
  EXPECT_EQ(mListener.Count('R'), 2);
  EXPECT_TRUE(brick->mContactingObjects.empty());
  EXPECT_TRUE(brick->mContactedObjects.empty());
  EXPECT_TRUE(other->mContactingObjects.empty());
  // The engine never had a contact between these two, so no removal event can clear this entry;
  // the destroyed object has to be taken out of the records directly.
  EXPECT_TRUE(other->mContactedObjects.empty());
  EXPECT_EQ(mListener.CachedContactCount(), 0u);
  Step(2);  // nothing left that names the destroyed object
  EXPECT_EQ(mListener.Count('A'), 0);
}

TEST_F(PhysicsWorld, DestroyingOnlyTheBodyKeepsThePositionAndEndsItsContacts) {
  TestBox* brick = Brick(b2Vec2(0.0f, 1.0f));
  TestBox* box = Character(b2Vec2(0.0f, 0.74f));
  Step(5);
  ASSERT_FALSE(brick->mContactingObjects.empty());
  // Copied before the body goes, to compare with the values the object saves when it loses its
  // body.
  b2Vec2 at = box->GetPosition();
  box->DestroyBody();
  EXPECT_EQ(box->GetBody(), nullptr);
  EXPECT_FLOAT_EQ(box->GetPosition().y, at.y);
  EXPECT_TRUE(brick->mContactingObjects.empty());
  box->DestroyBody();  // without a body only the values are saved again
  EXPECT_FLOAT_EQ(box->GetPosition().y, at.y);
  // Just the brick's body is left; the second DestroyBody took nothing more out of the world.
  EXPECT_EQ(mWorld.GetBodyCount(), 1);
}

TEST_F(PhysicsWorld, OnlyTheOwnerDestroysASharedBody) {
  TestBox* owner = Make(kObjectBrick, b2Vec2(0, 0), 0.16f, b2_dynamicBody,
                        MakeFilter(kCategorySlidingStone, kMaskSlidingStone));
  TestBox* joined = Make(kObjectBrick, b2Vec2(5, 0), 0.16f, b2_dynamicBody,
                         MakeFilter(kCategorySlidingStone, kMaskSlidingStone));
  b2Body* own = joined->GetBody();
  // ShareBodyOf would drop the last link to this body. Left in the world, it would make the counts
  // below 2 and 1 instead of 1 and 0.
  mWorld.DestroyBody(own);
  joined->ShareBodyOf(owner);
  EXPECT_EQ(PhysicalObject::FromBody(owner->GetBody()), owner);
  joined->DestroyBody();
  EXPECT_EQ(mWorld.GetBodyCount(), 1);
  // Reading through the fixture back to the body checks that the shared body is still whole after
  // the other object let go of it.
  EXPECT_EQ(owner->GetBody()->GetFixtureList()->GetBody(), owner->GetBody());
  owner->DestroyBody();
  EXPECT_EQ(mWorld.GetBodyCount(), 0);
}

TEST_F(PhysicsWorld, SensorsReportPointsFromTheirShapes) {
  TestBox* character = Character(b2Vec2(0.0f, 0.0f));
  // Without gravity on either body the overlap stays the same from step to step, so the next step
  // reports persisting points.
  character->GetBody()->SetGravityScale(0.0f);
  TestBox* sensor = Make(kObjectBullet, b2Vec2(0.15f, 0.0f), 0.1f, b2_dynamicBody,
                         MakeFilter(kCategoryBullet, kMaskBulletCharacters), true);
  sensor->GetBody()->SetGravityScale(0.0f);
  Step();
  ASSERT_GT(mListener.Count('A'), 0);
  ASSERT_EQ(sensor->mContactingObjects.count(character), 1u);
  // Box2D gives sensor contacts no manifold points, so the point has to be worked out from the
  // shapes. The character spans x -0.1 to 0.1 and the sensor 0.05 to 0.25; the check asks for a
  // point between the two centres, 0 and 0.15.
  const ContactPoint& point = sensor->mContactingObjects.at(character);
  EXPECT_GT(point.position.x, 0.0f);
  EXPECT_LT(point.position.x, 0.15f);
  Step();
  EXPECT_GT(mListener.Count('P'), 0);
  sensor->GetBody()->SetTransform(b2Vec2(3.0f, 0.0f), 0.0f);
  Step();
  EXPECT_GT(mListener.Count('R'), 0);
  EXPECT_TRUE(sensor->mContactingObjects.empty());
  EXPECT_TRUE(character->mContactingObjects.empty());
}

TEST(CollisionFilters, WhoCollidesWithWhom) {
  struct Kind {
    const char* name;
    uint16_t category, mask;
  } kinds[] = {
      {"brick", kCategoryBrick, kMaskBrick},
      {"sliding stone", kCategorySlidingStone, kMaskSlidingStone},
      {"living character", kCategoryCharacter, kMaskLivingCharacter},
      {"dead character", kCategoryCharacter, kMaskDeadCharacter},
      {"projectile 7", kCategoryBullet, kMaskBulletBricksAndCharacters},
      {"projectile 3", kCategoryBullet, kMaskBulletBricks},
      {"projectile 4", kCategoryBullet, kMaskBulletCharacters},
      {"weapon box", kCategoryWeaponBox, kMaskWeaponBox},
  };
  // Rows and columns in the order above; 1 = the two collide.
  const int expected[8][8] = {
      {1, 1, 1, 1, 1, 1, 0, 1},  // brick
      {1, 1, 1, 0, 1, 1, 0, 1},  // sliding stone: dead bodies fall through
      {1, 1, 0, 0, 1, 0, 1, 0},  // living character: never another character
      {1, 0, 0, 0, 0, 0, 0, 0},  // dead character: ordinary bricks only
      {1, 1, 1, 0, 0, 0, 0, 0},  // projectile with mask 7
      {1, 1, 0, 0, 0, 0, 0, 0},  // projectile with mask 3
      {0, 0, 1, 0, 0, 0, 0, 0},  // projectile with mask 4 (character sensors)
      {1, 1, 0, 0, 0, 0, 0, 1},  // weapon boxes and tables: bricks and each other
  };
  // This world is never stepped. It exists because the engine's rule takes fixtures, and fixtures
  // need bodies.
  b2World world(b2Vec2(0, 0));
  std::vector<b2Fixture*> fixtures;
  for (const Kind& kind : kinds) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.filter = MakeFilter(kind.category, kind.mask);
    fixtures.push_back(body->CreateFixture(&fixture));
  }
  // With no group index set, Box2D lets two fixtures collide only if each one's mask accepts the
  // other's category, so the table must be symmetric. Living and dead characters share a category
  // and the sliding stone meets the living one, so it must be the dead mask that refuses the
  // stone.
  b2ContactFilter engineRule;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j)
      EXPECT_EQ(engineRule.ShouldCollide(fixtures[i], fixtures[j]), expected[i][j] != 0)
          << kinds[i].name << " / " << kinds[j].name;
}

TEST_F(PhysicsWorld, ADeadBodyRestsOnBricksButFallsThroughSlidingStones) {
  Brick(b2Vec2(0.0f, 1.0f));
  Make(kObjectBrick, b2Vec2(2.0f, 1.0f), 0.16f, b2_staticBody,
       MakeFilter(kCategorySlidingStone, kMaskSlidingStone));
  TestBox* onBrick = Character(b2Vec2(0.0f, 0.5f), true);
  TestBox* onStone = Character(b2Vec2(2.0f, 0.5f), true);
  Step(60);
  EXPECT_NEAR(onBrick->GetPosition().y, 1.0f - 0.26f, 0.01f);
  // The stone's underside is at 1 + 0.16 = 1.16, so a centre below 1.5 means the body went right
  // through and did not just sink in.
  EXPECT_GT(onStone->GetPosition().y, 1.5f);
}

TEST_F(PhysicsWorld, TheAreaQueryKeepsExactBoxesOnlyAndStopsAtTen) {
  TestBox* brick = Brick(b2Vec2(0.0f, 0.0f));
  b2Fixture* found[kMaxQueryShapes];
  // A probe 5 cm above the brick lies inside the engine's enlarged box, not the brick's own.
  b2AABB above;
  above.lowerBound.Set(-0.01f, -0.16f - 0.05f - 0.005f);
  above.upperBound.Set(0.01f, -0.16f - 0.05f + 0.005f);
  // The probe covers y from -0.215 to -0.205 while the brick's top is at -0.16. The engine's broad
  // phase alone would report it, so a result of 0 shows that the exact box is compared afterwards.
  EXPECT_EQ(QueryShapes(&mWorld, above, found), 0);
  b2AABB touching;
  // This probe straddles the top edge at -0.16, reaching 5 mm to either side.
  touching.lowerBound.Set(-0.01f, -0.165f);
  touching.upperBound.Set(0.01f, -0.155f);
  ASSERT_EQ(QueryShapes(&mWorld, touching, found), 1);
  EXPECT_EQ(PhysicalObject::FromBody(found[0]->GetBody()), brick);

  // Static bodies don't push each other apart, so all 14 stay in one place and exceed what the
  // array can hold; the query must stop before writing past its end.
  for (int i = 0; i < 14; ++i) Brick(b2Vec2(3.0f, 0.0f));
  b2AABB crowd;
  crowd.lowerBound.Set(2.9f, -0.1f);
  crowd.upperBound.Set(3.1f, 0.1f);
  EXPECT_EQ(QueryShapes(&mWorld, crowd, found), kMaxQueryShapes);
  EXPECT_EQ(QueryShapes(&mWorld, crowd, found, 3), 3);
}

TEST(Damping, ThePerStepFactorStaysTheOldOne) {
  struct Case {
    float damping, oldFactor;
  } cases[] = {{1.5f, 1.0f - 0.02f * 1.5f}, {10.0f, 0.8f}, {0.0f, 1.0f}, {100000.0f, 0.0f}};
  for (const Case& c : cases) {
    b2World world(b2Vec2(0, 0));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Box2D multiplies velocity by 1 / (1 + step * damping), whereas the expected factor is 1 -
    // 0.02 * damping, not below 0. Damping 10 should give 0.8, so the converted value times the
    // step must be 0.25, as 1 / 1.25 = 0.8. At 100000 the linear formula would turn negative,
    // hence the expected 0.
    def.linearDamping = ConvertDamping(c.damping);
    def.angularDamping = ConvertDamping(c.damping);
    def.linearVelocity.Set(1.0f, 0.0f);
    def.angularVelocity = 1.0f;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    body->CreateFixture(&circle, 1.0f);
    world.Step(kPhysicsTimeStep, kVelocityIterations, kPositionIterations);
    EXPECT_NEAR(body->GetLinearVelocity().x, c.oldFactor, 1e-5f) << c.damping;
    EXPECT_NEAR(body->GetAngularVelocity(), c.oldFactor, 1e-5f) << c.damping;
  }
}

TEST(PolygonSkin, OuterBoundariesKeepTheirSize) {
  b2PolygonShape box;
  SetAsSkinnedBox(&box, 0.16f, 0.16f);
  b2AABB aabb;
  // For a polygon this box includes the skin radius, so getting exactly 0.16 means the inner shape
  // was shrunk by the skin.
  box.ComputeAABB(&aabb, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
  EXPECT_NEAR(aabb.lowerBound.x, -0.16f, 1e-6f);
  EXPECT_NEAR(aabb.upperBound.y, 0.16f, 1e-6f);

  // A triangle: points just outside each original edge lie just outside the skin.
  const b2Vec2 triangle[3] = {b2Vec2(0.2f, 0.0f), b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.2f)};
  b2PolygonShape shape;
  ASSERT_TRUE(SetAsSkinnedPolygon(&shape, triangle, 3));
  const float gap = 0.002f;
  // Each point is an edge's midpoint moved outward by gap. For the slanted edge that is (0.1, 0.1)
  // plus gap along the unit normal, whose two parts are 1 / sqrt(2) = 0.7071.
  const b2Vec2 outside[3] = {b2Vec2(0.1f, -gap), b2Vec2(-gap, 0.1f),
                             b2Vec2(0.1f + gap * 0.70710678f, 0.1f + gap * 0.70710678f)};
  for (const b2Vec2& p : outside) {
    b2CircleShape point;
    point.m_radius = 0.0f;
    b2DistanceInput input;
    input.proxyA.Set(&shape, 0);
    input.proxyB.Set(&point, 0);
    input.transformA.SetIdentity();
    input.transformB.Set(p, 0.0f);
    // Subtracts the radii of both shapes, so the distance is measured from the skin. Otherwise it
    // would run from the shrunken inner polygon and come out larger than gap.
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so the count must be zero on a first call.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    EXPECT_NEAR(output.distance, gap, 2e-4f) << p.x << "," << p.y;
  }
  // Points on one line enclose no area, so no polygon can be made and the function must report
  // failure.
  const b2Vec2 line[3] = {b2Vec2(0, 0), b2Vec2(1, 0), b2Vec2(2, 0)};
  EXPECT_FALSE(SetAsSkinnedPolygon(&shape, line, 3));
}

TEST(SleepingBodies, KeepSleepingWhenTheirVelocityIsSet) {
  b2World world(b2Vec2(0, 0));
  b2BodyDef def;
  def.type = b2_dynamicBody;
  b2Body* body = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = 0.1f;
  body->CreateFixture(&circle, 1.0f);
  body->SetAwake(false);
  // Box2D's own setter wakes a sleeping body when given a non-zero velocity; this helper has to
  // leave it asleep.
  SetLinearVelocityIfAwake(body, b2Vec2(1.0f, 0.0f));
  EXPECT_FALSE(body->IsAwake());
  body->SetAwake(true);
  SetLinearVelocityIfAwake(body, b2Vec2(1.0f, 0.0f));
  EXPECT_FLOAT_EQ(body->GetLinearVelocity().x, 1.0f);
}

TEST_F(PhysicsWorld, ObjectsRegisterInOrderAndKeepSavedValuesWithoutABody) {
  PhysicalObjectManager* manager = PhysicalObjectManager::Instance();
  // The manager is shared by the whole process, so positions and counts are taken relative to what
  // is already registered.
  size_t before = manager->GetObjects().size();
  TestBox* a = Brick(b2Vec2(1.0f, 2.0f));
  TestBox* b = Character(b2Vec2(3.0f, 4.0f));
  ASSERT_EQ(manager->GetObjects().size(), before + 2);
  EXPECT_EQ(manager->GetObjects()[before], a);
  EXPECT_EQ(manager->GetObjects()[before + 1], b);
  EXPECT_EQ(PhysicalObject::FromBody(b->GetBody()), b);
  b->GetBody()->SetTransform(b2Vec2(3.0f, 4.0f), 0.5f);
  b->DestroyBody();
  EXPECT_FLOAT_EQ(b->GetPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(b->GetAngle(), 0.5f);
  Destroy(a);
  ASSERT_EQ(manager->GetObjects().size(), before + 1);
  // Removal closes the gap and keeps the order: the later object moves down to the freed index.
  EXPECT_EQ(manager->GetObjects()[before], b);
  manager->RemovePhysicalObject(a);  // no longer listed: nothing happens
  EXPECT_EQ(manager->GetObjects().size(), before + 1);
}
