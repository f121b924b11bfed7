#pragma once
// The generator's drawing kit: every picture of the game is drawn with these helpers so that
// all of them share one look (Palette.h holds the colours).
//
// How to use it:
//   gen::Canvas c(120, 40);                       // transparent Cairo ARGB32 surface
//   gen::Button(c.cr(), 0, 0, 120, 40, gen::pal::kButtonGo, "PLAY");
//   gen::Image img = c.ToImage();                 // straight-alpha RGBA8
//   ctx.WriteFile("res/some.png", gen::EncodePng(img));   // or gen::WritePng(ctx, path, img)
// Solid shapes: gen::Solid(cr, path, fill) draws any path the look's way (drop shadow, fill,
// darker lower band, soft top highlight, 2 px outline in the fill's dark tint); the path is a
// lambda that adds the shape to the context, e.g. [&](cairo_t* c) { RoundRect(c, x, y, w, h, 8); }.
// Labels: gen::Label(cr, "TEXT", cx, cy, size, outline) draws capitals in white with a 2 px
// outline, centred on (cx, cy), in DejaVu Sans Bold loaded from its file (no fontconfig).
// Atlases and sheets: see Atlas.h.
// Randomness: only gen::Rng with a fixed seed, so every build draws the same pixels.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Gen.h"
#include "Palette.h"

namespace gen {

// A picture as the game reads it: 8-bit RGBA rows, top row first, straight (not premultiplied)
// alpha.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  Image() = default;
  Image(int width, int height) : w(width), h(height), rgba(static_cast<size_t>(width) * height * 4, 0) {}
  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
  // Copy of the rectangle (x, y, w, h); parts outside are transparent.
  Image Crop(int x, int y, int cw, int ch) const;
};

// A Cairo drawing surface, transparent at first, with the kit's text settings applied.
class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* cr() const { return mCr; }
  int w() const { return mW; }
  int h() const { return mH; }
  // The pixels un-premultiplied into straight-alpha RGBA8.
  Image ToImage();
  // Draws an image onto the canvas with its top-left at (x, y).
  void Paste(const Image& img, double x, double y, double alpha = 1.0);

 private:
  int mW, mH;
  cairo_surface_t* mSurface;
  cairo_t* mCr;
};

// PNG bytes of the image: 8-bit RGBA, non-interlaced, only IHDR/IDAT/IEND, fixed compression, so
// the same image always gives the same bytes.
std::string EncodePng(const Image& img);
// Encodes and writes a PNG into the run folder (path relative to it).
bool WritePng(const Context& ctx, const std::string& relative, const Image& img);

// A small deterministic random source (xorshift).
class Rng {
 public:
  explicit Rng(uint32_t seed) : mState(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next();
  double Uniform(double lo, double hi);  // [lo, hi)
  int Int(int lo, int hi);               // [lo, hi]

 private:
  uint32_t mState;
};

// --- Paths -----------------------------------------------------------------------------------
using PathFn = std::function<void(cairo_t*)>;
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Strokes the current path twice: a wide dark line, then a narrower light one over it.
void TwoToneStroke(cairo_t* cr, Rgb outer, double outerWidth, Rgb inner, double innerWidth);

// --- The solid-object look -------------------------------------------------------------------
struct SolidStyle {
  double outline = 2.0;      // outline width; 0 = none
  double shadowDx = 1.5, shadowDy = 2.0;  // drop-shadow offset; both 0 = no shadow
  bool band = true;          // darker lower band
  bool highlight = true;     // soft top highlight
  double bandFrom = 0.64;    // where the lower band starts (fraction of the height)
  bool hasOutlineColor = false;
  Rgb outlineColor{0, 0, 0};  // used when hasOutlineColor; else Dark(fill)
};
void Solid(cairo_t* cr, const PathFn& path, Rgb fill, const SolidStyle& style = SolidStyle());

// --- Text --------------------------------------------------------------------------------------
// Selects the kit's font (DejaVu Sans Bold, or Book when bold is false) at a pixel size.
void UseFont(cairo_t* cr, double size, bool bold = true);
// Width of a text at a size in the kit's font.
double TextWidth(const std::string& text, double size, bool bold = true);
// The largest size <= size at which text fits into maxWidth.
double FitSize(const std::string& text, double size, double maxWidth, bool bold = true);
struct LabelStyle {
  Rgb fill = pal::kWhite;
  Rgb outline{0.3, 0.2, 0.1};
  double outlineWidth = 2.0;  // 0 = plain text
  bool bold = true;
  double align = 0.5;         // 0 = left edge at x, 0.5 = centred on x, 1 = right edge at x
  bool shadow = false;        // a soft 1 px drop shadow under the outline
};
// Draws a line of text with its cap height centred on cy.
void Label(cairo_t* cr, const std::string& text, double x, double cy, double size, const LabelStyle& style);
// Shorthand: white capitals with a 2 px outline in the given dark tint, centred on (cx, cy).
void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb outline);

// --- Interface pieces --------------------------------------------------------------------------
// A rounded button filling (x, y, w, h) including its shadow; the label is shrunk to fit.
void Button(cairo_t* cr, double x, double y, double w, double h, Rgb fill, const std::string& label,
            double labelSize = 0 /* 0 = from the height */);
// The button body alone (no label) in the same box.
void ButtonBody(cairo_t* cr, double x, double y, double w, double h, Rgb fill);
// A cream panel with the brown outline.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius = 12);

// --- Scenery -----------------------------------------------------------------------------------
void SkyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);
void Cloud(cairo_t* cr, double cx, double cy, double size);
// A band of rolling hills: the ground line waves around baseY, filled to the bottom h.
void Hills(cairo_t* cr, double w, double h, double baseY, double amplitude, double waves, double phase, Rgb fill,
           bool outline = true);
void Sun(cairo_t* cr, double cx, double cy, double r);
// One stone brick of the given tone in (x, y, w, h) with a few chips; seed picks the texture.
void StoneBrick(cairo_t* cr, double x, double y, double w, double h, Rgb tone, uint32_t seed);
void SteelBrick(cairo_t* cr, double x, double y, double w, double h);
// A round character of a team (body, light tint) standing with its feet at (cx, feetY), height
// in pixels, looking left or right.
void Creature(cairo_t* cr, double cx, double feetY, double height, Rgb body, Rgb light, bool faceLeft,
              double armRaise = 0.0);
// A sunny meadow: sky, clouds, two rows of hills and the ground from groundY down.
void Meadow(cairo_t* cr, double w, double h, double groundY, uint32_t seed);
// The same meadow with something drawn into its sky behind the clouds and hills (a sun low over
// the hills, say).
void Meadow(cairo_t* cr, double w, double h, double groundY, uint32_t seed, const PathFn& inSky);
// A pile of stone bricks (cols x rows cells of cell px) with its bottom-left at (x, bottomY).
void BrickPile(cairo_t* cr, double x, double bottomY, int cols, int rows, double cell, uint32_t seed);
// A flying shell at (x1, y1) with a dashed trail from (x0, y0) arching peak px above.
void Shell(cairo_t* cr, double x0, double y0, double x1, double y1, double peak);
// A cartoon blast centred at (cx, cy).
void Burst(cairo_t* cr, double cx, double cy, double r);
// Star shape (5 points) centred at (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points = 5);

// --- The game's own marks ------------------------------------------------------------------------
// The big cheerful game title, letter by letter, centred on (cx, cy) (cap height centre).
void Title(cairo_t* cr, const std::string& text, double cx, double cy, double size);
// The maker's logo ("Talvorine") filling (x, y, w, h).
void MakerLogo(cairo_t* cr, double x, double y, double w, double h);
// The icon of one of the maker's other games (Pellamor or Gumbletwirl) filling (x, y, w, h).
void OtherGameIcon(cairo_t* cr, bool pellamor, double x, double y, double w, double h);
// A keyboard key cap with a short text (or a symbol) in (x, y, w, h).
void KeyCap(cairo_t* cr, double x, double y, double w, double h, const std::string& text, double size = 11);

}  // namespace gen
