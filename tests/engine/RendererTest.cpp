/*
 * Draws through the 2D renderer on a real GL context and reads pixels back, comparing them with
 * positions and colours worked out by hand. Quads collect in a batch and reach the screen only at
 * a flush, so the tests look at the batch arrays and counters before a flush and at pixels after
 * one. The fixture creates the context first, then the renderer and its textures, and takes them
 * down in reverse. Logical y runs down from the top while GL y runs up from the bottom, and many
 * expected numbers come from that flip. A few plain tests check quad geometry without any drawing.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/ImageFixtures.h"
#include "engine/JRenderer.h"
#include "support/GLContext.h"

using testsupport::GLContext;
using testsupport::Rgba;

namespace testsupport {
// Both operators have to live in the namespace of Rgba: gtest's own templates find them by
// argument lookup and would not see them in the unnamed namespace below.
bool operator==(const Rgba& a, const Rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
std::ostream& operator<<(std::ostream& os, const Rgba& p) {
  // The int conversions print numbers, where a byte-sized channel would be streamed as a
  // character.
  return os << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace testsupport

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kNone{0, 0, 0, 0};


// A renderer on a real context, in the 480 x 320 view, cleared to transparent black.
class RendererTest : public ::testing::Test {
 protected:
  // The height is kept because pixel reads from the top need it to turn y over.
  explicit RendererTest(int width = 480, int height = 320) : mGL(width, height), mHeight(height) {}

  void SetUp() override {
    // A failed ASSERT ends SetUp here, before any renderer is created, and the test body is then
    // skipped.
    ASSERT_TRUE(mGL.ok()) << SDL_GetError();
    r = JRenderer::GetInstance();
    r->Enable2D();
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
  }

  void TearDown() override {
    // Textures go first, because deleting one can still draw pending quads through the renderer
    // and needs the GL context.
    mTextures.clear();
    // Without this check GetInstance could be called after a SetUp that never created a renderer.
    // The zoom goes back to 1 since the visible-screen bounds are static members and outlast the
    // instance.
    if (JRenderer::HasInstance()) {
      JRenderer::GetInstance()->Zoom(1.0f);
      JRenderer::Destroy();
    }
  }

  // A texture of width x height filled from a pixel function, nearest filtering.
  JTexture* MakeTexture(int width, int height, const fixtures::PixelFn& pixel) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        fixtures::RGBA p = pixel(x, y);
        bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
      }
    // CreateTexture leaves the new texture bound, so the upload and the filter calls that follow
    // apply to it. The fixture takes ownership, and tests must not delete the returned pointer.
    JTexture* t = r->CreateTexture(width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    mTextures.emplace_back(t);
    return t;
  }
  JTexture* QuadrantTexture(int size = 64) {
    return MakeTexture(size, size, [size](int x, int y) { return fixtures::Quadrant(x, y, size, size); });
  }
  JTexture* SolidTexture(fixtures::RGBA c) {
    return MakeTexture(8, 8, [c](int, int) { return c; });
  }

  // A logical pixel (origin top-left) of the drawn picture.
  Rgba At(int x, int y) {
    // Flushes first, because a quad still in the batch has not reached the framebuffer. A test
    // that must prove something else caused the draw reads through GLContext directly.
    r->Flush();
    return GLContext::PixelTop(x, y, mHeight);
  }

  GLContext mGL;
  int mHeight;
  JRenderer* r = nullptr;
  // Declared after the context, so on destruction the textures go before it as well.
  std::vector<std::unique_ptr<JTexture>> mTextures;
};

// ----------------------------------------------------------------------- quad placement --

struct PlacementCase {
  const char* name;
  float hotX, hotY;
  bool flipX, flipY;
  float x, y, angle, xScale, yScale;
  // Right and bottom are exclusive: a 64-pixel quad at 0 has 64 here and its last pixel at 63.
  int left, top, right, bottom;  // the covered logical rectangle
  Rgba topLeft, topRight, bottomLeft, bottomRight;  // colours just inside its corners
};

// The unscaled cases show how the anchor works: a hot spot of (10, 20) drawn at (100, 100) starts
// at (90, 80). With flipX the hot spot lies 64 - 10 = 54 pixels from the left edge, so the left
// side is 100 - 54 = 46. Scaling acts on the hot spot too: 200 - 32 x 0.5 = 184.
const PlacementCase kPlacements[] = {
    {"plain at the origin", 0, 0, false, false, 0, 0, 0, 1, 1, 0, 0, 64, 64, kRed, kGreen, kBlue, kYellow},
    {"hot spot", 10, 20, false, false, 100, 100, 0, 1, 1, 90, 80, 154, 144, kRed, kGreen, kBlue, kYellow},
    // Mirrored left-right, the hot spot stays on the same point of the picture.
    {"flipX keeps the hot spot", 10, 0, true, false, 100, 50, 0, 1, 1, 46, 50, 110, 114, kGreen, kRed, kYellow, kBlue},
    {"flipY keeps the hot spot", 0, 8, false, true, 200, 100, 0, 1, 1, 200, 44, 264, 108, kBlue, kYellow, kRed, kGreen},
    {"both flips", 0, 0, true, true, 300, 200, 0, 1, 1, 236, 136, 300, 200, kYellow, kBlue, kGreen, kRed},
    {"scaled about the hot spot", 32, 32, false, false, 200, 100, 0, 0.5f, 0.5f, 184, 84, 216, 116, kRed, kGreen, kBlue,
     kYellow},
    {"stretched", 0, 0, false, false, 10, 10, 0, 2, 0.5f, 10, 10, 138, 42, kRed, kGreen, kBlue, kYellow},
    // A quarter turn counter-clockwise: the picture's top edge now points up from the anchor.
    {"positive angle turns counter-clockwise", 0, 0, false, false, 300, 200, float(M_PI / 2), 1, 1, 300, 136, 364, 200,
     kGreen, kYellow, kRed, kBlue},
    {"negative angle turns clockwise", 0, 0, false, false, 300, 100, float(-M_PI / 2), 1, 1, 236, 100, 300, 164, kBlue,
     kRed, kYellow, kGreen},
};

// gtest finds this overload and shows the case name in a failure, not the raw bytes of the struct.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class QuadPlacement : public RendererTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(QuadPlacement, CoversTheExpectedPixels) {
  const PlacementCase& c = GetParam();
  JQuad quad(QuadrantTexture());
  quad.SetHotSpot(c.hotX, c.hotY);
  quad.mHFlipped = c.flipX;
  quad.mVFlipped = c.flipY;
  r->RenderQuad(&quad, c.x, c.y, c.angle, c.xScale, c.yScale);
  EXPECT_EQ(At(c.left, c.top), c.topLeft);
  EXPECT_EQ(At(c.right - 1, c.top), c.topRight);
  EXPECT_EQ(At(c.left, c.bottom - 1), c.bottomLeft);
  EXPECT_EQ(At(c.right - 1, c.bottom - 1), c.bottomRight);
  // Nothing just outside the rectangle.
  if (c.left > 0) {
    EXPECT_EQ(At(c.left - 1, c.top + 1), kNone);
  }
  if (c.top > 0) {
    EXPECT_EQ(At(c.left + 1, c.top - 1), kNone);
  }
  EXPECT_EQ(At(c.right, c.bottom - 2), kNone);
  EXPECT_EQ(At(c.right - 2, c.bottom), kNone);
}

INSTANTIATE_TEST_SUITE_P(Renderer, QuadPlacement, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(RendererTest, QuadAtTheOriginSpansGlYFrom320Down) {
  JQuad quad(QuadrantTexture(), 0, 0, 40, 24);
  r->RenderQuad(&quad, 0, 0);
  // Read before any flush, while the six vertices are still in the batch. They are x, y pairs,
  // with the lower edge at 320 - 24 = 296.
  const float* p = r->BatchPositions();
  // P0 top-left, P1 top-right, P2 bottom-left, P3 bottom-right, P2, P1.
  const float expected[12] = {0, 320, 40, 320, 0, 296, 40, 296, 0, 296, 40, 320};
  for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(p[i], expected[i]) << i;
  const float* t = r->BatchTexCoords();
  EXPECT_FLOAT_EQ(t[2], 40.0f / 64.0f);   // uRight of P1
  EXPECT_FLOAT_EQ(t[5], 24.0f / 64.0f);   // vBottom of P2
}

// A hot spot of 32 would move the quad to (-22, -12), the flips would exchange red and yellow, and
// the colour would black it out. None of it may show: the corners stay at (10, 20) and (10 + 63,
// 20 + 63).
TEST_F(RendererTest, RenderQuadFastIgnoresHotSpotFlipsAndColour) {
  JQuad quad(QuadrantTexture());
  quad.SetHotSpot(32, 32);
  quad.mHFlipped = quad.mVFlipped = true;
  quad.SetColor(0, 0, 0, 0);
  r->mUseVertexColours = true;
  glEnableClientState(GL_COLOR_ARRAY);
  r->RenderQuadFast(&quad, 10, 20);
  EXPECT_EQ(At(10, 20), kRed);
  EXPECT_EQ(At(73, 83), kYellow);
  glDisableClientState(GL_COLOR_ARRAY);
  r->mUseVertexColours = false;
}

TEST_F(RendererTest, RenderQuadXPlacesAgainstTheGivenScreenHeightWithoutFlips) {
  JQuad quad(QuadrantTexture());
  quad.SetHotSpot(4, 4);
  quad.mHFlipped = true;
  // Against a 200-high screen, logical y 50 is GL y 150; the hot spot is still honoured.
  r->RenderQuadX(480, 200, &quad, 104, 54);
  r->Flush();
  // The top edge is at GL y 200 - (54 - 4) = 150, so the first row of pixels below it is 149 and
  // the last is 150 - 64 = 86. PixelGL counts from the bottom, whereas At would turn y over by the
  // real height of 320.
  EXPECT_EQ(GLContext::PixelGL(100, 149), kRed);
  EXPECT_EQ(GLContext::PixelGL(163, 86), kYellow);
  EXPECT_EQ(GLContext::PixelGL(99, 149), kNone);
}

TEST_F(RendererTest, VertexColoursTintOnlyWhileSwitchedOn) {
  JQuad quad(SolidTexture({255, 255, 255, 255}));
  quad.SetColor(1, 0, 0, 1);
  r->RenderQuad(&quad, 0, 0);
  EXPECT_EQ(At(4, 4), kWhite);

  r->mUseVertexColours = true;
  // Tinting needs both switches, the renderer's flag and GL's colour array. The white quad above
  // was already flushed by At, so the change cannot reach it.
  glEnableClientState(GL_COLOR_ARRAY);
  r->RenderQuad(&quad, 100, 0);
  // The colours are read before At flushes the batch.
  const float* colours = r->BatchColours();
  EXPECT_FLOAT_EQ(colours[0], 1.0f);
  EXPECT_FLOAT_EQ(colours[1], 0.0f);
  EXPECT_EQ(At(104, 4), kRed);
  glDisableClientState(GL_COLOR_ARRAY);
  r->mUseVertexColours = false;
  // Drawing with a colour array leaves GL's current colour undefined, so it is set again.
  glColor4f(1, 1, 1, 1);
}

TEST_F(RendererTest, NullQuadOrQuadWithoutTextureDrawsNothing) {
  JQuad bare(nullptr, 0, 0, 10, 10);
  r->RenderQuad(nullptr, 0, 0);
  r->RenderQuad(&bare, 0, 0);
  r->RenderQuadFast(&bare, 0, 0);
  EXPECT_EQ(r->BatchVertexCount(), 0);
}

// ------------------------------------------------------------------------------ batching --

TEST_F(RendererTest, FullBatchFlushesBeforeTheNextQuad) {
  JQuad quad(SolidTexture({255, 255, 255, 255}));
  r->ResetCounters();
  for (int i = 0; i < 341; ++i) r->RenderQuad(&quad, float(i % 400), 0);
  EXPECT_EQ(r->DrawCallCount(), 0);
  EXPECT_EQ(r->BatchVertexCount(), 2046);
  r->RenderQuad(&quad, 0, 100);
  EXPECT_EQ(r->DrawCallCount(), 1);
  EXPECT_EQ(r->LastDrawVertexCount(), 2046);
  EXPECT_EQ(r->BatchVertexCount(), 6);
  r->Flush();
  EXPECT_EQ(r->DrawCallCount(), 2);
  EXPECT_EQ(r->LastDrawVertexCount(), 6);
  EXPECT_EQ(r->BatchVertexCount(), 0);
  r->Flush();  // an empty batch draws nothing
  EXPECT_EQ(r->DrawCallCount(), 2);
}

// Alternating textures is the worst case for batching: nine changes draw nine quads and the final
// flush draws the tenth.
TEST_F(RendererTest, TextureChangeEndsTheBatch) {
  JQuad a(SolidTexture({255, 0, 0, 255}));
  JQuad b(SolidTexture({0, 0, 255, 255}));
  r->ResetCounters();
  for (int i = 0; i < 10; ++i) r->RenderQuad(i % 2 ? &b : &a, float(10 * i), 0);
  r->Flush();
  EXPECT_EQ(r->DrawCallCount(), 10);
  // Both kept their own texture.
  EXPECT_EQ(At(1, 1), kRed);
  EXPECT_EQ(At(11, 1), kBlue);
}

TEST_F(RendererTest, FilterChangeRebindsAndAppliesTheNewFilter) {
  // A 2 x 1 texture stretched over 100 pixels: nearest gives two hard halves, linear a blend.
  JTexture* t = MakeTexture(2, 1, [](int x, int) { return x == 0 ? fixtures::RGBA{0, 0, 0, 255} : fixtures::RGBA{255, 255, 255, 255}; });
  JQuad quad(t);
  r->SetFilterLinear(false);
  r->ResetCounters();
  r->RenderQuad(&quad, 0, 0, 0, 50, 10);
  r->SetFilterLinear(true);
  r->RenderQuad(&quad, 0, 20, 0, 50, 10);
  EXPECT_EQ(r->DrawCallCount(), 1);  // the rebind drew the first quad with the old filter
  const Rgba nearest = At(40, 5);
  const Rgba linear = At(40, 25);
  // Column 40 is 0.81 texels into the picture. Nearest still picks the black texel, while linear
  // mixes in about 31 percent of the white one, a value near 79.
  EXPECT_EQ(nearest.r, 0);
  EXPECT_GT(linear.r, 60);
  EXPECT_LT(linear.r, 200);
}

TEST_F(RendererTest, DeletingTheBoundTextureDrawsItsQuadsFirst) {
  // Not handed to mTextures, because the test deletes it itself. The quad keeps its pointer to the
  // deleted texture and must not be rendered after that.
  JTexture* t = r->CreateTexture(8, 8);
  std::vector<uint8_t> white(8 * 8 * 4, 255);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 8, 8, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  JQuad quad(t);
  r->ResetCounters();
  r->RenderQuad(&quad, 0, 0);
  delete t;
  EXPECT_EQ(r->DrawCallCount(), 1);
  EXPECT_EQ(r->BatchVertexCount(), 0);
  // Read without At, whose flush would hide whether the deletion drew the quad.
  EXPECT_EQ(GLContext::PixelTop(2, 2), kWhite);
  // A texture that gets the freed name back is bound again.
  JTexture* again = SolidTexture({0, 255, 0, 255});
  JQuad green(again);
  r->RenderQuad(&green, 20, 0);
  EXPECT_EQ(At(22, 2), kGreen);
}

// ------------------------------------------------------------------- views, fills, lines --

TEST_F(RendererTest, ZoomShowsACentredRectangle) {
  JQuad quad(QuadrantTexture(240));
  // Twice magnified, logical (120, 80) to (360, 240) fills the screen.
  auto expectVisible = [](float left, float top, float right, float bottom) {
    EXPECT_FLOAT_EQ(JRenderer::mScreenLeft, left);
    EXPECT_FLOAT_EQ(JRenderer::mScreenTop, top);
    EXPECT_FLOAT_EQ(JRenderer::mScreenRight, right);
    EXPECT_FLOAT_EQ(JRenderer::mScreenBottom, bottom);
  };
  r->Zoom(2.0f);
  expectVisible(120, 80, 360, 240);
  r->RenderQuad(&quad, 120, 80, 0, 1.0f, 160.0f / 240.0f);
  EXPECT_EQ(At(1, 1), kRed);
  EXPECT_EQ(At(478, 1), kGreen);
  EXPECT_EQ(At(1, 318), kBlue);
  EXPECT_EQ(At(478, 318), kYellow);

  // At half size the whole screen shows in the middle quarter, from (120, 80) to (360, 240).
  glClear(GL_COLOR_BUFFER_BIT);
  r->Zoom(0.5f);
  expectVisible(-240, -160, 720, 480);
  r->RenderQuad(&quad, 0, 0, 0, 2.0f, 320.0f / 240.0f);
  EXPECT_EQ(At(121, 81), kRed);
  EXPECT_EQ(At(358, 238), kYellow);
  EXPECT_EQ(At(118, 81), kNone);
  EXPECT_EQ(At(121, 242), kNone);
}

TEST_F(RendererTest, ZoomOneEqualsThePlainViewAndBadZoomsAreIgnored) {
  float plain[16], zoomed[16];
  r->Enable2D();
  glMatrixMode(GL_PROJECTION);
  glGetFloatv(GL_PROJECTION_MATRIX, plain);
  r->Zoom(1.0f);
  glMatrixMode(GL_PROJECTION);
  glGetFloatv(GL_PROJECTION_MATRIX, zoomed);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(plain[i], zoomed[i]) << i;
  // Zero, negative and non-finite factors must leave the last good view, here the plain one,
  // untouched.
  for (float bad : {0.0f, -1.0f, NAN, INFINITY}) {
    r->Zoom(bad);
    EXPECT_FLOAT_EQ(JRenderer::mScreenLeft, 0);
    EXPECT_FLOAT_EQ(JRenderer::mScreenBottom, 320);
  }
  // Switches back from the projection matrix, so that later matrix calls do not alter the view.
  glMatrixMode(GL_MODELVIEW);
}

TEST_F(RendererTest, FillRectUsesTheCurrentColourAndFlushesFirst) {
  JQuad quad(SolidTexture({0, 0, 255, 255}));
  r->RenderQuad(&quad, 10, 20, 0, 4, 5);  // 32 x 40, pending until the fill flushes
  r->FillRect(10, 20, 30, 40);            // opaque white over most of it
  EXPECT_EQ(r->BatchVertexCount(), 0);
  EXPECT_EQ(At(10, 20), kWhite);  // the fill came after the quad
  EXPECT_EQ(At(39, 59), kWhite);
  // The quad reaches to x 42 but the fill only to 40, so columns 40 and 41 still show the quad
  // beneath.
  EXPECT_EQ(At(40, 30), kBlue);   // the quad was drawn
  EXPECT_EQ(At(20, 60), kNone);

  glColor4f(0, 1, 0, 1);
  r->FillRect(200, 100, 5, 5);
  glColor4f(1, 1, 1, 1);
  EXPECT_EQ(At(200, 100), kGreen);
  EXPECT_EQ(At(204, 104), kGreen);
  EXPECT_EQ(At(205, 104), kNone);
  // Texturing is back on afterwards.
  r->RenderQuad(&quad, 100, 100);
  EXPECT_EQ(At(101, 101), kBlue);
}

TEST_F(RendererTest, DrawPolygonClosesTheOutlineOnePixelLower) {
  // Half-pixel coordinates put the lines through pixel centres, so it is clear which row and
  // column they light.
  float xs[3] = {50.5f, 150.5f, 50.5f};
  float ys[3] = {100.5f, 100.5f, 200.5f};
  glColor4f(1, 0, 0, 1);
  r->DrawPolygon(xs, ys, 3);
  glColor4f(1, 1, 1, 1);
  // The three points are followed by a copy of the first, which closes the outline. The points are
  // built in the batch's position array, but they are drawn at once and leave the batch empty.
  EXPECT_EQ(r->LastPolygonPointCount(), 4);
  const float* p = r->BatchPositions();
  EXPECT_FLOAT_EQ(p[6], p[0]);
  EXPECT_FLOAT_EQ(p[7], p[1]);
  // 320 - 100.5 - 1 = 218.5 is the centre of GL row 218, which is logical row 319 - 218 = 101.
  EXPECT_FLOAT_EQ(p[1], 320.0f - 100.5f - 1.0f);
  EXPECT_EQ(r->BatchVertexCount(), 0);
  // The top edge lies on logical row 101, the closing edge (back to the first point) on
  // column 50.
  EXPECT_EQ(At(100, 101), kRed);
  EXPECT_EQ(At(100, 100), kNone);
  EXPECT_EQ(At(50, 150), kRed);
  // The diagonal between the second and the third point crosses column 100 near row 151.
  int lit = 0;
  // Searches a few rows because line rasterising may place the diagonal a pixel higher or lower.
  for (int y = 149; y <= 153; ++y) lit += At(100, y) == kRed;
  EXPECT_GE(lit, 1);
}

TEST_F(RendererTest, DrawPolygonClampsItsPointCount) {
  std::vector<float> xs(5000, 10.0f), ys(5000, 10.0f);
  r->DrawPolygon(xs.data(), ys.data(), 5000);
  // The limit includes the closing point, so an oversized outline cannot write past the batch
  // arrays.
  EXPECT_EQ(r->LastPolygonPointCount(), JRenderer::kMaxVertices);
}

// The size is not rounded up to a power of two, and the new texture is left bound, which the
// upload in MakeTexture depends on.
TEST_F(RendererTest, CreateTextureKeepsTheGivenSize) {
  JTexture* t = r->CreateTexture(300, 200);
  mTextures.emplace_back(t);
  EXPECT_EQ(t->mWidth, 300);
  EXPECT_EQ(t->mTexWidth, 300);
  EXPECT_EQ(t->mHeight, 200);
  EXPECT_EQ(t->mTexHeight, 200);
  EXPECT_NE(t->mTexId, 0u);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<unsigned>(bound), t->mTexId);
}

TEST_F(RendererTest, CreatingATextureDrawsThePendingBatchFirst) {
  JQuad quad(SolidTexture({255, 0, 0, 255}));
  r->RenderQuad(&quad, 0, 0);
  mTextures.emplace_back(r->CreateTexture(16, 16));
  EXPECT_EQ(r->BatchVertexCount(), 0);
  // Read without a flush: only CreateTexture can have drawn the quad, before it bound the new
  // texture.
  EXPECT_EQ(GLContext::PixelTop(1, 1), kRed);
  // The next quad of the old texture binds it again.
  r->RenderQuad(&quad, 20, 0);
  EXPECT_EQ(At(21, 1), kRed);
}

// Texture coordinates divide by the allocated size, not the picture size: 100 of 128 texels
// across. For the part, 32 / 128 = 0.25 and (32 + 64) / 128 = 0.75.
TEST(Quad, TextureRectAndHotSpots) {
  TextureInfo info;
  info.width = 100;
  info.height = 60;
  info.texWidth = 128;
  info.texHeight = 64;
  JTexture tex(info);
  JQuad whole(&tex);
  EXPECT_FLOAT_EQ(whole.mTX0, 0);
  EXPECT_FLOAT_EQ(whole.mTX1, 100.0f / 128.0f);
  EXPECT_FLOAT_EQ(whole.mTY1, 60.0f / 64.0f);
  JQuad part(&tex, 32, 16, 64, 32);
  EXPECT_FLOAT_EQ(part.mTX0, 0.25f);
  EXPECT_FLOAT_EQ(part.mTY0, 0.25f);
  EXPECT_FLOAT_EQ(part.mTX1, 0.75f);
  EXPECT_FLOAT_EQ(part.mTY1, 0.75f);
  part.mRegX = 4;
  part.mRegY = 2;
  // The registration offset is added to the given point, 10 + 4 and 20 + 2, whereas centring
  // ignores it and takes half of 64 x 32.
  part.SetHotSpot(10, 20);
  EXPECT_FLOAT_EQ(part.mHotSpotX, 14);
  EXPECT_FLOAT_EQ(part.mHotSpotY, 22);
  part.MakeCenterAsHotSpot();
  EXPECT_FLOAT_EQ(part.mHotSpotX, 32);
  EXPECT_FLOAT_EQ(part.mHotSpotY, 16);
}

TEST(Quad, NextPowerOfTwo) {
  // Exact powers stay as they are, one more goes to the next power, and 0 gives 1.
  const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {100, 128}, {480, 512}, {512, 512}, {513, 1024}};
  for (const auto& c : cases) EXPECT_EQ(NextPowerOfTwo(c[0]), c[1]) << c[0];
}

// ---------------------------------------------------------------------- frame capture --

class CaptureTest : public RendererTest {
 protected:
  // The window is larger than the 480 x 320 game view, so that the captured picture can be shown
  // with a border around it.
  CaptureTest() : RendererTest(640, 450) {}
};

// The host's frame: the game draws into the bottom-left 480 x 320, the picture is captured and
// drawn at (147, 13) in the 640 x 450 view; it must arrive upright.
TEST_F(CaptureTest, CapturedPictureIsShownUprightInTheFrame) {
  JTexture* capture = r->CreateTexture(512, 512);
  mTextures.emplace_back(capture);
  JQuad picture(capture, 0, 0, 480, 320);

  r->Enable2D();
  glClear(GL_COLOR_BUFFER_BIT);
  JQuad quadrants(QuadrantTexture(64));
  // Scaled by 7.5 and 5 to fill the whole 480 x 320 view. Nothing flushes it before the capture,
  // which therefore has to draw the batch itself or miss the picture.
  r->RenderQuad(&quadrants, 0, 0, 0, 480.0f / 64.0f, 320.0f / 64.0f);  // still in the batch
  r->CaptureFrameBufferToTexture(capture);

  r->Enable2DX(640, 450);
  glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // Puts the clear colour back to transparent black after the grey that marks the border.
  glClearColor(0, 0, 0, 0);
  r->RenderQuadX(640, 450, &picture, 147, 13);
  r->Flush();
  auto at = [](int x, int y) { return GLContext::PixelTop(x, y, 450); };
  EXPECT_EQ(at(152, 18), kRed);
  EXPECT_EQ(at(622, 18), kGreen);
  EXPECT_EQ(at(152, 328), kBlue);
  EXPECT_EQ(at(622, 328), kYellow);
  // The picture's exact corners: its last column is 147 + 480 - 1 = 626 and its last row 13 + 320
  // - 1 = 332.
  EXPECT_EQ(at(147, 13), kRed);
  EXPECT_EQ(at(626, 332), kYellow);
  // The frame around the picture is untouched.
  for (auto p : {at(146, 20), at(627, 20), at(300, 12), at(300, 333)}) EXPECT_NEAR(p.r, 128, 1);
}

}  // namespace
