#pragma once
// A training level played in the game's own match, as a player plays it: the level is chosen
// in the menu, the match sets itself up (a retried level, so without the loading wait), and the
// trainee aims and fires through the match interface: an aim angle and power set on the
// current character, then the match's fire. The game's random generator starts from the same
// seed for every level, so the pop-up targets of the gun course show at the same frames in
// every run.
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "TrainingCourses.h"
#include "app/Random.h"
#include "engine/JConstants.h"
#include "match/GameStatePrototype.h"
#include "weapons/BulletBase.h"
#include "world/Player.h"
#include "world/PlaygroundManager.h"

// One shot of a training level: the aim (degrees, 0 right, negative up; power 0 to 1) and how
// many frames the trainee waits, once it may fire, before it fires (a gun target pops up).
struct TrainingAim {
  float degrees = 0.0f;
  float power = 0.0f;
  int waitFrames = 0;
};

inline GameType TrainingGameType(gen::TrainingWeapon weapon) {
  switch (weapon) {
    case gen::TrainingWeapon::kGrenade: return kGameTrainingGrenade;
    case gen::TrainingWeapon::kCannon: return kGameTrainingCannon;
    case gen::TrainingWeapon::kGun: return kGameTrainingGun;
    case gen::TrainingWeapon::kPricklyBall: return kGameTrainingPricklyBall;
    case gen::TrainingWeapon::kBanana: return kGameTrainingBanana;
  }
  return kGameTrainingCannon;
}

inline std::string TrainingLevelName(const gen::TrainingCourse& course, int level) {
  char name[32];
  std::snprintf(name, sizeof name, "%s_%02d", course.prefix, level + 1);
  return name;
}

// The text of a built-in level from the run folder; empty when it cannot be read.
inline std::string TrainingLevelText(const gen::TrainingCourse& course, int level) {
  std::string text;
  const std::string folder = std::string(BRAK_RUN_DIR) + "/" + course.folder;
  PlaygroundManager::Instance()->LoadPlaygroundFile(text, ("playground_" + TrainingLevelName(course, level) + ".xml").c_str(),
                                                    folder.c_str());
  return text;
}

// Shots in a running training match; the frame function moves the game on by one frame.
class TrainingPlayer {
 public:
  static constexpr int kSettleLimit = 1800;  // frames (30 s) for a shot to come to rest

  TrainingPlayer(GameStatePrototype& match, std::function<void()> frame) : mMatch(match), mFrame(std::move(frame)) {}

  Character* Trainee() const { return mMatch.GetPlayer(0)->GetCharacter(0); }
  Player* Targets() const { return mMatch.GetPlayer(1); }
  int FireCount() const { return mMatch.GetTrainingFireCount(); }
  int TargetsLeft() const { return Targets()->LivingCharacterCount(); }
  // Every target is down while the trainee still stands.
  bool Won() const { return Trainee()->IsLive() && !Targets()->HasSurvivor(); }
  bool Lost() const { return !Trainee()->IsLive(); }
  void Frame() { mFrame(); }

  // No projectile in flight, the trainee not firing, every body of the world asleep.
  bool Settled() const {
    for (BulletBase* bullet : mMatch.GetBullets())
      if (bullet->GetBulletType() < kBulletWeaponBoxTable && !bullet->IsStable()) return false;
    if (Trainee()->IsFiring()) return false;
    for (b2Body* body = mMatch.mWorld->GetBodyList(); body; body = body->GetNext())
      if (body->GetUserData().pointer && body->GetMass() > 0.0f && body->IsAwake()) return false;
    return true;
  }

  // Frames until the trainee may fire and the world has come to rest; false when it does not
  // within the limit or the level is over.
  bool WaitUntilReady() {
    for (int i = 0; i < kSettleLimit; ++i) {
      if (Won() || Lost()) return false;
      if (mMatch.CouldFire() && Settled()) return true;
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
    if (!mMatch.CouldFire()) return false;
    mMatch.SetButtonPowerForCurrentCharacter(0.0f, false);  // the power is the aim's
    mMatch.SetTargetForCurrentCharacterByAngleAndPower(aim.degrees * kPi / 180.0f, aim.power);
    const int before = FireCount();
    mMatch.Fire();
    for (int i = 0; i < kSettleLimit && FireCount() == before; ++i) Frame();
    if (FireCount() == before) return false;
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

 private:
  GameStatePrototype& mMatch;
  std::function<void()> mFrame;
};

// The match of a training level, made before the player that plays it.
struct TrainingMatchRun {
  std::unique_ptr<matchtest::MatchRun> mRun;
};

// A level of a course in a match of its own, set up to its first turn. Needs the match data of
// the test program (MatchData) to exist.
class TrainingMatch : private TrainingMatchRun, public TrainingPlayer {
 public:
  static constexpr uint32_t kRandomSeed = 20261219u;

  TrainingMatch(const gen::TrainingCourse& course, int level)
      : TrainingMatchRun{Prepared(course, level)}, TrainingPlayer(mRun->Match(), [this] { mRun->Frame(); }) {
    mOk = mRun->Start() && Trainee() && Targets();
  }

  bool Ok() const { return mOk; }
  matchtest::MatchRun& Run() { return *mRun; }

 private:
  static std::unique_ptr<matchtest::MatchRun> Prepared(const gen::TrainingCourse& course, int level) {
    Character::gLastCharacter = nullptr;
    Character::gLastWeaponType = kWeaponCannon;
    Random::Instance()->Seed(kRandomSeed);
    return std::make_unique<matchtest::MatchRun>(TrainingGameType(course.weapon), TrainingLevelName(course, level), level,
                                                 true);
  }

  bool mOk = false;
};
