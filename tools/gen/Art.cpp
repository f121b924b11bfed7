// The drawing kit: canvases, the deterministic PNG writer, the font and the look's shapes.
#include "Art.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gen {

namespace {
constexpr double kPi = 3.14159265358979323846;
const char* const kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kBookPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The fonts are loaded once from their files through FreeType, never looked up by name, so no
// fontconfig setting on the build machine can change a glyph.
struct Fonts {
  FT_Library lib = nullptr;
  FT_Face face[2] = {nullptr, nullptr};
  // An entry stays null when its font file did not load; UseFont tests for that.
  cairo_font_face_t* cairoFace[2] = {nullptr, nullptr};
  Fonts() {
    if (FT_Init_FreeType(&lib) != 0) {
      std::fprintf(stderr, "brakgen: FreeType does not start\n");
      return;
    }
    // Index 0 is the book face and 1 the bold one, the order UseFont relies on when it picks by
    // its bold flag.
    const char* paths[2] = {kBookPath, kBoldPath};
    for (int i = 0; i < 2; ++i) {
      if (FT_New_Face(lib, paths[i], 0, &face[i]) != 0) {
        std::fprintf(stderr, "brakgen: cannot load the font %s\n", paths[i]);
        face[i] = nullptr;
        // One missing font does not stop the other from loading.
        continue;
      }
      cairoFace[i] = cairo_ft_font_face_create_for_ft_face(face[i], 0);
    }
  }
  ~Fonts() {
    // Cairo keeps the faces in its caches until exit; the FreeType objects live as long.
  }
};

// The fonts load at the first call, and the language lets just one thread build the static while
// others wait.
Fonts& TheFonts() {
  static Fonts fonts;
  return fonts;
}

// Hinting and metric rounding are off, so glyph widths grow in step with the size, which FitSize
// counts on. The measuring context and each Canvas both get these options, so a measured width
// matches the drawn one.
void ApplyTextOptions(cairo_t* cr) {
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_subpixel_order(opt, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  cairo_set_font_options(cr, opt);
  // Cairo has copied the options into the context, so they can go at once.
  cairo_font_options_destroy(opt);
}

// A scratch context for measuring text, one per thread: the generator draws on several at once.
struct Measuring {
  // Nothing is painted here, so a few pixels are enough. The surface must stay declared before cr,
  // which is created from it.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(surface);
  Measuring() { ApplyTextOptions(cr); }
  ~Measuring() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// The context belongs to the thread and must not be destroyed by the caller. It keeps the font of
// the last measurement, so UseFont has to come before each new one.
cairo_t* Measurer() {
  thread_local Measuring measuring;
  return measuring.cr;
}

// libpng calls this for each piece of output it has ready; the io pointer is the string that
// EncodePng handed to png_set_write_fn.
void PngWriteToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}
// The bytes are already in the string, so there is nothing to flush.
void PngFlush(png_structp) {}
}  // namespace

// --- Image and Canvas --------------------------------------------------------------------------

Image Image::Crop(int x, int y, int cw, int ch) const {
  Image out(cw, ch);
  for (int yy = 0; yy < ch; ++yy) {
    for (int xx = 0; xx < cw; ++xx) {
      int sx = x + xx, sy = y + yy;
      // The asked area may reach past the picture. Those pixels are skipped and keep what the new
      // Image started with: with x = -2 the first two columns are not written.
      if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
      std::memcpy(out.At(xx, yy), At(sx, sy), 4);
    }
  }
  return out;
}

// Text options and round joins and caps are set once here, as the starting state for whatever is
// drawn on this canvas.
Canvas::Canvas(int w, int h) : mW(w), mH(h) {
  mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  mCr = cairo_create(mSurface);
  ApplyTextOptions(mCr);
  cairo_set_line_join(mCr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(mCr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  // The context goes first because it draws on the surface.
  cairo_destroy(mCr);
  cairo_surface_destroy(mSurface);
}

Image Canvas::ToImage() {
  // A drawing error (such as a degenerate transform) silently drops everything after it; stop
  // the generator instead of shipping a half-drawn picture.
  if (cairo_status(mCr) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "brakgen: drawing failed: %s\n", cairo_status_to_string(cairo_status(mCr)));
    std::abort();
  }
  // Finishes any pending drawing, so that the pixels read below are complete.
  cairo_surface_flush(mSurface);
  Image img(mW, mH);
  const unsigned char* data = cairo_image_surface_get_data(mSurface);
  int stride = cairo_image_surface_get_stride(mSurface);
  for (int y = 0; y < mH; ++y) {
    // Rows are stepped by the stride in bytes, which may be larger than four times the width.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < mW; ++x) {
      uint32_t p = row[x];
      // Each pixel is one 32-bit number with alpha in the top byte, so shifts read it correctly on
      // either byte order.
      uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      uint8_t* o = img.At(x, y);
      // A fully clear pixel has no colour to recover, and the divisions below would divide by
      // zero.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Cairo stores premultiplied colour; the game's textures want straight alpha.
      o[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (r * 255 + a / 2) / a));
      // Adding a / 2 rounds to the nearest value: a stored 64 at alpha 128 gives (16320 + 64) /
      // 128 = 128. The limit of 255 guards the narrowing to a byte should a colour ever exceed its
      // alpha.
      o[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (g * 255 + a / 2) / a));
      o[2] = static_cast<uint8_t>(std::min<uint32_t>(255, (b * 255 + a / 2) / a));
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return img;
}

// Draws the image with its top-left corner at (x, y) in the current transform. The alpha argument
// is multiplied with each pixel's own alpha.
void Canvas::Paste(const Image& img, double x, double y, double alpha) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int yy = 0; yy < img.h; ++yy) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(yy) * stride);
    for (int xx = 0; xx < img.w; ++xx) {
      const uint8_t* p = img.At(xx, yy);
      uint32_t a = p[3];
      // The reverse of ToImage: cairo wants colour already multiplied by alpha. Adding 127 rounds
      // to nearest, so 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
      uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
      row[xx] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Cairo must be told that the pixels were written behind its back, or it may paint from stale
  // data.
  cairo_surface_mark_dirty(s);
  cairo_save(mCr);
  cairo_set_source_surface(mCr, s, x, y);
  cairo_paint_with_alpha(mCr, alpha);
  // Restoring also drops the context's hold on s as its source, so the destroy below can free it.
  cairo_restore(mCr);
  cairo_surface_destroy(s);
}

// --- PNG -----------------------------------------------------------------------------------------

std::string EncodePng(const Image& img) {
  std::string out;
  // With no handlers of our own, libpng reports an error on stderr and jumps back to the setjmp
  // below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return out;
  }
  // The row table is built before setjmp, so a jump out of libpng does not skip its destructor. It
  // only points into img, which must outlive the write; the cast is there because libpng takes
  // non-const rows.
  std::vector<png_bytep> rows(static_cast<size_t>(img.h));
  for (int y = 0; y < img.h; ++y) rows[y] = const_cast<png_bytep>(img.At(0, y));
  // The first pass returns 0 and goes on. An error inside any later libpng call lands here with
  // another value, and the half-written bytes are dropped so that the caller sees an empty string.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return out;
  }
  png_set_write_fn(png, &out, PngWriteToString, PngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(img.w), static_cast<png_uint_32>(img.h), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Fixed settings: the same pixels always compress to the same bytes.
  png_set_compression_level(png, 6);
  png_set_compression_strategy(png, 0 /* Z_DEFAULT_STRATEGY */);
  // One filter for every row, instead of letting libpng choose row by row.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
  png_set_rows(png, info, rows.data());
  // Writes the header, all rows and the end in one call, using the settings made above, which
  // therefore have to come first.
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool WritePng(const Context& ctx, const std::string& relative, const Image& img) {
  std::string bytes = EncodePng(img);
  // A valid PNG is never empty, so an empty string can stand for failure.
  if (bytes.empty()) {
    std::fprintf(stderr, "brakgen: cannot encode %s\n", relative.c_str());
    return false;
  }
  return ctx.WriteFile(relative, bytes);
}

// --- Rng -------------------------------------------------------------------------------------------

uint32_t Rng::Next() {
  // A 32-bit xorshift step. State 1 becomes 8193 after the first shift, is unchanged by the second
  // and ends as 270369. A state of 0 would stay 0 for good, so the state must never be 0.
  uint32_t x = mState;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  mState = x;
  return x;
}
// Dividing by 2 to the 32nd gives a fraction from 0 to just under 1, so lo can come up and the
// value stays below hi.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }
// Both ends can come up: Int(1, 2) takes the remainder by 2, 0 or 1, and adds 1. hi must not be
// below lo; one below would make the divisor 0.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

// --- Paths -----------------------------------------------------------------------------------------

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the corners overlap. A 20 by 8 box asked for
  // 12 gets 4, which turns its short ends into half circles.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  // Starts afresh, so that cairo does not draw a line from an earlier point to the first arc.
  // Between the arcs that same joining line is wanted: it forms the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

// Adds a unit circle under a stretched transform. The path survives the restore while the stretch
// does not, so a later stroke keeps an even width. Both radii must be non-zero, because a scale of
// 0 puts the context into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Strokes the current path twice and uses it up. The outer colour shows by half the difference of
// the widths on each side: widths 6 and 2 leave 2 on either side.
void TwoToneStroke(cairo_t* cr, Rgb outer, double outerWidth, Rgb inner, double innerWidth) {
  SetColor(cr, outer);
  cairo_set_line_width(cr, outerWidth);
  cairo_stroke_preserve(cr);
  SetColor(cr, inner);
  cairo_set_line_width(cr, innerWidth);
  cairo_stroke(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // The first corner points straight up, and outer and inner corners then alternate. With 9
    // points there are 18 corners, 20 degrees apart.
    double a = -kPi / 2 + i * kPi / points;
    double r = (i % 2 == 0) ? rOuter : rInner;
    double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

// --- Solid look ------------------------------------------------------------------------------------

void Solid(cairo_t* cr, const PathFn& path, Rgb fill, const SolidStyle& style) {
  // Paints in layers: shadow, fill, lower band, highlight, outline. The path function is called
  // again for each layer that needs the shape, so it must add the same path every time and leave
  // the painting to this function.
  cairo_save(cr);
  // Drops any path the caller left behind, which would otherwise be filled along with the shape.
  cairo_new_path(cr);
  if (style.shadowDx != 0 || style.shadowDy != 0) {
    cairo_save(cr);
    cairo_translate(cr, style.shadowDx, style.shadowDy);
    path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, pal::kShadowAlpha);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  path(cr);
  double x0, y0, x1, y1;
  // The bounds leave out the outline's width; band and highlight are placed by them.
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  // Keeps band and highlight inside the shape, and uses up the path.
  cairo_clip(cr);
  double h = y1 - y0;
  if (style.band) {
    // The box is deliberately too large and the clip trims it. For a shape 40 high with bandFrom
    // 0.7 it starts 28 down and would run to 68.
    cairo_rectangle(cr, x0 - 2, y0 + h * style.bandFrom, x1 - x0 + 4, h);
    SetColor(cr, Shade(fill));
    cairo_fill(cr);
  }
  if (style.highlight) {
    // White fades from 0.55 at the top to nothing at half the height. The box filled with it ends
    // close to there, so its lower edge hardly shows.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y0 + h * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    double inset = std::min(4.0, (x1 - x0) * 0.08);
    RoundRect(cr, x0 + inset, y0 + style.outline, x1 - x0 - 2 * inset, h * 0.48, std::min(10.0, h * 0.24));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The outline is centred on the edge, so its outer half lies outside the clip and would be cut
  // off.
  cairo_reset_clip(cr);
  if (style.outline > 0) {
    // The clip consumed the path, so it is built once more for the stroke.
    path(cr);
    SetColor(cr, style.hasOutlineColor ? style.outlineColor : Dark(fill));
    cairo_set_line_width(cr, style.outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// --- Text ------------------------------------------------------------------------------------------

void UseFont(cairo_t* cr, double size, bool bold) {
  // With no face loaded the context keeps the font it had, and only the size changes.
  Fonts& f = TheFonts();
  cairo_font_face_t* face = f.cairoFace[bold ? 1 : 0];
  if (face) cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
}

// Measures on the thread's own scratch context, so it needs no canvas and ignores any scale set on
// one.
double TextWidth(const std::string& text, double size, bool bold) {
  cairo_t* cr = Measurer();
  UseFont(cr, size, bold);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The advance, not the inked width, so spaces at the ends count too.
  return e.x_advance;
}

// Returns the size unchanged when the text fits, otherwise shrinks it in proportion and rounds
// down to a quarter so that it still fits. Size 20 with a width of 130 in a space of 100 gives
// 15.25. There is no lower limit here; Button adds its own.
double FitSize(const std::string& text, double size, double maxWidth, bool bold) {
  double w = TextWidth(text, size, bold);
  // Empty text has no width and must not reach the division.
  if (w <= maxWidth || w <= 0) return size;
  return std::floor(size * maxWidth / w * 4) / 4;
}

void Label(cairo_t* cr, const std::string& text, double x, double cy, double size, const LabelStyle& style) {
  cairo_save(cr);
  UseFont(cr, size, style.bold);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_text_extents_t cap;
  // Vertical centring goes by a capital H and not by the text itself, so labels with and without
  // descenders share one baseline.
  cairo_text_extents(cr, "H", &cap);
  // align is the fraction of the width lying left of x: 0 starts the text at x, 0.5 centres it and
  // 1 ends it there.
  double left = x - e.x_advance * style.align;
  double baseline = cy - cap.y_bearing / 2;  // y_bearing is negative: cap height above baseline
  if (style.shadow) {
    cairo_move_to(cr, left + 1, baseline + 1.5);
    // Text is turned into a path because it has to be stroked as well as filled.
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, pal::kShadowAlpha);
    if (style.outlineWidth > 0) {
      cairo_set_line_width(cr, style.outlineWidth * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  }
  cairo_move_to(cr, left, baseline);
  cairo_text_path(cr, text.c_str());
  if (style.outlineWidth > 0) {
    SetColor(cr, style.outline);
    // A stroke is centred on the glyph's edge and the fill afterwards hides its inner half.
    // Doubling the width leaves outlineWidth visible, and the stroke has to come before the fill.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Passes cx on as x, so the text is centred as long as LabelStyle's default align is 0.5.
void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb outline) {
  LabelStyle s;
  s.outline = outline;
  Label(cr, text, cx, cy, size, s);
}

// --- Interface -------------------------------------------------------------------------------------

void ButtonBody(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
  // The body leaves 2 px at the right and bottom for the shadow and 1 px around for the outline.
  double bx = x + 1, by = y + 1, bw = w - 4, bh = h - 4;
  // The corner radius follows the height up to a limit: a body 20 high gets 8.4, one 40 high gets
  // 12. Capturing by reference works because Solid calls the function before it returns.
  Solid(cr, [&](cairo_t* c) { RoundRect(c, bx, by, bw, bh, std::min(12.0, bh * 0.42)); }, fill);
}

void Button(cairo_t* cr, double x, double y, double w, double h, Rgb fill, const std::string& label,
            double labelSize) {
  ButtonBody(cr, x, y, w, h, fill);
  if (label.empty()) return;
  // Without a size from the caller the label follows the height, held between 10 and 20: a button
  // 40 high gets 16.56, one 20 high gets 10.
  double size = labelSize > 0 ? labelSize : std::max(10.0, std::min(20.0, (h - 4) * 0.46));
  // The text is fitted to leave 9 px at each side, but never below size 10, so a very long label
  // can reach further out.
  size = std::max(10.0, FitSize(label, size, w - 18));
  // The x is the exact middle of the body, which spans x + 1 to x + w - 3; the y is half a pixel
  // above its middle.
  Label(cr, label, x + (w - 2) / 2, y + (h - 3) / 2, size, Dark(fill));
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double radius) {
  SolidStyle s;
  s.band = false;
  s.highlight = false;
  s.hasOutlineColor = true;
  s.outlineColor = pal::kPanelOutline;
  s.outline = 3;
  // The inset of 1.5 is half the outline, which so begins exactly at x and y. At the right and
  // bottom it ends 2 px early and leaves that room for the shadow.
  Solid(cr, [&](cairo_t* c) { RoundRect(c, x + 1.5, y + 1.5, w - 5, h - 5, radius); }, pal::kPanel, s);
  // A faint inner rim, as if the panel were a slightly raised board.
  cairo_save(cr);
  // Lies 4.5 px inside the panel's edge on all four sides, with a tighter radius so that the
  // corners run alongside.
  RoundRect(cr, x + 6, y + 6, w - 14, h - 14, std::max(2.0, radius - 4));
  SetColor(cr, pal::kPanelOutline, 0.18);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// --- Scenery ---------------------------------------------------------------------------------------

void SkyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// s scales the whole cloud, which reaches a little under one s to either side of cx. The same
// puffs are painted twice, the shaded copy first and the lit one 0.09 s higher, so a shaded rim
// shows below: 2.7 px for s = 30.
void Cloud(cairo_t* cr, double cx, double cy, double s) {
  auto shape = [&](cairo_t* c, double dy) {
    Ellipse(c, cx - 0.55 * s, cy + 0.12 * s + dy, 0.42 * s, 0.3 * s);
    Ellipse(c, cx, cy - 0.1 * s + dy, 0.5 * s, 0.42 * s);
    Ellipse(c, cx + 0.55 * s, cy + 0.1 * s + dy, 0.4 * s, 0.32 * s);
    RoundRect(c, cx - 0.9 * s, cy + 0.05 * s + dy, 1.8 * s, 0.37 * s, 0.18 * s);
  };
  cairo_save(cr);
  // The puffs overlap in one path; under the even-odd rule the overlaps would become holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
  shape(cr, 0);
  SetColor(cr, pal::kCloudShade);
  cairo_fill(cr);
  cairo_new_path(cr);
  shape(cr, -0.09 * s);
  cairo_clip(cr);
  cairo_new_path(cr);
  shape(cr, -0.09 * s);
  SetColor(cr, pal::kCloud);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Hills(cairo_t* cr, double w, double h, double baseY, double amplitude, double waves, double phase, Rgb fill,
           bool outline) {
  auto path = [&](cairo_t* c) {
    cairo_move_to(c, -4, h + 4);
    for (int i = 0; i <= 64; ++i) {
      // The path starts and ends 4 px beyond the sides and the bottom, so the outline there falls
      // outside the picture.
      double x = -4 + (w + 8) * i / 64.0;
      // The first wave lifts the line by 0 to 1 amplitude and the second, with its own pace, moves
      // it by a quarter either way. With baseY 100 and amplitude 46 the line stays between 42.5
      // and 111.5.
      double y = baseY - amplitude * (0.5 + 0.5 * std::sin(phase + waves * 2 * kPi * x / w)) -
                 amplitude * 0.25 * std::sin(phase * 1.7 + waves * 4.3 * kPi * x / w);
      cairo_line_to(c, x, y);
    }
    cairo_line_to(c, w + 4, h + 4);
    cairo_close_path(c);
  };
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  s.band = false;
  s.highlight = false;
  // A width of 0 makes Solid skip the outline.
  s.outline = outline ? 2 : 0;
  Solid(cr, path, fill, s);
}

void Sun(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // The glow is even out to 0.8 r, which the disc painted afterwards covers, and fades to nothing
  // at 2.2 r.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0.0);
  cairo_arc(cr, cx, cy, r * 2.2, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  SolidStyle s;
  s.shadowDx = s.shadowDy = 0;
  s.band = false;
  Solid(cr, [&](cairo_t* c) { Ellipse(c, cx, cy, r, r); }, pal::kSun, s);
}

void StoneBrick(cairo_t* cr, double x, double y, double w, double h, Rgb tone, uint32_t seed) {
  // The multiplier is odd, so different seeds start the generator at different states, and seed 0
  // starts at 17.
  Rng rng(seed * 2654435761u + 17);
  SolidStyle s;
  s.shadowDx = s.shadowDy = 0;
  Solid(cr, [&](cairo_t* c) { RoundRect(c, x + 1, y + 1, w - 2, h - 2, std::min(w, h) * 0.16); }, tone, s);
  cairo_save(cr);
  // This clip, a little inside the brick, keeps grain and chips off its outline until the restore
  // at the end.
  RoundRect(cr, x + 2, y + 2, w - 4, h - 4, std::min(w, h) * 0.14);
  cairo_clip(cr);
  Rgb ink = Dark(tone);
  // Speckles give the stone a grain.
  for (int i = 0; i < static_cast<int>(w * h / 60) + 2; ++i) {
    // The number of speckles grows with the area: a brick of 30 by 20 gets 600 / 60 + 2 = 12.
    double px = rng.Uniform(x + 3, x + w - 3), py = rng.Uniform(y + 3, y + h - 3);
    Ellipse(cr, px, py, rng.Uniform(0.6, 1.4), rng.Uniform(0.5, 1.0));
    SetColor(cr, ink, 0.28);
    cairo_fill(cr);
  }
  // A couple of chips in the outline colour.
  int chips = rng.Int(1, 2);
  for (int i = 0; i < chips; ++i) {
    // A chip starts in the middle part of the brick and runs downwards in two short strokes; the
    // clip cuts whatever leaves the stone.
    double px = rng.Uniform(x + w * 0.2, x + w * 0.8), py = rng.Uniform(y + h * 0.25, y + h * 0.75);
    cairo_move_to(cr, px, py);
    cairo_rel_line_to(cr, rng.Uniform(-5, 5), rng.Uniform(2, 5));
    cairo_rel_line_to(cr, rng.Uniform(-3, 3), rng.Uniform(1, 4));
    SetColor(cr, ink, 0.75);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void SteelBrick(cairo_t* cr, double x, double y, double w, double h) {
  SolidStyle s;
  s.shadowDx = s.shadowDy = 0;
  s.hasOutlineColor = true;
  s.outlineColor = pal::kSteelDark;
  Solid(cr, [&](cairo_t* c) { RoundRect(c, x + 1, y + 1, w - 2, h - 2, 3); }, pal::kSteel, s);
  // Rivet size and distance from the edge follow the shorter side but have a minimum for small
  // bricks: at 30 px they are 2.1 and 6.
  double r = std::max(1.3, std::min(w, h) * 0.07);
  double off = std::max(4.0, std::min(w, h) * 0.2);
  const double pts[4][2] = {{x + off, y + off}, {x + w - off, y + off}, {x + off, y + h - off}, {x + w - off, y + h - off}};
  for (const auto& p : pts) {
    cairo_arc(cr, p[0], p[1], r, 0, 2 * kPi);
    SetColor(cr, pal::kSteelDark);
    cairo_fill(cr);
    // The glint sits up and to the left, small enough to stay within its rivet.
    cairo_arc(cr, p[0] - r * 0.3, p[1] - r * 0.3, r * 0.5, 0, 2 * kPi);
    SetColor(cr, pal::kSteelLight);
    cairo_fill(cr);
  }
}

void Creature(cairo_t* cr, double cx, double feetY, double height, Rgb body, Rgb light, bool faceLeft,
              double armRaise) {
  // The origin is between the feet and up is negative, so the top of the body at -45 lies near the
  // full height.
  double u = height / 46.0;  // drawn in a 46-unit-high body space
  // Facing is mirrored by multiplying the sideways offsets by dir. An armRaise of 1 lifts the back
  // arm by 8 units and the front arm by 10.
  double dir = faceLeft ? -1 : 1;
  cairo_save(cr);
  cairo_translate(cr, cx, feetY);
  cairo_scale(cr, u, u);
  Rgb ink = Dark(body);
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  // Undoes the scale so that the outline is 2 px on any creature 46 px high or more, and thinner
  // on smaller ones: at a scale of 0.8 it is 2 units, or 1.6 px.
  s.outline = 2.0 / std::max(0.5, u) * std::min(1.0, u);
  // Ground shadow.
  Ellipse(cr, 0, -0.5, 15, 3);
  cairo_set_source_rgba(cr, 0, 0, 0, pal::kShadowAlpha);
  cairo_fill(cr);
  // Feet.
  for (int i = -1; i <= 1; i += 2) {
    // Both feet are moved 1.5 units towards the side the creature faces.
    Solid(cr, [&](cairo_t* c) { Ellipse(c, i * 6.5 + dir * 1.5, -3.5, 5.5, 3.5); }, Shade(body), s);
  }
  // Back arm.
  Solid(cr, [&](cairo_t* c) { Ellipse(c, -dir * 13.5, -18 - armRaise * 8, 3.8, 5.5); }, Shade(body), s);
  // Body: a round blob, slightly pear shaped.
  SolidStyle bs = s;
  // The body spans -45 to -5, so its darker band begins at -17.
  bs.bandFrom = 0.7;
  Solid(cr,
        [&](cairo_t* c) {
          cairo_move_to(c, 0, -45);
          cairo_curve_to(c, 14, -45, 16, -30, 15.5, -20);
          cairo_curve_to(c, 15, -9, 10, -5, 0, -5);
          cairo_curve_to(c, -10, -5, -15, -9, -15.5, -20);
          cairo_curve_to(c, -16, -30, -14, -45, 0, -45);
          cairo_close_path(c);
        },
        body, bs);
  // Belly.
  Ellipse(cr, dir * 2, -15, 8.5, 7);
  SetColor(cr, light, 0.9);
  cairo_fill(cr);
  // Eyes: big, looking the way the creature faces.
  for (int i = 0; i < 2; ++i) {
    // Facing right, the eyes sit at 0.5 and 9, both moved towards the front of the face; facing
    // left these are negated.
    double ex = dir * (2.5 + i * 8.5) - dir * 2, ey = -31;
    Ellipse(cr, ex, ey, 4.6, 5.6);
    SetColor(cr, pal::kWhite);
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The pupil is pushed towards the viewing side, and its glint a little less, so the glint
    // stays on the pupil.
    Ellipse(cr, ex + dir * 1.6, ey + 0.6, 2.2, 2.8);
    cairo_set_source_rgb(cr, 0.12, 0.1, 0.12);
    cairo_fill(cr);
    Ellipse(cr, ex + dir * 1.0, ey - 0.8, 0.9, 0.9);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  }
  // Smile.
  cairo_new_path(cr);
  // With y pointing down these angles cover the lower part of the circle, which makes the mouth
  // curve up at its ends.
  cairo_arc(cr, dir * 5, -23.5, 3.6, 0.15 * kPi, 0.85 * kPi);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Cheek.
  Ellipse(cr, dir * 13, -23, 2.3, 1.5);
  cairo_set_source_rgba(cr, 1, 0.5, 0.55, 0.5);
  cairo_fill(cr);
  // Front arm.
  Solid(cr, [&](cairo_t* c) { Ellipse(c, dir * 14, -18 - armRaise * 10, 3.8, 5.5); }, body, s);
  // A little tuft on top.
  cairo_move_to(cr, -1, -44);
  // The tuft starts just inside the top of the body, so it looks attached.
  cairo_curve_to(cr, -2, -50, 3, -51, 4, -48);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace gen

namespace gen {

void Title(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  const double outline = std::max(3.0, size * 0.09);
  double total = 0;
  std::vector<double> adv;
  for (char ch : text) {
    // Letters are taken byte by byte, so the text must be plain ASCII; a longer UTF-8 character
    // would be split.
    std::string one(1, ch);
    // Each letter's slot is narrowed by 2% of the size, which moves the letters closer together: 1
    // unit at size 50.
    adv.push_back(TextWidth(one, size) - size * 0.02);
    total += adv.back();
  }
  cairo_save(cr);
  UseFont(cr, size, true);
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  double x = cx - total / 2;
  const Rgb fills[3] = {pal::kButtonPrimary, Hex(0xFFB347), Hex(0xFFD95A)};
  const Rgb outer = Hex(0x6B3A12);
  for (size_t i = 0; i < text.size(); ++i) {
    std::string one(1, text[i]);
    cairo_text_extents_t e;
    cairo_text_extents(cr, one.c_str(), &e);
    double lx = x + adv[i] / 2;
    // Letters alternate, even ones a little above the line and odd ones a little below.
    double bob = (i % 2 == 0 ? -1 : 1) * size * 0.04;
    // The steps run -2, 0, 2, -1, 1 and then repeat, so neighbours lean differently, by 0.07
    // radians at most. The remainder is cast to int before the 2 is taken off, because an unsigned
    // value would wrap.
    double tilt = (static_cast<int>((i * 7) % 5) - 2) * 0.035;
    cairo_save(cr);
    cairo_translate(cr, lx, cy + bob);
    cairo_rotate(cr, tilt);
    // Puts the letter's middle at the origin, so that it turns about its own centre and not about
    // its baseline.
    cairo_move_to(cr, -e.x_advance / 2, -cap.y_bearing / 2);
    cairo_text_path(cr, one.c_str());
    // The glyph is kept as a copy because shadow, rim with fill, and glint each need it again. It
    // has to be destroyed at the end of the turn.
    cairo_path_t* glyph = cairo_copy_path(cr);
    cairo_new_path(cr);
    // Drop shadow, dark outer rim, then the fill with a light top and a warm lower band.
    cairo_save(cr);
    // The path is appended after the shift, so the stored glyph lands lower and to the right.
    cairo_translate(cr, 2, 3);
    cairo_append_path(cr, glyph);
    cairo_set_source_rgba(cr, 0, 0, 0, pal::kShadowAlpha);
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, glyph);
    SetColor(cr, outer);
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    Rgb f = fills[i % 3];
    // y_bearing is negative, so the gradient runs from the top of a capital down to its baseline.
    // The close stops at 0.45 and 0.62 make the change to the lower band quick but soft.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cap.y_bearing / 2, 0, -cap.y_bearing / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, Light(f).r, Light(f).g, Light(f).b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, f.r, f.g, f.b);
    cairo_pattern_add_color_stop_rgb(g, 0.62, Shade(f).r, Shade(f).g, Shade(f).b);
    cairo_pattern_add_color_stop_rgb(g, 1, Shade(f).r, Shade(f).g, Shade(f).b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A white glint on the upper left of each letter.
    cairo_append_path(cr, glyph);
    // Holds the glint inside the letter; the restore that ends the letter lifts it again.
    cairo_clip(cr);
    Ellipse(cr, -e.width * 0.18, cap.y_bearing * 0.28, e.width * 0.22, size * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_path_destroy(glyph);
    cairo_restore(cr);
    x += adv[i];
  }
  cairo_restore(cr);
}

void MakerLogo(cairo_t* cr, double x, double y, double w, double h) {
  const Rgb blue = Hex(0x2F6FC9);
  // A round emblem with a star over the name.
  double r = std::min(w * 0.24, h * 0.3);
  // The radius is at most 0.3 of the height, so the emblem stays between 0.06 and 0.66 of it and
  // leaves the rest to the name, centred at 0.8.
  double ecx = x + w / 2, ecy = y + h * 0.36;
  // A swoosh behind the emblem.
  cairo_save(cr);
  cairo_move_to(cr, ecx - r * 1.7, ecy + r * 0.55);
  cairo_curve_to(cr, ecx - r * 0.8, ecy + r * 1.25, ecx + r * 0.9, ecy + r * 1.2, ecx + r * 1.8, ecy + r * 0.35);
  SetColor(cr, pal::kButtonGo);
  cairo_set_line_width(cr, std::max(2.0, r * 0.16));
  cairo_stroke(cr);
  cairo_restore(cr);
  SolidStyle s;
  Solid(cr, [&](cairo_t* c) { Ellipse(c, ecx, ecy, r, r); }, pal::kButtonSecondary, s);
  SolidStyle st;
  st.shadowDx = 0;
  st.shadowDy = 0;
  st.band = false;
  Solid(cr, [&](cairo_t* c) { StarPath(c, ecx, ecy + r * 0.05, r * 0.72, r * 0.32); }, pal::kFlag, st);
  // Starts from 0.3 of the height and shrinks until the name leaves 3 px free at each side.
  double size = FitSize("Talvorine", h * 0.3, w - 6);
  LabelStyle ls;
  ls.fill = blue;
  ls.outline = pal::kWhite;
  ls.outlineWidth = std::max(1.5, size * 0.1);
  ls.shadow = true;
  Label(cr, "Talvorine", x + w / 2, y + h * 0.8, size, ls);
}

void OtherGameIcon(cairo_t* cr, bool pellamor, double x, double y, double w, double h) {
  Rgb tile = pellamor ? Hex(0xB65FD6) : Hex(0x3CC3B0);
  Solid(cr, [&](cairo_t* k) { RoundRect(k, x, y, w, h, std::min(w, h) * 0.18); }, tile);
  double s = std::min(w, h);
  double cx = x + w / 2, cy = y + h / 2;
  SolidStyle st;
  // Like nearly everything in the icon, the shadow is a fraction of the shorter side, so the
  // picture looks alike at any size.
  st.shadowDx = s * 0.02;
  st.shadowDy = s * 0.03;
  if (pellamor) {
    // A cheerful pearl with a sparkle.
    const Rgb pearl = Hex(0xFFE9F4);
    Solid(cr, [&](cairo_t* k) { Ellipse(k, cx, cy + s * 0.03, s * 0.3, s * 0.3); }, pearl, st);
    for (int i = -1; i <= 1; i += 2) {
      Ellipse(cr, cx + i * s * 0.1, cy - s * 0.02, s * 0.035, s * 0.05);
      cairo_set_source_rgb(cr, 0.25, 0.12, 0.3);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + s * 0.06, s * 0.09, 0.15 * 3.14159265358979, 0.85 * 3.14159265358979);
    cairo_set_source_rgb(cr, 0.25, 0.12, 0.3);
    cairo_set_line_width(cr, std::max(1.2, s * 0.025));
    cairo_stroke(cr);
    Solid(cr, [&](cairo_t* k) { StarPath(k, cx + s * 0.26, cy - s * 0.24, s * 0.13, s * 0.05, 4); }, pal::kFlag, st);
  } else {
    // A swirl lollipop on its stick.
    cairo_move_to(cr, cx, cy + s * 0.12);
    // Drawn before the sweet, whose disc reaches down to 0.21 s and hides the stick's upper end.
    cairo_line_to(cr, cx, cy + s * 0.42);
    SetColor(cr, pal::kWhite);
    cairo_set_line_width(cr, std::max(2.0, s * 0.07));
    cairo_stroke(cr);
    double ly = cy - s * 0.06;
    Solid(cr, [&](cairo_t* k) { Ellipse(k, cx, ly, s * 0.27, s * 0.27); }, Hex(0xFF7FA8), st);
    for (int i = 0; i < 60; ++i) {
      // A spiral whose radius grows with the angle. The last step, i = 59, is about two turns
      // round at 0.238 s, still inside the disc's 0.27 s.
      double a = i * 0.22, rr = s * (0.02 + i * 0.0037);
      double px = cx + rr * std::cos(a), py = ly + rr * std::sin(a);
      if (i == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
    SetColor(cr, pal::kWhite);
    cairo_set_line_width(cr, std::max(1.5, s * 0.04));
    cairo_stroke(cr);
  }
}

void KeyCap(cairo_t* cr, double x, double y, double w, double h, const std::string& text, double size) {
  const Rgb key = Hex(0xF4F1EA);
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 2;
  s.bandFrom = 0.72;
  s.hasOutlineColor = true;
  s.outlineColor = Hex(0x6F675C);
  // The cap ends 3 px above the bottom, which leaves room for the shadow 2 px below it.
  Solid(cr, [&](cairo_t* c) { RoundRect(c, x + 1, y + 1, w - 2, h - 4, 4); }, key, s);
  LabelStyle ls;
  ls.fill = Hex(0x3C352D);
  ls.outlineWidth = 0;
  // Centred half a pixel above the middle of the cap, and shrunk when the text would come closer
  // than 3 px to the sides.
  Label(cr, text, x + w / 2, y + (h - 4) / 2 + 0.5, FitSize(text, size, w - 6), ls);
}

// The meadow every host screen stands on: sky, clouds, two rows of hills and the ground.
void Meadow(cairo_t* cr, double w, double h, double groundY, uint32_t seed) { Meadow(cr, w, h, groundY, seed, nullptr); }

void Meadow(cairo_t* cr, double w, double h, double groundY, uint32_t seed, const PathFn& inSky) {
  SkyGradient(cr, w, groundY, pal::kSkyTop, pal::kSkyHorizon);
  // Whatever this draws lies over the sky but behind clouds and hills; an empty function is
  // skipped.
  if (inSky) inSky(cr);
  // Clouds and grass tufts draw from this one sequence, so an extra number taken early changes
  // everything placed after it.
  Rng rng(seed);
  for (int i = 0; i < 5; ++i) {
    Cloud(cr, rng.Uniform(0.05, 0.95) * w, rng.Uniform(0.1, 0.42) * groundY, rng.Uniform(22, 40));
  }
  // Painted from back to front, each row lower than the last. The far hills dip at most to groundY
  // - 6.5, so they always cover the line where the sky ends. The seed shifts the two hill rows,
  // while the ground keeps its shape.
  Hills(cr, w, h, groundY - 18, 46, 1.3, 0.6 + seed * 0.1, pal::kHillFar);
  Hills(cr, w, h, groundY + 6, 26, 2.1, 2.0 + seed * 0.2, pal::kHillNear);
  Hills(cr, w, h, groundY + 30, 8, 3.0, 1.0, pal::kGround);
  // Grass tufts along the front.
  cairo_save(cr);
  for (int i = 0; i < static_cast<int>(w / 18); ++i) {
    // Tufts start at groundY + 34, just below the lowest dip of the ground's edge at groundY + 32,
    // and end 6 px above the bottom. That takes a picture at least 40 px higher than groundY.
    double gx = i * 18 + rng.Uniform(0, 10), gy = groundY + 34 + rng.Uniform(0, h - groundY - 40);
    cairo_move_to(cr, gx - 3, gy);
    cairo_line_to(cr, gx - 1, gy - 5);
    cairo_line_to(cr, gx + 1, gy);
    cairo_line_to(cr, gx + 3, gy - 4);
    cairo_line_to(cr, gx + 4, gy);
    SetColor(cr, Light(pal::kGround), 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A pile of stone bricks (cols x rows of cell px cells) with its bottom-left at (x, bottomY).
void BrickPile(cairo_t* cr, double x, double bottomY, int cols, int rows, double cell, uint32_t seed) {
  for (int r = 0; r < rows; ++r) {
    // Every second row loses a brick and is centred again by off: with 6 columns the rows hold 6,
    // 6, 5, 5, 4. Once the count reaches 0 nothing more is drawn.
    int n = cols - (r > 0 ? r / 2 : 0);
    double off = (cols - n) * cell / 2;
    for (int c = 0; c < n; ++c) {
      // The tone steps along the row and up the pile, so bricks side by side or on top of each
      // other differ in index.
      Rgb tone = pal::kStone[(c + r + seed) % 4];
      StoneBrick(cr, x + off + c * cell, bottomY - (r + 1) * cell, cell, cell, tone, seed * 31 + r * 7 + c);
    }
  }
}

// A flying shell with its trail, for a bit of action.
void Shell(cairo_t* cr, double x0, double y0, double x1, double y1, double peak) {
  cairo_save(cr);
  // my is the height of the curve's two control points, which the curve itself does not reach.
  // Between ends at the same height it rises three quarters of peak: 30 for a peak of 40.
  double mx = (x0 + x1) / 2, my = std::min(y0, y1) - peak;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (mx - x0) * 0.6, my, x1 - (x1 - mx) * 0.6, my, x1, y1);
  double dash[2] = {4, 5};
  // The dashes end with the restore below; otherwise the shell's outline would be dashed too.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  Solid(cr, [&](cairo_t* c) { Ellipse(c, x1, y1, 6, 6); }, Hex(0x4A4F57), s);
}

void Burst(cairo_t* cr, double cx, double cy, double r) {
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  s.band = false;
  // Three shapes of falling size share one centre, painted from the largest to the smallest. Both
  // stars have 9 points at the same angles, so each colour shows as a jagged ring around the next.
  Solid(cr, [&](cairo_t* c) { StarPath(c, cx, cy, r, r * 0.62, 9); }, pal::kFireOuter, s);
  Solid(cr, [&](cairo_t* c) { StarPath(c, cx, cy, r * 0.72, r * 0.45, 9); }, pal::kFireMid, s);
  Solid(cr, [&](cairo_t* c) { Ellipse(c, cx, cy, r * 0.36, r * 0.36); }, pal::kFireCore, s);
}

}  // namespace gen
