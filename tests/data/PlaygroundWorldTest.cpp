// The built-in playgrounds built in the battle world as a match builds them: after a few
// seconds every character stands on a brick inside the playground border, alive, and every
// stone is still inside; and every playground has its thumbnail where the chooser looks for it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "PngInfo.h"
#include "Thumbnails.h"
#include "app/FileManager.h"
#include "app/Random.h"
#include "world/Physics.h"
#include "world/PlaygroundManager.h"

namespace thumbs {
// Test names show the folder, not the bytes of the row.
void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.playgroundFolder; }
}  // namespace thumbs

namespace {

std::vector<std::string> Names(const char* folder) {
  std::vector<std::string> names;
  FileManager::GetPlaygroundNamesUnderFolder(names, (std::string(BRAK_RUN_DIR) + "/" + folder).c_str());
  return names;
}

// A built-in playground of the folder read through the game's reader; `result` tells how the
// reading went (kParseCorrupted when the file cannot be read).
RCPointer<PlaygroundInfo> ReadBuiltIn(const char* folder, const std::string& name, ParsePlaygroundResult& result) {
  std::string text;
  const std::string path = std::string(BRAK_RUN_DIR) + "/" + folder;
  result = kParseCorrupted;
  if (!PlaygroundManager::Instance()->LoadPlaygroundFile(text, ("playground_" + name + ".xml").c_str(), path.c_str()))
    return RCPointer<PlaygroundInfo>();
  return PlaygroundManager::Instance()->GetPlayground(text, result, false);
}

class PlaygroundWorld : public ::testing::TestWithParam<thumbs::Kind> {};

TEST_P(PlaygroundWorld, EveryCharacterComesToRestOnABrickInsideTheBorderAlive) {
  const thumbs::Kind& kind = GetParam();
  const std::vector<std::string> names = Names(kind.playgroundFolder);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(std::string(kind.playgroundFolder) + "/" + name);
    ParsePlaygroundResult result;
    RCPointer<PlaygroundInfo> pg = ReadBuiltIn(kind.playgroundFolder, name, result);
    ASSERT_EQ(result, kParseOk);
    ASSERT_EQ(pg->players.size(), 2u);
    ASSERT_FALSE(pg->bricks.empty());

    // The border is the one the two invisible corner bricks give, and it holds the editor grid's
    // cells only.
    std::vector<const BrickInfo*> corners;
    for (const BrickInfo& b : pg->bricks) {
      EXPECT_TRUE(b.col >= -50 && b.col <= 50 && b.row >= -20 && b.row <= 20) << b.col << "," << b.row;
      if (b.type == kBrickInvisible) corners.push_back(&b);
    }
    ASSERT_EQ(corners.size(), 2u);
    ASSERT_TRUE(corners[0]->col != corners[1]->col && corners[0]->row != corners[1]->row);
    Random::Instance()->Seed(20261219u);
    scene::PlaygroundScene s(*pg, kind.gameType);
    const scene::Rect border = s.Border();
    EXPECT_FLOAT_EQ(border.left, std::min(corners[0]->col, corners[1]->col) * 32.0f + 16.0f);
    EXPECT_FLOAT_EQ(border.right, std::max(corners[0]->col, corners[1]->col) * 32.0f - 16.0f);
    EXPECT_FLOAT_EQ(border.top, std::min(corners[0]->row, corners[1]->row) * 32.0f + 16.0f);
    EXPECT_FLOAT_EQ(border.bottom, std::max(corners[0]->row, corners[1]->row) * 32.0f - 16.0f);
    ASSERT_FALSE(s.Bricks().empty());

    s.Ticks(200);  // 4 s of the match's frames
    auto inside = [&border](const b2Vec2& p) {
      const float x = p.x * kPhysicalWorldScale, y = p.y * kPhysicalWorldScale;
      return x > border.left && x < border.right && y > border.top && y < border.bottom;
    };
    for (int side = 0; side < 2; ++side) {
      EXPECT_FALSE(s.Characters(side).empty()) << "side " << side;
      for (Character* c : s.Characters(side)) {
        const b2Vec2 p = c->GetPosition();
        SCOPED_TRACE("side " + std::to_string(side) + " character from " + std::to_string(c->GetSpawnX() / 32) + "," +
                     std::to_string(c->GetSpawnY() / 32));
        EXPECT_TRUE(c->IsLive());
        ASSERT_NE(c->GetBody(), nullptr);
        EXPECT_FALSE(c->IsOutOfWorld());
        EXPECT_TRUE(inside(p)) << p.x << "," << p.y;
        EXPECT_TRUE(c->IsOnGround()) << "stands on a brick";
        EXPECT_LT(c->GetBody()->GetLinearVelocity().Length(), 0.05f) << "at rest";
        // It settles where it was placed: in its own cell, lifted out of the floor it overlapped
        // so that its feet rest on the brick below.
        EXPECT_NEAR(p.x * kPhysicalWorldScale, c->GetSpawnX(), 4.0f);
        EXPECT_NEAR(p.y * kPhysicalWorldScale, c->GetSpawnY() - 6.5f, 2.0f);
      }
    }
    for (const auto& brick : s.Bricks()) {
      if (brick->GetType() != kBrickSliding) continue;
      ASSERT_NE(brick->GetBody(), nullptr) << "a sliding stone left the world";
      EXPECT_TRUE(inside(brick->GetPosition()));
    }
  }
}

TEST_P(PlaygroundWorld, EveryPlaygroundHasItsThumbnail) {
  const thumbs::Kind& kind = GetParam();
  const std::vector<std::string> names = Names(kind.playgroundFolder);
  std::set<std::string> expected;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string relative = thumbs::ThumbnailPath(kind, static_cast<int>(i));
    SCOPED_TRACE(relative);
    expected.insert(relative.substr(relative.rfind('/') + 1));
    const datatest::PngInfo png = datatest::ReadPng(std::string(BRAK_RUN_DIR) + "/" + relative, true);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.w, static_cast<uint32_t>(kind.width));
    EXPECT_EQ(png.h, static_cast<uint32_t>(kind.height));
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGBA);
    EXPECT_EQ(png.interlace, PNG_INTERLACE_NONE);
    // A picture, not a flat fill: sky, ground and characters give many colours.
    std::set<uint32_t> colours;
    for (size_t p = 0; p + 3 < png.rgba.size(); p += 4)
      colours.insert(png.rgba[p] << 16 | png.rgba[p + 1] << 8 | png.rgba[p + 2]);
    EXPECT_GT(colours.size(), 200u);
  }
  // Nothing else in the folder that the chooser could show for a playground that is gone.
  std::set<std::string> found;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(BRAK_RUN_DIR) + "/res/" + kind.thumbnailFolder))
    found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);
}

constexpr float kCaptiveInSight = 1.5f;  // m along the ground
constexpr float kStepInSight = 0.7f;      // m up or down: about two cells
constexpr float kSameFloor = 0.05f;       // m of height between two characters on one floor

// A captive not rescued yet near the point: on its floor, or a step or two above or below.
Character* CaptiveInSight(const std::vector<Character*>& captives, const b2Vec2& p) {
  for (Character* c : captives) {
    const b2Vec2 q = c->GetPosition();
    if (!c->IsActived() && std::fabs(q.x - p.x) < kCaptiveInSight && std::fabs(q.y - p.y) < kStepInSight) return c;
  }
  return nullptr;
}

// Whether a brick with a body stands at the cell.
bool Solid(scene::PlaygroundScene& s, int col, int row) {
  Brick* brick = s.GetBrickAt(col, row);
  return brick && brick->GetBody();
}

// A player who only walks and jumps: the first character of the local side walks right, and
// jumps whenever it stands before a wall or a gap, or steps back for a run-up when it has made
// no headway for a while; it goes to a captive it sees near it. Each
// arcade level must let it pass every checkpoint in order and rescue every captive on the way
// (it walks past them on their floor), without falling out or waking a weapon it does not have.
TEST(ArcadeOnFoot, EveryCheckpointAndCaptiveIsReachedWalkingAndJumping) {
  const std::vector<std::string> names = Names("arcade_playground");
  ASSERT_EQ(names.size(), 9u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ParsePlaygroundResult result;
    RCPointer<PlaygroundInfo> pg = ReadBuiltIn("arcade_playground", name, result);
    ASSERT_EQ(result, kParseOk);
    Random::Instance()->Seed(20261219u);
    scene::PlaygroundScene s(*pg, kGameArcade);
    const size_t checkpoints = s.CheckPoints().size();
    ASSERT_GE(checkpoints, 5u);
    Character* hero = nullptr;
    std::vector<Character*> captives;
    for (Character* c : s.Characters(0)) {
      if (c->GetCheckPointIndex() == 0 && !hero) hero = c;
      if (c->GetCheckPointIndex() > 0) captives.push_back(c);
    }
    ASSERT_NE(hero, nullptr);
    s.Ticks(60);  // everybody lands first
    s.SetCurrentCharacter(hero);
    auto rescued = [&captives] {
      for (Character* c : captives)
        if (!c->IsActived()) return false;
      return true;
    };
    float best = hero->GetPosition().x;
    int idle = 0, back = 0, ticks = 0;
    for (; ticks < 60 * 180 && (!s.CheckPoints().empty() || !rescued()) && hero->IsLive(); ++ticks) {
      const b2Vec2 p = hero->GetPosition();
      int col = 0, row = 0;
      Brick::PositionToColRow(p.x, p.y, col, row);
      const bool wall = Solid(s, col + 1, row) || Solid(s, col + 1, row - 1);
      auto pit = [&](int c) { return !Solid(s, c, row + 1) && !Solid(s, c, row + 2) && !Solid(s, c, row + 3); };
      const bool gap = pit(col + 1) || pit(col + 2);
      if (hero->GetJumpDelay() > 0) {
        // A jump leaves the ground a moment after the key: stand still until it does, so the
        // run-up does not carry the character over the edge first.
        hero->Stop();
      } else if (back > 0) {
        // Pressed against a wall a jump slides up it no further: step back for a run-up.
        hero->WalkLeft();
        if (--back == 0) hero->Jump();
      } else if (Character* captive = CaptiveInSight(captives, p)) {
        // A captive is rescued by standing beside it on its floor: go to one in sight, down a
        // step by walking off it, up a step by jumping.
        const b2Vec2 q = captive->GetPosition();
        if (q.x < p.x)
          hero->WalkLeft();
        else
          hero->WalkRight();
        if (q.y < p.y - kSameFloor && hero->IsOnGround()) hero->Jump();
      } else {
        hero->WalkRight();
        if (wall || gap) hero->Jump();
        if (idle > 40 && hero->IsOnGround()) {
          back = 12;
          idle = 0;
        }
      }
      s.Tick();
      if (hero->GetPosition().x > best + 0.01f) {
        best = hero->GetPosition().x;
        idle = 0;
      } else {
        ++idle;
      }
    }
    EXPECT_TRUE(hero->IsLive()) << "fell or was crushed at " << hero->GetPosition().x << "," << hero->GetPosition().y;
    EXPECT_TRUE(s.CheckPoints().empty()) << checkpoints - s.CheckPoints().size() << " of " << checkpoints
                                         << " checkpoints reached; stopped at " << hero->GetPosition().x << ","
                                         << hero->GetPosition().y << " after " << ticks << " ticks";
    for (Character* c : captives)
      EXPECT_TRUE(c->IsActived()) << "captive at " << c->GetSpawnX() / 32 << "," << c->GetSpawnY() / 32;
  }
}

std::string KindName(const ::testing::TestParamInfo<thumbs::Kind>& info) {
  std::string name = info.param.playgroundFolder;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, PlaygroundWorld, ::testing::ValuesIn(thumbs::Kinds()), KindName);

}  // namespace
