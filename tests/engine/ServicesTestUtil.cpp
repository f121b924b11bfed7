#include "ServicesTestUtil.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"

namespace servicestest {

bool WriteSolidPng(const std::string& path, int width, int height, uint32_t rgba) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path().empty()
                                          ? std::filesystem::path(".")
                                          : std::filesystem::path(path).parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 4);
  for (int x = 0; x < width; ++x) {
    row[x * 4 + 0] = static_cast<png_byte>(rgba >> 24);
    row[x * 4 + 1] = static_cast<png_byte>(rgba >> 16);
    row[x * 4 + 2] = static_cast<png_byte>(rgba >> 8);
    row[x * 4 + 3] = static_cast<png_byte>(rgba);
  }
  for (int y = 0; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

void ServicesTest::SetUp() {
  mGL = std::make_unique<testsupport::GLContext>(480, 320);
  ASSERT_TRUE(mGL->ok()) << SDL_GetError();
  mScratch = std::make_unique<testsupport::ScratchDir>();
  JRenderer::GetInstance();
}

void ServicesTest::TearDown() {
  JResourceManager::Destroy();
  JFileSystem::Destroy();
  JRenderer::Destroy();
  mScratch.reset();
  mGL.reset();
}

void ServicesTest::Picture(const std::string& relative, int width, int height, uint32_t rgba) {
  ASSERT_TRUE(WriteSolidPng(mScratch->path() + "/" + relative, width, height, rgba));
}

}  // namespace servicestest
