// The quad constructors the screen tests need while the renderer's own definitions are not
// part of the engine library yet. Remove this file once they are.
#include "engine/JRenderer.h"

JQuad::JQuad(JTexture* texture, float x, float y, float width, float height)
    : mTex(texture), mX(x), mY(y), mWidth(width), mHeight(height) {}
