#include "engine/JFileSystem.h"

#include <cstdio>

namespace {
char gPathBuffer[512];
}

const char* GetPath(const char* file, const char* folder) {
  if (!file) file = "";
  if (folder && folder[0] != '\0')
    std::snprintf(gPathBuffer, sizeof(gPathBuffer), "%s/%s", folder, file);
  else
    std::snprintf(gPathBuffer, sizeof(gPathBuffer), "%s", file);
  return gPathBuffer;
}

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
  std::FILE* f = std::fopen(GetPath(file, folder), "rb");
  if (!f) return false;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {  // a folder or an unseekable file
    std::fclose(f);
    return false;
  }
  mFile = f;
  mFileSize = static_cast<size_t>(size);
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
