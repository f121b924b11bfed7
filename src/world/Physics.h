#pragma once
// Physics conventions shared by every body of a match: scale, collision filters, damping,
// polygon size and the area query.
#include <box2d/box2d.h>

#include <cstdint>

constexpr float kPhysicalWorldScale = 100.0f;  // pixels per metre
constexpr float kGridCellSize = 0.32f;         // m, one 32-pixel cell

// Collision filters: two shapes collide when each one's mask holds a bit of the other's
// category (group index 0 everywhere). Characters never collide with each other; dead bodies
// rest on ordinary bricks only.
constexpr uint16_t kCategoryBrick = 0x0003, kMaskBrick = 0x000F;
constexpr uint16_t kCategorySlidingStone = 0x0002, kMaskSlidingStone = 0x000F;
constexpr uint16_t kCategoryCharacter = 0x0004;
constexpr uint16_t kMaskLivingCharacter = 0x000B;
constexpr uint16_t kMaskDeadCharacter = 0x0001;
constexpr uint16_t kCategoryBullet = 0x0008;
constexpr uint16_t kMaskBulletBricksAndCharacters = 0x0007;
constexpr uint16_t kMaskBulletBricks = 0x0003;
constexpr uint16_t kMaskBulletCharacters = 0x0004;  // sensors that look for characters
constexpr uint16_t kCategoryWeaponBox = 24, kMaskWeaponBox = 19;  // boxes and their tables

b2Filter MakeFilter(uint16_t category, uint16_t mask);

// The step over which damping is matched (the match's physics step).
constexpr float kPhysicsStepForDamping = 0.02f;

// The damping to give the engine so that a body loses per 0.02 s step what it lost with the
// old rule, velocity times clamp(1 - step x damping, 0, 1): the engine now multiplies by
// 1 / (1 + step x damping).
float ConvertDamping(float damping);

// Every polygon carries a skin of b2_polygonRadius around it. These make polygons whose outer
// boundary, skin included, has the given size, so stacked bricks and sliding stones fit
// between their neighbours. Half sizes too small for the skin keep half their size as core.
void SetAsSkinnedBox(b2PolygonShape* shape, float halfWidth, float halfHeight);
void SetAsSkinnedBox(b2PolygonShape* shape, float halfWidth, float halfHeight,
                     const b2Vec2& center, float angle);
// A convex polygon (vertices in any order) whose edges are moved inwards by the skin.
// False when the vertices make no polygon.
bool SetAsSkinnedPolygon(b2PolygonShape* shape, const b2Vec2* vertices, int count);

// The area query: up to maxCount fixtures whose own bounding box overlaps the box, in the
// engine's order. The engine's broad phase answers with enlarged boxes; only fixtures whose
// exact box overlaps are kept, so a probe just above a brick does not find it.
constexpr int kMaxQueryShapes = 10;
int QueryShapes(b2World* world, const b2AABB& box, b2Fixture** fixtures,
                int maxCount = kMaxQueryShapes);

// Sets the velocity only on a body that is awake: setting it used to leave a sleeping body
// asleep, while the engine now wakes it.
void SetLinearVelocityIfAwake(b2Body* body, const b2Vec2& velocity);
