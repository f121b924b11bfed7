/*
 * Paints the backdrop, then sets the model-view matrix and the bricks' culling offset for the pan
 * point.
 */
#include "match/WorldDrawing.h"

#include <GLES/gl.h>

#include "engine/JRenderer.h"
#include "world/BackgrndRenderer.h"
#include "world/Brick.h"

namespace {

constexpr float kSkyRed = 119 / 255.0f, kSkyGreen = 205 / 255.0f, kSkyBlue = 237 / 255.0f;

}  // namespace

void DrawBackground(JRenderer* renderer, BackgrndRenderer* background) {
  if (background && background->GetQuad()) {
    // Flushing on both sides keeps the blend change to the background alone.
    renderer->Flush();
    glDisable(GL_BLEND);
    background->Render(renderer);
    renderer->Flush();
    glEnable(GL_BLEND);
    return;
  }
  glColor4f(kSkyRed, kSkyGreen, kSkyBlue, 1.0f);
  renderer->FillRect(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void SetWorldView(JRenderer* renderer, float zoom, float panX, float panY) {
  renderer->Zoom(zoom);
  // A 480 by 320 screen panned to (300, 100) gives dx = -60, dy = 60, so the translation is (-60,
  // -60).
  const float dx = JRenderer::mScreenWidth / 2.0f - panX, dy = JRenderer::mScreenHeight / 2.0f - panY;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(dx, -dy, 0.0f);
  Brick::mMapOffsetX = dx;
  Brick::mMapOffsetY = -dy;
}
