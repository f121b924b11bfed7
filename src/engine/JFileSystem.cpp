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
