// Fuzzes the playground reader with hostile texts, and the writer with what the reader keeps:
// whatever is read must print, and the printed text must read back to the same bricks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/PlaygroundManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PlaygroundManager* manager = PlaygroundManager::Instance();
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (bool forEditor : {false, true}) {
    ParsePlaygroundResult result;
    RCPointer<PlaygroundInfo> playground = manager->GetPlayground(text, result, forEditor);
    if (result != kParseOk) continue;
    std::string written;
    manager->PlaygroundToString(playground.Get(), written);
    ParsePlaygroundResult again;
    RCPointer<PlaygroundInfo> reread = manager->GetPlayground(written, again, forEditor);
    if (again != kParseOk || reread->bricks.size() != playground->bricks.size() ||
        reread->players.size() != playground->players.size())
      std::abort();
  }
  return 0;
}
