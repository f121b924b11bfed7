// The generator's own guarantees: the host pictures exist at their exact sizes, two runs of the
// generator write the same bytes however many threads they use, and it refuses arguments it does
// not know instead of writing somewhere.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

// Starts the generator with these arguments, its standard error going to errFile when one is
// given; returns the child's pid, or -1.
pid_t StartGenerator(const std::vector<std::string>& args, const std::string& errFile = "") {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    if (!errFile.empty() && !std::freopen(errFile.c_str(), "w", stderr)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(BRAKGEN_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(BRAKGEN_PATH, argv.data());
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

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Generator, RefusesArgumentsItDoesNotKnowWithAUsageLine) {
  char pattern[] = "/tmp/brakgen_usage_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string base = pattern;
  const std::string out = base + "/out", err = base + "/err.txt";
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"--help"},
      {"--bogus", out},
      {out, "--bogus"},
      {out, base + "/other"},
      {"--jobs", out},
      {"--jobs", "0", out},
      {"--jobs", "-3", out},
      {"--jobs", "2x", out},
      {"--jobs", "100000", out},
      {out, "--jobs"},
  };
  for (const auto& args : refused) {
    std::string trail;
    for (const std::string& arg : args) trail += arg + " ";
    EXPECT_EQ(WaitGenerator(StartGenerator(args, err)), 2) << trail;
    EXPECT_EQ(ReadText(err), "usage: brakgen [--jobs N] <run folder>\n") << trail;
    // No argument becomes a folder, here or in the working folder.
    for (const std::string& arg : args) EXPECT_FALSE(fs::exists(arg)) << trail << ": " << arg << " was written";
  }
  std::error_code ec;
  fs::remove_all(base, ec);
}

TEST(Generator, TwoRunsWriteIdenticalBytesOnOneThreadAndOnMany) {
  char pattern[] = "/tmp/brakgen_twice_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string base = pattern;
  const std::string a = base + "/a", b = base + "/b";
  // Both runs go at once: the generator is the slowest thing the test build runs. One takes its
  // parts one by one, the other on a thread per core, so the order the parts run in shows.
  const pid_t runA = StartGenerator({"--jobs", "1", a}), runB = StartGenerator({b});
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
