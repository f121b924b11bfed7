#pragma once
// A fresh scratch folder for a test that reads or writes files; the test's working directory
// is moved into it for its lifetime and moved back afterwards.
#include <string>

namespace testsupport {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return mPath; }
  // Writes a file (creating folders on the way) relative to the scratch folder.
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string mPath;
  std::string mOldCwd;
};

// The bytes of a whole file, or an empty string when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace testsupport
