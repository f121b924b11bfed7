#pragma once
// A tiny sequencer for the game's tunes: notes on a beat grid played by a handful of synthesised
// instruments, mixed with a small room reverb. A looping song is rendered a little past its end
// and the tail is folded back onto its start, so the loop joins without a gap.
#include <vector>

#include "Audio.h"

namespace audio {

constexpr int kMusicRate = 44100;

enum class Instrument { Lead, Bell, Pluck, Mallet, Bass, Pad, Brass, Kick, Snare, Hat, OpenHat, Crash, Timpani };

struct Note {
  double beat;  // start, in beats from the start of the song
  double len;   // held length in beats
  double pitch; // note number (ignored by the drums)
  double vel;   // 0..1
  Instrument inst;
};

struct Song {
  double bpm = 120.0;
  int beatsPerBar = 4;
  int bars = 16;
  bool loops = true;
  double reverb = 0.25;  // share of the room in the mix
  std::vector<Note> notes;

  double BeatSeconds() const { return 60.0 / bpm; }
  double Seconds() const { return bars * beatsPerBar * BeatSeconds(); }
};

// Renders the song at kMusicRate: a loop is exactly its bars long with its tail folded to the
// start; a one-shot runs on until its last note and the room have died away. Peak at -3 dBFS.
Sound RenderSong(const Song& song);

}  // namespace audio
