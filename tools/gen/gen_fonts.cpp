// The game's bitmap fonts: DejaVu Sans Bold rasterised with FreeType into glyph sheets with a
// dark outline baked in, and the "[HGEFONT]" files that cut the glyphs out of them.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "EnginePictures.h"

namespace gen {

// Renders each listed font into a PNG glyph sheet and a text file that tells where every glyph
// lies on it. GenerateFonts opens one FreeType library and runs BuildFont for each row of kFonts;
// that rasterises the characters into cells, packs the cells into rows, paints outline and fill,
// then writes the sheet and its text. The cell positions set during packing serve both the
// painting and the text, so packing has to come before both. FontPictures reads the same table to
// name the sheets for other generators.
bool WritePngRgba(const Context& ctx, const std::string& relative, int width, int height,
                  const std::vector<uint8_t>& rgba) {
  const std::string path = ctx.Path(relative);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "brakgen: cannot write %s\n", relative.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this point, so a failure in any later png call lands
  // in this branch, which frees the structs and closes the file. That is why the calls below check
  // no results.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are tightly packed, top to bottom, four bytes a pixel, so rgba must hold width * height *
  // 4 bytes. On a 256-wide sheet row 2 starts at byte 2048.
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<size_t>(y) * static_cast<size_t>(width) * 4]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered data, so a late write error, such as a full disk, still turns into
  // false.
  return std::fclose(f) == 0;
}

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSheetWidth = 256;
constexpr int kGap = 3;  // between cells: keeps glyph rectangles apart and stops filter bleed

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kTeam1{0xFF, 0xB3, 0x8A};
constexpr Rgb kTeam2{0x8A, 0xC2, 0xFF};
constexpr Rgb kCoin{0xFF, 0xD2, 0x3F};
constexpr Rgb kOutline{0x1A, 0x16, 0x20};

// Character codes 32 to 126, so fonts using this list already contain '?'.
const char* const kPrintable =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

struct FontSpec {
  const char* file;  // in "fonts"
  const char* picture;  // the glyph sheet, in "res"
  int pixelSize;
  // Radius in pixels. It is added on all four sides of each cell, so a larger value also makes the
  // cells and the sheet bigger.
  int outline;
  Rgb fill;
  const char* characters;  // '?' is always added: it stands in for any missing glyph
};

const FontSpec kFonts[] = {
    {"font1.fnt", "font_font1.png", 16, 2, kWhite, kPrintable},
    {"small_font.fnt", "font_small.png", 12, 1, kWhite, kPrintable},
    {"large_font.fnt", "font_large.png", 20, 2, kWhite, kPrintable},
    {"hurt_value_p1_font.fnt", "font_hurt_p1.png", 16, 2, kTeam1, "+-0123456789"},
    {"hurt_value_p2_font.fnt", "font_hurt_p2.png", 16, 2, kTeam2, "+-0123456789"},
    {"player1_count_font.fnt", "font_count_p1.png", 13, 1, kTeam1, "x0123456789"},
    {"player2_count_font.fnt", "font_count_p2.png", 13, 1, kTeam2, "x0123456789"},
    {"time_count_font.fnt", "font_time.png", 16, 2, kWhite, "0123456789"},
    {"level_count_font.fnt", "font_level.png", 13, 1, kWhite, "0123456789"},
    {"money_font.fnt", "font_money.png", 13, 1, kCoin, "$0123456789"},
};

struct Cell {
  unsigned char code;
  int width = 0;
  // Pen corrections before and after the cell: pre + width + post is the distance the pen moves
  // for this glyph.
  int pre = 0, post = 0;
  std::vector<uint8_t> coverage;  // width x height, the glyph itself
  int x = 0, y = 0;               // place on the sheet
};

// Renders one font into its sheet and its "[HGEFONT]" text; false when FreeType fails.
bool BuildFont(const Context& ctx, FT_Library library, const FontSpec& spec) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, kFontFile, 0, &face) != 0) {
    std::fprintf(stderr, "brakgen: cannot open %s\n", kFontFile);
    return false;
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(spec.pixelSize));
  const int r = spec.outline;
  // FreeType gives these in 1/64 pixel. Both are rounded away from the baseline so no row is lost:
  // 950 becomes 15, and -241 shifts down to -4, giving 4. With an outline of 2 the height is then
  // 15 + 4 + 4 = 23, the same for all cells of the font.
  const int ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  const int descender = static_cast<int>(-(face->size->metrics.descender >> 6));
  const int height = ascender + descender + 2 * r;

  std::string chars = spec.characters;
  if (chars.find('?') == std::string::npos) chars += '?';
  std::vector<Cell> cells;
  for (char ch : chars) {
    const unsigned char code = static_cast<unsigned char>(ch);
    // A character FreeType cannot load is left out of the sheet and the text; the font is still
    // built.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    const int advance = static_cast<int>((g->advance.x + 32) >> 6);
    const int left = g->bitmap_left;
    const int bw = static_cast<int>(g->bitmap.width), bh = static_cast<int>(g->bitmap.rows);
    // The cell covers both the glyph's bitmap and its advance, plus the outline. With left 1,
    // bitmap width 9, advance 11 and r = 2 it runs from -2 to 13: width 15, pre -2, post -1, and
    // the pen moves 12.
    const int cellLeft = std::min(0, left) - r;
    const int cellRight = std::max(advance, left + bw) + r;
    Cell cell;
    cell.code = code;
    cell.width = cellRight - cellLeft;
    cell.pre = cellLeft;
    cell.post = advance - cellRight + (r > 1 ? 1 : 0);  // pen moves by the advance (+1 for thick outlines)
    cell.coverage.assign(static_cast<size_t>(cell.width) * static_cast<size_t>(height), 0);
    // Places the bitmap in the cell. The baseline is at row r + ascender and bitmap_top counts
    // upwards from it, so 2 + 15 - 12 puts the first row at 5.
    const int ox = left - cellLeft, oy = r + ascender - g->bitmap_top;
    for (int y = 0; y < bh; ++y)
      for (int x = 0; x < bw; ++x) {
        const int cx = ox + x, cy = oy + y;
        if (cx < 0 || cy < 0 || cx >= cell.width || cy >= height) continue;
        // Copied out at once because the next FT_Load_Char reuses the slot's bitmap. Rows are
        // stepped by pitch, which may differ from the bitmap's width.
        cell.coverage[static_cast<size_t>(cy) * cell.width + cx] = g->bitmap.buffer[y * g->bitmap.pitch + x];
      }
    cells.push_back(std::move(cell));
  }
  FT_Done_Face(face);

  // Rows of cells, left to right.
  int penX = kGap, penY = kGap;
  for (Cell& c : cells) {
    // Starts a new row when the cell and its right-hand gap would pass the sheet's edge. Cells 15
    // wide advance by 18 from x = 3, so 14 fit in a row.
    if (penX + c.width + kGap > kSheetWidth) {
      penX = kGap;
      penY += height + kGap;
    }
    c.x = penX;
    c.y = penY;
    penX += c.width + kGap;
  }
  const int sheetHeight = penY + height + kGap;

  // Outline: the coverage widened by a disc of the outline's radius, in the dark colour; the
  // glyph in its fill colour over it.
  std::vector<uint8_t> rgba(static_cast<size_t>(kSheetWidth) * sheetHeight * 4, 0);
  for (const Cell& c : cells) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < c.width; ++x) {
        int wide = 0;
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            // The extra r rounds the disc generously: radius 1 takes the full 3 x 3 square, and
            // radius 2 drops just the four corners of the 5 x 5 one.
            if (dx * dx + dy * dy > r * r + r) continue;
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= c.width || sy >= height) continue;
            wide = std::max<int>(wide, c.coverage[static_cast<size_t>(sy) * c.width + sx]);
          }
        const int fill = c.coverage[static_cast<size_t>(y) * c.width + x];
        const int alpha = std::max(wide, fill);
        if (alpha == 0) continue;
        // Fill over outline, then expressed as a straight-alpha colour.
        auto mix = [fill, wide](int f, int o) {
          // The outline shows only where the fill does not cover. With fill 128 and wide 255 its
          // weight is 127, so white over the outline's red of 26 gives (255 * 128 + 26 * 127) /
          // 255 = 140.
          const int outlineWeight = wide * (255 - fill) / 255;
          const int total = fill + outlineWeight;
          return total ? (f * fill + o * outlineWeight) / total : o;
        };
        uint8_t* p = &rgba[(static_cast<size_t>(c.y + y) * kSheetWidth + (c.x + x)) * 4];
        p[0] = static_cast<uint8_t>(mix(spec.fill.r, kOutline.r));
        p[1] = static_cast<uint8_t>(mix(spec.fill.g, kOutline.g));
        p[2] = static_cast<uint8_t>(mix(spec.fill.b, kOutline.b));
        p[3] = static_cast<uint8_t>(alpha);
      }
  }
  // The sheet goes first, so the text file is not written for a sheet that failed.
  if (!WritePngRgba(ctx, std::string("res/") + spec.picture, kSheetWidth, sheetHeight, rgba)) return false;

  std::string text = "[HGEFONT]\nBitmap=";
  text += spec.picture;
  text += "\n";
  char line[96];
  for (const Cell& c : cells) {
    // The code is written as two hex digits, 'A' as 41, followed by the cell's place, size and pen
    // corrections, outline included.
    std::snprintf(line, sizeof(line), "Char=%02X,%d,%d,%d,%d,%d,%d\n", c.code, c.x, c.y, c.width, height, c.pre,
                  c.post);
    text += line;
  }
  return ctx.WriteFile(std::string("fonts/") + spec.file, text);
}

bool GenerateFonts(const Context& ctx) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return false;
  bool ok = true;
  // BuildFont stands before "&& ok" so that it runs for the remaining fonts even after one has
  // failed.
  for (const FontSpec& spec : kFonts) ok = BuildFont(ctx, library, spec) && ok;
  FT_Done_FreeType(library);
  return ok;
}

}  // namespace

const std::vector<EnginePicture>& FontPictures() {
  // Built once, on the first call, from kFonts, so a new row there is listed here as well. The
  // returned reference stays valid because the list is static.
  static const std::vector<EnginePicture> pictures = [] {
    std::vector<EnginePicture> list;
    for (const FontSpec& spec : kFonts) list.push_back({spec.picture, kSheetWidth, 16});
    return list;
  }();
  return pictures;
}

}  // namespace gen

BRAKGEN_STEP("fonts", gen::GenerateFonts);
