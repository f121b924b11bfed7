/*
 * Sets up what an engine test needs, a GL context, a scratch folder and a renderer, and writes
 * one-colour PNG files into that folder. The context comes first because the renderer is created
 * on top of it. Tear-down destroys the engine's single instances while the context still exists,
 * then removes the folder and the context.
 */
#include "ServicesTestUtil.h"

#include <filesystem>
#include <fstream>

#include "ImageFixtures.h"
#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"

namespace servicestest {

bool WriteSolidPng(const std::string& path, int width, int height, uint32_t rgba) {
  // The top byte is red and the lowest is alpha, so 0xFF000080 is half-transparent red.
  const fixtures::RGBA colour{static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                              static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
  const std::string png = fixtures::EncodePNG(width, height, [colour](int, int) { return colour; });
  const std::filesystem::path p(path);
  // Opening a file for writing does not create its folders, so "res" is made here first.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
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
