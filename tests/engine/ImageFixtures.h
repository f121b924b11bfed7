#pragma once
// Writers of small PNG, JPEG and PVR files for the loader tests, made with the same libraries
// the game decodes with (and our own PVR header).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixtures {

struct RGBA {
  uint8_t r, g, b, a;
};
using PixelFn = std::function<RGBA(int x, int y)>;

// A PNG of the given libpng colour type and bit depth. rows holds the packed rows exactly as
// libpng writes them (height rows of the right byte count). Palette entries are RGB triples;
// trns holds the transparency chunk's bytes (palette alphas, or a 16-bit grey/RGB key).
struct PngSpec {
  int width = 0;
  int height = 0;
  int colourType = 6;
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<uint8_t> rows;
  std::vector<uint8_t> palette;
  std::vector<uint8_t> trns;
};
std::string EncodePNG(const PngSpec& spec);
// An 8-bit RGBA PNG from a pixel function.
std::string EncodePNG(int width, int height, const PixelFn& pixel, bool interlaced = false);

// Rewrites the width and height in a PNG's header chunk (and its checksum).
std::string PatchPngSize(std::string png, uint32_t width, uint32_t height);

enum class JpegKind { kRGB, kGrey, kCMYK };
struct JpegSpec {
  int width = 0;
  int height = 0;
  JpegKind kind = JpegKind::kRGB;
  bool progressive = false;
  bool exifInsteadOfJfif = false;  // an APP1 "Exif" marker first, no JFIF header
};
std::string EncodeJPEG(const JpegSpec& spec, const PixelFn& pixel);

// A PVR file with the legacy header; the pixel bytes are given as stored.
struct PvrSpec {
  uint32_t headerSize = 52;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t flags = 0;  // pixel type in the low byte
  uint32_t bitCount = 32;
  uint32_t magic = 0x21525650u;
  int64_t dataSize = -1;  // -1: the size of data
  std::vector<uint8_t> data;
};
std::string EncodePVR(const PvrSpec& spec);

// Four 8-bit colours, one per quadrant: top-left red, top-right green, bottom-left blue,
// bottom-right yellow.
RGBA Quadrant(int x, int y, int width, int height);

}  // namespace fixtures
