#pragma once
// Screens' services that draw through the renderer. Pictures, fonts and sounds come from the
// resource manager, the screen fonts and the sound manager; until those are connected here, a
// screen draws only its fills and the quads it is given.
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

 private:
  unsigned mTempGeneration = 0;
};
