#pragma once
// Small solid-colour PNG files for drawing tests.
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testpictures {

// Writes a width x height PNG of one RGBA colour; creates the folders on the way.
inline bool WriteSolidPng(const std::string& path, int width, int height, unsigned char r, unsigned char g,
                          unsigned char b, unsigned char a = 255) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = a;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

}  // namespace testpictures
