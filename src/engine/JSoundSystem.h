#pragma once
// The game's sound effects and its one tune. Up to 100 effects live in numbered slots; the tune
// is loaded whole into memory like an effect. One master volume applies to everything played.
// The sound library sits behind ISoundBackend (SDL_mixer in the game, a recorder in tests).
#include <cstddef>
#include <memory>

// What the sound system needs from a sound library.
class ISoundBackend {
 public:
  virtual ~ISoundBackend() {}
  // Starts the library; false when no audio device could be opened.
  virtual bool Open() = 0;
  // A sample decoded from a memory block (the backend keeps its own copy), or null when the
  // bytes are not a sound it can read.
  virtual void* Load(const void* bytes, size_t size) = 0;
  // Starts the sample on any free channel, once or looping; the channel, or -1 when none is free.
  virtual int Play(void* sample, bool looping) = 0;
  // Halts the channel, but only while it is still playing this sample: channel numbers are
  // reused, and another sound may have taken the channel since.
  virtual void Stop(int channel, void* sample) = 0;
  virtual void Free(void* sample) = 0;
  // The master volume for everything played from now on, on the game's 0..100 scale.
  virtual void SetMasterVolume(int volume) = 0;
  virtual void Close() = 0;
};

// The SDL_mixer backend: 44100 Hz stereo, 32 channels.
std::unique_ptr<ISoundBackend> CreateMixerBackend();

class JSoundSystem {
 public:
  static constexpr int kMaxSamples = 100;
  static constexpr int kDefaultVolume = 50;

  struct JSample {
    int id = -1;
    int channel = -1;  // the channel it was last played on
    void* sample = nullptr;  // null when the file could not be decoded
  };
  struct JMusic {
    int channel = -1;
    void* sample = nullptr;
  };

  // The singleton; the first call creates it and opens the sound library.
  static JSoundSystem* GetInstance();
  // Stops and frees everything, closes the library and deletes the singleton.
  static void Destroy();
  static bool HasInstance();
  // The backend that the next created singleton uses (tests); null restores SDL_mixer.
  static void SetNextBackend(std::unique_ptr<ISoundBackend> backend);

  // The slot of a newly loaded effect, or -1 when all slots are taken or the file cannot be
  // opened (the slot then stays taken by an entry that plays nothing).
  int LoadSample(const char* file, const char* folder);
  // Plays the effect of a slot once; a new instance each time. Bad ids and free slots are ignored.
  void PlaySample(int id);
  // Frees every slot; sounds still playing from them are cut.
  void FreeAllSamples();

  // Loads a tune, replacing (and freeing) the one loaded before.
  void LoadMusic(const char* file, const char* folder);
  void PlayMusic(bool looping);
  void FreeMusic();  // stops and frees the tune

  // Stops and frees everything and closes the library; the singleton is deleted right after.
  void DestroySoundSystem();

  // Setting the sfx volume applies it as the master volume at once; the music volume is kept
  // for the settings and sets the master volume to the sfx volume again.
  void SetSfxVolume(int volume);
  void SetMusicVolume(int volume);
  int GetSfxVolume() const { return mSfxVolume; }
  int GetMusicVolume() const { return mMusicVolume; }

  // False when the sound library could not be opened: loads still take slots, nothing plays.
  bool IsEnabled() const { return mEnabled; }
  const JSample* GetSample(int id) const;
  const JMusic* GetMusic() const { return mMusic; }

 private:
  explicit JSoundSystem(std::unique_ptr<ISoundBackend> backend);
  ~JSoundSystem();
  // Reads a whole file and decodes it; false when the file cannot be opened.
  bool LoadFile(const char* file, const char* folder, void** sample);

  JMusic* mMusic = nullptr;
  int mSfxVolume = kDefaultVolume;
  int mMusicVolume = kDefaultVolume;
  JSample* mSamples[kMaxSamples] = {};
  std::unique_ptr<ISoundBackend> mBackend;
  bool mEnabled = false;
  bool mClosed = false;
  static JSoundSystem* sInstance;
};
