/*
 * Feeds encoded pictures to the PNG, JPEG and PVR decoders and to the renderer's texture loaders,
 * and compares the resulting pixels. The first part works in memory: a fixture is encoded, decoded
 * again and checked, and tables of damaged or unsupported files must be refused and leave no
 * pixels. The second part writes the same sort of bytes to a scratch folder, loads them as
 * textures, draws them and reads the screen back. That part needs a GL context, and since the
 * renderer batches its quads, the batch has to be drawn before a pixel is read.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/ImageDecode.h"
#include "engine/ImageFixtures.h"
#include "engine/JRenderer.h"
#include "support/GLContext.h"
#include "support/Scratch.h"

using fixtures::RGBA;
using testsupport::GLContext;

namespace {

const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// The RGBA bytes of pixel (x, y) of a decoded image.
RGBA PixelOf(const DecodedImage& img, int x, int y) {
  // Rows are texWidth pixels apart, not width, because the decoder pads them: in a 100 x 60
  // picture padded to 128 wide, pixel (0, 60) starts at byte 60 x 128 x 4 = 30720.
  const uint8_t* p = img.pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(img.texWidth) + static_cast<size_t>(x)) * 4u;
  return {p[0], p[1], p[2], p[3]};
}

bool Same(RGBA a, RGBA b, int tolerance = 0) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

std::string Show(RGBA p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) + ")";
}

// This is a macro so that a failure is reported where the check is written. The preprocessor
// splits arguments at commas within braces, which is why a colour written out as RGBA{...} has to
// stand in parentheses.
#define EXPECT_PIXEL(img, x, y, expected, tol)                                              \
  do {                                                                                      \
    RGBA got_ = PixelOf(img, x, y);                                                         \
    EXPECT_TRUE(Same(got_, expected, tol)) << "at " << x << "," << y << ": " << Show(got_); \
  } while (0)

// One case of a table of files that a decoder must refuse.
struct NamedBytes {
  const char* name;
  std::string bytes;
};

RGBA QuadrantOf(int w, int h, int x, int y) { return fixtures::Quadrant(x, y, w, h); }

// A decoded picture of fixtures::Quadrant colours: its sizes, a pixel of each quadrant (inset
// from the corners) and the transparent padding right of it.
void ExpectQuadrants(const DecodedImage& img, int w, int h, int texW, int texH, int inset, int tolerance) {
  EXPECT_EQ(img.width, w);
  EXPECT_EQ(img.height, h);
  EXPECT_EQ(img.texWidth, texW);
  EXPECT_EQ(img.texHeight, texH);
  // An ASSERT, because the pixel reads below index into this buffer and must not run past a
  // shorter one.
  ASSERT_EQ(img.pixels.size(), size_t(texW) * size_t(texH) * 4u);
  EXPECT_PIXEL(img, inset, inset, (RGBA{255, 0, 0, 255}), tolerance);  // row 0 is the top row
  EXPECT_PIXEL(img, w - 1 - inset, inset, (RGBA{0, 255, 0, 255}), tolerance);
  EXPECT_PIXEL(img, inset, h - 1 - inset, (RGBA{0, 0, 255, 255}), tolerance);
  EXPECT_PIXEL(img, w - 1 - inset, h - 1 - inset, (RGBA{255, 255, 0, 255}), tolerance);
  // x = w is the first padding column; a picture that already fills its texture has none to check.
  if (w < texW) EXPECT_PIXEL(img, w, 0, (RGBA{0, 0, 0, 0}), 0);
}

// ------------------------------------------------------------------------------------ PNG --

TEST(DecodePng, PadsToPowersOfTwoWithTransparentBlack) {
  const std::string png = fixtures::EncodePNG(100, 60, [](int x, int y) { return QuadrantOf(100, 60, x, y); });
  DecodedImage img;
  ASSERT_TRUE(DecodePNG(Bytes(png), png.size(), &img));
  ExpectQuadrants(img, 100, 60, 128, 64, 0, 0);
  EXPECT_PIXEL(img, 127, 63, (RGBA{0, 0, 0, 0}), 0);
  EXPECT_PIXEL(img, 0, 60, (RGBA{0, 0, 0, 0}), 0);
}

// Every colour type and bit depth ends as 8-bit RGBA.
struct PngVariant {
  const char* name;
  fixtures::PngSpec spec;
  RGBA first, second;  // pixels (0, 0) and (1, 0)
};

std::vector<PngVariant> PngVariants() {
  std::vector<PngVariant> v;
  // Builds a picture of two pixels in one row. The row bytes are passed as libpng stores them, and
  // a and b are the RGBA values that must come out.
  auto add = [&v](const char* name, int type, int depth, std::vector<uint8_t> row, RGBA a, RGBA b,
                  std::vector<uint8_t> palette = {}, std::vector<uint8_t> trns = {}) {
    fixtures::PngSpec s;
    s.width = 2;
    s.height = 1;
    s.colourType = type;
    s.bitDepth = depth;
    s.rows = std::move(row);
    s.palette = std::move(palette);
    s.trns = std::move(trns);
    v.push_back({name, s, a, b});
  };
  add("rgb8", PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 255}, {40, 50, 60, 255});
  add("rgba8", PNG_COLOR_TYPE_RGBA, 8, {10, 20, 30, 0, 40, 50, 60, 128}, {10, 20, 30, 0}, {40, 50, 60, 128});
  // 16-bit samples are stored high byte first, and the result keeps the high byte: 10, 1 becomes
  // 10.
  add("rgb16", PNG_COLOR_TYPE_RGB, 16, {10, 1, 20, 2, 30, 3, 40, 4, 50, 5, 60, 6}, {10, 20, 30, 255},
      {40, 50, 60, 255});
  add("palette", PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {4, 5, 6, 255}, {1, 2, 3, 255}, {1, 2, 3, 4, 5, 6});
  // The transparency bytes go by palette index: entry 0 gets alpha 0 and entry 1 gets 77. The row
  // names entry 1 first.
  add("palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {4, 5, 6, 77}, {1, 2, 3, 0},
      {1, 2, 3, 4, 5, 6}, {0, 77});
  // 0x40 is 01 00 00 00 in two-bit steps, so the pixels are entries 1 and 0.
  add("palette 2-bit", PNG_COLOR_TYPE_PALETTE, 2, {0x40}, {4, 5, 6, 255}, {1, 2, 3, 255}, {1, 2, 3, 4, 5, 6});
  // The single bits 1 and 0 have to be widened to 255 and 0, not left as they are.
  add("grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, {0x80}, {255, 255, 255, 255}, {0, 0, 0, 255});
  add("grey 8-bit", PNG_COLOR_TYPE_GRAY, 8, {7, 200}, {7, 7, 7, 255}, {200, 200, 200, 255});
  add("grey 16-bit", PNG_COLOR_TYPE_GRAY, 16, {7, 0, 200, 0}, {7, 7, 7, 255}, {200, 200, 200, 255});
  // The key {0, 7} is the 16-bit value 7, so the pixel with grey 7 becomes transparent and keeps
  // its colour.
  add("grey with a transparent key", PNG_COLOR_TYPE_GRAY, 8, {7, 200}, {7, 7, 7, 0}, {200, 200, 200, 255}, {},
      {0, 7});
  add("grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {7, 9, 200, 255}, {7, 7, 7, 9}, {200, 200, 200, 255});
  return v;
}

TEST(DecodePng, ExpandsEveryColourTypeToRgba) {
  for (const PngVariant& c : PngVariants()) {
    SCOPED_TRACE(c.name);
    const std::string png = fixtures::EncodePNG(c.spec);
    DecodedImage img;
    ASSERT_TRUE(DecodePNG(Bytes(png), png.size(), &img));
    EXPECT_EQ(img.texWidth, 2);
    EXPECT_EQ(img.texHeight, 1);
    EXPECT_PIXEL(img, 0, 0, c.first, 0);
    EXPECT_PIXEL(img, 1, 0, c.second, 0);
  }
}

TEST(DecodePng, DeinterlacesInterlacedImages) {
  // The colour differs from pixel to pixel, so a row or column put in the wrong place shows up;
  // the largest value, 18 x 10 = 180, still fits a byte.
  auto pixel = [](int x, int y) { return RGBA{uint8_t(x * 10), uint8_t(y * 10), uint8_t(x + y), 255}; };
  const std::string png = fixtures::EncodePNG(19, 13, pixel, /*interlaced=*/true);
  DecodedImage img;
  ASSERT_TRUE(DecodePNG(Bytes(png), png.size(), &img));
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 19; ++x) EXPECT_PIXEL(img, x, y, pixel(x, y), 0);
}

TEST(DecodePng, RefusesBrokenAndOversizedFiles) {
  const std::string good = fixtures::EncodePNG(64, 64, [](int x, int y) { return QuadrantOf(64, 64, x, y); });
  std::string corrupt = good;
  corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);  // inside the image data
  std::string badSignature = good;
  badSignature[1] = 'Q';
  const std::string wide = fixtures::EncodePNG(kMaxImageDimension + 1, 1, [](int, int) { return RGBA{1, 2, 3, 4}; });
  // The cuts follow the PNG layout: 8 bytes of signature, a width that ends at byte 20, and an end
  // chunk of 12 bytes (length, type and CRC, without data). The 4096 x 4096 claim would need 64
  // MiB of RGBA for a file that holds 64 x 64 pixels.
  const NamedBytes cases[] = {
      {"empty", ""},
      {"signature only", good.substr(0, 8)},
      {"cut in the header", good.substr(0, 20)},
      {"cut in the image data", good.substr(0, good.size() / 2)},
      {"cut before the end chunk", good.substr(0, good.size() - 12)},
      {"damaged image data", corrupt},
      {"bad signature", badSignature},
      {"wider than the limit", wide},
      // A header that claims far more pixels than the file's bytes could ever hold.
      {"huge claimed size", fixtures::PatchPngSize(good, 4096, 4096)},
      {"zero width", fixtures::PatchPngSize(good, 0, 64)},
      {"width beyond 2^31", fixtures::PatchPngSize(good, 0x80000001u, 64)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedImage img;
    // Filled in beforehand, so the checks below show that a refusal clears an old result.
    img.width = 5;
    img.pixels.assign(16, 1);
    EXPECT_FALSE(DecodePNG(Bytes(c.bytes), c.bytes.size(), &img));
    EXPECT_EQ(img.width, 0);
    EXPECT_TRUE(img.pixels.empty());
  }
}

// ----------------------------------------------------------------------------------- JPEG --

TEST(DecodeJpeg, DecodesRgbJfifToOpaqueRgba) {
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    fixtures::JpegSpec spec;
    spec.width = 40;
    spec.height = 24;
    spec.progressive = progressive;
    const std::string jpg = fixtures::EncodeJPEG(spec, [](int x, int y) { return QuadrantOf(40, 24, x, y); });
    // The start-of-image marker, the APP0 marker and its length take 2 bytes each, so the name
    // begins at offset 6.
    ASSERT_EQ(jpg.substr(6, 4), "JFIF");
    DecodedImage img;
    ASSERT_TRUE(DecodeJPEG(Bytes(jpg), jpg.size(), &img));
    // JPEG loses detail, above all where two colours meet inside a block, so the samples lie 4
    // pixels in from the corners and may be 12 off. 40 x 24 is padded to 64 x 32.
    ExpectQuadrants(img, 40, 24, 64, 32, 4, 12);
  }
}

TEST(DecodeJpeg, RefusesWhatIsNotAThreeComponentJfif) {
  // Enough detail that the image data is much longer than the tables in front of it.
  auto pixel = [](int x, int y) { return RGBA{uint8_t(x * 37 + y * 11), uint8_t(x * y), uint8_t(y * 29), 255}; };
  fixtures::JpegSpec rgb;
  rgb.width = rgb.height = 64;
  const std::string good = fixtures::EncodeJPEG(rgb, pixel);
  // 2 bytes of marker and 12 of header lead to the compressed data; the damage and one of the cuts
  // below are placed from there.
  const size_t scanStart = good.find("\xff\xda") + 14;  // the start-of-scan header is 12 bytes
  // Keeps the damaged range, 50 to 79 bytes into the scan, well inside the image data.
  ASSERT_LT(scanStart + 200, good.size());
  fixtures::JpegSpec grey = rgb, cmyk = rgb, exif = rgb, wide = rgb;
  grey.kind = fixtures::JpegKind::kGrey;
  cmyk.kind = fixtures::JpegKind::kCMYK;
  exif.exifInsteadOfJfif = true;
  wide.width = kMaxImageDimension + 8;
  wide.height = 8;
  fixtures::JpegSpec progressive = rgb;
  progressive.progressive = true;
  const std::string prog = fixtures::EncodeJPEG(progressive, pixel);
  std::string damaged = good;
  for (size_t i = scanStart + 50; i < scanStart + 80; ++i) damaged[i] = static_cast<char>(i * 77);
  // Grey, CMYK, Exif, too wide and PNG are intact files of a kind that is refused; the others are
  // empty, cut or damaged. The 9-byte piece ends one byte short of the full JFIF name, which
  // occupies bytes 6 to 9, and the end marker that is cut off is 2 bytes long.
  const NamedBytes cases[] = {
      {"empty", ""},
      {"shorter than ten bytes", good.substr(0, 9)},
      {"header only", good.substr(0, 200)},
      {"cut in the image data", good.substr(0, (scanStart + good.size()) / 2)},
      {"cut before the end marker", good.substr(0, good.size() - 2)},
      {"progressive cut short", prog.substr(0, prog.size() * 2 / 3)},
      {"damaged image data", damaged},
      {"grey", fixtures::EncodeJPEG(grey, pixel)},
      {"CMYK", fixtures::EncodeJPEG(cmyk, pixel)},
      {"Exif marker instead of JFIF", fixtures::EncodeJPEG(exif, pixel)},
      {"wider than the limit", fixtures::EncodeJPEG(wide, pixel)},
      {"PNG bytes", fixtures::EncodePNG(8, 8, [](int, int) { return RGBA{1, 2, 3, 4}; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedImage img;
    EXPECT_FALSE(DecodeJPEG(Bytes(c.bytes), c.bytes.size(), &img));
    EXPECT_TRUE(img.pixels.empty());
  }
}

// ------------------------------------------------------------------------------------ PVR --

std::vector<uint8_t> Repeat(std::vector<uint8_t> pixel, int count) {
  std::vector<uint8_t> out;
  for (int i = 0; i < count; ++i) out.insert(out.end(), pixel.begin(), pixel.end());
  return out;
}

TEST(DecodePvr, ReadsTheUncompressedFormats) {
  // A 2 x 2 picture: each format's first pixel, and the bytes it must hand to GL.
  const struct {
    const char* name;
    uint32_t type, bits;
    std::vector<uint8_t> stored, loaded;
  } cases[] = {
      {"RGBA8888", kPvrRGBA8888, 32, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"BGRA8888 becomes RGBA", kPvrBGRA8888, 32, {1, 2, 3, 4}, {3, 2, 1, 4}},
      {"RGB888", kPvrRGB888, 24, {1, 2, 3}, {1, 2, 3}},
      {"RGB565", kPvrRGB565, 16, {0x34, 0x12}, {0, 0}},
      {"RGBA4444", kPvrRGBA4444, 16, {0x34, 0x12}, {0, 0}},
      {"RGBA5551", kPvrRGBA5551, 16, {0x34, 0x12}, {0, 0}},
      {"I8", kPvrI8, 8, {9}, {9}},
      {"AI88", kPvrAI88, 16, {9, 8}, {9, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fixtures::PvrSpec spec;
    spec.width = spec.height = 2;
    spec.flags = c.type;
    spec.bitCount = c.bits;
    spec.data = Repeat(c.stored, 4);
    const std::string pvr = fixtures::EncodePVR(spec);
    PvrImage img;
    ASSERT_TRUE(DecodePVR(Bytes(pvr), pvr.size(), &img));
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(img.bytesPerPixel, int(c.bits / 8));
    ASSERT_EQ(img.pixels.size(), 4u * c.bits / 8u);
    // The packed formats are compared as one 16-bit number, and their loaded entries in the table
    // are not looked at. AI88 also has 16 bits, but as two separate bytes in a fixed order, so it
    // is compared bytewise.
    if (c.bits == 16 && c.type != kPvrAI88) {
      uint16_t word;
      std::memcpy(&word, img.pixels.data(), 2);
      EXPECT_EQ(word, 0x1234);  // little-endian in the file, the machine's order in memory
    } else {
      EXPECT_EQ(std::vector<uint8_t>(img.pixels.begin(), img.pixels.begin() + c.loaded.size()), c.loaded);
    }
  }
}

TEST(DecodePvr, VersionOneHeaderAndBottomUpRows) {
  fixtures::PvrSpec spec;
  // A 44-byte header ends before the magic, so the decoder has to accept a file without one. The
  // flip flag says that the rows are stored from the bottom up, so the row stored last comes out
  // first.
  spec.headerSize = 44;
  spec.width = 1;
  spec.height = 2;
  spec.flags = kPvrRGBA8888 | kPvrFlagVerticalFlip;
  spec.data = {1, 1, 1, 1, 2, 2, 2, 2};
  const std::string pvr = fixtures::EncodePVR(spec);
  PvrImage img;
  ASSERT_TRUE(DecodePVR(Bytes(pvr), pvr.size(), &img));
  EXPECT_EQ(img.pixels, (std::vector<uint8_t>{2, 2, 2, 2, 1, 1, 1, 1}));
}

TEST(DecodePvr, RefusesBadHeadersAndShortData) {
  fixtures::PvrSpec good;
  good.width = 4;
  good.height = 4;
  good.flags = kPvrRGBA8888;
  good.data = Repeat({1, 2, 3, 4}, 16);
  // Copies the good spec, lets the case change it and encodes the result, so a refusal comes from
  // that change alone.
  auto with = [&good](auto change) {
    fixtures::PvrSpec s = good;
    change(s);
    return fixtures::EncodePVR(s);
  };
  const std::string whole = fixtures::EncodePVR(good);
  // The picture needs 4 x 4 x 4 = 64 bytes, so data sizes of 63 and 65 lie just to either side. A
  // size of 0xffffffff plus the 52-byte header would wrap to 51 in 32 bits, so a bounds check must
  // not add them that way.
  const NamedBytes cases[] = {
      {"empty", ""},
      {"header cut short", whole.substr(0, 40)},
      {"pixels cut short", whole.substr(0, whole.size() - 1)},
      {"bad magic", with([](fixtures::PvrSpec& s) { s.magic = 0x12345678; })},
      {"unknown header size", with([](fixtures::PvrSpec& s) { s.headerSize = 60; })},
      {"zero width", with([](fixtures::PvrSpec& s) { s.width = 0; })},
      {"too high", with([](fixtures::PvrSpec& s) { s.height = kMaxImageDimension + 1; })},
      {"huge size, little data", with([](fixtures::PvrSpec& s) { s.width = s.height = 4096; })},
      {"PVRTC4", with([](fixtures::PvrSpec& s) { s.flags = 0x19; s.bitCount = 4; })},
      {"unknown type", with([](fixtures::PvrSpec& s) { s.flags = 0x14; })},
      {"bit count does not match", with([](fixtures::PvrSpec& s) { s.bitCount = 16; })},
      {"twiddled", with([](fixtures::PvrSpec& s) { s.flags |= kPvrFlagTwiddled; })},
      {"cube map", with([](fixtures::PvrSpec& s) { s.flags |= kPvrFlagCubeMap; })},
      {"data size below the picture", with([](fixtures::PvrSpec& s) { s.dataSize = 63; })},
      {"data size beyond the file", with([](fixtures::PvrSpec& s) { s.dataSize = 65; })},
      {"data size near 2^32", with([](fixtures::PvrSpec& s) { s.dataSize = 0xffffffffll; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PvrImage img;
    EXPECT_FALSE(DecodePVR(Bytes(c.bytes), c.bytes.size(), &img));
    EXPECT_TRUE(img.pixels.empty());
  }
}

// ----------------------------------------------------------------------- loading into GL --

void ExpectSizes(const JTexture* t, int w, int h, int texW, int texH) {
  EXPECT_EQ(t->mWidth, w);
  EXPECT_EQ(t->mHeight, h);
  EXPECT_EQ(t->mTexWidth, texW);
  EXPECT_EQ(t->mTexHeight, texH);
  EXPECT_NE(t->mTexId, 0u);
}

// Gives a test a GL context, a scratch folder and a renderer in 2D mode. Textures passed through
// Keep are owned by mTextures, which TearDown empties before the renderer is destroyed and while
// the context, a member, still exists.
class TextureLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mGL.ok()) << SDL_GetError();
    r = JRenderer::GetInstance();
    r->Enable2D();
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    mTextures.clear();
    JRenderer::Destroy();
  }
  // Takes ownership and passes the pointer on; null goes through unchanged, so failed loads can be
  // wrapped too.
  JTexture* Keep(JTexture* t) {
    if (t) mTextures.emplace_back(t);
    return t;
  }
  // Draws the whole image at the origin with blending off, so alpha arrives as stored.
  RGBA DrawAndRead(JTexture* t, int x, int y) {
    JQuad quad(t);
    // Without linear filtering a screen pixel shows one texel, not a mix with its neighbours.
    r->SetFilterLinear(false);
    glDisable(GL_BLEND);
    r->RenderQuad(&quad, 0, 0);
    // Must come before blending and filtering are switched back, since the queued quad is drawn
    // here with the state GL has now.
    r->Flush();
    glEnable(GL_BLEND);
    r->SetFilterLinear(true);
    auto p = GLContext::PixelTop(x, y);
    return {p.r, p.g, p.b, p.a};
  }

  GLContext mGL;
  testsupport::ScratchDir mDir;
  JRenderer* r = nullptr;
  std::vector<std::unique_ptr<JTexture>> mTextures;
};

TEST_F(TextureLoad, PngBecomesAPowerOfTwoTexture) {
  mDir.Write("res/pic.png", fixtures::EncodePNG(100, 60, [](int x, int y) { return QuadrantOf(100, 60, x, y); }));
  JTexture* t = Keep(r->LoadTexture("pic.png", "res"));
  ASSERT_NE(t, nullptr);
  ExpectSizes(t, 100, 60, 128, 64);
  JQuad whole(t);
  EXPECT_FLOAT_EQ(whole.mTX1, 100.0f / 128.0f);
  EXPECT_FLOAT_EQ(whole.mTY1, 60.0f / 64.0f);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<unsigned>(bound), t->mTexId);
  EXPECT_TRUE(Same(DrawAndRead(t, 1, 1), {255, 0, 0, 255}));
  EXPECT_TRUE(Same(DrawAndRead(t, 98, 58), {255, 255, 0, 255}));
  // The padding is transparent black.
  JQuad padded(t, 0, 0, 128, 64);
  glDisable(GL_BLEND);
  r->SetFilterLinear(false);
  r->RenderQuad(&padded, 200, 0);
  r->Flush();
  glEnable(GL_BLEND);
  // Pixel (110, 62) of the texture lies beyond the picture's 100 x 60 but within 128 x 64.
  auto pad = GLContext::PixelTop(200 + 110, 62);
  EXPECT_EQ(pad.a, 0);
  EXPECT_EQ(pad.r, 0);
}

// The decoder is picked by looking for ".jpg" in the name, in upper or lower case, and not by the
// file's contents. "jpg.png" has no dot before jpg and is read as PNG.
TEST_F(TextureLoad, JpegIsChosenByTheNameAnywhereInThePath) {
  fixtures::JpegSpec spec;
  spec.width = spec.height = 16;
  const std::string jpg = fixtures::EncodeJPEG(spec, [](int, int) { return RGBA{0, 0, 255, 255}; });
  const std::string png = fixtures::EncodePNG(16, 16, [](int, int) { return RGBA{0, 255, 0, 255}; });
  mDir.Write("photo.jpg", jpg);
  mDir.Write("PHOTO.JPG", jpg);
  mDir.Write("photo.JPG.png", png);  // PNG bytes, but the name sends it to the JPEG decoder
  mDir.Write("jpg.png", png);
  mDir.Write("photo.jpeg", jpg);     // no ".jpg" in it: read as PNG, which it is not

  JTexture* a = Keep(r->LoadTexture("photo.jpg"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->mTexWidth, 16);
  EXPECT_TRUE(Same(DrawAndRead(a, 8, 8), {0, 0, 255, 255}, 8));
  EXPECT_NE(Keep(r->LoadTexture("PHOTO.JPG")), nullptr);
  EXPECT_EQ(Keep(r->LoadTexture("photo.JPG.png")), nullptr);
  EXPECT_NE(Keep(r->LoadTexture("jpg.png")), nullptr);
  EXPECT_EQ(Keep(r->LoadTexture("photo.jpeg")), nullptr);
}

TEST_F(TextureLoad, MissingOrBrokenFilesGiveNoTexture) {
  const std::string png = fixtures::EncodePNG(16, 16, [](int, int) { return RGBA{0, 255, 0, 255}; });
  mDir.Write("cut.png", png.substr(0, png.size() / 2));
  mDir.Write("text.png", "this is not a picture");
  // The length is spelled out because the bytes contain zeros. They stop right after the JFIF
  // name, so the file looks like a JPEG at its start and then ends.
  mDir.Write("cut.jpg", std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11));
  // A file inside makes folder.png a directory, so the name exists but there is no picture to
  // read.
  mDir.Write("folder.png/inside", "x");
  for (const char* name : {"missing.png", "missing.jpg", "cut.png", "text.png", "cut.jpg", "folder.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Keep(r->LoadTexture(name)), nullptr);
  }
  EXPECT_EQ(r->LoadTexture(nullptr), nullptr);

  TextureInfo info;
  // Old values, to show that a failed load resets the struct.
  info.glName = 99;
  info.width = 3;
  LoadPNG(&info, "cut.png");
  EXPECT_EQ(info.glName, 0u);
  EXPECT_EQ(info.width, 0);
}

TEST_F(TextureLoad, LoadingDrawsThePendingBatchFirst) {
  mDir.Write("a.png", fixtures::EncodePNG(8, 8, [](int, int) { return RGBA{255, 0, 0, 255}; }));
  mDir.Write("b.png", fixtures::EncodePNG(8, 8, [](int, int) { return RGBA{0, 0, 255, 255}; }));
  JTexture* a = Keep(r->LoadTexture("a.png"));
  ASSERT_NE(a, nullptr);
  JQuad quad(a);
  r->RenderQuad(&quad, 0, 0);
  ASSERT_NE(Keep(r->LoadTexture("b.png")), nullptr);
  // The red quad was drawn with its own texture before the new one was bound.
  EXPECT_EQ(r->BatchVertexCount(), 0);
  auto p = GLContext::PixelTop(2, 2);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.b, 0);
  // And the next quad of the first texture binds it again.
  r->RenderQuad(&quad, 20, 0);
  r->Flush();
  EXPECT_EQ(GLContext::PixelTop(22, 2).r, 255);
}

TEST_F(TextureLoad, PvrTexturesKeepTheHeaderSizeAndDrawTheirColours) {
  fixtures::PvrSpec rgba;
  rgba.width = 3;
  rgba.height = 2;
  rgba.flags = kPvrRGBA8888 | kPvrFlagAlpha;
  // The top row of 3 pixels is red and the next one green, so swapped rows would show.
  rgba.data = Repeat({255, 0, 0, 255}, 3);
  const std::vector<uint8_t> green = Repeat({0, 255, 0, 255}, 3);
  rgba.data.insert(rgba.data.end(), green.begin(), green.end());
  mDir.Write("res/bg.pvr", fixtures::EncodePVR(rgba));

  fixtures::PvrSpec rgb565;
  rgb565.width = 4;
  rgb565.height = 4;
  rgb565.flags = kPvrRGB565;
  rgb565.bitCount = 16;
  // With the low byte first this is 0x001f, the five lowest bits, which hold blue in RGB565.
  rgb565.data = Repeat({0x1f, 0x00}, 16);  // pure blue
  mDir.Write("res/blue.pvr", fixtures::EncodePVR(rgb565));

  fixtures::PvrSpec rgb888 = rgb565;
  rgb888.width = 3;  // rows of 9 bytes: needs byte-aligned unpacking
  rgb888.height = 3;
  rgb888.flags = kPvrRGB888;
  rgb888.bitCount = 24;
  rgb888.data = Repeat({0, 255, 255}, 9);
  mDir.Write("res/cyan.pvr", fixtures::EncodePVR(rgb888));

  JTexture* bg = Keep(r->LoadPVRTexture("bg.pvr", "res"));
  ASSERT_NE(bg, nullptr);
  ExpectSizes(bg, 3, 2, 3, 2);  // no rounding for PVR textures
  EXPECT_TRUE(Same(DrawAndRead(bg, 1, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(Same(DrawAndRead(bg, 1, 1), {0, 255, 0, 255}));

  JTexture* blue = Keep(r->LoadPVRTexture("blue.pvr", "res"));
  ASSERT_NE(blue, nullptr);
  EXPECT_TRUE(Same(DrawAndRead(blue, 2, 2), {0, 0, 255, 255}));

  JTexture* cyan = Keep(r->LoadPVRTexture("cyan.pvr", "res"));
  ASSERT_NE(cyan, nullptr);
  EXPECT_TRUE(Same(DrawAndRead(cyan, 1, 2), {0, 255, 255, 255}));

  // This leaves the 52 bytes of header and 8 of the 24 pixel bytes.
  mDir.Write("res/cut.pvr", fixtures::EncodePVR(rgba).substr(0, 60));
  EXPECT_EQ(Keep(r->LoadPVRTexture("cut.pvr", "res")), nullptr);
  EXPECT_EQ(Keep(r->LoadPVRTexture("missing.pvr", "res")), nullptr);
}

}  // namespace
