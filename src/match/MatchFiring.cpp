// Projectiles: whether the current character may fire, making and registering projectiles with
// the camera following them, the cannon's recoil, stepping every projectile once per physics
// step with its trail, and the weapon boxes of arcade matches.
#include <algorithm>
#include <cmath>

#include "engine/JParticleEffect.h"
#include "engine/JParticleSystem.h"
#include "match/GameStatePrototype.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletFactory.h"
#include "weapons/BulletWeaponBox.h"
#include "world/GameSave.h"
#include "world/Physics.h"

namespace {

// Projectiles above this line (y grows downward) still wait to be fetched in an arcade match.
constexpr float kWaitingBoxLine = 6.08f;  // m

// A projectile that a turn waits for: not a weapon box nor its table, and still moving.
bool IsActive(BulletBase* bullet) { return bullet->GetBulletType() < kBulletWeaponBoxTable && !bullet->IsStable(); }

}  // namespace

// ---- May fire ----

bool GameStatePrototype::CouldFire() {
  Character* current = GetCurrentCharacter();
  Player* side = CurrentPlayer();
  if (mWalkHeld || !current || !side) return false;
  const bool quiet = !FirstActiveBullet() && !current->IsFiring();
  if (side->GetType() == kPlayerRemote) return quiet;
  if (!current->CouldFire(false) || !quiet) return false;
  if (IsArcadeGame() && side->GetType() == kPlayerLocal) return true;
  // Elsewhere a shot needs somebody left to hit.
  Player* other = mPlayground.GetPlayer(mCurrentPlayerIndex == 0 ? 1 : 0);
  return other && other->HasSurvivor();
}

// ---- Making projectiles ----

void GameStatePrototype::GenerateBullet(BulletType bulletType, const AimInfo& aimInfo) {
  if (!mPlayground.mBulletFactory) return;
  mPlayground.mBulletFactory->GenerateBullet(bulletType, aimInfo);
  mCamera.SetFollowTargetType(kCameraFollowBullet);
  if (bulletType != kBulletCannon) return;
  // The cannon pushes its firer back along the ground.
  Character* current = GetCurrentCharacter();
  if (!current || !current->GetBody()) return;
  const float recoil = -aimInfo.power * std::cos(aimInfo.angle) * GetParameter()->mBulletCannonRecoil;
  if (recoil != 0.0f) current->GetBody()->ApplyLinearImpulse(b2Vec2(recoil, 0.0f), current->GetPosition(), true);
}

void GameStatePrototype::AddBullet(BulletBase* bullet) {
  if (bullet) mBullets.push_back(bullet);
}

// ---- One physics step of the projectiles ----

void GameStatePrototype::UpdateBullets(float dt) {
  // Projectiles made during the step wait for the next one.
  const std::vector<BulletBase*> snapshot = mBullets;
  std::vector<BulletBase*> waiting;  // grenades waiting for the peer's explosion point
  bool exploded = false;
  for (BulletBase* bullet : snapshot) {
    bullet->Update(dt);
    if (bullet->GetBulletType() == kBulletCannon) MoveTrail(mSmokeEffect.get(), bullet);
    if (bullet->GetBulletType() == kBulletGun) MoveTrail(mGunTrailEffect.get(), bullet);
    if (!bullet->ShouldExplode()) continue;
    if (bullet->GetBulletType() == kBulletGrenade) {
      if (mWaitRemoteExplode && !mSyncExplodePending) {
        waiting.push_back(bullet);
        continue;
      }
      mWaitRemoteExplode = false;
    }
    ExplodeBullet(bullet);
    exploded = true;
  }
  if (!exploded) return;
  // Every projectile that finished goes only now, so that two exploding in one step both explode.
  std::vector<BulletBase*> kept;
  for (BulletBase* bullet : mBullets) {
    const bool stays = !bullet->ShouldExplode() || std::find(waiting.begin(), waiting.end(), bullet) != waiting.end();
    if (stays)
      kept.push_back(bullet);
    else
      delete bullet;
  }
  mBullets.swap(kept);
}

void GameStatePrototype::MoveTrail(JParticleEffect* effect, BulletBase* bullet) {
  if (!effect) return;
  const b2Vec2 p = bullet->GetPosition();
  effect->SetPosition(p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale);
  if (!effect->mParticleSystem) JParticleSystem::GetInstance()->StartEffect(effect);
}

void GameStatePrototype::ExplodeBullet(BulletBase* bullet) {
  const BulletType type = bullet->GetBulletType();
  if (type == kBulletCannon && mSmokeEffect) mSmokeEffect->Stop();
  if (type == kBulletGun && mGunTrailEffect) mGunTrailEffect->Stop();
  if (type == kBulletGrenade && mGrenadeSmokeEffect) {
    const b2Vec2 p = bullet->GetPosition();
    mGrenadeSmokeEffect->SetPosition(p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale);
    JParticleSystem::GetInstance()->StartEffect(mGrenadeSmokeEffect.get());
  }
  bullet->Explode();
}

BulletBase* GameStatePrototype::FirstActiveBullet() const {
  for (BulletBase* bullet : mBullets)
    if (IsActive(bullet)) return bullet;
  return nullptr;
}

// ---- Exchange ----

void GameStatePrototype::MoveCurrentCharacterTo(float x, float y) {
  Character* current = GetCurrentCharacter();
  if (!current || !current->GetBody()) return;
  current->GetBody()->SetTransform(b2Vec2(x, y), 0.0f);
  Home();
}

// ---- Weapon boxes ----

bool GameStatePrototype::NeedToGetWeaponBox(WeaponType weaponType) {
  if (!IsValidWeaponType(weaponType)) return false;
  const BulletType box = BulletWeaponBox::BoxOfWeapon(weaponType);
  return std::any_of(mBullets.begin(), mBullets.end(), [box](BulletBase* b) { return b->GetBulletType() == box; });
}

bool GameStatePrototype::HasUnstableWeaponBox() const {
  return std::any_of(mBullets.begin(), mBullets.end(),
                     [](BulletBase* b) { return IsWeaponBoxBullet(b->GetBulletType()) && !b->IsStable(); });
}

bool GameStatePrototype::HasWaitingWeaponBox() const {
  return std::any_of(mBullets.begin(), mBullets.end(), [](BulletBase* b) {
    return IsWeaponBoxBullet(b->GetBulletType()) && b->GetPosition().y < kWaitingBoxLine;
  });
}

// A box carried away is gone for good: the saved match keeps it as destroyed, so that a
// continued match does not bring it back.
void GameStatePrototype::RecordGoneWeaponBox(BulletBase* box) {
  BulletData gone = SavedBulletOf(box);
  gone.destroyed = true;
  GameSave::Instance()->AddBullet(gone);
}

void GameStatePrototype::CheckWeaponStatus() {
  Player* side = CurrentPlayer();
  Character* current = GetCurrentCharacter();
  if (!side || !side->IsLocalPlayer() || !current) return;
  // A lone arcade character keeps its turn after a shot with the stick, the brick creator or
  // the nail.
  const WeaponType weapon = current->GetWeaponType();
  mArcadeKeepTurn = IsArcadeGame() && !CouldSwitchCharacterForArcadeGame() &&
                    (weapon == kWeaponStick || weapon == kWeaponBrickCreator || weapon == kWeaponNail);
  current->mArcadeKeepTurn = mArcadeKeepTurn;
}

// ---- The grenade's explosion point across the link ----

void GameStatePrototype::GetLastExplodePosition(float& x, float& y) {
  x = mLastExplodeX;
  y = mLastExplodeY;
}

void GameStatePrototype::SetSyncExplode(float x, float y) {
  // A point from the peer that is not a number would poison the physics world.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  mLastExplodeX = x;
  mLastExplodeY = y;
  mSyncExplodePending = true;
}
