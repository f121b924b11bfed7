// "[HGEFONT]" font files of any shape must load and then measure and lay out any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzResources.h"
#include "engine/hgeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzres::FreshResources();
  // The glyph bitmap is named from the input; the first line may also be fuzzed away.
  hgeFont font("missing_on_purpose.fnt", "fuzz_folder_that_does_not_exist");
  font.Parse(reinterpret_cast<const char*>(data), size, "dir/font.fnt");
  font.Parse(reinterpret_cast<const char*>(data), size, nullptr);
  std::string text(reinterpret_cast<const char*>(data), size > 64 ? 64 : size);
  font.GetStringWidth(text.c_str());
  for (int align = 0; align < 4; ++align) font.Layout(10, 10, align, text.c_str(), [](JQuad*, float, float) {});
  JResourceManager::GetInstance()->RemoveAll();
  return 0;
}
