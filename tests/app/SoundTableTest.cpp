// The sound table and the tunes: what plays, when, and with which switches and volumes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Profile.h"
#include "app/SoundManager.h"
#include "engine/JFileSystem.h"
#include "shell/GameApp.h"
#include "support/Scratch.h"
#include "SoundRecorder.h"

using soundtest::Matching;

namespace {

constexpr int kClick = 65;
constexpr int kWalking = 56;  // exclusive for 23 frames
constexpr int kJump = 57;

// A scratch folder with the click, walking and jump sounds and two tunes; the recorder is the
// sound library and the profile has sound and music on at volume 50.
class SoundTable : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch.Write("sound/brakmolen_button_click.wav", "click");
    scratch.Write("sound/brakmolen_playscreen_walking.wav", "walking");
    scratch.Write("sound/brakmolen_playscreen_jump.wav", "jump");
    scratch.Write(std::string("music/") + gMusics[0].mFileName, "tune0");
    scratch.Write(std::string("music/") + gMusics[4].mFileName, "tune4");
    SetProfile("1", "1", "50.000000", "50.000000");
    Restart();
  }
  void TearDown() override {
    SoundManager::ShutDownSoundSystem();
    SoundManager::DestroyInstance();
    JSoundSystem::SetNextBackend(nullptr);
    JFileSystem::Destroy();
  }
  static void SetProfile(const char* soundOn, const char* musicOn, const char* soundVolume, const char* musicVolume) {
    Profile* profile = Profile::Instance();
    profile->SetProperty("SoundIsOn", soundOn);
    profile->SetProperty("MusicIsOn", musicOn);
    profile->SetProperty("SoundVolumn", soundVolume);
    profile->SetProperty("MusicVolumn", musicVolume);
  }
  // A new sound manager over a new sound system with the table loaded.
  SoundManager* Restart() {
    SoundManager::ShutDownSoundSystem();
    SoundManager::DestroyInstance();
    log.clear();
    soundtest::UseRecorder(&log);
    SoundManager* sounds = SoundManager::Instance();
    SoundManager::LoadSounds();
    return sounds;
  }
  std::vector<std::string> Plays() const { return Matching(log, "play "); }

  testsupport::ScratchDir scratch;
  std::vector<std::string> log;
};

}  // namespace

TEST(SoundTableShape, SixtySixSoundsNineTunesAndTheExclusiveLocks) {
  std::set<int> none, exclusive;
  for (int i = 0; i < kSoundCount; ++i) {
    if (!gSounds[i].mFileName) none.insert(i);
    if (gSounds[i].mExclusive) exclusive.insert(i);
    if (!gSounds[i].mExclusive) {
      EXPECT_EQ(gSounds[i].mDuration, -1) << i;
    }
  }
  EXPECT_EQ(none, (std::set<int>{26, 27, 28, 30, 36, 49, 53}));
  EXPECT_EQ(exclusive, (std::set<int>{34, 40, 41, 56}));
  EXPECT_EQ(gSounds[34].mDuration, 13);
  EXPECT_EQ(gSounds[40].mDuration, 13);
  EXPECT_EQ(gSounds[41].mDuration, 13);
  EXPECT_EQ(gSounds[56].mDuration, 23);
  EXPECT_STREQ(gSounds[0].mFileName, "brakmolen_playscreen_explode.wav");
  EXPECT_STREQ(gSounds[65].mFileName, "brakmolen_button_click.wav");
  EXPECT_STREQ(gSounds[10].mFileName, gSounds[9].mFileName);
  EXPECT_STREQ(gMusics[3].mFileName, "Brakmolen Main 09-24 Complete.mp3");
  EXPECT_STREQ(gMusics[8].mFileName, "Pellamor_01.mp3");
  EXPECT_EQ(gMusics[kMusicCount].mFileName, nullptr);
}

TEST_F(SoundTable, LoadingGivesSlotsOnlyToFilesThatExist) {
  EXPECT_TRUE(SoundManager::mSoundLoaded);
  EXPECT_GE(gSounds[kClick].mSampleId, 0);
  EXPECT_GE(gSounds[kWalking].mSampleId, 0);
  EXPECT_EQ(gSounds[0].mSampleId, -1);   // its file is missing
  EXPECT_EQ(gSounds[26].mSampleId, -1);  // no file at all
  // Loaded once: asking again loads nothing more.
  const size_t loads = Matching(log, "load ").size();
  EXPECT_EQ(loads, 4u);  // click, walking for 56 and for 58, jump
  SoundManager::LoadSounds();
  EXPECT_EQ(Matching(log, "load ").size(), loads);

  SoundManager::Instance()->PlayGameSound(0);   // missing file: silent
  SoundManager::Instance()->PlayGameSound(26);  // no file: silent
  SoundManager::Instance()->PlayGameSound(-1);
  SoundManager::Instance()->PlayGameSound(kSoundCount);
  EXPECT_TRUE(Plays().empty());
  SoundManager::Instance()->PlayGameSound(kClick);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play click"}));
}

TEST_F(SoundTable, SwitchOffSilencesEffectsButNotTheTune) {
  SoundManager* sounds = SoundManager::Instance();
  sounds->SetSoundOn(false);
  std::string stored;
  Profile::Instance()->GetProperty("SoundIsOn", stored, "");
  EXPECT_EQ(stored, "0");
  EXPECT_FALSE(sounds->SoundIsOn());
  sounds->PlayGameSound(kClick);
  sounds->PlayGameSound(kWalking);
  EXPECT_TRUE(Plays().empty());
  sounds->PlayMusic(4, true);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play tune4 loop"}));

  sounds->SetSoundOn(true);
  sounds->PlayGameSound(kClick);
  EXPECT_EQ(Plays().back(), "play click");
}

TEST_F(SoundTable, MusicSwitchStopsTheTuneAndPlaysTheLastOneAskedForWhenOnAgain) {
  SoundManager* sounds = SoundManager::Instance();
  sounds->PlayMusic(4, true);
  sounds->SetMusicOn(false);
  std::string stored;
  Profile::Instance()->GetProperty("MusicIsOn", stored, "");
  EXPECT_EQ(stored, "0");
  EXPECT_EQ(Matching(log, "free ").back(), "free tune4");
  EXPECT_EQ(sounds->CurrentMusic(), -1);
  log.clear();
  sounds->PlayMusic(0, false);  // asked for while off: kept for later, not played
  EXPECT_TRUE(Plays().empty());
  sounds->SetMusicOn(true);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play tune0"}));
  EXPECT_EQ(sounds->CurrentMusic(), 0);
  sounds->SetMusicOn(true);  // on again: the tune is not restarted
  EXPECT_EQ(Plays().size(), 1u);
  sounds->PlayGameSound(kClick);  // the effects have their own switch
  EXPECT_EQ(Plays().back(), "play click");
}

TEST_F(SoundTable, SwitchesAreReadFromTheProfileAtCreation) {
  SetProfile("0", "0", "50.000000", "50.000000");
  SoundManager* sounds = Restart();
  EXPECT_FALSE(sounds->SoundOn());
  EXPECT_FALSE(sounds->MusicOn());
  sounds->PlayGameSound(kClick);
  sounds->PlayMusic(4, true);
  EXPECT_TRUE(Plays().empty());
  EXPECT_EQ(sounds->CurrentMusic(), -1);
}

TEST_F(SoundTable, ExclusiveSoundPlaysOncePerLockWhileOthersOverlap) {
  SoundManager* sounds = SoundManager::Instance();
  // Walking asked for on every frame of a match for 60 frames: frames 0, 23 and 46.
  int walks = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const size_t before = Plays().size();
    sounds->PlayGameSound(kWalking);
    if (Plays().size() > before) {
      EXPECT_EQ(frame % 23, 0) << frame;
      ++walks;
    }
    SoundManager::UpdateExclusiveSounds();
  }
  EXPECT_EQ(walks, 3);

  // Outside a match the lock never runs out (reloading the table, as the loading does, frees it).
  log.clear();
  JSoundSystem::GetInstance()->FreeAllSamples();
  SoundManager::MarkSoundsUnloaded();
  SoundManager::LoadSounds();
  sounds->PlayGameSound(kWalking);
  sounds->PlayGameSound(kWalking);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play walking"}));

  // Ordinary sounds start again however often they are asked for.
  log.clear();
  for (int i = 0; i < 3; ++i) sounds->PlayGameSound(kJump);
  EXPECT_EQ(Plays().size(), 3u);
}

TEST_F(SoundTable, TuneChangesOnlyWhenAnotherIsAskedFor) {
  SoundManager* sounds = SoundManager::Instance();
  sounds->PlayMusic(12, true);  // outside the table: tune 0
  EXPECT_EQ(sounds->CurrentMusic(), 0);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play tune0 loop"}));
  EXPECT_TRUE(sounds->MusicLooping());

  sounds->PlayMusic(0, false);  // already current: not restarted, looping kept
  EXPECT_EQ(Plays().size(), 1u);
  EXPECT_TRUE(sounds->MusicLooping());

  sounds->PlayMusic(-3, false);  // also tune 0
  EXPECT_EQ(Plays().size(), 1u);

  sounds->PlayMusic(4, false);
  EXPECT_EQ(Matching(log, "free ").back(), "free tune0");
  EXPECT_EQ(Plays().back(), "play tune4");
  EXPECT_FALSE(sounds->MusicLooping());

  // A tune whose file is missing becomes current and plays nothing.
  sounds->PlayMusic(5, true);
  EXPECT_EQ(sounds->CurrentMusic(), 5);
  EXPECT_EQ(Plays().back(), "play tune4");
}

TEST_F(SoundTable, PauseAndResumeReloadTheTableAndRestartTheTune) {
  SoundManager* sounds = SoundManager::Instance();
  sounds->PlayMusic(4, true);
  sounds->SetSoundVolumn(30.0f);
  {
    GameApp app;  // never created: only its pause and resume are used
    app.Pause();
    EXPECT_FALSE(JSoundSystem::HasInstance());
    EXPECT_FALSE(SoundManager::mSoundLoaded);
    EXPECT_EQ(gSounds[kClick].mSampleId, -1);
    log.clear();
    soundtest::UseRecorder(&log);
    app.Resume();
    EXPECT_TRUE(SoundManager::mSoundLoaded);
    EXPECT_GE(gSounds[kClick].mSampleId, 0);
    EXPECT_EQ(JSoundSystem::GetInstance()->GetSfxVolume(), 30);  // not the new system's default
  }
  log.clear();
  soundtest::UseRecorder(&log);
  SoundManager::LoadSounds();
  sounds->ResumeMusic();
  EXPECT_EQ(Plays(), (std::vector<std::string>{"play tune4 loop"}));
  EXPECT_EQ(sounds->CurrentMusic(), 4);
}

TEST_F(SoundTable, VolumesAreStoredAsTextAndHandedOnAsWholeNumbers) {
  SoundManager* sounds = SoundManager::Instance();
  sounds->SetSoundVolumn(73.6f);
  std::string stored;
  Profile::Instance()->GetProperty("SoundVolumn", stored, "");
  EXPECT_EQ(stored, "73.599998");
  EXPECT_EQ(JSoundSystem::GetInstance()->GetSfxVolume(), 73);
  EXPECT_EQ(Matching(log, "volume ").back(), "volume 73");
  EXPECT_FLOAT_EQ(sounds->GetSoundVolumn(), 73.6f);

  // The music volume is kept, but the master volume stays that of the effects.
  sounds->SetMusicVolumn(20.0f);
  EXPECT_EQ(JSoundSystem::GetInstance()->GetMusicVolume(), 20);
  EXPECT_EQ(Matching(log, "volume ").back(), "volume 73");
}

TEST_F(SoundTable, DamagedStoredVolumesFallBackOrAreHeldToTheRange) {
  struct Case {
    const char* text;
    float volume;
  } cases[] = {{"nan", 50.0f}, {"inf", 50.0f}, {"", 50.0f}, {"loud", 50.0f}, {"250", 100.0f}, {"-4", 0.0f},
               {"33.5", 33.5f}};
  for (const Case& c : cases) {
    SetProfile("1", "1", c.text, c.text);
    SoundManager* sounds = Restart();
    EXPECT_FLOAT_EQ(sounds->GetSoundVolumn(), c.volume) << c.text;
    EXPECT_FLOAT_EQ(sounds->GetMusicVolumn(), c.volume) << c.text;
    EXPECT_EQ(JSoundSystem::GetInstance()->GetSfxVolume(), static_cast<int>(c.volume)) << c.text;
  }
}
