// The generated atlases: each is XML the resource manager reads, every quad lies inside its
// texture, packed pages are powers of two, and no quad name is used twice across the atlases.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <set>
#include <string>

#include "AtlasCheck.h"
#include "PngInfo.h"

namespace {

TEST(Atlases, AllFourParseAndEveryQuadLiesInsideItsTexture) {
  std::map<std::string, std::string> owner;
  std::map<std::string, datatest::PngInfo> textures;
  for (const char* atlas : {"ImgMenu.xml", "ImgMenuExtra.xml", "ImgGameLev1.xml", "ImgEditor.xml"}) {
    SCOPED_TRACE(atlas);
    std::vector<datatest::Quad> quads;
    ASSERT_TRUE(datatest::ReadAtlas(atlas, quads));
    for (const auto& q : quads) {
      SCOPED_TRACE(q.name);
      auto [it, fresh] = owner.emplace(q.name, atlas);
      EXPECT_TRUE(fresh) << "also in " << it->second;
      auto tex = textures.find(q.texture);
      if (tex == textures.end())
        tex = textures.emplace(q.texture, datatest::ReadPng(std::string(BRAK_RUN_DIR) + "/res/" + q.texture)).first;
      const datatest::PngInfo& info = tex->second;
      ASSERT_TRUE(info.ok) << q.texture;
      EXPECT_EQ(info.bitDepth, 8);
      EXPECT_EQ(info.colorType, PNG_COLOR_TYPE_RGBA);
      EXPECT_GT(q.w, 0);
      EXPECT_GT(q.h, 0);
      EXPECT_GE(q.x, 0);
      EXPECT_GE(q.y, 0);
      EXPECT_LE(q.x + q.w, static_cast<double>(info.w));
      EXPECT_LE(q.y + q.h, static_cast<double>(info.h));
      EXPECT_EQ(q.regX, 0);
      EXPECT_EQ(q.regY, 0);
    }
  }
  // Packed pages (named after their atlas) are powers of two; standalone pictures keep their size.
  for (const auto& [name, info] : textures) {
    if (name.rfind("Img", 0) != 0) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(info.w & (info.w - 1), 0u);
    EXPECT_EQ(info.h & (info.h - 1), 0u);
    EXPECT_LE(info.w, 2048u);
    EXPECT_LE(info.h, 2048u);
  }
}

}  // namespace
