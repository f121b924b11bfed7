#pragma once
// Screens' services that draw through the renderer. On their own they know no pictures, fonts
// or sounds, so a screen draws only its fills and the quads it is given; the game's services
// (GameViewServices) add those.
#include "ui/ViewServices.h"

class RendererViewServices : public ViewServices {
 public:
  JQuad* GetQuad(const char*) override { return nullptr; }
  JQuad* CreateTempQuad(const char*, const char*) override { return nullptr; }
  void ClearTempQuads(int) override { ++mTempGeneration; }
  unsigned TempQuadGeneration() override { return mTempGeneration; }
  hgeFont* CreateFont(const char*, const char*) override { return nullptr; }
  void DeleteFont(hgeFont*) override {}
  void DrawText(hgeFont*, float, float, int, const char*) override {}
  void PlayGameSound(int) override {}
  void PlayMusic(int, bool) override {}

  void Enable2D() override;
  void Flush() override;
  void DrawQuad(JQuad* quad, float x, float y) override;
  void DrawQuadCentred(JQuad* quad, float x, float y) override;
  void FillRect(int x, int y, int width, int height, float r, float g, float b, float a) override;
  void SetAdditiveBlend(bool additive) override;
  void SetFilterLinear(bool linear) override;
  float GetTextWidth(hgeFont* font, const char* text) override;
  float GetFontHeight(hgeFont* font) override;
  void SetFontTracking(hgeFont* font, float tracking) override;
  JSprite* GetSprite(const char* name) override;
  void DrawSprite(JSprite* sprite, float x, float y, float scale) override;

 private:
  unsigned mTempGeneration = 0;
};
