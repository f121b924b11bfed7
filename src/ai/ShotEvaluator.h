#pragma once
// The computer opponent's shot evaluation: for every living opponent it tests the cannon, the
// gun and the stick against a model of a playground snapshot (brick cells and boxes around the
// characters) and keeps the best outcome by a weighted score with a random term. It never
// touches the running world.
//
// The turn planner makes one evaluator per plan over its snapshot. The snapshot's characters
// are read afresh by every test, so the planner may move the current character between passes;
// the bricks must not change while the evaluator lives (its cell index is built once).
#include <cstdint>
#include <vector>

#include "ai/AIConstants.h"
#include "ai/AIHelpers.h"
#include "ai/WeaponTestResult.h"

class PlaygroundInfo;
class Random;
struct CharacterInfo;

class ShotEvaluator {
 public:
  // aiPlayerIndex is the side being planned for; the other side (1 for side 0, else 0) is the
  // opponent. random supplies the score comparisons' draws (the game's generator in play).
  ShotEvaluator(PlaygroundInfo& snapshot, int aiPlayerIndex, const ShotTuning& tuning, Random& random,
                bool useCellIndex = true);

  // Tests the weapons against every living opponent, in list order, and appends one best result
  // per opponent that has any. With bStickOnly only the stick is tested.
  void TestWeapons(const CharacterInfo& currentCharacter, std::vector<WeaponTestResult>& testResultArray,
                   bool bStickOnly);

  // Each fills testResult and is true when the weapon yields a result against the target.
  bool TestCannon(const CharacterInfo& currentCharacter, const CharacterInfo& targetCharacter,
                  WeaponTestResult& testResult);
  bool TestGun(const CharacterInfo& currentCharacter, const CharacterInfo& targetCharacter,
               WeaponTestResult& testResult);
  bool TestStick(const CharacterInfo& currentCharacter, const CharacterInfo& targetCharacter,
                 WeaponTestResult& testResult);

  // The hit tests return the type of the first brick met, kAICellEmpty when the path is clear,
  // or kAICellOutside when it leaves the test area or touches a living character of the own
  // side (other than the shooter); the last tested point is left in (xStopAt, yStopAt).
  //
  // The line is sampled every kSafeStepForHitTest from the start; the samples stop one to two
  // steps short of the end point, which is never tested itself.
  int TestHitByLine(const CharacterInfo& currentCharacter, float xFrom, float yFrom, float xTo, float yTo,
                    float& xStopAt, float& yStopAt) const;
  // The parabola moves each step with the velocity of the step before, then adds gravity; it
  // ends once totalTestTime has run out.
  int TestHitByParabola(const CharacterInfo& currentCharacter, float xFrom, float yFrom, float vx, float vy,
                        float g, float totalTestTime, float timeStep, float& xStopAt, float& yStopAt) const;

  // A living character of the own side other than the shooter stands within 0.14 m in x and
  // 0.23 m in y of the target (strictly).
  bool HaveTeamMateNearTargetCharacter(const CharacterInfo& currentCharacter,
                                       const CharacterInfo& targetCharacter) const;
  static bool HaveDirectPath(const std::vector<WeaponTestResult>& testResultArray);
  // The best result in list order (each later one replaces the best so far when it is better,
  // with fresh draws for every comparison); false for an empty list.
  bool FindBestTestResult(const std::vector<WeaponTestResult>& testResultArray, WeaponTestResult& best);

  // The stretch of floor a character at (pX, pY) can walk, as the x of its leftmost and
  // rightmost cell centres.
  void GetWalkScope(float pX, float pY, float& left, float& right) const;

  void GetAllLivingTeamCharacters(std::vector<CharacterInfo*>& teamCharacters) const;
  void GetAllLivingOpponentCharacters(std::vector<CharacterInfo*>& opponentCharacters) const;
  // The planned side's current character, or null when the snapshot has none.
  CharacterInfo* GetCurrentCharacter() const;

  int AiPlayerIndex() const { return mAiPlayerIndex; }
  int OpponentPlayerIndex() const { return mAiPlayerIndex == 0 ? 1 : 0; }
  const AIBrickHelper& BrickHelper() const { return mBricks; }
  const AICharacterHelper& CharacterHelper() const { return mCharacters; }
  // Sample points looked up so far (a measure of work for benchmarks).
  uint64_t PointsTested() const { return mPointsTested; }

 private:
  void GetAllLivingCharactersByPlayerIndex(std::vector<CharacterInfo*>& characters, int playerIndex) const;
  // One sample point of a hit test.
  int JudgePoint(const CharacterInfo& currentCharacter, float x, float y) const;

  PlaygroundInfo& mSnapshot;
  int mAiPlayerIndex;
  ShotTuning mTuning;
  Random& mRandom;
  AIBrickHelper mBricks;
  AICharacterHelper mCharacters;
  mutable uint64_t mPointsTested = 0;
};
