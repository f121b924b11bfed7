#pragma once
// Shared set-up of the resource fuzz targets: a resource manager whose current folder does not
// exist (so names from the input never reach real files) and one quad on a texture that needs
// no GL, for glyphs, sheets and particles to be cut from.
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"

namespace fuzzres {

constexpr const char* kQuadName = "fuzz_master.png";

inline JResourceManager* FreshResources() {
  static TextureInfo info = [] {
    TextureInfo i;
    i.width = i.height = i.texWidth = i.texHeight = 256;
    return i;
  }();
  static JTexture texture(info);
  static JQuad master(&texture, 0, 0, 256, 256);
  JResourceManager* rm = JResourceManager::GetInstance();
  rm->RemoveAll();
  rm->CreateTexture("none", "fuzz_folder_that_does_not_exist");  // fails; sets the current folder
  rm->CreateQuad(kQuadName, &master, 0, 0, 256, 256);
  return rm;
}

}  // namespace fuzzres
