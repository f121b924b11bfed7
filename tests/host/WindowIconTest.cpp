// The window's icon read from its PNG files: the picture's own pixels whatever the padding of
// the decoded rows, nothing from a missing, damaged or oversized file, and the small icon when
// the large one is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "TestPictures.h"
#include "engine/JFileSystem.h"
#include "host/WindowIcon.h"
#include "support/Scratch.h"

namespace {

// Each test writes the icon files in a folder of its own: the tests run side by side.
class WindowIconTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::remove(WindowIconFiles::kLarge);
    std::remove(WindowIconFiles::kSmall);
    JFileSystem::Destroy();
  }
  testsupport::ScratchDir mScratch;
};

TEST_F(WindowIconTest, ThePictureKeepsItsSizeAndColoursAcrossPaddedRows) {
  // 20 pixels wide decodes into rows of 32: the surface must take only the picture's own.
  ASSERT_TRUE(testpictures::WriteSolidPng(WindowIconFiles::kLarge, 20, 12, 200, 10, 30, 128));
  SDL_Surface* icon = LoadIconSurface(WindowIconFiles::kLarge);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, 20);
  EXPECT_EQ(icon->h, 12);
  for (int y : {0, 11}) {
    for (int x : {0, 19}) {
      const uint32_t pixel =
          *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(icon->pixels) + y * icon->pitch + x * 4);
      uint8_t r, g, b, a;
      SDL_GetRGBA(pixel, icon->format, &r, &g, &b, &a);
      EXPECT_EQ(r, 200);
      EXPECT_EQ(g, 10);
      EXPECT_EQ(b, 30);
      EXPECT_EQ(a, 128);
    }
  }
  SDL_FreeSurface(icon);
}

TEST_F(WindowIconTest, MissingDamagedAndOversizedFilesGiveNoPicture) {
  EXPECT_EQ(LoadIconSurface(WindowIconFiles::kLarge), nullptr);
  {
    std::ofstream out(WindowIconFiles::kLarge, std::ios::binary);
    out << "\x89PNG\r\n\x1a\n not really a picture";
  }
  EXPECT_EQ(LoadIconSurface(WindowIconFiles::kLarge), nullptr);
  ASSERT_TRUE(testpictures::WriteSolidPng(WindowIconFiles::kLarge, 300, 300, 1, 2, 3));
  EXPECT_EQ(LoadIconSurface(WindowIconFiles::kLarge), nullptr);
}

TEST_F(WindowIconTest, TheSmallIconStandsInForAMissingLargeOne) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("icon", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  EXPECT_FALSE(SetWindowIcon(window));
  ASSERT_TRUE(testpictures::WriteSolidPng(WindowIconFiles::kSmall, 16, 16, 10, 20, 30));
  EXPECT_TRUE(SetWindowIcon(window));
  EXPECT_FALSE(SetWindowIcon(nullptr));
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
