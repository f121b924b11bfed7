#include "app/Random.h"

#include "engine/Platform.h"

Random* Random::Instance() {
  // Whole seconds of the tick count: milliseconds since boot divided by 1000.
  static Random generator(GetTickCount() / 1000u);
  return &generator;
}
