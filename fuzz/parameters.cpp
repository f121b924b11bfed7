// Feeds arbitrary bytes to the tuning-file reader: it must never crash, and every value it
// keeps must be finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Parameter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Parameter parameters;
  parameters.ParseParameters(text.c_str());
  for (const Parameter::Key& key : Parameter::kKeys)
    if (!std::isfinite(parameters.*key.field)) std::abort();
  return 0;
}
