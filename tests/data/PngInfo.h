/*
 * Opens a picture, copies its header fields into a plain struct and, on request, decodes its
 * pixels. Failure is reported through the ok flag, so callers test that before trusting the rest.
 */
#pragma once
// Reads generated PNG files with libpng directly, for the data checks.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace datatest {

struct PngInfo {
  bool ok = false;
  uint32_t w = 0, h = 0;
  int bitDepth = 0, colorType = 0, interlace = 0;
  std::vector<uint8_t> rgba;  // filled for 8-bit RGBA files when pixels are asked for
};

inline PngInfo ReadPng(const std::string& path, bool pixels = false) {
  PngInfo info;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return info;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pinfo = png ? png_create_info_struct(png) : nullptr;
  if (!png || !pinfo) {
    png_destroy_read_struct(&png, &pinfo, nullptr);
    std::fclose(f);
    return info;
  }
  // libpng reports errors by jumping back here, so this must be set before the first read call.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &pinfo, nullptr);
    std::fclose(f);
    info.ok = false;
    return info;
  }
  png_init_io(png, f);
  png_read_info(png, pinfo);
  info.w = png_get_image_width(png, pinfo);
  info.h = png_get_image_height(png, pinfo);
  info.bitDepth = png_get_bit_depth(png, pinfo);
  info.colorType = png_get_color_type(png, pinfo);
  info.interlace = png_get_interlace_type(png, pinfo);
  if (pixels && info.bitDepth == 8 && info.colorType == PNG_COLOR_TYPE_RGBA) {
    // Widening first keeps the product out of 32-bit arithmetic where size_t is larger. A 480 x
    // 320 picture takes 614400 bytes, and row 2 starts at byte 3840.
    info.rgba.resize(static_cast<size_t>(info.w) * info.h * 4);
    std::vector<png_bytep> rows(info.h);
    for (uint32_t y = 0; y < info.h; ++y) rows[y] = &info.rgba[static_cast<size_t>(y) * info.w * 4];
    png_read_image(png, rows.data());
  }
  png_destroy_read_struct(&png, &pinfo, nullptr);
  std::fclose(f);
  // Without pixels this vouches only for the header, since no image data was decoded.
  info.ok = true;
  return info;
}

}  // namespace datatest
