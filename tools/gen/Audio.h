#pragma once
// A small synthesis kit for the game's sound effects and tunes: a fixed-seed random generator,
// oscillators, envelopes, filters, a finishing pass (DC removal, peak level, edge fades) and
// writers for 16-bit PCM WAV and (through LAME) MP3. Everything is plain arithmetic on floats
// with no outside state, so the same code gives the same bytes on every build.
#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// xorshift64* with a fixed seed: the only source of noise and variation.
class Rng {
 public:
  explicit Rng(uint64_t seed) : mState(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint32_t Next();
  double Uniform();                                  // [0, 1)
  double Bipolar() { return Uniform() * 2.0 - 1.0; }  // [-1, 1)
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint64_t mState;
};

// A mono signal at a sample rate.
struct Sound {
  int rate = 44100;
  std::vector<float> s;

  Sound() = default;
  Sound(int sampleRate, double seconds);
  size_t At(double seconds) const { return static_cast<size_t>(seconds * rate + 0.5); }
  double Seconds() const { return rate > 0 ? static_cast<double>(s.size()) / rate : 0.0; }
  // Adds another sound (same rate) starting at a time, scaled; grows this one when needed.
  void Mix(const Sound& other, double atSeconds, double gain = 1.0);
};

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator; saw and square are band-limited with polyBLEP so that
// sweeps stay free of aliasing whistles.
class Osc {
 public:
  explicit Osc(Wave wave = Wave::Sine, double phase = 0.0) : mWave(wave), mPhase(phase) {}
  double Next(double freq, int rate, double duty = 0.5);

 private:
  Wave mWave;
  double mPhase;
};

// Topology-preserving state-variable filter (stays stable while its cutoff moves).
class Svf {
 public:
  void Set(double cutoff, double q, int rate);
  struct Out {
    double lp, bp, hp;
  };
  Out Process(double x);
  double Lp(double x) { return Process(x).lp; }
  double Bp(double x) { return Process(x).bp; }
  double Hp(double x) { return Process(x).hp; }

 private:
  double mG = 0, mK = 1, mA1 = 0, mA2 = 0, mA3 = 0;
  double mIc1 = 0, mIc2 = 0;
};

// One-pole low-pass and DC-blocking high-pass.
class OnePole {
 public:
  void Set(double cutoff, int rate);
  double Lp(double x);
  double Hp(double x) { return x - Lp(x); }

 private:
  double mA = 0, mZ = 0;
};

// Envelopes as functions of time in seconds.
double Adsr(double t, double attack, double decay, double sustain, double gateLen, double release);
double Decay(double t, double attack, double tau);  // linear rise, then exponential fall
// A value gliding exponentially from a to b over the given time, constant afterwards.
double Glide(double t, double a, double b, double time);

// Note number to frequency (A4 = 69 = 440 Hz).
double NoteHz(double note);

// Finishing for an effect: removes DC, scales the peak to the level (dBFS) and fades both
// ends over the given milliseconds so nothing clicks.
void Finish(Sound& sound, double peakDb = -3.0, double fadeMs = 4.0);
// Peak scaling only.
void Normalize(Sound& sound, double peakDb);
double PeakDb(const Sound& sound);

// RIFF/WAVE, 16-bit mono PCM.
std::string EncodeWav(const Sound& sound);
// MPEG audio layer III through LAME, mono, constant bit rate, with the LAME tag that carries the
// encoder delay and padding so decoders can trim them (gapless loops). Empty on failure.
std::string EncodeMp3(const Sound& sound, int kbps);

// Hot per-sample code, inline so the synthesis loops can keep it in registers.
// The polyBLEP residual that rounds off a waveform step at phase 0 (dt = phase increment).
inline double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

inline double Osc::Next(double freq, int rate, double duty) {
  const double dt = std::min(std::max(freq / rate, 0.0), 0.5);
  const double p = mPhase;
  double v = 0.0;
  switch (mWave) {
    case Wave::Sine:
      v = std::sin(kTwoPi * p);
      break;
    case Wave::Triangle:
      v = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
      break;
    case Wave::Saw:
      v = 2.0 * p - 1.0 - Blep(p, dt);
      break;
    case Wave::Square: {
      v = p < duty ? 1.0 : -1.0;
      v += Blep(p, dt);
      double q = p - duty;
      if (q < 0.0) q += 1.0;
      v -= Blep(q, dt);
      break;
    }
  }
  mPhase += dt;
  if (mPhase >= 1.0) mPhase -= 1.0;
  return v;
}

inline Svf::Out Svf::Process(double x) {
  const double v3 = x - mIc2;
  const double v1 = mA1 * mIc1 + mA2 * v3;
  const double v2 = mIc2 + mA2 * mIc1 + mA3 * v3;
  mIc1 = 2.0 * v1 - mIc1;
  mIc2 = 2.0 * v2 - mIc2;
  return {v2, v1, x - mK * v1 - v2};
}

inline double OnePole::Lp(double x) {
  mZ += mA * (x - mZ);
  return mZ;
}

}  // namespace audio
