// Every file the game writes goes through one writer: a new temporary file created exclusively
// beside the target (a link there is never followed), written, synced, renamed over the target,
// and the folder synced. The order is watched through the writer's system-call seam.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Profile.h"
#include "engine/AtomicFile.h"
#include "engine/JFileSystem.h"
#include "support/Scratch.h"
#include "world/PlaygroundManager.h"

namespace {

namespace fs = std::filesystem;

// Passes every call on and writes down what it was and on which path or kind of descriptor;
// one chosen call can be made to fail instead.
class WatchedCalls : public FileSystemCalls {
 public:
  WatchedCalls() { mPrevious = SetFileSystemCalls(this); }
  ~WatchedCalls() override { SetFileSystemCalls(mPrevious); }

  int Open(const char* path, int flags, mode_t mode) override {
    if (Fails("open")) return -1;
    const int fd = FileSystemCalls::Open(path, flags, mode);
    if (fd >= 0) mIsFolder[fd] = (flags & O_DIRECTORY) != 0;
    log.push_back(std::string((flags & O_DIRECTORY) ? "open folder " : "open ") + Short(path) +
                  ((flags & O_EXCL) && (flags & O_NOFOLLOW) ? " exclusive" : ""));
    return fd;
  }
  ssize_t Write(int fd, const void* data, size_t size) override {
    if (Fails("write")) return -1;
    log.push_back("write");
    return FileSystemCalls::Write(fd, data, size);
  }
  int Sync(int fd) override {
    const char* what = mIsFolder[fd] ? "sync folder" : "sync file";
    if (Fails(what)) return -1;
    log.push_back(what);
    return FileSystemCalls::Sync(fd);
  }
  int Close(int fd) override {
    log.push_back(mIsFolder[fd] ? "close folder" : "close file");
    mIsFolder[fd] = false;
    return FileSystemCalls::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    if (Fails("rename")) return -1;
    log.push_back("rename " + Short(from) + " " + Short(to));
    return FileSystemCalls::Rename(from, to);
  }
  int Unlink(const char* path) override {
    log.push_back("unlink " + Short(path));
    return FileSystemCalls::Unlink(path);
  }

  std::vector<std::string> log;
  std::string failing;  // the call that fails with an I/O error

 private:
  bool Fails(const char* call) {
    if (failing != call) return false;
    log.push_back(std::string(call) + " fails");
    errno = EIO;
    return true;
  }
  // Temporary names lose their process number, so the log reads the same in every run.
  static std::string Short(const std::string& path) {
    const size_t tmp = path.find(".tmp-");
    return tmp == std::string::npos ? path : path.substr(0, tmp) + ".tmp-N";
  }

  FileSystemCalls* mPrevious = nullptr;
  std::map<int, bool> mIsFolder;
};

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(AtomicWrite, WritesSyncsRenamesAndSyncsTheFolderInThatOrder) {
  testsupport::ScratchDir dir;
  dir.Write("data/save.dat", "old");
  WatchedCalls calls;
  ASSERT_TRUE(WriteFileAtomically("data/save.dat", "new contents"));
  EXPECT_EQ(calls.log, (std::vector<std::string>{
                           "open data/save.dat.tmp-N exclusive", "write", "sync file", "close file",
                           "rename data/save.dat.tmp-N data/save.dat", "open folder data", "sync folder",
                           "close folder"}));
  EXPECT_EQ(dir.Read("data/save.dat"), "new contents");
  EXPECT_EQ(Names("data"), std::vector<std::string>{"save.dat"});
}

TEST(AtomicWrite, AFailureBeforeTheRenameLeavesTheOldFileAndNoTemporaryFile) {
  for (const char* failing : {"write", "sync file", "rename"}) {
    testsupport::ScratchDir dir;
    dir.Write("save.dat", "old");
    WatchedCalls calls;
    calls.failing = failing;
    EXPECT_FALSE(WriteFileAtomically("save.dat", "new contents")) << failing;
    EXPECT_EQ(dir.Read("save.dat"), "old") << failing;
    EXPECT_EQ(Names("."), std::vector<std::string>{"save.dat"}) << failing;
    EXPECT_EQ(calls.log.back(), "unlink save.dat.tmp-N") << failing;
  }
}

TEST(AtomicWrite, ANewNameThatCouldNotBeSyncedIntoTheFolderIsNotReportedAsSafe) {
  testsupport::ScratchDir dir;
  WatchedCalls calls;
  calls.failing = "sync folder";
  EXPECT_FALSE(WriteFileAtomically("save.dat", "x"));
  EXPECT_EQ(dir.Read("save.dat"), "x") << "the new file is in place all the same";
}

TEST(AtomicWrite, ALinkAtTheTemporaryNameIsNotFollowedAndItsTargetStaysUntouched) {
  testsupport::ScratchDir dir;
  dir.Write("victim.txt", "precious");
  dir.Write("profile/profile.xml", "old");
  const std::string first = TemporaryFileName("profile/profile.xml", 0);
  ASSERT_EQ(symlink("../victim.txt", first.c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically("profile/profile.xml", "new"));
  EXPECT_EQ(dir.Read("victim.txt"), "precious");
  EXPECT_EQ(dir.Read("profile/profile.xml"), "new");
  struct stat info;
  ASSERT_EQ(lstat(first.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the planted link itself is left alone";
  ASSERT_EQ(lstat("profile/profile.xml", &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));

  // Links at every name the writer may take: nothing is written anywhere.
  for (int attempt = 1; attempt < kTemporaryFileAttempts; ++attempt)
    ASSERT_EQ(symlink("../victim.txt", TemporaryFileName("profile/profile.xml", attempt).c_str()), 0);
  EXPECT_FALSE(WriteFileAtomically("profile/profile.xml", "newer"));
  EXPECT_EQ(dir.Read("victim.txt"), "precious");
  EXPECT_EQ(dir.Read("profile/profile.xml"), "new");
}

TEST(AtomicWrite, ALinkInPlaceOfTheTargetIsReplacedNotWrittenThrough) {
  testsupport::ScratchDir dir;
  dir.Write("victim.txt", "precious");
  ASSERT_EQ(symlink("victim.txt", "save.dat"), 0);
  ASSERT_TRUE(WriteFileAtomically("save.dat", "new"));
  EXPECT_EQ(dir.Read("victim.txt"), "precious");
  struct stat info;
  ASSERT_EQ(lstat("save.dat", &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(dir.Read("save.dat"), "new");
}

// The profile, a playground and the binary stream of the saved match all write through it.
TEST(AtomicWrite, EveryFileTheGameWritesGoesThroughTheOneWriter) {
  testsupport::ScratchDir dir;
  auto syncedAndRenamed = [](const std::vector<std::string>& log, const std::string& target) {
    bool synced = false;
    for (const std::string& line : log) {
      if (line == "sync file") synced = true;
      if (line == "rename " + target + ".tmp-N " + target) return synced;
    }
    return false;
  };
  {
    WatchedCalls calls;
    Profile profile;
    profile.SetProperty("SoundIsOn", 1);
    ASSERT_TRUE(profile.SaveProfile());
    EXPECT_TRUE(syncedAndRenamed(calls.log, "profile/profile.xml"));
  }
  {
    fs::create_directory("custom_playground");
    WatchedCalls calls;
    ASSERT_TRUE(PlaygroundManager::Instance()->SavePlaygroundFile("<playground/>", "playground_mine.xml",
                                                                  "custom_playground"));
    EXPECT_TRUE(syncedAndRenamed(calls.log, "custom_playground/playground_mine.xml"));
  }
  {
    WatchedCalls calls;
    JFileSystem::OutputStream out;
    JFileSystem::GetInstance()->GetOutputStream(&out, "gamesave.dat");
    out.PutInt(7);
    EXPECT_TRUE(out.Close());
    EXPECT_TRUE(syncedAndRenamed(calls.log, "gamesave.dat"));
    JFileSystem::Destroy();
  }
}

TEST(MoveFileAside, KeepsEveryUnreadableFileUnderANameThatSaysSo) {
  testsupport::ScratchDir dir;
  std::string movedTo;
  EXPECT_FALSE(MoveFileAside("gamesave.dat", &movedTo)) << "nothing there";
  dir.Write("gamesave.dat", "first");
  ASSERT_TRUE(MoveFileAside("gamesave.dat", &movedTo));
  EXPECT_EQ(movedTo, "gamesave.dat.damaged");
  dir.Write("gamesave.dat", "second");
  ASSERT_TRUE(MoveFileAside("gamesave.dat", &movedTo));
  EXPECT_EQ(movedTo, "gamesave.dat.damaged-2");
  ASSERT_TRUE(fs::create_directory("gamesave.dat"));
  ASSERT_TRUE(MoveFileAside("gamesave.dat", &movedTo));
  EXPECT_EQ(movedTo, "gamesave.dat.damaged-3");
  EXPECT_EQ(dir.Read("gamesave.dat.damaged"), "first");
  EXPECT_EQ(dir.Read("gamesave.dat.damaged-2"), "second");
  EXPECT_TRUE(fs::is_directory("gamesave.dat.damaged-3"));
  EXPECT_FALSE(fs::exists("gamesave.dat"));
}
