#pragma once
// Bitmap text from "[HGEFONT]" font files whose glyphs are rectangles of a named atlas quad.
// Text is aligned left, right or centred, broken into lines at line feeds, and scaled,
// stretched and spaced. Characters are looked up by their unsigned byte value.
#include <functional>

class JQuad;

class hgeFont {
 public:
  enum { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

  // Reads the font file; the bitmap quad it names must already be in the resource manager.
  // A missing or malformed file gives an empty font, which draws nothing and measures 0.
  hgeFont(const char* file, const char* folder);
  hgeFont(const hgeFont&) = delete;
  hgeFont& operator=(const hgeFont&) = delete;

  // Draws the text with its top-left at (x, y) in the current GL colour; align: only the two
  // lowest bits count (0 left, 1 right, 2 centred, 3 as left).
  void Render(float x, float y, int align, const char* text);
  // The width of the widest line, scaled.
  float GetStringWidth(const char* text) const;

  // The placing of every glyph that Render draws: the glyph quad and its drawing point.
  using GlyphSink = std::function<void(JQuad* glyph, float x, float y)>;
  void Layout(float x, float y, int align, const char* text, const GlyphSink& sink) const;

  void SetScale(float scale) { mScale = scale; }
  void SetProportion(float proportion) { mProportion = proportion; }
  void SetRotation(float rotation) { mRotation = rotation; }
  void SetTracking(float tracking) { mTracking = tracking; }
  void SetSpacing(float spacing) { mSpacing = spacing; }
  float GetScale() const { return mScale; }
  float GetProportion() const { return mProportion; }
  float GetRotation() const { return mRotation; }
  float GetTracking() const { return mTracking; }
  float GetSpacing() const { return mSpacing; }
  float GetHeight() const { return mHeight; }
  JQuad* GetGlyph(unsigned char code) const { return mGlyphs[code]; }
  // False for the empty font a missing or malformed file gives.
  bool HasGlyphs() const;
  float GetPre(unsigned char code) const { return mPre[code]; }
  float GetPost(unsigned char code) const { return mPost[code]; }

  // The parser behind the constructor, over file contents held in memory; file is the font's
  // file-name argument (its directory part is put in front of the bitmap name).
  void Parse(const char* bytes, size_t size, const char* file);

  // Callers change these directly between draws.
  float mScale = 1.0f;
  float mProportion = 1.0f;
  float mRotation = 0.0f;
  float mTracking = 0.0f;
  float mSpacing = 1.0f;

 private:
  // The glyph used for a character: its own or the one of '?', else null.
  unsigned char GlyphCode(unsigned char c, bool* found) const;
  float LineStart(float x, int align, const char* text) const;

  JQuad* mGlyphs[256] = {};
  float mPre[256] = {};
  float mPost[256] = {};
  float mHeight = 0.0f;
};
