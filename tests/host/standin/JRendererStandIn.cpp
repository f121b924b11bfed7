// Stands in for the renderer while its code has not joined the engine: keeps the renderer's
// bookkeeping (singleton, filter flag, quads) and draws nothing. Every picture fails to load,
// as a missing file does. Linked into the host and application tests only, and only while
// src/engine/JRenderer.cpp does not exist.
#include "engine/JRenderer.h"

// Keeps enough renderer state for quads and textures to be measured without a graphics device. A
// texture carries only its sizes and id, and a quad turns a pixel rectangle into texture
// coordinates from those sizes. The single renderer is built on first request and lives until it
// is destroyed; the drawing calls accept their arguments and do nothing.
float JRenderer::mScreenLeft = 0.0f;
float JRenderer::mScreenTop = 0.0f;
float JRenderer::mScreenRight = 480.0f;
float JRenderer::mScreenBottom = 320.0f;
JRenderer* JRenderer::sInstance = nullptr;

JTexture::JTexture(const TextureInfo& info)
    : mWidth(info.width), mHeight(info.height), mTexWidth(info.texWidth), mTexHeight(info.texHeight),
      mTexId(info.glName) {}
JTexture::~JTexture() {}

JQuad::JQuad(JTexture* texture, float x, float y, float width, float height) : mTex(texture) {
  SetTextureRect(x, y, width, height);
}
// Without a texture no rectangle is set here, so a caller has to give one through SetTextureRect.
JQuad::JQuad(JTexture* texture) : mTex(texture) {
  if (texture) SetTextureRect(0, 0, static_cast<float>(texture->mWidth), static_cast<float>(texture->mHeight));
}
// Coordinates are fractions of the texture's full size: x 64 and width 32 on a texture 256 wide
// give 0.25 and 0.375. With no texture or a zero size they stay as they were, which avoids
// dividing by zero.
void JQuad::SetTextureRect(float x, float y, float width, float height) {
  mX = x;
  mY = y;
  mWidth = width;
  mHeight = height;
  if (mTex && mTex->mTexWidth > 0 && mTex->mTexHeight > 0) {
    mTX0 = x / mTex->mTexWidth;
    mTY0 = y / mTex->mTexHeight;
    mTX1 = (x + width) / mTex->mTexWidth;
    mTY1 = (y + height) / mTex->mTexHeight;
  }
}
void JQuad::SetHotSpot(float x, float y) {
  mHotSpotX = mRegX + x;
  mHotSpotY = mRegY + y;
}
// Uses the size at the time of the call, so a later SetTextureRect does not move the hot spot.
void JQuad::MakeCenterAsHotSpot() { SetHotSpot(mWidth / 2, mHeight / 2); }

JRenderer::JRenderer() {}
JRenderer::~JRenderer() {}
JRenderer* JRenderer::GetInstance() {
  if (!sInstance) sInstance = new JRenderer();
  return sInstance;
}
// Clearing the pointer lets the next GetInstance build a fresh renderer.
void JRenderer::Destroy() {
  delete sInstance;
  sInstance = nullptr;
}
bool JRenderer::HasInstance() { return sInstance != nullptr; }
void JRenderer::Enable2D() {}
void JRenderer::Enable2DX(int, int) {}
void JRenderer::Zoom(float) {}
void JRenderer::Flush() {}
void JRenderer::BindTexture(JTexture*) {}
void JRenderer::RenderQuad(JQuad*, float, float, float, float, float) {}
void JRenderer::RenderQuadFast(JQuad*, float, float) {}
void JRenderer::RenderQuadX(float, float, JQuad*, float, float, float, float, float) {}
void JRenderer::FillRect(int, int, int, int) {}
void JRenderer::DrawPolygon(float*, float*, int) {}
// The caller gets a new object that the renderer keeps no pointer to. Both size pairs are equal,
// so a quad over the whole picture spans 0 to 1.
JTexture* JRenderer::CreateTexture(int width, int height) {
  TextureInfo info;
  info.width = info.texWidth = width;
  info.height = info.texHeight = height;
  return new JTexture(info);
}
JTexture* JRenderer::LoadTexture(const char*, const char*) { return nullptr; }
JTexture* JRenderer::LoadPVRTexture(const char*, const char*) { return nullptr; }
void JRenderer::CaptureFrameBufferToTexture(JTexture*) {}
void JRenderer::SetFilterLinear(bool linear) {
  mFilterLinear = linear;
  ResetBoundTexture();
}
