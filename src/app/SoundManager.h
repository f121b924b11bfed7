#pragma once
// Sound effects and background tunes by number. The effects of the sound table are loaded into
// the sound system once; the tune is loaded when it is asked for. The switches and volumes live
// in the profile, which this class reads and writes (it never saves the profile itself).
#include <cstdint>

// One entry of the sound table.
struct SoundDefine {
  const char* mFileName;  // in folder "sound"; null for an entry that never plays
  int32_t mSampleId;      // the sound system's slot, -1 when not loaded
  uint8_t mExclusive;     // cannot restart before its duration has passed
  int32_t mPlayCounter;   // frames since an exclusive entry started, -1 when idle
  int32_t mDuration;      // frames an exclusive entry stays locked, -1 for the others
};

// One tune of the music table.
struct MusicDefine {
  const char* mFileName;  // in folder "music"
};

constexpr int kSoundCount = 66;
constexpr int kMusicCount = 9;
extern SoundDefine gSounds[kSoundCount];
// The nine tunes and an empty entry after them.
extern MusicDefine gMusics[kMusicCount + 1];

class SoundManager {
 public:
  // Created on first use with the profile's switches and volumes (creating the sound system).
  static SoundManager* Instance();
  // Deletes the singleton; the next Instance reads the profile again (tests).
  static void DestroyInstance();

  // Loads every entry with a file into the sound system, unless the table is loaded already.
  static void LoadSounds();
  // Forgets the loaded samples (the sound system has freed them or is gone), so that the next
  // LoadSounds loads them anew. Exclusive locks are released too.
  static void MarkSoundsUnloaded();
  // Shuts the sound system down (deleting it) and marks the table unloaded.
  static void ShutDownSoundSystem();
  // One frame of a match: every exclusive entry that plays counts on and is free again once it
  // reaches its duration.
  static void UpdateExclusiveSounds();
  static bool mSoundLoaded;

  // Plays an entry of the sound table when sound is on; unknown numbers are ignored.
  void PlayGameSound(int sound);
  // Makes a tune current and plays it, when music is on; a number outside the table plays tune
  // 0, the tune already current is left alone.
  void PlayMusic(int music, bool looping);
  // Plays the current tune again from its start with its looping (after the sound system was
  // shut down and started again).
  void ResumeMusic();

  void SetSoundOn(bool on);
  bool SoundIsOn();
  // Stores "MusicIsOn" in the profile (not saved). Off stops the tune; on plays the tune last
  // asked for, also when it was asked for while the music was off.
  void SetMusicOn(bool on);
  bool SoundOn() const { return mSoundOn; }
  bool MusicOn() const { return mMusicOn; }
  int CurrentMusic() const { return mCurrentMusic; }
  bool MusicLooping() const { return mMusicLooping; }

  // Volumes 0 to 100, kept in the profile as "%f" text.
  float GetSoundVolumn();
  float GetMusicVolumn();
  void SetSoundVolumn(float volume);
  void SetMusicVolumn(float volume);

 private:
  SoundManager();

  int mCurrentMusic = -1;
  int mWantedMusic = -1;  // the tune last asked for, played or not
  bool mWantedLooping = false;
  bool mSoundOn = true;
  bool mMusicOn = true;
  bool mMusicLooping = false;
  static SoundManager* sInstance;
};
