/*
 * Plays numbered effects and background tunes through JSoundSystem, with switches and volumes kept
 * in the profile. The effect table is global and doubles as run-time state: LoadSounds fills in
 * the sample ids, PlayGameSound reads them, and UpdateExclusiveSounds times the locks of entries
 * that must not restart too soon. Effects stay silent until LoadSounds has run, and it has to run
 * again after ShutDownSoundSystem. For music, the tune loaded now and the tune last asked for are
 * remembered separately, so that switching music off and on can bring the wanted one back.
 */
#include "app/SoundManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Profile.h"
#include "engine/JSoundSystem.h"

namespace {

constexpr const char* kSoundFolder = "sound";
constexpr const char* kMusicFolder = "music";
constexpr float kDefaultVolume = 50.0f;

// An entry that may restart at any time. Its counter never leaves -1, so its duration is not used
// for a lock.
constexpr SoundDefine Sound(const char* file) { return {file, -1, 0, -1, -1}; }
// The frames are counted in calls of UpdateExclusiveSounds. With 13, playing sets the counter to
// 0, and the 13th update after that brings it to 13 and frees the entry.
constexpr SoundDefine Exclusive(const char* file, int frames) { return {file, -1, 1, -1, frames}; }
// Keeps the place of a number that has no sound. The null name makes LoadSounds leave the id at
// -1, which PlayGameSound skips.
constexpr SoundDefine kNone = {nullptr, -1, 0, -1, -1};

// A stored volume as a number 0 to 100. A value that does not read as a finite number (a
// damaged profile) is the default; others are held to the range.
float ReadVolume(const char* key) {
  std::string text;
  char fallback[32];
  // The default goes in as text because the volume is read as text, so a key without a value
  // passes through the same parsing below.
  std::snprintf(fallback, sizeof(fallback), "%f", static_cast<double>(kDefaultVolume));
  Profile::Instance()->GetProperty(key, text, fallback);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // An end pointer still at the start means no number was found. Text after a number is ignored,
  // so "75abc" reads as 75, while "nan" and "inf" parse but are refused here.
  if (end == text.c_str() || !std::isfinite(value)) return kDefaultVolume;
  if (value < 0.0) return 0.0f;
  if (value > 100.0) return 100.0f;
  return static_cast<float>(value);
}

// The volume handed to the sound system: the integer part, within 0 to 100.
int SystemVolume(float volume) {
  // Infinity and NaN give silence, not full volume. They must be caught before the cast below,
  // which is undefined for values an int cannot hold. The fraction is cut off, not rounded: 99.9
  // becomes 99 and 0.5 becomes 0.
  if (!std::isfinite(volume) || volume <= 0.0f) return 0;
  if (volume >= 100.0f) return 100;
  return static_cast<int>(volume);
}

// A switch without a stored value counts as on, and so does every number other than 0.
bool FlagIsOn(const char* key) {
  int value = 1;
  Profile::Instance()->GetProperty(key, value, 1);
  return value != 0;
}

}  // namespace

// The position in this list is the number passed to PlayGameSound, so an entry must not be
// inserted or removed in the middle; use kNone to silence one. The list must match kSoundCount:
// entries left out at the end would be zero-filled, with sample id 0 instead of -1. Several
// numbers share a file but keep their own lock: 56 and 58 both name the walking sound, and just 56
// is exclusive.
SoundDefine gSounds[kSoundCount] = {
    Sound("brakmolen_playscreen_explode.wav"),                                    // 0
    Sound("brakmolen_playscreen_bullet_prickly_ball_explode.wav"),                // 1
    Sound("brakmolen_playscreen_switch_weapon_grenade.wav"),                      // 2
    Sound("brakmolen_playscreen_switch_weapon_stick.wav"),                        // 3
    Sound("brakmolen_playscreen_switch_weapon_to_cannon.wav"),                    // 4
    Sound("brakmolen_playscreen_switch_weapon_to_gun.wav"),                       // 5
    Sound("brakmolen_playscreen_fire_weapon_grenade.wav"),                        // 6
    Sound("brakmolen_playscreen_switch_weapon_prickly_ball.wav"),                 // 7
    Sound("brakmolen_playscreen_switch_weapon_banana.wav"),                       // 8
    Sound("brakmolen_playscreen_switch_weapon_hadouken.wav"),                     // 9
    Sound("brakmolen_playscreen_switch_weapon_hadouken.wav"),                     // 10
    Sound("brakmolen_playscreen_switch_weapon_blood_sucker.wav"),                 // 11
    Sound("brakmolen_playscreen_switch_weapon_food.wav"),                         // 12
    Sound("brakmolen_playscreen_fire_weapon_grenade.wav"),                        // 13
    Sound("brakmolen_playscreen_fire_weapon_stick.wav"),                          // 14
    Sound("brakmolen_playscreen_fire_weapon_cannon.wav"),                         // 15
    Sound("brakmolen_playscreen_fire_weapon_gun.wav"),                            // 16
    Sound("brakmolen_playscreen_fire_weapon_brick_creator.wav"),                  // 17
    Sound("brakmolen_playscreen_fire_weapon_grenade.wav"),                        // 18
    Sound("brakmolen_playscreen_fire_weapon_grenade.wav"),                        // 19
    Sound("brakmolen_playscreen_fire_weapon_exchange.wav"),                       // 20
    Sound("brakmolen_playscreen_fire_weapon_hadouken.wav"),                       // 21
    Sound("brakmolen_playscreen_fire_weapon_shoryuken.wav"),                      // 22
    Sound("brakmolen_playscreen_fire_weapon_blood_sucker.wav"),                   // 23
    Sound("brakmolen_playscreen_fire_weapon_food.wav"),                           // 24
    Sound("brakmolen_playscreen_bullet_grenade_collide_with_brick.wav"),          // 25
    kNone,                                                                        // 26
    kNone,                                                                        // 27
    kNone,                                                                        // 28
    Sound("brakmolen_playscreen_bullet_prickly_ball_collide_with_brick.wav"),     // 29
    kNone,                                                                        // 30
    Sound("brakmolen_playscreen_bullet_nail_collide_with_brick.wav"),             // 31
    Sound("brakmolen_playscreen_bullet_gun_collide_with_character.wav"),          // 32
    Sound("brakmolen_playscreen_bullet_treasure_collide_with_brick.wav"),         // 33
    Exclusive("brakmolen_playscreen_bullet_grenade_collide_with_character.wav", 13),  // 34
    Sound("brakmolen_playscreen_bullet_stick_collide_with_character.wav"),        // 35
    kNone,                                                                        // 36
    Sound("brakmolen_playscreen_bullet_gun_collide_with_character.wav"),          // 37
    Sound("brakmolen_playscreen_bullet_prickly_ball_collide_with_character.wav"), // 38
    Sound("brakmolen_playscreen_bullet_banana_collide_with_character.wav"),       // 39
    Exclusive("brakmolen_playscreen_fire_weapon_grenade.wav", 13),                // 40
    Exclusive("brakmolen_playscreen_bullet_worm_walk.wav", 13),                   // 41
    Sound("brakmolen_playscreen_bullet_worm_explode.wav"),                        // 42
    Sound("brakmolen_playscreen_weapon_box_explode.wav"),                         // 43
    Sound("brakmolen_playscreen_bullet_treasure_pick_up.wav"),                    // 44
    Sound("brakmolen_playscreen_buy_weapon.wav"),                                 // 45
    Sound("brakmolen_playscreen_hurt_by_explode.wav"),                            // 46
    Sound("brakmolen_playscreen_hurt_by_gun.wav"),                                // 47
    Sound("brakmolen_playscreen_hurt_by_gun.wav"),                                // 48
    kNone,                                                                        // 49
    Sound("brakmolen_playscreen_dying_by_explode.wav"),                           // 50
    Sound("brakmolen_playscreen_dying_by_stick.wav"),                             // 51
    Sound("brakmolen_playscreen_dying_by_explode.wav"),                           // 52
    kNone,                                                                        // 53
    Sound("brakmolen_playscreen_brick_hurt.wav"),                                 // 54
    Sound("brakmolen_playscreen_brick_break.wav"),                                // 55
    Exclusive("brakmolen_playscreen_walking.wav", 23),                            // 56
    Sound("brakmolen_playscreen_jump.wav"),                                       // 57
    Sound("brakmolen_playscreen_walking.wav"),                                    // 58
    Sound("brakmolen_playscreen_increase_life.wav"),                              // 59
    Sound("brakmolen_playscreen_save_rescue.wav"),                                // 60
    Sound("brakmolen_playscreen_roar.wav"),                                       // 61
    Sound("brakmolen_playscreen_dancing.wav"),                                    // 62
    Sound("brakmolen_playscreen_angry.wav"),                                      // 63
    Sound("brakmolen_playscreen_sliding_brick_collide_with_brick.wav"),           // 64
    Sound("brakmolen_button_click.wav"),                                          // 65
};

// The position is the number passed to PlayMusic, 0 to 8. The null entry at 9 lies outside the
// range PlayMusic accepts.
MusicDefine gMusics[kMusicCount + 1] = {
    {"Brakmolen1 09-12 Complete.mp3"},
    {"Brakmolen2 09-18 Complete.mp3"},
    {"Brakmolen-Main 10-13 Complete.mp3"},
    {"Brakmolen Main 09-24 Complete.mp3"},
    {"Brakmolen-Menu 10-13 Complete.mp3"},
    {"win.mp3"},
    {"lose.mp3"},
    {"gumb.mp3"},
    {"Pellamor_01.mp3"},
    {nullptr},
};

// Belongs to the global table, not to the singleton, so it outlives DestroyInstance together with
// the sample ids it vouches for.
bool SoundManager::mSoundLoaded = false;
SoundManager* SoundManager::sInstance = nullptr;

SoundManager::SoundManager() {
  // These copies are what PlayGameSound and PlayMusic test. They follow later changes made through
  // the setters, not changes written straight to the profile.
  mSoundOn = FlagIsOn("SoundIsOn");
  mMusicOn = FlagIsOn("MusicIsOn");
}

SoundManager* SoundManager::Instance() {
  if (!sInstance) {
    sInstance = new SoundManager();
    // Reading and setting again pushes the stored volume into the sound system. It also writes the
    // cleaned value back to the profile: a stored 150 is read as 100 and stored as 100.
    sInstance->SetSoundVolumn(sInstance->GetSoundVolumn());
    sInstance->SetMusicVolumn(sInstance->GetMusicVolumn());
  }
  return sInstance;
}

void SoundManager::DestroyInstance() {
  delete sInstance;
  sInstance = nullptr;
}

void SoundManager::LoadSounds() {
  if (mSoundLoaded) return;
  JSoundSystem* system = JSoundSystem::GetInstance();
  for (SoundDefine& sound : gSounds) {
    // Loading writes an id for every entry, so a file named by several entries is requested once
    // for each of them.
    sound.mSampleId = sound.mFileName ? system->LoadSample(sound.mFileName, kSoundFolder) : -1;
    sound.mPlayCounter = -1;
  }
  // Set even if some files gave no usable id. Those are not tried again until MarkSoundsUnloaded
  // clears the flag.
  mSoundLoaded = true;
}

void SoundManager::MarkSoundsUnloaded() {
  for (SoundDefine& sound : gSounds) {
    sound.mSampleId = -1;
    sound.mPlayCounter = -1;
  }
  mSoundLoaded = false;
}

void SoundManager::ShutDownSoundSystem() {
  // Asking first avoids creating a sound system just to shut it down.
  if (JSoundSystem::HasInstance()) {
    JSoundSystem::GetInstance()->DestroySoundSystem();
    JSoundSystem::Destroy();
  }
  // Done even without a sound system, since ids from an earlier one would otherwise still pass the
  // test in PlayGameSound. The current tune number is kept in the singleton for ResumeMusic.
  MarkSoundsUnloaded();
}

void SoundManager::UpdateExclusiveSounds() {
  for (SoundDefine& sound : gSounds) {
    // Without this skip an idle exclusive entry would step from -1 to 0 and lock itself without
    // having played.
    if (sound.mPlayCounter == -1) continue;
    if (++sound.mPlayCounter >= sound.mDuration) sound.mPlayCounter = -1;
  }
}

void SoundManager::PlayGameSound(int sound) {
  if (!mSoundOn || sound < 0 || sound >= kSoundCount) return;
  SoundDefine& entry = gSounds[sound];
  // Tested before the lock is taken, so an entry that is not loaded does not become locked by a
  // sound nobody heard.
  if (entry.mSampleId < 0) return;
  if (entry.mExclusive) {
    if (entry.mPlayCounter != -1) return;
    // Starts the lock. It ends through UpdateExclusiveSounds or MarkSoundsUnloaded; if neither is
    // called, the entry plays once and then stays silent.
    entry.mPlayCounter = 0;
  }
  JSoundSystem::GetInstance()->PlaySample(entry.mSampleId);
}

void SoundManager::PlayMusic(int music, bool looping) {
  if (music < 0 || music >= kMusicCount) music = 0;
  // Remembered before the switch is tested, so that SetMusicOn can start a tune requested while
  // music was off.
  mWantedMusic = music;
  mWantedLooping = looping;
  if (!mMusicOn) return;
  // The running tune is not restarted, and it keeps the looping it was started with; a different
  // looping value is noted in mWantedLooping alone.
  if (music == mCurrentMusic) return;
  JSoundSystem* system = JSoundSystem::GetInstance();
  if (mCurrentMusic != -1) system->FreeMusic();
  mCurrentMusic = music;
  system->LoadMusic(gMusics[music].mFileName, kMusicFolder);
  system->PlayMusic(looping);
  // Applies the stored volume to the newly started tune. As a side effect the volume is written to
  // the profile again.
  SetMusicVolumn(GetMusicVolumn());
  mMusicLooping = looping;
}

void SoundManager::ResumeMusic() {
  if (mCurrentMusic == -1) return;
  const int music = mCurrentMusic;
  // Makes PlayMusic treat the tune as new. Otherwise it would return at once because the number is
  // already current, and it would also try to free music from before the restart.
  mCurrentMusic = -1;
  PlayMusic(music, mMusicLooping);
}

void SoundManager::SetSoundOn(bool on) {
  Profile::Instance()->SetProperty("SoundIsOn", on ? 1 : 0);
  // Affects later calls of PlayGameSound; effects already playing are not stopped here.
  mSoundOn = on;
}

// Reads the profile afresh, unlike SoundOn, which returns the copy held by this object.
bool SoundManager::SoundIsOn() { return FlagIsOn("SoundIsOn"); }

void SoundManager::SetMusicOn(bool on) {
  Profile::Instance()->SetProperty("MusicIsOn", on ? 1 : 0);
  if (on == mMusicOn) return;
  // Must change before PlayMusic is called, which returns early while the switch is off.
  mMusicOn = on;
  if (on) {
    if (mWantedMusic != -1) PlayMusic(mWantedMusic, mWantedLooping);
  } else if (mCurrentMusic != -1) {
    JSoundSystem::GetInstance()->FreeMusic();
    // Clearing the number keeps the rule that a current tune exists only while music is on, and
    // lets the same tune start again later. The wanted tune is left as it was.
    mCurrentMusic = -1;
  }
}

float SoundManager::GetSoundVolumn() { return ReadVolume("SoundVolumn"); }

float SoundManager::GetMusicVolumn() { return ReadVolume("MusicVolumn"); }

// The profile gets the volume as given, and just the sound system gets the limited whole number:
// 49.7 is stored with its fraction but played at 49. ReadVolume applies the range on the next
// read.
void SoundManager::SetSoundVolumn(float volume) {
  Profile::Instance()->SetPropertyFloat("SoundVolumn", volume);
  JSoundSystem::GetInstance()->SetSfxVolume(SystemVolume(volume));
}

void SoundManager::SetMusicVolumn(float volume) {
  Profile::Instance()->SetPropertyFloat("MusicVolumn", volume);
  JSoundSystem::GetInstance()->SetMusicVolume(SystemVolume(volume));
}
