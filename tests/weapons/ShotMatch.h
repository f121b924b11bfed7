#pragma once
// The weapon tests' match with the match operations that the driven and instant projectiles and
// the pick-ups call: building and repairing bricks, moving the current character, finding a
// character in a rectangle, and whether a weapon is still locked in its box.
#include "WeaponMatch.h"
#include "weapons/BulletWeaponBox.h"

class ShotMatch : public WeaponMatch {
 public:
  // A shot as a character makes it, with the projectile made from a plain aim record.
  BulletBase* Generate(BulletType type, const AimInfo& aim) { return mFactory.GenerateBullet(type, aim); }
  // The aim record of a character that shoots without aiming (stick, hadouken, shoryuken...).
  static AimInfo AimOf(Character* shooter, bool facingLeft = false) {
    AimInfo aim;
    aim.shooter = shooter;
    aim.x = shooter->GetPosition().x;
    aim.y = shooter->GetPosition().y;
    aim.facingLeft = facingLeft;
    return aim;
  }

  // As the match does: the brick of the cell gains the power; an empty cell gets a new brick
  // of type 0, which then gains the power less the one it starts with.
  void RepairBrick(float x, float y, float power) override {
    Record("RepairBrick");
    int col, row;
    Brick::PositionToColRow(x, y, col, row);
    Brick* brick = GetBrickAt(col, row);
    if (brick && !brick->IsBroken())
      brick->AddPower(power);
    else
      AddBrick(col, row, kBrickStonePower1)->AddPower(power - 1.0f);
  }
  void MoveCurrentCharacterTo(float x, float y) override {
    Record("MoveCurrentCharacterTo");
    if (mResultGetCurrentCharacter && mResultGetCurrentCharacter->GetBody())
      mResultGetCurrentCharacter->GetBody()->SetTransform(b2Vec2(x, y), 0.0f);
  }
  Character* GetCharacterByRect(float x, float y, float width, float height, Character* except) override {
    Record("GetCharacterByRect");
    for (auto& character : mCharacters)
      if (character.get() != except && character->ThereIsCharacter(x, y, width, height)) return character.get();
    return nullptr;
  }
  bool NeedToGetWeaponBox(WeaponType weapon) override {
    Record("NeedToGetWeaponBox");
    return CountBullets(BulletWeaponBox::BoxOfWeapon(weapon)) > 0;
  }
};

// The centre height of a character standing on a brick of the row.
inline float StandingY(int floorRow) { return floorRow * kGridCellSize - kGridCellSize / 2 - kCharacterHalfHeight; }
