#include "net/NetMatch.h"

#include "engine/JFileSystem.h"

namespace {
// Playground texts are a few kilobytes; anything far larger is no playground.
constexpr size_t kMaxPlaygroundFileSize = 1u << 20;
}

bool LoadPlaygroundFileText(std::string& text, const std::string& fileName,
                            const std::string& folder) {
  text.clear();
  JFileSystem* files = JFileSystem::GetInstance();
  if (!files->OpenFile(fileName.c_str(), folder.c_str())) return false;
  size_t size = files->GetFileSize();
  bool ok = size <= kMaxPlaygroundFileSize;
  if (ok) {
    text.resize(size);
    ok = files->ReadFile(&text[0], size) == size;
  }
  files->CloseFile();
  if (!ok) {
    text.clear();
    return false;
  }
  size_t zero = text.find('\0');  // the text ends at its first 0 byte
  if (zero != std::string::npos) text.resize(zero);
  return true;
}
