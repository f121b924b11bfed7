/*
 * Renders a whole Song to one mono Sound. RenderSong sizes its buffers, has Voice synthesise each
 * note into a scratch buffer, and adds that to a dry mix and, scaled by the instrument's send, to
 * a wet mix. Room then turns the wet mix into reverb once for the entire song, and the sum is
 * DC-filtered and either folded into a seamless loop or trimmed and faded. Within a note,
 * ControlAt supplies the slow envelopes and Voice the samples. One random generator serves all
 * notes in list order, so reordering them changes the noise of the later ones.
 */
#include "AudioMusic.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

constexpr int kR = kMusicRate;

// How long after its gate a voice still sounds, and its mix level and room send.
struct Voicing {
  double ring;   // seconds rendered after the gate ends
  // Scales the dry and the reverb share alike, together with the note's velocity.
  double level;
  // Further factor on the reverb share only: a bass note enters the mix at 0.34 but the room at
  // 0.34 * 0.05 = 0.017.
  double send;
};

// A ring has to outlast the release that ControlAt gives the same instrument, as with the lead's
// 0.12 against 0.09, or the voice is cut and relies on the short end fade in Voice. The bell does
// so: its release runs until 1.2 seconds after the gate, its ring lasts 0.9.
Voicing VoicingOf(Instrument inst) {
  switch (inst) {
    case Instrument::Lead: return {0.12, 0.20, 0.30};
    case Instrument::Bell: return {0.9, 0.16, 0.45};
    case Instrument::Pluck: return {0.3, 0.17, 0.35};
    case Instrument::Mallet: return {0.6, 0.24, 0.35};
    case Instrument::Bass: return {0.08, 0.34, 0.05};
    case Instrument::Pad: return {0.45, 0.07, 0.6};
    case Instrument::Brass: return {0.16, 0.16, 0.4};
    case Instrument::Kick: return {0.6, 0.55, 0.05};
    case Instrument::Snare: return {0.5, 0.30, 0.3};
    case Instrument::Hat: return {0.12, 0.08, 0.1};
    case Instrument::OpenHat: return {0.5, 0.07, 0.2};
    case Instrument::Crash: return {3.2, 0.08, 0.3};
    case Instrument::Timpani: return {1.8, 0.45, 0.3};
  }
  return {0.1, 0.1, 0.1};
}

// Sine of a phase in turns, from a table (the tunes need millions of them).
double TableSin(double phase) {
  constexpr int kSize = 4096;
  static const std::vector<float> table = [] {
    // The extra entry repeats the start of the cycle, so interpolating from index 4095 can read
    // the next entry without wrapping.
    std::vector<float> t(kSize + 1);
    for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    return t;
  }();
  // Taking the floor away also wraps negative phases, which the bell's modulation can produce:
  // -0.25 becomes 0.75, index 3072, where the sine is -1.
  const double x = (phase - std::floor(phase)) * kSize;
  const int i = static_cast<int>(x);
  const double f = x - i;
  return table[i] + (table[i + 1] - table[i]) * f;
}

// The slowly moving values of a voice, worked out once per block of samples: amplitude,
// frequency, filter cutoff and one extra level (FM depth, click or body share).
struct Control {
  double amp, freq, cutoff, aux;
};

// Depends only on its arguments, so Voice can evaluate it at any block edge. Where an Adsr with a
// tiny attack and full sustain multiplies a Decay, it acts as a gate: the note dies away naturally
// and is faded out sooner if released. The drums ignore the gate and run their course.
Control ControlAt(const Note& note, double hz, double gate, double t) {
  switch (note.inst) {
    case Instrument::Lead: {
      // Vibrato waits 0.18 seconds and is at full depth by 0.43. The 0.01 is in octaves, so the
      // pitch swings by 12 cents each way.
      const double vibAmt = t > 0.18 ? std::min(1.0, (t - 0.18) / 0.25) : 0.0;
      return {Adsr(t, 0.008, 0.12, 0.65, gate, 0.09), hz * std::pow(2.0, 0.01 * vibAmt * TableSin(5.2 * t)),
              1600.0 + 2600.0 * Decay(t, 0.005, 0.15), 0.0};
    }
    case Instrument::Bell:
      return {Decay(t, 0.002, 0.55) * Adsr(t, 0.0001, 0.0, 1.0, gate + 0.4, 0.8), hz, 0.0, 2.2 * std::exp(-t / 0.25)};
    case Instrument::Pluck:
      return {Decay(t, 0.002, 0.28) * Adsr(t, 0.0001, 0.0, 1.0, gate, 0.12), hz, 350.0 + 3200.0 * std::exp(-t / 0.07), 0.0};
    case Instrument::Mallet: {
      const double rel = Adsr(t, 0.0001, 0.0, 1.0, gate + 0.1, 0.3);
      return {Decay(t, 0.001, 0.32) * rel, hz, 0.0, 0.3 * Decay(t, 0.001, 0.05) * rel};
    }
    case Instrument::Bass:
      return {Adsr(t, 0.004, 0.1, 0.7, gate, 0.05), hz, 500.0 + 1400.0 * Decay(t, 0.003, 0.07), 0.0};
    case Instrument::Pad:
      return {Adsr(t, 0.12, 0.3, 0.75, gate, 0.35), hz, 1300.0, 0.0};
    case Instrument::Brass:
      return {Adsr(t, 0.025, 0.15, 0.8, gate, 0.12), hz * (1.0 + 0.002 * TableSin(5.0 * t) * std::min(1.0, t / 0.3)),
              600.0 + 3000.0 * Adsr(t, 0.05, 0.25, 0.55, gate, 0.12), 0.0};
    case Instrument::Kick:
      // The written pitch plays no part in a kick; it drops from 160 to 48 Hz in 90 ms.
      return {Decay(t, 0.001, 0.16), Glide(t, 160.0, 48.0, 0.09), 0.0, 0.3 * Decay(t, 0.0002, 0.002)};
    case Instrument::Snare:
      return {0.7 * Decay(t, 0.001, 0.1), 185.0, 1900.0, 0.5 * Decay(t, 0.001, 0.045)};
    case Instrument::Hat: return {Decay(t, 0.0005, 0.025), 0.0, 7500.0, 0.0};
    case Instrument::OpenHat: return {Decay(t, 0.0005, 0.1), 0.0, 7500.0, 0.0};
    case Instrument::Crash: return {Decay(t, 0.0005, 0.7), 0.0, 4500.0, 0.0};
    case Instrument::Timpani:
      return {Decay(t, 0.002, 0.45), hz * (1.0 + 0.03 * std::exp(-t / 0.05)), 900.0, 0.4 * Decay(t, 0.001, 0.06)};
  }
  return {0.0, hz, 1000.0, 0.0};
}

// Renders one note (t from 0, held for gate seconds) into out[0..n); stops early once it has
// died away.
void Voice(const Note& note, double gate, float* out, size_t n, Rng& rng) {
  // Controls are computed once per 16 samples. Amplitude and aux are interpolated across the
  // block, since steps in them would be audible, while frequency and cutoff hold their value from
  // its start.
  constexpr size_t kBlock = 16;
  constexpr size_t kTailFade = kR / 200;
  const double hz = NoteHz(note.pitch);
  const double dt = 1.0 / kR;
  // The second saw starts at another phase so that the detuned pair does not begin in step.
  Osc a(Wave::Saw), b(Wave::Saw, 0.37), sq(Wave::Square), tri(Wave::Triangle);
  Svf filter;
  double phase = 0.0, modPhase = 0.0;
  Control c0 = ControlAt(note, hz, gate, 0.0);
  for (size_t start = 0; start < n; start += kBlock) {
    const Control c1 = ControlAt(note, hz, gate, (start + kBlock) * dt);
    // The gate test keeps a note from ending during its attack, when the amplitude is also near
    // zero. Leaving early is silent because the caller has zeroed the buffer.
    if (start * dt > gate + 0.02 && c0.amp < 1e-4 && c1.amp < 1e-4 && std::fabs(c0.aux) < 1e-4) break;
    // A cutoff of 0 marks the instruments that use no filter: bell, mallet and kick.
    if (c0.cutoff > 0.0) {
      const double q = note.inst == Instrument::Snare || note.inst == Instrument::Hat || note.inst == Instrument::OpenHat ||
                               note.inst == Instrument::Crash || note.inst == Instrument::Pad || note.inst == Instrument::Timpani
                           ? 0.7
                           : 0.85;
      filter.Set(c0.cutoff, q, kR);
    }
    const size_t end = std::min(n, start + kBlock);
    const double f = c0.freq;
    for (size_t i = start; i < end; ++i) {
      const double u = static_cast<double>(i - start) / kBlock;
      const double amp = c0.amp + (c1.amp - c0.amp) * u;
      const double aux = c0.aux + (c1.aux - c0.aux) * u;
      double v = 0.0;
      switch (note.inst) {
        case Instrument::Lead: v = filter.Lp(0.6 * sq.Next(f, kR, 0.3) + 0.4 * a.Next(f, kR)) * amp; break;
        case Instrument::Bell:
          // The modulation depth is in radians and phase in turns, hence the division by kTwoPi.
          v = TableSin(phase + aux * TableSin(modPhase) / kTwoPi) * amp;
          // The modulator needs a phase of its own: 3.5 times the wrapped carrier phase would jump
          // by half a turn at each wrap. The mallet's factor of 4 makes whole turns and can share
          // phase.
          modPhase += 3.5 * f * dt;
          break;
        case Instrument::Pluck: v = filter.Lp(a.Next(f, kR)) * amp; break;
        case Instrument::Mallet: v = TableSin(phase) * amp + TableSin(4.0 * phase) * aux; break;
        case Instrument::Bass: v = filter.Lp(0.7 * tri.Next(f, kR) + 0.45 * sq.Next(f, kR, 0.5)) * amp; break;
        case Instrument::Pad:
        // Detuning by 0.3% each way makes the saws beat: at 440 Hz they lie 2.64 Hz apart.
        case Instrument::Brass: v = filter.Lp(a.Next(f * 1.003, kR) + b.Next(f * 0.997, kR)) * amp; break;
        case Instrument::Kick: v = TableSin(phase) * amp + rng.Bipolar() * aux; break;
        case Instrument::Snare: v = filter.Bp(rng.Bipolar()) * amp + TableSin(phase) * aux; break;
        case Instrument::Hat:
        case Instrument::OpenHat:
        case Instrument::Crash: v = filter.Hp(rng.Bipolar()) * amp; break;
        case Instrument::Timpani: v = TableSin(phase) * amp + filter.Lp(rng.Bipolar()) * aux; break;
      }
      phase += f * dt;
      if (phase >= 1.0) phase -= 1.0;
      if (modPhase >= 1.0) modPhase -= 1.0;
      // The last few milliseconds fade out, so a voice cut at its end never clicks.
      if (i + kTailFade > n) v *= static_cast<double>(n - i) / kTailFade;
      out[i] += static_cast<float>(v);
    }
    c0 = c1;
  }
}

// A small mono room: four damped combs into two all-passes.
void Room(std::vector<float>& io) {
  // Different delay lengths keep the combs' echoes from falling together. Each comb is read before
  // it is written, so the first reverb arrives 1116 samples after its input.
  const size_t combLen[4] = {1116, 1188, 1277, 1356};
  const size_t apLen[2] = {556, 441};
  std::vector<float> comb[4], ap[2];
  float damp[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) comb[k].assign(combLen[k], 0.0f);
  for (int k = 0; k < 2; ++k) ap[k].assign(apLen[k], 0.0f);
  size_t ci[4] = {0, 0, 0, 0}, ai[2] = {0, 0};
  // The damping filter passes a steady level unchanged, so feedback alone sets how fast the tail
  // dies and must stay below 1. Higher damping dulls the echoes more on each pass.
  const float feedback = 0.8f, damping = 0.3f;
  for (float& x : io) {
    const float in = x * 0.25f;
    float sum = 0.0f;
    for (int k = 0; k < 4; ++k) {
      float& cell = comb[k][ci[k]];
      const float y = cell;
      damp[k] = y * (1.0f - damping) + damp[k] * damping;
      cell = in + damp[k] * feedback;
      sum += y;
      if (++ci[k] == combLen[k]) ci[k] = 0;
    }
    for (int k = 0; k < 2; ++k) {
      float& cell = ap[k][ai[k]];
      const float y = cell;
      // The cell must take the incoming sum before the next line replaces it with this stage's
      // output, which feeds the following stage.
      cell = sum + y * 0.5f;
      sum = y - sum;
      if (++ai[k] == apLen[k]) ai[k] = 0;
    }
    x = sum;
  }
}

}  // namespace

Sound RenderSong(const Song& song) {
  const double beat = song.BeatSeconds();
  const size_t loopLen = static_cast<size_t>(std::llround(song.Seconds() * kR));
  size_t total = loopLen;
  for (const Note& n : song.notes) {
    const size_t end = static_cast<size_t>((n.beat + n.len) * beat * kR + VoicingOf(n.inst).ring * kR) + 1;
    // The buffer must hold the longest ringing voice, which may end well after the last bar line.
    total = std::max(total, end);
  }
  total += static_cast<size_t>(2.5 * kR);  // room for the reverb to die away

  std::vector<float> dry(total, 0.0f), wet(total, 0.0f), voice;
  Rng rng(0xB4A7u);
  for (const Note& n : song.notes) {
    const Voicing v = VoicingOf(n.inst);
    const size_t start = static_cast<size_t>(std::llround(n.beat * beat * kR));
    const double gate = n.len * beat;
    const size_t len = std::min(total - start, static_cast<size_t>((gate + v.ring) * kR));
    // Voice adds to its output, so the scratch buffer is cleared for every note.
    voice.assign(len, 0.0f);
    Voice(n, gate, voice.data(), len, rng);
    const float dryGain = static_cast<float>(v.level * n.vel);
    const float wetGain = static_cast<float>(v.level * n.vel * v.send);
    for (size_t i = 0; i < len; ++i) {
      dry[start + i] += voice[i] * dryGain;
      wet[start + i] += voice[i] * wetGain;
    }
  }
  Room(wet);
  const float room = static_cast<float>(song.reverb * 4.0);
  for (size_t i = 0; i < total; ++i) dry[i] += wet[i] * room;

  // DC blocker, forwards and back (no phase shift), before the fold so the loop stays periodic.
  OnePole dc;
  dc.Set(15.0, kR);
  for (float& x : dry) x = static_cast<float>(dc.Hp(x));
  OnePole back;
  back.Set(15.0, kR);
  for (size_t i = total; i-- > 0;) dry[i] = static_cast<float>(back.Hp(dry[i]));

  Sound out;
  out.rate = kR;
  if (song.loops) {
    // Whatever sounds past the last bar line belongs to the start of the next time round.
    out.s.assign(dry.begin(), dry.begin() + static_cast<std::ptrdiff_t>(loopLen));
    // The modulo lets a tail longer than the loop wrap more than once: with a loop of 1000
    // samples, index 2300 lands on 300.
    for (size_t i = loopLen; i < total; ++i) out.s[(i - loopLen) % loopLen] += dry[i];
    // Scaling follows the fold because the added tail can raise the peak. Finish is not used here,
    // as its edge fades would leave a dip at the loop point.
    Normalize(out, -3.0);
  } else {
    // Trim the silence after the last sound, then finish like an effect.
    size_t end = total;
    while (end > loopLen && std::fabs(dry[end - 1]) < 1e-4f) --end;
    out.s.assign(dry.begin(), dry.begin() + static_cast<std::ptrdiff_t>(end));
    Finish(out, -3.0, 8.0);
  }
  return out;
}

}  // namespace audio
