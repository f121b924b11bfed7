/*
 * Encodes small pictures in memory as PNG, JPEG and PVR byte strings for the decoder tests. PNG
 * and JPEG data come from libpng and libjpeg and end up in a std::string, while the PVR header is
 * written field by field. Callers describe the picture with a spec, a function that gives the
 * colour of a pixel, or both, and get the finished bytes back. A libpng error ends the process
 * instead of being returned.
 */
#include "engine/ImageFixtures.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <cstdlib>
#include <cstring>

namespace fixtures {

namespace {

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void PngFlush(png_structp) {}

// Computes the CRC that PNG chunks carry, bit by bit. PatchPngSize needs it because the checksum
// libpng wrote no longer fits once the header is changed.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xffffffffu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

// Overwrites four bytes in place, high byte first as PNG stores numbers; the string must already
// reach to at + 3.
void PutBE32(std::string* s, size_t at, uint32_t v) {
  (*s)[at] = static_cast<char>(v >> 24);
  (*s)[at + 1] = static_cast<char>(v >> 16);
  (*s)[at + 2] = static_cast<char>(v >> 8);
  (*s)[at + 3] = static_cast<char>(v);
}

void PutLE32(std::string* s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s->push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

}  // namespace

std::string EncodePNG(const PngSpec& spec) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so this has to be set up before the calls that can
  // fail.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::abort();  // a broken fixture is a broken test
  }
  png_set_write_fn(png, &out, PngWrite, PngFlush);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colourType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (size_t i = 0; i + 2 < spec.palette.size(); i += 3)
    palette.push_back(png_color{spec.palette[i], spec.palette[i + 1], spec.palette[i + 2]});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_color_16 key{};
  if (!spec.trns.empty()) {
    if (spec.colourType == PNG_COLOR_TYPE_PALETTE) {
      png_set_tRNS(png, info, spec.trns.data(), static_cast<int>(spec.trns.size()), nullptr);
    } else {
      // Keys are 16 bits, high byte first, even for 8-bit images: {0, 7} gives 7.
      key.gray = static_cast<png_uint_16>((spec.trns[0] << 8) | spec.trns[1]);
      if (spec.trns.size() >= 6) {
        key.red = static_cast<png_uint_16>((spec.trns[0] << 8) | spec.trns[1]);
        key.green = static_cast<png_uint_16>((spec.trns[2] << 8) | spec.trns[3]);
        key.blue = static_cast<png_uint_16>((spec.trns[4] << 8) | spec.trns[5]);
      }
      png_set_tRNS(png, info, nullptr, 0, &key);
    }
  }
  png_write_info(png, info);
  // The row length follows from the data, so bit depths below 8 need no special case, but height
  // must not be 0 and the rows must be of equal length.
  const size_t rowBytes = spec.rows.size() / static_cast<size_t>(spec.height);
  std::vector<png_bytep> rows(static_cast<size_t>(spec.height));
  for (int y = 0; y < spec.height; ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(spec.rows.data()) + rowBytes * static_cast<size_t>(y);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string EncodePNG(int width, int height, const PixelFn& pixel, bool interlaced) {
  PngSpec spec;
  spec.width = width;
  spec.height = height;
  spec.interlaced = interlaced;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      RGBA p = pixel(x, y);
      spec.rows.insert(spec.rows.end(), {p.r, p.g, p.b, p.a});
    }
  return EncodePNG(spec);
}

std::string PatchPngSize(std::string png, uint32_t width, uint32_t height) {
  // Signature (8), then the IHDR chunk: length (4), "IHDR" (4), width, height, 5 more bytes, CRC.
  PutBE32(&png, 16, width);
  PutBE32(&png, 20, height);
  // The CRC covers the chunk's type and its 13 data bytes, 4 + 13 = 17 from offset 12, and is
  // stored right after them at 12 + 17 = 29.
  PutBE32(&png, 29, Crc32(reinterpret_cast<const uint8_t*>(png.data()) + 12, 17));
  return png;
}

std::string EncodeJPEG(const JpegSpec& spec, const PixelFn& pixel) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the memory and may replace it as the data grows, so
  // pointer and size are used only after jpeg_finish_compress, and the buffer has to be released
  // with free.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(spec.width);
  cinfo.image_height = static_cast<JDIMENSION>(spec.height);
  switch (spec.kind) {
    case JpegKind::kRGB:
      cinfo.input_components = 3;
      cinfo.in_color_space = JCS_RGB;
      break;
    case JpegKind::kGrey:
      cinfo.input_components = 1;
      cinfo.in_color_space = JCS_GRAYSCALE;
      break;
    case JpegKind::kCMYK:
      cinfo.input_components = 4;
      cinfo.in_color_space = JCS_CMYK;
      break;
  }
  // The defaults depend on in_color_space, so that is set first. For RGB they also switch the JFIF
  // header on, so it can be turned off only afterwards.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  if (spec.progressive) jpeg_simple_progression(&cinfo);
  if (spec.exifInsteadOfJfif) cinfo.write_JFIF_header = FALSE;
  jpeg_start_compress(&cinfo, TRUE);
  if (spec.exifInsteadOfJfif) {
    static const unsigned char kExif[] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0};
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, kExif, sizeof(kExif));
  }
  std::vector<uint8_t> row(static_cast<size_t>(spec.width) * static_cast<size_t>(cinfo.input_components));
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < spec.width; ++x) {
      RGBA p = pixel(x, y);
      uint8_t* d = row.data() + static_cast<size_t>(x) * static_cast<size_t>(cinfo.input_components);
      if (spec.kind == JpegKind::kRGB) {
        d[0] = p.r, d[1] = p.g, d[2] = p.b;
      } else if (spec.kind == JpegKind::kGrey) {
        d[0] = p.g;
      } else {
        d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = 0;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

// Eleven 32-bit fields make the 44-byte header; the magic and one more field bring it to 52. The
// spec is not checked, so tests can ask for headers that contradict the data.
std::string EncodePVR(const PvrSpec& spec) {
  std::string out;
  PutLE32(&out, spec.headerSize);
  PutLE32(&out, spec.height);
  PutLE32(&out, spec.width);
  PutLE32(&out, 0);  // mipmap count
  PutLE32(&out, spec.flags);
  // A negative dataSize stands for the real size. The spec's field is wider than 32 bits, so
  // 0xffffffff can still be asked for as a value of its own.
  PutLE32(&out, spec.dataSize < 0 ? static_cast<uint32_t>(spec.data.size()) : static_cast<uint32_t>(spec.dataSize));
  PutLE32(&out, spec.bitCount);
  for (int i = 0; i < 4; ++i) PutLE32(&out, 0);  // channel masks
  if (spec.headerSize >= 52) {
    PutLE32(&out, spec.magic);
    PutLE32(&out, 1);
  }
  out.append(reinterpret_cast<const char*>(spec.data.data()), spec.data.size());
  return out;
}

// Integer halves decide the quadrant: for width 40, x 0 to 19 is left and 20 to 39 is right.
RGBA Quadrant(int x, int y, int width, int height) {
  const bool right = x >= width / 2;
  const bool bottom = y >= height / 2;
  if (!right && !bottom) return {255, 0, 0, 255};
  if (right && !bottom) return {0, 255, 0, 255};
  if (!right) return {0, 0, 255, 255};
  return {255, 255, 0, 255};
}

}  // namespace fixtures
