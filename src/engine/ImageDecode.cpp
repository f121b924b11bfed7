/*
 * Turns PNG, JPEG and PVR bytes into pixel buffers, emptying the output first so that a refused
 * picture leaves nothing behind. PNG and JPEG run in two layers: the outer function owns the
 * library object and the vectors, while the inner one holds the setjmp to which a library error
 * jumps back. The inner function then returns false, and the outer one destroys the library object
 * and clears the output. PVR is parsed by hand, with its header checked before any row is copied.
 */
#include "engine/ImageDecode.h"

// clang-format off
#include <cstdio>   // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"

// Doubles p from 1, so 300 gives 512, 256 stays 256, and 0 or less gives 1. The second condition
// stops at 1 << 30, since one more shift would overflow an int.
int NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

namespace {

bool DimensionsOk(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= static_cast<uint32_t>(kMaxImageDimension) &&
         height <= static_cast<uint32_t>(kMaxImageDimension);
}

// Sizes the output for a width x height picture and clears it to transparent black.
void PrepareImage(DecodedImage* out, int width, int height) {
  out->width = width;
  out->height = height;
  out->texWidth = NextPowerOfTwo(width);
  out->texHeight = NextPowerOfTwo(height);
  // A 300 x 200 picture gets a 512 x 256 buffer of 524288 bytes; the 4096 limit on both sides
  // keeps the largest at 64 MiB.
  out->pixels.assign(static_cast<size_t>(out->texWidth) * static_cast<size_t>(out->texHeight) * 4u, 0);
}

void ClearImage(DecodedImage* out) {
  out->width = out->height = out->texWidth = out->texHeight = 0;
  out->pixels.clear();
  out->pixels.shrink_to_fit();
}

// ----------------------------------------------------------------------------------- PNG --

// Deflate cannot pack more than about 1032 bytes into one, so a picture whose raw rows need
// more than that many times the file's size cannot be in the file.
constexpr uint64_t kDeflateMaxRatio = 1032;

struct PngReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
  DecodedImage* out;
  std::vector<png_bytep>* rows;
};

void PngRead(png_structp png, png_bytep dest, png_size_t length) {
  PngReader* r = static_cast<PngReader*>(png_get_io_ptr(png));
  // Subtracting cannot wrap because pos stays within size, whereas pos + length could. png_error
  // does not return, so the copy below is never reached with too few bytes.
  if (length > r->size - r->pos) png_error(png, "truncated");
  std::memcpy(dest, r->data + r->pos, length);
  r->pos += length;
}

// An error handler must not return to libpng, so this one jumps to the setjmp in PngDecodeInto,
// which sees the value 1.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// Everything between setjmp and the end lives in *r or in libpng, so nothing a longjmp skips
// over needs cleaning up and no local is clobbered.
bool PngDecodeInto(png_structp png, png_infop info, PngReader* r) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, r, PngRead);
  png_set_user_limits(png, kMaxImageDimension, kMaxImageDimension);
  png_set_chunk_malloc_max(png, 8u * 1024u * 1024u);
  png_read_info(png, info);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
  if (!DimensionsOk(width, height)) return false;
  // Row bits rounded up to bytes, plus the filter byte that starts each row: 100 RGB pixels at 8
  // bits give (2400 + 7) / 8 + 1 = 301. A hundred such rows are 30100 bytes, so a file under 30
  // bytes is refused.
  const uint64_t rawRow = (static_cast<uint64_t>(width) * png_get_channels(png, info) * bitDepth + 7) / 8 + 1;
  if (rawRow * height > static_cast<uint64_t>(r->size) * kDeflateMaxRatio) return false;

  // The requests up to png_read_update_info bring the different layouts to four 8-bit channels. A
  // 1-bit grey picture, for one, is widened to 8 bits, tripled to RGB and given a fourth byte of
  // 0xff.
  png_set_strip_16(png);
  png_set_packing(png);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // libpng will write this many bytes into each row, so any layout other than four bytes per pixel
  // is stopped here, before it could overrun the buffer.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4u) return false;

  PrepareImage(r->out, static_cast<int>(width), static_cast<int>(height));
  const size_t stride = static_cast<size_t>(r->out->texWidth) * 4u;
  r->rows->resize(height);
  // Rows point straight into the texture buffer: a 300 pixel row fills 1200 bytes of a 2048 byte
  // stride and leaves the padding zero. The pointers hold only as long as pixels is not resized.
  for (png_uint_32 y = 0; y < height; ++y) (*r->rows)[y] = r->out->pixels.data() + stride * y;
  png_read_image(png, r->rows->data());
  // Reading on to the end chunk catches a file cut short after its image data.
  png_read_end(png, nullptr);
  return true;
}

// ---------------------------------------------------------------------------------- JPEG --

// Progressive files with absurd numbers of scans take very long to decode; real ones have a
// dozen or so.
constexpr int kMaxJpegScans = 256;

// mgr has to stay the first member: libjpeg knows only its address, and JpegErrorExit casts that
// back to the whole struct to reach jump.
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }

// Counts warnings (damaged data, a premature end of file) without printing them.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
  // Negative levels are warnings, the rest is tracing. JpegDecodeInto checks this count to refuse
  // damaged files that libjpeg would patch up and go on with.
  if (level < 0) cinfo->err->num_warnings++;
}

void JpegOutputMessage(j_common_ptr) {}

void JpegProgress(j_common_ptr cinfo) {
  if (cinfo->is_decompressor) {
    j_decompress_ptr d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) cinfo->err->error_exit(cinfo);
  }
}

struct JpegJob {
  const uint8_t* data;
  size_t size;
  DecodedImage* out;
  std::vector<uint8_t>* row;
  jpeg_decompress_struct* cinfo;
};

bool JpegDecodeInto(JpegJob* job) {
  jpeg_decompress_struct* cinfo = job->cinfo;
  // Set before jpeg_create_decompress, because that call can already raise an error.
  if (setjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump)) return false;
  jpeg_create_decompress(cinfo);
  cinfo->mem->max_memory_to_use = 192L * 1024L * 1024L;
  jpeg_mem_src(cinfo, job->data, static_cast<unsigned long>(job->size));
  if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
  if (!DimensionsOk(cinfo->image_width, cinfo->image_height)) return false;
  jpeg_start_decompress(cinfo);
  // The copy loop steps through three bytes per pixel, so any other component count would misread
  // the row.
  if (cinfo->output_components != 3 || cinfo->err->num_warnings > 0) return false;
  if (!DimensionsOk(cinfo->output_width, cinfo->output_height)) return false;

  const int width = static_cast<int>(cinfo->output_width);
  PrepareImage(job->out, width, static_cast<int>(cinfo->output_height));
  job->row->resize(static_cast<size_t>(width) * 3u);
  const size_t stride = static_cast<size_t>(job->out->texWidth) * 4u;
  while (cinfo->output_scanline < cinfo->output_height) {
    // Taken before the read, which advances output_scanline.
    uint8_t* dest = job->out->pixels.data() + stride * cinfo->output_scanline;
    JSAMPROW rows[1] = {job->row->data()};
    if (jpeg_read_scanlines(cinfo, rows, 1) != 1) return false;
    // A truncated or damaged file shows up as a warning; give up at once.
    if (cinfo->err->num_warnings > 0) return false;
    const uint8_t* src = job->row->data();
    for (int x = 0; x < width; ++x) {
      dest[0] = src[0];
      dest[1] = src[1];
      dest[2] = src[2];
      dest[3] = 255;
      dest += 4;
      src += 3;
    }
  }
  // Finishing reads on to the end marker and may raise new warnings, hence the last look at the
  // count.
  jpeg_finish_decompress(cinfo);
  return cinfo->err->num_warnings == 0;
}

// ----------------------------------------------------------------------------------- PVR --

uint32_t ReadLE32(const uint8_t* p) {
  // Built byte by byte, so neither alignment nor the machine's byte order matters: 34 00 00 00 in
  // hex gives 52. The casts keep the shift by 24 out of signed int.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Bits per pixel of an accepted pixel type, 0 for every other type.
int PvrBitsPerPixel(uint32_t type) {
  switch (type) {
    case kPvrRGBA4444:
    case kPvrRGBA5551:
    case kPvrRGB565:
    case kPvrAI88:
      return 16;
    case kPvrRGBA8888:
    case kPvrBGRA8888:
      return 32;
    case kPvrRGB888:
      return 24;
    case kPvrI8:
      return 8;
    default:
      return 0;
  }
}

}  // namespace

bool DecodePNG(const uint8_t* data, size_t size, DecodedImage* out) {
  ClearImage(out);
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  std::vector<png_bytep> rows;
  PngReader reader{data, size, 0, out, &rows};
  const bool ok = PngDecodeInto(png, info, &reader);
  png_destroy_read_struct(&png, &info, nullptr);
  // A failure halfway leaves some rows already written.
  if (!ok) ClearImage(out);
  return ok;
}

bool DecodeJPEG(const uint8_t* data, size_t size, DecodedImage* out) {
  ClearImage(out);
  if (!data || size < 10 || std::memcmp(data + 6, "JFIF", 4) != 0) return false;
  jpeg_decompress_struct cinfo;
  std::memset(&cinfo, 0, sizeof(cinfo));
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegEmitMessage;
  err.mgr.output_message = JpegOutputMessage;
  jpeg_progress_mgr progress;
  std::memset(&progress, 0, sizeof(progress));
  progress.progress_monitor = JpegProgress;
  cinfo.progress = &progress;
  std::vector<uint8_t> row;
  JpegJob job{data, size, out, &row, &cinfo};
  const bool ok = JpegDecodeInto(&job);
  jpeg_destroy_decompress(&cinfo);
  if (!ok) ClearImage(out);
  return ok;
}

bool DecodePVR(const uint8_t* data, size_t size, PvrImage* out) {
  *out = PvrImage();
  if (!data || size < kPvrHeaderSizeV1) return false;
  const uint32_t headerSize = ReadLE32(data);
  if (headerSize == kPvrHeaderSizeV2) {
    if (size < kPvrHeaderSizeV2 || ReadLE32(data + 44) != kPvrMagic) return false;
  } else if (headerSize != kPvrHeaderSizeV1) {
    return false;
  }
  const uint32_t height = ReadLE32(data + 4);
  const uint32_t width = ReadLE32(data + 8);
  const uint32_t flags = ReadLE32(data + 16);
  const uint32_t dataSize = ReadLE32(data + 20);
  const uint32_t bitCount = ReadLE32(data + 24);
  if (!DimensionsOk(width, height)) return false;
  if (flags & (kPvrFlagTwiddled | kPvrFlagCubeMap | kPvrFlagVolume)) return false;
  const uint32_t type = flags & 0xffu;
  const int bpp = PvrBitsPerPixel(type);
  if (bpp == 0 || bitCount != static_cast<uint32_t>(bpp)) return false;

  const size_t bytesPerPixel = static_cast<size_t>(bpp) / 8u;
  const size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
  const size_t levelBytes = rowBytes * height;
  // size is at least headerSize by now, so the subtraction cannot wrap. A 300 x 200 RGB565 level
  // needs 600 * 200 = 120000 bytes; dataSize may be larger when smaller levels follow.
  if (dataSize < levelBytes || dataSize > size - headerSize) return false;

  const uint8_t* src = data + headerSize;
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->bytesPerPixel = static_cast<int>(bytesPerPixel);
  out->type = type == kPvrBGRA8888 ? kPvrRGBA8888 : static_cast<PvrPixelType>(type);
  out->pixels.resize(levelBytes);
  const bool flipped = (flags & kPvrFlagVerticalFlip) != 0;
  for (uint32_t y = 0; y < height; ++y) {
    // A flipped picture of 200 rows takes its row 0 from stored row 199.
    const uint8_t* from = src + rowBytes * (flipped ? height - 1 - y : y);
    uint8_t* to = out->pixels.data() + rowBytes * y;
    if (type == kPvrBGRA8888) {
      for (uint32_t x = 0; x < width; ++x, from += 4, to += 4) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = from[3];
      }
    } else if (bpp == 16 && type != kPvrAI88) {
      // Reads a little-endian word and stores it in the machine's order. AI88 is left out because
      // it is two separate bytes, not a word.
      for (uint32_t x = 0; x < width; ++x, from += 2, to += 2) {
        const uint16_t word = static_cast<uint16_t>(from[0] | (from[1] << 8));
        std::memcpy(to, &word, 2);
      }
    } else {
      std::memcpy(to, from, rowBytes);
    }
  }
  return true;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>* bytes, size_t maxSize) {
  bytes->clear();
  if (!path) return false;
  size_t length = 0;
  std::FILE* f = OpenRegularFile(path, &length);
  if (!f) return false;
  bool ok = false;
  // Checked before the allocation. An empty file succeeds with no bytes, and one that shrank since
  // it was opened fails on the short read.
  if (length <= maxSize) {
    bytes->resize(length);
    ok = length == 0 || std::fread(bytes->data(), 1, bytes->size(), f) == bytes->size();
  }
  std::fclose(f);
  if (!ok) bytes->clear();
  return ok;
}
