#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "support/GLContext.h"

// The headless driver must hand out a real OpenGL ES 1.1 context that we can read back.
TEST(HeadlessContext, GivesGles11AndReadsBackAClear) {
  testsupport::GLContext gl;
  ASSERT_TRUE(gl.ok()) << SDL_GetError();
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_NE(std::strstr(version, "ES-CM 1.1"), nullptr) << version;
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  auto p = testsupport::GLContext::PixelGL(10, 10);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 0);
}
