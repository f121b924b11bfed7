// The generated atlases: each is XML the resource manager reads, every quad lies inside its
// texture, packed pages are powers of two, and no quad name is used twice across the atlases.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// Packed pictures never share texels: each keeps at least its 1 px edge ring to itself, so
// filtering at a quad's border never picks up a neighbour.
TEST(Atlases, PackedQuadsDoNotOverlapOnTheirPages) {
  std::vector<datatest::Quad> quads = datatest::AllAtlasQuads();
  std::map<std::string, std::vector<const datatest::Quad*>> byPage;
  for (const auto& q : quads)
    if (q.texture.rfind("Img", 0) == 0) byPage[q.texture].push_back(&q);
  EXPECT_FALSE(byPage.empty());
  for (const auto& [page, list] : byPage) {
    for (size_t i = 0; i < list.size(); ++i) {
      for (size_t j = i + 1; j < list.size(); ++j) {
        const datatest::Quad& a = *list[i];
        const datatest::Quad& b = *list[j];
        bool apart = a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
        EXPECT_TRUE(apart) << page << ": " << a.name << " and " << b.name;
      }
    }
  }
}

}  // namespace

namespace {

// The quads that the fonts and particle effects look up by name exist in the atlases, on a
// texture file that is there.
TEST(Atlases, FontBitmapsAndParticleImagesResolve) {
  namespace fs = std::filesystem;
  std::map<std::string, datatest::Quad> byName;
  for (const auto& q : datatest::AllAtlasQuads()) byName.emplace(q.name, q);
  std::vector<std::string> wanted;
  for (const char* folder : {"fonts", "effects"}) {
    const fs::path dir = fs::path(BRAK_RUN_DIR) / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const std::string key = std::string(folder) == "fonts" ? "Bitmap" : "image=\"";
      for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        size_t begin = at + key.size();
        if (key == "Bitmap") {
          begin = text.find_first_not_of(" =", begin);
          wanted.push_back(text.substr(begin, text.find_first_of("\r\n", begin) - begin));
        } else {
          wanted.push_back(text.substr(begin, text.find('"', begin) - begin));
        }
      }
    }
  }
  EXPECT_FALSE(wanted.empty());
  for (const auto& name : wanted) {
    SCOPED_TRACE(name);
    auto it = byName.find(name);
    ASSERT_NE(it, byName.end());
    datatest::PngInfo info = datatest::ReadPng(std::string(BRAK_RUN_DIR) + "/res/" + it->second.texture);
    EXPECT_TRUE(info.ok);
  }
}

}  // namespace
