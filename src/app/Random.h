#pragma once
// The game's random numbers for visual and local choices (brick looks, idle animations, pop-up
// targets, a missing background or tune, the computer opponent's aim). Draws are 15-bit, 0 to
// 32767, so a uniform number is Next() / 32767.0 with both ends possible.
//
// The process-wide generator is Random::Instance(): seeded once, on its first use, with the
// tick count in whole seconds, and never again. Network peers do not share it; whatever both
// peers must agree on uses its own seeded Random object or travels in commands.
#include <cstdint>

class Random {
 public:
  static constexpr int kMax = 32767;

  // The process-wide generator.
  static Random* Instance();

  // A generator of its own, starting from the given seed.
  explicit Random(uint32_t seed = 1) : mState(seed) {}

  // Restarts the sequence (tests and own generators; the process-wide one is seeded once).
  void Seed(uint32_t seed) { mState = seed; }
  uint32_t State() const { return mState; }

  // The next draw, 0 to 32767. A linear congruential step over 32 bits; the draw is bits 16 to
  // 30 of the new state.
  int Next() {
    mState = mState * 214013u + 2531011u;
    return static_cast<int>((mState >> 16) & 0x7FFFu);
  }
  // A uniform number from 0 to 1, both included.
  double Uniform() { return Next() / 32767.0; }
  // An integer choice, Next() modulo n; 0 when n is not positive.
  int Choose(int n) { return n > 0 ? Next() % n : 0; }

 private:
  uint32_t mState;
};
