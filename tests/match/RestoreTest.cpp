// Keeping a running match and continuing it at the next start: a match of each kept kind,
// played and changed (bricks broken, weakened, made by the brick creator, stones slid, coins,
// grenades and nails lying about, weapon boxes taken, check points passed, money spent), is
// written to the saved match, and a match built afresh from the same playground and the file
// is the match as it was left, seen through the snapshots of every side, character and brick;
// played on, it goes as the match without the interruption goes. A record that does not fit
// its playground is not applied at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "ai/ActionGeneratorAI.h"
#include "app/Random.h"
#include "net/ActionManager.h"
#include "shell/SavedMatchLink.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletWeaponBox.h"
#include "world/GameSave.h"
#include "world/Physics.h"
#include "world/TreasureManager.h"

namespace matchtest {
namespace {

constexpr float kCell = kGridCellSize;
constexpr float kPlaceTolerance = 1e-4f;  // m: a stone joined to a turned body

// The state of a match that a saved match keeps, read through what the match shows of itself.
struct KeptState {
  std::vector<PlayerSyncInfo> sides;
  std::vector<CharacterSyncInfo> characters;
  std::vector<BrickData> bricks;
  std::vector<BulletData> bullets;  // of the kinds that are kept, in the match's order
  int side = -1, character = -1;
  TreasureData treasure;
  int checkPoint = 0;
  std::vector<int> checkPointsLeft;
};

KeptState StateOf(RecordingMatch& match) {
  KeptState state;
  match.GetAllPlayerSyncInfo(state.sides);
  match.GetAllCharacterSyncInfo(state.characters);
  for (const auto& brick : match.GetPlayground().mBricks) {
    const b2Vec2 p = brick->GetPosition();
    state.bricks.push_back({brick->col(), brick->row(), brick->GetType(), p.x, p.y, brick->GetAngle()});
  }
  for (BulletBase* bullet : match.GetBullets())
    if (IsSavedBulletType(bullet->GetBulletType())) state.bullets.push_back(GameStatePrototype::SavedBulletOf(bullet));
  state.side = match.GetCurrentPlayerIndex();
  if (Player* side = match.GetPlayer(state.side)) state.character = side->GetCurrentIndex();
  if (const TreasureManager* treasure = match.GetTreasureManager()) state.treasure = treasure->GetTreasureData();
  state.checkPoint = match.GetCurrentCheckPointIndex();
  for (const auto& checkPoint : match.GetPlayground().mCheckPoints)
    state.checkPointsLeft.push_back(checkPoint->GetCheckPointIndex());
  return state;
}

// The index of the current character among all characters, sides in order.
size_t CurrentOfAll(RecordingMatch& match) {
  size_t index = 0;
  for (int s = 0; s < match.GetCurrentPlayerIndex(); ++s) index += match.GetPlayer(s)->GetCharacterCount();
  return index + match.GetPlayer(match.GetCurrentPlayerIndex())->GetCurrentIndex();
}

void ExpectSameBricks(const std::vector<BrickData>& kept, const std::vector<BrickData>& restored) {
  ASSERT_EQ(restored.size(), kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE("brick " + std::to_string(kept[i].col) + "," + std::to_string(kept[i].row));
    EXPECT_EQ(restored[i].col, kept[i].col);
    EXPECT_EQ(restored[i].row, kept[i].row);
    EXPECT_EQ(restored[i].type, kept[i].type);
    EXPECT_NEAR(restored[i].x, kept[i].x, kPlaceTolerance);
    EXPECT_NEAR(restored[i].y, kept[i].y, kPlaceTolerance);
    EXPECT_NEAR(restored[i].angle, kept[i].angle, kPlaceTolerance);
  }
}

// Projectiles come back where they were, with their velocities, upright; weapon boxes only where
// they were.
void ExpectSameBullets(const std::vector<BulletData>& kept, const std::vector<BulletData>& restored) {
  ASSERT_EQ(restored.size(), kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE("projectile " + std::to_string(i) + " of kind " + std::to_string(kept[i].type));
    EXPECT_EQ(restored[i].type, kept[i].type);
    EXPECT_EQ(restored[i].x, kept[i].x);
    EXPECT_EQ(restored[i].y, kept[i].y);
    EXPECT_EQ(restored[i].angle, 0.0f);
    if (IsWeaponBoxBullet(kept[i].type)) continue;
    EXPECT_EQ(restored[i].angularVelocity, kept[i].angularVelocity);
    EXPECT_EQ(restored[i].velocityX, kept[i].velocityX);
    EXPECT_EQ(restored[i].velocityY, kept[i].velocityY);
  }
}

// The continued match is the kept one. The current character's shots start again from its
// weapon's shots of a turn.
void ExpectSameMatch(const KeptState& kept, const KeptState& restored, int shotsOfTheTurn, size_t current) {
  EXPECT_EQ(restored.sides, kept.sides);
  ASSERT_EQ(restored.characters.size(), kept.characters.size());
  for (size_t i = 0; i < kept.characters.size(); ++i) {
    SCOPED_TRACE("character " + std::to_string(i));
    CharacterSyncInfo expected = kept.characters[i];
    if (i == current) expected.mShotsLeft = shotsOfTheTurn;
    EXPECT_EQ(restored.characters[i], expected);
  }
  ExpectSameBricks(kept.bricks, restored.bricks);
  ExpectSameBullets(kept.bullets, restored.bullets);
  EXPECT_EQ(restored.side, kept.side);
  EXPECT_EQ(restored.character, kept.character);
  EXPECT_EQ(restored.treasure.seed, kept.treasure.seed);
  EXPECT_EQ(restored.treasure.currentRandom, kept.treasure.currentRandom);
  EXPECT_EQ(restored.treasure.nextIndex, kept.treasure.nextIndex);
  EXPECT_EQ(restored.treasure.treasureMap, kept.treasure.treasureMap);
  EXPECT_EQ(restored.checkPoint, kept.checkPoint);
  EXPECT_EQ(restored.checkPointsLeft, kept.checkPointsLeft);
}

// Matches kept to the game's saved match in the test's working folder and continued from it
// through the match manager, as the menu's "Continue" does.
class RestoreTest : public ::testing::Test {
 protected:
  RestoreTest() {
    InstallSavedMatch();
    Random::Instance()->Seed(20);
  }
  ~RestoreTest() override {
    mRun.reset();
    UninstallSavedMatch();
  }

  GameSave& Save() { return *GameSave::Instance(); }
  RecordingMatch& Match() { return mRun->Match(); }

  // A new match, as the menus start one: the saved match is forgotten.
  void Start(GameType type, const std::string& playground) {
    mType = type;
    mPlayground = playground;
    mRun.reset();
    Save().ResetAll();
    Save().SetGameInfo(type, playground, 5);
    mRun = std::make_unique<MatchRun>(type, playground);
    ASSERT_TRUE(mRun->Start());
  }
  void StartFixture(GameType type, const Fixture& fixture) {
    mData.Scratch().Write("custom_playground/playground_fixture.xml", fixture.Xml());
    Start(type, "fixture");
  }

  // Keeps the running match as leaving it does, and what it was.
  KeptState Keep() {
    KeptState kept = StateOf(Match());
    EXPECT_EQ(KeepRunningMatch(Match(), Match(), Save()), KeepMatchResult::kSaved);
    return kept;
  }

  // The game closes and starts again: the record is read from the file and the same match is
  // built afresh and continued. The state is taken right after the restore.
  KeptState Continue(std::function<void()> beforeRestore = nullptr, std::function<void()> afterRestore = nullptr) {
    mRun.reset();
    EXPECT_EQ(Save().Load(), GameSave::LoadResult::kLoaded);
    EXPECT_TRUE(Save().IsRestoringGame());
    mRun = std::make_unique<MatchRun>(mType, mPlayground);
    KeptState restored;
    Match().mBeforeRestore = std::move(beforeRestore);
    Match().mAfterRestore = [&] {
      restored = StateOf(Match());
      if (afterRestore) afterRestore();
    };
    EXPECT_TRUE(mRun->Start());
    EXPECT_FALSE(Save().IsRestoringGame());
    return restored;
  }

  int ShotsOfTheTurn() { return Match().GetCurrentCharacter()->GetWeapon()->BulletsPerTurn(); }

  // A grenade lies where the aim puts it; it stays in play.
  BulletBase* AddGrenade(float x, float y) {
    AimInfo aim;
    aim.x = x;
    aim.y = y;
    Match().GenerateBullet(kBulletGrenade, aim);
    return Match().GetBullets().back();
  }

  MatchData mData;
  std::unique_ptr<MatchRun> mRun;
  GameType mType = kGame1PVs2P;
  std::string mPlayground;
};

// ---- A match of each kind ----

struct KeptKind {
  const char* what;
  GameType type;
  const char* playground;
};

void PrintTo(const KeptKind& kind, std::ostream* out) { *out << kind.what; }

class KeptKindTest : public RestoreTest, public ::testing::WithParamInterface<KeptKind> {};

// The first live brick (after skipping some) that a blast breaks at once, or that a hit weakens.
Brick* AStoneBrick(RecordingMatch& match, bool breaksAtOnce, int skip = 0) {
  for (const auto& brick : match.GetPlayground().mBricks) {
    const BrickType weaker = gBrickDefines[brick->GetType()].weaker;
    if (weaker == brick->GetType() || (weaker == kBrickBroken) != breaksAtOnce) continue;
    if (skip-- == 0) return brick.get();
  }
  return nullptr;
}

Brick* ASlidingStone(RecordingMatch& match) {
  for (const auto& brick : match.GetPlayground().mBricks)
    if (brick->GetType() == kBrickSliding && brick->OwnsBody()) return brick.get();
  return nullptr;
}

TEST_P(KeptKindTest, ComesBackAsItWasLeft) {
  const KeptKind& kind = GetParam();
  Start(kind.type, kind.playground);
  const KeptState fresh = StateOf(Match());
  mRun->Frames(200);  // the first turn goes on: a computer walks, aims, perhaps fires

  // Bricks: a blast weakens and breaks, the brick creator makes one, a stone slides.
  Brick* stone = AStoneBrick(Match(), true);
  if (!stone) stone = AStoneBrick(Match(), false);
  ASSERT_NE(stone, nullptr);
  const b2Vec2 hit = stone->GetPosition();
  BulletBase* grenade = AddGrenade(hit.x, hit.y - kCell);
  for (int i = 0; i < 50 && Save().GetDestroyedBricks().empty(); ++i) Match().AddBulletExplode(hit.x, hit.y, grenade);
  Brick* weak = AStoneBrick(Match(), false, 2);
  ASSERT_NE(weak, nullptr);
  weak->ReducePower(1.0f, kHurtExplode, weak->GetPosition());
  Match().RepairBrick(hit.x, hit.y - 8.0f * kCell, 1.0f);
  if (Brick* sliding = ASlidingStone(Match())) {
    const b2Vec2 p = sliding->GetBody()->GetPosition();
    sliding->GetBody()->SetTransform(b2Vec2(p.x + 2.0f * kCell, p.y - kCell), 0.3f);
  }
  // Nails and coins lie about; the sides' money and stock change.
  AimInfo nails;
  nails.x = hit.x;
  nails.y = hit.y - 5.0f * kCell;
  nails.power = 0.5f;
  Match().GenerateBullet(kBulletNail, nails);
  Match().GetPlayer(0)->SetMoney(321);
  Match().GetPlayer(1)->SetAmmunition(kWeaponGrenade, 4);

  // Arcade: the hero passes the first check point and takes a weapon box.
  if (kind.type == kGameArcade) {
    Character* hero = Match().GetCurrentCharacter();
    ASSERT_EQ(Match().GetCurrentPlayerIndex(), 0);
    const Brick& first = *Match().GetPlayground().mCheckPoints.front();
    hero->GetBody()->SetTransform(b2Vec2(first.col() * kCell, first.row() * kCell), 0.0f);
    mRun->Frame();
    ASSERT_GT(Match().GetCurrentCheckPointIndex(), 0);
    const size_t recorded = Save().GetBulletCount();
    BulletBase* box = nullptr;
    for (BulletBase* bullet : Match().GetBullets())
      if (IsWeaponBoxBullet(bullet->GetBulletType())) box = bullet;
    ASSERT_NE(box, nullptr);
    const b2Vec2 at = box->GetPosition();
    hero->GetBody()->SetTransform(b2Vec2(at.x, at.y - 2.0f * kCell), 0.0f);
    hero->GetBody()->SetAwake(true);
    for (int i = 0; i < 600 && Save().GetBulletCount() == recorded; ++i) mRun->Frame();
    ASSERT_EQ(Save().GetBulletCount(), recorded + 1) << "the box was carried away";
  }
  mRun->Frames(30);  // the world moves on: the grenade rolls, the coins fly, the stone falls

  const KeptState kept = Keep();
  // What the test claims the match holds at this point.
  ASSERT_FALSE(Save().GetDestroyedBricks().empty()) << "a brick broke";
  ASSERT_GT(kept.treasure.nextIndex, 0);
  ASSERT_TRUE(std::any_of(kept.bullets.begin(), kept.bullets.end(), [](const BulletData& b) { return b.type == kBulletGrenade; }));
  ASSERT_TRUE(std::any_of(kept.bullets.begin(), kept.bullets.end(), [](const BulletData& b) { return b.type == kBulletNail; }));
  ASSERT_GT(kept.bricks.size() + Save().GetDestroyedBricks().size(), fresh.bricks.size()) << "a brick was made";
  const int shots = ShotsOfTheTurn();
  const size_t current = CurrentOfAll(Match());

  const KeptState restored = Continue();
  ExpectSameMatch(kept, restored, shots, current);
  // The continued match goes on from there.
  mRun->Frames(60);
  EXPECT_EQ(Match().GetCurrentPlayerIndex(), kept.side);
}

INSTANTIATE_TEST_SUITE_P(EachKeptKind, KeptKindTest,
                         ::testing::Values(KeptKind{"arcade", kGameArcade, "arcade_08"},
                                           KeptKind{"one player against the computer", kGame1PVsCpu, "duel_04"},
                                           KeptKind{"computer against computer", kGameCpuVsCpu, "duel_03"},
                                           KeptKind{"two players", kGame1PVs2P, "versus_04"}),
                         [](const ::testing::TestParamInfo<KeptKind>& info) {
                           std::string name;
                           for (char c : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// ---- Records that do not fit ----

// Floor, a steel brick, a stone one hit from breaking, and a steel wall with steel inside.
Fixture Walled() {
  Fixture f = Floor();
  f.Brick(0, 4, kBrickSteel).Brick(3, 4, kBrickStonePower2).Block(-2, 0, 3, 3, kBrickSteel);
  return f;
}

size_t FindBrick(const GameSaveData& data, int col, int row) {
  for (size_t i = 0; i < data.liveBricks.size(); ++i)
    if (data.liveBricks[i].col == col && data.liveBricks[i].row == row) return i;
  ADD_FAILURE() << "no brick at " << col << "," << row;
  return 0;
}

TEST_F(RestoreTest, ARecordThatDoesNotFitItsPlaygroundIsNotAppliedAtAll) {
  StartFixture(kGame1PVs2P, Walled());
  Match().GetPlayer(0)->SetMoney(777);
  mRun->Frames(30);
  Keep();
  const GameSaveData kept = Save().Data();
  Continue();
  ASSERT_EQ(Match().GetPlayer(0)->GetMoney(), 777) << "the record as kept fits";

  struct Case {
    const char* what;
    std::function<void(GameSaveData&)> change;
  };
  const float far = 1.0e6f;
  const Case cases[] = {
      {"a side snapshot too many", [](GameSaveData& d) { d.playerSyncInfos.push_back(d.playerSyncInfos[0]); }},
      {"a character snapshot too few", [](GameSaveData& d) { d.characterSyncInfos.pop_back(); }},
      {"the current character beyond its side's own", [](GameSaveData& d) {
         d.currentPlayerIndex = 0;
         d.currentCharacterIndex = 1;
       }},
      {"no current side", [](GameSaveData& d) { d.currentPlayerIndex = d.currentCharacterIndex = -1; }},
      {"another kind of match", [](GameSaveData& d) { d.gameType = kGame1PVsCpu; }},
      {"a stone kept as steel", [](GameSaveData& d) { d.liveBricks[FindBrick(d, 3, 4)].type = kBrickSteel; }},
      {"a brick of the playground missing", [](GameSaveData& d) { d.liveBricks.erase(d.liveBricks.begin()); }},
      {"steel kept as broken", [](GameSaveData& d) {
         d.liveBricks.erase(d.liveBricks.begin() + FindBrick(d, 0, 4));
         d.destroyedBricks.push_back({0, 4});
       }},
      {"a brick made where one stands", [](GameSaveData& d) { d.liveBricks.push_back(d.liveBricks[FindBrick(d, 3, 4)]); }},
      {"a brick made inside a steel wall", [](GameSaveData& d) {
         d.liveBricks.push_back({-1, 1, kBrickStonePower1, -1 * kCell, 1 * kCell, 0.0f});
       }},
      {"a made brick not of the brick creator", [](GameSaveData& d) {
         d.liveBricks.push_back({8, 0, kBrickTallStoneFirst, 8 * kCell, 0.0f, 0.0f});
       }},
      {"a brick far outside the world", [far](GameSaveData& d) { d.liveBricks[FindBrick(d, 3, 4)].x = far; }},
      {"a character far outside the world", [far](GameSaveData& d) { d.characterSyncInfos[1].mPositionY = far; }},
      {"a projectile far outside the world", [far](GameSaveData& d) {
         d.bullets.push_back({kBulletGrenade, far, 0.0f, 0.0f, false, 0.0f, 0.0f, 0.0f});
       }},
      {"an animation frame beyond the table", [](GameSaveData& d) { d.characterSyncInfos[0].mAnimationFrame = 1 << 20; }},
      {"a turn longer than any", [](GameSaveData& d) { d.turnTick = 1 << 20; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameSaveData changed = kept;
    c.change(changed);
    ASSERT_TRUE(DecodeGameSave(EncodeGameSave(changed), changed)) << "a file the game reads";
    mData.Scratch().Write(kGameSaveFile, EncodeGameSave(changed));
    std::filesystem::remove(std::string(kGameSaveFile) + ".damaged");
    KeptState fresh;
    KeptState restored = Continue([&] { fresh = StateOf(Match()); });
    EXPECT_EQ(restored.sides, fresh.sides);
    EXPECT_EQ(restored.characters, fresh.characters);
    ExpectSameBricks(fresh.bricks, restored.bricks);
    EXPECT_EQ(restored.bullets.size(), fresh.bullets.size());
    EXPECT_EQ(restored.side, fresh.side);
    EXPECT_EQ(Match().GetPlayer(0)->GetMoney(), GameStatePrototype::GetParameter()->mInitMoneyForPlayer);
    // The record forgets the match; the file it came from is kept aside.
    EXPECT_TRUE(Save().GetDestroyedBricks().empty());
    EXPECT_EQ(Save().GetBulletCount(), 0u);
    EXPECT_TRUE(mData.Scratch().Exists(std::string(kGameSaveFile) + ".damaged"));
  }
}

// ---- What the continued match takes back ----

TEST_F(RestoreTest, CheckPointsPassedStayPassedWhateverTheFirstIndex) {
  // The playground's check points are numbered from 1.
  Fixture f = Floor();
  for (int i = 1; i <= 5; ++i) f.Brick(-4 + 2 * i, 4, kBrickCheckpoint, i);
  struct Case {
    int passed;
    std::vector<int> left;
    int index;
  };
  for (const Case& c : {Case{0, {1, 2, 3, 4, 5}, 0}, Case{2, {3, 4, 5}, 3}}) {
    SCOPED_TRACE(c.passed);
    StartFixture(kGameArcade, f);
    Character* hero = Match().GetCurrentCharacter();
    for (int i = 1; i <= c.passed; ++i) {
      hero->GetBody()->SetTransform(b2Vec2((-4 + 2 * i) * kCell, 4 * kCell), 0.0f);
      mRun->Frame();
    }
    Keep();
    const KeptState restored = Continue();
    EXPECT_EQ(restored.checkPointsLeft, c.left);
    EXPECT_EQ(restored.checkPoint, c.index);
  }
  // An index after no check point of the playground is not of this playground.
  StartFixture(kGameArcade, f);
  Keep();
  GameSaveData changed = Save().Data();
  changed.checkPointIndex = 9;
  mData.Scratch().Write(kGameSaveFile, EncodeGameSave(changed));
  EXPECT_EQ(Continue().checkPointsLeft, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RestoreTest, TwoWeaponBoxesOfOneKindComeBackEachWhereItLay) {
  Fixture f = Floor();
  f.Brick(-8, 4, kBrickWeaponBoxFirst).Brick(8, 4, kBrickWeaponBoxFirst);
  StartFixture(kGameArcade, f);
  std::vector<BulletBase*> boxes;
  for (BulletBase* bullet : Match().GetBullets())
    if (IsWeaponBoxBullet(bullet->GetBulletType())) boxes.push_back(bullet);
  ASSERT_EQ(boxes.size(), 2u);
  // Both fall off their tables to the floor somewhere else.
  for (size_t i = 0; i < boxes.size(); ++i) {
    boxes[i]->GetBody()->SetTransform(b2Vec2((i == 0 ? -2.0f : 2.0f) * kCell, 3 * kCell), 0.0f);
    boxes[i]->GetBody()->SetAwake(true);
  }
  mRun->Frames(120);
  const KeptState kept = Keep();
  const KeptState restored = Continue();
  ExpectSameBullets(kept.bullets, restored.bullets);
}

// A computer side that plays on plans its turn once: the plan the fresh match made for its own
// first turn does not run beside it.
TEST_F(RestoreTest, AContinuedComputerSidePlansItsTurnOnce) {
  StartFixture(kGameCpuVsCpu, Floor());
  mRun->Frames(10);
  Keep();
  constexpr uint32_t kSeed = 4711;
  mRun.reset();
  ASSERT_EQ(Save().Load(), GameSave::LoadResult::kLoaded);
  mRun = std::make_unique<MatchRun>(mType, mPlayground);
  size_t queued = 0, onePlan = 0;
  Match().mBeforeRestore = [] { Random::Instance()->Seed(kSeed); };
  Match().mAfterRestore = [&] {
    ActionManager* queue = Match().mActionManager;
    queued = queue->ActionCount();
    queue->ClearActionArray();
    Random::Instance()->Seed(kSeed);
    ActionGeneratorAI(&Match()).GenerateActions();
    onePlan = queue->ActionCount();
  };
  ASSERT_TRUE(mRun->Start());
  EXPECT_GT(onePlan, 0u);
  EXPECT_EQ(queued, onePlan);
}

// The game closes while a continued match is still loading: the saved match stays to be continued.
TEST_F(RestoreTest, AMatchClosedBeforeItsFirstTurnLeavesTheSavedMatch) {
  StartFixture(kGame1PVs2P, Floor());
  Match().GetPlayer(1)->SetMoney(5);
  Keep();
  const std::string file = mData.Scratch().Read(kGameSaveFile);
  mRun.reset();
  ASSERT_EQ(Save().Load(), GameSave::LoadResult::kLoaded);
  mRun = std::make_unique<MatchRun>(mType, mPlayground);
  ASSERT_TRUE(mRun->RunUntil(kSetupWaitLoaded));
  SaveOrLeaveMatch(&Match());
  EXPECT_EQ(mData.Scratch().Read(kGameSaveFile), file);
  EXPECT_TRUE(Save().IsRestoringGame());
  ASSERT_TRUE(mRun->Start());
  EXPECT_EQ(Match().GetPlayer(1)->GetMoney(), 5);
}

TEST_F(RestoreTest, AFinishedMatchIsNotKept) {
  StartFixture(kGame1PVs2P, Floor());
  Player* loser = Match().GetPlayer(1);
  for (int i = 0; i < loser->GetCharacterCount(); ++i) loser->GetCharacter(i)->SetLife(0.0f);
  for (int i = 0; i < GameStatePrototype::kTurnSettleLimitFrames + 10 && !Match().IsResultDecided(); ++i) mRun->Frame();
  ASSERT_TRUE(Match().IsGameFinished());
  SaveOrLeaveMatch(&Match());
  EXPECT_EQ(KeepRunningMatch(Match(), Match(), Save()), KeepMatchResult::kNotKept);
  EXPECT_FALSE(Save().IsRestoringGame());
}

// A retried playground is a new match: what the record kept of the one before is not its own.
TEST_F(RestoreTest, ARetryForgetsTheMatchBefore) {
  StartFixture(kGameArcade, Floor());
  Save().AddDestroyedBrick(1, 5);
  Match().RetryCurrentPlayground();
  ASSERT_TRUE(mRun->Start());
  EXPECT_TRUE(Save().GetDestroyedBricks().empty());
}

// ---- Played on to the result ----

// One turn of a match as it began: who played, everybody's life and where everybody stood, and
// the bricks left.
struct TurnRecord {
  int side = -1, character = -1;
  std::vector<float> lives, xs, ys;
  size_t bricks = 0;
};

TurnRecord RecordTurn(RecordingMatch& match) {
  TurnRecord r;
  r.side = match.GetCurrentPlayerIndex();
  r.character = match.GetPlayer(r.side)->GetCurrentIndex();
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < match.GetPlayer(s)->GetCharacterCount(); ++i) {
      Character* c = match.GetPlayer(s)->GetCharacter(i);
      r.lives.push_back(c->GetLife());
      r.xs.push_back(c->GetPosition().x);
      r.ys.push_back(c->GetPosition().y);
    }
  r.bricks = match.GetPlayground().mBricks.size();
  return r;
}

// Each turn's plan is drawn from a seed of the turn's number, with every character's animation
// starting its frame afresh: two runs of one match plan alike, whatever idle animations drew.
void PlanFromSeed(RecordingMatch& match, int turn) {
  match.mActionManager->ClearActionArray();
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < match.GetPlayer(s)->GetCharacterCount(); ++i)
      match.mCharacterRenderer->GetOrCreateCharacterRenderState(match.GetPlayer(s)->GetCharacter(i))->ticks = 0;
  Random::Instance()->Seed(1000u + static_cast<uint32_t>(turn));
  ActionGeneratorAI(&match).GenerateActions();
}

// Frames until the result (or the limit); at the start of each turn its plan is drawn from the
// turn's seed and the turn is written down. The turn number of the first turn is given.
std::vector<TurnRecord> PlayToResult(MatchRun& run, int turn, int until = -1) {
  RecordingMatch& match = run.Match();
  std::vector<TurnRecord> log{RecordTurn(match)};
  int side = match.GetCurrentPlayerIndex();
  for (int frame = 0; frame < 300000 && !match.IsResultDecided() && turn != until; ++frame) {
    run.Frame(kPhysicsTimeStep);
    if (match.GetCurrentPlayerIndex() == side || match.IsResultDecided()) continue;
    side = match.GetCurrentPlayerIndex();
    PlanFromSeed(match, ++turn);
    log.push_back(RecordTurn(match));
  }
  return log;
}

// A computer-against-computer match interrupted at its second turn and continued plays on as
// the same match without the interruption when the same seeds drive the plans of its turns:
// turn by turn the same side and character play, and the lives, places and bricks are the
// same, until float noise of the physics engine's contacts, which no record holds, has grown;
// and the continued match comes to its result.
TEST_F(RestoreTest, AContinuedMatchPlaysOnAsTheUninterruptedOne) {
  Fixture f;
  f.Row(-14, 5, 29, kBrickStonePower4).Row(-14, 6, 29, kBrickSteel).Block(-1, 3, 2, 2, kBrickStonePower1);
  f.Block(-6, 1, 1, 4, kBrickStonePower2).Block(6, 1, 1, 4, kBrickStonePower2);
  f.Brick(-12, 4, kBrickSliding).Brick(12, 4, kBrickSliding);
  f.Character(0, -10, 4).Character(0, -5, 4).Character(1, 5, 4).Character(1, 10, 4);
  StartFixture(kGameCpuVsCpu, f);
  constexpr int kInterruptedAt = 1;
  constexpr size_t kTurnsAlike = 6;
  PlanFromSeed(Match(), 0);
  PlayToResult(*mRun, 0, kInterruptedAt);
  Keep();
  const std::vector<TurnRecord> uninterrupted = PlayToResult(*mRun, kInterruptedAt);
  ASSERT_TRUE(Match().IsResultDecided());
  ASSERT_GT(uninterrupted.size(), kTurnsAlike);

  Continue(nullptr, [this] { PlanFromSeed(Match(), kInterruptedAt); });
  const std::vector<TurnRecord> continued = PlayToResult(*mRun, kInterruptedAt);
  EXPECT_TRUE(Match().IsResultDecided());
  EXPECT_EQ(mRun->State(), kSetupStopped);
  ASSERT_GT(continued.size(), kTurnsAlike);
  for (size_t turn = 1; turn <= kTurnsAlike; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn) + " after the interruption");
    const TurnRecord& a = uninterrupted[turn];
    const TurnRecord& b = continued[turn];
    EXPECT_EQ(b.side, a.side);
    EXPECT_EQ(b.character, a.character);
    EXPECT_EQ(b.bricks, a.bricks);
    for (size_t k = 0; k < a.lives.size(); ++k) {
      EXPECT_NEAR(b.lives[k], a.lives[k], 1e-3f);
      EXPECT_NEAR(b.xs[k], a.xs[k], 1e-3f);
      EXPECT_NEAR(b.ys[k], a.ys[k], 1e-3f);
    }
  }
}

}  // namespace
}  // namespace matchtest
