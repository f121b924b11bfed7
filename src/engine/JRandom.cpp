/*
 * Draws 15-bit numbers from a linear congruential generator, or from the installed source, whose
 * results are clamped to 0 to 32767.
 */
#include "engine/JRandom.h"

#include <cstdint>

namespace {
uint32_t gState = 1;
JRandomSource gSource = nullptr;

int OwnNext() {
  gState = gState * 214013u + 2531011u;
  return static_cast<int>((gState >> 16) & 0x7FFFu);
}
}  // namespace

int JRand() {
  if (gSource) {
    const int v = gSource();
    return v < 0 ? 0 : (v > 32767 ? 32767 : v);
  }
  return OwnNext();
}

void JSetRandomSource(JRandomSource fn) { gSource = fn; }

void JSeedRandom(unsigned int seed) { gState = seed; }
