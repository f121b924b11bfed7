/*
 * Adapts Box2D to the world's needs: filters, damping, shapes, box queries and velocity changes.
 * The skinned shapes are drawn in by b2_polygonRadius, so that core plus skin has the requested
 * size, except for very small boxes. SetAsSkinnedPolygon leaves the caller's shape untouched when
 * it returns false.
 */
#include "world/Physics.h"

#include <algorithm>

b2Filter MakeFilter(uint16_t category, uint16_t mask) {
  b2Filter filter;
  filter.categoryBits = category;
  filter.maskBits = mask;
  filter.groupIndex = 0;
  return filter;
}

float ConvertDamping(float damping) {
  if (damping <= 0.0f) return 0.0f;
  const float loss = kPhysicsStepForDamping * damping;
  if (loss >= 1.0f) return 1.0e9f;  // the old rule stopped the body in one step
  // Box2D divides velocity by 1 + step x damping, and this value turns that into a factor of 1 -
  // loss. For a loss of 0.25 it divides by 1 + 0.25 / 0.75 = 1.333, leaving 0.75.
  return damping / (1.0f - loss);
}

namespace {

float SkinnedHalf(float half) {
  // Halving small extents keeps the core above zero; at exactly two radii both branches give one
  // radius.
  return half > 2.0f * b2_polygonRadius ? half - b2_polygonRadius : 0.5f * half;
}

}  // namespace

void SetAsSkinnedBox(b2PolygonShape* shape, float halfWidth, float halfHeight) {
  shape->SetAsBox(SkinnedHalf(halfWidth), SkinnedHalf(halfHeight));
}

void SetAsSkinnedBox(b2PolygonShape* shape, float halfWidth, float halfHeight,
                     const b2Vec2& center, float angle) {
  shape->SetAsBox(SkinnedHalf(halfWidth), SkinnedHalf(halfHeight), center, angle);
}

namespace {

// Whether the points span an area: the engine would otherwise fall back to a unit box.
bool SpansArea(const b2Vec2* points, int count) {
  const float minimum = b2_linearSlop * b2_linearSlop;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      for (int k = j + 1; k < count; ++k)
        if (b2Abs(b2Cross(points[j] - points[i], points[k] - points[i])) > minimum) return true;
  return false;
}

}  // namespace

bool SetAsSkinnedPolygon(b2PolygonShape* shape, const b2Vec2* vertices, int count) {
  if (count < 3 || count > b2_maxPolygonVertices || !SpansArea(vertices, count)) return false;
  b2PolygonShape hull;
  hull.Set(vertices, count);
  // Each corner moves along the bisector of its two edges' normals so that both edges move in
  // by the skin.
  b2Vec2 inset[b2_maxPolygonVertices];
  const int n = hull.m_count;
  for (int i = 0; i < n; ++i) {
    const b2Vec2& before = hull.m_normals[(i + n - 1) % n];
    const b2Vec2& after = hull.m_normals[i];
    float d = 1.0f + b2Dot(before, after);
    if (d < 1.0e-3f) return false;  // a needle corner
    // The shift has length b2_polygonRadius along each of the two normals. At a right angle the
    // dot product is 0, so d is 1 and the corner moves by one radius along both.
    inset[i] = hull.m_vertices[i] - (b2_polygonRadius / d) * (before + after);
  }
  // A thin shape can collapse once its edges move in.
  if (!SpansArea(inset, n)) return false;
  shape->Set(inset, n);
  return true;
}

namespace {

class ExactBoxQuery : public b2QueryCallback {
 public:
  ExactBoxQuery(const b2AABB& box, b2Fixture** fixtures, int maxCount)
      : mBox(box), mFixtures(fixtures), mMax(maxCount) {}
  bool ReportFixture(b2Fixture* fixture) override {
    bool overlaps = false;
    // The tree stores enlarged boxes and also reports near misses, so the fixture's own tight
    // boxes decide.
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount() && !overlaps; ++child)
      overlaps = b2TestOverlap(fixture->GetAABB(child), mBox);
    if (overlaps) mFixtures[mCount++] = fixture;
    return mCount < mMax;
  }
  int mCount = 0;

 private:
  b2AABB mBox;
  b2Fixture** mFixtures;
  int mMax;
};

}  // namespace

int QueryShapes(b2World* world, const b2AABB& box, b2Fixture** fixtures, int maxCount) {
  // ReportFixture writes before it checks the limit, so a capacity of zero must stop here.
  if (maxCount <= 0) return 0;
  ExactBoxQuery query(box, fixtures, maxCount);
  world->QueryAABB(&query, box);
  return query.mCount;
}

void SetLinearVelocityIfAwake(b2Body* body, const b2Vec2& velocity) {
  // Setting a non-zero velocity would wake a sleeping body.
  if (body->IsAwake()) body->SetLinearVelocity(velocity);
}
