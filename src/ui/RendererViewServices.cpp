/*
 * Forwards the screens' drawing calls to the single JRenderer and looks sprites up in the resource
 * manager. Null quads, fonts and sprites are skipped, so a screen can pass on whatever a lookup
 * gave it. Calls that change colour, blending or filtering flush first, so that drawing already
 * queued keeps the state it was issued under.
 */
#include "ui/RendererViewServices.h"

#include <GLES/gl.h>

#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"
#include "engine/hgeFont.h"

void RendererViewServices::Enable2D() { JRenderer::GetInstance()->Enable2D(); }

void RendererViewServices::Flush() { JRenderer::GetInstance()->Flush(); }

void RendererViewServices::DrawQuad(JQuad* quad, float x, float y) {
  if (quad) JRenderer::GetInstance()->RenderQuad(quad, x, y, 0.0f, 1.0f, 1.0f);
}

void RendererViewServices::DrawQuadCentred(JQuad* quad, float x, float y) {
  if (!quad) return;
  // The quad is shared: move its hot spot to the centre for this draw only.
  float hotX = quad->mHotSpotX, hotY = quad->mHotSpotY;
  quad->MakeCenterAsHotSpot();
  JRenderer::GetInstance()->RenderQuad(quad, x, y, 0.0f, 1.0f, 1.0f);
  // Flushed before the hot spot is put back, so the quad is drawn while it is still centred.
  JRenderer::GetInstance()->Flush();
  quad->mHotSpotX = hotX;
  quad->mHotSpotY = hotY;
}

void RendererViewServices::FillRect(int x, int y, int width, int height, float r, float g, float b, float a) {
  JRenderer* renderer = JRenderer::GetInstance();
  renderer->Flush();
  glColor4f(r, g, b, a);
  renderer->FillRect(x, y, width, height);
  // The GL colour persists between calls; back at white, it does not tint what is drawn next.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void RendererViewServices::SetAdditiveBlend(bool additive) {
  JRenderer::GetInstance()->Flush();
  // Stays in force until the next call. A source of 0.4 with alpha 0.5 over 0.6 gives 0.8 when
  // additive and 0.5 otherwise.
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void RendererViewServices::SetFilterLinear(bool linear) {
  JRenderer* renderer = JRenderer::GetInstance();
  renderer->Flush();
  renderer->SetFilterLinear(linear);
}

float RendererViewServices::GetTextWidth(hgeFont* font, const char* text) {
  return font && text ? font->GetStringWidth(text) : 0.0f;
}

float RendererViewServices::GetFontHeight(hgeFont* font) { return font ? font->GetHeight() : 0.0f; }

void RendererViewServices::SetFontTracking(hgeFont* font, float tracking) {
  if (font) font->SetTracking(tracking);
}

JSprite* RendererViewServices::GetSprite(const char* name) {
  return name ? JResourceManager::GetInstance()->GetSprite(name) : nullptr;
}

void RendererViewServices::DrawSprite(JSprite* sprite, float x, float y, float scale) {
  if (sprite) sprite->Render(x, y, 0.0f, scale, scale);
}
