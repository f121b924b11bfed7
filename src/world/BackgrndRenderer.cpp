/*
 * Picks one of four textures and draws it over the whole screen.
 */
#include "world/BackgrndRenderer.h"

#include "engine/JRenderer.h"

const char* const gSingleBg[4] = {"bg01.pvr", "bg02.pvr", "bg03.pvr", "bg04.pvr"};

// The type is checked before it indexes the names, so 7 or -1 loads the first.
BackgrndRenderer::BackgrndRenderer(BaseGameState* match, int backgroundType)
    : mMatch(match), mType(backgroundType >= 0 && backgroundType < 4 ? backgroundType : 0) {
  mTexture.reset(JRenderer::GetInstance()->LoadPVRTexture(gSingleBg[mType], "res"));
  if (mTexture)
    mQuad.reset(new JQuad(mTexture.get(), 0.0f, 0.0f, static_cast<float>(JRenderer::mScreenWidth),
                          static_cast<float>(JRenderer::mScreenHeight)));
}

// Defined here because the header just declares JQuad and JTexture, and deleting them needs the
// full types.
BackgrndRenderer::~BackgrndRenderer() {}

void BackgrndRenderer::Render(JRenderer* renderer) {
  if (renderer && mQuad) renderer->RenderQuadFast(mQuad.get(), 0.0f, 0.0f);
}
