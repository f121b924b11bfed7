#include "menus/GameStateMenuMain.h"

#include <GLES/gl.h>

#include "engine/JRenderer.h"

bool GameStateMenuMain::Create() {
  mCreated = true;
  return true;
}

void GameStateMenuMain::Destroy() { mCreated = false; }

void GameStateMenuMain::Update(float) {}

void GameStateMenuMain::Render() {
  // A dusk-blue backdrop with a lighter panel where the menu screens will stand.
  JRenderer* r = JRenderer::GetInstance();
  r->Flush();
  glColor4f(0.16f, 0.22f, 0.34f, 1.0f);
  r->FillRect(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
  glColor4f(0.85f, 0.80f, 0.66f, 1.0f);
  r->FillRect(120, 80, 240, 160);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void GameStateMenuMain::Pause() {}

void GameStateMenuMain::Resume() {}
