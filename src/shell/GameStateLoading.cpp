/*
 * Shows a background, a tip and a progress bar while Update calls LoadingSteps once per frame.
 * Create resets the steps and picks the tip; once Loading returns true, ChangeState moves on to
 * the menu and destroys these pictures on the way.
 */
#include "shell/GameStateLoading.h"

#include <GLES/gl.h>

#include "app/GameResourceManager.h"
#include "app/Random.h"
#include "engine/JRenderer.h"
#include "shell/GameApp.h"
#include "shell/LoadingSteps.h"

void GameStateLoading::Load(int slot, const char* file) {
  mTextures[slot] = JRenderer::GetInstance()->LoadTexture(file, "res");
  // Without a texture the slot has no quad, and Render skips that picture.
  mQuads[slot] = mTextures[slot] ? new JQuad(mTextures[slot]) : nullptr;
}

bool GameStateLoading::Create() {
  Load(kBackground, "loading_bg_01.png");
  // Remainders 501 to 999 choose the tips, the rest the tutorial; each picture has its own
  // position.
  if (Random::Instance()->Next() % 1000 > 500) {
    mTipFile = "tips_01.png";
    mTipX = 69.0f;
    mTipY = 35.0f;
  } else {
    mTipFile = "tutorial_pc.png";
    mTipX = 65.0f;
    mTipY = 0.0f;
  }
  Load(kTip, mTipFile);
  Load(kBar, "loading_01.png");
  GameResourceManager* resources = GameResourceManager::Instance();
  resources->ClearTempQuads(GameResourceManager::kMaxTempQuads);
  LoadingSteps::Instance()->ResetLoading();
  return true;
}

void GameStateLoading::Destroy() {
  for (int i = 0; i < kPictures; ++i) {
    delete mTextures[i];
    mTextures[i] = nullptr;
    delete mQuads[i];
    mQuads[i] = nullptr;
  }
}

void GameStateLoading::Update(float) {
  if (LoadingSteps::Instance()->Loading() && mApp) mApp->ChangeState(GameApp::kGameStateMenuMain);
}

void GameStateLoading::Render() {
  JRenderer* r = JRenderer::GetInstance();
  r->SetFilterLinear(false);
  if (mQuads[kBackground]) r->RenderQuad(mQuads[kBackground], 0.0f, 0.0f);
  if (mQuads[kTip]) r->RenderQuad(mQuads[kTip], mTipX, mTipY);
  r->Flush();

  JQuad* bar = mQuads[kBar];
  if (bar) {
    // Each step fills an eighth: at step 4 a bar 200 wide gives 4 * 0.125 * 200 = 100.
    const float filled = static_cast<float>(LoadingSteps::Instance()->LoadingStep()) * 0.125f * bar->mWidth;
    // The whole bar faintly, then the part done at full strength.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1.0f, 1.0f, 1.0f, 0.3f);
    r->RenderQuad(bar, kBarX, kBarY);
    r->Flush();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

    const float x = bar->mX, y = bar->mY, width = bar->mWidth, height = bar->mHeight;
    bar->SetTextureRect(x, y, filled, height);
    r->RenderQuad(bar, kBarX, kBarY);
    r->Flush();
    // Puts the full width back; otherwise the next frame would take the shortened part for the
    // whole bar.
    bar->SetTextureRect(x, y, width, height);
  }
  r->SetFilterLinear(true);
}
