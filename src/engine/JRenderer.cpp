/*
 * Gathers textured quads as triangles in client-side arrays and sends them to OpenGL ES in few
 * draw calls. RenderQuad and its variants bind the quad's texture, work out the corners and append
 * six vertices, and Flush draws what has gathered. A change of texture, view or blending must
 * flush first, or the waiting quads would be drawn under the new state. Textures come from loaders
 * that decode a file and upload its pixels. Game coordinates have y pointing down and are turned
 * to GL's upward y before they are stored.
 */
#include "engine/JRenderer.h"

#include <GLES/gl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "engine/ImageDecode.h"
#include "engine/JFileSystem.h"
#include "engine/PictureChanges.h"

JRenderer* JRenderer::sInstance = nullptr;
// The visible rectangle in game coordinates; it is the whole screen until Zoom changes it.
float JRenderer::mScreenLeft = 0.0f;
float JRenderer::mScreenTop = 0.0f;
float JRenderer::mScreenRight = static_cast<float>(JRenderer::mScreenWidth);
float JRenderer::mScreenBottom = static_cast<float>(JRenderer::mScreenHeight);

// ------------------------------------------------------------------------------ JTexture --

JTexture::JTexture(const TextureInfo& info)
    : mWidth(info.width),
      mHeight(info.height),
      mTexWidth(info.texWidth),
      mTexHeight(info.texHeight),
      mTexId(info.glName) {}

JTexture::~JTexture() {
  if (mTexId == 0) return;
  // The renderer has to draw the quads waiting on this texture while it still exists. GL may also
  // give the same name to a later texture, which BindTexture would then take for the one already
  // bound.
  if (JRenderer::HasInstance()) JRenderer::GetInstance()->ForgetTexture(mTexId);
  GLuint name = mTexId;
  glDeleteTextures(1, &name);
}

// --------------------------------------------------------------------------------- JQuad --

JQuad::JQuad(JTexture* texture, float x, float y, float width, float height) : mTex(texture) {
  SetTextureRect(x, y, width, height);
}

JQuad::JQuad(JTexture* texture) : mTex(texture) {
  // Uses the picture size, not the texture size, so padding around the picture is left out.
  if (texture) SetTextureRect(0, 0, static_cast<float>(texture->mWidth), static_cast<float>(texture->mHeight));
}

void JQuad::SetTextureRect(float x, float y, float width, float height) {
  mX = x;
  mY = y;
  mWidth = width;
  mHeight = height;
  // A quad without a texture (or on an empty one) keeps zero texture coordinates.
  const float tw = mTex && mTex->mTexWidth > 0 ? static_cast<float>(mTex->mTexWidth) : 0.0f;
  const float th = mTex && mTex->mTexHeight > 0 ? static_cast<float>(mTex->mTexHeight) : 0.0f;
  // Pixels become fractions of the texture: x = 32 and width = 64 in a texture 128 wide give 0.25
  // and 0.75.
  mTX0 = tw > 0 ? x / tw : 0.0f;
  mTX1 = tw > 0 ? (x + width) / tw : 0.0f;
  mTY0 = th > 0 ? y / th : 0.0f;
  mTY1 = th > 0 ? (y + height) / th : 0.0f;
}

void JQuad::SetHotSpot(float x, float y) {
  mHotSpotX = mRegX + x;
  mHotSpotY = mRegY + y;
}

void JQuad::MakeCenterAsHotSpot() {
  mHotSpotX = mWidth / 2.0f;
  mHotSpotY = mHeight / 2.0f;
}

// ----------------------------------------------------------------------------- JRenderer --

JRenderer* JRenderer::GetInstance() {
  if (!sInstance) {
    sInstance = new JRenderer();
    // This issues GL calls, so the first GetInstance needs a current GL context.
    sInstance->InitRenderer();
  }
  return sInstance;
}

void JRenderer::Destroy() {
  delete sInstance;
  sInstance = nullptr;
}

bool JRenderer::HasInstance() { return sInstance != nullptr; }

JRenderer::JRenderer() {
  std::memset(mPositions, 0, sizeof(mPositions));
  std::memset(mTexCoords, 0, sizeof(mTexCoords));
  // Vertices appended without a colour (RenderQuadFast, RenderQuadX) draw in opaque white should
  // the colour array be on.
  for (float& c : mColours) c = 1.0f;
}

JRenderer::~JRenderer() {}

void JRenderer::InitRenderer() {
  glViewport(0, 0, mScreenWidth, mScreenHeight);
  glScissor(0, 0, mScreenWidth, mScreenHeight);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
  glShadeModel(GL_SMOOTH);
  glDisable(GL_DITHER);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  // These two arrays stay enabled from here on. Code that turns one off has to turn it on again,
  // because Flush relies on both.
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
}

namespace {

// The common part of Enable2D and Enable2DX: an orthographic view of width x height with the
// origin at the bottom-left.
void SetView(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrthof(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), 0.0f, 100.0f);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisableClientState(GL_NORMAL_ARRAY);
}

// Acts on whichever texture is bound, as GL keeps filters with the texture and not as a global
// setting.
void SetFilters(bool linear) {
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// A new GL texture name, bound. The renderer's batch is drawn first (it may hold quads of the
// texture bound until now) and the new texture becomes its current one.
GLuint NewBoundTexture() {
  if (JRenderer::HasInstance()) JRenderer::GetInstance()->Flush();
  GLuint name = 0;
  glGenTextures(1, &name);
  if (name == 0) return 0;
  glBindTexture(GL_TEXTURE_2D, name);
  if (JRenderer::HasInstance()) JRenderer::GetInstance()->AdoptBoundTexture(name);
  SetFilters(true);
  return name;
}

}  // namespace

void JRenderer::Enable2D() {
  // The projection applies when vertices are drawn, so waiting quads must go out under the old
  // view.
  Flush();
  SetView(mScreenWidth, mScreenHeight);
}

void JRenderer::Enable2DX(int width, int height) {
  Flush();
  // The scissor box follows the view, otherwise a view larger than the old box would be cut.
  glScissor(0, 0, width, height);
  SetView(width, height);
}

void JRenderer::Zoom(float percentage) {
  // A zoom of zero, below zero or not a number would make an empty or inverted view.
  if (!(percentage > 0.0f) || !std::isfinite(percentage)) return;
  Flush();
  const float s = 1.0f / percentage;
  // Worked out from the full screen each time, so zooms replace each other and do not add up. With
  // a height of 320, a zoom of 2 shows 160 units, from 80 to 240.
  const float w = static_cast<float>(mScreenWidth) * s;
  const float h = static_cast<float>(mScreenHeight) * s;
  mScreenLeft = (static_cast<float>(mScreenWidth) - w) / 2.0f;
  mScreenTop = (static_cast<float>(mScreenHeight) - h) / 2.0f;
  mScreenRight = mScreenLeft + w;
  mScreenBottom = mScreenTop + h;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The rectangle is centred, so in GL y (320 - y) it spans the same top .. bottom range.
  glOrthof(mScreenLeft, mScreenRight, mScreenTop, mScreenBottom, 0.0f, 100.0f);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void JRenderer::Flush() {
  if (mVertexCount == 0) return;
  // The pointers are set at each flush because FillRect and CaptureFrameBufferToTexture leave them
  // on local arrays that are gone once they return.
  glVertexPointer(2, GL_FLOAT, 0, mPositions);
  glTexCoordPointer(2, GL_FLOAT, 0, mTexCoords);
  // Only the pointer is set here; whoever sets the flag must also enable GL_COLOR_ARRAY, as
  // JParticleSystem::Render does.
  if (mUseVertexColours) glColorPointer(4, GL_FLOAT, 0, mColours);
  glDrawArrays(GL_TRIANGLES, 0, mVertexCount);
  ++mDrawCalls;
  mLastDrawVertices = mVertexCount;
  mVertexCount = 0;
}

void JRenderer::BindTexture(JTexture* texture) {
  if (!texture) return;
  // Quads that share a texture stay in one batch, so drawing them in a row saves draw calls.
  if (static_cast<long>(texture->mTexId) == mCurrentTex) return;
  // The waiting quads use the old texture and must be drawn before the new one is bound.
  Flush();
  glBindTexture(GL_TEXTURE_2D, texture->mTexId);
  mCurrentTex = static_cast<long>(texture->mTexId);
  // Each texture carries its own filters, so the current choice is applied again at every real
  // bind.
  SetFilters(mFilterLinear);
}

void JRenderer::SetFilterLinear(bool linear) {
  mFilterLinear = linear;
  ResetBoundTexture();
}

void JRenderer::ForgetTexture(unsigned int glName) {
  // BindTexture flushes on each change, so only the current texture can have quads waiting.
  if (static_cast<long>(glName) != mCurrentTex) return;
  Flush();
  ResetBoundTexture();
}

void JRenderer::AppendVertex(float x, float y, float u, float v, const JQuad* colourFrom) {
  const int i = mVertexCount;
  mPositions[i * 2] = x;
  mPositions[i * 2 + 1] = y;
  mTexCoords[i * 2] = u;
  mTexCoords[i * 2 + 1] = v;
  // Colours are stored as vertices are appended, so the flag must be on before the quads are
  // rendered, not just before Flush. Without it the slot keeps whatever colour it had.
  if (colourFrom && mUseVertexColours) {
    mColours[i * 4] = colourFrom->mR;
    mColours[i * 4 + 1] = colourFrom->mG;
    mColours[i * 4 + 2] = colourFrom->mB;
    mColours[i * 4 + 3] = colourFrom->mA;
  }
  mVertexCount = i + 1;
}

bool JRenderer::BeginQuad(const JQuad* quad) {
  if (!quad || !quad->mTex) return false;
  BindTexture(quad->mTex);
  // Makes room for the six vertices of a quad, which lets AppendVertex write without a check of
  // its own. It follows the bind because that may already have emptied the batch.
  if (mVertexCount >= kMaxVertices - 6) Flush();
  return true;
}

// Takes the top-left corner in GL coordinates and extends the quad right and down, so the lower
// corners are at y0 - h. The corners are numbered top-left, top-right, bottom-left, bottom-right.
// The angle is in radians and turns them around (ax, ay), counterclockwise on screen because y
// points up here.
void JRenderer::AppendQuad(float x0, float y0, float w, float h, float u0, float v0, float u1, float v1, float angle,
                           float ax, float ay, const JQuad* colourFrom) {
  float px[4] = {x0, x0 + w, x0, x0 + w};
  float py[4] = {y0, y0, y0 - h, y0 - h};
  if (angle != 0.0f) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (int i = 0; i < 4; ++i) {
      const float dx = px[i] - ax;
      const float dy = py[i] - ay;
      px[i] = ax + (c * dx - s * dy);
      py[i] = ay + (s * dx + c * dy);
    }
  }
  const float pu[4] = {u0, u1, u0, u1};
  const float pv[4] = {v0, v0, v1, v1};
  // Two triangles, 0-1-2 and 3-2-1, share the diagonal from top-right to bottom-left. Separate
  // triangles let unrelated quads sit in one batch.
  static const int kOrder[6] = {0, 1, 2, 3, 2, 1};
  for (int k : kOrder) AppendVertex(px[k], py[k], pu[k], pv[k], colourFrom);
}

void JRenderer::RenderQuad(JQuad* quad, float x, float y, float angle, float xScale, float yScale) {
  if (!BeginQuad(quad)) return;
  const float Y = static_cast<float>(mScreenHeight) - y;
  const float w = quad->mWidth * xScale;
  const float h = quad->mHeight * yScale;
  float u0 = quad->mTX0, u1 = quad->mTX1, v0 = quad->mTY0, v1 = quad->mTY1;
  float x0 = x - quad->mHotSpotX * xScale;
  if (quad->mHFlipped) {
    // A flipped quad measures its hot spot from the right edge. For width 32, hot spot 8 and x =
    // 100 the left edge is 92 unflipped and 76 flipped, which puts the right edge at 108. Swapping
    // the texture coordinates mirrors the picture itself.
    x0 = x - w + quad->mHotSpotX * xScale;
    std::swap(u0, u1);
  }
  float y0 = Y + quad->mHotSpotY * yScale;
  if (quad->mVFlipped) {
    // The vertical flip works likewise: the hot spot is now measured up from the bottom edge,
    // which lies at Y minus the scaled hot spot.
    y0 = Y + h - quad->mHotSpotY * yScale;
    std::swap(v0, v1);
  }
  // (x, Y) is where the hot spot lands, so the quad turns around its hot spot.
  AppendQuad(x0, y0, w, h, u0, v0, u1, v1, angle, x, Y, quad);
}

void JRenderer::RenderQuadFast(JQuad* quad, float x, float y) {
  if (!BeginQuad(quad)) return;
  const float Y = static_cast<float>(mScreenHeight) - y;
  // The corner goes straight to (x, y): hot spot, scale, flips and the quad's colour play no part.
  AppendQuad(x, Y, quad->mWidth, quad->mHeight, quad->mTX0, quad->mTY0, quad->mTX1, quad->mTY1, 0.0f, x, Y, nullptr);
}

void JRenderer::RenderQuadX(float /*screenWidth*/, float screenHeight, JQuad* quad, float x, float y, float angle,
                            float xScale, float yScale) {
  if (!BeginQuad(quad)) return;
  // Flips y with the caller's height instead of mScreenHeight, to suit a view of another size such
  // as one set by Enable2DX. The quad's flips and colour are not applied.
  const float Y = screenHeight - y;
  const float x0 = x - quad->mHotSpotX * xScale;
  const float y0 = Y + quad->mHotSpotY * yScale;
  AppendQuad(x0, y0, quad->mWidth * xScale, quad->mHeight * yScale, quad->mTX0, quad->mTY0, quad->mTX1, quad->mTY1,
             angle, x, Y, nullptr);
}

void JRenderer::FillRect(int x, int y, int width, int height) {
  // The rectangle is drawn at once, so earlier quads must go out first to stay beneath it.
  Flush();
  const int Y = mScreenHeight - y;
  // Corners are 16-bit, so positions have to lie within -32768 to 32767.
  const GLshort left = static_cast<GLshort>(x), right = static_cast<GLshort>(x + width);
  const GLshort top = static_cast<GLshort>(Y), bottom = static_cast<GLshort>(Y - height);
  const GLshort corners[8] = {left, top, left, bottom, right, bottom, right, top};
  // With texturing off the fill takes the current GL colour. Both switches are put back below,
  // since the batch expects them on.
  glDisable(GL_TEXTURE_2D);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_SHORT, 0, corners);
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnable(GL_TEXTURE_2D);
}

void JRenderer::DrawPolygon(float* xs, float* ys, int count) {
  // The points are written into the batch's own position array, so the waiting vertices must be
  // drawn before they are overwritten.
  Flush();
  if (!xs || !ys || count <= 0) return;
  if (count > kMaxPolygonPoints) count = kMaxPolygonPoints;
  for (int i = 0; i < count; ++i) {
    mPositions[i * 2] = xs[i];
    // The extra 1 maps row 0 to the topmost pixel row: with a height of 320, y = 0 becomes 319.
    mPositions[i * 2 + 1] = static_cast<float>(mScreenHeight) - ys[i] - 1.0f;
  }
  // Repeating the first point closes the outline, so the array needs room for count + 1 points.
  mPositions[count * 2] = mPositions[0];
  mPositions[count * 2 + 1] = mPositions[1];
  glDisable(GL_TEXTURE_2D);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, mPositions);
  glDrawArrays(GL_LINE_STRIP, 0, count + 1);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnable(GL_TEXTURE_2D);
  mLastPolygonPoints = count + 1;
}

JTexture* JRenderer::CreateTexture(int width, int height) {
  TextureInfo info;
  info.width = info.texWidth = width;
  info.height = info.texHeight = height;
  info.glName = NewBoundTexture();
  // Without pixel data GL only reserves the storage; its contents are undefined until something is
  // copied in.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return new JTexture(info);
}

namespace {

// The texture of a loader, or null when it failed; bound through the renderer with linear
// filters.
JTexture* FinishLoad(JRenderer* renderer, const TextureInfo& info) {
  if (info.glName == 0) return nullptr;
  // A picture that was not there before may show in the next frame.
  MarkPictureChanged();
  JTexture* texture = new JTexture(info);
  renderer->BindTexture(texture);
  // BindTexture may have applied the renderer's own filter choice, so linear is set again. It
  // lasts until a later bind applies that choice.
  SetFilters(true);
  return texture;
}

}  // namespace

JTexture* JRenderer::LoadTexture(const char* file, const char* folder) {
  if (!file) return nullptr;
  const std::string path = GetPath(file, folder);  // the shared buffer is overwritten by the next call
  TextureInfo info;
  // The path decides, not the contents: anything without one of these two spellings goes to the
  // PNG loader. A failed load leaves the GL name 0, which FinishLoad turns into null.
  if (path.find(".jpg") != std::string::npos || path.find(".JPG") != std::string::npos) {
    LoadJPG(&info, path.c_str());
  } else {
    LoadPNG(&info, path.c_str());
  }
  return FinishLoad(this, info);
}

JTexture* JRenderer::LoadPVRTexture(const char* file, const char* folder) {
  if (!file) return nullptr;
  const std::string path = GetPath(file, folder);
  TextureInfo info;
  LoadPVR(&info, path.c_str());
  return FinishLoad(this, info);
}

void JRenderer::CaptureFrameBufferToTexture(JTexture* texture) {
  if (!texture) return;
  // Everything the game has drawn must be in the frame buffer before it is copied.
  Flush();
  // The copy goes into whichever texture is bound, so this must come first.
  BindTexture(texture);
  // GL copies from the bottom row up, so texture row 0 now holds the bottom of the picture.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, texture->mTexWidth, texture->mTexHeight, 0);

  // Draw the copy upside down over the game area, then copy again: texture row 0 then holds the
  // picture's top row, as in textures loaded from files.
  glClear(GL_COLOR_BUFFER_BIT);
  const float w = static_cast<float>(mScreenWidth);
  const float h = static_cast<float>(mScreenHeight);
  // The part of the texture that the game area covers; a height of 320 in a texture of 512 rows
  // gives v = 0.625.
  const float u = w / static_cast<float>(texture->mTexWidth);
  const float v = h / static_cast<float>(texture->mTexHeight);
  // The top corners come first and are paired with texture row 0, which turns the picture over.
  const GLfloat corners[8] = {0, h, w, h, 0, 0, w, 0};
  const GLfloat coords[8] = {0, 0, u, 0, 0, v, u, v};
  glVertexPointer(2, GL_FLOAT, 0, corners);
  glTexCoordPointer(2, GL_FLOAT, 0, coords);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // The upside-down copy stays in the frame buffer, so whatever is to be shown next has to be
  // drawn over it.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, texture->mTexWidth, texture->mTexHeight, 0);
}

// -------------------------------------------------------------------------------- Loaders --

namespace {

void Upload(TextureInfo* info, int width, int height, int texWidth, int texHeight, GLenum format, GLenum type,
            const void* pixels) {
  const GLuint name = NewBoundTexture();
  // info still has no GL name here, which callers read as a failed load.
  if (name == 0) return;
  // Pixel rows are packed without padding. An RGB row 3 pixels wide has 9 bytes, but the default
  // alignment of 4 would make GL step 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // OpenGL ES wants the internal format to equal the pixel format, so one value serves for both.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), texWidth, texHeight, 0, format, type, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  info->glName = name;
  info->width = width;
  info->height = height;
  info->texWidth = texWidth;
  info->texHeight = texHeight;
}

using Decoder = bool (*)(const uint8_t*, size_t, DecodedImage*);

// The shared path of the PNG and JPEG loaders. The info is reset first and filled only by Upload,
// and decoding comes before any GL call, so an unreadable or damaged file creates no texture.
void LoadWith(Decoder decode, TextureInfo* info, const char* path) {
  *info = TextureInfo();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes)) return;
  DecodedImage image;
  if (!decode(bytes.data(), bytes.size(), &image)) return;
  Upload(info, image.width, image.height, image.texWidth, image.texHeight, GL_RGBA, GL_UNSIGNED_BYTE,
         image.pixels.data());
}

}  // namespace

void LoadPNG(TextureInfo* info, const char* path) { LoadWith(DecodePNG, info, path); }

void LoadJPG(TextureInfo* info, const char* path) { LoadWith(DecodeJPEG, info, path); }

void LoadPVR(TextureInfo* info, const char* path) {
  *info = TextureInfo();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes)) return;
  PvrImage image;
  if (!DecodePVR(bytes.data(), bytes.size(), &image)) return;
  // These defaults suit four channels of 8 bits. The cases change the type for pixels packed in 16
  // bits and the format for fewer channels.
  GLenum format = GL_RGBA;
  GLenum type = GL_UNSIGNED_BYTE;
  switch (image.type) {
    case kPvrRGBA4444: type = GL_UNSIGNED_SHORT_4_4_4_4; break;
    case kPvrRGBA5551: type = GL_UNSIGNED_SHORT_5_5_5_1; break;
    case kPvrRGB565: format = GL_RGB; type = GL_UNSIGNED_SHORT_5_6_5; break;
    case kPvrRGB888: format = GL_RGB; break;
    case kPvrI8: format = GL_LUMINANCE; break;
    case kPvrAI88: format = GL_LUMINANCE_ALPHA; break;
    case kPvrRGBA8888:
    case kPvrBGRA8888: break;
  }
  // The picture size is passed as the texture size too, so a quad over the whole picture gets
  // coordinates from 0 to 1.
  Upload(info, image.width, image.height, image.width, image.height, format, type, image.pixels.data());
}
