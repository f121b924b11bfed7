// Feeds arbitrary bytes to the playground names reader and to the name conversions: no crash,
// and a name that is let through never leads out of its playground folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/FileManager.h"
#include "app/PlaygroundNameConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  PlaygroundNameConverter converter;
  converter.ParsePlaygroundNames(text.c_str());
  std::string shown;
  converter.GetPlaygroundName(text, shown);

  std::string name;
  if (FileManager::FileNameToPlaygroundName(text, name) && !IsSafePlaygroundName(name)) std::abort();
  if (IsSafePlaygroundName(text)) {
    if (text.find('/') != std::string::npos || text.find("..") != std::string::npos || text.size() > 79)
      std::abort();
  }
  return 0;
}
