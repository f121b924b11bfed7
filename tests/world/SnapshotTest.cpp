// Snapshots of characters and sides on a real physics world: a record taken from one
// character and given to another comes back byte for byte; records with numbers that are not
// finite or indexes outside their tables change nothing; the movement-only record leaves the
// turn state alone; life brought back or taken away rebuilds the body.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "SideMatch.h"
#include "world/SyncInfo.h"

namespace {

constexpr float kStandY = 10 * 0.32f - 0.16f - 0.3f;

std::string Bytes(const CharacterSyncInfo& info) {
  uint8_t bytes[kCharacterSyncInfoSize];
  WriteCharacterSyncInfo(info, bytes);
  return std::string(reinterpret_cast<char*>(bytes), sizeof bytes);
}

std::string Bytes(const PlayerSyncInfo& info) {
  uint8_t bytes[kPlayerSyncInfoSize];
  WritePlayerSyncInfo(info, bytes);
  return std::string(reinterpret_cast<char*>(bytes), sizeof bytes);
}

std::string Snapshot(Character* c) {
  CharacterSyncInfo info;
  c->GetCharacterSyncInfo(info);
  return Bytes(info);
}

int FixtureCount(Character* c) {
  int n = 0;
  for (b2Fixture* f = c->GetBody()->GetFixtureList(); f; f = f->GetNext()) ++n;
  return n;
}

class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mMatch.AddFloor(0, 10, 30);
    mSide = mMatch.AddPlayer(kPlayerLocal);
    mOther = mMatch.AddPlayer(kPlayerRemote);
  }
  // A character in the middle of its turn: the nail aimed up-left after one shot of the stick's
  // turn was spent, walking, with the power button on and a little life lost.
  Character* Busy() {
    Character* c = mMatch.AddTo(mSide, 2.0f, kStandY);
    mSide->SwitchToNextCharacter();
    mMatch.mResultGetCurrentCharacter = c;
    mMatch.Frames(40);
    c->SetWeaponType(kWeaponNail, false);
    c->SetTarget(-0.5f, -0.4f);
    c->SetUsingButtonPower(true);
    c->mShotsLeft = 0;
    c->mTurnTicksLeft = 1234;
    c->ReduceLife(0.3f, kHurtGun, c->GetPosition(), nullptr, kBodyPartBody);
    c->WalkRight();
    mMatch.Frames(5);
    return c;
  }
  // A record to pass through the codec as another machine would send it.
  CharacterSyncInfo SentFrom(Character* c) {
    CharacterSyncInfo info;
    c->GetCharacterSyncInfo(info);
    uint8_t bytes[kCharacterSyncInfoSize];
    WriteCharacterSyncInfo(info, bytes);
    CharacterSyncInfo read;
    EXPECT_TRUE(ReadCharacterSyncInfo(bytes, read));
    return read;
  }

  SideMatch mMatch;
  Player* mSide = nullptr;
  Player* mOther = nullptr;
};

TEST_F(SnapshotTest, CharacterRecordRoundTripsByteForByte) {
  Character* from = Busy();
  Character* to = mMatch.AddTo(mOther, 6.0f, kStandY);
  mMatch.Frames(40);
  const CharacterSyncInfo sent = SentFrom(from);
  ASSERT_NE(Snapshot(to), Bytes(sent));
  EXPECT_EQ(sent.mWeapon, kWeaponNail);
  EXPECT_EQ(sent.mUsingButtonPower, 1);
  EXPECT_EQ(sent.mAsleep, 0);
  EXPECT_NE(sent.mVelocityX, 0.0f);
  EXPECT_EQ(sent.mTurnTicksLeft, 1234 - 5 - 40);  // counted down by every frame since

  ASSERT_TRUE(to->UpdateByCharacterSyncInfo(sent));
  EXPECT_EQ(Snapshot(to), Bytes(sent));
  EXPECT_EQ(to->mShotsPerTurn, 1);  // from the weapon
  EXPECT_TRUE(to->GetBody()->IsAwake());

  // A sleeping character gives a sleeping record, and its receiver falls asleep.
  from->Stop();
  mMatch.Frames(120);
  ASSERT_FALSE(from->GetBody()->IsAwake());
  const CharacterSyncInfo asleep = SentFrom(from);
  EXPECT_EQ(asleep.mAsleep, 1);
  EXPECT_EQ(asleep.mVelocityX, 0.0f);
  ASSERT_TRUE(to->UpdateByCharacterSyncInfo(asleep));
  EXPECT_FALSE(to->GetBody()->IsAwake());
  EXPECT_EQ(Snapshot(to), Bytes(asleep));
}

TEST_F(SnapshotTest, RecordsWithBadNumbersOrIndexesChangeNothing) {
  Character* from = Busy();
  Character* to = mMatch.AddTo(mOther, 6.0f, kStandY);
  mMatch.Frames(40);
  const CharacterSyncInfo good = SentFrom(from);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const int frames = static_cast<int>(CharacterRenderer::GetFrames().size());
  const struct {
    const char* what;
    std::function<void(CharacterSyncInfo&)> spoil;
  } cases[] = {
      {"life NaN", [&](CharacterSyncInfo& r) { r.mLife = nan; }},
      {"target inf", [&](CharacterSyncInfo& r) { r.mTargetX = inf; }},
      {"target y NaN", [&](CharacterSyncInfo& r) { r.mTargetY = nan; }},
      {"position -inf", [&](CharacterSyncInfo& r) { r.mPositionY = -inf; }},
      {"position NaN", [&](CharacterSyncInfo& r) { r.mPositionX = nan; }},
      {"velocity NaN", [&](CharacterSyncInfo& r) { r.mVelocityX = nan; }},
      {"velocity inf", [&](CharacterSyncInfo& r) { r.mVelocityY = inf; }},
      {"weapon 14", [&](CharacterSyncInfo& r) { r.mWeapon = 14; }},
      {"weapon 65535", [&](CharacterSyncInfo& r) { r.mWeapon = 65535; }},
      {"frame past the table", [&](CharacterSyncInfo& r) { r.mAnimationFrame = frames; }},
      {"frame negative", [&](CharacterSyncInfo& r) { r.mAnimationFrame = -1; }},
      {"facing 2", [&](CharacterSyncInfo& r) { r.mFacingLeft = 2; }},
      {"asleep 255", [&](CharacterSyncInfo& r) { r.mAsleep = 255; }},
      {"actived 7", [&](CharacterSyncInfo& r) { r.mActived = 7; }},
  };
  for (const auto& k : cases) {
    CharacterSyncInfo bad = good;
    k.spoil(bad);
    const std::string before = Snapshot(to);
    const b2Vec2 position = to->GetBody()->GetPosition();
    EXPECT_FALSE(to->UpdateByCharacterSyncInfo(bad)) << k.what;
    EXPECT_EQ(Snapshot(to), before) << k.what;
    EXPECT_EQ(to->GetBody()->GetPosition(), position) << k.what;
    // Neither may such a record come through the codec.
    uint8_t bytes[kCharacterSyncInfoSize];
    WriteCharacterSyncInfo(bad, bytes);
    CharacterSyncInfo read;
    if (bad.mAnimationFrame < frames) {
      EXPECT_FALSE(ReadCharacterSyncInfo(bytes, read)) << k.what;
    }
  }
  // A frame past the table is refused only when a full record would apply it.
  CharacterSyncInfo movement = good;
  movement.mPositionOnly = 1;
  movement.mAnimationFrame = frames + 100;
  EXPECT_TRUE(to->UpdateByCharacterSyncInfo(movement));
}

TEST_F(SnapshotTest, MovementOnlyRecordLeavesTheTurnAlone) {
  Character* from = Busy();
  Character* to = mMatch.AddTo(mOther, 6.0f, kStandY);
  mMatch.Frames(40);
  to->SetWeaponType(kWeaponStick, false);
  to->mTurnTicksLeft = 77;
  const int frame = mMatch.mRenderer.GetOrCreateCharacterRenderState(to)->frame;
  CharacterSyncInfo record = SentFrom(from);
  record.mPositionOnly = 1;
  record.mActived = 0;
  ASSERT_TRUE(to->UpdateByCharacterSyncInfo(record));
  EXPECT_EQ(to->GetWeaponType(), kWeaponStick);
  EXPECT_EQ(to->mShotsLeft, 100);
  EXPECT_EQ(to->mTurnTicksLeft, 77);
  EXPECT_FALSE(to->IsUsingButtonPower());
  EXPECT_TRUE(to->IsActived());
  EXPECT_EQ(mMatch.mRenderer.GetOrCreateCharacterRenderState(to)->frame, frame);
  EXPECT_EQ(to->GetBody()->GetPosition(), b2Vec2(record.mPositionX, record.mPositionY));
  EXPECT_FLOAT_EQ(to->GetLife(), record.mLife);
  EXPECT_EQ(to->IsFacingLeft(), record.mFacingLeft == 1);
  // The stick has no aim vector to hold, so the record's aim is kept as sent.
  EXPECT_FLOAT_EQ(to->GetTargetX(), record.mTargetX);
}

TEST_F(SnapshotTest, LifeFromARecordRebuildsTheBody) {
  Character* c = mMatch.AddTo(mSide, 2.0f, kStandY);
  mMatch.Frames(30);
  CharacterSyncInfo record;
  c->GetCharacterSyncInfo(record);

  // Killed by the record: the dead body, at the record's place.
  record.mLife = 0.0f;
  record.mPositionX = 4.0f;
  ASSERT_TRUE(c->UpdateByCharacterSyncInfo(record));
  EXPECT_TRUE(c->IsDeadBody());
  EXPECT_EQ(FixtureCount(c), 1);
  EXPECT_FLOAT_EQ(c->GetBody()->GetPosition().x, 4.0f);
  EXPECT_FALSE(c->IsLive());

  // Brought back: the living body again, where the record says.
  record.mLife = 0.5f;
  record.mPositionX = 5.0f;
  ASSERT_TRUE(c->UpdateByCharacterSyncInfo(record));
  EXPECT_FALSE(c->IsDeadBody());
  EXPECT_EQ(FixtureCount(c), 5);
  EXPECT_EQ(PhysicalObject::FromBody(c->GetBody()), c);
  EXPECT_FLOAT_EQ(c->GetBody()->GetPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(c->GetLife(), 0.5f);
  mMatch.Frames(30);
  EXPECT_TRUE(c->IsOnGround());
}

TEST_F(SnapshotTest, SideRecordRoundTripsByteForByte) {
  mSide->SetMoney(321);
  for (int w = 0; w < kWeaponCount; ++w) mSide->SetAmmunition(static_cast<WeaponType>(w), w * 3 - 1);
  PlayerSyncInfo sent;
  mSide->GetPlayerSyncInfo(sent);
  uint8_t bytes[kPlayerSyncInfoSize];
  WritePlayerSyncInfo(sent, bytes);
  PlayerSyncInfo read;
  ReadPlayerSyncInfo(bytes, read);

  PlayerSyncInfo other;
  mOther->GetPlayerSyncInfo(other);
  ASSERT_NE(Bytes(other), Bytes(read));
  std::vector<PlayerSyncInfo> records{read};
  int index = 0;
  mOther->UpdateAllByPlayerSyncInfo(records, index);
  EXPECT_EQ(index, 1);
  mOther->GetPlayerSyncInfo(other);
  EXPECT_EQ(Bytes(other), std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
  EXPECT_EQ(mOther->GetMoney(), 321);
  EXPECT_EQ(mOther->GetAmmunition(kWeaponFood), 38);

  // No record left at the index: the side keeps its own.
  mOther->UpdateAllByPlayerSyncInfo(records, index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(mOther->GetMoney(), 321);
}

TEST_F(SnapshotTest, SideGivesItsCharactersTheRecordsInOrder) {
  Character* a = mMatch.AddTo(mSide, 1.0f, kStandY);
  Character* b = mMatch.AddTo(mSide, 2.0f, kStandY);
  Character* c = mMatch.AddTo(mSide, 3.0f, kStandY);
  mMatch.Frames(30);
  std::vector<CharacterSyncInfo> records(2);
  a->GetCharacterSyncInfo(records[0]);
  b->GetCharacterSyncInfo(records[1]);
  records[0].mLife = 0.25f;
  records[1].mLife = std::numeric_limits<float>::quiet_NaN();  // refused, but its place in the list is used up
  const std::string untouched = Snapshot(c);
  const float bLife = b->GetLife();
  int index = 0;
  mSide->UpdateAllByCharacterSyncInfo(records, index);
  EXPECT_EQ(index, 2);
  EXPECT_FLOAT_EQ(a->GetLife(), 0.25f);
  EXPECT_FLOAT_EQ(b->GetLife(), bLife);
  EXPECT_EQ(Snapshot(c), untouched);  // the list ran out

  // The next side starts where this one stopped.
  Character* d = mMatch.AddTo(mOther, 6.0f, kStandY);
  records.resize(3);
  c->GetCharacterSyncInfo(records[2]);
  records[2].mLife = 0.75f;
  mOther->UpdateAllByCharacterSyncInfo(records, index);
  EXPECT_EQ(index, 3);
  EXPECT_FLOAT_EQ(d->GetLife(), 0.75f);
}

}  // namespace
