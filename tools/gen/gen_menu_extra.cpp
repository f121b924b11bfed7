// Chooser and settings pictures ("ImgMenuExtra.xml"): skill medals, lock, thumbnail
// placeholders and focus frame, list scroll bar, volume bar, the versus portraits, the loading
// bar's quad and the country-flag sheet.
#include <cmath>
#include <cstring>

#include "MenuArt.h"
#include "MenuNames.h"

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

Image Medal(Rgb metal, Rgb ribbon, const char* mark) {
  Canvas c(36, 44);
  cairo_t* cr = c.cr();
  // Ribbon tails, then the disc.
  for (int i = -1; i <= 1; i += 2) {
    SolidStyle s;
    s.shadowDx = 0;
    s.shadowDy = 0;
    s.highlight = false;
    Solid(cr,
          [&](cairo_t* k) {
            cairo_move_to(k, 18 + i * 3, 2);
            cairo_line_to(k, 18 + i * 12, 2);
            cairo_line_to(k, 18 + i * 7, 20);
            cairo_line_to(k, 18 + i * 1, 20);
            cairo_close_path(k);
          },
          ribbon, s);
  }
  Solid(cr, [](cairo_t* k) { Ellipse(k, 17, 27, 14, 14); }, metal);
  cairo_save(cr);
  Ellipse(cr, 17, 27, 10, 10);
  SetColor(cr, Dark(metal), 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  Label(cr, mark, 17, 27, 12, Dark(metal));
  return c.ToImage();
}

Image LockMask() {
  Canvas c(104, 93);
  RoundRect(c.cr(), 0, 0, 104, 93, 8);
  cairo_set_source_rgba(c.cr(), 0.05, 0.08, 0.15, 0.55);
  cairo_fill(c.cr());
  return c.ToImage();
}

Image Lock() {
  Canvas c(30, 36);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_arc(cr, 14, 14, 8, kPi, 0);
  cairo_line_to(cr, 22, 18);
  cairo_move_to(cr, 6, 18);
  cairo_line_to(cr, 6, 14);
  TwoToneStroke(cr, pal::kSteelDark, 6, pal::kSteelLight, 3);
  cairo_restore(cr);
  Solid(cr, [](cairo_t* k) { RoundRect(k, 2, 15, 24, 18, 4); }, pal::kButtonPrimary);
  cairo_save(cr);
  Ellipse(cr, 14, 22, 2.5, 2.5);
  cairo_move_to(cr, 14, 23);
  cairo_line_to(cr, 14, 28);
  SetColor(cr, Dark(pal::kButtonPrimary));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  return c.ToImage();
}

Image NoThumbnail(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  SkyGradient(cr, w, h, pal::kSkyTop, pal::kSkyHorizon);
  Hills(cr, w, h, h * 0.78, h * 0.12, 1.2, 0.5, pal::kHillNear, false);
  cairo_save(cr);
  RoundRect(cr, 1, 1, w - 2, h - 2, 6);
  SetColor(cr, pal::kPanelOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  Label(cr, "?", w / 2.0, h * 0.42, h * 0.4, pal::kPanelOutline);
  return c.ToImage();
}

Image FocusFrame() {
  Canvas c(116, 105);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, 1.5 + i, 1.5 + i, 113 - 2 * i, 102 - 2 * i, 10 - i);
    SetColor(cr, i == 1 ? pal::kWhite : pal::kButtonPrimary, i == 0 ? 0.6 : 1.0);
    cairo_set_line_width(cr, i == 1 ? 1.5 : 2.5);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

Image ScrollTrack() {
  Canvas c(28, 81);
  SolidStyle s;
  s.shadowDx = 0;
  s.shadowDy = 0;
  s.highlight = false;
  s.band = false;
  s.hasOutlineColor = true;
  s.outlineColor = pal::kPanelOutline;
  Solid(c.cr(), [](cairo_t* k) { RoundRect(k, 8, 1, 12, 79, 6); }, Hex(0xE9DCC0), s);
  return c.ToImage();
}

Image ScrollThumb() {
  Canvas c(28, 24);
  Solid(c.cr(), [](cairo_t* k) { RoundRect(k, 2, 1, 23, 20, 7); }, pal::kButtonPrimary);
  cairo_t* cr = c.cr();
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, 9, 11 + i * 4 + 0.5);
    cairo_line_to(cr, 18, 11 + i * 4 + 0.5);
  }
  SetColor(cr, Dark(pal::kButtonPrimary));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return c.ToImage();
}

Image VsPortrait(Rgb body, Rgb light, Rgb ring, bool faceLeft, int h) {
  Canvas c(66, h);
  cairo_t* cr = c.cr();
  Solid(cr, [&](cairo_t* k) { Ellipse(k, 32, h / 2.0, 30, h / 2.0 - 3); }, ring);
  cairo_save(cr);
  Ellipse(cr, 32, h / 2.0, 25, h / 2.0 - 8);
  cairo_clip(cr);
  SkyGradient(cr, 66, h, pal::kSkyTop, pal::kSkyHorizon);
  Creature(cr, 32, h - 10, 50, body, light, faceLeft, 0.6);
  cairo_restore(cr);
  return c.ToImage();
}

// The volume bar: the track the scroll bar reads, the coloured fill and the frame on top.
Image VolumeTrack() {
  Canvas c(226, 14);
  RoundRect(c.cr(), 0, 0, 226, 14, 7);
  cairo_set_source_rgba(c.cr(), 0.15, 0.1, 0.05, 0.45);
  cairo_fill(c.cr());
  return c.ToImage();
}

Image VolumeFill() {
  Canvas c(226, 18);
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 226, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::kButtonGo.r, pal::kButtonGo.g, pal::kButtonGo.b);
  cairo_pattern_add_color_stop_rgb(g, 0.6, pal::kButtonPrimary.r, pal::kButtonPrimary.g, pal::kButtonPrimary.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::kButtonBack.r, pal::kButtonBack.g, pal::kButtonBack.b);
  cairo_rectangle(cr, 0, 0, 226, 18);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_rectangle(cr, 0, 0, 226, 7);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
  return c.ToImage();
}

Image VolumeFrame() {
  Canvas c(232, 24);
  cairo_t* cr = c.cr();
  RoundRect(cr, 1.5, 1.5, 229, 21, 9);
  SetColor(cr, pal::kPanelOutline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundRect(cr, 3.5, 3.5, 225, 17, 7);
  SetColor(cr, pal::kWhite, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return c.ToImage();
}

// --- Flags -----------------------------------------------------------------------------------------
// Simple flag pictures, 25 x 17 cells, 10 per row, in the country table's order.
enum FlagKind { kH2, kH3, kV3, kCross, kDisc, kStripe, kCode };
struct FlagDef {
  const char* code;
  FlagKind kind;
  uint32_t a, b, c;
};

const FlagDef kFlags[] = {
    {"US", kStripe, 0xB22234, 0xFFFFFF, 0x3C3B6E}, {"AR", kH3, 0x74ACDF, 0xFFFFFF, 0x74ACDF},
    {"AU", kCode, 0x012169, 0xFFFFFF, 0xE4002B},   {"BE", kV3, 0x000000, 0xFDDA24, 0xEF3340},
    {"BR", kDisc, 0x009C3B, 0xFFDF00, 0x002776},   {"CA", kV3, 0xD52B1E, 0xFFFFFF, 0xD52B1E},
    {"CL", kH2, 0xFFFFFF, 0xD52B1E, 0x0039A6},     {"CN", kCode, 0xDE2910, 0xFFDE00, 0xDE2910},
    {"CO", kH3, 0xFCD116, 0x003893, 0xCE1126},     {"CR", kH3, 0x002B7F, 0xCE1126, 0x002B7F},
    {"HR", kH3, 0xFF0000, 0xFFFFFF, 0x171796},     {"CZ", kH2, 0xFFFFFF, 0xD7141A, 0x11457E},
    {"DK", kCross, 0xC8102E, 0xFFFFFF, 0},         {"DE", kH3, 0x000000, 0xDD0000, 0xFFCE00},
    {"DO", kCross, 0x002D62, 0xFFFFFF, 0xCE1126},  {"EC", kH3, 0xFFDD00, 0x034EA2, 0xED1C24},
    {"EG", kH3, 0xCE1126, 0xFFFFFF, 0x000000},     {"SV", kH3, 0x0F47AF, 0xFFFFFF, 0x0F47AF},
    {"ES", kH3, 0xAA151B, 0xF1BF00, 0xAA151B},     {"EE", kH3, 0x0072CE, 0x000000, 0xFFFFFF},
    {"FI", kCross, 0xFFFFFF, 0x002F6C, 0},         {"FR", kV3, 0x0055A4, 0xFFFFFF, 0xEF4135},
    {"GR", kStripe, 0x0D5EAF, 0xFFFFFF, 0x0D5EAF}, {"GT", kV3, 0x4997D0, 0xFFFFFF, 0x4997D0},
    {"HN", kH3, 0x0073CF, 0xFFFFFF, 0x0073CF},     {"HK", kCode, 0xDE2910, 0xFFFFFF, 0xDE2910},
    {"HU", kH3, 0xCE2939, 0xFFFFFF, 0x477050},     {"IN", kH3, 0xFF9933, 0xFFFFFF, 0x138808},
    {"ID", kH2, 0xCE1126, 0xFFFFFF, 0},            {"IE", kV3, 0x169B62, 0xFFFFFF, 0xFF883E},
    {"IL", kH3, 0xFFFFFF, 0x0038B8, 0xFFFFFF},     {"IT", kV3, 0x009246, 0xFFFFFF, 0xCE2B37},
    {"JM", kCode, 0x009B3A, 0xFED100, 0x000000},   {"KZ", kCode, 0x00AFCA, 0xFEC50C, 0x00AFCA},
    {"KR", kDisc, 0xFFFFFF, 0xCD2E3A, 0x0047A0},   {"KW", kH3, 0x007A3D, 0xFFFFFF, 0xCE1126},
    {"LV", kH3, 0x9E3039, 0xFFFFFF, 0x9E3039},     {"LB", kH3, 0xED1C24, 0xFFFFFF, 0xED1C24},
    {"LT", kH3, 0xFDB913, 0x006A44, 0xC1272D},     {"LU", kH3, 0xED2939, 0xFFFFFF, 0x00A1DE},
    {"MO", kCode, 0x00785E, 0xFFFFFF, 0x00785E},   {"MY", kStripe, 0xCC0001, 0xFFFFFF, 0x010066},
    {"MX", kV3, 0x006847, 0xFFFFFF, 0xCE1126},     {"NL", kH3, 0xAE1C28, 0xFFFFFF, 0x21468B},
    {"NZ", kCode, 0x012169, 0xFFFFFF, 0xC8102E},   {"NI", kH3, 0x0067C6, 0xFFFFFF, 0x0067C6},
    {"NO", kCross, 0xBA0C2F, 0xFFFFFF, 0x00205B},  {"AT", kH3, 0xED2939, 0xFFFFFF, 0xED2939},
    {"PK", kCode, 0x01411C, 0xFFFFFF, 0x01411C},   {"PA", kCode, 0xDA121A, 0xFFFFFF, 0x072357},
    {"PY", kH3, 0xD52B1E, 0xFFFFFF, 0x0038A8},     {"PE", kV3, 0xD91023, 0xFFFFFF, 0xD91023},
    {"PH", kH2, 0x0038A8, 0xCE1126, 0},            {"PL", kH2, 0xFFFFFF, 0xDC143C, 0},
    {"PT", kV3, 0x006600, 0xFF0000, 0xFF0000},     {"PT", kV3, 0x006600, 0xFF0000, 0xFF0000},
    {"MT", kV3, 0xFFFFFF, 0xFFFFFF, 0xCF142B},     {"MD", kV3, 0x0046AE, 0xFFD200, 0xCC092F},
    {"RO", kV3, 0x002B7F, 0xFCD116, 0xCE1126},     {"RU", kH3, 0xFFFFFF, 0x0039A6, 0xD52B1E},
    {"SA", kCode, 0x006C35, 0xFFFFFF, 0x006C35},   {"CH", kCode, 0xDA291C, 0xFFFFFF, 0xDA291C},
    {"SG", kH2, 0xEF3340, 0xFFFFFF, 0},            {"SK", kH3, 0xFFFFFF, 0x0B4EA2, 0xEE1C25},
    {"SI", kH3, 0xFFFFFF, 0x005DA4, 0xED1C24},     {"ZA", kCode, 0x007749, 0xFFB81C, 0xDE3831},
    {"LK", kCode, 0x8D153A, 0xFFBE29, 0x8D153A},   {"SE", kCross, 0x006AA7, 0xFECC02, 0},
    {"TW", kCode, 0xFE0000, 0xFFFFFF, 0x000095},   {"TH", kH3, 0xA51931, 0x2D2A4A, 0xA51931},
    {"TR", kCode, 0xE30A17, 0xFFFFFF, 0xE30A17},   {"AE", kH3, 0x00732F, 0xFFFFFF, 0x000000},
    {"GB", kCross, 0x012169, 0xFFFFFF, 0xC8102E},  {"UY", kStripe, 0xFFFFFF, 0x0038A8, 0xFFFFFF},
    {"VE", kH3, 0xFFCC00, 0x00247D, 0xCF142B},     {"VN", kCode, 0xDA251D, 0xFFFF00, 0xDA251D},
    {"JP", kDisc, 0xFFFFFF, 0xBC002D, 0xBC002D},   {"UNKNOWN", kCode, 0x9AA7B4, 0xFFFFFF, 0x5E6B78},
};

void DrawFlag(cairo_t* cr, const FlagDef& f, double x, double y) {
  const double w = 25, h = 17;
  Rgb a = Hex(f.a), b = Hex(f.b), c = Hex(f.c);
  cairo_save(cr);
  cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
  cairo_clip(cr);
  auto rect = [&](double rx, double ry, double rw, double rh, Rgb col) {
    cairo_rectangle(cr, rx, ry, rw, rh);
    SetColor(cr, col);
    cairo_fill(cr);
  };
  switch (f.kind) {
    case kH2:
      rect(x, y, w, h / 2, a);
      rect(x, y + h / 2, w, h / 2, b);
      if (f.c) rect(x, y, w * 0.35, h / 2, c);
      break;
    case kH3:
      for (int i = 0; i < 3; ++i) rect(x, y + i * h / 3, w, h / 3 + 0.5, i == 0 ? a : i == 1 ? b : c);
      break;
    case kV3:
      for (int i = 0; i < 3; ++i) rect(x + i * w / 3, y, w / 3 + 0.5, h, i == 0 ? a : i == 1 ? b : c);
      break;
    case kCross:
      rect(x, y, w, h, a);
      rect(x + 7, y, 4, h, b);
      rect(x, y + 6.5, w, 4, b);
      if (f.c) {
        rect(x + 8, y, 2, h, c);
        rect(x, y + 7.5, w, 2, c);
      }
      break;
    case kDisc:
      rect(x, y, w, h, a);
      Ellipse(cr, x + w / 2, y + h / 2, 5, 5);
      SetColor(cr, b);
      cairo_fill(cr);
      break;
    case kStripe:
      for (int i = 0; i < 7; ++i) rect(x, y + i * h / 7, w, h / 7 + 0.5, i % 2 == 0 ? a : b);
      rect(x, y, w * 0.42, h * 0.57, c);
      break;
    case kCode: {
      rect(x, y, w, h, a);
      rect(x, y + h * 0.7, w, h * 0.3, c);
      LabelStyle ls;
      ls.fill = b;
      ls.outlineWidth = 0;
      Label(cr, std::strlen(f.code) == 2 ? f.code : "?", x + w / 2, y + h * 0.42, 8, ls);
      break;
    }
  }
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rectangle(cr, x + 1.5, y + 1.5, w - 3, h - 3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

Image FlagSheet() {
  Canvas c(250, 136);
  int i = 0;
  for (const auto& f : kFlags) {
    DrawFlag(c.cr(), f, (i % 10) * 25, (i / 10) * 17);
    ++i;
  }
  return c.ToImage();
}

bool MenuExtraQuads(AtlasSink& sink) {
  Pictures p("ImgMenuExtra.xml pictures");
  p.Add("lv_master_01.png", Medal(Hex(0xFFC83D), pal::kButtonBack, "1"));
  p.Add("lv_amateur_01.png", Medal(Hex(0xC9D3DC), pal::kButtonSecondary, "2"));
  p.Add("lv_novice_01.png", Medal(Hex(0xD58B4A), pal::kButtonGo, "3"));
  // The chooser centres these by code.
  p.Add("lock_mask.png", LockMask());
  p.Add("icon_lock.png", Lock());
  p.Add("no_thumbnail.png", NoThumbnail(104, 93));
  p.Add("no_thumbnail_large.png", NoThumbnail(280, 120));  // the size of the large thumbnails
  p.Add("thumbnail_in_focus.png", FocusFrame());
  p.Add("brakmolen_menu_scroll_backgrnd.png", ScrollTrack());
  p.Add("brakmolen_menu_scroll_slide_btn.png", ScrollThumb());
  p.Add("vs_p1_01.png", VsPortrait(pal::kTeam1, pal::kTeam1Light, pal::kButtonBack, false, 78));
  p.Add("vs_p2_01.png", VsPortrait(pal::kTeam2, pal::kTeam2Light, pal::kButtonSecondary, true, 82));
  p.Add("volume_scrollbar.png", VolumeTrack());
  p.Add("volume_colour.png", VolumeFill());
  p.Add("volume_bar.png", VolumeFrame());
  p.Add("xensign_01.png", FlagSheet());
  p.AddWhole("loading_01.png", "loading_01.png", kLoadingBarW, kLoadingBarH);
  return p.Deliver(sink, kMenuExtraQuads);
}

}  // namespace

BRAKGEN_ATLAS("ImgMenuExtra.xml", "menu-extra", MenuExtraQuads);

}  // namespace gen
