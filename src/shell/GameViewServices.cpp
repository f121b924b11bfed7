/*
 * Gives the screens their pictures, fonts and sound by passing calls on to the resource manager
 * and the sound manager, which are looked up again at each call. Fonts are the exception: they are
 * built and deleted here. PrepareGameStart connects one such object, the random source and the
 * match's sound player, and has to run before a screen asks for services.
 */
#include "shell/GameViewServices.h"

#include "app/FileManager.h"
#include "app/GameResourceManager.h"
#include "app/Parameter.h"
#include "app/Random.h"
#include "app/SoundManager.h"
#include "engine/JRandom.h"
#include "engine/hgeFont.h"
#include "shell/LoadingSteps.h"
#include "world/GameSound.h"

JQuad* GameViewServices::GetQuad(const char* name) { return GameResourceManager::Instance()->GetQuad(name); }

JQuad* GameViewServices::CreateTempQuad(const char* file, const char* subfolder) {
  return GameResourceManager::Instance()->CreateTempQuad(file, subfolder);
}

void GameViewServices::ClearTempQuads(int limit) { GameResourceManager::Instance()->ClearTempQuads(limit); }

unsigned GameViewServices::TempQuadGeneration() { return GameResourceManager::Instance()->TempQuadGeneration(); }

// The caller owns the new font and gives it back through DeleteFont.
hgeFont* GameViewServices::CreateFont(const char* file, const char* folder) { return new hgeFont(file, folder); }

void GameViewServices::DeleteFont(hgeFont* font) { delete font; }

void GameViewServices::DrawText(hgeFont* font, float x, float y, int align, const char* text) {
  // A missing font or text draws nothing.
  if (font && text) font->Render(x, y, align, text);
}

void GameViewServices::PlayGameSound(int sound) { SoundManager::Instance()->PlayGameSound(sound); }

void GameViewServices::PlayMusic(int music, bool looping) { SoundManager::Instance()->PlayMusic(music, looping); }

void GameViewServices::ResumeMusic() { SoundManager::Instance()->ResumeMusic(); }

float GameViewServices::GetSoundVolumn() { return SoundManager::Instance()->GetSoundVolumn(); }

void GameViewServices::SetSoundVolumn(float volume) { SoundManager::Instance()->SetSoundVolumn(volume); }

float GameViewServices::GetMusicVolumn() { return SoundManager::Instance()->GetMusicVolumn(); }

void GameViewServices::SetMusicVolumn(float volume) { SoundManager::Instance()->SetMusicVolumn(volume); }

bool GameViewServices::IsSoundOn() { return SoundManager::Instance()->SoundOn(); }

void GameViewServices::SetSoundOn(bool on) { SoundManager::Instance()->SetSoundOn(on); }

bool GameViewServices::IsMusicOn() { return SoundManager::Instance()->MusicOn(); }

void GameViewServices::SetMusicOn(bool on) { SoundManager::Instance()->SetMusicOn(on); }

void GameViewServices::ReleaseGameResources() {
  // The picture cache is trimmed first, then LoadingSteps shuts the sound down and frees the match
  // animations and flags.
  GameResourceManager::Instance()->ClearTempQuads(32);
  LoadingSteps::Instance()->Destroy();
}

void PrepareGameStart() {
  Parameter::Instance();
  FileManager::CreateMissingFolders();
  JSetRandomSource([] { return Random::Instance()->Next(); });
  SetGameSoundPlayer([](int sound) { SoundManager::Instance()->PlayGameSound(sound); });
  // Static, because SetViewServices is handed its address and the object has to outlive this
  // function.
  static GameViewServices services;
  SetViewServices(&services);
}
