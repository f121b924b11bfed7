// ".nsc" sprite sheets of any shape must load without crashing, reading out of bounds or
// looping on counts the file does not hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzResources.h"
#include "engine/JSprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  JResourceManager* rm = fuzzres::FreshResources();
  rm->ParseSpriteSheet(bytes, false, 3, 955);  // on the master quad
  rm->ParseSpriteSheet(bytes, true, 0, 0);     // on its own texture (which never loads here)
  for (const auto& entry : rm->GetSession().spriteNames) {
    JSprite* s = rm->GetSprite(entry.first);
    s->StartAnimation();
    for (int i = 0; i < 4; ++i) s->Update(0.05f);
  }
  rm->RemoveAll();
  return 0;
}
