#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

FileSystemCalls gRealCalls;
FileSystemCalls* gCalls = &gRealCalls;

// The folder a path lies in, as a path to open ("." for a bare file name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Makes the folder's list of names durable: without it a renamed file may come back after a
// power cut under its old name, or not at all. A file system that cannot sync folders (EINVAL)
// keeps its names in its own way.
bool SyncFolder(const std::string& folder) {
  FileSystemCalls* calls = GetFileSystemCalls();
  const int fd = calls->Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool synced = calls->Sync(fd) == 0 || errno == EINVAL;
  calls->Close(fd);
  return synced;
}

}  // namespace

int FileSystemCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileSystemCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

int FileSystemCalls::Sync(int fd) { return ::fsync(fd); }

int FileSystemCalls::Close(int fd) { return ::close(fd); }

int FileSystemCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

int FileSystemCalls::RenameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a hard link is refused just as surely when the name is taken.
  if (::link(from, to) != 0) return -1;
  return ::unlink(from);
}

int FileSystemCalls::Unlink(const char* path) { return ::unlink(path); }

FileSystemCalls* GetFileSystemCalls() { return gCalls; }

FileSystemCalls* SetFileSystemCalls(FileSystemCalls* calls) {
  FileSystemCalls* previous = gCalls;
  gCalls = calls ? calls : &gRealCalls;
  return previous;
}

std::string TemporaryFileName(const std::string& path, int attempt) {
  return path + ".tmp-" + std::to_string(static_cast<long>(::getpid())) + "-" + std::to_string(attempt);
}

bool AtomicFileWriter::Begin(const std::string& path) {
  Abandon();
  FileSystemCalls* calls = GetFileSystemCalls();
  for (int attempt = 0; attempt < kTemporaryFileAttempts; ++attempt) {
    const std::string temp = TemporaryFileName(path, attempt);
    // O_EXCL never opens an existing name, a link included; O_NOFOLLOW says so twice.
    const int fd = calls->Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      mFd = fd;
      mFailed = false;
      mPath = path;
      mTempPath = temp;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool AtomicFileWriter::Append(const void* data, size_t size) {
  if (mFd < 0 || mFailed) return false;
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = GetFileSystemCalls()->Write(mFd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      mFailed = true;
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (mFd < 0) return false;
  FileSystemCalls* calls = GetFileSystemCalls();
  bool ok = !mFailed && calls->Sync(mFd) == 0;
  ok = calls->Close(mFd) == 0 && ok;
  mFd = -1;
  if (ok) ok = calls->Rename(mTempPath.c_str(), mPath.c_str()) == 0;
  if (!ok) {
    calls->Unlink(mTempPath.c_str());
    return false;
  }
  return SyncFolder(FolderOf(mPath));
}

void AtomicFileWriter::Abandon() {
  if (mFd < 0) return;
  FileSystemCalls* calls = GetFileSystemCalls();
  calls->Close(mFd);
  calls->Unlink(mTempPath.c_str());
  mFd = -1;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  AtomicFileWriter writer;
  return writer.Begin(path) && writer.Append(bytes.data(), bytes.size()) && writer.Commit();
}

bool MoveFileAside(const std::string& path, std::string* movedTo) {
  FileSystemCalls* calls = GetFileSystemCalls();
  for (int attempt = 1; attempt <= kMoveAsideAttempts; ++attempt) {
    const std::string aside = path + ".damaged" + (attempt == 1 ? std::string() : "-" + std::to_string(attempt));
    if (calls->RenameNoReplace(path.c_str(), aside.c_str()) == 0) {
      if (movedTo) *movedTo = aside;
      SyncFolder(FolderOf(path));
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}
