// The game's nine tunes: seven loops composed from a chord plan and a melody made of repeating
// motifs (match tunes, the menu tune and the two more-games tunes, each with its own key, tempo
// and band), a victory fanfare and a short falling phrase for a lost match. Encoded as MP3.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AudioMusic.h"
#include "Gen.h"

namespace {

using namespace audio;
using I = Instrument;

// Builds each tune as a Song, a flat list of notes with start beat, length, pitch, level and
// instrument, then renders it, encodes it and writes it under music/. For the loops, Composer
// walks the letters of a Plan's form, makes one melody per letter, copies it to each place the
// letter occurs and adds accompaniment bar by bar. The melody code draws from one seeded random
// stream, so the order of its calls is part of the tune, while the accompaniment follows from the
// plan alone. The fanfare and the falling phrase are written out note by note instead. Tunes()
// fixes the order by which a part index picks its tune.
constexpr int kMp3Kbps = 128;
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

enum class Drums { Pop, Bouncy, Driving, Gentle, Halftime, Waltz };
enum class Bass { Drive, Bounce, Octave, Walk, Waltz };
enum class Comp { Stabs, Arp, Pad, PadArp, Waltz };

// Tunes() fills this by position, so moving or inserting a field means changing each plan there
// too.
struct Plan {
  int tonic;          // pitch class of the key, 0 = C
  double bpm;
  // With 3, use the Waltz bass and comp: the other bass styles place notes past the third beat,
  // which would spill into the next bar.
  int beatsPerBar;    // 4 or 3
  std::string form;   // sections in order; each letter's chords are in `sections`
  // Chord quality comes from the major scale: 0, 3 and 4 give major triads, 1, 2 and 5 minor ones.
  std::map<char, std::vector<int>> sections;  // chord scale degree (0 = I) per bar
  I lead;
  I comp;
  Comp compStyle;
  Drums drums;
  Bass bass;
  double reverb;
  uint64_t seed;
};

// A scale degree (any octave) to a note number above a base note of the key.
double Degree(int base, int deg) {
  // Rounds the octave down for negative degrees, where plain division would round towards zero and
  // leave a negative table index. Degree -1 gives octave -1 and step 6, so base + 11 - 12, one
  // semitone under the base.
  const int oct = deg >= 0 ? deg / 7 : -((-deg + 6) / 7);
  const int d = deg - oct * 7;
  return base + kMajor[d] + 12 * oct;
}

bool IsChordTone(int deg, int chord) {
  // Folds the distance from the chord root into 0..6, so octaves don't matter; 0, 2 and 4 are
  // root, third and fifth. For chord 4, degree 1 gives -3, folded to 4: the fifth.
  const int rel = ((deg - chord) % 7 + 7) % 7;
  return rel == 0 || rel == 2 || rel == 4;
}

struct Hit {
  int slot;  // eighth notes from the start of the bar
  int len;   // eighths
};
using Rhythm = std::vector<Hit>;

// Hits are in time order, don't overlap and stay within eight eighths. Gaps are rests, as in the
// pattern that starts on slot 1 and leaves the downbeat empty.
const std::vector<Rhythm> kRhythms4 = {
    {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
    {{0, 3}, {3, 1}, {4, 4}},
    {{0, 2}, {2, 2}, {4, 2}, {6, 1}, {7, 1}},
    {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}},
    {{0, 2}, {3, 1}, {4, 3}},
    {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}},
};
// Closes a phrase: the last hit is the long one, and MakeMelody picks its pitch by the phrase-end
// rule.
const Rhythm kEnd4 = {{0, 2}, {2, 6}};
const std::vector<Rhythm> kRhythms3 = {
    {{0, 2}, {2, 2}, {4, 2}},
    {{0, 3}, {3, 1}, {4, 2}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 2}},
    {{0, 4}, {4, 1}, {5, 1}},
};
const Rhythm kEnd3 = {{0, 6}};

class Composer {
 public:
  explicit Composer(const Plan& plan) : mPlan(plan), mRng(plan.seed) {
    // Keys from 6 up drop an octave, which keeps the melody base between 54 and 65. G (7) gives 55
    // and F (5) gives 65.
    mMelodyBase = 60 + plan.tonic - (plan.tonic >= 6 ? 12 : 0);
  }

  Song Compose() {
    Song song;
    song.bpm = mPlan.bpm;
    song.beatsPerBar = mPlan.beatsPerBar;
    song.reverb = mPlan.reverb;
    song.loops = true;
    int bar = 0;
    for (char letter : mPlan.form) {
      const std::vector<int>& chords = mPlan.sections.at(letter);
      // Made at the letter's first appearance and reused, so each return of a section has the same
      // melody. Changing an early section's chords can shift the random draws, and with them the
      // melodies of later letters.
      if (!mMelodies.count(letter)) mMelodies[letter] = MakeMelody(chords, letter);
      for (const Note& n : mMelodies[letter]) song.notes.push_back(Shift(n, bar));
      for (size_t i = 0; i < chords.size(); ++i) {
        const int b = bar + static_cast<int>(i);
        const bool sectionStart = i == 0;
        // The last bar wraps to its own section's first chord, whichever letter follows. Only the
        // Walk bass reads this value.
        const int next = i + 1 < chords.size() ? chords[i + 1] : chords[0];
        Accompany(song, b, chords[i], next, sectionStart, i + 1 == chords.size());
      }
      bar += static_cast<int>(chords.size());
    }
    // Counts repeats as well: form AAB with eight chords per section gives 24 bars.
    song.bars = bar;
    return song;
  }

 private:
  Note Shift(Note n, int bar) const {
    // The note is a by-value copy, so the stored melody keeps counting from its section's start
    // and can be placed again.
    n.beat += bar * mPlan.beatsPerBar;
    return n;
  }

  // One melody for a section: motifs that repeat, strong beats on chord tones, steps between,
  // the first half ending open and the second coming home to the tonic.
  std::vector<Note> MakeMelody(const std::vector<int>& chords, char letter) {
    const bool waltz = mPlan.beatsPerBar == 3;
    const std::vector<Rhythm>& pool = waltz ? kRhythms3 : kRhythms4;
    // All three rhythms are drawn even when a short section never reaches r3; dropping a draw
    // would change every pitch chosen after it.
    const Rhythm r1 = pool[mRng.Below(static_cast<int>(pool.size()))];
    const Rhythm r2 = pool[mRng.Below(static_cast<int>(pool.size()))];
    const Rhythm r3 = pool[mRng.Below(static_cast<int>(pool.size()))];
    const int lift = letter == 'B' ? 2 : 0;
    // Limits are scale degrees above the melody base. Section B sits two degrees higher, at 4 to
    // 13 with a start on 6, against 2 to 11 and 4 for other letters.
    const int lo = 2 + lift, hi = 11 + lift;
    int deg = 4 + lift;
    std::vector<Note> out;
    const size_t n = chords.size();
    for (size_t bar = 0; bar < n; ++bar) {
      const bool phraseEnd = (bar % 4 == 3) || bar + 1 == n;
      // Over eight bars this gives r1, r2, r1, end, r1, r2, r3, end: the second phrase starts like
      // the first and varies only in its third bar.
      const Rhythm& r = phraseEnd ? (waltz ? kEnd3 : kEnd4) : (bar % 4 == 0 ? r1 : bar % 4 == 1 ? r2 : (bar / 4) % 2 ? r3 : r1);
      const int chord = chords[bar];
      for (size_t h = 0; h < r.size(); ++h) {
        const Hit& hit = r[h];
        // Strong means beats 1 and 3 in 4/4, and beat 1 alone in a waltz.
        const bool strong = waltz ? hit.slot == 0 : hit.slot % 4 == 0;
        const bool last = phraseEnd && h + 1 == r.size();
        if (last) {
          // Home to the tonic at the end of the section, otherwise rest on a chord tone.
          const bool home = bar + 1 == n;
          // Both ranges hold just one tonic, degree 7, and it is always within the search
          // distance, so a section ends an octave above the melody base wherever the line was.
          deg = Nearest(deg, [&](int d) { return home ? ((d % 7) + 7) % 7 == 0 : IsChordTone(d, chord); }, lo, hi);
        } else if (strong) {
          const int a = Nearest(deg, [&](int d) { return IsChordTone(d, chord); }, lo, hi);
          // About a third of the time the line tries to leap a third from the nearest chord tone,
          // then snaps to the chord again. The range can pull it back to the same note.
          deg = (mRng.Uniform() < 0.35) ? Nearest(a + (mRng.Below(2) ? 2 : -2), [&](int d) { return IsChordTone(d, chord); }, lo, hi) : a;
        } else {
          const double u = mRng.Uniform();
          // Weak notes move by one degree 70% of the time, by two 20%, and otherwise repeat.
          int step = u < 0.7 ? 1 : u < 0.9 ? 2 : 0;
          if (mRng.Below(2)) step = -step;
          // Turning back at the edge always lands inside, because the range is far wider than the
          // largest step.
          if (deg + step < lo || deg + step > hi) step = -step;
          deg += step;
        }
        const double len = hit.len * 0.5;
        // Inner notes sound for 85% of their slot so that repeated pitches stay separate; the
        // phrase's last note is held in full.
        out.push_back({bar * mPlan.beatsPerBar + hit.slot * 0.5, last ? len : len * 0.85, Degree(mMelodyBase, deg),
                       strong ? 0.95 : 0.8, mPlan.lead});
      }
    }
    return out;
  }

  // Searches outward from a degree, up to seven away, for one in range that passes the test. A
  // coin toss at each distance breaks ties: from 3 over chord 0, degrees 2 and 4 are equally near.
  // Each distance tried uses one random draw, even distance 0. If nothing fits, the start comes
  // back unchanged, whether or not it is in range.
  template <class Pred>
  int Nearest(int from, Pred ok, int lo, int hi) {
    for (int d = 0; d < 8; ++d) {
      const bool upFirst = mRng.Below(2) != 0;
      const int c1 = upFirst ? from + d : from - d;
      const int c2 = upFirst ? from - d : from + d;
      if (c1 >= lo && c1 <= hi && ok(c1)) return c1;
      if (c2 >= lo && c2 <= hi && ok(c2)) return c2;
    }
    return from;
  }

  // Bass, chords and drums for one bar.
  void Accompany(Song& song, int bar, int chord, int nextChord, bool sectionStart, bool sectionEnd) {
    const double b0 = bar * mPlan.beatsPerBar;
    const int bassBase = mMelodyBase - 24;
    const double root = Degree(bassBase, chord);
    const double fifth = Degree(bassBase, chord + 4);
    auto bass = [&](double beat, double len, double pitch, double vel = 0.9) {
      song.notes.push_back({b0 + beat, len, pitch, vel, I::Bass});
    };
    switch (mPlan.bass) {
      case Bass::Drive:
        // Steady eighths on the root, with the last one on the fifth to lead into the next bar.
        for (int e = 0; e < 8; ++e) bass(e * 0.5, 0.4, e == 7 ? fifth : root, e % 2 ? 0.75 : 0.9);
        break;
      case Bass::Bounce:
        bass(0, 0.9, root);
        bass(1.5, 0.4, root, 0.7);
        bass(2, 0.9, fifth);
        bass(3.5, 0.4, Degree(bassBase, chord + 7), 0.7);
        break;
      case Bass::Octave:
        for (int e = 0; e < 8; ++e) bass(e * 0.5, 0.4, e % 2 ? root + 12 : root, e % 2 ? 0.7 : 0.9);
        break;
      case Bass::Walk:
        bass(0, 0.9, root);
        bass(1, 0.9, Degree(bassBase, chord + 2), 0.8);
        bass(2, 0.9, fifth);
        // Approaches the next root by a semitone, from the side the walk comes from. In F, chord 0
        // has its fifth at 48 and the next root for chord 2 is 45, so this plays 46, falling on to
        // 45.
        bass(3, 0.9, Degree(bassBase, nextChord) + (Degree(bassBase, nextChord) > fifth ? -1 : 1), 0.8);
        break;
      case Bass::Waltz:
        bass(0, 1.6, root);
        bass(2, 0.9, fifth, 0.6);
        break;
    }

    // Chord notes voiced around the middle of the keyboard.
    const int chordBase = mMelodyBase - 12;
    // Each triad tone above chordBase + 9 drops an octave, so voices stay within -2 to +9 of the
    // base and chord changes move little. Chord 4 has offsets 7, 11 and 14, which become 7, -1 and
    // 2. The order stays root, third, fifth rather than rising pitch, and the arpeggio relies on
    // tones[0] being the root.
    std::vector<double> tones;
    for (int k = 0; k < 3; ++k) {
      double p = Degree(chordBase, chord + 2 * k);
      while (p > chordBase + 9) p -= 12;
      tones.push_back(p);
    }
    auto chordAt = [&](double beat, double len, double vel, I inst) {
      for (double p : tones) song.notes.push_back({b0 + beat, len, p, vel, inst});
    };
    const int eighths = mPlan.beatsPerBar * 2;
    switch (mPlan.compStyle) {
      case Comp::Stabs:
        // Odd eighths only, so the chords fall between the beats.
        for (int e = 1; e < eighths; e += 2) chordAt(e * 0.5, 0.3, 0.7, mPlan.comp);
        break;
      case Comp::Arp:
      case Comp::PadArp: {
        // Index 3 stands for the root an octave up, as there are just three tones. A waltz bar
        // stops after six entries. Everything is raised a further octave to clear the pad.
        const int order[8] = {0, 1, 2, 3, 2, 1, 0, 1};
        for (int e = 0; e < eighths; ++e) {
          const int k = order[e % 8];
          const double p = k == 3 ? tones[0] + 12 : tones[k];
          song.notes.push_back({b0 + e * 0.5, 0.45, p + 12, e % 2 ? 0.55 : 0.7, mPlan.comp});
        }
        if (mPlan.compStyle == Comp::PadArp) chordAt(0, mPlan.beatsPerBar, 0.8, I::Pad);
        break;
      }
      case Comp::Pad:
        chordAt(0, mPlan.beatsPerBar, 0.9, I::Pad);
        break;
      case Comp::Waltz:
        chordAt(1, 0.6, 0.6, mPlan.comp);
        chordAt(2, 0.6, 0.55, mPlan.comp);
        chordAt(0, 3, 0.5, I::Pad);
        break;
    }

    // Drums on an eighth grid; the last bar of a section ends with a snare fill.
    auto drum = [&](double beat, I inst, double vel) { song.notes.push_back({b0 + beat, 0.1, 0, vel, inst}); };
    if (sectionStart && mPlan.drums != Drums::Gentle && mPlan.drums != Drums::Waltz) drum(0, I::Crash, 0.8);
    // The fill replaces the normal pattern in the last beat with four snare hits a quarter beat
    // apart, at 3, 3.25, 3.5 and 3.75.
    const bool fill = sectionEnd && mPlan.drums != Drums::Waltz;
    for (int e = 0; e < eighths; ++e) {
      const double at = e * 0.5;
      if (fill && e >= 6) {
        drum(at, I::Snare, 0.7);
        drum(at + 0.25, I::Snare, 0.55);
        continue;
      }
      // Here e counts eighths, so 0, 2, 4 and 6 are the four beats and odd values fall between
      // them. Most 4/4 styles put the snare on 2 and 6; Halftime has a single one on 4, which
      // makes the bar feel twice as slow.
      switch (mPlan.drums) {
        case Drums::Pop:
          if (e == 0 || e == 4 || e == 5) drum(at, I::Kick, e == 5 ? 0.7 : 1.0);
          if (e == 2 || e == 6) drum(at, I::Snare, 0.9);
          drum(at, I::Hat, e % 2 ? 1.0 : 0.6);
          break;
        case Drums::Bouncy:
          if (e == 0 || e == 3 || e == 4) drum(at, I::Kick, 0.9);
          if (e == 2 || e == 6) drum(at, I::Snare, 0.85);
          if (e % 2) drum(at, e == 7 ? I::OpenHat : I::Hat, 1.0);
          break;
        case Drums::Driving:
          if (e % 2 == 0) drum(at, I::Kick, 1.0);
          if (e == 2 || e == 6) drum(at, I::Snare, 1.0);
          drum(at, I::Hat, e % 2 ? 1.0 : 0.5);
          // Adds a quiet hat between the eighths, giving a sixteenth pulse.
          drum(at + 0.25, I::Hat, 0.4);
          break;
        case Drums::Gentle:
          if (e == 0 || e == 4) drum(at, I::Kick, 0.7);
          if (e == 6) drum(at, I::Snare, 0.45);
          drum(at, I::Hat, e % 2 ? 0.7 : 0.4);
          break;
        case Drums::Halftime:
          if (e == 0 || e == 5) drum(at, I::Kick, 0.9);
          if (e == 4) drum(at, I::Snare, 0.9);
          drum(at, I::Hat, e % 2 ? 0.9 : 0.6);
          break;
        case Drums::Waltz:
          if (e == 0) drum(at, I::Kick, 0.75);
          if (e == 2 || e == 4) drum(at, I::Hat, 0.8);
          if (e % 2) drum(at, I::Hat, 0.35);
          break;
      }
    }
  }

  // A reference, not a copy: the plan must outlive the composer. In Tunes() the temporary plan
  // lasts until Compose() returns, because both are in one expression.
  const Plan& mPlan;
  Rng mRng;
  int mMelodyBase;
  std::map<char, std::vector<Note>> mMelodies;
};

// The victory fanfare in C: a triplet call, a rising answer and a held chord over drums.
Song Fanfare() {
  Song s;
  s.bpm = 116;
  s.loops = false;
  s.bars = 3;
  s.reverb = 0.3;
  // Rows are start beat, length and note number. Starts a third of a beat apart make the triplets,
  // and everything leads to the held top note on beat 6.
  const double call[][3] = {{0, 0.3, 67},     {1.0 / 3, 0.3, 67}, {2.0 / 3, 0.3, 67}, {1, 1.0, 72},
                            {2, 0.45, 67},    {2.5, 0.45, 72},    {3, 1.0, 76},       {4, 0.3, 74},
                            {4.333, 0.3, 76}, {4.667, 0.3, 77},   {5, 0.9, 79},       {6, 3.5, 84}};
  for (const auto& n : call) s.notes.push_back({n[0], n[1], n[2], 1.0, I::Brass});
  for (double p : {60.0, 64.0, 67.0}) s.notes.push_back({6, 3.5, p, 0.8, I::Brass});
  for (double p : {48.0, 55.0, 60.0, 64.0}) s.notes.push_back({6, 3.5, p, 0.9, I::Pad});
  s.notes.push_back({6, 3.5, 36, 0.9, I::Bass});
  for (double b : {0.0, 1.0, 3.0, 5.0}) s.notes.push_back({b, 0.5, 43, 0.7, I::Timpani});
  // A roll of eight strokes swelling from 0.35 to about 0.61 before the full hit on beat 6. The
  // step of 0.125 is exact in binary, so no ninth stroke slips in at the end.
  for (double b = 5.0; b < 6.0; b += 0.125) s.notes.push_back({b, 0.1, 43, 0.35 + 0.3 * (b - 5.0), I::Timpani});
  s.notes.push_back({6, 1, 36, 1.0, I::Timpani});
  s.notes.push_back({6, 1, 0, 1.0, I::Crash});
  s.notes.push_back({6, 1, 0, 1.0, I::Kick});
  return s;
}

// The lost match: four slow steps falling by semitones, the last one sagging away.
Song Falling() {
  Song s;
  s.bpm = 84;
  s.loops = false;
  s.bars = 2;
  s.reverb = 0.35;
  const double steps[][3] = {{0, 0.8, 67}, {1, 0.8, 66}, {2, 0.8, 65}, {3, 2.6, 64}};
  for (const auto& n : steps) s.notes.push_back({n[0], n[1], n[2], 0.9, I::Brass});
  // Doubles the phrase an octave lower, at under half the level.
  for (const auto& n : steps) s.notes.push_back({n[0], n[1], n[2] - 12, 0.4, I::Mallet});
  for (double p : {48.0, 55.0, 63.0}) s.notes.push_back({3, 2.6, p, 0.7, I::Pad});
  s.notes.push_back({3, 2.6, 36, 0.8, I::Bass});
  s.notes.push_back({3, 1, 36, 0.6, I::Timpani});
  return s;
}

struct Tune {
  const char* file;
  Song song;
};

// A tune's position is its part index. The whole list is composed on every call, and fixed seeds
// make repeated calls agree.
std::vector<Tune> Tunes() {
  std::vector<Tune> t;
  // Match tune 1: G major, bright and busy.
  t.push_back({"Brakmolen1 09-12 Complete.mp3",
               Composer({7, 132, 4, "AAB",
                         {{'A', {0, 4, 5, 3, 0, 4, 3, 4}}, {'B', {5, 3, 0, 4, 5, 3, 1, 4}}},
                         I::Lead, I::Pluck, Comp::Stabs, Drums::Pop, Bass::Drive, 0.22, 0x1001})
                   .Compose()});
  // Match tune 2: D major, bouncy mallets over bell arpeggios.
  t.push_back({"Brakmolen2 09-18 Complete.mp3",
               Composer({2, 120, 4, "AABAC",
                         {{'A', {0, 5, 3, 4}}, {'B', {3, 0, 3, 4}}, {'C', {1, 4, 0, 4}}},
                         I::Mallet, I::Bell, Comp::Arp, Drums::Bouncy, Bass::Bounce, 0.25, 0x2002})
                   .Compose()});
  // Match tune 3: B-flat major, fast and driving.
  t.push_back({"Brakmolen-Main 10-13 Complete.mp3",
               Composer({10, 144, 4, "AABBAC",
                         {{'A', {0, 0, 3, 4}}, {'B', {5, 3, 0, 4}}, {'C', {3, 4, 2, 4}}},
                         I::Brass, I::Pluck, Comp::Arp, Drums::Driving, Bass::Octave, 0.2, 0x3003})
                   .Compose()});
  // Match tune 4: F major, relaxed half-time groove.
  t.push_back({"Brakmolen Main 09-24 Complete.mp3",
               Composer({5, 112, 4, "ABAB",
                         {{'A', {0, 2, 3, 4}}, {'B', {5, 4, 3, 4}}},
                         I::Lead, I::Bell, Comp::PadArp, Drums::Halftime, Bass::Walk, 0.28, 0x4004})
                   .Compose()});
  // The menu tune: C major, friendly and light.
  t.push_back({"Brakmolen-Menu 10-13 Complete.mp3",
               Composer({0, 104, 4, "AABA",
                         {{'A', {0, 5, 1, 4}}, {'B', {3, 0, 1, 4}}},
                         I::Mallet, I::Pad, Comp::Pad, Drums::Gentle, Bass::Bounce, 0.3, 0x5005})
                   .Compose()});
  t.push_back({"win.mp3", Fanfare()});
  t.push_back({"lose.mp3", Falling()});
  // Gumbletwirl: E-flat major, playful.
  t.push_back({"gumb.mp3",
               Composer({3, 126, 4, "ABAC",
                         {{'A', {0, 3, 4, 0}}, {'B', {5, 1, 4, 4}}, {'C', {3, 4, 0, 0}}},
                         I::Pluck, I::Mallet, Comp::Stabs, Drums::Bouncy, Bass::Bounce, 0.25, 0x7007})
                   .Compose()});
  // Pellamor: A major, a gentle waltz.
  t.push_back({"Pellamor_01.mp3",
               Composer({9, 96, 3, "AABA",
                         {{'A', {0, 3, 4, 0}}, {'B', {5, 1, 4, 4}}},
                         I::Bell, I::Pluck, Comp::Waltz, Drums::Waltz, Bass::Waltz, 0.35, 0x8008})
                   .Compose()});
  return t;
}

// Each tune is a part of the step of its own.
int TuneCount() { return static_cast<int>(Tunes().size()); }

bool GenerateTune(const gen::Context& ctx, int index) {
  // The index must be below TuneCount(). Only the chosen tune goes through rendering and encoding.
  const Tune tune = Tunes()[static_cast<size_t>(index)];
  const std::string mp3 = EncodeMp3(RenderSong(tune.song), kMp3Kbps);
  // An empty encoding result counts as failure and leaves the file unwritten.
  return !mp3.empty() && ctx.WriteFile(std::string("music/") + tune.file, mp3);
}

}  // namespace

BRAKGEN_STEP_PARTS("music", TuneCount, GenerateTune);
