// The built-in playgrounds built in the battle world as a match builds them: after a few
// seconds every character stands on a brick inside the playground border, alive, and every
// stone is still inside; and every playground has its thumbnail where the chooser looks for it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PngInfo.h"
#include "PlaygroundScene.h"
#include "Thumbnails.h"
#include "app/FileManager.h"
#include "app/Random.h"
#include "world/Physics.h"
#include "world/PlaygroundManager.h"

namespace {

std::vector<std::string> Names(const char* folder) {
  std::vector<std::string> files, names;
  FileManager::GetPlaygroundFileListUnderFolder(files, (std::string(BRAK_RUN_DIR) + "/" + folder).c_str());
  for (const std::string& file : files) {
    std::string name;
    if (FileManager::FileNameToPlaygroundName(file, name)) names.push_back(name);
  }
  return names;
}

class PlaygroundWorld : public ::testing::TestWithParam<thumbs::Kind> {};

TEST_P(PlaygroundWorld, EveryCharacterComesToRestOnABrickInsideTheBorderAlive) {
  const thumbs::Kind& kind = GetParam();
  const std::vector<std::string> names = Names(kind.playgroundFolder);
  ASSERT_FALSE(names.empty());
  const std::string folder = std::string(BRAK_RUN_DIR) + "/" + kind.playgroundFolder;
  for (const std::string& name : names) {
    SCOPED_TRACE(std::string(kind.playgroundFolder) + "/" + name);
    std::string text;
    ASSERT_TRUE(PlaygroundManager::Instance()->LoadPlaygroundFile(text, ("playground_" + name + ".xml").c_str(),
                                                                  folder.c_str()));
    ParsePlaygroundResult result = kParseCorrupted;
    RCPointer<PlaygroundInfo> pg = PlaygroundManager::Instance()->GetPlayground(text, result, false);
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
    scene::PlaygroundScene s(*pg, kind.scene);
    const scene::Rect& border = s.Border();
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
      EXPECT_FALSE(s.GetSide(side).characters.empty()) << "side " << side;
      for (Character* c : s.GetSide(side).characters) {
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

std::string KindName(const ::testing::TestParamInfo<thumbs::Kind>& info) {
  std::string name = info.param.playgroundFolder;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, PlaygroundWorld, ::testing::ValuesIn(thumbs::Kinds()), KindName);

}  // namespace
