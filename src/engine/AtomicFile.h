#pragma once
// Writing the game's own files (profile, saved match, playgrounds) so that a crash or a power cut
// leaves either the old file or the new one, never a mix, and so that a link planted in the
// folder never redirects a write; and moving aside a file that cannot be read, so that the
// defaults written in its place do not destroy it.
#include <sys/types.h>

#include <cstddef>
#include <string>

// The system calls behind the writer and MoveFileAside. Tests install their own (deriving from
// this class and calling its bodies) to watch the order of the calls or to make one fail.
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() {}
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  // Renames without ever replacing a file at to (-1 with errno EEXIST when one is there).
  virtual int RenameNoReplace(const char* from, const char* to);
  virtual int Unlink(const char* path);
};

// The calls in use; the real ones unless a test installed others. Installing null puts the real
// ones back; the previous calls are returned.
FileSystemCalls* GetFileSystemCalls();
FileSystemCalls* SetFileSystemCalls(FileSystemCalls* calls);

// The temporary file of a write of path, in the same folder: path + ".tmp-" + process id + "-" +
// attempt. The writer tries attempts 0, 1, 2, ... until it can create one that did not exist.
std::string TemporaryFileName(const std::string& path, int attempt);
constexpr int kTemporaryFileAttempts = 100;

// Writes one file: Begin creates a new temporary file in the target's folder (exclusively, so an
// existing file or a link at that name is never opened), Append adds bytes, Commit syncs the
// bytes to the disk, renames the temporary file over the target and syncs the folder, so the new
// name survives a power cut as well. Anything but a complete Commit (a failed call, Abandon, the
// destructor) removes the temporary file and leaves the target as it was.
class AtomicFileWriter {
 public:
  AtomicFileWriter() {}
  ~AtomicFileWriter() { Abandon(); }
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False when no temporary file could be created (no such folder, no room, no permission).
  bool Begin(const std::string& path);
  bool IsOpen() const { return mFd >= 0; }
  // False once any write has failed; later bytes are then dropped.
  bool Append(const void* data, size_t size);
  // True when the target now holds every byte appended. False also when everything but the sync
  // of the folder succeeded: the new file is then in place, but may not outlive a power cut.
  bool Commit();
  void Abandon();

 private:
  int mFd = -1;
  bool mFailed = false;
  std::string mPath;
  std::string mTempPath;
};

// The whole file at path becomes bytes, through AtomicFileWriter.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// Renames the file (or whatever is) at path to path + ".damaged", or to path + ".damaged-2",
// "-3", ... when that name is taken, never replacing anything, so that a file the game could not
// read is kept for a person to look at. True when it was moved; the new name goes to movedTo.
bool MoveFileAside(const std::string& path, std::string* movedTo = nullptr);
constexpr int kMoveAsideAttempts = 1000;
