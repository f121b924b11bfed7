// Image atlases (XML) of any shape must load without crashing or reading out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JResourceManager* rm = fuzzres::FreshResources();
  rm->ParseAtlas(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& entry : rm->GetSession().quadNames) rm->GetSubQuad(entry.first, 1, 1, 4, 4);
  rm->RemoveAll();
  return 0;
}
