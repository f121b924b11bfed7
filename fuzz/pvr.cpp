// Feeds arbitrary bytes to the PVR decoder: it must refuse or decode them without crashing,
// reading out of bounds, leaking or ending the program.
#include <cstddef>
#include <cstdint>

#include "engine/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PvrImage image;
  DecodePVR(data, size, &image);
  return 0;
}
