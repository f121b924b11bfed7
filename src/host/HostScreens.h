#pragma once
// The pictures of the three host screens and the composition of each frame: the game draws its
// 480 x 320 picture, which is captured into a texture and shown inside the play-screen frame.
#include "engine/JTypes.h"
#include "host/HostController.h"

class JTexture;
class JQuad;

class HostScreens {
 public:
  enum Picture { kStartPicture = 0, kEndPicture = 1, kFramePicture = 2, kPictureCount = 3 };
  static const char* const kPictureFiles[kPictureCount];  // in the working directory itself

  HostScreens() {}
  ~HostScreens() { Release(); }
  HostScreens(const HostScreens&) = delete;
  HostScreens& operator=(const HostScreens&) = delete;

  // The 512 x 512 capture texture and its 480 x 320 quad; needs a current GL context.
  void CreateCapture();
  // The pictures of the start screen and of the play screen's frame; one that cannot be loaded
  // stays null and is not drawn. Returns the file of the first that could not be loaded, or
  // null when both are there. Each screen keeps only what it and the screens after it draw: the
  // start screen's picture goes once another screen is drawn (the start screen never comes
  // back), and the end screen, the last, brings its own picture and lets the frame's go.
  const char* LoadPictures();
  // Keeps only the pictures that this and later screens draw, loading the end picture when the
  // end screen first comes. Returns the end picture's file when that load just failed, else
  // null. Draw does this itself; a caller that must know about the end picture calls it first.
  const char* PreparePictures(HostScreen screen);
  // Free the capture texture or the pictures with their quads; need the GL context current.
  void ReleaseCapture();
  void ReleasePictures();
  void Release() {
    ReleaseCapture();
    ReleasePictures();
  }

  // Draws one frame of the given screen. While playing, drawGame runs the game's Render and
  // captures its picture; without it the picture captured before is shown. Does not swap.
  void Draw(JApp* game, HostScreen screen, bool drawGame = true);

  JTexture* CaptureTexture() const { return mTexBuffer; }
  JQuad* PictureQuad(Picture p) const { return mQuads[p]; }

 private:
  // True when the picture's texture was made.
  bool LoadPicture(Picture p);
  void ReleasePicture(Picture p);

  JTexture* mTexBuffer = nullptr;
  JQuad* mQuadBuffer = nullptr;
  JTexture* mTextures[kPictureCount] = {nullptr, nullptr, nullptr};
  JQuad* mQuads[kPictureCount] = {nullptr, nullptr, nullptr};
  bool mStartShown = false;  // another screen has been drawn since the start screen
  bool mEndLoaded = false;   // the end screen's picture has been asked for
};
