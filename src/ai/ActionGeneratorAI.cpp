#include "ai/ActionGeneratorAI.h"

#include <cmath>
#include <vector>

#include "ai/AIActions.h"
#include "ai/ParameterAI.h"
#include "ai/ShotEvaluator.h"
#include "app/BaseGameState.h"
#include "app/Parameter.h"
#include "app/Random.h"
#include "net/ActionManager.h"
#include "net/Actions.h"

namespace {

// The pause that opens a plan and follows every walk, weapon choice and aim, in ticks.
constexpr int kShortestPause = 30;
constexpr int kLongestPause = 90;
// The pause after each stick swing.
constexpr int kShortestSwingPause = 10;
constexpr int kLongestSwingPause = 30;
// Swings per stick plan: kLeastSwings plus the generator's value modulo kSwingChoices.
constexpr int kLeastSwings = 5;
constexpr int kSwingChoices = 11;
// The stick is swung from this far short of the target's x.
constexpr float kStickStandOff = 0.2f;
// The stick's facing command: a power above 0 turns the character left, any other right.
constexpr float kFaceLeftPower = 1.0f;
constexpr float kFaceRightPower = -1.0f;
// The aim turns one command per tick, a step per this much change of the aim vector (m).
constexpr float kAimStepLength = 1.0f / 30.0f;
// The walking-speed test: the walk there and back (m) and the pause before each part (ticks).
constexpr float kWalkTestDistance = 3.2f;
constexpr int kWalkTestPause = 120;

}  // namespace

PlannerTuning PlannerTuning::From(const Parameter& p, const ParameterAI& ai) {
  PlannerTuning t;
  t.shot = ShotTuning::From(p, ai);
  t.angleRandomFactorForGrenade = ai.mAngleRandomFactorForGrenade;
  t.angleRandomFactorForCannon = ai.mAngleRandomFactorForCannon;
  t.speedRandomFactorForCannon = ai.mSpeedRandomFactorForCannon;
  t.angleRandomFactorForGun = ai.mAngleRandomFactorForGun;
  t.walkSpeedTestFlag = ai.mWalkSpeed_Debug_Test_Flag;
  t.walkingSpeed = p.mWalkingSpeed;
  t.walkSpeedScale = ai.mWalkSpeedScale;
  return t;
}

const PlannerTuning& PlannerTuning::Game() {
  static const PlannerTuning tuning = From(*Parameter::Instance(), *ParameterAI::Instance());
  return tuning;
}

ActionGeneratorAI::ActionGeneratorAI(BaseGameState* gameState)
    : ActionGeneratorAI(gameState, PlannerTuning::Game(), *Random::Instance()) {}

ActionGeneratorAI::ActionGeneratorAI(BaseGameState* gameState, const PlannerTuning& tuning, Random& random)
    : ActionGeneratorBase(gameState), mTuning(tuning), mRandom(random) {}

ActionGeneratorAI::~ActionGeneratorAI() {}

void ActionGeneratorAI::GenerateActions() {
  mStickMode = false;
  mStickHitBudget = kStickHitsPerTurn;
  if (mTuning.walkSpeedTestFlag == 0.0f) {
    GenerateAIActions();
  } else if (mGameState && mGameState->mActionManager) {
    RunWalkSpeedTest(*mGameState->mActionManager);
  }
}

void ActionGeneratorAI::UpdateActions(float /*dt*/) {
  if (mStickMode && mStickHitBudget > 0) GenerateAIActions();
}

void ActionGeneratorAI::GenerateAIActions() {
  ActionManager* actionManager = mGameState ? mGameState->mActionManager : nullptr;
  if (actionManager) {
    mPlaygroundInfo = mGameState->CollectPlaygroundInfo(mPlaygroundInfo);
    if (mPlaygroundInfo) PlanTurn(*actionManager);
  }
  mEvaluator.reset();
  mAiPlayerIndex = -1;
  mPlaygroundInfo = RCPointer<PlaygroundInfo>();
}

void ActionGeneratorAI::PlanTurn(ActionManager& actionManager) {
  mAiPlayerIndex = mPlaygroundInfo->currentPlayerIndex;
  mEvaluator = std::make_unique<ShotEvaluator>(*mPlaygroundInfo, mAiPlayerIndex, mTuning.shot, mRandom);
  CharacterInfo* character = mEvaluator->GetCurrentCharacter();
  if (!character) return;  // a snapshot without the side's character leaves the turn to its timer

  mScheduleTick = 0;
  DelayRandomTicks(kShortestPause, kLongestPause);
  // When nothing reaches from here, the character walks somewhere on its floor and looks again.
  std::vector<WeaponTestResult> results;
  mEvaluator->TestWeapons(*character, results, mStickMode);
  if (!ShotEvaluator::HaveDirectPath(results)) {
    WalkSomewhere(actionManager, *character);
    results.clear();
    mEvaluator->TestWeapons(*character, results, mStickMode);
  }

  WeaponTestResult best;
  if (!mEvaluator->FindBestTestResult(results, best)) {
    WalkSomewhere(actionManager, *character);
    GenerateSkipAction(actionManager);
    return;
  }
  const bool stick = best.weapon == kAIWeaponStick;
  // A stick plan again in the same turn still holds the stick.
  if (!stick || mStickHitBudget == kStickHitsPerTurn) GenerateChooseWeaponAction(actionManager, best.weapon);
  if (stick) {
    mStickMode = true;
    GenerateStickAction(actionManager, character->x, best.stickTargetX);
    return;
  }
  float angle = 0.0f, power = 0.0f;
  BlurAim(best, angle, power);
  GenerateAdjustTargetAction(actionManager, character->targetX, character->targetY, angle, power);
  GenerateFireAction(actionManager);
}

void ActionGeneratorAI::RunWalkSpeedTest(ActionManager& actionManager) {
  mScheduleTick = kWalkTestPause;
  GenerateWalkAction(actionManager, kWalkTestDistance, true);
  mScheduleTick += kWalkTestPause;
  GenerateWalkAction(actionManager, -kWalkTestDistance, true);
  mScheduleTick += kWalkTestPause;
  GenerateFireAction(actionManager);
}

void ActionGeneratorAI::WalkSomewhere(ActionManager& actionManager, CharacterInfo& character) {
  float left = 0.0f, right = 0.0f;
  mEvaluator->GetWalkScope(character.x, character.y, left, right);
  const float x = left + (right - left) * Draw();
  // The next look is taken from where the walk ends (y stays: the floor is level).
  if (GenerateWalkAction(actionManager, x - character.x, true)) character.x = x;
}

void ActionGeneratorAI::BlurAim(const WeaponTestResult& best, float& angle, float& power) {
  float angleWidth = 0.0f, powerWidth = 0.0f;
  switch (best.weapon) {
    case kAIWeaponCannon:
      angleWidth = mTuning.angleRandomFactorForCannon;
      powerWidth = mTuning.speedRandomFactorForCannon;
      break;
    case kAIWeaponGrenade: angleWidth = mTuning.angleRandomFactorForGrenade; break;
    case kAIWeaponGun: angleWidth = mTuning.angleRandomFactorForGun; break;
    default: break;
  }
  // Both errors are drawn whatever their widths, so the sequence of draws stays the same.
  const float angleDraw = Draw();
  const float powerDraw = Draw();
  angle = best.angle + (angleDraw - 0.5f) * angleWidth;
  power = best.power + (powerDraw - 0.5f) * powerWidth;
}

bool ActionGeneratorAI::GenerateWalkAction(ActionManager& actionManager, float distToRight, bool bWalkOnGround) {
  const float speed = bWalkOnGround ? mTuning.walkingSpeed * mTuning.walkSpeedScale : mTuning.walkingSpeed;
  // Without a speed there is no walking time; a stop beyond any turn would never come.
  if (!(speed > 0.0f)) return false;
  const float stopTick = std::fabs(distToRight) / speed * kFramesPerSecond + static_cast<float>(mScheduleTick);
  if (!(stopTick <= static_cast<float>(kMaxActionTick))) return false;
  if (distToRight > 0.0f)
    Queue(actionManager, new ActionWalkRight(mGameState, mScheduleTick));
  else
    Queue(actionManager, new ActionWalkLeft(mGameState, mScheduleTick));
  mScheduleTick = static_cast<int>(stopTick);
  Queue(actionManager, new ActionStop(mGameState, mScheduleTick));
  DelayRandomTicks(kShortestPause, kLongestPause);
  return true;
}

void ActionGeneratorAI::GenerateChooseWeaponAction(ActionManager& actionManager, WeaponType weaponType) {
  ActionChooseWeapon* action = new ActionChooseWeapon(mGameState, mScheduleTick);
  action->mWeaponType = static_cast<uint16_t>(weaponType);
  Queue(actionManager, action);
  DelayRandomTicks(kShortestPause, kLongestPause);
}

void ActionGeneratorAI::GenerateAdjustTargetAction(ActionManager& actionManager, float oldTargetX, float oldTargetY,
                                                   float angle, float power) {
  const float length = power * kAimArrowLength + kAimArrowDistFromCenter;
  const float dx = std::cos(angle) * length - oldTargetX;
  const float dy = std::sin(angle) * length - oldTargetY;
  const float steps = std::floor(std::sqrt(dx * dx + dy * dy) / kAimStepLength);
  // The queue could hold no more steps than it holds commands (and a damaged aim gives none).
  const int n = steps >= 0.0f ? static_cast<int>(std::fmin(steps, ActionManager::kMaxQueuedActions)) : 0;
  for (int i = 0; i < n; ++i) {
    const float x = oldTargetX + static_cast<float>(i) * dx / static_cast<float>(n);
    const float y = oldTargetY + static_cast<float>(i) * dy / static_cast<float>(n);
    Queue(actionManager, new ActionAIAdjustTargetByAngleAndPower(mGameState, mScheduleTick, std::atan2(y, x),
                                                                 AimPowerOfLength(std::sqrt(x * x + y * y))));
    ++mScheduleTick;
  }
  Queue(actionManager, new ActionAIAdjustTargetByAngleAndPower(mGameState, mScheduleTick, angle, power));
  DelayRandomTicks(kShortestPause, kLongestPause);
}

void ActionGeneratorAI::GenerateFireAction(ActionManager& actionManager) {
  Queue(actionManager, new ActionAIFire(mGameState, mScheduleTick));
}

void ActionGeneratorAI::GenerateStickAction(ActionManager& actionManager, float currentCharacterX,
                                            float targetCharacterX) {
  const float standX =
      currentCharacterX < targetCharacterX ? targetCharacterX - kStickStandOff : targetCharacterX + kStickStandOff;
  GenerateWalkAction(actionManager, standX - currentCharacterX, true);
  const float facing = targetCharacterX < currentCharacterX ? kFaceLeftPower : kFaceRightPower;
  Queue(actionManager, new ActionAIAdjustTargetByAngleAndPower(mGameState, mScheduleTick, 0.0f, facing));
  const int swings = kLeastSwings + mRandom.Next() % kSwingChoices;
  for (int i = 0; i < swings && mStickHitBudget > 0; ++i) {
    GenerateFireAction(actionManager);
    DelayRandomTicks(kShortestSwingPause, kLongestSwingPause);
    --mStickHitBudget;
  }
  DelayRandomTicks(kShortestPause, kLongestPause);
}

void ActionGeneratorAI::GenerateSkipAction(ActionManager& actionManager) {
  Queue(actionManager, new ActionSwitchToNextPlayer(mGameState, mScheduleTick));
}

void ActionGeneratorAI::DelayRandomTicks(int shortest, int longest) {
  mScheduleTick += static_cast<int>(static_cast<float>(shortest) + Draw() * static_cast<float>(longest - shortest));
}

void ActionGeneratorAI::Queue(ActionManager& actionManager, ActionBase* action) { actionManager.AddAction(action); }

float ActionGeneratorAI::Draw() { return static_cast<float>(mRandom.Uniform()); }
