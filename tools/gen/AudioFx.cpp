/*
 * Builds finished effect sounds from the oscillators, filters and envelopes of the kit, all at
 * kFxRate. Struck and Voice compute their samples directly, while Explosion and Chime render
 * separate sounds and add them up through Layer or Sound::Mix. Randomness comes only from the seed
 * passed in, and the order of draws is part of the result: an extra draw inside a loop changes
 * every later noise sample.
 */
#include "AudioFx.h"

#include <algorithm>
#include <cmath>

namespace audio {

Sound Struck(double seconds, std::initializer_list<std::pair<double, double>> partials, double tau, double attack) {
  Sound out(kFxRate, seconds);
  // The first partial is the reference for all decay times, so an empty list has to leave before
  // it is read.
  if (partials.size() == 0) return out;
  const double base = partials.begin()->first;
  for (const auto& p : partials) {
    // Decay time falls with the square root of frequency: a partial at four times the first one's
    // frequency dies in half the time.
    const double ptau = tau * std::sqrt(base / p.first);
    const double w = kTwoPi * p.first / kFxRate;
    // A rotating phasor keeps the cost per sample to a few multiplications.
    double c = 1.0, s = 0.0;
    const double cw = std::cos(w), sw = std::sin(w);
    for (size_t i = 0; i < out.s.size(); ++i) {
      const double t = static_cast<double>(i) / kFxRate;
      out.s[i] += static_cast<float>(s * p.second * Decay(t, attack, ptau));
      // The new cosine waits in nc because the sine update still needs the old one.
      const double nc = c * cw - s * sw;
      s = s * cw + c * sw;
      c = nc;
    }
  }
  return out;
}

Sound Voice(double seconds, const VoiceShape& v, uint64_t seed) {
  Rng rng(seed);
  Osc buzz(Wave::Saw);
  Svf f1, f2, tilt;
  OnePole jitter;
  jitter.Set(18.0, kFxRate);
  size_t i = 0;
  return Render(seconds, [&](double t) {
    const double u = t / seconds;
    // Filter coefficients need a tangent, so they are refreshed every 16 samples; i starts at 0,
    // which sets them before the first sample is filtered.
    if (i++ % 16 == 0) {
      f1.Set(v.f1a + (v.f1b - v.f1a) * u, 6.0, kFxRate);
      f2.Set(v.f2a + (v.f2b - v.f2a) * u, 8.0, kFxRate);
      tilt.Set(3200.0, 0.7, kFxRate);
    }
    const double wobble = v.vibrato * std::sin(kTwoPi * 5.5 * t) + v.rough * 12.0 * jitter.Lp(rng.Bipolar());
    const double f0 = Glide(t, v.f0a, v.f0b, seconds) * std::pow(2.0, wobble / 12.0);
    const double src = buzz.Next(f0, kFxRate) + v.breath * rng.Bipolar();
    const double formed = f1.Bp(src) + 0.6 * f2.Bp(src);
    // The gate closes v.release before the end, so the voice reaches silence just as the sound
    // runs out.
    const double env = Adsr(t, v.attack, 0.0, 1.0, seconds - v.release, v.release);
    return tilt.Lp(formed) * env;
  });
}

Sound Explosion(double seconds, double thumpHz, double brightness, double crackle, uint64_t seed) {
  Sound burst = Noise(seconds, seed, Band::Low, brightness, 120.0, 0.7,
                      [&](double t) { return Decay(t, 0.003, seconds * 0.22); });
  Sound rumble = Noise(seconds, seed + 1, Band::Low, 220.0, 70.0, 0.9,
                       [&](double t) { return Decay(t, 0.02, seconds * 0.35); });
  Sound thump = Tone(
      std::min(seconds, 0.6), Wave::Sine, [&](double t) { return Glide(t, thumpHz * 2.2, thumpHz * 0.6, 0.35); },
      [](double t) { return Decay(t, 0.002, 0.11); });
  // Crackle: sparse short clicks that thin out as the blast dies.
  Rng rng(seed + 2);
  Sound crack(kFxRate, seconds);
  Svf band;
  band.Set(3000.0, 0.8, kFxRate);
  double spark = 0.0;
  for (size_t i = 0; i < crack.s.size(); ++i) {
    const double t = static_cast<double>(i) / kFxRate;
    // The chance of a new spark per sample starts at 0.004, about 176 a second, and drops to zero
    // after 60% of the length. A spark already lit fades by 0.993 per sample, halving in about 99
    // samples.
    const double density = t < seconds * 0.6 ? 0.004 * std::exp(-t / (seconds * 0.25)) : 0.0;
    if (rng.Uniform() < density) spark = rng.Bipolar() * std::exp(-t / (seconds * 0.3));
    spark *= 0.993;
    crack.s[i] = static_cast<float>(band.Bp(spark * rng.Bipolar()));
  }
  Sound out = Layer({{burst, 0.0, 1.0}, {rumble, 0.0, 1.6}, {thump, 0.0, 0.9}, {crack, 0.0, crackle}});
  // A gentle soft clip gives the blast body without hard clipping.
  for (float& x : out.s) x = static_cast<float>(std::tanh(1.4 * x));
  return out;
}

Sound Chime(std::initializer_list<double> notes, double step, double ring, Wave wave) {
  // The last note starts after size - 1 steps and rings in full: 3 notes with step 0.1 and ring
  // 0.5 need 0.7 seconds.
  Sound out(kFxRate, step * (static_cast<double>(notes.size()) - 1.0) + ring);
  double at = 0.0;
  for (double n : notes) {
    const double f = NoteHz(n);
    Sound note;
    if (wave == Wave::Sine) {
      note = Struck(ring, {{f, 1.0}, {f * 2.0, 0.35}, {f * 3.0, 0.12}, {f * 4.2, 0.06}}, ring * 0.3);
    } else {
      note = Tone(ring, wave, [&](double) { return f; }, [&](double t) { return 0.5 * Decay(t, 0.002, ring * 0.25); });
    }
    out.Mix(note, at);
    at += step;
  }
  return out;
}

Sound Layer(const std::vector<Part>& parts) {
  // Starts empty and lets Mix grow it, so the result ends with the part that ends last; no parts
  // give an empty sound.
  Sound out(kFxRate, 0.0);
  for (const Part& p : parts) out.Mix(p.sound, p.at, p.gain);
  return out;
}

}  // namespace audio
