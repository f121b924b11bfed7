#pragma once
// A test match whose characters belong to real sides: it keeps the sides, runs the frame in the
// match's order (walking speeds, side updates, life checks, the 0.02 s step, bodies set
// upright), answers grid and character queries from its bricks and sides, and records every
// shot the weapons hand to it with the frame it came in.
#include <memory>
#include <vector>

#include "AnimFixture.h"
#include "WorldMatch.h"
#include "world/AimInfo.h"
#include "world/Player.h"

class SideMatch : public WorldMatch {
 public:
  struct Shot {
    BulletType type;
    AimInfo aim;
    int tick;
  };

  SideMatch() {
    BuildTestAnimTable();
    mBool["IsControlledByLocal"] = true;
    Character::gLastCharacter = nullptr;
    Character::gLastWeaponType = kWeaponCannon;
  }
  ~SideMatch() override { mPlayers.clear(); }  // before the world goes

  Player* AddPlayer(PlayerType type) {
    const int index = static_cast<int>(mPlayers.size());
    mPlayers.push_back(std::make_unique<Player>(this, "side", index));
    mPlayers.back()->SetType(type);
    return mPlayers.back().get();
  }
  // A character of the side at (x, y) m, with its body and pictures.
  Character* AddTo(Player* side, float x, float y) {
    Character* c = new Character(this, &mB2World, kCharacterType1, x * 100.0f, y * 100.0f);
    c->CreateBody();
    c->SetupQuad();
    if (!side->AddCharacter(c)) {
      delete c;
      return nullptr;
    }
    return c;
  }

  void Frame() {
    for (auto& side : mPlayers)
      for (int i = 0; i < side->GetCharacterCount(); ++i) side->GetCharacter(i)->UpdatePlayerBeforeStep();
    for (auto& side : mPlayers) side->UpdatePlayer(0.02f);
    for (auto& side : mPlayers)
      for (int i = 0; i < side->GetCharacterCount(); ++i) side->GetCharacter(i)->CheckLife();
    PhysicalObjectManager::Instance()->ResetContactedPoints();
    Step();
    for (auto& side : mPlayers) side->UpdatePlayerAfterStep();
    ++mTick;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  void GenerateBullet(BulletType type, const AimInfo& aim) override {
    Record("GenerateBullet");
    mShots.push_back({type, aim, mTick});
  }
  void PositionToColRow(float x, float y, int& col, int& row) override {
    Record("PositionToColRow");
    Brick::PositionToColRow(x, y, col, row);
  }
  bool ThereIsBrick(float x, float y) override {
    Record("ThereIsBrick");
    int col, row;
    Brick::PositionToColRow(x, y, col, row);
    return mGrid.count({col, row}) > 0;
  }
  Character* GetCharacterByRect(float x, float y, float width, float height,
                                Character* except) override {
    Record("GetCharacterByRect");
    for (auto& side : mPlayers)
      if (Character* c = side->GetCharacterByRect(x, y, width, height, except)) return c;
    return nullptr;
  }
  bool NeedToGetWeaponBox(WeaponType weapon) override {
    Record("NeedToGetWeaponBox");
    return weapon == mWeaponBoxWaiting;
  }
  void PlayEffectAnim(EffectAnimType type, float x, float y) override {
    Record("PlayEffectAnim");
    mEffectsPlayed.push_back({static_cast<int>(type), x, y});
  }

  struct Effect {
    int type;
    float x, y;
  };
  std::vector<std::unique_ptr<Player>> mPlayers;
  std::vector<Shot> mShots;
  std::vector<Effect> mEffectsPlayed;
  WeaponType mWeaponBoxWaiting = static_cast<WeaponType>(-1);
  int mTick = 0;
};
