// The editor's pictures ("ImgEditor.xml"): its buttons, the checked forms of its tools
// ("_selected"), the file-list buttons and the two side markers.
#include <cmath>
#include <functional>

#include "MenuArt.h"
#include "MenuNames.h"

namespace gen {
namespace {

// Paints the editor's button and marker pictures with cairo and hands them to an atlas in one
// batch. EditorQuads walks a table that pairs a name and size with an icon function, and
// ToolButton draws the button face first, then calls that function on the same canvas. The icon
// functions share one convention: a centre (cx, cy) and a nominal side s in pixels, painted over
// whatever is already there. Finished images gather in one Pictures object and leave through
// Deliver, so a picture has to be added before that call.
constexpr double kPi = 3.14159265358979323846;
const Rgb kTool = Hex(0xF4EBD6);       // a tool's face
const Rgb kToolLit = Hex(0xFFE27A);    // a checked tool's face
// Shared by the tool buttons and the file-list buttons. The two side markers have no "btn_" in
// their names, so they are spelled out in full where they are added.
const char* const kPrefix = "brakmolen_editor_btn_";

using IconFn = std::function<void(cairo_t*, double cx, double cy, double s)>;

// A square-ish tool button with an icon; checked buttons glow and sit pressed in.
Image ToolButton(int w, int h, const IconFn& icon, bool checked) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  Rgb face = checked ? kToolLit : kTool;
  SolidStyle s;
  s.hasOutlineColor = true;
  s.outlineColor = checked ? Hex(0xC98A00) : Hex(0x8A7A5E);
  s.outline = checked ? 3 : 2;
  // The face runs from 1.5 to w - 3.5 across and likewise down, which leaves a wider margin at the
  // right and bottom than at the left and top.
  Solid(cr, [&](cairo_t* k) { RoundRect(k, 1.5, 1.5, w - 5, h - 5, 8); }, face, s);
  // The icon's centre moves up and left to follow the off-centre face. Its side comes from the
  // shorter edge: a 48 x 66 button gives 48 - 16 = 32, so a tall button gets no larger icon.
  icon(cr, (w - 3) / 2.0, (h - 3) / 2.0, std::min(w, h) - 16.0);
  return c.ToImage();
}

// Here power is a zero-based index into pal::kStone while the printed digit is one higher:
// "stone01_power03" passes 2 and shows 3. The digit sits towards the lower right, outlined in a
// darker shade of the stone's own colour.
void StoneIcon(cairo_t* cr, double cx, double cy, double s, int power) {
  StoneBrick(cr, cx - s / 2, cy - s / 2, s, s, pal::kStone[power], 40 + power);
  LabelStyle ls;
  ls.outline = Dark(pal::kStone[power]);
  Label(cr, std::to_string(power + 1), cx + s * 0.28, cy + s * 0.28, 11, ls);
}

// The two bars go into one path and are stroked together. The four heads are then filled one at a
// time in the same colour, which stays set from the start.
void ArrowCross(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  SetColor(cr, Hex(0x4A4F57));
  cairo_set_line_width(cr, 3);
  double r = s * 0.45;
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx + r, cy);
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx, cy + r);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2;
    double tx = cx + std::cos(a) * r, ty = cy + std::sin(a) * r;
    // The tip lies 4 px beyond the bar's end. The two back corners are 7 px from that end at 2.3
    // radians (about 132 degrees) either side of the bar's direction, so they fall about 4.7 px
    // behind it and 5.2 px to each side.
    cairo_move_to(cr, tx + std::cos(a) * 4, ty + std::sin(a) * 4);
    cairo_line_to(cr, tx + std::cos(a + 2.3) * 7, ty + std::sin(a + 2.3) * 7);
    cairo_line_to(cr, tx + std::cos(a - 2.3) * 7, ty + std::sin(a - 2.3) * 7);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void CurvedArrow(cairo_t* cr, double cx, double cy, double s, bool redo) {
  cairo_save(cr);
  if (redo) {
    // Mirrors the drawing about the line x = cx: the scale turns x into -x and the translation
    // makes it 2 * cx - x. With cx = 19.5 a point at x = 10 lands on 29. The translation must come
    // before the scale, or the picture would leave the canvas.
    cairo_translate(cr, 2 * cx, 0);
    cairo_scale(cr, -1, 1);
  }
  double r = s * 0.36;
  cairo_arc(cr, cx + 2, cy + 2, r, -kPi * 0.95, kPi * 0.35);
  SetColor(cr, Hex(0x2F6FC9));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The head is placed at the arc's left end, using the same shifted centre (cx + 2, cy + 2).
  // Changing the arc's centre or radius means changing this too.
  double tx = cx + 2 - r, ty = cy + 2;
  cairo_move_to(cr, tx - 7, ty - 2);
  cairo_line_to(cr, tx + 6, ty - 2);
  cairo_line_to(cr, tx, ty - 11);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The pole is stroked first and the cloth laid over it, starting at 0.23 s left of the centre
// against the pole's 0.25 s, so the two touch without a gap.
void Flag(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_move_to(cr, cx - s * 0.25, cy + s * 0.45);
  cairo_line_to(cr, cx - s * 0.25, cy - s * 0.45);
  SetColor(cr, Hex(0x6B4A1A));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  SolidStyle st;
  st.shadowDx = st.shadowDy = 0;
  Solid(cr,
        [&](cairo_t* k) {
          cairo_move_to(k, cx - s * 0.23, cy - s * 0.45);
          cairo_line_to(k, cx + s * 0.42, cy - s * 0.28);
          cairo_line_to(k, cx - s * 0.23, cy - s * 0.08);
          cairo_close_path(k);
        },
        pal::kFlag, st);
}

// The lid line is drawn 0.18 of the box's height above the middle, and the grenade is shifted down
// by 0.12 of it to sit on the front below the lid.
void WeaponBox(cairo_t* cr, double cx, double cy, double s) {
  SolidStyle st;
  st.shadowDx = st.shadowDy = 0;
  double w = s * 0.8, h = s * 0.9;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, cx - w / 2, cy - h / 2, w, h, 3); }, pal::kWood, st);
  cairo_save(cr);
  cairo_move_to(cr, cx - w / 2, cy - h * 0.18);
  cairo_line_to(cr, cx + w / 2, cy - h * 0.18);
  SetColor(cr, Dark(pal::kWood));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  DrawWeapon(cr, Weapon::kGrenade, cx, cy + h * 0.12, s * 0.5);
}

void Gear(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  const int teeth = 8;
  double ro = s * 0.45, ri = s * 0.34;
  // Each tooth and each gap takes one of 16 equal steps of 22.5 degrees: even steps run at the
  // outer radius, odd ones at the inner. Joining the end of one step to the start of the next
  // draws the tooth's flank.
  for (int i = 0; i < teeth * 2; ++i) {
    double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
    double r = (i % 2 == 0) ? ro : ri;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
    cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
    cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
  }
  cairo_close_path(cr);
  // Starts the hole as a separate outline; otherwise cairo would join it to the rim with a line.
  // The arc runs backwards, against the rim's direction, so cairo's default winding rule leaves
  // the middle empty.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, s * 0.14, 2 * kPi, 0);
  SetColor(cr, pal::kSteel);
  // Keeps the path after filling, so the stroke below outlines both the rim and the hole.
  cairo_fill_preserve(cr);
  SetColor(cr, pal::kSteelDark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Floppy(cairo_t* cr, double cx, double cy, double s) {
  SolidStyle st;
  st.shadowDx = st.shadowDy = 0;
  double h = s * 0.8;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, cx - h / 2, cy - h / 2, h, h, 3); }, pal::kButtonSecondary, st);
  cairo_rectangle(cr, cx - h * 0.28, cy - h / 2 + 2, h * 0.56, h * 0.32);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - h * 0.3, cy + h * 0.08, h * 0.6, h * 0.36);
  SetColor(cr, Dark(pal::kButtonSecondary));
  cairo_fill(cr);
}

// Also used at a slightly larger size as the icon of the DELETE button, so a change here shows in
// both pictures.
void ExitIcon(cairo_t* cr, double cx, double cy, double s) {
  SolidStyle st;
  st.shadowDx = st.shadowDy = 0;
  Solid(cr, [&](cairo_t* k) { Ellipse(k, cx, cy, s * 0.42, s * 0.42); }, pal::kButtonBack, st);
  cairo_save(cr);
  double r = s * 0.18;
  cairo_move_to(cr, cx - r, cy - r);
  cairo_line_to(cr, cx + r, cy + r);
  cairo_move_to(cr, cx + r, cy - r);
  cairo_line_to(cr, cx - r, cy + r);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Eraser(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  // Moves the origin to the icon's centre before turning, so the rotation is about that centre and
  // the two parts can be given as plain offsets from zero. The angle of -0.6 tilts the right end
  // upwards.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.6);
  SolidStyle st;
  st.shadowDx = st.shadowDy = 0;
  // This part ends at 0.08 s and the next begins at 0.06 s, so the small overlap hides the seam
  // between them.
  Solid(cr, [&](cairo_t* k) { RoundRect(k, -s * 0.42, -s * 0.2, s * 0.5, s * 0.4, 3); }, Hex(0xF48FB1), st);
  Solid(cr, [&](cairo_t* k) { RoundRect(k, s * 0.06, -s * 0.2, s * 0.36, s * 0.4, 3); }, pal::kButtonSecondary, st);
  cairo_restore(cr);
}

void Hand(cairo_t* cr, double cx, double cy, double s) {
  // An open hand: palm and four fingers.
  SolidStyle st;
  st.shadowDx = st.shadowDy = 0;
  const Rgb skin = Hex(0xFFD7B0);
  for (int i = 0; i < 4; ++i) {
    // Finger centres lie 0.16 s apart and each finger is 0.14 s wide, which leaves a gap of 0.02 s
    // between neighbours.
    double fx = cx - s * 0.24 + i * s * 0.16;
    Solid(cr, [&](cairo_t* k) { RoundRect(k, fx - s * 0.07, cy - s * 0.42, s * 0.14, s * 0.4, s * 0.07); }, skin, st);
  }
  // Painted last to cover the fingers' lower ends: they reach down to 0.02 s above the centre, and
  // the palm starts 0.12 s above it.
  Solid(cr, [&](cairo_t* k) { RoundRect(k, cx - s * 0.32, cy - s * 0.12, s * 0.6, s * 0.5, s * 0.16); }, skin, st);
}

void Grid(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  double h = s * 0.4;
  // Takes only the values -1 and 1, giving two lines each way at a third of the half-side, which
  // cuts the square into nine equal cells.
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, cx + i * h / 3, cy - h);
    cairo_line_to(cr, cx + i * h / 3, cy + h);
    cairo_move_to(cr, cx - h, cy + i * h / 3);
    cairo_line_to(cr, cx + h, cy + i * h / 3);
  }
  cairo_rectangle(cr, cx - h, cy - h, 2 * h, 2 * h);
  SetColor(cr, Hex(0x4A4F57));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Invisible(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  double dash[2] = {4, 3};
  // Dashes of 4 px with gaps of 3 px. The dash pattern belongs to cairo's graphics state, so
  // without the save and restore here later strokes on this context would be dashed too.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_rectangle(cr, cx - s * 0.4, cy - s * 0.4, s * 0.8, s * 0.8);
  SetColor(cr, Hex(0x5E6B78));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Sliding(cairo_t* cr, double cx, double cy, double s) {
  SolidStyle st;
  st.shadowDx = st.shadowDy = 0;
  Solid(cr, [&](cairo_t* k) { RoundRect(k, cx - s * 0.42, cy - s * 0.42, s * 0.84, s * 0.84, 4); }, pal::kSliding, st);
  cairo_save(cr);
  // A diagonal shaft followed by a separate corner as its head, so the arrow points to the lower
  // right.
  cairo_move_to(cr, cx - s * 0.2, cy - s * 0.2);
  cairo_line_to(cr, cx + s * 0.18, cy + s * 0.18);
  cairo_move_to(cr, cx + s * 0.2, cy + s * 0.02);
  cairo_line_to(cr, cx + s * 0.2, cy + s * 0.2);
  cairo_line_to(cr, cx + s * 0.02, cy + s * 0.2);
  SetColor(cr, Dark(pal::kSliding));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

Image LabelledButton(int w, int h, Rgb fill, const char* label, const IconFn& icon) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  ButtonBody(cr, 0, 0, w, h, fill);
  // The icon's side depends on the height alone. A 96 x 44 button gives 44 - 18 = 26, so the icon
  // spans x = 7 to 33, and the label is centred at (96 + 34) / 2 = 65 in what remains.
  icon(cr, 20, (h - 3) / 2.0, h - 18);
  Label(cr, label, (w + 34) / 2.0, (h - 3) / 2.0, FitSize(label, 15, w - 46), Dark(fill));
  return c.ToImage();
}

Image SideMarker(Rgb body, Rgb light) {
  Canvas c(30, 50);
  Creature(c.cr(), 15, 48, 46, body, light, false, 0.0);
  return c.ToImage();
}

bool EditorQuads(AtlasSink& sink) {
  Pictures p("ImgEditor.xml pictures");
  // One row of the tool table. The name goes between kPrefix and ".png", w and h are the whole
  // picture's size, and the icon's side follows from them in ToolButton.
  struct Tool {
    const char* name;
    int w, h;
    IconFn icon;
    bool checkable;
    const char* checkedName;  // the checked picture's own name when it differs
  };
  const Tool tools[] = {
      {"exit", 48, 48, ExitIcon, false, nullptr},
      {"save", 48, 48, Floppy, false, nullptr},
      {"setup", 48, 48, Gear, false, nullptr},
      {"pan", 48, 66, ArrowCross, true, nullptr},
      {"drag", 48, 44, Hand, true, nullptr},
      {"eraser", 42, 50, Eraser, true, nullptr},
      {"steel_brick", 44, 50, [](cairo_t* cr, double cx, double cy, double s) {
         SteelBrick(cr, cx - s / 2, cy - s / 2, s, s);
       }, true, nullptr},
      {"stone01_power01", 44, 50, [](cairo_t* cr, double cx, double cy, double s) { StoneIcon(cr, cx, cy, s, 0); },
       true, nullptr},
      // Tool 5's checked picture is the power-3 one.
      {"stone01_power02", 44, 50, [](cairo_t* cr, double cx, double cy, double s) { StoneIcon(cr, cx, cy, s, 1); },
       false, nullptr},
      {"stone01_power03", 44, 50, [](cairo_t* cr, double cx, double cy, double s) { StoneIcon(cr, cx, cy, s, 2); },
       true, nullptr},
      {"stone01_power04", 44, 50, [](cairo_t* cr, double cx, double cy, double s) { StoneIcon(cr, cx, cy, s, 3); },
       true, nullptr},
      {"invisible_brick", 44, 50, Invisible, true, nullptr},
      {"sliding_brick", 44, 50, Sliding, true, nullptr},
      {"checkpoint_brick", 44, 50, Flag, true, nullptr},
      {"weaponboxgrenade_brick", 44, 44, WeaponBox, true, nullptr},
      {"show_grid", 44, 44, Grid, false, nullptr},
      {"player1", 45, 60, [](cairo_t* cr, double cx, double cy, double s) {
         // Passes a base line half a side below the centre, since the figure is placed by its
         // lower edge. For 45 x 60, s is 29 and cy is 28.5, so that line is y = 43.
         Creature(cr, cx, cy + s * 0.5, s, pal::kTeam1, pal::kTeam1Light, false, 0.0);
       }, true, nullptr},
      {"player2", 45, 60, [](cairo_t* cr, double cx, double cy, double s) {
         Creature(cr, cx, cy + s * 0.5, s, pal::kTeam2, pal::kTeam2Light, false, 0.0);
       }, true, nullptr},
      {"undo", 42, 42, [](cairo_t* cr, double cx, double cy, double s) { CurvedArrow(cr, cx, cy, s, false); }, false,
       nullptr},
      {"redo", 42, 42, [](cairo_t* cr, double cx, double cy, double s) { CurvedArrow(cr, cx, cy, s, true); }, false,
       nullptr},
  };
  for (const auto& t : tools) {
    std::string base = std::string(kPrefix) + t.name;
    p.Add(base + ".png", ToolButton(t.w, t.h, t.icon, false));
    // A checkable tool gives two pictures of equal size, such as "pan" with "..._pan.png" and
    // "..._pan_selected.png"; "exit" gives just the first.
    if (t.checkable) p.Add(base + "_selected.png", ToolButton(t.w, t.h, t.icon, true));
  }
  // The file list's buttons (and the dialog's delete).
  p.Add(std::string(kPrefix) + "new.png",
        LabelledButton(96, 44, pal::kButtonGo, "NEW", [](cairo_t* cr, double cx, double cy, double s) {
          Sparkle(cr, cx, cy, s * 0.5, pal::kWhite);
        }));
  p.Add(std::string(kPrefix) + "edit.png",
        LabelledButton(96, 44, pal::kButtonPrimary, "EDIT", [](cairo_t* cr, double cx, double cy, double s) {
          StoneBrick(cr, cx - s / 2, cy - s / 2, s, s, pal::kStone[1], 3);
        }));
  p.Add(std::string(kPrefix) + "delete.png",
        LabelledButton(96, 44, pal::kButtonBack, "DELETE", [](cairo_t* cr, double cx, double cy, double s) {
          ExitIcon(cr, cx, cy, s * 1.1);
        }));
  p.Add(std::string(kPrefix) + "menu.png", ButtonImage(kShortW, kShortH, pal::kButtonBack, "MENU"));
  // Side markers are drawn centred on the character's cell.
  p.Add("brakmolen_editor_player1.png", SideMarker(pal::kTeam1, pal::kTeam1Light), 15, 25);
  // The last two numbers are half of SideMarker's 30 x 50 canvas. If that size changes, they have
  // to change with it for both markers.
  p.Add("brakmolen_editor_player2.png", SideMarker(pal::kTeam2, pal::kTeam2Light), 15, 25);
  return p.Deliver(sink, kEditorQuads);
}

}  // namespace

BRAKGEN_ATLAS("ImgEditor.xml", "editor", EditorQuads);

}  // namespace gen
