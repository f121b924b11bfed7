/*
 * Reads files through stdio and writes them through AtomicFileWriter. Every file read here is
 * opened by OpenRegularFile; JFileSystem itself keeps one such file at a time, while each input or
 * output stream holds its own. GetPath builds paths in one shared buffer, so a path must be used
 * before the next call overwrites it. An output stream's bytes reach the target only when Close
 * commits them.
 */
#include "engine/JFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {
char gPathBuffer[512];
bool gPathCut = false;

bool PathFits(const char* path) { return path && std::strlen(path) <= JFileSystem::kMaxStreamPath; }
}  // namespace

// Anything but a regular file is refused before it is opened, and the open itself never waits,
// so that a FIFO slipped in between the two looks cannot hang the game either.
std::FILE* OpenRegularFile(const char* path, size_t* size) {
  if (!path || !size) return nullptr;
  struct stat info;
  if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // The path may name something else by now, so the open descriptor is checked itself; this also
  // makes the size that of the file really opened.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, "rb");
  // fdopen takes over the descriptor only on success.
  if (!f) {
    close(fd);
    return nullptr;
  }
  *size = static_cast<size_t>(info.st_size);
  return f;
}

bool IsSafeFileName(const std::string& name) {
  if (name.empty() || name.size() > kMaxSafeNameLength) return false;
  for (char c : name) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                         c == ' ' || c == '_' || c == '-' || c == '.' || c == '@';
    if (!allowed) return false;
  }
  // No slash passes the loop, so a name cannot hold a folder; this also refuses two dots in a row
  // anywhere, as in a..b.
  return name.find("..") == std::string::npos;
}

const char* GetPath(const char* file, const char* folder) {
  if (!file) file = "";
  int wanted;
  if (folder && folder[0] != '\0')
    wanted = std::snprintf(gPathBuffer, sizeof(gPathBuffer), "%s/%s", folder, file);
  else
    wanted = std::snprintf(gPathBuffer, sizeof(gPathBuffer), "%s", file);
  // snprintf returns the length it wanted without the terminator, so 511 characters fit and 512
  // are cut.
  gPathCut = wanted < 0 || static_cast<size_t>(wanted) >= sizeof(gPathBuffer);
  return gPathBuffer;
}

bool LastPathWasCut() { return gPathCut; }

JFileSystem* JFileSystem::sInstance = nullptr;

JFileSystem* JFileSystem::GetInstance() {
  if (!sInstance) sInstance = new JFileSystem();
  return sInstance;
}

void JFileSystem::Destroy() {
  delete sInstance;
  sInstance = nullptr;
}

bool JFileSystem::HasInstance() { return sInstance != nullptr; }

JFileSystem::~JFileSystem() { CloseFile(); }

bool JFileSystem::OpenFile(const char* file, const char* folder) {
  CloseFile();  // a file left open would leak its handle
  const char* path = GetPath(file, folder);
  // A cut path could name some other file.
  if (LastPathWasCut()) return false;
  size_t size = 0;
  std::FILE* f = OpenRegularFile(path, &size);
  if (!f) return false;
  mFile = f;
  mFileSize = size;
  return true;
}

size_t JFileSystem::ReadFile(void* buffer, size_t size) {
  if (!mFile || !buffer) return 0;
  return std::fread(buffer, 1, size, mFile);
}

void JFileSystem::CloseFile() {
  if (mFile) std::fclose(mFile);
  mFile = nullptr;
  mFileSize = 0;
}

bool JFileSystem::ReadWholeFile(const char* file, const char* folder, std::string* bytes) {
  bytes->clear();
  if (!OpenFile(file, folder)) return false;
  const size_t size = GetFileSize();
  if (size > kMaxWholeFile) {
    CloseFile();
    return false;
  }
  bytes->resize(size);
  const size_t got = size ? ReadFile(&(*bytes)[0], size) : 0;
  CloseFile();
  // Fewer bytes than announced means that the file shrank or a read failed; no partial contents
  // are handed out.
  if (got != size) {
    bytes->clear();
    return false;
  }
  return true;
}

void JFileSystem::GetInputStream(InputStream* stream, const char* path) {
  if (!stream) return;
  stream->Close();
  if (!PathFits(path)) return;
  size_t size = 0;
  std::FILE* f = OpenRegularFile(path, &size);
  if (!f) return;
  stream->mFile = f;
  stream->mSize = size;
  stream->mPosition = 0;
}

void JFileSystem::GetOutputStream(OutputStream* stream, const char* path) {
  if (!stream) return;
  // Commits a file still being written, which Begin would otherwise throw away.
  stream->Close();
  stream->mWritten = 0;
  if (!PathFits(path)) return;
  stream->mWriter.Begin(path);
}

bool JFileSystem::InputStream::Read(void* data, size_t size) {
  if (!data) return false;
  unsigned char* out = static_cast<unsigned char*>(data);
  size_t got = 0;
  if (mFile) got = std::fread(out, 1, size, mFile);
  // A short read is filled up with zeros, so GetInt at the end of the file gives 0 rather than
  // stray bytes.
  if (got < size) std::memset(out + got, 0, size - got);
  mPosition += got;
  return got == size;
}

int32_t JFileSystem::InputStream::GetInt() {
  unsigned char b[4];
  Read(b, sizeof(b));
  const uint32_t u = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                     (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  int32_t v;
  // Copies the bit pattern, so FF FF FF FF becomes -1.
  std::memcpy(&v, &u, sizeof(v));
  return v;
}

void JFileSystem::InputStream::Close() {
  if (mFile) std::fclose(mFile);
  mFile = nullptr;
  mPosition = 0;
  mSize = 0;
}

void JFileSystem::OutputStream::Write(const void* data, size_t size) {
  if (!mWriter.IsOpen() || (!data && size)) return;
  // A failed append is not reported here; the writer remembers it and Close returns false.
  mWriter.Append(data, size);
  mWritten += size;
}

bool JFileSystem::OutputStream::Close() {
  if (!mWriter.IsOpen()) return true;
  return mWriter.Commit();
}
