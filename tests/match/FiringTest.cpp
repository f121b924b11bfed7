// Firing and what projectiles do to the match: who may fire when, what the peer is told of a
// shot, two blasts in one step, the grenade that waits for the peer's explosion point, the
// cannon's recoil, broken bricks kept as destroyed and the coins they release (none in
// training), the brick creator, the exchange, the weapon-box table and the arcade keep-turn rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlayingMatch.h"
#include "app/Parameter.h"
#include "engine/JConstants.h"
#include "weapons/BulletBase.h"
#include "world/EffectRenderer.h"
#include "world/GameSave.h"
#include "world/TreasureManager.h"

namespace matchtest {
namespace {

// The sound number the tests watch for a blast: they count it with CountSounds, or catch it
// through mOnSound at the moment it is played.
constexpr int kSoundExplode = 0;

// The helpers are public because the table functions in WhoMayFireWhen reach Make through a
// FiringTest reference. TEST_F derives a class from this one, and protected members could not be
// used through a base reference from there.
class FiringTest : public PlayingMatchTest {
 public:
  // A projectile of the type made by the match at the point, launched with the aim's angle and
  // power and no firer.
  void Make(BulletType type, float x, float y, float angle = 0.0f, float power = 0.0f) {
    AimInfo aim;
    aim.x = x;
    aim.y = y;
    aim.angle = angle;
    aim.power = power;
    Match().GenerateBullet(type, aim);
  }
  int CountBullets(BulletType type) {
    const auto& bullets = Match().GetBullets();
    return static_cast<int>(
        std::count_if(bullets.begin(), bullets.end(), [type](BulletBase* b) { return b->GetBulletType() == type; }));
  }
  // Coins are projectiles like the others in the match's list, spread over four types, so their
  // number is the sum of the four counts.
  int CountCoins() {
    int n = 0;
    for (BulletType type : {kBulletTreasure01, kBulletTreasure02, kBulletTreasure03, kBulletTreasure04})
      n += CountBullets(type);
    return n;
  }
  // Breaks the brick at the cell; the match removes it in its next physics step.
  void Break(int col, int row) {
    // A failed assertion here leaves only this helper, not the test that called it. The brick
    // counts as broken at once, but it stays in the playground until the next physics step.
    Brick* brick = Match().GetBrickAt(col, row);
    ASSERT_NE(brick, nullptr);
    brick->ReducePower(10.0f, kHurtExplode, brick->GetPosition());
    ASSERT_TRUE(brick->IsBroken());
    // Frames run until the step counter moves, so the helper does not rely on a single frame
    // holding a step.
    const int steps = Match().GetPhysicsStepCount();
    while (Match().GetPhysicsStepCount() == steps) Run().Frame();
  }
};

TEST_F(FiringTest, WhoMayFireWhen) {
  struct Case {
    const char* what;
    GameType type;
    // A plain function pointer, so the lambdas cannot capture and must work through the test
    // passed to them.
    void (*arrange)(FiringTest& test);
    bool couldFire;
  };
  // The rows contrast: a grenade at (0, -2) blocks firing where a weapon box at the same point
  // does not, and a dead enemy side stops a two-player match but not an arcade hero.
  const Case cases[] = {
      {"a fresh turn", kGame1PVs2P, [](FiringTest&) {}, true},
      {"no shots left", kGame1PVs2P, [](FiringTest& t) { t.Current()->mShotsLeft = 0; }, false},
      {"while the character fires", kGame1PVs2P, [](FiringTest& t) { t.Match().Fire(); }, false},
      {"a projectile in flight", kGame1PVs2P, [](FiringTest& t) { t.Make(kBulletGrenade, 0.0f, -2.0f); }, false},
      {"a weapon box is no projectile in flight", kGameArcade,
       [](FiringTest& t) { t.Make(kBulletWeaponBox20, 0.0f, -2.0f); }, true},
      {"nobody left to hit", kGame1PVs2P, [](FiringTest& t) { t.KillSide(1); }, false},
      {"an arcade hero with nobody left to hit", kGameArcade, [](FiringTest& t) { t.KillSide(1); }, true},
      {"a remote side without shots: only the world must be quiet", kGame1PVs2P,
       [](FiringTest& t) {
         // Having no shots and having nobody to hit each refuse a local side in the rows above.
         // With both set, a true answer shows that neither is asked of a remote side.
         t.Match().GetPlayer(0)->SetType(kPlayerRemote);
         t.Current()->mShotsLeft = 0;
         t.KillSide(1);
       },
       true},
      {"a remote side with a projectile in flight", kGame1PVs2P,
       [](FiringTest& t) {
         t.Match().GetPlayer(0)->SetType(kPlayerRemote);
         t.Make(kBulletGrenade, 0.0f, -2.0f);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new match, since the arrangements kill characters, use up shots and leave
    // projectiles behind.
    Start(c.type);
    c.arrange(*this);
    EXPECT_EQ(Match().CouldFire(), c.couldFire);
  }
  // Before the first turn there is no current character.
  mRun = std::make_unique<MatchRun>(kGame1PVs2P, "fixture");
  EXPECT_EQ(Match().GetCurrentCharacter(), nullptr);
  // CouldFire has to answer false without a current character instead of reading through the null
  // pointer.
  EXPECT_FALSE(Match().CouldFire());
}

TEST_F(FiringTest, AShotIsToldToTheLinkedPeerOnceAndAGrenadeAlsoSaysItsSideDecidesWhereItExplodes) {
  StartLinked(kGameNetworkServer);
  Match().SetWeaponType(kWeaponCannon);
  // Drops what was sent before the shot, so that the exact comparison below covers the messages of
  // Fire alone.
  mPeer.mSent.clear();
  Match().Fire();
  EXPECT_EQ(mPeer.Types(), std::vector<int>{kActionFire});
  EXPECT_TRUE(Current()->IsFiring());
  // Not allowed now: nothing happens, nothing is sent.
  Match().Fire();
  EXPECT_EQ(mPeer.mSent.size(), 1u);

  // A new match is needed because the cannon's character is still firing and would refuse a second
  // shot.
  StartLinked(kGameNetworkServer);
  Match().SetWeaponType(kWeaponGrenade);
  mPeer.mSent.clear();
  Match().Fire();
  // The order matters: the peer must learn that the explosion point will be sent before it is told
  // of the shot. The next test does the same by calling RemoteFire before making its grenade.
  EXPECT_EQ(mPeer.Types(), (std::vector<int>{kActionSetRemoteFire, kActionFire}));
  // The grenade goes off where it lands, and the peer is told that point.
  for (int i = 0; i < 60 * 20 && mPeer.Count(kActionSetExplodePosition) == 0; ++i) Run().Frame();
  // The loop also ends after 1200 frames without an explosion. This tells the two endings apart
  // before the point is compared.
  ASSERT_EQ(mPeer.Count(kActionSetExplodePosition), 1);
  float x = 0.0f, y = 0.0f;
  Match().GetLastExplodePosition(x, y);
  ASSERT_FALSE(Match().mEffects.empty());
  EXPECT_EQ(Match().mEffects.back().type, kEffectExplosion);
  EXPECT_FLOAT_EQ(Match().mEffects.back().x, x * 100.0f);
  EXPECT_FLOAT_EQ(Match().mEffects.back().y, y * 100.0f);

  // Unlinked, nothing is sent.
  StartLinked(kGameNetworkServer);
  // The link is cut only after the start, and the list is not cleared, so the check also covers
  // whatever the start itself might have sent.
  mPeer.mConnected = false;
  Match().Fire();
  EXPECT_TRUE(mPeer.mSent.empty());
  EXPECT_TRUE(Current()->IsFiring());
}

TEST_F(FiringTest, TheGrenadeOfTheFiringPeerWaitsForItsExplosionPointAndGoesOffThere) {
  Start(kGame1PVs2P);
  // Marks the next grenade as one whose explosion point comes from the peer. The mark has to be
  // set before the grenade is made.
  Match().RemoteFire();
  Make(kBulletGrenade, 0.0f, -1.0f);
  // Far past its fuse it still waits.
  Run().Frames(60 * 8);
  ASSERT_EQ(CountBullets(kBulletGrenade), 1);
  // The fuse has run out and the grenade wants to explode, yet it is still in the list and no
  // blast has sounded: only the missing point holds it back.
  EXPECT_TRUE(Match().GetBullets()[0]->ShouldExplode());
  EXPECT_EQ(CountSounds(kSoundExplode), 0);
  Match().SetSyncExplode(2.0f, -0.5f);
  Run().Frames(2);
  EXPECT_EQ(CountBullets(kBulletGrenade), 0);
  EXPECT_EQ(CountSounds(kSoundExplode), 1);
  ASSERT_FALSE(Match().mEffects.empty());
  // Effects are placed at 100 times the world position, so the point (2.0, -0.5) becomes (200,
  // -50). The grenade was made at (0, -1), so this place can only come from the peer's point.
  EXPECT_FLOAT_EQ(Match().mEffects.back().x, 200.0f);
  EXPECT_FLOAT_EQ(Match().mEffects.back().y, -50.0f);
  // The next grenade is the match's own again.
  Make(kBulletGrenade, 0.0f, -1.0f);
  Run().Frames(60 * 8);
  EXPECT_EQ(CountBullets(kBulletGrenade), 0);
  // The count runs over the whole match: one blast from the peer's grenade and one from this one.
  // The same 480 frames that left the first waiting are enough here, so the mark lasts for one
  // grenade.
  EXPECT_EQ(CountSounds(kSoundExplode), 2);
  // A point that is not a number is refused.
  Match().RemoteFire();
  Make(kBulletGrenade, 0.0f, -1.0f);
  Match().SetSyncExplode(NAN, 1.0f);
  Run().Frames(60 * 8);
  // The refused point leaves the grenade waiting as if none had come. Accepting it would have put
  // the blast at a position that is no number.
  EXPECT_EQ(CountBullets(kBulletGrenade), 1);
}

TEST_F(FiringTest, TwoProjectilesThatExplodeInOneStepBothExplodeBeforeEitherGoes) {
  Start(kGame1PVs2P);
  // Both are made at the same height with no frame between them, so their fuses run out in the
  // same physics step.
  Make(kBulletGrenade, -0.3f, -1.0f);
  Make(kBulletGrenade, 0.3f, -1.0f);
  struct Blast {
    int step;
    int grenadesLeft;
  };
  std::vector<Blast> blasts;
  // The handler runs while the step is still under way, so it sees the projectile list between the
  // two blasts. A look after the frame would find both grenades gone whatever the order had been.
  mOnSound = [&](int sound) {
    if (sound == kSoundExplode) blasts.push_back({Match().GetPhysicsStepCount(), CountBullets(kBulletGrenade)});
  };
  for (int i = 0; i < 60 * 8 && blasts.size() < 2; ++i) Run().Frame();
  ASSERT_EQ(blasts.size(), 2u);
  EXPECT_EQ(blasts[0].step, blasts[1].step);
  EXPECT_EQ(blasts[0].grenadesLeft, 2);
  EXPECT_EQ(blasts[1].grenadesLeft, 2) << "the first is still there when the second explodes";
  EXPECT_EQ(CountBullets(kBulletGrenade), 0) << "both are gone after the step";
  EXPECT_EQ(Match().mEffects.size(), 2u);
}

TEST_F(FiringTest, TheCannonPushesItsFirerBackByItsPowerAndNotAtAllWithoutPower) {
  struct Case {
    float power, angle;
  };
  for (const Case& c : {Case{1.0f, 0.0f}, Case{0.5f, kPi}, Case{0.8f, -kPi / 4.0f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << "power " << c.power << " angle " << c.angle);
    Start(kGame1PVs2P);
    b2Body* body = Current()->GetBody();
    ASSERT_NE(body, nullptr);
    // With the body at rest, the velocity read afterwards is the recoil alone.
    body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    AimInfo aim;
    aim.shooter = Current();
    aim.x = Current()->GetPosition().x;
    aim.y = Current()->GetPosition().y;
    aim.angle = c.angle;
    aim.power = c.power;
    aim.targetX = std::cos(c.angle);
    aim.targetY = std::sin(c.angle);
    Match().GenerateBullet(kBulletCannon, aim);
    ASSERT_EQ(CountBullets(kBulletCannon), 1);
    // The push is the horizontal part of the shot, reversed. Power 0.5 at angle pi gives -0.5 * -1
    // = +0.5 times the recoil parameter, so a shot to the left pushes right; power 0.8 at -pi/4
    // gives about -0.57 times it.
    const float impulse = -c.power * std::cos(c.angle) * Parameter::Instance()->mBulletCannonRecoil;
    // An impulse changes the velocity by impulse / mass, so multiplying by the mass gives it back.
    // No frame runs after the shot, so gravity and friction have not yet acted.
    EXPECT_NEAR(body->GetLinearVelocity().x * body->GetMass(), impulse, 1e-5f);
    // Holds for the slanted shot too: its vertical part gives no recoil.
    EXPECT_EQ(body->GetLinearVelocity().y, 0.0f);
    EXPECT_EQ(Match().GetCamera().GetFollowTargetType(), kCameraFollowBullet);
  }
}

TEST_F(FiringTest, ABrokenBrickIsKeptAsDestroyedAndReleasesItsCoinsExceptInTraining) {
  for (GameType type : {kGame1PVs2P, kGameTrainingCannon}) {
    SCOPED_TRACE(type);
    Start(type);
    // A plan whose first broken brick releases coins.
    uint32_t seed = 1;
    // The plan depends on the seed, so seeds are tried until the entry for break number 0 holds at
    // least one coin. Otherwise the coin count below could be zero in both game types and prove
    // nothing.
    for (; seed < 1000; ++seed) {
      Match().InitTreasureManager(seed);
      const TreasureData plan = Match().GetTreasureManager()->GetTreasureData();
      if (plan.treasureMap.count(0) && !plan.treasureMap.at(0).empty()) break;
    }
    const TreasureData plan = Match().GetTreasureManager()->GetTreasureData();
    ASSERT_TRUE(plan.treasureMap.count(0));
    // Compared as a difference, because the save is one shared instance that may already hold
    // bricks.
    const size_t destroyed = GameSave::Instance()->GetDestroyedBricks().size();
    const int bricks = Match().GetPlayground().LiveBrickCount();
    Break(0, 5);
    EXPECT_EQ(Match().GetBrickAt(0, 5), nullptr);
    EXPECT_EQ(Match().GetPlayground().LiveBrickCount(), bricks - 1);
    ASSERT_EQ(GameSave::Instance()->GetDestroyedBricks().size(), destroyed + 1);
    EXPECT_EQ(GameSave::Instance()->GetDestroyedBricks().back().col, 0);
    EXPECT_EQ(GameSave::Instance()->GetDestroyedBricks().back().row, 5);
    const bool training = type == kGameTrainingCannon;
    // Each entry in the plan's list for this break becomes one coin.
    EXPECT_EQ(CountCoins(), training ? 0 : static_cast<int>(plan.treasureMap.at(0).size()));
    EXPECT_EQ(Match().GetTreasureManager()->GetTreasureData().nextIndex, training ? 0 : 1)
        << "a training break does not use up the plan";
    const auto& changing = Match().GetPlayground().mNeedUpdateBricks;
    for (Brick* brick : changing) EXPECT_FALSE(brick->col() == 0 && brick->row() == 5);
  }
}

TEST_F(FiringTest, TheBrickCreatorStrengthensABrickOrMakesOneInAnEmptyCell) {
  Start(kGame1PVs2P);
  const int bricks = Match().GetPlayground().LiveBrickCount();
  // Cells are 0.32 wide, so y = 1.6 is row 5, where the floor brick already stands. The brick
  // count must therefore stay as it was.
  Match().RepairBrick(0.0f, 5 * 0.32f, 1.0f);
  Brick* floor = Match().GetBrickAt(0, 5);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->GetType(), kBrickStonePower2) << "a whole unit of power steps it up";
  EXPECT_EQ(Match().GetPlayground().LiveBrickCount(), bricks);

  // The point (0.1, 0.74) lies off the grid position (0, 0.64) by 0.1 each way and still belongs
  // to cell (0, 2).
  Match().RepairBrick(0.1f, 2 * 0.32f + 0.1f, 1.0f);
  Brick* made = Match().GetBrickAt(0, 2);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetType(), kBrickStonePower1);
  EXPECT_FLOAT_EQ(made->GetPower(), 1.0f);
  EXPECT_NE(made->GetBody(), nullptr);
  EXPECT_EQ(Match().GetPlayground().LiveBrickCount(), bricks + 1);
  const auto& changing = Match().GetPlayground().mNeedUpdateBricks;
  EXPECT_NE(std::find(changing.begin(), changing.end(), made), changing.end());
  // Stronger power makes a stronger brick.
  Match().RepairBrick(1.0f * 0.32f, 2 * 0.32f, 2.0f);
  ASSERT_NE(Match().GetBrickAt(1, 2), nullptr);
  EXPECT_EQ(Match().GetBrickAt(1, 2)->GetType(), kBrickStonePower2);
}

TEST_F(FiringTest, TheExchangeMovesTheCurrentCharacterUprightAndTheCameraGoesWithIt) {
  Start(kGame1PVs2P);
  // The tilt is set first, so that an angle of zero afterwards can only come from the move.
  Current()->GetBody()->SetTransform(Current()->GetPosition(), 0.5f);
  Match().MoveCurrentCharacterTo(1.0f, 0.5f);
  EXPECT_FLOAT_EQ(Current()->GetPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(Current()->GetPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(Current()->GetBody()->GetAngle(), 0.0f);
  EXPECT_EQ(Match().GetCamera().GetFollowTargetType(), kCameraFollowCharacter);
}

TEST_F(FiringTest, AWeaponCannotBeBoughtWhileItsBoxIsInTheMatch) {
  // Each weapon and the box that brings it.
  const std::pair<WeaponType, BulletType> table[] = {
      {kWeaponCannon, kBulletWeaponBox22},      {kWeaponGrenade, kBulletWeaponBox20},
      {kWeaponStick, kBulletWeaponBox21},       {kWeaponGun, kBulletWeaponBox23},
      {kWeaponBrickCreator, kBulletWeaponBox24}, {kWeaponPricklyBall, kBulletWeaponBox25},
      {kWeaponNail, kBulletWeaponBox27},        {kWeaponHadouken, kBulletWeaponBox30},
      {kWeaponBanana, kBulletWeaponBox26},      {kWeaponWorm, kBulletWeaponBox28},
      {kWeaponShoryuken, kBulletWeaponBox31},   {kWeaponBloodSucker, kBulletWeaponBox32},
      {kWeaponExchange, kBulletWeaponBox29},    {kWeaponFood, kBulletWeaponBox33},
  };
  Start(kGameArcade);
  for (const auto& [weapon, box] : table) EXPECT_FALSE(Match().NeedToGetWeaponBox(weapon)) << weapon;
  // The boxes pile up, one more each round. After round 2 the cannon, grenade and stick are
  // refused and the other eleven are still free, which catches a weapon tied to the wrong box.
  for (size_t i = 0; i < std::size(table); ++i) {
    SCOPED_TRACE(table[i].first);
    // Spreads the boxes one cell apart, from x = -2.24 to 1.92. No frame runs in between, so none
    // can be picked up or removed.
    Make(table[i].second, (static_cast<float>(i) - 7.0f) * 0.32f, 0.0f);
    for (size_t j = 0; j < std::size(table); ++j)
      EXPECT_EQ(Match().NeedToGetWeaponBox(table[j].first), j <= i) << table[j].first;
  }
  // The count is one past the last weapon. It has no box and must answer false even with every box
  // of the table present.
  EXPECT_FALSE(Match().NeedToGetWeaponBox(static_cast<WeaponType>(kWeaponCount)));
}

TEST_F(FiringTest, ALoneArcadeHeroKeepsItsTurnAfterTheStickTheBrickCreatorAndTheNail) {
  struct Case {
    const char* what;
    GameType type;
    bool secondHero;
    WeaponType weapon;
    bool keeps;
  };
  // The last three rows each change one condition of the stick row: the weapon, a second hero, the
  // game type. Each change alone loses the turn.
  const Case cases[] = {
      {"stick", kGameArcade, false, kWeaponStick, true},
      {"brick creator", kGameArcade, false, kWeaponBrickCreator, true},
      {"nail", kGameArcade, false, kWeaponNail, true},
      {"cannon", kGameArcade, false, kWeaponCannon, false},
      {"stick with another hero to play", kGameArcade, true, kWeaponStick, false},
      {"stick outside arcade", kGame1PVs2P, false, kWeaponStick, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The enemy sleeps until the hero reaches the check point before it.
    Fixture f;
    f.Row(-10, 5, 21, kBrickStonePower1).Brick(3, 4, kBrickCheckpoint, 1).Character(0, -5, 4).Character(1, 5, 4, 1);
    // The second hero joins the same side, so there is somebody else to pass the turn to.
    if (c.secondHero) f.Character(0, -7, 4);
    Start(c.type, f);
    Current()->SetWeaponType(c.weapon, true);
    // Called directly, without a shot, so the answer rests on the chosen weapon and the state of
    // the match.
    Match().CheckWeaponStatus();
    EXPECT_EQ(Current()->mArcadeKeepTurn, c.keeps);
  }
}

}  // namespace
}  // namespace matchtest
