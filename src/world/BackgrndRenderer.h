#pragma once
// The full-screen background picture of a match.
#include <memory>

class BaseGameState;
class JQuad;
class JRenderer;
class JTexture;

// The four background textures, folder "res".
extern const char* const gSingleBg[4];

class BackgrndRenderer {
 public:
  // Loads the texture of the background type (0 to 3; others are taken as 0) and makes a
  // picture of the logical screen's size over it. A missing texture draws nothing.
  BackgrndRenderer(BaseGameState* match, int backgroundType);
  BackgrndRenderer(const BackgrndRenderer&) = delete;
  BackgrndRenderer& operator=(const BackgrndRenderer&) = delete;
  virtual ~BackgrndRenderer();

  // Draws the picture with its top-left at the screen's top-left.
  void Render(JRenderer* renderer);
  int GetType() const { return mType; }
  BaseGameState* GetMatch() const { return mMatch; }
  JQuad* GetQuad() const { return mQuad.get(); }

 private:
  BaseGameState* mMatch;  // not owned
  int mType;
  std::unique_ptr<JTexture> mTexture;
  std::unique_ptr<JQuad> mQuad;
};
