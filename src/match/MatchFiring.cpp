// Projectiles: whether the current character may fire and the start of its shot, making and
// registering projectiles with the camera following them, the cannon's recoil, stepping every
// projectile once per physics step with its trail, the blast of grenades and cannon balls,
// broken bricks and the coins they release, the brick creator and the exchange, and the weapon
// boxes of arcade matches.
#include <algorithm>
#include <cmath>

#include "engine/JParticleEffect.h"
#include "engine/JParticleSystem.h"
#include "match/GameStatePrototype.h"
#include "net/ActionBase.h"
#include "weapons/Blast.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletFactory.h"
#include "weapons/BulletWeaponBox.h"
#include "world/EffectRenderer.h"
#include "world/GameSave.h"
#include "world/GameSound.h"
#include "world/Physics.h"
#include "world/TreasureManager.h"

namespace {

// Projectiles above this line (y grows downward) still wait to be fetched in an arcade match.
constexpr float kWaitingBoxLine = 6.08f;  // m
constexpr int kSoundExplode = 0;           // "brakmolen_playscreen_explode.wav"
constexpr int kBlastHintStep = 4;
constexpr int kTreasureHintStep = 6;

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

// ---- Firing ----

void GameStatePrototype::Fire() {
  Character* current = GetCurrentCharacter();
  if (!current || FirstActiveBullet() || !CouldFire()) return;
  mHomeTimer = 0.0f;  // the camera stays with the shot
  current->Fire();
  // The peer repeats the shot; the side that fires a grenade also decides where it explodes.
  if (current->GetWeaponType() == kWeaponGrenade) SendToPeer(kActionSetRemoteFire);
  SendToPeer(kActionFire);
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
  if (exploded) DeleteExplodedBullets(waiting);
  RemoveBrokenBricks();
  if (exploded && IsArcadeGame())
    for (const auto& brick : mPlayground.mBricks) brick->WakeUpMovableBrick();
}

// Every projectile that finished goes only after the loop, so that two exploding in one step
// both explode; a grenade waiting for the peer's explosion point stays.
void GameStatePrototype::DeleteExplodedBullets(const std::vector<BulletBase*>& waiting) {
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

// ---- The blast ----

void GameStatePrototype::AddBulletExplode(float x, float y, BulletBase* bullet) {
  if (!bullet) return;
  if (bullet->GetBulletType() == kBulletGrenade) SyncGrenadeExplosion(bullet, x, y);
  std::vector<Character*> characters;
  for (const auto& side : mPlayground.mPlayers) side->CollectAllLiveCharacters(characters);
  const bool reachedSecondLook = ExplodeOnCharacters(bullet, characters);
  if (reachedSecondLook && !mBlastHintShown && mTutorialStep == 0) {
    mBlastHintShown = true;
    StartHint(kBlastHintStep, "tutorial_t09.png");
  }
  std::vector<Brick*> bricks;
  for (const auto& brick : mPlayground.mBricks) bricks.push_back(brick.get());
  ExplodeOnBricks(bullet, bricks);
  RemoveBrokenBricks();
  PlayEffectAnim(kEffectExplosion, x * kPhysicalWorldScale, y * kPhysicalWorldScale);
  PlayGameSound(kSoundExplode);
}

// The firing side's grenade tells the peer where it went off; the peer's grenade goes off at
// that point, whatever its own flight did.
void GameStatePrototype::SyncGrenadeExplosion(BulletBase* grenade, float& x, float& y) {
  if (!mSyncExplodePending) {
    mLastExplodeX = x;
    mLastExplodeY = y;
    SendToPeer(kActionSetExplodePosition);
    return;
  }
  x = mLastExplodeX;
  y = mLastExplodeY;
  if (b2Body* body = grenade->GetBody()) body->SetTransform(b2Vec2(x, y), 0.0f);
  mWaitRemoteExplode = false;
  mSyncExplodePending = false;
}

// ---- Broken bricks ----

// In list order: the saved match keeps the cell as destroyed, the brick releases its coins
// (none in training), and it goes.
void GameStatePrototype::RemoveBrokenBricks() {
  auto& bricks = mPlayground.mBricks;
  for (size_t i = 0; i < bricks.size();) {
    Brick* brick = bricks[i].get();
    if (!brick->IsBroken()) {
      ++i;
      continue;
    }
    GameSave::Instance()->AddDestroyedBrick(brick->col(), brick->row());
    if (!IsTrainingGame()) ReleaseTreasures(*brick);
    auto& changing = mPlayground.mNeedUpdateBricks;
    changing.erase(std::remove(changing.begin(), changing.end(), brick), changing.end());
    bricks.erase(bricks.begin() + i);
  }
}

void GameStatePrototype::ReleaseTreasures(Brick& brick) {
  if (!mTreasureManager) return;
  TreasureList treasures;
  mTreasureManager->GetNextTreasuresForBrick(treasures);
  const b2Vec2 at = brick.GetPosition();
  for (const TreasureFireDefine& treasure : treasures) {
    AimInfo aim = treasure.aim;
    aim.shooter = nullptr;
    aim.x = at.x;
    aim.y = at.y;
    GenerateBullet(treasure.bulletType, aim);
  }
  if (!treasures.empty() && !mTreasureHintShown && mTutorialStep == 0) {
    mTreasureHintShown = true;
    StartHint(kTreasureHintStep, "tutorial_t07.png");
  }
}

// ---- Brick creator ----

void GameStatePrototype::RepairBrick(float x, float y, float power) {
  int col = 0, row = 0;
  Brick::PositionToColRow(x, y, col, row);
  if (Brick* brick = mPlayground.FindBrickByColRow(col, row)) {
    brick->AddPower(power);
    return;
  }
  auto made = std::make_unique<Brick>(this, mWorld, col, row, 0, kBrickStonePower1);
  made->CreateBody();
  made->AddPower(power - 1.0f);  // a new brick starts at power 1
  mPlayground.mNeedUpdateBricks.push_back(made.get());
  mPlayground.mBricks.push_back(std::move(made));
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
