#pragma once
// What lies under a folder, to show that a run wrote nothing there: every path (links not
// followed) with its size and modification time.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

namespace testsupport {

inline std::map<std::string, std::string> FolderListing(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    struct stat info;
    if (lstat(it->path().c_str(), &info) != 0) continue;
    files[fs::relative(it->path(), root).string()] = std::to_string(info.st_size) + "@" +
                                                      std::to_string(info.st_mtim.tv_sec) + "." +
                                                      std::to_string(info.st_mtim.tv_nsec);
  }
  return files;
}

}  // namespace testsupport
