#pragma once
// A training match in the test world, as far as a shot needs it: a built-in playground read
// through the game's playground reader, its bricks with their bodies, the camera border and
// the world box around it, the trainee side with its one character and the side of targets
// (pop-up targets in the gun course), the frame in the match's order (the 0.02 s physics step
// taken from 1/60 s frames, projectiles updated after it), the cannon's recoil, and the
// training's win rule: the level is won when no target is left alive and the trainee lives.
// The trainee aims and fires as a player makes it: an aim angle and power set on the
// character, its fire request, and the shot that its weapon hands to the match.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "TrainingCourses.h"
#include "WeaponMatch.h"
#include "app/Random.h"
#include "engine/JConstants.h"
#include "world/Player.h"
#include "world/PlaygroundManager.h"

// One shot of a training level: the aim (degrees, 0 right, negative up; power 0 to 1) and how
// many frames the trainee waits, once it may fire, before it fires (a gun target pops up).
struct TrainingAim {
  float degrees = 0.0f;
  float power = 0.0f;
  int waitFrames = 0;
};

inline WeaponType TrainingWeaponType(gen::TrainingWeapon weapon) {
  switch (weapon) {
    case gen::TrainingWeapon::kGrenade: return kWeaponGrenade;
    case gen::TrainingWeapon::kCannon: return kWeaponCannon;
    case gen::TrainingWeapon::kGun: return kWeaponGun;
    case gen::TrainingWeapon::kPricklyBall: return kWeaponPricklyBall;
    case gen::TrainingWeapon::kBanana: return kWeaponBanana;
  }
  return kWeaponCannon;
}

// The text of a built-in level from the run folder; empty when it cannot be read.
inline std::string TrainingLevelText(const gen::TrainingCourse& course, int level) {
  char name[64];
  std::snprintf(name, sizeof name, "playground_%s_%02d.xml", course.prefix, level + 1);
  std::string text;
  const std::string folder = std::string(BRAK_RUN_DIR) + "/" + course.folder;
  PlaygroundManager::Instance()->LoadPlaygroundFile(text, name, folder.c_str());
  return text;
}

class TrainingMatch : public WeaponMatch {
 public:
  static constexpr int kSettleLimit = 1800;  // frames (30 s) for a shot to come to rest

  // Builds the level from its text; Ok() tells whether the reader took it.
  TrainingMatch(gen::TrainingWeapon weapon, const std::string& text) {
    BuildTestAnimTable();
    Character::gLastCharacter = nullptr;
    Character::gLastWeaponType = kWeaponCannon;
    // The pop-up targets draw their hidden times: the same ones in every run.
    Random::Instance()->Seed(20261219u);
    mBool["IsTrainingGame"] = true;
    mBool["Is1PlayerGunTrainingGame"] = weapon == gen::TrainingWeapon::kGun;
    mBool["IsControlledByLocal"] = true;
    mInt["GetTrainingWeapon"] = TrainingWeaponType(weapon);
    mFloat["GetTargetLineZoomScale"] = 1.0f;
    ParsePlaygroundResult result = kParseCorrupted;
    RCPointer<PlaygroundInfo> pg = PlaygroundManager::Instance()->GetPlayground(text, result, false);
    if (result != kParseOk || !pg.Get() || pg->players.size() != 2) return;
    Build(*pg.Get(), weapon == gen::TrainingWeapon::kGun);
    mOk = mTrainee != nullptr;
  }
  ~TrainingMatch() override {
    mBullets.clear();
    mSides.clear();  // the characters go before the world
  }

  bool Ok() const { return mOk; }
  Character* Trainee() const { return mTrainee; }
  Player* Targets() const { return mSides[1].get(); }
  int FireCount() const { return mFireCount; }
  int TargetsLeft() const { return mSides[1]->LivingCharacterCount(); }
  // The training's result: every target is down while the trainee still stands.
  bool Won() const { return mTrainee->IsLive() && !mSides[1]->HasSurvivor(); }
  bool Lost() const { return !mTrainee->IsLive(); }

  // One frame of the match: the sides, the physics step when 0.02 s has gathered with the
  // projectiles after it, the bodies set upright, the bricks, the life checks.
  void Frame() {
    for (auto& side : mSides)
      for (int i = 0; i < side->GetCharacterCount(); ++i) side->GetCharacter(i)->UpdatePlayerBeforeStep();
    for (auto& side : mSides) side->UpdatePlayer(kFrameSeconds);
    PhysicalObjectManager::Instance()->ResetContactedPoints();
    mBoxTimer += kFrameSeconds;
    if (mBoxTimer >= 0.02f) {
      mBoxTimer -= 0.02f;
      Step();
      UpdateBullets();
    }
    for (auto& side : mSides) side->UpdatePlayerAfterStep();
    for (auto& brick : mBricks) brick->Update(kFrameSeconds);
    for (auto& side : mSides)
      for (int i = 0; i < side->GetCharacterCount(); ++i) side->GetCharacter(i)->CheckLife();
    mCalls.clear();  // the stand-in's call log would only grow
    ++mFrames;
  }

  // Every body of the world asleep, no projectile in flight, the trainee standing still.
  bool Settled() {
    if (AnyActive() || mTrainee->IsFiring()) return false;
    for (b2Body* body = mB2World.GetBodyList(); body; body = body->GetNext())
      if (body->GetUserData().pointer && body->GetMass() > 0.0f && body->IsAwake()) return false;
    return true;
  }

  // Whether the trainee may fire now, as the match allows it.
  bool CouldFire() override {
    return mTrainee->IsLive() && mTrainee->CouldFire(false) && !AnyActive() && !mTrainee->IsFiring() &&
           mSides[1]->HasSurvivor();
  }

  // Frames until the trainee may fire and the world has come to rest; false when it does not
  // within the limit or the level is over.
  bool WaitUntilReady() {
    for (int i = 0; i < kSettleLimit; ++i) {
      if (Won() || Lost()) return false;
      if (CouldFire() && Settled()) return true;
      Frame();
    }
    return false;
  }

  // The trainee aims and fires; the frames run until the shot is over and the world rests.
  // False when the trainee could not fire.
  bool Shoot(const TrainingAim& aim) {
    if (!WaitUntilReady()) return false;
    for (int i = 0; i < aim.waitFrames; ++i) Frame();
    return FireNow(aim);
  }
  // The fire itself, without waiting first.
  bool FireNow(const TrainingAim& aim) {
    if (!CouldFire()) return false;
    mTrainee->SetTargetByAngleAndPower(aim.degrees * kPi / 180.0f, aim.power);
    const int before = mFireCount;
    mTrainee->Fire();
    for (int i = 0; i < kSettleLimit && mFireCount == before; ++i) Frame();
    if (mFireCount == before) return false;
    for (int i = 0; i < kSettleLimit && !Settled(); ++i) Frame();
    return true;
  }

  // Plays the shots in order until the level is over; true when it is won.
  bool Play(const std::vector<TrainingAim>& aims) {
    for (const TrainingAim& aim : aims) {
      if (Won() || Lost()) break;
      if (!Shoot(aim)) break;
    }
    return Won();
  }

  // The match interface as a training match answers it.
  void GenerateBullet(BulletType type, const AimInfo& aim) override {
    WeaponMatch::GenerateBullet(type, aim);
    // The cannon pushes its firer back.
    if (type == kBulletCannon && aim.shooter && aim.shooter->GetBody()) {
      const float recoil = BaseGameState::GetParameter()->mBulletCannonRecoil;
      aim.shooter->GetBody()->ApplyLinearImpulse(b2Vec2(-aim.power * std::cos(aim.angle) * recoil, 0.0f),
                                                 aim.shooter->GetBody()->GetPosition(), true);
    }
  }
  std::vector<Character*> BlastCharacters() override {
    std::vector<Character*> characters;
    for (auto& side : mSides) side->CollectAllLiveCharacters(characters);
    return characters;
  }
  void IncreaseFireCountForTraining() override { ++mFireCount; }
  void PositionToColRow(float x, float y, int& col, int& row) override { Brick::PositionToColRow(x, y, col, row); }
  bool ThereIsBrick(float x, float y) override {
    int col, row;
    Brick::PositionToColRow(x, y, col, row);
    return mGrid.count({col, row}) > 0;
  }
  Character* GetCharacterByRect(float x, float y, float width, float height, Character* except) override {
    for (auto& side : mSides)
      if (Character* c = side->GetCharacterByRect(x, y, width, height, except)) return c;
    return nullptr;
  }

 private:
  void Build(const PlaygroundInfo& pg, bool popUpTargets) {
    // Bricks in playground order; the two invisible corner bricks mark the border.
    std::vector<const BrickInfo*> corners;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const BrickInfo& b : pg.bricks) {
      minX = std::fmin(minX, b.col * 32.0f);
      maxX = std::fmax(maxX, b.col * 32.0f);
      minY = std::fmin(minY, b.row * 32.0f);
      maxY = std::fmax(maxY, b.row * 32.0f);
      const int type = static_cast<int>(b.type);
      if (type == kBrickInvisible) {
        corners.push_back(&b);
        continue;
      }
      if (type >= kBrickCheckpoint) continue;  // checkpoints and weapon boxes make no body in training
      if (mGrid.count({b.col, b.row})) {
        // A second brick in a cell: the lookups by cell find the first.
        Brick* first = mGrid[{b.col, b.row}];
        AddBrick(b.col, b.row, b.type, false);
        mGrid[{b.col, b.row}] = first;
      } else {
        AddBrick(b.col, b.row, b.type, false);
      }
    }
    float left, right, top, bottom;  // pixels
    if (corners.size() == 2 && corners[0]->col != corners[1]->col && corners[0]->row != corners[1]->row) {
      left = std::fmin(corners[0]->col, corners[1]->col) * 32.0f + 16.0f;
      right = std::fmax(corners[0]->col, corners[1]->col) * 32.0f - 16.0f;
      top = std::fmin(corners[0]->row, corners[1]->row) * 32.0f + 16.0f;
      bottom = std::fmax(corners[0]->row, corners[1]->row) * 32.0f - 16.0f;
    } else {
      left = minX - 16.0f;
      right = maxX + 16.0f;
      top = minY - 16.0f;
      bottom = maxY + 16.0f;
    }
    mWorldLeft = std::fmin(left / 100.0f - 16.0f, -16.0f);
    mWorldRight = std::fmax(right / 100.0f + 16.0f, 16.0f);
    mWorldTop = std::fmin(top / 100.0f - 16.0f, -16.0f);
    mWorldBottom = std::fmax(bottom / 100.0f + 16.0f, 16.0f);
    const float midline = (left + right) / 2.0f;

    static const PlayerType kTypes[2] = {kPlayerTrainee, kPlayerRemote};
    for (size_t s = 0; s < 2; ++s) {
      mSides.push_back(std::make_unique<Player>(this, s == 0 ? "Player1" : "Player2", static_cast<int>(s)));
      mSides.back()->SetType(kTypes[s]);
      for (const CharacterInfo& info : pg.players[s]->characters) {
        const float x = info.col * 32.0f, y = info.row * 32.0f;
        const CharacterType look = static_cast<CharacterType>(info.characterType);
        Character* c = s == 1 && popUpTargets ? new CharacterFlash(this, &mB2World, look, x, y)
                                              : new Character(this, &mB2World, look, x, y);
        c->SetCheckPointIndex(info.checkPointIndex);
        c->CreateBody();
        c->SetupQuad();
        c->SetTarget(x > midline ? -0.6f : 0.6f, -0.6f);
        if (!mSides.back()->AddCharacter(c)) delete c;
      }
    }
    for (auto& brick : mBricks) brick->CreateBody();
    if (mSides[0]->GetCharacterCount() < 1 || !mSides[0]->SwitchToNextCharacter()) return;
    mTrainee = mSides[0]->GetCurrentCharacter();
    mResultGetCurrentCharacter = mTrainee;
  }

  std::vector<std::unique_ptr<Player>> mSides;
  Character* mTrainee = nullptr;
  float mBoxTimer = 0.0f;
  int mFireCount = 0;
  int mFrames = 0;
  bool mOk = false;
};
