/*
 * Lets a test script what the match answers and then check which operations the world code asked
 * for. A test fills the maps or result pointers, runs code that calls through the match interface,
 * then reads the log. One string, the operation's own name, ties this together: the override
 * passes it on, the log stores it, and the maps and the counter are looked up by it. Answers stay
 * in force until the test changes them.
 */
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
  // Keyed by operation name, spelled exactly as in the override; under a misspelled key the value
  // is never read and the operation still answers false.
  std::map<std::string, bool> mBool;
  std::map<std::string, int> mInt;
  std::map<std::string, float> mFloat;
  // These pointers are borrowed: the match never deletes them, so whatever a test puts here must
  // outlive the calls that return it.
  Character* mResultGetCharacterByRect = nullptr;
  Brick* mResultGetBrickAt = nullptr;
  Character* mResultGetCurrentCharacter = nullptr;

  // Adds 1 for each exact match: after calls A, B, A, Count("A") is 2, and a name never called
  // gives 0.
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& call : mCalls) n += call == name;
    return n;
  }

  ParsePlaygroundResult ParsePlayground(const std::string&) override {
    return static_cast<ParsePlaygroundResult>(Int("ParsePlayground"));
  }
  bool IsCurrentCharacter(Character*) override { return Bool("IsCurrentCharacter"); }
  void Stop(bool) override { Record("Stop"); }
  void UpdateButtonPower() override { Record("UpdateButtonPower"); }
  void GenerateBullet(BulletType, const AimInfo&) override { Record("GenerateBullet"); }
  void AddBullet(BulletBase*) override { Record("AddBullet"); }
  void AddBulletExplode(float, float, BulletBase*) override { Record("AddBulletExplode"); }
  void RepairBrick(float, float, float) override { Record("RepairBrick"); }
  void MoveCurrentCharacterTo(float, float) override { Record("MoveCurrentCharacterTo"); }
  float GetTargetLineZoomScale() override { return Float("GetTargetLineZoomScale"); }
  void WakupAllCharacters() override { Record("WakupAllCharacters"); }
  bool OutOfBoundary(float, float) override { return Bool("OutOfBoundary"); }
  bool IsControlledByLocal() override { return Bool("IsControlledByLocal"); }
  // Leaves both output references unwritten, so a caller that reads them needs an override that
  // fills them, as SideMatch has.
  void PositionToColRow(float, float, int&, int&) override { Record("PositionToColRow"); }
  bool ThereIsBrick(float, float) override { return Bool("ThereIsBrick"); }
  bool CouldRepairBrick(float, float) override { return Bool("CouldRepairBrick"); }
  Character* GetCharacterByRect(float, float, float, float, Character*) override {
    Record("GetCharacterByRect");
    return mResultGetCharacterByRect;
  }
  Brick* GetBrickAt(int, int) override {
    Record("GetBrickAt");
    return mResultGetBrickAt;
  }
  void DestroyAllBricksOfBody(b2Body*) override { Record("DestroyAllBricksOfBody"); }
  void PlayBrickHurtAnim(float, float) override { Record("PlayBrickHurtAnim"); }
  void PlayBrickBreakAnim(float, float) override { Record("PlayBrickBreakAnim"); }
  void PlayEffectAnim(EffectAnimType, float, float) override { Record("PlayEffectAnim"); }
  bool IsTrainingGame() override { return Bool("IsTrainingGame"); }
  WeaponType GetTrainingWeapon() override { return static_cast<WeaponType>(Int("GetTrainingWeapon")); }
  void IncreaseFireCountForTraining() override { Record("IncreaseFireCountForTraining"); }
  bool IsArcadeGame() override { return Bool("IsArcadeGame"); }
  bool Is1PlayerGunTrainingGame() override { return Bool("Is1PlayerGunTrainingGame"); }
  int GetCurrentCheckPointIndex() override { return Int("GetCurrentCheckPointIndex"); }
  bool NeedToGetWeaponBox(WeaponType) override { return Bool("NeedToGetWeaponBox"); }
  Character* GetCurrentCharacter() override {
    Record("GetCurrentCharacter");
    return mResultGetCurrentCharacter;
  }
  bool CouldSwitchCharacterForArcadeGame() override { return Bool("CouldSwitchCharacterForArcadeGame"); }
  // Hands back the caller's own holder, so the returned copy raises its use count by 1 while it
  // lives.
  RCPointer<PlaygroundInfo> CollectPlaygroundInfo(RCPointer<PlaygroundInfo>& playgroundInfo) override {
    Record("CollectPlaygroundInfo");
    return playgroundInfo;
  }
  void CheckWeaponStatus() override { Record("CheckWeaponStatus"); }

 protected:
  // Protected so that a subclass replacing an operation can still log it; without this call Count
  // would miss it.
  void Record(const char* name) { mCalls.push_back(name); }
  // Indexing inserts false for a name not yet set, which is why an unprepared operation needs no
  // setup and why this can't be const.
  bool Bool(const char* name) {
    Record(name);
    return mBool[name];
  }
  int Int(const char* name) {
    Record(name);
    return mInt[name];
  }
  float Float(const char* name) {
    Record(name);
    return mFloat[name];
  }
};
