#pragma once
// File access and paths. Every file is found by a file name and a folder relative to the
// working directory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/AtomicFile.h"

// Joins a folder and a file name ("folder/file", or the file alone when the folder is null or
// empty) into one shared 512-character buffer that the next call overwrites; callers use the
// result at once. Over-long results are cut to fit the buffer; JFileSystem refuses to open a
// path that was cut, since the shortened path could name another file.
const char* GetPath(const char* file, const char* folder);

// True when the last GetPath result did not fit the buffer.
bool LastPathWasCut();

// The one rule for a name that comes from a file or a peer and becomes part of a path (a
// playground, a texture an atlas names): 1 to 79 characters, each of A-Z a-z 0-9, space, '_',
// '-', '.' or '@', and no "..". Such a name stays inside the folder it is looked up in.
constexpr size_t kMaxSafeNameLength = 79;
bool IsSafeFileName(const std::string& name);

// Opens path for binary reading only when it is a regular file, and never waits to open it (a
// FIFO, a folder or a device in its place is refused at once); its size goes to size. Null when
// it cannot be opened.
std::FILE* OpenRegularFile(const char* path, size_t* size);

// The file system singleton: one file open at a time, read whole by loaders.
class JFileSystem {
 public:
  static constexpr size_t kMaxStreamPath = 1023;
  static constexpr size_t kMaxWholeFile = 256u << 20;  // no data file of the game comes near it

  // Binary reader of a whole file. Reads past the end (or without a file) yield zeros.
  class InputStream {
   public:
    InputStream() {}
    ~InputStream() { Close(); }
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    bool IsOpen() const { return mFile != nullptr; }
    size_t GetSize() const { return mSize; }
    size_t GetPosition() const { return mPosition; }
    // Copies the next size bytes into data; bytes beyond the end of the file are zero. Returns
    // false when not all of them came from the file.
    bool Read(void* data, size_t size);
    // A 4-byte signed integer in little-endian order (the machine's), 0 past the end.
    int32_t GetInt();
    int32_t GetLong() { return GetInt(); }
    void Close();

   private:
    friend class JFileSystem;
    std::FILE* mFile = nullptr;
    size_t mPosition = 0;
    size_t mSize = 0;
  };

  // Binary writer through AtomicFileWriter: the bytes go to a new temporary file beside the
  // target, which replaces the target only when the stream is closed without a write error, so a
  // crash, a power cut or a full disk never leaves half a file behind.
  class OutputStream {
   public:
    OutputStream() {}
    ~OutputStream() { Close(); }
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    bool IsOpen() const { return mWriter.IsOpen(); }
    size_t GetWrittenCount() const { return mWritten; }
    // Writes the raw bytes when the stream is open and counts them.
    void Write(const void* data, size_t size);
    void PutInt(int32_t value) { Write(&value, sizeof(value)); }
    // Finishes the file: true when everything was written and the target was replaced (also
    // true when nothing was open).
    bool Close();

   private:
    friend class JFileSystem;
    AtomicFileWriter mWriter;
    size_t mWritten = 0;
  };

  static JFileSystem* GetInstance();
  static void Destroy();  // closes a file left open and deletes the singleton
  static bool HasInstance();

  // Opens GetPath(file, folder) for binary reading and records its size. A file still open from
  // an earlier call is closed first.
  bool OpenFile(const char* file, const char* folder);
  // Reads up to size bytes of the open file; returns the count read (0 when none is open).
  size_t ReadFile(void* buffer, size_t size);
  size_t GetFileSize() const { return mFileSize; }
  void CloseFile();

  // Reads a whole file (GetPath(file, folder)) into bytes; false when it cannot be opened or
  // read in full, or when it is larger than kMaxWholeFile. The single open file of the singleton is used and closed again.
  bool ReadWholeFile(const char* file, const char* folder, std::string* bytes);

  // Closes whatever the stream had open, then opens the full path (at most 1023 characters)
  // for binary reading; the stream has no file when that fails.
  void GetInputStream(InputStream* stream, const char* path);
  // Closes the stream if it is open, then opens the full path (at most 1023 characters) for
  // binary writing, replacing the file when the stream is closed.
  void GetOutputStream(OutputStream* stream, const char* path);

 private:
  JFileSystem() {}
  ~JFileSystem();
  std::FILE* mFile = nullptr;
  size_t mFileSize = 0;
  static JFileSystem* sInstance;
};
