// The generator's own guarantees: the host pictures exist at their exact sizes, and two runs of
// the generator write the same bytes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "HostLayout.h"
#include "host/WindowIconFiles.h"
#include "PngInfo.h"

namespace fs = std::filesystem;

namespace {

std::string RunPath(const std::string& relative) { return std::string(BRAK_RUN_DIR) + "/" + relative; }

struct HostPicture {
  const char* file;
  uint32_t w, h;
};

TEST(HostPictures, ExistAtTheirExactSizesAsOpaqueRgba) {
  const HostPicture pictures[] = {
      {"pc_01.png", gen::kHostScreenW, gen::kHostScreenH},
      {"pc_demo_04.png", gen::kHostScreenW, gen::kHostScreenH},
      {"pc_demo_game_01.png", gen::kFrameW, gen::kFrameH},
      {"res/Logo_01.png", gen::kLogoW, gen::kLogoH},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.file);
    datatest::PngInfo info = datatest::ReadPng(RunPath(p.file), true);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.w, p.w);
    EXPECT_EQ(info.h, p.h);
    EXPECT_EQ(info.bitDepth, 8);
    EXPECT_EQ(info.colorType, PNG_COLOR_TYPE_RGBA);
    EXPECT_EQ(info.interlace, PNG_INTERLACE_NONE);
    // They are drawn over cleared areas at scale 1, so every pixel must be opaque.
    size_t transparent = 0;
    for (size_t i = 3; i < info.rgba.size(); i += 4) transparent += info.rgba[i] != 255;
    EXPECT_EQ(transparent, 0u);
  }
}

TEST(HostPictures, PlayFrameLeavesTheGameWindowPlain) {
  datatest::PngInfo info = datatest::ReadPng(RunPath("pc_demo_game_01.png"), true);
  ASSERT_TRUE(info.ok);
  ASSERT_EQ(info.w, static_cast<uint32_t>(gen::kFrameW));
  const gen::HostRect g = gen::kFrameGame;
  const uint8_t* first = &info.rgba[(static_cast<size_t>(g.y) * info.w + g.x) * 4];
  size_t differing = 0;
  for (int y = g.y; y < g.y + g.h; ++y) {
    for (int x = g.x; x < g.x + g.w; ++x) {
      const uint8_t* p = &info.rgba[(static_cast<size_t>(y) * info.w + x) * 4];
      differing += p[0] != first[0] || p[1] != first[1] || p[2] != first[2];
    }
  }
  EXPECT_EQ(differing, 0u);
}

// The window icons the host sets: square RGBA pictures of their sizes, shaped (clear corners)
// with a solid figure in the middle.
TEST(HostPictures, WindowIconsAreShapedSquaresOfTheirSizes) {
  for (const auto& icon : {std::pair<const char*, int>{WindowIconFiles::kLarge, WindowIconFiles::kLargeSide},
                            {WindowIconFiles::kSmall, WindowIconFiles::kSmallSide}}) {
    const char* file = icon.first;
    const int side = icon.second;
    SCOPED_TRACE(file);
    datatest::PngInfo info = datatest::ReadPng(RunPath(file), true);
    ASSERT_TRUE(info.ok);
    ASSERT_EQ(info.w, static_cast<uint32_t>(side));
    ASSERT_EQ(info.h, static_cast<uint32_t>(side));
    EXPECT_EQ(info.colorType, PNG_COLOR_TYPE_RGBA);
    auto alpha = [&](int x, int y) { return info.rgba[(static_cast<size_t>(y) * side + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(side - 1, 0), 0);
    EXPECT_EQ(alpha(side / 2, side / 2), 255);
  }
}

// All files below a folder, relative path -> bytes.
std::map<std::string, std::string> ReadTree(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), root).string()] = bytes.str();
  }
  return files;
}

// Starts the generator writing into outDir; returns the child's pid, or -1.
pid_t StartGenerator(const std::string& outDir) {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(BRAKGEN_PATH, BRAKGEN_PATH, outDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits for a generator started above; its exit code, or -1 when it did not exit normally.
int WaitGenerator(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Generator, TwoRunsWriteIdenticalBytes) {
  char pattern[] = "/tmp/brakgen_twice_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string base = pattern;
  const std::string a = base + "/a", b = base + "/b";
  // Both runs go at once: the generator is the slowest thing the test build runs.
  const pid_t runA = StartGenerator(a), runB = StartGenerator(b);
  const int exitA = WaitGenerator(runA), exitB = WaitGenerator(runB);
  ASSERT_EQ(exitA, 0);
  ASSERT_EQ(exitB, 0);
  auto filesA = ReadTree(a), filesB = ReadTree(b);
  EXPECT_FALSE(filesA.empty());
  std::vector<std::string> onlyA, onlyB, differ;
  for (const auto& [name, bytes] : filesA) {
    auto it = filesB.find(name);
    if (it == filesB.end())
      onlyA.push_back(name);
    else if (it->second != bytes)
      differ.push_back(name);
  }
  for (const auto& [name, bytes] : filesB)
    if (!filesA.count(name)) onlyB.push_back(name);
  auto join = [](const std::vector<std::string>& v) {
    std::string s;
    for (const auto& n : v) s += n + " ";
    return s;
  };
  EXPECT_TRUE(onlyA.empty()) << join(onlyA);
  EXPECT_TRUE(onlyB.empty()) << join(onlyB);
  EXPECT_TRUE(differ.empty()) << "differ between runs: " << join(differ);
  // The generator also writes what the build put into the run folder.
  for (const char* f : {"pc_01.png", "pc_demo_04.png", "pc_demo_game_01.png"}) {
    auto it = filesA.find(f);
    ASSERT_NE(it, filesA.end()) << f;
  }
  std::error_code ec;
  fs::remove_all(base, ec);
}

}  // namespace
