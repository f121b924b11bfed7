/*
 * Runs a coin from its release to its end. UpdateBullet first waits for the body to fall asleep,
 * then looks in each update for a character to pay. Pick-up and crushing do not remove the coin
 * themselves: both just raise mShouldExplode. The flash is a separate cycle that draws a new
 * random pause after each run of the animation. Size, picture and shapes come from one table row
 * per coin kind.
 */
#include "weapons/BulletTreasure.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "app/GameResourceManager.h"
#include "app/Random.h"
#include "engine/JSprite.h"
#include "world/Brick.h"
#include "world/Character.h"
#include "world/GameSound.h"
#include "world/Player.h"
#include "world/Physics.h"

namespace {

struct CoinDefine {
  const char* picture;
  float frameWidth;  // pixels
  // Corners in metres around the body's centre, in order round the outline.
  b2Vec2 hexagon[6];
  float sensorRadius;
};

const CoinDefine kCoins[4] = {
    {"coin01.png", 10.0f,
     {{-0.05f, 0.01f}, {-0.04f, -0.05f}, {0.01f, -0.06f}, {0.06f, 0.01f}, {0.05f, 0.05f}, {-0.03f, 0.05f}},
     0.04f},
    {"coin02.png", 12.0f,
     {{0.01f, -0.07f}, {0.06f, -0.04f}, {0.06f, 0.02f}, {0.01f, 0.06f}, {-0.04f, 0.06f}, {-0.05f, -0.02f}},
     0.06f},
    {"coin03.png", 16.0f,
     {{0.01f, -0.08f}, {0.06f, -0.06f}, {0.08f, 0.04f}, {0.01f, 0.08f}, {-0.07f, 0.04f}, {-0.08f, 0.01f}},
     0.08f},
    {"coin04.png", 15.0f,
     {{0.01f, -0.07f}, {0.07f, -0.02f}, {0.08f, 0.05f}, {-0.03f, 0.07f}, {-0.07f, 0.02f}, {-0.06f, -0.04f}},
     0.08f},
};

constexpr float kFrameDuration = 0.1f;    // s
constexpr float kCrushingSpeed = 0.1f;    // |vx| + |vy| of a sliding stone, m/s
constexpr int kFlashPauseMin = 240;       // updates
constexpr int kFlashPauseRange = 180;

// The four kinds must be consecutive in the enum and in table order: the third kind gives index 2.
// Another type gets the first coin's row, so the result is a valid reference.
const CoinDefine& CoinOf(BulletType type) {
  int index = static_cast<int>(type) - static_cast<int>(kBulletTreasure01);
  if (index < 0 || index > 3) index = 0;
  return kCoins[index];
}

}  // namespace

BulletTreasure::BulletTreasure(BaseGameState* gameState, b2World* world, Character* firer,
                               const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo), mNextFlashTicks(DrawNextFlashTicks()) {}

BulletTreasure::~BulletTreasure() {}

// Maps the draw linearly onto the pause: r = 0 gives 240 updates, 0.5 gives 330 and 1 gives 420.
// Coins released together thus do not flash in step.
int BulletTreasure::DrawNextFlashTicks() {
  const double r = Random::Instance()->Next() / 32767.0;
  return static_cast<int>(r * kFlashPauseRange + kFlashPauseMin);
}

int BulletTreasure::GetValue(BulletType type) {
  Parameter* parameter = BaseGameState::GetParameter();
  switch (type) {
    case kBulletTreasure01: return static_cast<int>(parameter->mBulletTreasure01Value);
    case kBulletTreasure02: return static_cast<int>(parameter->mBulletTreasure02Value);
    case kBulletTreasure03: return static_cast<int>(parameter->mBulletTreasure03Value);
    case kBulletTreasure04: return static_cast<int>(parameter->mBulletTreasure04Value);
    default: return 0;
  }
}

void BulletTreasure::Makeb2Body() {
  Parameter* parameter = BaseGameState::GetParameter();
  const CoinDefine& coin = CoinOf(mBulletInfo.bulletType);
  MakeBody();
  // The solid shape meets bricks and gives the coin its mass and bounce. Characters are left to
  // the sensor below, so they are noticed without being pushed or stopped.
  AddPolygon(coin.hexagon, 6, parameter->mBulletTreasureRestitution, parameter->mBulletTreasureFriction,
             parameter->mBulletTreasureDensity, kCategoryBullet, kMaskBulletBricks);
  AddCircle(coin.sensorRadius, b2Vec2(0.0f, 0.0f), 0.0f, 0.0f, 0.0f, kCategoryBullet, kMaskBulletCharacters,
            true);
}

void BulletTreasure::SetupQuad() {
  const CoinDefine& coin = CoinOf(mBulletInfo.bulletType);
  mSprite.reset(new JSprite());
  GameResourceManager::Instance()->AddFrameForSprite(mSprite.get(), coin.picture, coin.frameWidth, kFrameDuration);
  mSprite->SetAnimationType(kAnimRewind);
  mSprite->StartAnimation();
}

void BulletTreasure::UpdateBullet(float dt) {
  if (!mShouldExplode) {
    // The update that finds the body asleep just sets the flag; pick-up starts with the next one.
    // The flag stays set even if a push wakes the coin later.
    if (mSettled)
      CheckPickUp();
    else if (mBody && !mBody->IsAwake())
      mSettled = true;
  }
  // Checked in flight too, not just when settled.
  if (IsCrushed()) mShouldExplode = true;
  UpdateFlash(dt);
}

void BulletTreasure::CheckPickUp() {
  // Walks from the back and stops at the first living character, so the value is paid once even
  // when several touch the coin together.
  for (auto it = mNewContactingCharacters.rbegin(); it != mNewContactingCharacters.rend(); ++it) {
    Character* character = it->first;
    if (!character->IsLive()) continue;
    Player* side = dynamic_cast<Player*>(character->GetOwnerSide());
    // A side that is no Player, or is the trainee, gets no money, but the coin is used up all the
    // same.
    if (side && side->GetType() != kPlayerTrainee)
      side->SetMoney(side->GetMoney() + GetValue(mBulletInfo.bulletType));
    mShouldExplode = true;
    return;
  }
}

bool BulletTreasure::IsCrushed() {
  const float y = GetPosition().y;
  for (const auto& entry : mContactingObjects) {
    PhysicalObject* object = entry.first;
    // The object type has to be known before the cast to Brick.
    if (object->GetObjectType() != kObjectBrick) continue;
    Brick* stone = static_cast<Brick*>(object);
    b2Body* body = stone->GetBody();
    // y grows downward, so a stone with a smaller y lies above the coin. Stones beside or below it
    // do not crush it.
    if (stone->GetType() != kBrickSliding || !body || stone->GetPosition().y >= y) continue;
    const b2Vec2 v = body->GetLinearVelocity();
    // The sum stands in for the speed: 0.06 across and 0.05 down make 0.11 and crush, while a
    // stone at rest on the coin does not.
    if (std::fabs(v.x) + std::fabs(v.y) > kCrushingSpeed) return true;
  }
  return false;
}

void BulletTreasure::UpdateFlash(float dt) {
  if (!mSprite) return;
  // The idle count is held at 0 while the animation runs, so the pause is measured from its end.
  // With a pause of 240, the 241st idle update starts the next flash.
  if (mSprite->IsAnimating() && mSprite->GetAnimationType() != kAnimFrozen) {
    mSprite->Update(dt);
    mIdleTicks = 0;
  } else if (++mIdleTicks > mNextFlashTicks) {
    mSprite->StartAnimation();
    mNextFlashTicks = DrawNextFlashTicks();
  }
}

void BulletTreasure::Explode() {
  // A coin that left the playground ends silently; a crushed one makes the same sound as a
  // collected one.
  if (!mOutOfBoundary) PlayGameSound(kSoundTreasurePickUp);
}

void BulletTreasure::Render(JRenderer* /*renderer*/) {
  if (!mBody || !mSprite) return;
  const b2Vec2 p = mBody->GetPosition();
  mSprite->Render(p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale, -mBody->GetAngle(), 1.0f, 1.0f);
}
