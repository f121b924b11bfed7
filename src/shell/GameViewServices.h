#pragma once
// The screens' services in the game: atlas pictures and the temporary-picture cache from the
// game's resource manager, the fonts from their files, drawing through the renderer and sound
// through the sound manager.
#include "ui/RendererViewServices.h"

class GameViewServices : public RendererViewServices {
 public:
  JQuad* GetQuad(const char* name) override;
  JQuad* CreateTempQuad(const char* file, const char* subfolder) override;
  void ClearTempQuads(int limit) override;
  unsigned TempQuadGeneration() override;

  hgeFont* CreateFont(const char* file, const char* folder) override;
  void DeleteFont(hgeFont* font) override;
  void DrawText(hgeFont* font, float x, float y, int align, const char* text) override;

  void PlayGameSound(int sound) override;
  void PlayMusic(int music, bool looping) override;
  void ResumeMusic() override;
  float GetSoundVolumn() override;
  void SetSoundVolumn(float volume) override;
  float GetMusicVolumn() override;
  void SetMusicVolumn(float volume) override;
  bool IsSoundOn() override;
  void SetSoundOn(bool on) override;
  bool IsMusicOn() override;
  void SetMusicOn(bool on) override;
  // The menus end: the cache keeps room for 32, the sound system and the match's animations go.
  void ReleaseGameResources() override;
};

// Everything the game sets up before its window opens: the tuning values, the folders it
// writes into, the random source of the engine's effects and the screens' services.
void PrepareGameStart();
