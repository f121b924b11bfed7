#pragma once
// A side of a match: a named team of characters with its controller type, the money to buy
// weapons, its stock of each weapon and its current character. The side owns its characters,
// updates them every frame and chooses the next one when its turn starts.
#include <string>
#include <vector>

#include "world/Character.h"
#include "world/SyncInfo.h"

class BaseGameState;
class PlayerInfo;
struct CharacterInfo;

// A character's position, life, aim and activation as the computer opponent's snapshot keeps them.
CharacterInfo CollectCharacterInfo(Character& character);

class Player : public CharacterSide {
 public:
  // A side holds at most this many characters.
  static constexpr int kMaxCharacters = 16;

  // A local side without characters, money or weapons.
  Player(BaseGameState* owner, const std::string& name, int sideIndex);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player() override;

  PlayerType GetType() const override { return mType; }
  int GetSideIndex() const override { return mSideIndex; }
  // Also gives the side its starting money: 999 for a trainee, mInitMoneyForPlayer otherwise.
  void SetType(PlayerType type);
  const std::string& GetName() const { return mName; }
  // The local player or a trainee.
  bool IsLocalPlayer() const { return mType == kPlayerLocal || mType == kPlayerTrainee; }

  // The side takes the character (owned from then on) and gives it its damage numbers. A side
  // that already has kMaxCharacters refuses it: false, and the character stays the caller's.
  bool AddCharacter(Character* character);
  int GetCharacterCount() const { return static_cast<int>(mCharacters.size()); }
  Character* GetCharacter(int index) const;
  int GetCurrentIndex() const { return mCurrentIndex; }
  // The current character a continued match gives back (-1: none yet); an index outside the
  // side is not taken.
  void SetCurrentIndex(int index) {
    if (index >= -1 && index < GetCharacterCount()) mCurrentIndex = index;
  }
  // The current character; null before the first switch.
  Character* GetCurrentCharacter() const { return GetCharacter(mCurrentIndex); }

  // Every frame: each character in order is offered activation, then updated.
  void UpdatePlayer(float dt);
  // After each physics step every body is set upright again.
  void UpdatePlayerAfterStep();

  // Whether the character may take a turn; in an arcade game this is also where captives of
  // the first checkpoint and sleeping enemies of a reached checkpoint become active.
  bool CouldBeActive(Character* character);
  // The character that would play next (the current one is tried last); null when none can.
  Character* GetNextCharacter();
  // Makes the next character that can play current and starts its turn; false when none can.
  bool SwitchToNextCharacter();

  bool HasSurvivor() const;
  bool HasRescue() const;
  int LivingCharacterCount() const;
  int GetActivedCharacterCount() const;
  // The first living active character from the current one backwards; null when none.
  Character* GetLatestActivedSurvivor() const;
  void CollectAllLiveCharacters(std::vector<Character*>& list) const;
  // The first character other than except whose box meets the rectangle; null when none.
  Character* GetCharacterByRect(float x, float y, float width, float height,
                                Character* except) const;
  void WakupAllCharacters();
  // The side's name, its characters' positions, life, aims and activation, and the current
  // index, appended for the computer opponent's snapshot.
  void CollectInfo(PlayerInfo& info) const;

  // Character snapshots from records[index] on, one per character in order; index advances
  // past every record used, also past a refused one. Characters beyond the end of the list keep
  // their state.
  void UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& records, int& index);
  void GetPlayerSyncInfo(PlayerSyncInfo& info) const;
  // Money and stock from records[index], which is then passed; with no record left at index
  // the side keeps its own.
  void UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& records, int& index);

  int GetMoney() const { return mMoney; }
  void SetMoney(int money) { mMoney = money; }
  // The stock of a weapon; 0 for a value that is not a weapon.
  int GetAmmunition(WeaponType weapon) const;
  void SetAmmunition(WeaponType weapon, int count);
  bool HasWeapon(WeaponType weapon) override;
  bool CouldBuyWeapon(WeaponType weapon);
  // One unit more of the weapon, paid from the money (a trainee pays nothing).
  void BuyWeapon(WeaponType weapon);
  // One unit of a sold weapon is used up by a shot (a free weapon is never used up).
  void SpendAmmunition(WeaponType weapon) override;

  // The living characters roar: at once when every animation has finished, else each at its
  // next animation update.
  void ShowVictory();

 private:
  static bool IsWeapon(WeaponType weapon);
  bool IsArcade() const;

  BaseGameState* mOwner;  // the match; not owned
  PlayerType mType = kPlayerLocal;
  std::string mName;
  std::vector<Character*> mCharacters;  // owned, in the order they were added
  int mCurrentIndex = -1;
  int mMoney = 0;
  int mAmmunition[kSyncWeaponCount] = {};
  int mSideIndex;
};
