/*
 * Generates and shapes mono float signals and encodes them as 16-bit WAV or MP3 bytes. Samples
 * stay floats and may exceed full scale while sounds are mixed; only ToPcm, called by both
 * encoders, limits them. Filter coefficients are set here, while the inline per-sample methods in
 * the header carry the state, so a filter needs its Set before it can pass a signal. Finish
 * removes DC, fades and then calls Normalize, so it belongs after all mixing and before encoding.
 */
#include "Audio.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace audio {

// A state of zero would stay zero for good, which is why the constructor replaces a zero seed. The
// result is the upper half of the 64-bit product.
uint32_t Rng::Next() {
  mState ^= mState >> 12;
  mState ^= mState << 25;
  mState ^= mState >> 27;
  return static_cast<uint32_t>((mState * 0x2545F4914F6CDD1Dull) >> 32);
}

double Rng::Uniform() { return Next() * (1.0 / 4294967296.0); }

Sound::Sound(int sampleRate, double seconds) : rate(sampleRate) {
  s.assign(static_cast<size_t>(seconds * sampleRate + 0.5), 0.0f);
}

void Sound::Mix(const Sound& other, double atSeconds, double gain) {
  size_t start = At(atSeconds);
  // Growth comes before the data pointers are taken, since resize may move the samples. Mixing 100
  // samples in at index 50 of a 120-sample sound makes it 150 long.
  if (s.size() < start + other.s.size()) s.resize(start + other.s.size(), 0.0f);
  float* dst = s.data() + start;
  const float* src = other.s.data();
  const float g = static_cast<float>(gain);
  for (size_t i = 0, n = other.s.size(); i < n; ++i) dst[i] += src[i] * g;
}

namespace {

// Full scale is 32767 on both sides, so -1.0 becomes -32767 and -32768 is reached only by
// overshoot; 1.5 gives 49151 and is cut to 32767.
int16_t ToPcm(float v) {
  double x = std::round(static_cast<double>(v) * 32767.0);
  if (x > 32767.0) x = 32767.0;
  if (x < -32768.0) x = -32768.0;
  return static_cast<int16_t>(x);
}

void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace


void Svf::Set(double cutoff, double q, int rate) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
  // 0.45 of it, 19845 Hz at 44100. Only coefficients change here; the running state is kept, so a
  // sweep can call this mid-sound.
  cutoff = std::min(std::max(cutoff, 10.0), rate * 0.45);
  mG = std::tan(kPi * cutoff / rate);
  mK = 1.0 / std::max(q, 0.05);
  mA1 = 1.0 / (1.0 + mG * (mG + mK));
  mA2 = mG * mA1;
  mA3 = mG * mA2;
}


void OnePole::Set(double cutoff, int rate) { mA = 1.0 - std::exp(-kTwoPi * cutoff / rate); }


double Adsr(double t, double attack, double decay, double sustain, double gateLen, double release) {
  if (t < 0.0) return 0.0;
  // Level while the gate is open. A zero attack or decay skips its branch, so neither divides by
  // zero.
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) return 1.0 + (sustain - 1.0) * (u / decay);
    return sustain;
  };
  if (t < gateLen) return held(t);
  // The release starts from the level actually reached: with attack 0.1 and a gate of 0.05 that is
  // 0.5, not the sustain level. Halfway through the release a quarter of it is left.
  const double atRelease = held(gateLen);
  const double r = (t - gateLen) / release;
  return r >= 1.0 ? 0.0 : atRelease * (1.0 - r) * (1.0 - r);
}

double Decay(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

double Glide(double t, double a, double b, double time) {
  if (t <= 0.0) return a;
  if (t >= time) return b;
  // Equal times give equal ratios, so a and b must be nonzero and share a sign. From 160 to 48 the
  // halfway value is about 87.6, not 104.
  return a * std::pow(b / a, t / time);
}

double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double PeakDb(const Sound& sound) {
  float peak = 0.0f;
  for (float v : sound.s) peak = std::max(peak, std::fabs(v));
  return peak > 0.0f ? 20.0 * std::log10(peak) : -200.0;
}

void Normalize(Sound& sound, double peakDb) {
  float peak = 0.0f;
  for (float v : sound.s) peak = std::max(peak, std::fabs(v));
  if (peak <= 0.0f) return;
  const float g = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
  for (float& v : sound.s) v *= g;
}

void Finish(Sound& sound, double peakDb, double fadeMs) {
  // A 12 Hz DC blocker, run forwards then backwards so the result has no phase shift.
  OnePole dc;
  dc.Set(12.0, sound.rate);
  for (float& v : sound.s) v = static_cast<float>(dc.Hp(v));
  OnePole back;
  back.Set(12.0, sound.rate);
  for (size_t i = sound.s.size(); i-- > 0;) sound.s[i] = static_cast<float>(back.Hp(sound.s[i]));
  // Fade first, then scale, so the peak is that of the finished sound.
  const size_t n = sound.s.size();
  // Capped at half the sound so that the two fades never overlap; 4 ms at 44100 is 176 samples.
  const size_t fade = std::min(n / 2, static_cast<size_t>(fadeMs * 0.001 * sound.rate));
  for (size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * (i + 0.5) / fade));
    sound.s[i] *= g;
    sound.s[n - 1 - i] *= g;
  }
  Normalize(sound, peakDb);
}

std::string EncodeWav(const Sound& sound) {
  const uint32_t dataBytes = static_cast<uint32_t>(sound.s.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of fmt chunk, 8 of data
  // header, then the samples.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);                                     // fmt chunk size
  PutLe(out, 1, 2);                                      // PCM
  PutLe(out, 1, 2);                                      // mono
  PutLe(out, static_cast<uint32_t>(sound.rate), 4);      // samples per second
  PutLe(out, static_cast<uint32_t>(sound.rate * 2), 4);  // bytes per second
  PutLe(out, 2, 2);                                      // block align
  PutLe(out, 16, 2);                                     // bits per sample
  out += "data";
  PutLe(out, dataBytes, 4);
  for (float v : sound.s) PutLe(out, static_cast<uint16_t>(ToPcm(v)), 2);
  return out;
}

namespace {

// LAME fills tables shared by every encoder the first time one is set up; that is done once,
// before tunes are encoded on several threads at once.
void PrepareLame() {
  static std::once_flag prepared;
  std::call_once(prepared, [] {
    lame_global_flags* lame = lame_init();
    if (!lame) return;
    lame_init_params(lame);
    lame_close(lame);
  });
}

}  // namespace

std::string EncodeMp3(const Sound& sound, int kbps) {
  PrepareLame();
  lame_global_flags* lame = lame_init();
  if (!lame) return {};
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, sound.rate);
  lame_set_out_samplerate(lame, sound.rate);
  lame_set_mode(lame, MONO);
  lame_set_VBR(lame, vbr_off);
  lame_set_brate(lame, kbps);
  lame_set_quality(lame, 5);
  // Reserves the first frame for the tag, so it has to be set before lame_init_params.
  lame_set_bWriteVbrTag(lame, 1);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return {};
  }
  std::vector<short> pcm(sound.s.size());
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = ToPcm(sound.s[i]);

  std::string out;
  std::vector<unsigned char> buf(16384 + 2 * 8192);
  bool ok = true;
  const size_t chunk = 8192;
  for (size_t pos = 0; pos < pcm.size() && ok; pos += chunk) {
    const int n = static_cast<int>(std::min(chunk, pcm.size() - pos));
    const int got = lame_encode_buffer(lame, pcm.data() + pos, nullptr, n, buf.data(), static_cast<int>(buf.size()));
    if (got < 0) ok = false;
    else out.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(got));
  }
  if (ok) {
    // LAME holds samples back between calls; the flush emits them, and the tag can only be filled
    // in afterwards.
    const int got = lame_encode_flush(lame, buf.data(), static_cast<int>(buf.size()));
    if (got < 0) ok = false;
    else out.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(got));
  }
  if (ok) {
    // The first frame of the stream was a placeholder for the tag; now that the stream is
    // complete it gets the real one (lengths, encoder delay and padding).
    const size_t tagSize = lame_get_lametag_frame(lame, buf.data(), buf.size());
    if (tagSize == 0 || tagSize > out.size()) ok = false;
    else std::copy(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
  }
  lame_close(lame);
  if (!ok) {
    std::fprintf(stderr, "brakgen: MP3 encoding failed\n");
    return {};
  }
  return out;
}

}  // namespace audio
