#pragma once
// Sound-effect building blocks on top of the synthesis kit: filtered noise, tones, struck
// partials, formant voices and explosions. Every block takes its own seed, so changing one
// effect never changes another.
#include <initializer_list>
#include <utility>
#include <vector>

#include "Audio.h"

namespace audio {

constexpr int kFxRate = 44100;

enum class Band { Low, Pass, High };

// Renders f(t) for every sample of a sound of the given length.
template <class F>
Sound Render(double seconds, F f) {
  Sound out(kFxRate, seconds);
  const double dt = 1.0 / kFxRate;
  for (size_t i = 0; i < out.s.size(); ++i) out.s[i] = static_cast<float>(f(i * dt));
  return out;
}

// White noise through a filter whose cutoff glides exponentially from f0 to f1 over the whole
// sound, shaped by env(t).
template <class Env>
Sound Noise(double seconds, uint64_t seed, Band band, double f0, double f1, double q, Env env) {
  Rng rng(seed);
  Svf filter;
  size_t i = 0;
  return Render(seconds, [&](double t) {
    if (i++ % 16 == 0) filter.Set(Glide(t, f0, f1, seconds), q, kFxRate);
    const Svf::Out o = filter.Process(rng.Bipolar());
    const double v = band == Band::Low ? o.lp : band == Band::Pass ? o.bp : o.hp;
    return v * env(t);
  });
}

// An oscillator at freq(t) shaped by env(t).
template <class Freq, class Env>
Sound Tone(double seconds, Wave wave, Freq freq, Env env, double duty = 0.5) {
  Osc osc(wave);
  return Render(seconds, [&](double t) { return osc.Next(freq(t), kFxRate, duty) * env(t); });
}

// A tone through a low-pass whose cutoff follows cutoff(t).
template <class Freq, class Cut, class Env>
Sound FilteredTone(double seconds, Wave wave, Freq freq, Cut cutoff, double q, Env env, double duty = 0.5) {
  Osc osc(wave);
  Svf filter;
  size_t i = 0;
  return Render(seconds, [&](double t) {
    if (i++ % 16 == 0) filter.Set(cutoff(t), q, kFxRate);
    return filter.Lp(osc.Next(freq(t), kFxRate, duty)) * env(t);
  });
}

// A struck object: sine partials (frequency, level), each decaying; higher partials die faster.
Sound Struck(double seconds, std::initializer_list<std::pair<double, double>> partials, double tau,
             double attack = 0.0015);

// A formant voice: a gliding buzz (f0 from a to b) through two resonances gliding from vowel
// (f1a, f2a) to vowel (f1b, f2b), with a little breath noise.
struct VoiceShape {
  double f0a, f0b;        // pitch glide, Hz
  double f1a, f2a;        // first vowel formants, Hz
  double f1b, f2b;        // last vowel formants, Hz
  double attack, release; // seconds
  double breath;          // noise share
  double vibrato;         // depth in semitones
  double rough;           // random pitch jitter (growl), semitones
};
Sound Voice(double seconds, const VoiceShape& v, uint64_t seed);

// An explosion: a pressure thump, a rumble and a bright burst that darkens, with crackle.
Sound Explosion(double seconds, double thumpHz, double brightness, double crackle, uint64_t seed);

// A short sequence of bell-like plucked notes (note numbers), one every step seconds, each
// ringing for ring seconds.
Sound Chime(std::initializer_list<double> notes, double step, double ring, Wave wave = Wave::Sine);

// Mixes sounds, each at its start time and gain, into one.
struct Part {
  Sound sound;
  double at = 0.0;
  double gain = 1.0;
};
Sound Layer(const std::vector<Part>& parts);

}  // namespace audio
