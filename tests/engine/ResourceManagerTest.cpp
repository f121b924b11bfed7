/*
 * Drives the resource manager through real files in a scratch folder, then reads back the quads,
 * textures, sprites and sub-quads it has registered. The fixture writes one picture and one atlas
 * before each test, but nothing is loaded until the test asks for it; tests add further atlases
 * and sprite sheets as they go. Results are looked up by name or by index in the single manager
 * instance. Within a test the order of loads matters, because what is registered first limits what
 * later loads of the same name can change.
 */
#include <gtest/gtest.h>

#include <string>

#include "ServicesTestUtil.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"

using servicestest::ServicesTest;

namespace {

struct Rect {
  float x, y, w, h;
};

// The null check returns from this helper only: a missing quad is recorded as a failure and its
// fields are not read, but the calling test goes on with its next line.
void ExpectRect(const JQuad* q, Rect r) {
  ASSERT_NE(q, nullptr);
  EXPECT_FLOAT_EQ(q->mX, r.x);
  EXPECT_FLOAT_EQ(q->mY, r.y);
  EXPECT_FLOAT_EQ(q->mWidth, r.w);
  EXPECT_FLOAT_EQ(q->mHeight, r.h);
}

// Four entries become quads: both, defaults, hot and junk. The others each break one condition: no
// name, no texture, a texture file that is not there, or a tag other than img. A test that counts
// quads depends on this split.
const char* kAtlas = R"(<?xml version="1.0" ?>
<!-- a comment -->
<resource>
  <texture name="sheet.png"/>
  <texture/>
  <img name="both" texture="sheet.png" x="10" y="20" width="99" height="98" w="30" h="40"/>
  <img name="defaults" texture="sheet.png"/>
  <img name="hot" texture="sheet.png" x="100" y="200" w="64" h="64" hotspot.x="5" hotspot.y="6" reg.x="4" reg.y="2"/>
  <img name="junk" texture="sheet.png" x="abc" y="12px" w="nan" h="inf"/>
  <img texture="sheet.png" x="1"/>
  <img name="notexture" x="1"/>
  <img name="lost" texture="missing.png"/>
  <other name="both2" texture="sheet.png"/>
  some text
</resource>
)";

}  // namespace

class ResourceManagerTest : public ServicesTest {
 protected:
  // The base set-up must run first, since it creates the scratch folder that the picture and the
  // atlas are written to.
  void SetUp() override {
    ServicesTest::SetUp();
    Picture("res/sheet.png", 256, 256);
    mScratch->Write("res/atlas.xml", kAtlas);
  }
  JResourceManager* rm() { return JResourceManager::GetInstance(); }
};

TEST_F(ResourceManagerTest, AtlasGivesRectanglesHotSpotsAndDefaults) {
  // The load succeeds as a whole even though several entries are unusable; those are skipped one
  // by one.
  EXPECT_TRUE(rm()->LoadResource("atlas.xml", "res"));
  EXPECT_EQ(rm()->GetCurrentFolder(), "res");
  JTexture* sheet = rm()->GetTexture("sheet.png");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->mWidth, 256);
  EXPECT_EQ(rm()->GetTexture(0), sheet);
  // Neither the nameless texture tag nor the missing picture takes an index, so index 0 is the
  // only one in use.
  EXPECT_EQ(rm()->GetTexture(1), nullptr);
  EXPECT_EQ(rm()->GetTexture(-1), nullptr);

  ExpectRect(rm()->GetQuad("both"), {10, 20, 30, 40});  // "w" and "h" win over width and height
  // An entry without any numbers lands at the origin with a size of 16 by 16.
  ExpectRect(rm()->GetQuad("defaults"), {0, 0, 16, 16});
  ExpectRect(rm()->GetQuad("junk"), {0, 12, 16, 16});  // a leading number counts; nan and inf do not
  JQuad* hot = rm()->GetQuad("hot");
  ExpectRect(hot, {100, 200, 64, 64});
  EXPECT_FLOAT_EQ(hot->mHotSpotX, 5);
  EXPECT_FLOAT_EQ(hot->mHotSpotY, 6);
  EXPECT_FLOAT_EQ(hot->mRegX, 4);
  EXPECT_FLOAT_EQ(hot->mRegY, 2);
  EXPECT_EQ(hot->mTex, sheet);

  EXPECT_EQ(rm()->GetQuad("notexture"), nullptr);
  EXPECT_EQ(rm()->GetQuad("lost"), nullptr);
  EXPECT_EQ(rm()->GetQuad("both2"), nullptr);
  // Quads are numbered in file order and skipped entries leave no gap, so the indexes run from 0
  // to 3.
  EXPECT_EQ(rm()->GetSession().quads.size(), 4u);
  EXPECT_EQ(rm()->GetQuad(4), nullptr);
  EXPECT_EQ(rm()->GetQuad(0), rm()->GetQuad("both"));
}

TEST_F(ResourceManagerTest, FirstNameWinsItsRectangleAcrossAtlasesAndSheets) {
  ASSERT_TRUE(rm()->LoadResource("atlas.xml", "res"));
  mScratch->Write("res/again.xml", R"(<resource>
    <img name="hot" texture="sheet.png" x="1" y="1" w="8" h="8" hotspot.x="1" hotspot.y="3"/>
  </resource>)");
  ASSERT_TRUE(rm()->LoadResource("again.xml", "res"));
  JQuad* hot = rm()->GetQuad("hot");
  // The second atlas asks for (1, 1, 8, 8), but the rectangle registered first stays.
  ExpectRect(hot, {100, 200, 64, 64});
  EXPECT_FLOAT_EQ(hot->mHotSpotX, 5);  // old registration (4, 2) + (1, 3)
  EXPECT_FLOAT_EQ(hot->mHotSpotY, 5);
  // The old offset has moved into the hot spot and the second entry brings no offset of its own,
  // so none is left.
  EXPECT_FLOAT_EQ(hot->mRegX, 0);
  EXPECT_FLOAT_EQ(hot->mRegY, 0);

  // A sprite-sheet entry of the same name only sets the hot spot.
  mScratch->Write("res/s.nsc",
                  "[SPRITEARRAY] V=1 TEXTURE=sheet.png SPRITES=1 ANIMATIONS=0 END\n"
                  "[SPRITES]\nboth 0 0 5 5 2 2\nEND\n");
  rm()->LoadResourceNSC("s.nsc", "res", true, 0, 0);
  // The sheet's line gives 0 0 5 5 as the rectangle and 2 2 as the hot spot; only the latter takes
  // effect.
  ExpectRect(rm()->GetQuad("both"), {10, 20, 30, 40});
  EXPECT_FLOAT_EQ(rm()->GetQuad("both")->mHotSpotX, 2);
  // The atlases and the sheet all name the same picture, which is loaded once and shared.
  EXPECT_EQ(rm()->GetSession().textures.size(), 1u);
}

TEST_F(ResourceManagerTest, UnusableOrMissingAtlasFiles) {
  mScratch->Write("res/broken.xml", "<resource><img name=\"a\" texture=\"sheet.png\"");
  mScratch->Write("res/noroot.xml", "<resources><img name=\"a\" texture=\"sheet.png\"/></resources>");
  // The result says whether the file could be read, not whether it held anything usable: cut-off
  // XML and a wrong root both give true, and only a file that is not found gives false.
  EXPECT_TRUE(rm()->LoadResource("broken.xml", "res"));
  EXPECT_TRUE(rm()->LoadResource("noroot.xml", "res"));
  EXPECT_EQ(rm()->GetQuad("a"), nullptr);
  EXPECT_FALSE(rm()->LoadResource("missing.xml", "res"));
  // The atlas lies in res, so with the folder reset it is no longer found.
  EXPECT_FALSE(rm()->LoadResource("atlas.xml", nullptr));  // the folder is "" now
  EXPECT_EQ(rm()->GetCurrentFolder(), "");
}

TEST_F(ResourceManagerTest, TextureThatFailsIsTriedAgainLater) {
  EXPECT_EQ(rm()->CreateTexture("later.png", "res"), -1);
  // Creating a quad loads its texture on demand from the current folder, which the call before set
  // to res. The failure is not remembered and takes no index, so the same call returns 0 once the
  // picture exists.
  EXPECT_EQ(rm()->CreateQuad("q", "later.png", 0, 0, 4, 4), -1);
  Picture("res/later.png", 8, 8);
  EXPECT_EQ(rm()->CreateQuad("q", "later.png", 0, 0, 4, 4), 0);
  // The quad has already loaded this texture, so its existing index comes back.
  EXPECT_EQ(rm()->CreateTexture("later.png"), 0);
  EXPECT_EQ(rm()->CreateQuad("q2", nullptr, 0, 0, 4, 4), -1);
}

TEST_F(ResourceManagerTest, SubQuadsAreSharedWithinOnePixel) {
  Picture("res/big.png", 512, 512);
  ASSERT_EQ(rm()->CreateTexture("big.png", "res"), 0);
  ASSERT_EQ(rm()->CreateQuad("plain", "big.png", 0, 0, 128, 128), 0);
  JQuad* a = rm()->GetSubQuad("plain", 0, 0, 32, 32);
  ExpectRect(a, {0, 0, 32, 32});
  EXPECT_EQ(rm()->GetSubQuad("plain", 0, 0, 32, 32), a);
  // Each of the four values is at most 1 away from (0, 0, 32, 32), so the existing sub-quad is
  // returned. The next request is 2 away in y and gets its own.
  EXPECT_EQ(rm()->GetSubQuad("plain", 0.5f, 1, 33, 31), a);
  JQuad* b = rm()->GetSubQuad("plain", 0, 2, 32, 32);
  EXPECT_NE(b, a);
  EXPECT_EQ(rm()->GetSession().subQuads.size(), 2u);
  EXPECT_EQ(rm()->GetSubQuad("nothing", 0, 0, 1, 1), nullptr);

  // Relative to the quad plus its registration offset.
  ASSERT_EQ(rm()->CreateQuad("registered", "big.png", 100, 200, 64, 64), 1);
  JQuad* registered = rm()->GetQuad("registered");
  registered->mRegX = 4;
  registered->mRegY = 2;
  JQuad* c = rm()->GetSubQuad("registered", 0, 0, 16, 16);
  // 100 + 4 = 104 and 200 + 2 = 202; the size is taken as asked.
  ExpectRect(c, {104, 202, 16, 16});
  EXPECT_FLOAT_EQ(c->mHotSpotX, 0);
  EXPECT_FALSE(c->mHFlipped);

  // The same rectangle on another texture is another sub-quad.
  Picture("res/other.png", 512, 512);
  // Index 2 follows plain and registered: sub-quads are kept apart and do not use up quad indexes.
  ASSERT_EQ(rm()->CreateQuad("elsewhere", "other.png", 0, 0, 128, 128), 2);
  EXPECT_NE(rm()->GetSubQuad("elsewhere", 0, 0, 32, 32), a);
}

TEST_F(ResourceManagerTest, SpriteSheetOnItsOwnTexture) {
  // Text before the first section is ignored, and the last section needs no END. The animation
  // lines cover an unknown frame quad, a sprite with no usable frame and a repeated name. Frame
  // times are in milliseconds, so 101 becomes 0.101 seconds.
  mScratch->Write("res/chars.nsc",
                  "junk before\n"
                  "[SPRITEARRAY]\nVERSION=1\nTEXTURE=sheet.png\nSPRITES=3\nANIMATIONS=4\nEND\n"
                  "[SPRITES]\n"
                  "p1_a 0 0 64 64 32 60\n"
                  "p1_b 64 0 64 64 32.5 60\n"
                  "p1_c 128 0 64 64 0 0\n"
                  "END\n"
                  "[ANIMATIONS]\n"
                  "P1_WALK 0 3 p1_a 0 0 101 p1_b 1 -2 250 nowhere 0 0 100\n"
                  "P1_GHOST 7 1 nowhere 0 0 100\n"
                  "P1_WALK 0 1 p1_c 0 0 50\n"
                  "P1_ONE 0 1 p1_c 3 4 1000\n");
  ASSERT_EQ(rm()->CreateTexture("sheet.png", "res"), 0);
  // Being first, this 1 by 1 rectangle survives the sheet's 64 by 64 entry. The flip set next is
  // there to show that adding a frame changes the quad itself.
  rm()->CreateQuad("p1_c", "sheet.png", 0, 0, 1, 1);  // p1_c exists before the sheet
  rm()->GetQuad("p1_c")->mHFlipped = true;
  EXPECT_TRUE(rm()->LoadResourceNSC("chars.nsc", "res", true, 0, 0));

  JQuad* b = rm()->GetQuad("p1_b");
  ExpectRect(b, {64, 0, 64, 64});
  EXPECT_FLOAT_EQ(b->mHotSpotX, 32.5f);
  EXPECT_FLOAT_EQ(b->mHotSpotY, 60);
  ExpectRect(rm()->GetQuad("p1_c"), {0, 0, 1, 1});

  JSprite* walk = rm()->GetSprite("P1_WALK");
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->GetFrameCount(), 2);  // the unknown frame quad is left out; the duplicate dropped
  EXPECT_EQ(walk->GetAnimationType(), kAnimHoldLast);
  EXPECT_EQ(walk->GetFrame(0), rm()->GetQuad("p1_a"));
  EXPECT_FLOAT_EQ(walk->GetFrameInfo(0)->duration, 0.101f);
  EXPECT_FLOAT_EQ(walk->GetFrameInfo(1)->duration, 0.25f);
  EXPECT_FLOAT_EQ(walk->GetFrameInfo(1)->xOffset, 1);
  EXPECT_FLOAT_EQ(walk->GetFrameInfo(1)->yOffset, -2);

  JSprite* ghost = rm()->GetSprite("P1_GHOST");
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->GetFrameCount(), 0);
  // A sprite without frames refuses to become active.
  ghost->SetActive(true);
  EXPECT_FALSE(ghost->IsActive());

  JSprite* one = rm()->GetSprite("P1_ONE");
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(one->GetFrame(0)->mHFlipped);  // frames clear the shared quad's flip
  // Four animation lines give three sprites, as the second P1_WALK is dropped.
  EXPECT_EQ(rm()->GetSession().sprites.size(), 3u);
  EXPECT_EQ(rm()->GetSprite("P1_NONE"), nullptr);
}

TEST_F(ResourceManagerTest, SpriteSheetOnAMasterQuadWithAdjustment) {
  ASSERT_EQ(rm()->CreateTexture("sheet.png", "res"), 0);
  ASSERT_EQ(rm()->CreateQuad("target_master.png", "sheet.png", 50, 60, 100, 100), 0);
  mScratch->Write("res/target.nsc",
                  "[SPRITEARRAY] V=1 MASTER__target_master.png SPRITES=1 ANIMATIONS=1 END\n"
                  "[SPRITES] tg 10 1000 20 20 10 10 END\n"
                  "[ANIMATIONS] TG 0 1 tg 0 0 100\n");
  // The last two arguments are subtracted from the sheet's coordinates before the master quad's
  // corner is added: x is 10 - 0 + 50 = 60 and y is 1000 - 955 + 60 = 105.
  EXPECT_TRUE(rm()->LoadResourceNSC("target.nsc", "res", false, 0, 955));
  JQuad* tg = rm()->GetQuad("tg");
  ExpectRect(tg, {60, 105, 20, 20});
  EXPECT_EQ(tg->mTex, rm()->GetTexture("sheet.png"));
  ASSERT_NE(rm()->GetSprite("TG"), nullptr);
  EXPECT_EQ(rm()->GetSprite("TG")->GetFrameCount(), 1);

  // An unknown master quad creates no sprite quads; the animation is still registered.
  mScratch->Write("res/lost.nsc",
                  "[SPRITEARRAY] V=1 MASTER__nothing.png SPRITES=1 ANIMATIONS=1 END\n"
                  "[SPRITES] lost 10 1000 20 20 10 10 END\n"
                  "[ANIMATIONS] LOST 0 1 lost 0 0 100\n");
  EXPECT_TRUE(rm()->LoadResourceNSC("lost.nsc", "res", false, 0, 955));
  EXPECT_EQ(rm()->GetQuad("lost"), nullptr);
  ASSERT_NE(rm()->GetSprite("LOST"), nullptr);
  EXPECT_EQ(rm()->GetSprite("LOST")->GetFrameCount(), 0);
  // Unlike an atlas load, a sheet load returns true even for a missing file, so callers must look
  // up the quads or sprites to learn what was loaded.
  EXPECT_TRUE(rm()->LoadResourceNSC("missing.nsc", "res", true, 0, 0));
}

TEST_F(ResourceManagerTest, SpriteSheetThatBreaksItsOwnCounts) {
  // Counts far beyond the entries, labels shorter than their width and tokens longer than the
  // reader's limits: the reader takes what is there and stops at the end of the file.
  mScratch->Write("res/short.nsc", "[SPRITEARRAY] V TEX SPRITES=99999999 ANIMATIONS=-5 END\n[SPRITES] " +
                                       std::string(300, 'n') + " 1 2 3");
  EXPECT_TRUE(rm()->LoadResourceNSC("short.nsc", "res", true, 0, 0));
  // The only entry ends after three of its numbers, and an incomplete entry makes no quad.
  EXPECT_TRUE(rm()->GetSession().quads.empty());

  mScratch->Write("res/frames.nsc",
                  "[SPRITEARRAY] V TEXTURE=sheet.png SPRITES=0 ANIMATIONS=2000000000 X\n"
                  "[ANIMATIONS] A 0 2147483647 q 0 0");
  EXPECT_TRUE(rm()->LoadResourceNSC("frames.nsc", "res", true, 0, 0));
  ASSERT_NE(rm()->GetSprite("A"), nullptr);
  // The declared frame count is close to the largest int, yet only one unfinished frame follows.
  // The sprite is registered with no frames, so the count in the file cannot be relied on.
  EXPECT_EQ(rm()->GetSprite("A")->GetFrameCount(), 0);

  const std::string name70(70, 'q');
  mScratch->Write("res/long.nsc", "[SPRITEARRAY] V TEXTURE=sheet.png SPRITES=1 ANIMATIONS=0 X\n[SPRITES] " + name70 +
                                      " 0 0 4 4 0 0 END");
  EXPECT_TRUE(rm()->LoadResourceNSC("long.nsc", "res", true, 0, 0));
  // Names are cut to 63 characters when read, but not when looked up, so only the shortened name
  // finds the quad.
  EXPECT_NE(rm()->GetQuad(name70.substr(0, 63)), nullptr);
  EXPECT_EQ(rm()->GetQuad(name70), nullptr);
}

TEST_F(ResourceManagerTest, RemoveAllForgetsEverything) {
  ASSERT_TRUE(rm()->LoadResource("atlas.xml", "res"));
  rm()->GetSubQuad("both", 0, 0, 4, 4);
  // The manager takes over this heap object; the test never deletes it.
  rm()->AddSprite("s", new JSprite());
  JSprite other;
  // The returned 0 is the index of the sprite already there. The second one lives on the stack, so
  // the manager must not keep it.
  EXPECT_EQ(rm()->AddSprite("s", &other), 0);  // not taken: the first of a name stays
  EXPECT_NE(rm()->GetSprite("s"), &other);
  rm()->RemoveAll();
  EXPECT_EQ(rm()->GetQuad("both"), nullptr);
  EXPECT_EQ(rm()->GetTexture("sheet.png"), nullptr);
  EXPECT_EQ(rm()->GetSprite("s"), nullptr);
  EXPECT_TRUE(rm()->GetSession().subQuads.empty());
  // The same instance can be filled again from the start after being emptied.
  EXPECT_TRUE(rm()->LoadResource("atlas.xml", "res"));
  EXPECT_NE(rm()->GetQuad("both"), nullptr);
}
