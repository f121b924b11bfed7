// Matches played to their end through the match interface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "Fixtures.h"
#include "MatchFixture.h"
#include "engine/JConstants.h"

namespace matchtest {
namespace {

TEST(PlayedTest, Explore) {
  MatchData data;
  Fixture f;
  f.Row(-10, 5, 21, kBrickStonePower1).Block(-10, 0, 1, 5, kBrickSteel).Block(10, 0, 1, 5, kBrickSteel).Character(0, -2, 4).Character(1, 3, 4);
  data.Scratch().Write("custom_playground/playground_fixture.xml", f.Xml());
  MatchRun run(kGame1PVs2P, "fixture");
  ASSERT_TRUE(run.Start());
  GameStatePrototype& m = run.Match();
  for (int shot = 0; shot < 20 && !m.IsResultDecided(); ++shot) {
    const int side = m.GetCurrentPlayerIndex();
    Character* c = m.GetCurrentCharacter();
    for (int i = 0; i < 600 && !m.CouldFire(); ++i) run.Frame();
    m.SetWeaponType(kWeaponCannon);
    m.SetButtonPowerForCurrentCharacter(0.0f, false);
    m.SetTargetForCurrentCharacterByAngleAndPower(side == 0 ? -0.1f : kPi + 0.1f, 1.0f);
    m.Fire();
    int frames = 0;
    for (; frames < 4000 && m.GetCurrentPlayerIndex() == side && !m.IsResultDecided(); ++frames) run.Frame();
    std::printf("pos %.2f %.2f / %.2f %.2f\n", m.GetPlayer(0)->GetCharacter(0)->GetPosition().x, m.GetPlayer(0)->GetCharacter(0)->GetPosition().y, m.GetPlayer(1)->GetCharacter(0)->GetPosition().x, m.GetPlayer(1)->GetCharacter(0)->GetPosition().y);
    std::printf("shot %d side %d frames %d lives %.1f %.1f bullets %zu\n", shot, side, frames,
                m.GetPlayer(0)->GetCharacter(0)->GetLife(), m.GetPlayer(1)->GetCharacter(0)->GetLife(), m.GetBullets().size());
    (void)c;
  }
  for (int i = 0; i < 400; ++i) run.Frame();
  for (auto& d : run.Menu().mShown) std::printf("dialog '%s'\n", d.c_str());
}

}  // namespace
}  // namespace matchtest
#include <fstream>
#include <sstream>
namespace matchtest {
namespace {
struct Aim { float deg, power; int wait; };
std::map<std::string, std::vector<Aim>> ReadAims(const std::string& prefix) {
  std::map<std::string, std::vector<Aim>> out;
  std::ifstream in(std::string(BRAK_TEST_DATA_DIR) + "/training_aims/" + prefix + ".txt");
  std::string line, cur;
  while (std::getline(in, line)) {
    std::istringstream w(line); std::string k; w >> k;
    if (k == "level") { w >> cur; out[cur]; }
    else if (k == "shot") { Aim a; w >> a.deg >> a.power >> a.wait; out[cur].push_back(a); }
  }
  return out;
}
TEST(PlayedTest, Training) {
  struct C { const char* prefix; GameType type; int count; };
  for (C c : {C{"grenade", kGameTrainingGrenade, 51}, C{"cannon", kGameTrainingCannon, 30}, C{"gun", kGameTrainingGun, 20}, C{"ball", kGameTrainingPricklyBall, 20}, C{"banana", kGameTrainingBanana, 20}}) {
    auto aims = ReadAims(c.prefix);
    int won = 0;
    for (int level = 1; level <= c.count; ++level) {
      MatchData data;
      char name[32]; std::snprintf(name, sizeof name, "%s_%02d", c.prefix, level);
      MatchRun run(c.type, name, level - 1);
      if (!run.Start()) { std::printf("%s no start\n", name); continue; }
      GameStatePrototype& m = run.Match();
      int shots = 0;
      for (const Aim& a : aims[name]) {
        if (m.IsResultDecided()) break;
        int i = 0;
        for (; i < 1800 && !m.CouldFire(); ++i) run.Frame();
        for (int w = 0; w < a.wait; ++w) run.Frame();
        m.SetButtonPowerForCurrentCharacter(0.0f, false);
        m.SetTargetForCurrentCharacterByAngleAndPower(a.deg * kPi / 180.0f, a.power);
        m.Fire();
        ++shots;
        for (i = 0; i < 1800 && (m.GetCurrentCharacter()->IsFiring() || !m.CouldFire()) && !m.IsResultDecided(); ++i) run.Frame();
      }
      for (int i = 0; i < 600 && !m.IsResultDecided(); ++i) run.Frame();
      const bool w = m.IsResultDecided() && m.GetPlayer(0)->HasSurvivor();
      won += w;
      if (!w) std::printf("%s lost/open after %d shots, targets left %d\n", name, shots, m.GetPlayer(1)->LivingCharacterCount());
    }
    std::printf("%s: %d of %d won\n", c.prefix, won, c.count);
  }
}
}  // namespace
}  // namespace matchtest
