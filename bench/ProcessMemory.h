#pragma once
// The resident memory of this process, split by what its pages belong to: the GL driver's
// libraries (Mesa, its LLVM and the GL/EGL dispatch libraries), every other file mapping (the
// program, SDL, the C and C++ libraries, ...), and anonymous memory (heap, stacks and the
// memory the driver allocates for textures and its own work, which the kernel cannot tell
// apart from the game's). Read from /proc/self/smaps.
#include <cctype>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <string>

struct ResidentMemory {
  double glDriverKiB = 0;
  double otherFilesKiB = 0;
  double anonymousKiB = 0;
  double TotalKiB() const { return glDriverKiB + otherFilesKiB + anonymousKiB; }
};

// Is this mapped file part of the GL driver?
inline bool IsGlDriverFile(const std::string& path) {
  // Mesa and what only it loads (LLVM for the software renderer, and LLVM's own libraries).
  static const char* const kParts[] = {"/dri/",      "libLLVM", "libgallium", "libEGL",   "libGLES",    "libGLX",
                                       "libGL.so",   "libGLdispatch", "libglapi", "libgbm", "libdrm",
                                       "libxcb-dri", "libxshmfence", "libwayland", "libvulkan", "libelf",
                                       "libsensors", "libz3",   "libxml2",    "libicu"};
  for (const char* part : kParts) {
    if (path.find(part) != std::string::npos) return true;
  }
  return false;
}

inline ResidentMemory ReadResidentMemory() {
  ResidentMemory memory;
  FILE* file = std::fopen("/proc/self/smaps", "r");
  if (!file) return memory;
  char line[1024];
  std::string path;
  while (std::fgets(line, sizeof line, file)) {
    // A mapping's header starts with its address in lower-case hex ("start-end perms offset dev
    // inode [path]"); its fields start with a capitalised key ("Rss:").
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && !std::isupper(static_cast<unsigned char>(line[0]))) {
      char name[768] = "";
      std::sscanf(line, "%*s %*s %*s %*s %*s %767[^\n]", name);
      path = name;
      continue;
    }
    double kib = 0;
    if (std::sscanf(line, "Rss: %lf kB", &kib) != 1) continue;
    if (path.empty() || path[0] == '[') {
      memory.anonymousKiB += kib;  // [heap], [stack], [anon:...] and unnamed mappings
    } else if (IsGlDriverFile(path)) {
      memory.glDriverKiB += kib;
    } else {
      memory.otherFilesKiB += kib;
    }
  }
  std::fclose(file);
  return memory;
}

// The C library's heap: what is allocated and what it holds freed without giving it back.
inline void PrintHeap(const char* where) {
  const struct mallinfo2 info = mallinfo2();
  std::printf("heap %s: %.1f MiB in use (%.1f MiB of it in own mappings), %.1f MiB free but kept\n", where,
              (info.uordblks + info.hblkhd) / 1048576.0, info.hblkhd / 1048576.0, info.fordblks / 1048576.0);
}

inline void PrintResidentMemory(const char* where, const ResidentMemory& m) {
  std::printf("resident memory %s: %.1f MiB = GL driver libraries %.1f MiB + other files %.1f MiB + "
              "anonymous (heap, stacks, driver allocations) %.1f MiB\n",
              where, m.TotalKiB() / 1024.0, m.glDriverKiB / 1024.0, m.otherFilesKiB / 1024.0, m.anonymousKiB / 1024.0);
}
