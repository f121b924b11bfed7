#pragma once
// Fixtures shared by the resource, sprite, font and particle tests: a GL context, a scratch
// folder, small PNG pictures and a clean resource manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/GLContext.h"
#include "support/Scratch.h"

namespace servicestest {

// Writes an RGBA PNG of one colour (0xRRGGBBAA) to a file.
bool WriteSolidPng(const std::string& path, int width, int height, uint32_t rgba);

// A GL context, a scratch working folder and an empty resource manager for each test; the
// renderer and the resource manager are destroyed afterwards.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A solid picture in the scratch folder, e.g. "res/sheet.png".
  void Picture(const std::string& relative, int width, int height, uint32_t rgba = 0xFFFFFFFFu);

  std::unique_ptr<testsupport::GLContext> mGL;
  std::unique_ptr<testsupport::ScratchDir> mScratch;
};

}  // namespace servicestest
