// Every menu, dialog and editor picture the game looks up resolves in the run folder: quads in
// their atlas with the top-left hot spot the layouts draw them with, whole pictures as RGBA PNG
// files in "res", and quads over a standalone file exactly that file's size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "AtlasCheck.h"
#include "MenuNames.h"
#include "PngInfo.h"
#include "app/CountryFlag.h"

namespace {

std::string Res(const std::string& file) { return std::string(BRAK_RUN_DIR) + "/res/" + file; }

enum class Hot { kTopLeft, kCentre, kBottomMiddle };

// Where a quad's hot spot must be: the layouts, choosers and editor buttons draw from the
// top-left; a few pictures are drawn around a point instead.
Hot ExpectedHot(const std::string& n) {
  auto ends = [&](const std::string& tail) {
    return n.size() >= tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0;
  };
  if (n == "brakmolen_editor_player1.png" || n == "brakmolen_editor_player2.png" || n == "hint_02.png" ||
      (n.rfind("brakmolen_playscreen_weapon_", 0) == 0 && ends("_icon.png") && n.find("backgrnd") == std::string::npos))
    return Hot::kCentre;
  if (n == "brakmolen_playscreen_current_character.png" || n == "brakmolen_playscreen_next_character.png")
    return Hot::kBottomMiddle;
  return Hot::kTopLeft;
}

template <size_t N>
void ExpectQuadsIn(const char* atlas, const char* const (&names)[N]) {
  std::vector<datatest::Quad> quads;
  ASSERT_TRUE(datatest::ReadAtlas(atlas, quads)) << atlas;
  std::map<std::string, datatest::Quad> byName;
  for (const auto& q : quads) byName.emplace(q.name, q);
  for (const char* name : names) {
    SCOPED_TRACE(std::string(atlas) + ": " + name);
    auto it = byName.find(name);
    ASSERT_NE(it, byName.end());
    const datatest::Quad& q = it->second;
    switch (ExpectedHot(name)) {
      case Hot::kTopLeft:
        EXPECT_EQ(q.hotX, 0);
        EXPECT_EQ(q.hotY, 0);
        break;
      case Hot::kCentre:
        EXPECT_EQ(q.hotX, q.w / 2);
        EXPECT_EQ(q.hotY, q.h / 2);
        break;
      case Hot::kBottomMiddle:
        EXPECT_EQ(q.hotX, q.w / 2);
        EXPECT_EQ(q.hotY, q.h);
        break;
    }
    if (q.texture == name) {
      datatest::PngInfo info = datatest::ReadPng(Res(name));
      ASSERT_TRUE(info.ok);
      EXPECT_EQ(q.w, static_cast<double>(info.w));
      EXPECT_EQ(q.h, static_cast<double>(info.h));
    }
  }
}

TEST(MenuPictures, LayoutQuadsResolveInImgMenu) { ExpectQuadsIn("ImgMenu.xml", gen::kMenuQuads); }
TEST(MenuPictures, ChooserQuadsResolveInImgMenuExtra) { ExpectQuadsIn("ImgMenuExtra.xml", gen::kMenuExtraQuads); }
TEST(MenuPictures, EditorQuadsResolveInImgEditor) { ExpectQuadsIn("ImgEditor.xml", gen::kEditorQuads); }
TEST(MenuPictures, MatchInterfaceQuadsResolveInImgGameLev1) { ExpectQuadsIn("ImgGameLev1.xml", gen::kHudQuads); }

// The chooser and the fire button's pictures are cut or sliced by fixed sizes.
TEST(MenuPictures, SlicedMatchPicturesHaveTheirCellSizes) {
  std::vector<datatest::Quad> quads = datatest::AllAtlasQuads();
  std::map<std::string, datatest::Quad> byName;
  for (const auto& q : quads) byName.emplace(q.name, q);
  ASSERT_TRUE(byName.count("control_03.png"));
  EXPECT_GE(byName["control_03.png"].w, 171);  // three 57 x 57 parts side by side
  EXPECT_GE(byName["control_03.png"].h, 57);
  for (const char* cell : {"brakmolen_playscreen_weapon_chooser_btn_backgrnd.png",
                           "brakmolen_playscreen_weapon_chooser_btn_disable.png"}) {
    ASSERT_TRUE(byName.count(cell)) << cell;
    EXPECT_EQ(byName[cell].w, 64) << cell;
    EXPECT_EQ(byName[cell].h, 64) << cell;
  }
  ASSERT_TRUE(byName.count("weapon_selected.png"));
  EXPECT_EQ(static_cast<int>(byName["weapon_selected.png"].w) % 48, 0);  // 48-px animation frames
}

TEST(MenuPictures, WholePicturesAreRgbaFilesInRes) {
  for (const char* file : gen::kMenuFiles) {
    SCOPED_TRACE(file);
    datatest::PngInfo info = datatest::ReadPng(Res(file));
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.bitDepth, 8);
    EXPECT_EQ(info.colorType, PNG_COLOR_TYPE_RGBA);
    EXPECT_EQ(info.interlace, PNG_INTERLACE_NONE);
  }
}

struct Size {
  const char* file;
  uint32_t w, h;
};

TEST(MenuPictures, ScreenSizedPicturesAndTheFlagSheetHaveTheirSizes) {
  const Size files[] = {{"loading_bg_01.png", 480, 320}, {"end_game.png", 480, 320},
                        {"moregames_gumtw_01.png", 480, 320}, {"moregames_pellamor_01.png", 480, 320}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    datatest::PngInfo info = datatest::ReadPng(Res(f.file));
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.w, f.w);
    EXPECT_EQ(info.h, f.h);
  }
  std::vector<datatest::Quad> quads = datatest::AllAtlasQuads();
  const Size atlasSized[] = {{"BG_splash.png", 480, 320},        {"BG_vsMode.png", 480, 320},
                             {"BG_mapSelect.png", 480, 320},     {"BG_helpCreditScore.png", 480, 320},
                             {"trans_38_31.png", 38, 31},         {"trans_53_31.png", 53, 31},
                             {"trans_126_31.png", 126, 31},       {"xensign_01.png", 250, 136}};
  for (const auto& s : atlasSized) {
    SCOPED_TRACE(s.file);
    bool found = false;
    for (const auto& q : quads) {
      if (q.name != s.file) continue;
      found = true;
      EXPECT_EQ(q.w, static_cast<double>(s.w));
      EXPECT_EQ(q.h, static_cast<double>(s.h));
    }
    EXPECT_TRUE(found);
  }
}

// Every country has a flag of its own in the sheet: no two cells of different codes are alike,
// none is empty.
TEST(MenuPictures, EveryCountryHasItsOwnFlag) {
  constexpr int kPerRow = CountryFlag::kFlagsPerRow, kW = CountryFlag::kFlagWidth, kH = CountryFlag::kFlagHeight;
  datatest::Quad sheet{};
  bool found = false;
  for (const auto& q : datatest::AllAtlasQuads())
    if (q.name == "xensign_01.png") sheet = q, found = true;
  ASSERT_TRUE(found);
  const datatest::PngInfo page = datatest::ReadPng(Res(sheet.texture), true);
  ASSERT_TRUE(page.ok);
  auto cell = [&](int i) {
    std::vector<int> px;
    const int x0 = static_cast<int>(sheet.x) + (i % kPerRow) * kW;
    const int y0 = static_cast<int>(sheet.y) + (i / kPerRow) * kH;
    for (int y = y0; y < y0 + kH; ++y)
      for (int x = x0; x < x0 + kW; ++x)
        for (int k = 0; k < 4; ++k) px.push_back(page.rgba[(static_cast<size_t>(y) * page.w + x) * 4 + k]);
    return px;
  };
  std::vector<std::vector<int>> cells;
  for (int i = 0; i < kCountryCodeCount; ++i) cells.push_back(cell(i));
  for (int i = 0; i < kCountryCodeCount; ++i) {
    int opaque = 0;
    for (size_t p = 3; p < cells[i].size(); p += 4) opaque += cells[i][p] == 255;
    EXPECT_GT(opaque, (kW - 2) * (kH - 2) * 9 / 10) << gCountryCode[i];
    for (int j = i + 1; j < kCountryCodeCount; ++j) {
      if (std::string(gCountryCode[i]) == gCountryCode[j]) continue;
      long diff = 0;
      for (size_t p = 0; p < cells[i].size(); ++p) diff += std::abs(cells[i][p] - cells[j][p]);
      EXPECT_GT(diff, 8 * kW * kH) << gCountryCode[i] << " and " << gCountryCode[j];
    }
  }
}

// Help and tip pages are drawn at fixed top-left points; they must stay on the screen and clear
// of the bottom bar (page and back buttons, loading bar) from y 265 down.
TEST(MenuPictures, HelpPagesFitAboveTheBottomBar) {
  const struct {
    const char* file;
    int x, y;
  } pages[] = {{"tips_01.png", 69, 35},          {"tutorial_pc.png", 65, 0},       {"tutorial_retry.png", 85, 95},
               {"tutorial_rescue.png", 83, 87},  {"tutorial_meat.png", 94, 72},    {"tutorial_cannon.png", 78, 48},
               {"tutorial_grenade.png", 77, 20}, {"tutorial_stick.png", 84, 60},   {"tutorial_gun.png", 84, 52},
               {"tutorial_brick.png", 77, 69},   {"tutorial_ball.png", 80, 57},    {"tutorial_nail.png", 79, 41},
               {"tutorial_hadoken.png", 81, 50}, {"tutorial_shoryuken.png", 82, 38}, {"tutorial_banana.png", 86, 56},
               {"tutorial_worm.png", 80, 56},    {"tutorial_teleport.png", 78, 57}, {"tutorial_vampire.png", 85, 52}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.file);
    datatest::PngInfo info = datatest::ReadPng(Res(p.file));
    ASSERT_TRUE(info.ok);
    EXPECT_LE(p.x + static_cast<int>(info.w), 480);
    EXPECT_LE(p.y + static_cast<int>(info.h), 265);
  }
}

}  // namespace
