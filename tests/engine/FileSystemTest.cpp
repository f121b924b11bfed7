/*
 * Checks how GetPath joins folder and file, and how it cuts a result that is too long.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/JFileSystem.h"

TEST(GetPath, JoinsFolderAndFileOrTakesTheFileAlone) {
  EXPECT_STREQ(GetPath("a.png", "res"), "res/a.png");
  EXPECT_STREQ(GetPath("a.png", nullptr), "a.png");
  EXPECT_STREQ(GetPath("a.png", ""), "a.png");
}

TEST(GetPath, CutsOverlongPathsToTheSharedBuffer) {
  const std::string longName(600, 'x');
  const char* p = GetPath(longName.c_str(), "res");
  // "res/" takes 4 characters, which leaves room for 507 of the 600 x's.
  EXPECT_EQ(std::string(p).size(), 511u);
  EXPECT_EQ(std::string(p).substr(0, 4), "res/");
}
