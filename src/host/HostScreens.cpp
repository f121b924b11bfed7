/*
 * Keeps the host's picture textures and composes one frame from them. Draw first lets
 * PreparePictures drop or load pictures for the current screen, then, while playing, renders the
 * game and copies it into the capture texture, and finally draws the pictures that belong to the
 * screen. Textures and quads are made and freed in pairs, and a null quad simply leaves its
 * picture out.
 */
#include "host/HostScreens.h"

#include <GLES/gl.h>

#include "engine/JRenderer.h"

const char* const HostScreens::kPictureFiles[kPictureCount] = {"pc_01.png", "pc_demo_04.png", "pc_demo_game_01.png"};

namespace {
constexpr int kCaptureSize = 512;
constexpr float kScreenWidth = 544.0f;  // start and end screens
constexpr float kScreenHeight = 388.0f;
constexpr float kPlayWidth = 640.0f;
constexpr float kPlayHeight = 450.0f;

void DrawPicture(JRenderer* r, JQuad* quad, float screenWidth, float screenHeight, float x, float y) {
  if (quad && quad->mTex) r->RenderQuadX(screenWidth, screenHeight, quad, x, y);
}
}  // namespace

void HostScreens::CreateCapture() {
  JRenderer* r = JRenderer::GetInstance();
  mTexBuffer = r->CreateTexture(kCaptureSize, kCaptureSize);
  if (mTexBuffer) mQuadBuffer = new JQuad(mTexBuffer, 0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
}

// Releasing first lets a slot be loaded again without leaking. A failed load leaves both the
// texture and the quad null.
bool HostScreens::LoadPicture(Picture p) {
  ReleasePicture(p);
  mTextures[p] = JRenderer::GetInstance()->LoadTexture(kPictureFiles[p]);
  mQuads[p] = mTextures[p] ? new JQuad(mTextures[p]) : nullptr;
  return mTextures[p] != nullptr;
}

void HostScreens::ReleasePicture(Picture p) {
  delete mQuads[p];
  mQuads[p] = nullptr;
  delete mTextures[p];
  mTextures[p] = nullptr;
}

// Both loads run even if the first fails; when both fail, the start picture's file is the one
// returned.
const char* HostScreens::LoadPictures() {
  const bool start = LoadPicture(kStartPicture);
  const bool frame = LoadPicture(kFramePicture);
  mStartShown = false;
  mEndLoaded = false;
  if (!start) return kPictureFiles[kStartPicture];
  return frame ? nullptr : kPictureFiles[kFramePicture];
}

// Going from start to playing to end, the first playing call frees the start picture and the first
// end call swaps the frame for the end picture.
const char* HostScreens::PreparePictures(HostScreen screen) {
  if (screen != kStartScreen && !mStartShown) {
    mStartShown = true;
    ReleasePicture(kStartPicture);
  }
  if (screen != kEndScreen || mEndLoaded) return nullptr;
  // Set before the load, so a failed load is reported once and not retried by the call inside Draw
  // or on later frames.
  mEndLoaded = true;
  ReleasePicture(kFramePicture);
  return LoadPicture(kEndPicture) ? nullptr : kPictureFiles[kEndPicture];
}

void HostScreens::ReleaseCapture() {
  delete mQuadBuffer;
  mQuadBuffer = nullptr;
  delete mTexBuffer;
  mTexBuffer = nullptr;
}

void HostScreens::ReleasePictures() {
  for (int i = 0; i < kPictureCount; ++i) ReleasePicture(static_cast<Picture>(i));
}

void HostScreens::Draw(JApp* game, HostScreen screen, bool drawGame) {
  if (!game) return;
  PreparePictures(screen);
  JRenderer* r = JRenderer::GetInstance();
  if (screen == kPlaying && drawGame) {
    // The game draws into the 480 x 320 corner at the bottom-left of the surface...
    glClear(GL_COLOR_BUFFER_BIT);
    r->Enable2D();
    r->Flush();
    glScissor(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
    game->Render();
    // Flushed before the capture, so that drawing still queued is part of the copy.
    r->Flush();
    if (mTexBuffer) r->CaptureFrameBufferToTexture(mTexBuffer);
  }

  // ...which is cleared again before the screen is drawn, so only the captured copy shows.
  glClear(GL_COLOR_BUFFER_BIT);
  r->Enable2DX(static_cast<int>(kPlayWidth), static_cast<int>(kPlayHeight));
  switch (screen) {
    case kStartScreen:
      DrawPicture(r, mQuads[kStartPicture], kScreenWidth, kScreenHeight, 0, 0);
      break;
    case kEndScreen:
      DrawPicture(r, mQuads[kEndPicture], kScreenWidth, kScreenHeight, 0, 0);
      break;
    case kPlaying:
      DrawPicture(r, mQuads[kFramePicture], kPlayWidth, kPlayHeight, 0, 0);
      // Drawn after the frame picture, so the game appears on top of it.
      DrawPicture(r, mQuadBuffer, kPlayWidth, kPlayHeight, kGameLeft, kGameTop);
      break;
  }
  r->Flush();
}
