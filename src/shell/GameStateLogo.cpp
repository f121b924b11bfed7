/*
 * Shows the logo on a white screen until the summed frame times pass kShowSeconds, then asks
 * GameApp for the loading state; that call destroys the logo's picture.
 */
#include "shell/GameStateLogo.h"

#include <GLES/gl.h>

#include "engine/JRenderer.h"
#include "shell/GameApp.h"

bool GameStateLogo::Create() {
  mTexture = JRenderer::GetInstance()->LoadTexture("Logo_01.png", "res");
  // If the texture cannot be loaded there is no quad, and Render draws just the white fill.
  mQuad = mTexture ? new JQuad(mTexture) : nullptr;
  mTimer = 0.0f;
  return true;
}

void GameStateLogo::Destroy() {
  delete mQuad;
  mQuad = nullptr;
  delete mTexture;
  mTexture = nullptr;
}

void GameStateLogo::Update(float dt) {
  mTimer += dt;
  if (mTimer > kShowSeconds && mApp) mApp->ChangeState(GameApp::kGameStateLoading);
}

void GameStateLogo::Render() {
  JRenderer* r = JRenderer::GetInstance();
  r->Flush();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  r->FillRect(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
  // The logo is drawn pixel for pixel, without smoothing.
  r->SetFilterLinear(false);
  if (mQuad) r->RenderQuad(mQuad, kLogoX, kLogoY);
  r->Flush();
  r->SetFilterLinear(true);
}
