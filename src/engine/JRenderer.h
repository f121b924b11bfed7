#pragma once
// The batching quad renderer over OpenGL ES 1.1, its textures and quads.
// Logical screen 480 x 320, origin top-left, y down, angles in radians (positive turns a quad
// counter-clockwise on the screen about its hot spot).

// What an image decoder hands back. glName 0 means decoding failed.
struct TextureInfo {
  unsigned int glName = 0;
  int width = 0;
  int height = 0;
  int texWidth = 0;
  int texHeight = 0;
};

// One GL texture: the image size and the (power-of-two for files) texture size.
class JTexture {
 public:
  JTexture() {}
  explicit JTexture(const TextureInfo& info);
  ~JTexture();  // deletes the GL texture when its name is not 0
  JTexture(const JTexture&) = delete;
  JTexture& operator=(const JTexture&) = delete;

  int mWidth = 0;
  int mHeight = 0;
  int mTexWidth = 0;
  int mTexHeight = 0;
  unsigned int mTexId = 0;
};

// One drawable rectangle of a texture with a hot spot, flips and a colour. Shared by all
// holders of the same name.
class JQuad {
 public:
  JQuad(JTexture* texture, float x, float y, float width, float height);
  explicit JQuad(JTexture* texture);  // the whole image

  void SetTextureRect(float x, float y, float width, float height);
  void SetHotSpot(float x, float y);  // hot spot = registration offset + (x, y)
  void MakeCenterAsHotSpot();
  void SetColor(float r, float g, float b, float a) { mR = r; mG = g; mB = b; mA = a; }

  JTexture* mTex = nullptr;
  float mTX0 = 0, mTY0 = 0, mTX1 = 0, mTY1 = 0;  // uLeft, vTop, uRight, vBottom
  float mR = 1, mG = 1, mB = 1, mA = 1;
  float mX = 0, mY = 0, mWidth = 0, mHeight = 0;
  float mHotSpotX = 0, mHotSpotY = 0;
  bool mHFlipped = false;  // flipX
  bool mVFlipped = false;  // flipY
  float mRegX = 0, mRegY = 0;
};

class JRenderer {
 public:
  static JRenderer* GetInstance();
  static void Destroy();  // deletes the singleton; GetInstance makes a new one afterwards
  static bool HasInstance();

  static constexpr int mScreenWidth = 480;
  static constexpr int mScreenHeight = 320;
  static float mScreenLeft, mScreenTop, mScreenRight, mScreenBottom;

  static constexpr int kMaxVertices = 2048;

  // The 480 x 320 view (viewport and projection; the scissor box is left as it is).
  void Enable2D();
  // A view, scissor box and projection of width x height (the host's 640 x 450 frame).
  void Enable2DX(int width, int height);
  // Shows 1/percentage of the logical screen about its centre and stores the visible rectangle
  // in mScreenLeft .. mScreenBottom; a percentage that is not a positive finite number is
  // ignored.
  void Zoom(float percentage);
  // Draws the batch (when it holds anything) and empties it.
  void Flush();
  // Binds the texture unless it is the current one; a change draws the batch first.
  void BindTexture(JTexture* texture);

  // Adds a quad with its hot spot at logical (x, y), turned by angle radians (counter-clockwise
  // on the screen for a positive angle) and scaled about the hot spot; flips and, while
  // mUseVertexColours is set, the quad's colour apply. A null quad or a quad without a texture
  // draws nothing, in every quad operation.
  void RenderQuad(JQuad* quad, float x, float y, float angle = 0.0f, float xScale = 1.0f, float yScale = 1.0f);
  // The quad's top-left corner at (x, y), no hot spot, flips, scale, rotation or colour.
  void RenderQuadFast(JQuad* quad, float x, float y);
  // As RenderQuad against a screen screenHeight high, without flips or colours.
  void RenderQuadX(float screenWidth, float screenHeight, JQuad* quad, float x, float y, float angle = 0.0f,
                   float xScale = 1.0f, float yScale = 1.0f);
  // An untextured rectangle in the current GL colour.
  void FillRect(int x, int y, int width, int height);
  // The closed outline through count points (at most kMaxPolygonPoints) in the current GL
  // colour, drawn one pixel lower than quads at the same y.
  void DrawPolygon(float* xs, float* ys, int count);

  // An empty RGBA texture of exactly width x height, bound.
  JTexture* CreateTexture(int width, int height);
  // A PNG or JPEG file (GetPath(file, folder)); a path with ".jpg" or ".JPG" anywhere in it goes
  // to the JPEG decoder, every other to the PNG decoder. Null when it cannot be loaded.
  JTexture* LoadTexture(const char* file, const char* folder = nullptr);
  // A ".pvr" file; null when it cannot be loaded.
  JTexture* LoadPVRTexture(const char* file, const char* folder = nullptr);
  // Copies the 480 x 320 picture drawn in the bottom-left of the surface into the texture
  // (texWidth x texHeight, at least 480 x 320), upright: a quad (0, 0, 480, 320) on it draws the
  // picture as it was. The colour buffer is left holding the picture upside down.
  void CaptureFrameBufferToTexture(JTexture* texture);

  // Forces the next quad to bind its texture again (after a filter change).
  void ResetBoundTexture() { mCurrentTex = -1; }
  // Nearest or linear filtering for textures bound from now on; forgets the bound texture so
  // the next bind applies it.
  void SetFilterLinear(bool linear);

  bool mFilterLinear = true;
  bool mUseVertexColours = false;

  // Counters for tests and benchmarks: draw calls issued by Flush, vertices now in the batch.
  int DrawCallCount() const { return mDrawCalls; }
  int LastDrawVertexCount() const { return mLastDrawVertices; }
  int BatchVertexCount() const { return mVertexCount; }
  void ResetCounters() { mDrawCalls = 0; mLastDrawVertices = 0; }
  // The batch arrays (two position floats, two texture-coordinate floats and four colour
  // floats per vertex) and the point count of the last DrawPolygon, for tests.
  const float* BatchPositions() const { return mPositions; }
  const float* BatchTexCoords() const { return mTexCoords; }
  const float* BatchColours() const { return mColours; }
  int LastPolygonPointCount() const { return mLastPolygonPoints; }

  // Records a texture that a loader has just bound itself as the current one.
  void AdoptBoundTexture(unsigned int glName) { mCurrentTex = static_cast<long>(glName); }
  // Called before a GL texture is deleted: quads of it still in the batch are drawn first, and
  // a later texture that is given the same name is bound afresh.
  void ForgetTexture(unsigned int glName);

  // The most points DrawPolygon draws (the closing point takes the last vertex of the batch).
  static constexpr int kMaxPolygonPoints = kMaxVertices - 1;

 private:
  JRenderer();
  ~JRenderer();
  void InitRenderer();
  void AppendVertex(float x, float y, float u, float v, const JQuad* colourFrom);
  // Binds the quad's texture and makes room for six vertices; false when there is nothing to
  // draw (no quad or no texture).
  bool BeginQuad(const JQuad* quad);
  // Appends the corners of a quad (top-left at (x0, y0) in GL coordinates, w wide, h high),
  // turned by angle about (ax, ay), as the two triangles P0 P1 P2 and P3 P2 P1.
  void AppendQuad(float x0, float y0, float w, float h, float u0, float v0, float u1, float v1, float angle,
                  float ax, float ay, const JQuad* colourFrom);

  long mCurrentTex = -1;
  int mVertexCount = 0;
  int mDrawCalls = 0;
  int mLastDrawVertices = 0;
  int mLastPolygonPoints = 0;
  float mPositions[kMaxVertices * 2];
  float mTexCoords[kMaxVertices * 2];
  float mColours[kMaxVertices * 4];

  static JRenderer* sInstance;
};

// Image decoders: they create a GL texture (linear filtering) and leave it bound; the size is
// rounded up to powers of two. A file that cannot be read or decoded leaves glName 0 (and
// nothing created). The renderer's batch, if there is one, is drawn before the new texture is
// bound.
void LoadPNG(TextureInfo* info, const char* path);
void LoadJPG(TextureInfo* info, const char* path);
// Our own reader of the legacy ".pvr" header for uncompressed formats; the header layout and
// the pixel types it accepts are described in engine/ImageDecode.h. The texture size is the
// header's image size (no rounding).
void LoadPVR(TextureInfo* info, const char* path);

// The smallest power of two not below n (1 for 0).
int NextPowerOfTwo(int n);
