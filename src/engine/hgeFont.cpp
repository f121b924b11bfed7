/*
 * Reads a font description line by line into tables of glyph quads and side gaps indexed by byte
 * value, then measures and places text from those tables. Parse needs the header line first and a
 * bitmap name before the glyph lines that cut rectangles from it. Drawing goes from Render into
 * Layout, which gets a line's starting point from LineStart and hands every glyph it places to a
 * callback. Measuring and placing both choose glyphs through GlyphCode, so they agree on which
 * characters take up room.
 */
#include "engine/hgeFont.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"

namespace {

constexpr size_t kMaxLine = 255;        // longer lines are read as several lines
constexpr size_t kMaxBitmapName = 79;
constexpr unsigned char kFallback = 63;  // "?" stands in for a character without a glyph

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

void SkipBlanks(const std::string& s, size_t* p) {
  while (*p < s.size() && IsBlank(s[*p])) ++*p;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A decimal integer, clamped to a range no glyph rectangle needs to leave; false when none.
bool ReadInt(const std::string& s, size_t* p, int* value) {
  SkipBlanks(s, p);
  size_t q = *p;
  bool negative = false;
  if (q < s.size() && (s[q] == '-' || s[q] == '+')) negative = s[q++] == '-';
  // On failure the value is left untouched and the position has moved past blanks at most.
  if (q >= s.size() || s[q] < '0' || s[q] > '9') return false;
  long v = 0;
  while (q < s.size() && s[q] >= '0' && s[q] <= '9') {
    // Growth stops once v has seven digits, so it never exceeds 9999999 and cannot overflow. The
    // remaining digits are still consumed, which leaves the position at the comma the caller
    // expects next.
    if (v < 1000000) v = v * 10 + (s[q] - '0');
    ++q;
  }
  *value = static_cast<int>(negative ? -v : v);
  *p = q;
  return true;
}

// The "Bitmap = name" word; false when the line does not have that form.
bool ParseBitmapLine(const std::string& line, std::string* word) {
  // Relies on the caller having matched the first six characters. A line such as "Bitmaps = x"
  // fails at the "s", where only blanks or "=" may stand.
  size_t p = 6;  // after "Bitmap"
  SkipBlanks(line, &p);
  if (p >= line.size() || line[p] != '=') return false;
  ++p;
  SkipBlanks(line, &p);
  size_t start = p;
  while (p < line.size() && !IsBlank(line[p])) ++p;
  if (p == start) return false;
  word->assign(line, start, p - start);
  return true;
}

}  // namespace

hgeFont::hgeFont(const char* file, const char* folder) {
  std::string bytes;
  if (!JFileSystem::GetInstance()->ReadWholeFile(file, folder, &bytes)) return;
  Parse(bytes.data(), bytes.size(), file);
}

bool hgeFont::HasGlyphs() const {
  for (JQuad* glyph : mGlyphs)
    if (glyph) return true;
  return false;
}

void hgeFont::Parse(const char* bytes, size_t size, const char* file) {
  const std::string text(bytes, size);
  // The directory part of the file-name argument, put in front of the bitmap name.
  std::string prefix;
  if (file) {
    const char* slash = std::strrchr(file, '/');
    const char* backslash = std::strrchr(file, '\\');
    const char* last = slash > backslash ? slash : backslash;
    // The + 1 keeps the separator: "ui/small.fnt" gives "ui/", and a bare file name leaves the
    // prefix empty.
    if (last) prefix.assign(file, static_cast<size_t>(last - file + 1));
  }

  size_t pos = 0;
  bool first = true;
  std::string bitmap;
  bool haveBitmap = false;
  JResourceManager* rm = JResourceManager::GetInstance();
  while (pos < text.size()) {
    while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;  // runs of line ends
    if (pos >= text.size()) break;
    size_t end = pos;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r' && end - pos < kMaxLine) ++end;
    const std::string line = text.substr(pos, end - pos);
    pos = end;

    if (first) {
      // The first non-empty line must match exactly; even a trailing blank ends the parse with no
      // glyph stored.
      if (line != "[HGEFONT]") return;
      first = false;
      continue;
    }
    if (line.compare(0, 6, "Bitmap") == 0) {
      std::string word;
      if (!ParseBitmapLine(line, &word)) continue;
      bitmap = prefix + word;
      // The cut comes after the prefix is added, so the directory part counts towards the 79
      // characters.
      if (bitmap.size() > kMaxBitmapName) bitmap.resize(kMaxBitmapName);
      if (bitmap.empty()) return;
      haveBitmap = true;
    } else if (line.compare(0, 4, "Char") == 0) {
      if (!haveBitmap) continue;
      // The first "=" is the separator, so a glyph line for the equals sign itself, Char="=",...,
      // still reads correctly.
      size_t p = line.find('=');
      if (p == std::string::npos) continue;
      ++p;
      while (p < line.size() && line[p] == ' ') ++p;
      if (p >= line.size()) continue;
      unsigned int code = 0;
      if (line[p] == '"') {
        if (p + 1 >= line.size()) continue;
        // The byte after the opening quote is taken whatever it is, so """ names the quote
        // character and "," the comma.
        code = static_cast<unsigned char>(line[p + 1]);
        p += 2;
        if (p < line.size() && line[p] == '"') ++p;
      } else {
        int digits = 0;
        while (p < line.size() && HexValue(line[p]) >= 0) {
          // Hexadecimal without a prefix: 41 gives 4 * 16 + 1 = 65. A long run of digits stops
          // growing above 0xFFFF and is then dropped by the 255 check.
          if (code <= 0xFFFF) code = code * 16 + static_cast<unsigned int>(HexValue(line[p]));  // saturates
          ++p;
          ++digits;
        }
        if (digits == 0) continue;
      }
      if (code > 255) continue;
      // Six values, each led by a comma: x, y, width, height, gap before, gap after. The tables
      // are written only when all six were read; a later line for the same code replaces the
      // earlier one.
      int v[6];
      bool complete = true;
      for (int i = 0; i < 6 && complete; ++i) {
        SkipBlanks(line, &p);
        if (p >= line.size() || line[p] != ',') {
          complete = false;
          break;
        }
        ++p;
        complete = ReadInt(line, &p, &v[i]);
      }
      if (!complete) continue;
      const float w = static_cast<float>(v[2]), h = static_cast<float>(v[3]);
      mGlyphs[code] = rm->GetSubQuad(bitmap, static_cast<float>(v[0]), static_cast<float>(v[1]), w, h);
      mPre[code] = static_cast<float>(v[4]);
      mPost[code] = static_cast<float>(v[5]);
      if (h > mHeight) mHeight = h;
    }
  }
}

// Callers must test found before indexing the tables, since the 0 returned on failure is also a
// valid code.
unsigned char hgeFont::GlyphCode(unsigned char c, bool* found) const {
  *found = true;
  if (mGlyphs[c]) return c;
  if (mGlyphs[kFallback]) return kFallback;
  *found = false;
  return 0;
}

float hgeFont::GetStringWidth(const char* text) const {
  if (!text) return 0.0f;
  float widest = 0.0f, line = 0.0f;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    if (*s == '\n') {
      if (line > widest) widest = line;
      line = 0.0f;
      while (*s == '\n' || *s == '\r') ++s;
      continue;
    }
    bool found;
    const unsigned char g = GlyphCode(*s, &found);
    // Summed unscaled and multiplied once at the end: gaps of 1 and 2 around a width of 8 add 11,
    // so two such glyphs at scale 2 measure 44 without tracking.
    if (found) line += mPre[g] + mGlyphs[g]->mWidth + mPost[g] + mTracking;
    ++s;
  }
  if (line > widest) widest = line;
  return widest * mScale * mProportion;
}

float hgeFont::LineStart(float x, int align, const char* text) const {
  switch (align & 3) {
    case kAlignRight:
      return x - GetStringWidth(text);
    case kAlignCenter:
      // Truncating the half width keeps a whole-number x whole: a width of 25 moves the start left
      // by 12.
      return x - std::trunc(GetStringWidth(text) / 2.0f);
    default:
      return x;
  }
}

void hgeFont::Layout(float x, float y, int align, const char* text, const GlyphSink& sink) const {
  if (!text) return;
  const float stretch = mScale * mProportion;
  float pen = LineStart(x, align, text);
  for (const char* s = text; *s; ++s) {
    const unsigned char c = static_cast<unsigned char>(*s);
    if (c == '\n') {
      // Each line feed steps down, so empty lines take up height. The step is cut to whole pixels:
      // height 15 at scale 1.5 and spacing 1 gives 22, not 22.5.
      y += std::trunc(mScale * mHeight * mSpacing);
      pen = LineStart(x, align, s + 1);
      continue;
    }
    bool found;
    const unsigned char g = GlyphCode(c, &found);
    if (!found) continue;
    // The gap before goes ahead of the drawing point, the rest after it. Together they must stay
    // the same sum as in GetStringWidth, or right and centred text shifts.
    pen += mPre[g] * stretch;
    sink(mGlyphs[g], pen, y);
    pen += (mPost[g] + mGlyphs[g]->mWidth + mTracking) * stretch;
  }
}

// Rotation turns each quad by itself; Layout does not know of it, so the drawing points stay on a
// horizontal line.
void hgeFont::Render(float x, float y, int align, const char* text) {
  JRenderer* renderer = JRenderer::GetInstance();
  const float rotation = mRotation, xScale = mScale * mProportion, yScale = mScale;
  Layout(x, y, align, text, [&](JQuad* glyph, float gx, float gy) {
    renderer->RenderQuad(glyph, gx, gy, rotation, xScale, yScale);
  });
}
