// The first shot from where a character starts: on every built-in battle playground a cannon
// shot up towards the other side, with the aim a character starts with or at full power as the
// computer mostly fires, leaves the shooter alive on the floor it started on, however far the
// cannon's recoil pushes it back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/JConstants.h"

#include "CpuMatch.h"
#include "MatchFixture.h"
#include "world/Character.h"
#include "world/Player.h"

namespace matchtest {
namespace {

constexpr int kShotFrames = 60 * 12;  // the shot's flight and blast, and the world settling
constexpr float kSameFloor = 0.4f;     // m: a step of one cell down is still the shooter's floor

// A cannon shot of the first turn: the aim the character starts with, or a full-power one in
// the direction of the computer's usual lob (angle up from level, power 0 to 1).
struct Aim {
  const char* what;
  bool startingAim;
  float up, power;
};
const Aim kAims[] = {{"the starting aim", true, 0.0f, 0.0f},
                     {"full power at 45 degrees", false, kPi / 4.0f, 1.0f},
                     {"full power at 35 degrees", false, 0.61f, 1.0f}};

class StartingShot : public ::testing::TestWithParam<std::string> {
 protected:
  MatchData mData;
};

// Hands out turns without playing them until the character of the side is the current one.
bool TurnOf(MatchRun& run, int side, int index) {
  Character* wanted = run.Match().GetPlayer(side)->GetCharacter(index);
  for (int turn = 0; turn < 2 * Player::kMaxCharacters + 2; ++turn) {
    if (run.Match().GetCurrentCharacter() == wanted) return true;
    run.Match().SwitchToNextPlayer();
  }
  return run.Match().GetCurrentCharacter() == wanted;
}

// A fresh match on the playground in which the character fires the shot as its first turn,
// then the world runs until the shot's blast and the shooter have settled.
void ShootFromStart(const std::string& playground, const Aim& aim, int side, int index) {
  MatchRun run(kGame1PVs2P, playground);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(TurnOf(run, side, index));
  Character* shooter = run.Match().GetCurrentCharacter();
  const b2Vec2 start = shooter->GetPosition();
  ASSERT_EQ(shooter->GetWeaponType(), kWeaponCannon);
  if (!aim.startingAim) {
    // Side 0 starts on the left and fires to the right; y grows downward.
    const float angle = side == 0 ? -aim.up : aim.up - kPi;
    run.Match().SetButtonPowerForCurrentCharacter(0.0f, false);
    run.Match().SetTargetForCurrentCharacterByAngleAndPower(angle, aim.power);
  }
  ASSERT_TRUE(run.Match().CouldFire());
  run.Match().Fire();
  run.Frames(kShotFrames);
  ASSERT_TRUE(shooter->IsLive()) << "the shooter from " << start.x << "," << start.y << " died";
  EXPECT_FALSE(shooter->IsOutOfWorld());
  const b2Vec2 end = shooter->GetPosition();
  EXPECT_LT(end.y - start.y, kSameFloor) << "thrown off its floor from " << start.x << "," << start.y << " to " << end.x
                                        << "," << end.y;
}

TEST_P(StartingShot, TheCannonsRecoilKeepsTheShooterOnItsFloor) {
  ASSERT_TRUE(mData.ok());
  int characters[2] = {0, 0};
  {
    MatchRun run(kGame1PVs2P, GetParam());
    ASSERT_TRUE(run.Start());
    for (int side = 0; side < 2; ++side) characters[side] = run.Match().GetPlayer(side)->GetCharacterCount();
  }
  for (const Aim& aim : kAims) {
    for (int side = 0; side < 2; ++side) {
      for (int index = 0; index < characters[side]; ++index) {
        SCOPED_TRACE(testing::Message() << aim.what << ", side " << side << " character " << index + 1);
        ShootFromStart(GetParam(), aim, side, index);
      }
    }
  }
}

std::string PlaygroundName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(BattlePlaygrounds, StartingShot, ::testing::ValuesIn(cpumatch::BattlePlaygrounds(BRAK_RUN_DIR)),
                         PlaygroundName);

}  // namespace
}  // namespace matchtest
