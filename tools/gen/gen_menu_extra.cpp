// Chooser and settings pictures ("ImgMenuExtra.xml"): skill medals, lock, thumbnail
// placeholders and focus frame, list scroll bar, volume bar, the versus portraits, the loading
// bar's quad and the country-flag sheet.
#include <cmath>

#include "Flags.h"
#include "MenuArt.h"
#include "MenuNames.h"

namespace gen {
namespace {

// Half a turn in radians, the unit cairo_arc takes. With y growing downward, rising angles turn
// clockwise on the page.
constexpr double kPi = 3.14159265358979323846;

// Draws the ribbon first so that the disc covers its lower ends: the tails stop at y 20, while the
// disc, centred at y 27 with radius 14, starts at y 13. The loop's i of -1 and 1 mirrors one tail
// shape around x 18.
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
  // The end angle is smaller than the start, so cairo adds a full turn and sweeps from pi to two
  // pi: from (6, 14) over the top at y 6 to (22, 14). The left leg is a separate piece of the same
  // path, and the body painted afterwards hides both leg ends at y 18.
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

// Hills, question mark and its text size follow h, so one routine serves both the 104 by 93 and
// the 280 by 120 picture. The border runs 1 pixel in with a width of 2, which fills pixels 0 to 2
// and loses nothing at the edge.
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

// At 116 by 105 this is 12 larger both ways than the small thumbnail, which leaves 6 pixels around
// it when centred. Nothing fills the inside.
Image FocusFrame() {
  Canvas c(116, 105);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 3; ++i) {
    // Later rings paint over earlier ones. The white ring covers 1.75 to 3.25 pixels from the
    // edge, then the third covers 2.25 to 4.75, so a white line of about half a pixel stays
    // visible.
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
    // The extra 0.5 puts the grip lines at y 7.5, 11.5 and 15.5, the middle of a pixel row, which
    // keeps such thin lines sharp.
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
  // Both radii are 5 less than the ring's, so a 5 pixel band of it stays visible. The clip holds
  // sky and creature inside that oval until the restore.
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
  // The colours are spread over the full 226 pixels, with the middle one at 135.6. The context
  // holds its own reference to the pattern once it is set as source, so destroying ours after the
  // fill is the matching release.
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
  // A 3 wide line centred 1.5 pixels in covers exactly the outer 3 pixels. The frame is 6 larger
  // than the fill both ways, so its border lies just outside a centred fill.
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
  // The size comes from the constants that LoadingBar also draws loading_01.png with, so quad and
  // picture change together.
  p.AddWhole("loading_01.png", "loading_01.png", kLoadingBarW, kLoadingBarH);
  return p.Deliver(sink, kMenuExtraQuads);
}

}  // namespace

// MenuExtraQuads has internal linkage and is not called by name elsewhere; this registration is
// what makes it reachable.
BRAKGEN_ATLAS("ImgMenuExtra.xml", "menu-extra", MenuExtraQuads);

}  // namespace gen
