/*
 * Ties each box type to its weapon and picture, and runs a box through falling, lying and being
 * carried. mLanded and mPicked mark these phases and are not taken back once set. Lying boxes are
 * centred on their table and offered for pick-up; from the pick-up on, Carry moves the box with
 * its carrier, counts the updates and finally raises mShouldExplode. The recorder is shared by all
 * boxes and is told of that end just before it.
 */
#include "weapons/BulletWeaponBox.h"

#include <cmath>
#include <utility>

#include "app/BaseGameState.h"
#include "weapons/BulletDriven.h"
#include "weapons/BulletWeaponBoxTable.h"
#include "world/WeaponInfo.h"
#include "world/Character.h"
#include "world/CharacterRenderer.h"
#include "world/GameSound.h"
#include "world/Physics.h"

namespace {

// Half sizes in metres: the box is 0.24 wide and 0.30 high.
constexpr float kHalfWidth = 0.12f, kHalfHeight = 0.15f;
constexpr float kCarryHeight = 0.45f;      // m above the carrier's centre
constexpr float kTableAlignment = 0.01f;   // m off the table's middle before it snaps

struct BoxDefine {
  WeaponType weapon;
  const char* picture;
};

// Boxes 20 to 33.
const BoxDefine kBoxes[kBulletWeaponBox33 - kBulletWeaponBox20 + 1] = {
    {kWeaponGrenade, "brakmolen_playscreen_bullet_weaponboxgrenade.png"},
    {kWeaponStick, "brakmolen_playscreen_bullet_weaponboxstick.png"},
    {kWeaponCannon, "brakmolen_playscreen_bullet_weaponboxcannon.png"},
    {kWeaponGun, "brakmolen_playscreen_bullet_weaponboxgun.png"},
    {kWeaponBrickCreator, "brakmolen_playscreen_bullet_weaponboxbrickcreator.png"},
    {kWeaponPricklyBall, "brakmolen_playscreen_bullet_weaponboxpricklyball.png"},
    {kWeaponBanana, "brakmolen_playscreen_bullet_weaponboxbanana.png"},
    {kWeaponNail, "brakmolen_playscreen_bullet_weaponboxnail.png"},
    {kWeaponWorm, "brakmolen_playscreen_bullet_weaponboxworm.png"},
    {kWeaponExchange, "brakmolen_playscreen_bullet_weaponboxexchange.png"},
    {kWeaponHadouken, "brakmolen_playscreen_bullet_weaponboxhadouken.png"},
    {kWeaponShoryuken, "brakmolen_playscreen_bullet_weaponboxshoryuken.png"},
    {kWeaponBloodSucker, "brakmolen_playscreen_bullet_weaponboxbloodsucker.png"},
    {kWeaponFood, "brakmolen_playscreen_bullet_weaponboxbanana.png"},  // food has the banana's box
};

// The type's distance from box 20 is the table index, so the rows must stay in enum order: box 22
// is row 2. Types outside the range give null, which the callers turn into their own fallback.
const BoxDefine* BoxOf(BulletType type) {
  if (type < kBulletWeaponBox20 || type > kBulletWeaponBox33) return nullptr;
  return &kBoxes[type - kBulletWeaponBox20];
}

// A static inside a function is built on first use, so the recorder can be set from other static
// initialisers as well.
BulletWeaponBox::GoneRecorder& Recorder() {
  static BulletWeaponBox::GoneRecorder recorder;
  return recorder;
}

}  // namespace

BulletWeaponBox::BulletWeaponBox(BaseGameState* gameState, b2World* world, Character* firer,
                                 const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

WeaponType BulletWeaponBox::WeaponOfBox(BulletType boxType) {
  const BoxDefine* box = BoxOf(boxType);
  return box ? box->weapon : static_cast<WeaponType>(-1);
}

// Compares weapons, not pictures, so food and banana find their own boxes though they look alike.
// A weapon without a box gets box 22, the cannon's.
BulletType BulletWeaponBox::BoxOfWeapon(WeaponType weapon) {
  for (int i = 0; i <= kBulletWeaponBox33 - kBulletWeaponBox20; ++i)
    if (kBoxes[i].weapon == weapon) return static_cast<BulletType>(kBulletWeaponBox20 + i);
  return kBulletWeaponBox22;
}

const char* BulletWeaponBox::PictureOfBox(BulletType boxType) {
  const BoxDefine* box = BoxOf(boxType);
  return box ? box->picture : nullptr;
}

// Hands back the previous recorder, so a caller can put it back afterwards. An empty one switches
// the report off.
BulletWeaponBox::GoneRecorder BulletWeaponBox::SetGoneRecorder(GoneRecorder recorder) {
  GoneRecorder old = std::move(Recorder());
  Recorder() = std::move(recorder);
  return old;
}

void BulletWeaponBox::Makeb2Body() {
  MakeBody();
  b2Vec2 block[4];
  BoxVertices(kHalfWidth, kHalfHeight, b2Vec2(0.0f, 0.0f), block);
  // Two shapes of the same size: the solid one carries the mass and rests on things, the sensor
  // notices characters without blocking them.
  AddPolygon(block, 4, kBlockRestitution, kBlockFriction, kBlockDensity, kCategoryWeaponBox, kMaskWeaponBox);
  AddPolygon(block, 4, 0.0f, 0.0f, 0.0f, kCategoryBullet, kMaskBulletCharacters, true);
}

void BulletWeaponBox::SetupQuad() {
  if (const char* picture = PictureOfBox(mBulletInfo.bulletType)) SetupQuadNamed(picture);
}

void BulletWeaponBox::SetPosAndVelocity(float pX, float pY, float /*unused1*/, float /*unused2*/) {
  if (mBody) mBody->SetTransform(b2Vec2(pX, pY), 0.0f);
}

// Only carrying makes a box unsettled; a falling box is not waited for (boxes never hold up a
// turn either way).
bool BulletWeaponBox::IsStable() { return !mPicked; }

void BulletWeaponBox::UpdateBullet(float /*dt*/) {
  if (mShouldExplode) return;
  // A box without a body counts as landed too, since it has nothing left to wait for.
  if (!mLanded && (!mBody || !mBody->IsAwake())) mLanded = true;
  // Centring comes before the pick-up test, and a box picked here is already lifted by Carry in
  // the same update.
  if (mLanded && !mPicked) {
    AlignOnTable();
    CheckPickUp();
  }
  if (mPicked) Carry();
}

void BulletWeaponBox::AlignOnTable() {
  if (!mBody) return;
  for (const auto& entry : mContactingObjects) {
    PhysicalObject* object = entry.first;
    // Both tests are needed before the box is moved: the first makes the cast valid, the second
    // passes over other projectiles.
    if (object->GetObjectType() != kObjectBullet) continue;
    BulletBase* table = static_cast<BulletBase*>(object);
    if (table->GetBulletType() != kBulletWeaponBoxTable) continue;
    const b2Vec2 p = mBody->GetPosition();
    const float tableX = table->GetPosition().x;
    // The tolerance spares a box that is already centred a new transform in each update: 0.005 m
    // off is left alone, 0.02 m off is moved. Height is kept; the angle is set upright.
    if (std::fabs(p.x - tableX) > kTableAlignment) mBody->SetTransform(b2Vec2(tableX, p.y), 0.0f);
  }
}

void BulletWeaponBox::CheckPickUp() {
  // Takes the first match from the back and returns, so a box has one carrier and the match is
  // stopped once.
  for (auto it = mNewContactingCharacters.rbegin(); it != mNewContactingCharacters.rend(); ++it) {
    Character* character = it->first;
    if (!character->IsLive() || !character->IsOfSide(kPlayerLocal)) continue;
    mPicked = true;
    mCarrier = character;
    if (mGameState) {
      mGameState->Stop(true);
      if (mGameState->mCharacterRenderer) mGameState->mCharacterRenderer->StartAnim(character, kAnimTakeBox);
    }
    PlayGameSound(kSoundWeaponBoxPickUp);
    return;
  }
}

void BulletWeaponBox::Carry() {
  // Counts before testing: 119 updates carry the box and the 120th ends it. The count also runs on
  // when body or carrier is missing, so a picked box still comes to its end.
  if (++mCarryTicks >= kCarryTicks) {
    mShouldExplode = true;
    // Called while the box still exists, so the recorder can read it through the pointer.
    if (Recorder()) Recorder()(this);
    return;
  }
  if (!mBody || !mCarrier) return;
  const b2Vec2 p = mCarrier->GetPosition();
  // Less y is higher up, so the subtraction puts the box above the carrier's centre.
  mBody->SetTransform(b2Vec2(p.x, p.y - kCarryHeight), 0.0f);
  // Without this, gravity would build up speed between the updates and pull the box away from its
  // place.
  mBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}
