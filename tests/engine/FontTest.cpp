/*
 * Checks how hgeFont turns a text description into glyph quads, and how it measures and places
 * strings with them. The fixture builds the chain a font depends on: a picture, a texture made
 * from it, a named quad within that texture, and a font file whose Bitmap line names the quad. The
 * tests then load fonts from files and compare widths and glyph positions with sums worked out by
 * hand. Glyph quads are kept in the resource manager's session, so fonts that cut the same
 * rectangle share them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ServicesTestUtil.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/hgeFont.h"

using servicestest::ServicesTest;

namespace {

struct Placed {
  const JQuad* glyph;
  float x, y;
};

std::vector<Placed> Lay(const hgeFont& font, float x, float y, int align, const char* text) {
  std::vector<Placed> out;
  font.Layout(x, y, align, text, [&](JQuad* g, float gx, float gy) { out.push_back({g, gx, gy}); });
  return out;
}

// Glyphs: 'A' 10 wide (pre 1, post 2), 'B' 20 wide, '?' 6 wide; height 20.
const char* kFont =
    "[HGEFONT]\n"
    "Char=41,0,0,1,1,0,0\n"  // before the first Bitmap: defines nothing
    "\n\r\n"
    "Bitmap = glyphs.png\r\n"
    "comment line\n"
    "Char=41,0,0,10,20,1,2\n"
    "Char = \"B\" , 10 , 0 , 20 , 15 , 0 , 0\n"
    "Char=3F,30,0,6,12,0,0\n"
    "Char=100,0,0,5,5,0,0\n"  // above 255: skipped
    "Char=43,0,0,5,5\n"       // too few numbers: skipped
    "Char=\"\xE9\",40,0,8,8,0,0\n";  // a byte above 127

}  // namespace

class FontTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Picture("fonts/glyphs_sheet.png", 64, 64);
    ASSERT_EQ(JResourceManager::GetInstance()->CreateTexture("glyphs_sheet.png", "fonts"), 0);
    // The quad starts at y 32 of the 64 x 64 sheet, so a glyph at y 0 in the font file lies at y
    // 32 of the texture.
    ASSERT_EQ(JResourceManager::GetInstance()->CreateQuad("glyphs.png", "glyphs_sheet.png", 0, 32, 64, 32), 0);
    mScratch->Write("fonts/test.fnt", kFont);
  }
};

TEST_F(FontTest, ReadsGlyphsFromTheBitmapQuad) {
  hgeFont font("test.fnt", "fonts");
  JQuad* a = font.GetGlyph('A');
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->mY, 32);  // relative to the bitmap quad
  EXPECT_FLOAT_EQ(a->mWidth, 10);
  EXPECT_FLOAT_EQ(font.GetPre('A'), 1);
  EXPECT_FLOAT_EQ(font.GetPost('A'), 2);
  ASSERT_NE(font.GetGlyph('B'), nullptr);
  EXPECT_FLOAT_EQ(font.GetGlyph('B')->mX, 10);
  EXPECT_EQ(font.GetGlyph('C'), nullptr);
  EXPECT_NE(font.GetGlyph(0xE9), nullptr);
  EXPECT_FLOAT_EQ(font.GetHeight(), 20);
  // These are A, B, ? and 0xE9; the skipped Char lines add nothing.
  EXPECT_EQ(JResourceManager::GetInstance()->GetSession().subQuads.size(), 4u);
}

TEST_F(FontTest, HexAndQuotedCodesGiveTheSameGlyph) {
  mScratch->Write("fonts/q.fnt", "[HGEFONT]\nBitmap=glyphs.png\nChar=\"A\",0,0,10,20,1,2\n");
  hgeFont quoted("q.fnt", "fonts");
  hgeFont hex("test.fnt", "fonts");
  // The pointers are equal, as both fonts ask for the same rectangle of the same quad.
  EXPECT_EQ(quoted.GetGlyph('A'), hex.GetGlyph('A'));
}

TEST_F(FontTest, WidthsUseTheQuestionMarkForMissingGlyphs) {
  hgeFont font("test.fnt", "fonts");
  EXPECT_FLOAT_EQ(font.GetStringWidth("A"), 13);
  EXPECT_FLOAT_EQ(font.GetStringWidth("AB"), 33);
  EXPECT_FLOAT_EQ(font.GetStringWidth("Az"), 19);      // 'z' advances like '?'
  EXPECT_FLOAT_EQ(font.GetStringWidth("A\n\r\nBB"), 40);  // widest line
  // 13 for each A and 6 for the '?' that stands in for the carriage return.
  EXPECT_FLOAT_EQ(font.GetStringWidth("A\rA"), 32);       // a carriage return inside a line is a character
  EXPECT_FLOAT_EQ(font.GetStringWidth("\xE9\xFF"), 14);   // high bytes: own glyph, then '?'
  EXPECT_FLOAT_EQ(font.GetStringWidth(""), 0);
  font.mScale = 2;
  font.mProportion = 1.5f;
  font.mTracking = -2;
  // Tracking counts once per character, here 2 x -2 = -4, and scale times proportion, 2 x 1.5 = 3,
  // multiplies the whole sum: 29 x 3 = 87.
  EXPECT_FLOAT_EQ(font.GetStringWidth("AB"), (13 + 20 - 4) * 3.0f);
}

TEST_F(FontTest, LayoutAlignsEachLineByTheRestOfTheText) {
  hgeFont font("test.fnt", "fonts");
  // Left: pre before the glyph, post and width after it.
  auto left = Lay(font, 100, 50, hgeFont::kAlignLeft, "AB");
  ASSERT_EQ(left.size(), 2u);
  EXPECT_FLOAT_EQ(left[0].x, 101);
  // 100 + 1 + 10 + 2 = 113: the position moves past A's pre, width and post, and B has no pre of
  // its own.
  EXPECT_FLOAT_EQ(left[1].x, 113);
  EXPECT_FLOAT_EQ(left[1].y, 50);

  EXPECT_FLOAT_EQ(Lay(font, 100, 0, hgeFont::kAlignRight, "AB")[0].x, 100 - 33 + 1);
  EXPECT_FLOAT_EQ(Lay(font, 100, 0, 3, "AB")[0].x, 101);  // 3 behaves as left

  // Centred "BA\xE9" is 41 wide: starts at 100 - 20.
  font.mTracking = 0;
  // The widths are 20 + 13 + 8 = 41; half of that is 20.5, and the fraction is dropped.
  auto centred = Lay(font, 100, 0, hgeFont::kAlignCenter, "BA\xE9");
  EXPECT_FLOAT_EQ(centred[0].x, 80);

  // Two lines: the first is centred by the wider of both, the second by itself.
  auto lines = Lay(font, 100, 0, hgeFont::kAlignCenter, "A\nBB");
  ASSERT_EQ(lines.size(), 3u);
  // BB is the wider line at 40, so A starts 20 left of the centre and its pre adds 1.
  EXPECT_FLOAT_EQ(lines[0].x, 100 - 20 + 1);
  EXPECT_FLOAT_EQ(lines[1].x, 80);
  EXPECT_FLOAT_EQ(lines[1].y, 20);

  // A missing glyph draws as '?'.
  auto missing = Lay(font, 0, 0, hgeFont::kAlignLeft, "zA");
  EXPECT_EQ(missing[0].glyph, font.GetGlyph('?'));
  EXPECT_FLOAT_EQ(missing[1].x, 7);
}

// A height of 15 at scale 1.5 gives 22.5, and the next line starts 22 lower; 20 x 1.5 is a whole
// 30.
TEST_F(FontTest, LineStepIsTheScaledHeightCutToWholePixels) {
  mScratch->Write("fonts/h15.fnt", "[HGEFONT]\nBitmap=glyphs.png\nChar=41,0,0,10,15,0,0\n");
  struct Case {
    const char* file;
    float scale, step;
  } cases[] = {{"test.fnt", 1.5f, 30}, {"h15.fnt", 1.5f, 22}, {"h15.fnt", 1.0f, 15}};
  for (const Case& c : cases) {
    hgeFont font(c.file, "fonts");
    font.mScale = c.scale;
    auto placed = Lay(font, 0, 10, hgeFont::kAlignLeft, "A\nA");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FLOAT_EQ(placed[1].y - placed[0].y, c.step) << c.file << " x" << c.scale;
  }
}

// Each text spoils one thing: bytes before the header, a blank after it, a Bitmap without a name
// or with an unknown one, a Char glued to an overlong line, or no text at all. The font object
// must still be usable, with zero widths and no layout callbacks.
TEST_F(FontTest, FilesThatAreNotFontsGiveAnEmptyFont) {
  const std::string longLine(400, 'x');
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"bom.fnt", "\xEF\xBB\xBF[HGEFONT]\nBitmap=glyphs.png\nChar=41,0,0,10,20,1,2\n"},
      {"blank.fnt", "[HGEFONT] \nBitmap=glyphs.png\nChar=41,0,0,10,20,1,2\n"},
      {"nobitmap.fnt", "[HGEFONT]\nBitmap=\nBitmap\nChar=41,0,0,10,20,1,2\n"},
      {"unknownquad.fnt", "[HGEFONT]\nBitmap=nothing.png\nChar=41,0,0,10,20,1,2\n"},
      {"long.fnt", "[HGEFONT]\nBitmap=glyphs.png\n" + longLine + "Char=41,0,0,10,20,1,2\n"},
      {"empty.fnt", ""},
  };
  for (const Case& c : cases) {
    mScratch->Write(std::string("fonts/") + c.name, c.text);
    hgeFont font(c.name, "fonts");
    EXPECT_EQ(font.GetGlyph('A'), nullptr) << c.name;
    EXPECT_FLOAT_EQ(font.GetStringWidth("AAA"), 0) << c.name;
    EXPECT_TRUE(Lay(font, 0, 0, 0, "AAA").empty()) << c.name;
  }
  hgeFont missing("missing.fnt", "fonts");
  EXPECT_FLOAT_EQ(missing.GetStringWidth("A"), 0);
}
