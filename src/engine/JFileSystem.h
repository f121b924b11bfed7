#pragma once
// File access and paths. Every file is found by a file name and a folder relative to the
// working directory.
#include <cstddef>
#include <cstdio>

// Joins a folder and a file name ("folder/file", or the file alone when the folder is null or
// empty) into one shared 512-character buffer that the next call overwrites; callers use the
// result at once. Over-long results are cut to fit the buffer.
const char* GetPath(const char* file, const char* folder);

// The file system singleton: one file open at a time, read whole by loaders.
class JFileSystem {
 public:
  static JFileSystem* GetInstance();
  static void Destroy();  // closes a file left open and deletes the singleton
  static bool HasInstance();

  // Opens GetPath(file, folder) for binary reading and records its size. Does not close a file
  // that is still open; callers close each file before opening the next.
  bool OpenFile(const char* file, const char* folder);
  // Reads up to size bytes of the open file; returns the count read (0 when none is open).
  size_t ReadFile(void* buffer, size_t size);
  size_t GetFileSize() const { return mFileSize; }
  void CloseFile();

 private:
  JFileSystem() {}
  ~JFileSystem();
  std::FILE* mFile = nullptr;
  size_t mFileSize = 0;
  static JFileSystem* sInstance;
};
