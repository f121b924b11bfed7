/*
 * Turn choice treats the character list as a ring that starts just after mCurrentIndex.
 * CouldBeActive is both the test and the activation: the frame update, GetNextCharacter and
 * SwitchToNextCharacter all go through it, so asking who may play can change a character in an
 * arcade game. The survivor counts then read the activation it left behind. Stock and money sit in
 * plain arrays indexed by weapon, and the sync methods copy them and the characters by position,
 * so the order of the list matters.
 */
#include "world/Player.h"

#include "app/BaseGameState.h"
#include "app/Parameter.h"
#include "world/WeaponInfo.h"
#include "world/CharacterRenderer.h"
#include "world/HurtValueRenderer.h"
#include "world/PlaygroundInfo.h"

namespace {

// BuyWeapon takes nothing from a trainee, so purchases never lower this amount.
constexpr int kTraineeMoney = 999;

}  // namespace

Player::Player(BaseGameState* owner, const std::string& name, int sideIndex)
    : mOwner(owner), mName(name), mSideIndex(sideIndex) {}

Player::~Player() {
  for (Character* character : mCharacters) delete character;
}

// Overwrites the money, so a saved or synchronised amount has to be set after the type.
void Player::SetType(PlayerType type) {
  mType = type;
  mMoney = type == kPlayerTrainee ? kTraineeMoney
                                  : static_cast<int>(Parameter::Instance()->mInitMoneyForPlayer);
}

bool Player::AddCharacter(Character* character) {
  // Tested before the character is touched, so a refused one keeps its previous side and renderer.
  if (!character || GetCharacterCount() >= kMaxCharacters) return false;
  character->SetOwnerSide(this);
  character->SetHurtValueRenderer(new HurtValueRenderer(character, mSideIndex));
  mCharacters.push_back(character);
  return true;
}

Character* Player::GetCharacter(int index) const {
  // The index -1 from before the first switch fails this test, which is how GetCurrentCharacter
  // gives null.
  return index >= 0 && index < GetCharacterCount() ? mCharacters[index] : nullptr;
}

// False without an owner, so code behind a true result, such as CouldBeActive, may use mOwner
// unchecked.
bool Player::IsArcade() const { return mOwner && mOwner->IsArcadeGame(); }

void Player::UpdatePlayer(float dt) {
  for (Character* character : mCharacters) {
    // Called for its activation only; the result is ignored, so dead and sleeping characters are
    // updated too.
    CouldBeActive(character);
    character->Update(dt);
  }
}

void Player::UpdatePlayerAfterStep() {
  for (Character* character : mCharacters) {
    // SetTransform leaves the velocities alone, so a body that still spins would tilt again in the
    // next step.
    if (b2Body* body = character->GetBody()) body->SetTransform(body->GetPosition(), 0.0f);
  }
}

bool Player::CouldBeActive(Character* character) {
  if (!character || !character->IsLive()) return false;
  if (!IsArcade() || character->IsActived()) return true;
  if (mType == kPlayerComputer) {
    // An enemy with checkpoint index 2 is refused while the current index is 1 and wakes once it
    // reaches 2.
    if (character->GetCheckPointIndex() > mOwner->GetCurrentCheckPointIndex()) return false;
    character->SetActived();
    return true;
  }
  if (mType == kPlayerLocal) {
    // Captives with another index stay inactive here, and HasRescue reports them while they live.
    if (character->GetCheckPointIndex() != 0) return false;
    character->SetActived();
    return true;
  }
  // Other controller types may play in an arcade game without being marked as active.
  return true;
}

// With four characters and current index 2 the order is 3, 0, 1, 2; from -1 it starts at 0. The
// current index stays unchanged, but CouldBeActive may activate the character found.
Character* Player::GetNextCharacter() {
  const int count = GetCharacterCount();
  for (int i = 1; i <= count; ++i) {
    Character* character = mCharacters[(mCurrentIndex + i) % count];
    if (CouldBeActive(character)) return character;
  }
  return nullptr;
}

bool Player::SwitchToNextCharacter() {
  const int count = GetCharacterCount();
  // An arcade side tries once more, which comes back to the first one tried.
  const int tries = IsArcade() ? count + 1 : count;
  // The count test keeps an empty arcade side, which has one try, from dividing by zero.
  for (int i = 1; i <= tries && count > 0; ++i) {
    const int index = (mCurrentIndex + i) % count;
    if (CouldBeActive(mCharacters[index])) {
      mCurrentIndex = index;
      mCharacters[index]->ResetForThisTurn();
      return true;
    }
  }
  return false;
}

// An arcade local side whose only living characters are captives has no survivor by this count.
bool Player::HasSurvivor() const { return LivingCharacterCount() > 0; }

bool Player::HasRescue() const {
  if (!IsArcade() || mType != kPlayerLocal) return false;
  for (Character* character : mCharacters) {
    if (character->IsLive() && !character->IsActived()) return true;
  }
  return false;
}

int Player::LivingCharacterCount() const {
  // Captives do not count: two active characters and one living captive give 2.
  if (IsArcade() && mType == kPlayerLocal) return GetActivedCharacterCount();
  int n = 0;
  for (Character* character : mCharacters) n += character->IsLive();
  return n;
}

int Player::GetActivedCharacterCount() const {
  int n = 0;
  for (Character* character : mCharacters) n += character->IsLive() && character->IsActived();
  return n;
}

Character* Player::GetLatestActivedSurvivor() const {
  const int count = GetCharacterCount();
  for (int i = 0; i < count; ++i) {
    // The second modulo lifts negative remainders: with four characters and current index 1, i = 3
    // gives -2, then 2. From -1 the walk starts at the last character.
    Character* character = mCharacters[((mCurrentIndex - i) % count + count) % count];
    if (character->IsLive() && character->IsActived()) return character;
  }
  return nullptr;
}

// Appends without clearing, so one list can gather several sides.
void Player::CollectAllLiveCharacters(std::vector<Character*>& list) const {
  for (Character* character : mCharacters) {
    if (character->IsLive()) list.push_back(character);
  }
}

Character* Player::GetCharacterByRect(float x, float y, float width, float height,
                                      Character* except) const {
  for (Character* character : mCharacters) {
    if (character != except && character->ThereIsCharacter(x, y, width, height)) return character;
  }
  return nullptr;
}

void Player::WakupAllCharacters() {
  for (Character* character : mCharacters) {
    if (b2Body* body = character->GetBody()) body->SetAwake(true);
  }
}

CharacterInfo CollectCharacterInfo(Character& character) {
  CharacterInfo c;
  const b2Vec2 p = character.GetPosition();
  c.x = p.x;
  c.y = p.y;
  c.life = character.GetLife();
  c.targetX = character.GetTargetX();
  c.targetY = character.GetTargetY();
  c.actived = character.IsActived();
  return c;
}

void Player::CollectInfo(PlayerInfo& info) const {
  info.name = mName;
  // Appended in list order, so currentIndex fits only if info.characters was empty before.
  for (Character* character : mCharacters) info.characters.push_back(CollectCharacterInfo(*character));
  info.currentIndex = mCurrentIndex;
}

// The caller can pass one index through several sides: with 3 and 2 characters, the first uses
// records 0 to 2 and the second 3 and 4.
void Player::UpdateAllByCharacterSyncInfo(const std::vector<CharacterSyncInfo>& records,
                                          int& index) {
  for (Character* character : mCharacters) {
    if (index < 0 || index >= static_cast<int>(records.size())) return;
    character->UpdateByCharacterSyncInfo(records[index]);
    ++index;
  }
}

void Player::GetPlayerSyncInfo(PlayerSyncInfo& info) const {
  info.mMoney = mMoney;
  for (int i = 0; i < kSyncWeaponCount; ++i) info.mAmmunition[i] = mAmmunition[i];
}

void Player::UpdateAllByPlayerSyncInfo(const std::vector<PlayerSyncInfo>& records, int& index) {
  if (index < 0 || index >= static_cast<int>(records.size())) return;
  const PlayerSyncInfo& info = records[index];
  mMoney = info.mMoney;
  for (int i = 0; i < kSyncWeaponCount; ++i) mAmmunition[i] = info.mAmmunition[i];
  ++index;
}

// mAmmunition is sized by one count and indexed by weapon, so both must change together.
static_assert(kSyncWeaponCount == kWeaponCount, "the side record holds one stock per weapon");

bool Player::IsWeapon(WeaponType weapon) { return IsValidWeaponType(weapon); }

int Player::GetAmmunition(WeaponType weapon) const {
  return IsWeapon(weapon) ? mAmmunition[weapon] : 0;
}

void Player::SetAmmunition(WeaponType weapon, int count) {
  if (IsWeapon(weapon)) mAmmunition[weapon] = count;
}

bool Player::HasWeapon(WeaponType weapon) {
  if (!IsWeapon(weapon)) return false;
  // Comes before the price test, so even a free weapon is missing while its box is still needed.
  if (mOwner && mOwner->NeedToGetWeaponBox(weapon)) return false;
  if (gWeaponInfo[weapon].costToBuy == -1) return true;
  return mAmmunition[weapon] > 0;
}

bool Player::CouldBuyWeapon(WeaponType weapon) {
  // A weapon that is not sold (price -1) cannot be bought, even while its box still lies in
  // the playground: paying -1 would add money.
  if (!IsWeapon(weapon) || gWeaponInfo[weapon].costToBuy == -1) return false;
  // A side that still holds a unit of a sold weapon cannot buy another until it is used up.
  return !HasWeapon(weapon) && mMoney >= gWeaponInfo[weapon].costToBuy;
}

// Does not compare price and money; callers need a yes from CouldBuyWeapon first.
void Player::BuyWeapon(WeaponType weapon) {
  if (!IsWeapon(weapon)) return;
  if (mType != kPlayerTrainee) mMoney -= gWeaponInfo[weapon].costToBuy;
  ++mAmmunition[weapon];
}

void Player::SpendAmmunition(WeaponType weapon) {
  if (IsWeapon(weapon) && gWeaponInfo[weapon].costToBuy != -1 && mAmmunition[weapon] > 0)
    --mAmmunition[weapon];
}

void Player::ShowVictory() {
  CharacterRenderer* renderer = mOwner ? mOwner->mCharacterRenderer : nullptr;
  if (!renderer) return;
  // Asked once, before any roar starts.
  const bool now = renderer->AllAnimIsFinished();
  for (Character* character : mCharacters) {
    if (!character->IsLive()) continue;
    if (now)
      renderer->StartAnim(character, kAnimVictoryRoar);
    else
      renderer->SetPendingVictory(character);
  }
}
