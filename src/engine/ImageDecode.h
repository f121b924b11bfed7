#pragma once
// Image decoders that turn the bytes of a PNG, JPEG or PVR file into pixels in memory. They
// touch no GL state, so they can be tested and fuzzed without a context; the renderer uploads
// what they return.
//
// Every decoder checks the declared image size before it allocates anything: a width or height
// of 0 or above kMaxImageDimension, or a picture larger than the file's bytes could ever fill,
// is refused. A truncated or damaged file is refused as a whole (no half-decoded pictures), and
// no decoding error ever ends the program.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest width or height of any image the game loads.
constexpr int kMaxImageDimension = 4096;
// The largest image file read into memory.
constexpr size_t kMaxImageFileSize = 64u * 1024u * 1024u;

// A decoded PNG or JPEG: an RGBA picture (red, green, blue, alpha, one byte each) in the
// top-left corner of a zeroed texWidth x texHeight buffer; row 0 is the top row of the image.
// texWidth and texHeight are the smallest powers of two not below width and height.
struct DecodedImage {
  int width = 0;
  int height = 0;
  int texWidth = 0;
  int texHeight = 0;
  std::vector<uint8_t> pixels;  // texWidth * texHeight * 4 bytes
};

// PNG of any colour type and bit depth: palettes, grey, transparency chunks and 16-bit channels
// are expanded or reduced to 8-bit RGBA; interlaced images are de-interlaced.
bool DecodePNG(const uint8_t* data, size_t size, DecodedImage* out);

// JFIF JPEG: bytes 6 to 9 of the file must be "JFIF" and the decoded picture must have three
// colour components (grey, CMYK and Exif-first files are refused). Alpha is 255.
bool DecodeJPEG(const uint8_t* data, size_t size, DecodedImage* out);

// ---------------------------------------------------------------------------------------------
// ".pvr" textures: the legacy PowerVR header, version 2 (52 bytes), or version 1 (the first 44
// bytes of it, without the magic and surface count). All fields are little-endian uint32:
//
//   offset  field         value
//        0  headerSize    52 (version 2) or 44 (version 1)
//        4  height        1 .. kMaxImageDimension
//        8  width         1 .. kMaxImageDimension
//       12  mipMapCount   levels below the top one; only the top level is read (write 0)
//       16  flags         bits 0-7: pixel type (table below)
//                         0x00000100 mipmaps present (ignored; the top level comes first)
//                         0x00000200 twiddled            -> refused
//                         0x00001000 cube map            -> refused
//                         0x00004000 volume texture      -> refused
//                         0x00008000 has alpha (informational)
//                         0x00010000 rows stored bottom to top (turned upright on reading)
//                         other bits are ignored (write 0)
//       20  dataSize      bytes of pixel data after the header; at least the top level's
//                         width * height * bitCount / 8, and no more than the file holds
//       24  bitCount      bits per pixel; must match the pixel type
//       28  redMask       informational (ignored)
//       32  greenMask     informational (ignored)
//       36  blueMask      informational (ignored)
//       40  alphaMask     informational (ignored)
//       44  magic         0x21525650 ("PVR!")               (version 2 only)
//       48  numSurfaces   1                                   (version 2 only, ignored)
//
// The pixel data follows the header directly: rows from top to bottom (unless flag 0x10000),
// no row padding, 16-bit pixels as little-endian words. Accepted pixel types (uncompressed
// only; PVRTC 0x18 and 0x19 and every other type are refused):
//
//   type  name      bitCount  bytes / layout
//   0x10  RGBA4444  16        word: R in bits 15-12, G 11-8, B 7-4, A 3-0
//   0x11  RGBA5551  16        word: R in bits 15-11, G 10-6, B 5-1, A bit 0
//   0x12  RGBA8888  32        bytes R, G, B, A
//   0x13  RGB565    16        word: R in bits 15-11, G 10-5, B 4-0
//   0x15  RGB888    24        bytes R, G, B
//   0x16  I8         8        byte: intensity (grey)
//   0x17  AI88      16        bytes intensity, alpha
//   0x1A  BGRA8888  32        bytes B, G, R, A (handed on as RGBA8888)
// ---------------------------------------------------------------------------------------------

constexpr uint32_t kPvrHeaderSizeV2 = 52;
constexpr uint32_t kPvrHeaderSizeV1 = 44;
constexpr uint32_t kPvrMagic = 0x21525650u;  // "PVR!"

enum PvrPixelType : uint32_t {
  kPvrRGBA4444 = 0x10,
  kPvrRGBA5551 = 0x11,
  kPvrRGBA8888 = 0x12,
  kPvrRGB565 = 0x13,
  kPvrRGB888 = 0x15,
  kPvrI8 = 0x16,
  kPvrAI88 = 0x17,
  kPvrBGRA8888 = 0x1A,
};

constexpr uint32_t kPvrFlagMipmaps = 0x100;
constexpr uint32_t kPvrFlagTwiddled = 0x200;
constexpr uint32_t kPvrFlagCubeMap = 0x1000;
constexpr uint32_t kPvrFlagVolume = 0x4000;
constexpr uint32_t kPvrFlagAlpha = 0x8000;
constexpr uint32_t kPvrFlagVerticalFlip = 0x10000;

// A decoded PVR: the top level's pixels, rows top to bottom, ready for glTexImage2D. 16-bit
// pixels are in the machine's own byte order; BGRA8888 has become RGBA8888.
struct PvrImage {
  int width = 0;
  int height = 0;
  PvrPixelType type = kPvrRGBA8888;
  int bytesPerPixel = 0;
  std::vector<uint8_t> pixels;  // width * height * bytesPerPixel bytes
};

bool DecodePVR(const uint8_t* data, size_t size, PvrImage* out);

// Reads a whole file of at most maxSize bytes; false when it cannot be opened or read, or is
// larger.
bool ReadWholeFile(const char* path, std::vector<uint8_t>* bytes, size_t maxSize = kMaxImageFileSize);
