// Feeds arbitrary bytes to the PNG decoder: it must refuse or decode them without crashing,
// reading out of bounds, leaking or ending the program.
#include <cstddef>
#include <cstdint>

#include "engine/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodedImage image;
  DecodePNG(data, size, &image);
  return 0;
}
