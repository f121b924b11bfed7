// Pick-ups and bits of the match: the weapon boxes with their table, the chips that fly off
// broken bricks, and the contribution of every battle-world picture to "ImgGameLev1.xml".
#include <cmath>
#include <cstdio>
#include <set>

#include "MenuArt.h"
#include "WorldArt.h"
#include "WorldNames.h"

namespace gen {
namespace world {

namespace {

// A wooden crate (w x h, drawn in a picture with a 1 px margin) with the weapon's drawing on
// its front.
Image WeaponBox(Weapon weapon) {
  const int w = 26, h = 32;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double x = 1, y = 1, bw = 24, bh = 30;
  SolidStyle s = Flat(2);
  s.bandFrom = 0.8;
  Solid(cr, [&](cairo_t* p) { RoundRect(p, x, y, bw, bh, 3); }, pal::kWood, s);
  cairo_save(cr);
  RoundRect(cr, x + 1, y + 1, bw - 2, bh - 2, 2);
  cairo_clip(cr);
  // Planks and the lid's rim.
  SetColor(cr, Dark(pal::kWood), 0.45);
  cairo_set_line_width(cr, 1);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, x, y + 6 + i * 6);
    cairo_line_to(cr, x + bw, y + 6 + i * 6);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, x, y, bw, 6);
  SetColor(cr, Light(pal::kWood), 0.55);
  cairo_fill(cr);
  cairo_move_to(cr, x, y + 6.5);
  cairo_line_to(cr, x + bw, y + 6.5);
  SetColor(cr, Dark(pal::kWood), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Corner brackets.
  for (int i = 0; i < 2; ++i) {
    double bx = i ? x + bw - 5 : x + 1;
    cairo_rectangle(cr, bx, y + bh - 6, 4, 4);
    SetColor(cr, pal::kSteelDark);
    cairo_fill(cr);
  }
  // A light label plate with the weapon on it.
  SolidStyle plate = Flat(1);
  plate.band = false;
  plate.hasOutlineColor = true;
  plate.outlineColor = Dark(pal::kWood);
  Solid(cr, [&](cairo_t* p) { RoundRect(p, x + 3, y + 9, bw - 6, bh - 14, 3); }, Hex(0xF6E7C8), plate);
  DrawWeapon(cr, weapon, x + bw / 2, y + 9 + (bh - 14) / 2.0, 16);
  return c.ToImage();
}

// The little table a weapon box stands on in arcade playgrounds (body 56 x 30).
Image BoxTable() {
  Canvas c(58, 32);
  cairo_t* cr = c.cr();
  SolidStyle s = Flat(2);
  for (int i = 0; i < 2; ++i)
    Solid(cr, [&](cairo_t* p) { RoundRect(p, i ? 43 : 8, 8, 6, 23, 2); }, Shade(pal::kWood), s);
  Solid(cr, [&](cairo_t* p) { RoundRect(p, 11, 18, 36, 4, 1.5); }, Shade(pal::kWood), s);
  Solid(cr, [&](cairo_t* p) { RoundRect(p, 1, 1, 56, 9, 3); }, pal::kWood, s);
  // A red cloth hanging over the top.
  SolidStyle cloth = Flat(1.4);
  Solid(cr,
        [&](cairo_t* p) {
          cairo_move_to(p, 14, 2);
          cairo_line_to(p, 44, 2);
          cairo_line_to(p, 41, 15);
          cairo_line_to(p, 35.5, 12);
          cairo_line_to(p, 29, 15);
          cairo_line_to(p, 22.5, 12);
          cairo_line_to(p, 17, 15);
          cairo_close_path(p);
        },
        Hex(0xD9453A), cloth);
  cairo_move_to(cr, 15, 6);
  cairo_line_to(cr, 43, 6);
  SetColor(cr, pal::kFlag, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return c.ToImage();
}

// A chip of broken stone: an irregular little polygon in a stone tone.
Image Chip(int index) {
  const int size = 6 + index;  // 7 .. 11 px pictures
  Canvas c(size + 2, size + 2);
  cairo_t* cr = c.cr();
  const double cx = (size + 2) / 2.0, cy = (size + 2) / 2.0, r = size / 2.0 - 0.5;
  const int corners = 4 + index % 3;
  auto path = [&](cairo_t* p) {
    Rng shape(900 + index);
    PolarPolygon(p, cx, cy, corners, [&](int k, double* a, double* rr) {
      *a = k * 2 * kPi / corners + shape.Uniform(-0.3, 0.3);
      *rr = r * shape.Uniform(0.65, 1.0);
    });
  };
  SolidStyle s = Flat(1.2);
  s.highlight = false;
  Solid(cr, path, pal::kStone[index % 4], s);
  Ellipse(cr, cx - r * 0.3, cy - r * 0.3, r * 0.3, r * 0.2);
  SetColor(cr, Light(pal::kStone[index % 4]), 0.8);
  cairo_fill(cr);
  return c.ToImage();
}

struct BoxPicture {
  const char* name;
  Weapon weapon;
};
constexpr BoxPicture kBoxes[] = {
    {"brakmolen_playscreen_bullet_weaponboxgrenade.png", Weapon::kGrenade},
    {"brakmolen_playscreen_bullet_weaponboxstick.png", Weapon::kStick},
    {"brakmolen_playscreen_bullet_weaponboxcannon.png", Weapon::kCannon},
    {"brakmolen_playscreen_bullet_weaponboxgun.png", Weapon::kGun},
    {"brakmolen_playscreen_bullet_weaponboxbrickcreator.png", Weapon::kBrick},
    {"brakmolen_playscreen_bullet_weaponboxpricklyball.png", Weapon::kBall},
    {"brakmolen_playscreen_bullet_weaponboxbanana.png", Weapon::kBanana},
    {"brakmolen_playscreen_bullet_weaponboxnail.png", Weapon::kNail},
    {"brakmolen_playscreen_bullet_weaponboxworm.png", Weapon::kWorm},
    {"brakmolen_playscreen_bullet_weaponboxexchange.png", Weapon::kTeleport},
    {"brakmolen_playscreen_bullet_weaponboxhadouken.png", Weapon::kHadouken},
    {"brakmolen_playscreen_bullet_weaponboxshoryuken.png", Weapon::kShoryuken},
    {"brakmolen_playscreen_bullet_weaponboxbloodsucker.png", Weapon::kVampire},
};

// Set once every listed picture has its drawing.
constexpr bool kEveryPictureDrawn = true;

// Every battle-world picture of the match atlas, checked against the name list: each listed
// name exactly once, its fixed size kept.
bool WorldQuads(AtlasSink& out) {
  AtlasSink sink;
  AddBrickPictures(sink);
  AddItemPictures(sink);
  AddOverlayPictures(sink);
  AddProjectilePictures(sink);
  AddEffectPictures(sink);
  AddTargetSheetPicture(sink);
  bool ok = true;
  std::set<std::string> made;
  for (const AtlasImage& a : sink.images()) {
    if (!made.insert(a.name).second) {
      std::fprintf(stderr, "brakgen: world picture %s drawn twice\n", a.name.c_str());
      ok = false;
    }
    const WorldQuad* listed = nullptr;
    for (const WorldQuad& q : kWorldQuads)
      if (a.name == q.name) listed = &q;
    if (!listed) {
      std::fprintf(stderr, "brakgen: world picture %s is not in the name list\n", a.name.c_str());
      ok = false;
      continue;
    }
    if ((listed->w && a.image.w != listed->w) || (listed->h && a.image.h != listed->h) ||
        (listed->frameW && a.image.w % listed->frameW != 0)) {
      std::fprintf(stderr, "brakgen: world picture %s is %d x %d\n", a.name.c_str(), a.image.w, a.image.h);
      ok = false;
    }
  }
  for (const WorldQuad& q : kWorldQuads) {
    if (kEveryPictureDrawn && !made.count(q.name)) {
      std::fprintf(stderr, "brakgen: world picture %s is missing\n", q.name);
      ok = false;
    }
  }
  for (AtlasImage& a : sink.images()) out.images().push_back(std::move(a));
  return ok;
}

}  // namespace

void AddItemPictures(AtlasSink& sink) {
  for (const BoxPicture& b : kBoxes) {
    Image img = WeaponBox(b.weapon);
    sink.Add(b.name, img, img.w / 2.0, img.h / 2.0);
  }
  Image table = BoxTable();
  sink.Add("DES_treasureTable_v01.png", table, table.w / 2.0, table.h / 2.0);
  for (int i = 1; i <= 5; ++i) {
    Image chip = Chip(i);
    sink.Add("broken" + std::to_string(i) + ".png", chip, chip.w / 2.0, chip.h / 2.0);
  }
}

}  // namespace world
}  // namespace gen

BRAKGEN_ATLAS("ImgGameLev1.xml", "world", gen::world::WorldQuads);
