/*
 * Cuts the fixed prefix and suffix off a file name and tests the rest against a list of allowed
 * characters.
 */
#include "world/PlaygroundFileName.h"

namespace {

const char kPrefix[] = "playground_";
const char kSuffix[] = ".xml";

bool IsSafeNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '_' || c == '-' || c == '.';
}

bool IsSafeName(const std::string& name) {
  if (name.empty() || name.size() > 79) return false;
  for (char c : name)
    if (!IsSafeNameCharacter(c)) return false;
  // The name "a." passes here; the caller's test of the whole file name catches the ".." it forms
  // with the suffix.
  return name.find("..") == std::string::npos;
}

}  // namespace

bool IsSafePlaygroundFileName(const std::string& fileName) {
  const size_t prefix = sizeof(kPrefix) - 1;
  const size_t suffix = sizeof(kSuffix) - 1;
  // Prefix and suffix take 11 + 4 = 15 characters, so 16 is the minimum; this also keeps the
  // subtractions below from wrapping.
  if (fileName.size() <= prefix + suffix) return false;
  if (fileName.compare(0, prefix, kPrefix) != 0) return false;
  if (fileName.compare(fileName.size() - suffix, suffix, kSuffix) != 0) return false;
  // The whole file name must stay free of "..", not only the name inside it.
  if (fileName.find("..") != std::string::npos) return false;
  return IsSafeName(fileName.substr(prefix, fileName.size() - prefix - suffix));
}
