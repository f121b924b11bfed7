#pragma once
// The match of the world tests: the operations the tests watch record their names and answer
// with a value the test can set (false, 0 or null by default); the rest do nothing. Arguments
// are not kept; a test that needs them overrides the operation.
#include <map>
#include <string>
#include <vector>

#include "world/NullMatch.h"

class TestMatch : public NullMatch {
 public:
  std::vector<std::string> mCalls;
  std::map<std::string, bool> mBool;
  std::map<std::string, int> mInt;
  std::map<std::string, float> mFloat;
  Character* mResultGetCharacterByRect = nullptr;
  Brick* mResultGetBrickAt = nullptr;
  Character* mResultGetCurrentCharacter = nullptr;

  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& call : mCalls) n += call == name;
    return n;
  }

  ParsePlaygroundResult ParsePlayground(const std::string& /*playgroundText*/) override {
    Record("ParsePlayground");
    return static_cast<ParsePlaygroundResult>(mInt["ParsePlayground"]);
  }

  bool IsCurrentCharacter(Character* /*character*/) override {
    Record("IsCurrentCharacter");
    return mBool["IsCurrentCharacter"];
  }

  void Stop(bool /*stopAtOnce*/) override {
    Record("Stop");
  }

  void UpdateButtonPower() override {
    Record("UpdateButtonPower");
  }

  void GenerateBullet(BulletType /*bulletType*/, const AimInfo& /*aimInfo*/) override {
    Record("GenerateBullet");
  }

  void AddBullet(BulletBase* /*bullet*/) override {
    Record("AddBullet");
  }

  void AddBulletExplode(float /*x*/, float /*y*/, BulletBase* /*bullet*/) override {
    Record("AddBulletExplode");
  }

  void RepairBrick(float /*x*/, float /*y*/, float /*power*/) override {
    Record("RepairBrick");
  }

  void MoveCurrentCharacterTo(float /*x*/, float /*y*/) override {
    Record("MoveCurrentCharacterTo");
  }

  float GetTargetLineZoomScale() override {
    Record("GetTargetLineZoomScale");
    return mFloat["GetTargetLineZoomScale"];
  }

  void WakupAllCharacters() override {
    Record("WakupAllCharacters");
  }

  bool OutOfBoundary(float /*x*/, float /*y*/) override {
    Record("OutOfBoundary");
    return mBool["OutOfBoundary"];
  }

  bool IsControlledByLocal() override {
    Record("IsControlledByLocal");
    return mBool["IsControlledByLocal"];
  }

  void PositionToColRow(float /*x*/, float /*y*/, int& /*col*/, int& /*row*/) override {
    Record("PositionToColRow");
  }

  bool ThereIsBrick(float /*x*/, float /*y*/) override {
    Record("ThereIsBrick");
    return mBool["ThereIsBrick"];
  }

  bool CouldRepairBrick(float /*x*/, float /*y*/) override {
    Record("CouldRepairBrick");
    return mBool["CouldRepairBrick"];
  }

  Character* GetCharacterByRect(float /*x*/, float /*y*/, float /*width*/, float /*height*/, Character* /*exceptedCharacter*/) override {
    Record("GetCharacterByRect");
    return mResultGetCharacterByRect;
  }

  Brick* GetBrickAt(int /*col*/, int /*row*/) override {
    Record("GetBrickAt");
    return mResultGetBrickAt;
  }

  void DestroyAllBricksOfBody(b2Body* /*body*/) override {
    Record("DestroyAllBricksOfBody");
  }

  void PlayBrickHurtAnim(float /*x*/, float /*y*/) override {
    Record("PlayBrickHurtAnim");
  }

  void PlayBrickBreakAnim(float /*x*/, float /*y*/) override {
    Record("PlayBrickBreakAnim");
  }

  void PlayEffectAnim(EffectAnimType /*effectType*/, float /*x*/, float /*y*/) override {
    Record("PlayEffectAnim");
  }

  bool IsTrainingGame() override {
    Record("IsTrainingGame");
    return mBool["IsTrainingGame"];
  }

  WeaponType GetTrainingWeapon() override {
    Record("GetTrainingWeapon");
    return static_cast<WeaponType>(mInt["GetTrainingWeapon"]);
  }

  void IncreaseFireCountForTraining() override {
    Record("IncreaseFireCountForTraining");
  }

  bool IsArcadeGame() override {
    Record("IsArcadeGame");
    return mBool["IsArcadeGame"];
  }

  bool Is1PlayerGunTrainingGame() override {
    Record("Is1PlayerGunTrainingGame");
    return mBool["Is1PlayerGunTrainingGame"];
  }

  int GetCurrentCheckPointIndex() override {
    Record("GetCurrentCheckPointIndex");
    return static_cast<int>(mInt["GetCurrentCheckPointIndex"]);
  }

  bool NeedToGetWeaponBox(WeaponType /*weaponType*/) override {
    Record("NeedToGetWeaponBox");
    return mBool["NeedToGetWeaponBox"];
  }

  Character* GetCurrentCharacter() override {
    Record("GetCurrentCharacter");
    return mResultGetCurrentCharacter;
  }

  bool CouldSwitchCharacterForArcadeGame() override {
    Record("CouldSwitchCharacterForArcadeGame");
    return mBool["CouldSwitchCharacterForArcadeGame"];
  }

  RCPointer<PlaygroundInfo> CollectPlaygroundInfo(RCPointer<PlaygroundInfo>& playgroundInfo) override {
    Record("CollectPlaygroundInfo");
    return playgroundInfo;
  }

  void CheckWeaponStatus() override {
    Record("CheckWeaponStatus");
  }

 protected:
  void Record(const char* name) { mCalls.push_back(name); }
};
