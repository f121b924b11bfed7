/*
 * Makes a uniquely named folder under /tmp the process's working directory while the object lives,
 * and resolves the paths given to its methods against that folder.
 */
#include "support/Scratch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {

ScratchDir::ScratchDir() {
  // mkdtemp overwrites the X's in place, so this must be a writable array.
  char tmpl[] = "/tmp/brak_test_XXXXXX";
  const char* made = mkdtemp(tmpl);
  mPath = made ? made : "/tmp";
  mOldCwd = fs::current_path().string();
  fs::current_path(mPath);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overloads keep a failed move or removal from throwing out of the destructor.
  fs::current_path(mOldCwd, ec);
  // After a failed mkdtemp mPath is the shared /tmp, which must not be deleted.
  if (mPath != "/tmp") fs::remove_all(mPath, ec);
}

void ScratchDir::Write(const std::string& relative, const std::string& bytes) const {
  fs::path p = fs::path(mPath) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchDir::Read(const std::string& relative) const {
  return ReadFileBytes((fs::path(mPath) / relative).string());
}

bool ScratchDir::Exists(const std::string& relative) const { return fs::exists(fs::path(mPath) / relative); }

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testsupport
