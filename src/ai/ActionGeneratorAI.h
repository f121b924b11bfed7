#pragma once
// The computer opponent's turn planner. At the start of each turn of a side the computer plays,
// it takes a snapshot of the playground from the match, chooses target, weapon and aim with the
// shot evaluation, and queues the match commands a person's turn would be made of (walk, stop,
// weapon choice, aim, fire, the turn switch) into the match's command queue, each stamped with
// the command tick at which it is to run. The queue plays them out over the next seconds; the
// planner never changes the world itself.
//
// Stamps count from the start of the plan and never decrease within it: a random pause of 30
// to 90 ticks opens the plan and follows every walk, weapon choice and aim.
#include <memory>

#include "ai/AIConstants.h"
#include "ai/WeaponTestResult.h"
#include "net/ActionGeneratorBase.h"
#include "world/PlaygroundInfo.h"
#include "world/RCPointer.h"

class ActionBase;
class ActionManager;
class Parameter;
class ParameterAI;
class Random;
class ShotEvaluator;

// The tuning values the planner works with, gathered from both tuning records.
struct PlannerTuning {
  ShotTuning shot;
  // Widths of the random aim errors: an error is drawn from -width/2 to +width/2.
  float angleRandomFactorForGrenade;
  float angleRandomFactorForCannon;
  float speedRandomFactorForCannon;
  float angleRandomFactorForGun;
  // Not 0: every turn walks 3.2 m right and back and fires, in place of a plan.
  float walkSpeedTestFlag;
  // The walking speed (m/s) and the factor a walk on the ground is timed with.
  float walkingSpeed;
  float walkSpeedScale;

  static PlannerTuning From(const Parameter& parameters, const ParameterAI& parametersAI);
  // The values of the two singletons, taken on first use and kept from then on.
  static const PlannerTuning& Game();
};

class ActionGeneratorAI : public ActionGeneratorBase {
 public:
  // Stick swings one turn may queue, over all of its plans.
  static constexpr int kStickHitsPerTurn = 100;

  // A planner for the match with the game's tuning and random generator.
  explicit ActionGeneratorAI(BaseGameState* gameState);
  // The same with a tuning and a generator of the caller's (tests, benchmarks); the generator
  // must outlive the planner.
  ActionGeneratorAI(BaseGameState* gameState, const PlannerTuning& tuning, Random& random);
  ~ActionGeneratorAI() override;

  // The turn has passed to the computer's side (the match has reset its command tick): a new
  // turn's stick budget, then a plan, or the walking-speed test while its flag is set.
  void GenerateActions() override;
  // The match calls this when its queue has stood empty for a while on the computer's turn:
  // while the turn's plan chose the stick and swings remain, the stick is planned again.
  void UpdateActions(float dt) override;

  bool StickMode() const { return mStickMode; }
  int StickHitBudget() const { return mStickHitBudget; }
  // The side a plan is under way for; -1 between plans.
  int AiPlayerIndex() const { return mAiPlayerIndex; }
  bool HoldsSnapshot() const { return mPlaygroundInfo.HasHolder(); }

 private:
  // One plan from a fresh snapshot; ends holding no snapshot and no lookups.
  void GenerateAIActions();
  void PlanTurn(ActionManager& actionManager);
  void RunWalkSpeedTest(ActionManager& actionManager);

  // Each appends to the queue at mScheduleTick and moves the stamp on.
  // A walk, its stop after the walking time, and a pause. False, and nothing queued, when the
  // walking speed is not above 0 or the stop would lie beyond any turn.
  bool GenerateWalkAction(ActionManager& actionManager, float distToRight, bool bWalkOnGround);
  void GenerateChooseWeaponAction(ActionManager& actionManager, WeaponType weaponType);
  // The aim turned from the old aim vector to (angle, power) one command per tick, a step per
  // 1/30 m of the change, then the exact aim and a pause.
  void GenerateAdjustTargetAction(ActionManager& actionManager, float oldTargetX, float oldTargetY, float angle,
                                  float power);
  void GenerateFireAction(ActionManager& actionManager);
  // Walk up to the target, face it and swing 5 to 15 times while the turn's budget lasts.
  void GenerateStickAction(ActionManager& actionManager, float currentCharacterX, float targetCharacterX);
  void GenerateSkipAction(ActionManager& actionManager);
  // Walks the snapshot character to a random point of the floor it can walk.
  void WalkSomewhere(ActionManager& actionManager, CharacterInfo& character);
  // The shot's aim with its random error.
  void BlurAim(const WeaponTestResult& best, float& angle, float& power);
  void DelayRandomTicks(int shortest, int longest);
  void Queue(ActionManager& actionManager, ActionBase* action);
  // A uniform draw from 0 to 1, both ends possible.
  float Draw();

  RCPointer<PlaygroundInfo> mPlaygroundInfo;  // the snapshot of the plan under way
  int mScheduleTick = 0;
  std::unique_ptr<ShotEvaluator> mEvaluator;  // the brick and character lookups of the plan
  int mAiPlayerIndex = -1;
  bool mStickMode = false;
  int mStickHitBudget = kStickHitsPerTurn;
  PlannerTuning mTuning;
  Random& mRandom;
};
