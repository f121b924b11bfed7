// The game's sound effects: one recipe per file of the sound folder, each synthesised from
// noise, tones and resonances and finished to a -3 dBFS peak with short edge fades.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "AudioFx.h"
#include "Gen.h"

namespace {

using namespace audio;

// Envelope and curve helpers for the recipes.
auto Hit(double attack, double tau) {
  // The returned curve holds its own copies of attack and tau, so it stays valid after this call
  // and can be evaluated sample by sample.
  return [=](double t) { return Decay(t, attack, tau); };
}
auto Fixed(double v) {
  // Wraps a constant as a function of time, for generator arguments such as pitch or cutoff that
  // are given as curves.
  return [=](double) { return v; };
}
auto Sweep(double a, double b, double time) {
  // The time is the length of the sweep, not of the sound: Thud sweeps over 2 tau inside a tone of
  // 5 tau.
  return [=](double t) { return Glide(t, a, b, time); };
}
// A smooth swell that peaks at peakAt seconds and is silent at 0 and at the end.
auto Swell(double seconds, double peakAt) {
  // Keep peakAt below seconds, because their difference divides the falling half. With seconds 0.3
  // and peakAt 0.2, t = 0.1 gives u = 0.5 and a level of 0.5, and t = 0.25 gives the same level on
  // the way down.
  return [=](double t) {
    const double u = t < peakAt ? t / peakAt : 1.0 - (t - peakAt) / (seconds - peakAt);
    // Without the clamp, a t past the end would make u negative, and squaring the sine would turn
    // that into a second rise instead of silence.
    const double v = std::sin(0.5 * kPi * std::max(0.0, std::min(1.0, u)));
    // The squared sine has zero slope at both silence and peak, so the swell has no audible corner
    // where it starts, turns or ends.
    return v * v;
  };
}

// A short bright tick: the noise and metal of a small mechanism.
Sound Tick(double hz, double tau, uint64_t seed) {
  // Both layers start together. The partials sit at 1.71 and 2.93 times hz, which are not whole
  // multiples, so the ear hears metal rather than a musical note.
  return Layer({{Noise(0.03, seed, Band::High, 3000.0, 3000.0, 0.7, Hit(0.0005, 0.003)), 0.0, 0.8},
                {Struck(tau * 6.0, {{hz, 1.0}, {hz * 1.71, 0.6}, {hz * 2.93, 0.35}}, tau), 0.0, 0.6}});
}

// A dull body hit: a low pitch drop and a muffled slap.
Sound Thud(double hz, double tau, double bright, uint64_t seed) {
  // Every duration here except the attacks follows tau, so one number makes the hit shorter or
  // longer. With hz 70, tau 0.07 and bright 900, the pitch drops from 126 to 49 Hz in 0.14 s while
  // the noise cutoff falls from 900 to 225 Hz.
  return Layer({{Tone(tau * 5.0, Wave::Sine, Sweep(hz * 1.8, hz * 0.7, tau * 2.0), Hit(0.001, tau)), 0.0, 1.0},
                {Noise(tau * 4.0, seed, Band::Low, bright, bright * 0.25, 0.8, Hit(0.0008, tau * 0.5)), 0.0, 0.9}});
}

// Air rushing past: a band of noise climbing from lo to hi, loudest at peakAt, with a
// narrower, brighter band on top.
Sound Whoosh(double seconds, double peakAt, double lo, double hi, uint64_t seed) {
  // Uses seed and seed + 1, so the two bands are not copies of one noise; a caller that wants
  // unrelated noise must skip both. For 500 to 2400 Hz the upper band runs from 850 to 3600 Hz,
  // peaking 5 percent later.
  return Layer({{Noise(seconds, seed, Band::Pass, lo, hi, 1.8, Swell(seconds, peakAt)), 0.0, 1.0},
                {Noise(seconds, seed + 1, Band::Pass, lo * 1.7, hi * 1.5, 3.5, Swell(seconds, peakAt * 1.05)), 0.0, 0.4}});
}

// Breaks a sound into a rough, wet texture: its level jumps at random every `every` samples.
Sound Gated(Sound s, uint64_t seed, size_t every, double floor) {
  // The sound is taken by value, so the caller's copy keeps its level. A fixed seed gives the same
  // pattern of jumps on every run.
  Rng gate(seed);
  double g = 1.0;
  for (size_t i = 0; i < s.s.size(); ++i) {
    // A new level is drawn at sample 0 and then held, so the initial 1.0 is never heard. The
    // interval must not be zero because it is a divisor. With a floor of 0.3, a draw of 0.5 gives
    // a gain of 0.65.
    if (i % every == 0) g = floor + (1.0 - floor) * gate.Uniform();
    s.s[i] *= static_cast<float>(g);
  }
  return s;
}

Sound Explode() { return Explosion(1.3, 55.0, 6500.0, 0.5, 101); }

Sound PricklyBallExplode() {
  Sound s = Explosion(0.9, 70.0, 7500.0, 1.0, 111);
  // Three strikes at 0, 0.06 and 0.13 s with falling gains. Each has its own partials, so they
  // sound like separate pieces of metal rather than an echo of one.
  s.Mix(Struck(0.4, {{2110, 1.0}, {3370, 0.7}, {4810, 0.5}, {6230, 0.3}}, 0.07), 0.0, 0.25);
  s.Mix(Struck(0.3, {{2590, 1.0}, {4070, 0.6}, {5900, 0.4}}, 0.05), 0.06, 0.18);
  s.Mix(Struck(0.3, {{1870, 1.0}, {3010, 0.6}, {5260, 0.4}}, 0.05), 0.13, 0.12);
  return s;
}

Sound SwitchGrenade() {
  Sound s = Tick(2600.0, 0.012, 201);
  // The second tick is lower and has its own seed; the ring that follows starts 5 ms after it,
  // leaving its attack in the clear.
  s.Mix(Tick(2100.0, 0.014, 202), 0.085, 1.0);
  s.Mix(Struck(0.2, {{3520, 1.0}, {5190, 0.5}, {7310, 0.25}}, 0.06), 0.09, 0.35);
  return s;
}

Sound SwitchStick() {
  // The partial ratios and the decay stay fixed, so the two knocks sound like the same piece of
  // wood struck at different pitches.
  auto knock = [](double hz) { return Struck(0.16, {{hz, 1.0}, {hz * 2.71, 0.5}, {hz * 4.63, 0.25}}, 0.03); };
  Sound s = knock(330.0);
  s.Mix(Noise(0.03, 211, Band::Pass, 1800.0, 1200.0, 1.2, Hit(0.0005, 0.006)), 0.0, 0.6);
  s.Mix(knock(390.0), 0.09, 0.8);
  // Shares its start time with the second knock and supplies the contact noise for it, just as the
  // noise at 0 does for the first.
  s.Mix(Noise(0.03, 212, Band::Pass, 2000.0, 1300.0, 1.2, Hit(0.0005, 0.006)), 0.09, 0.5);
  return s;
}

Sound SwitchCannon() {
  Sound clunk = Layer({{Thud(70.0, 0.07, 900.0, 221), 0.0, 1.0},
                       {Struck(0.35, {{182, 1.0}, {415, 0.6}, {762, 0.4}, {1290, 0.2}}, 0.1), 0.0, 0.7}});
  Sound s = clunk;
  // The tick and the ring below both start at 0.2 s so that they fuse into one latch sound after
  // the clunk.
  s.Mix(Tick(1300.0, 0.02, 222), 0.2, 0.5);
  s.Mix(Struck(0.25, {{240, 1.0}, {560, 0.5}, {990, 0.3}}, 0.06), 0.2, 0.4);
  return s;
}

Sound SwitchGun() {
  Sound s = Tick(1800.0, 0.01, 231);
  // The sliding noise runs from 0.015 to 0.085 s, which leaves a short gap before the closing
  // click at 0.14 s.
  s.Mix(Noise(0.07, 232, Band::Pass, 2200.0, 3400.0, 2.0, Swell(0.07, 0.03)), 0.015, 0.35);
  // Gains set only the balance within a recipe, as Finish settles the final peak. A value of 1.2
  // makes this click stronger than the opening one.
  s.Mix(Tick(1400.0, 0.016, 233), 0.14, 1.2);
  s.Mix(Struck(0.12, {{980, 1.0}, {2310, 0.5}}, 0.02), 0.14, 0.5);
  return s;
}

// The throw whoosh; it doubles as the flying banana's exclusive loop, so it stays under 13 frames.
Sound FireGrenade() { return Whoosh(0.17, 0.09, 500.0, 2400.0, 241); }

Sound SwitchPricklyBall() {
  // Pitch and gap are drawn in turn from one generator, so an extra draw or a changed order alters
  // every later strike.
  Rng rng(251);
  Sound s(kFxRate, 0.32);
  double at = 0.0;
  for (int i = 0; i < 7; ++i) {
    const double hz = 2600.0 + 3000.0 * rng.Uniform();
    // The gain falls in even steps from 0.9 for the first strike to 0.42 for the seventh. More
    // than eleven extra strikes at this slope would no longer fade but grow again with inverted
    // sign.
    s.Mix(Struck(0.08, {{hz, 1.0}, {hz * 1.47, 0.5}, {hz * 2.09, 0.3}}, 0.012), at, 0.9 - 0.08 * i);
    // With draws between 0 and 1, the strikes are 25 to 45 ms apart, which keeps the rattle
    // irregular.
    at += 0.025 + 0.02 * rng.Uniform();
  }
  return s;
}

Sound SwitchBanana() {
  auto bloop = [](double a, double b) {
    return Tone(0.14, Wave::Sine, Sweep(a, b, 0.08), [](double t) { return Decay(t, 0.004, 0.04); });
  };
  Sound s = bloop(260.0, 620.0);
  // The second bloop enters at 0.1 s, while the 0.14 s first one is still sounding, so the two
  // join into one gesture. Both rise by a factor of about 2.4.
  s.Mix(bloop(330.0, 780.0), 0.1, 0.8);
  s.Mix(Noise(0.1, 261, Band::Low, 700.0, 300.0, 1.0, Hit(0.003, 0.02)), 0.0, 0.3);
  return s;
}

// The charge-up hum of a fireball gathering in the hands.
Sound SwitchHadouken() {
  const double d = 0.55;
  // Pitch and filter cutoff rise together over the whole length. The level flutters 14 times a
  // second between 0.2 and 1.0 of the swell, which peaks at 0.44 s.
  Sound hum = FilteredTone(
      d, Wave::Saw, Sweep(160.0, 480.0, d), Sweep(400.0, 3000.0, d), 1.5,
      [=](double t) { return (0.6 + 0.4 * std::sin(kTwoPi * 14.0 * t)) * Swell(d, d * 0.8)(t); });
  // Peaks slightly after the hum, at about 0.47 s, so the brightness arrives last.
  Sound shimmer = Noise(d, 271, Band::High, 2500.0, 7000.0, 0.9, Swell(d, d * 0.85));
  return Layer({{hum, 0.0, 1.0}, {shimmer, 0.0, 0.3}});
}

Sound SwitchBloodSucker() {
  const double d = 0.45;
  // The oscillator, filter and counter carry state from one sample to the next, so the lambda
  // captures them by reference. They must live outside it and outlast the Render call.
  Osc buzz(Wave::Saw);
  Svf f;
  size_t i = 0;
  return Render(d, [&](double t) {
    // The filter is retuned only on every 16th call, which saves work and is still fine enough for
    // a 7 Hz wobble. Counting from zero means it is set before its first use. The centre moves
    // between 200 and 900 Hz.
    if (i++ % 16 == 0) f.Set(550.0 + 350.0 * std::sin(kTwoPi * 7.0 * t), 5.0, kFxRate);
    return f.Bp(buzz.Next(Glide(t, 110.0, 80.0, d), kFxRate)) * Swell(d, 0.12)(t);
  });
}

Sound SwitchFood() {
  auto crunch = [](uint64_t seed) {
    // The gate seed is derived from the noise seed, so the two crunches differ in both grain and
    // rhythm: 281 gates with 288, and 282 with 289.
    return Gated(Noise(0.07, seed, Band::Pass, 2200.0, 1400.0, 1.0, Hit(0.002, 0.02)), seed + 7, 180, 0.3);
  };
  Sound s = crunch(281);
  s.Mix(crunch(282), 0.12, 0.8);
  s.Mix(Tone(0.3, Wave::Triangle, Sweep(520.0, 780.0, 0.05), Hit(0.004, 0.05)), 0.2, 0.35);
  return s;
}

Sound FireStick() { return Whoosh(0.3, 0.2, 350.0, 1700.0, 291); }

Sound FireCannon() {
  Sound s = Explosion(1.0, 48.0, 4200.0, 0.3, 301);
  // A very short bright burst on top gives the shot its crack; the explosion beneath supplies the
  // body and tail.
  s.Mix(Noise(0.08, 302, Band::High, 2500.0, 1500.0, 0.7, Hit(0.0005, 0.012)), 0.0, 0.9);
  return s;
}

Sound FireGun() {
  // The layers share one start but differ in attack and decay: crack and thump hit at once, while
  // the quiet last noise comes in more slowly and lingers after them.
  return Layer({{Noise(0.3, 311, Band::Low, 9000.0, 700.0, 0.7, Hit(0.0005, 0.035)), 0.0, 1.0},
                {Tone(0.2, Wave::Sine, Sweep(170.0, 60.0, 0.08), Hit(0.001, 0.045)), 0.0, 0.8},
                {Noise(0.38, 312, Band::Low, 1600.0, 600.0, 0.8, Hit(0.01, 0.09)), 0.0, 0.25}});
}

// A sparkle of rising notes, then the new brick settling into place.
Sound FireBrickCreator() {
  Sound s = Chime({72, 76, 79, 84}, 0.045, 0.25, Wave::Triangle);
  // The thud and the struck partials share the 0.22 s start, so the landing is heard as one event.
  s.Mix(Thud(110.0, 0.05, 1200.0, 321), 0.22, 0.9);
  s.Mix(Struck(0.25, {{240, 1.0}, {590, 0.5}, {1130, 0.3}}, 0.05), 0.22, 0.4);
  return s;
}

// Two warbling sweeps crossing each other: the fighters trading places.
Sound FireExchange() {
  const double d = 0.65;
  auto warble = [=](double a, double b) {
    // The vibrato multiplies the pitch, so its depth stays at 4 percent along the sweep: about 11
    // Hz at 280 Hz and 52 Hz at 1300 Hz.
    return Tone(d, Wave::Triangle, [=](double t) { return Glide(t, a, b, d) * (1.0 + 0.04 * std::sin(kTwoPi * 22.0 * t)); },
                Swell(d, d * 0.5));
  };
  return Layer({{warble(280.0, 1300.0), 0.0, 0.7}, {warble(1300.0, 280.0), 0.0, 0.7}});
}

// The fireball leaving the hands: a roaring burst with a low growling core.
Sound FireHadouken() {
  const double d = 1.0;
  Sound roar = Noise(d, 331, Band::Pass, 1300.0, 300.0, 0.8, Hit(0.012, 0.2));
  Sound core = FilteredTone(d, Wave::Saw, Sweep(120.0, 65.0, d), Sweep(2200.0, 350.0, d), 1.2, Hit(0.01, 0.22));
  Sound air = Noise(d, 332, Band::High, 4000.0, 1500.0, 0.7, Hit(0.005, 0.12));
  Sound s = Layer({{roar, 0.0, 1.0}, {core, 0.0, 0.6}, {air, 0.0, 0.15}});
  // Soft clipping thickens the mix and keeps each sample within -1 to 1: an input of 0.2 becomes
  // 0.29, and 1.0 becomes 0.91. It acts on the layered sum, so changing any layer's gain also
  // changes the amount of distortion.
  for (float& x : s.s) x = static_cast<float>(std::tanh(1.5 * x));
  return s;
}

// The rising uppercut: a punch, then a whoosh and a tone that climb.
Sound FireShoryuken() {
  const double d = 0.6;
  // The layers overlap by their envelopes, not by start times: the punch is at its strongest at
  // once, the air peaks at 0.3 s and the tone at 0.35 s.
  return Layer({{Thud(90.0, 0.04, 1500.0, 341), 0.0, 0.8},
                {Noise(d, 342, Band::Pass, 300.0, 3200.0, 1.4, Swell(d, 0.3)), 0.0, 1.0},
                {FilteredTone(d, Wave::Square, Sweep(190.0, 880.0, d * 0.8), Fixed(1800.0), 0.8, Swell(d, 0.35)), 0.0,
                 0.35}});
}

// A long slurp in pulses.
Sound FireBloodSucker() {
  const double d = 0.65;
  // One envelope drives both layers, so noise and tone throb together. It swings between 0.1 and
  // 1.0 of the swell nine times a second, nearly six pulses in 0.65 s.
  auto pulses = [=](double t) { return (0.55 + 0.45 * std::sin(kTwoPi * 9.0 * t)) * Swell(d, 0.15)(t); };
  return Layer({{Noise(d, 351, Band::Pass, 2200.0, 400.0, 3.0, pulses), 0.0, 1.0},
                {Tone(d, Wave::Triangle, Sweep(220.0, 110.0, d), pulses), 0.0, 0.35}});
}

Sound FireFood() {
  Sound s = Noise(0.14, 361, Band::Pass, 600.0, 1800.0, 1.5, Swell(0.14, 0.08));
  // The tone enters at 0.08 s, exactly where the noise swell peaks. Its wobble starts at 25
  // percent of the pitch and dies away, down to about 9 percent after 0.12 s.
  s.Mix(Tone(0.32, Wave::Sine,
             [](double t) { return 330.0 * (1.0 + 0.25 * std::sin(kTwoPi * 17.0 * t) * std::exp(-t / 0.12)); },
             Hit(0.004, 0.09)),
        0.08, 0.9);
  return s;
}

Sound GrenadeOnBrick() {
  return Layer({{Struck(0.22, {{1850, 1.0}, {2990, 0.5}, {4420, 0.3}, {6110, 0.15}}, 0.045), 0.0, 1.0},
                {Noise(0.02, 371, Band::High, 4000.0, 4000.0, 0.7, Hit(0.0005, 0.003)), 0.0, 0.5}});
}

Sound PricklyBallOnBrick() {
  Sound s = Struck(0.25, {{1210, 1.0}, {2710, 0.7}, {3980, 0.5}, {5620, 0.4}}, 0.05);
  // The second, quieter strike 30 ms later uses other partials, so the ball seems to touch with
  // more than one point.
  s.Mix(Struck(0.2, {{1730, 1.0}, {3320, 0.6}, {4870, 0.4}}, 0.04), 0.03, 0.6);
  s.Mix(Noise(0.03, 381, Band::High, 3500.0, 3500.0, 0.7, Hit(0.0005, 0.004)), 0.0, 0.6);
  return s;
}

Sound NailOnBrick() {
  return Layer({{Struck(0.3, {{3120, 1.0}, {6230, 0.4}, {8470, 0.15}}, 0.06), 0.0, 0.7},
                {Thud(95.0, 0.025, 2500.0, 391), 0.0, 0.9}});
}

Sound GunOnCharacter() { return Thud(75.0, 0.04, 3200.0, 401); }

Sound TreasureOnBrick() {
  // The same clink is repeated with gaps shrinking from 0.09 to 0.06 s and gains of 1, 0.45 and
  // 0.2, the pattern of a small object bouncing to rest.
  auto clink = [] { return Struck(0.3, {{2637, 1.0}, {3951, 0.5}, {5274, 0.35}, {7040, 0.2}}, 0.07); };
  Sound s = clink();
  s.Mix(clink(), 0.09, 0.45);
  s.Mix(clink(), 0.15, 0.2);
  return s;
}

// Exclusive for 13 frames: kept well under 0.2 s.
Sound GrenadeOnCharacter() {
  Sound s = Thud(60.0, 0.03, 1500.0, 411);
  // Pins the length whatever the decay is: a longer tail would be cut, and a shorter one is padded
  // with zero samples.
  s.s.resize(s.At(0.16));
  return s;
}

Sound StickOnCharacter() {
  return Layer({{Tone(0.25, Wave::Sine, Sweep(640.0, 300.0, 0.1), Hit(0.001, 0.05)), 0.0, 0.8},
                {Struck(0.25, {{430, 1.0}, {1170, 0.4}, {2010, 0.2}}, 0.05), 0.0, 0.6},
                {Thud(80.0, 0.03, 1800.0, 421), 0.0, 0.6}});
}

Sound PricklyBallOnCharacter() {
  Sound s = Thud(70.0, 0.04, 2000.0, 431);
  // The ring waits 5 ms so that the thud's attack comes first.
  s.Mix(Struck(0.2, {{2890, 1.0}, {4330, 0.6}, {6170, 0.4}}, 0.035), 0.005, 0.35);
  s.Mix(Struck(0.2, {{3410, 1.0}, {5020, 0.6}}, 0.03), 0.04, 0.25);
  return s;
}

Sound BananaOnCharacter() {
  // The noise and its gate use different seeds. Holding each level for 220 samples with a floor of
  // 0.2 breaks the splash up without ever muting it.
  Sound n = Gated(Noise(0.3, 442, Band::Low, 2600.0, 300.0, 1.2, Hit(0.002, 0.06)), 441, 220, 0.2);
  return Layer({{n, 0.0, 1.0}, {Tone(0.25, Wave::Sine, Sweep(260.0, 90.0, 0.1), Hit(0.002, 0.06)), 0.0, 0.7}});
}

// Exclusive for 13 frames: one squelchy wriggle of about 0.15 s.
Sound WormWalk() {
  const double d = 0.15;
  // The squared sine is zero at 0, 0.075 and 0.15 s and peaks at 0.0375 and 0.1125 s. That gives
  // two bumps per wriggle and silence at both ends, so repeats join without a step.
  auto bumps = [=](double t) {
    const double v = std::sin(kPi * 2.0 * t / d);
    return v * v;
  };
  return Layer({{Noise(d, 451, Band::Pass, 650.0, 1150.0, 4.0, bumps), 0.0, 1.0},
                {Tone(d, Wave::Sine, Sweep(170.0, 260.0, d), bumps), 0.0, 0.4}});
}

Sound WormExplode() {
  Sound s = Explosion(0.6, 90.0, 3200.0, 0.2, 461);
  s.Mix(Tone(0.15, Wave::Sine, Sweep(420.0, 120.0, 0.06), Hit(0.001, 0.035)), 0.0, 0.7);
  s.Mix(Noise(0.25, 462, Band::Low, 1800.0, 400.0, 1.5, Hit(0.01, 0.05)), 0.03, 0.5);
  return s;
}

// Opening a weapon box: a pop, then a little sparkle.
Sound WeaponBox() {
  Sound s = Noise(0.06, 471, Band::Pass, 1300.0, 900.0, 1.0, Hit(0.0005, 0.015));
  // The sparkle starts at 0.03 s, under the end of the 0.06 s pop, so the two are not heard as
  // separate sounds.
  s.Mix(Chime({79, 83, 86, 91}, 0.045, 0.3), 0.03, 0.45);
  return s;
}

// The classic two-step coin chime.
Sound TreasurePickUp() {
  Sound s(kFxRate, 0.45);
  // The notes are five semitones apart. The second starts at 0.075 s, before the 0.09 s first one
  // ends, so there is no gap between them.
  s.Mix(FilteredTone(0.09, Wave::Square, Fixed(NoteHz(83)), Fixed(5000.0), 0.7,
                     [](double t) { return Adsr(t, 0.002, 0.0, 1.0, 0.07, 0.015); }),
        0.0, 0.5);
  s.Mix(FilteredTone(0.38, Wave::Square, Fixed(NoteHz(88)), Fixed(5000.0), 0.7, Hit(0.002, 0.1)), 0.075, 0.5);
  return s;
}

// A cash register: the drawer's clatter and a bright bell.
Sound BuyWeapon() {
  Sound s = Tick(1500.0, 0.01, 481);
  s.Mix(Tick(1200.0, 0.012, 482), 0.035, 0.8);
  s.Mix(Struck(0.9, {{2093, 1.0}, {4186, 0.4}, {5410, 0.25}, {6980, 0.1}}, 0.2), 0.08, 0.8);
  Rng rng(483);
  for (int i = 0; i < 5; ++i) {
    const double hz = 3200.0 + 2500.0 * rng.Uniform();
    // With draws between 0 and 1, the jitter is at most half of the 0.04 s spacing, so the coins
    // never swap order. The pitch is drawn first, in its own statement, which fixes the order of
    // draws.
    s.Mix(Struck(0.1, {{hz, 1.0}, {hz * 1.5, 0.4}}, 0.02), 0.1 + 0.04 * i + 0.02 * rng.Uniform(), 0.25);
  }
  return s;
}

Sound HurtByExplode() {
  return Voice(0.4, {180.0, 115.0, 520.0, 920.0, 360.0, 720.0, 0.02, 0.16, 0.15, 0.0, 0.05}, 491);
}

Sound HurtByGun() {
  return Voice(0.32, {270.0, 190.0, 800.0, 1250.0, 380.0, 800.0, 0.01, 0.12, 0.1, 0.0, 0.03}, 501);
}

Sound DyingByExplode() {
  return Voice(0.95, {330.0, 105.0, 780.0, 1200.0, 480.0, 850.0, 0.02, 0.4, 0.12, 0.35, 0.04}, 511);
}

// A cartoon falling whistle that fades away.
Sound DyingByStick() {
  const double d = 1.0;
  // The last two envelope times split the length into 0.6 and 0.4, so the fade keeps its
  // proportion if d changes. The vibrato is 1.2 percent at 6 Hz.
  Sound w = Tone(d, Wave::Sine, [=](double t) { return Glide(t, 1500.0, 280.0, d) * (1.0 + 0.012 * std::sin(kTwoPi * 6.0 * t)); },
                 [=](double t) { return Adsr(t, 0.03, 0.0, 1.0, d * 0.6, d * 0.4); });
  Sound air = Noise(d, 521, Band::Pass, 3000.0, 800.0, 2.0, [=](double t) { return Adsr(t, 0.05, 0.0, 1.0, d * 0.6, d * 0.4); });
  return Layer({{w, 0.0, 1.0}, {air, 0.0, 0.15}});
}

Sound BrickHurt() {
  return Layer({{Noise(0.2, 531, Band::Low, 2600.0, 600.0, 0.8, Hit(0.0008, 0.025)), 0.0, 1.0},
                {Struck(0.2, {{262, 1.0}, {611, 0.6}, {1127, 0.4}, {1890, 0.2}}, 0.035), 0.0, 0.6},
                {Noise(0.03, 532, Band::High, 3000.0, 3000.0, 0.7, Hit(0.0005, 0.004)), 0.0, 0.4}});
}

// The brick crumbling: a crack, a heavy break and rubble trickling down.
Sound BrickBreak() {
  Sound s = Layer({{Thud(65.0, 0.06, 1400.0, 541), 0.0, 1.0},
                   {Noise(0.15, 542, Band::Low, 3500.0, 800.0, 0.8, Hit(0.001, 0.03)), 0.0, 0.8}});
  Rng rng(543);
  double at = 0.04;
  for (int i = 0; i < 10; ++i) {
    const double hz = 500.0 + 1500.0 * rng.Uniform();
    // Each piece of rubble gets its own seed, 544 to 553, so the noise never repeats. The gains
    // fall from 0.9 to 0.27.
    s.Mix(Noise(0.08, 544 + i, Band::Pass, hz, hz * 0.7, 1.5, Hit(0.001, 0.012)), at, 0.9 - 0.07 * i);
    // With draws between 0 and 1, the pieces follow each other by 30 to 70 ms, uneven enough not
    // to sound like a roll.
    at += 0.03 + 0.04 * rng.Uniform();
  }
  return s;
}

// One soft footstep (also the landing); exclusive for 23 frames, so far shorter than that.
Sound Walking() {
  return Layer({{Noise(0.12, 551, Band::Low, 1000.0, 300.0, 0.9, Hit(0.003, 0.022)), 0.0, 1.0},
                {Tone(0.12, Wave::Sine, Sweep(110.0, 70.0, 0.05), Hit(0.002, 0.02)), 0.0, 0.6}});
}

Sound Jump() {
  const double d = 0.38;
  // The climb from 200 to 640 Hz is timed at 0.18 s, less than half of the sound, with a 2 percent
  // wobble on top.
  return FilteredTone(d, Wave::Square, [=](double t) { return Glide(t, 200.0, 640.0, 0.18) * (1.0 + 0.02 * std::sin(kTwoPi * 12.0 * t)); },
                      Fixed(2400.0), 0.7, Hit(0.003, 0.08), 0.3);
}

Sound IncreaseLife() {
  Sound s = Chime({72, 76, 79, 84, 88}, 0.07, 0.45);
  s.Mix(Noise(0.7, 561, Band::High, 5000.0, 9000.0, 0.7, Swell(0.7, 0.3)), 0.0, 0.08);
  return s;
}

// A cheerful "ta-da": a quick climb to a held chord.
Sound SaveRescue() {
  Sound s = Chime({67, 72, 76}, 0.1, 0.3, Wave::Triangle);
  for (double n : {79.0, 84.0, 76.0}) {
    // All three notes start at 0.3 s to form the held chord. The factor 0.4 leaves room for their
    // sum: at full level, with the mix gain of 0.7, they add up to at most 0.84.
    s.Mix(Tone(0.8, Wave::Triangle, Fixed(NoteHz(n)), [](double t) { return 0.4 * Adsr(t, 0.01, 0.1, 0.7, 0.45, 0.3); }), 0.3,
          0.7);
  }
  return s;
}

Sound Roar() {
  Sound v = Voice(0.9, {100.0, 70.0, 620.0, 1050.0, 430.0, 780.0, 0.08, 0.35, 0.35, 0.0, 0.9}, 571);
  v.Mix(Noise(0.9, 572, Band::Low, 300.0, 150.0, 0.8, Swell(0.9, 0.3)), 0.0, 0.5);
  return v;
}

// A bouncy little tune for the dance.
Sound Dancing() {
  const double notes[] = {72, 76, 79, 76, 77, 81, 79, 84};
  // Eight notes at 0.12 s steps put the last one at 0.84 s; being 0.16 s long, it ends at 1.0 s,
  // inside this buffer.
  Sound s(kFxRate, 1.1);
  for (int i = 0; i < 8; ++i) {
    const double hz = NoteHz(notes[i]);
    s.Mix(FilteredTone(0.16, Wave::Square, Fixed(hz), Fixed(3000.0), 0.7, Hit(0.003, 0.05), 0.25), 0.12 * i, 0.45);
    // Bass notes fall on every second step and alternate: note 48 at steps 0 and 4, note 55 at
    // steps 2 and 6.
    if (i % 2 == 0) {
      s.Mix(Tone(0.14, Wave::Triangle, Fixed(NoteHz(i % 4 == 0 ? 48 : 55)), Hit(0.003, 0.06)), 0.12 * i, 0.6);
    }
  }
  return s;
}

Sound Angry() {
  Sound s = Voice(0.28, {135.0, 110.0, 520.0, 1300.0, 460.0, 1100.0, 0.02, 0.1, 0.3, 0.0, 0.6}, 581);
  // The second growl starts at 0.3 s, just after the 0.28 s first one, and is a little longer.
  s.Mix(Voice(0.34, {140.0, 100.0, 540.0, 1250.0, 430.0, 1000.0, 0.02, 0.14, 0.3, 0.0, 0.7}, 582), 0.3, 1.0);
  return s;
}

Sound SlidingBrickLands() {
  return Layer({{Thud(48.0, 0.08, 1200.0, 591), 0.0, 1.0},
                {Struck(0.35, {{180, 1.0}, {423, 0.5}, {790, 0.3}}, 0.06), 0.0, 0.5},
                {Noise(0.3, 592, Band::Low, 2000.0, 300.0, 0.8, Hit(0.002, 0.05)), 0.0, 0.4}});
}

// The menu button click: crisp and tiny.
Sound ButtonClick() {
  // Both layers start 1 ms in, so the attack does not sit on the very first sample, where the edge
  // fade begins.
  return Layer({{Struck(0.05, {{1900, 1.0}, {3700, 0.4}, {5600, 0.2}}, 0.006), 0.001, 1.0},
                {Noise(0.02, 601, Band::High, 2500.0, 2500.0, 0.7, Hit(0.0004, 0.003)), 0.001, 0.5}});
}

// Ties an output name to its recipe. The pointer takes no arguments, so parameterised builders
// such as Thud need a small wrapper function. The name is relative to the sound folder, and fadeMs
// goes to Finish.
struct Effect {
  const char* file;
  Sound (*make)();
  double fadeMs;
};

// A recipe is written only if it is listed here. File names must be unique, because a repeated one
// would be written twice to the same path.
const Effect kEffects[] = {
    {"brakmolen_playscreen_explode.wav", Explode, 3.0},
    {"brakmolen_playscreen_bullet_prickly_ball_explode.wav", PricklyBallExplode, 3.0},
    {"brakmolen_playscreen_switch_weapon_grenade.wav", SwitchGrenade, 2.0},
    {"brakmolen_playscreen_switch_weapon_stick.wav", SwitchStick, 2.0},
    {"brakmolen_playscreen_switch_weapon_to_cannon.wav", SwitchCannon, 3.0},
    {"brakmolen_playscreen_switch_weapon_to_gun.wav", SwitchGun, 2.0},
    {"brakmolen_playscreen_fire_weapon_grenade.wav", FireGrenade, 4.0},
    {"brakmolen_playscreen_switch_weapon_prickly_ball.wav", SwitchPricklyBall, 2.0},
    {"brakmolen_playscreen_switch_weapon_banana.wav", SwitchBanana, 3.0},
    {"brakmolen_playscreen_switch_weapon_hadouken.wav", SwitchHadouken, 4.0},
    {"brakmolen_playscreen_switch_weapon_blood_sucker.wav", SwitchBloodSucker, 4.0},
    {"brakmolen_playscreen_switch_weapon_food.wav", SwitchFood, 3.0},
    {"brakmolen_playscreen_fire_weapon_stick.wav", FireStick, 4.0},
    {"brakmolen_playscreen_fire_weapon_cannon.wav", FireCannon, 2.0},
    {"brakmolen_playscreen_fire_weapon_gun.wav", FireGun, 2.0},
    {"brakmolen_playscreen_fire_weapon_brick_creator.wav", FireBrickCreator, 3.0},
    {"brakmolen_playscreen_fire_weapon_exchange.wav", FireExchange, 4.0},
    {"brakmolen_playscreen_fire_weapon_hadouken.wav", FireHadouken, 4.0},
    {"brakmolen_playscreen_fire_weapon_shoryuken.wav", FireShoryuken, 3.0},
    {"brakmolen_playscreen_fire_weapon_blood_sucker.wav", FireBloodSucker, 4.0},
    {"brakmolen_playscreen_fire_weapon_food.wav", FireFood, 3.0},
    {"brakmolen_playscreen_bullet_grenade_collide_with_brick.wav", GrenadeOnBrick, 2.0},
    {"brakmolen_playscreen_bullet_prickly_ball_collide_with_brick.wav", PricklyBallOnBrick, 2.0},
    {"brakmolen_playscreen_bullet_nail_collide_with_brick.wav", NailOnBrick, 2.0},
    {"brakmolen_playscreen_bullet_gun_collide_with_character.wav", GunOnCharacter, 2.0},
    {"brakmolen_playscreen_bullet_treasure_collide_with_brick.wav", TreasureOnBrick, 2.0},
    {"brakmolen_playscreen_bullet_grenade_collide_with_character.wav", GrenadeOnCharacter, 2.0},
    {"brakmolen_playscreen_bullet_stick_collide_with_character.wav", StickOnCharacter, 2.0},
    {"brakmolen_playscreen_bullet_prickly_ball_collide_with_character.wav", PricklyBallOnCharacter, 2.0},
    {"brakmolen_playscreen_bullet_banana_collide_with_character.wav", BananaOnCharacter, 2.0},
    {"brakmolen_playscreen_bullet_worm_walk.wav", WormWalk, 4.0},
    {"brakmolen_playscreen_bullet_worm_explode.wav", WormExplode, 2.0},
    {"brakmolen_playscreen_weapon_box_explode.wav", WeaponBox, 2.0},
    {"brakmolen_playscreen_bullet_treasure_pick_up.wav", TreasurePickUp, 2.0},
    {"brakmolen_playscreen_buy_weapon.wav", BuyWeapon, 2.0},
    {"brakmolen_playscreen_hurt_by_explode.wav", HurtByExplode, 4.0},
    {"brakmolen_playscreen_hurt_by_gun.wav", HurtByGun, 4.0},
    {"brakmolen_playscreen_dying_by_explode.wav", DyingByExplode, 4.0},
    {"brakmolen_playscreen_dying_by_stick.wav", DyingByStick, 4.0},
    {"brakmolen_playscreen_brick_hurt.wav", BrickHurt, 2.0},
    {"brakmolen_playscreen_brick_break.wav", BrickBreak, 2.0},
    {"brakmolen_playscreen_walking.wav", Walking, 3.0},
    {"brakmolen_playscreen_jump.wav", Jump, 3.0},
    {"brakmolen_playscreen_increase_life.wav", IncreaseLife, 3.0},
    {"brakmolen_playscreen_save_rescue.wav", SaveRescue, 3.0},
    {"brakmolen_playscreen_roar.wav", Roar, 4.0},
    {"brakmolen_playscreen_dancing.wav", Dancing, 3.0},
    {"brakmolen_playscreen_angry.wav", Angry, 4.0},
    {"brakmolen_playscreen_sliding_brick_collide_with_brick.wav", SlidingBrickLands, 2.0},
    {"brakmolen_button_click.wav", ButtonClick, 1.5},
};

// Each sound is rendered, finished in place and then encoded; Finish has to come before EncodeWav,
// or the file would hold the raw levels.
bool GenerateSounds(const gen::Context& ctx) {
  bool ok = true;
  for (const Effect& e : kEffects) {
    Sound s = e.make();
    Finish(s, -3.0, e.fadeMs);
    // The write stands to the left of the && so that it still runs after an earlier failure. One
    // failed file makes the result false but does not stop the rest.
    ok = ctx.WriteFile(std::string("sound/") + e.file, EncodeWav(s)) && ok;
  }
  return ok;
}

}  // namespace

BRAKGEN_STEP("sound", GenerateSounds);
