#pragma once
// Pieces shared by the menu, dialog and editor pictures: button bodies and label pictures of
// the standard sizes, small weapon drawings, and the check that a set of pictures matches its
// name list.
#include <set>
#include <string>
#include <vector>

#include "Art.h"
#include "Atlas.h"

namespace gen {

// Button body sizes of the screen layouts.
// Short buttons stand 43 px apart in the main menu when Continue is shown.
constexpr int kShortW = 122, kShortH = 42;  // button_short_*, button_gold
constexpr int kLongW = 160, kLongH = 52;    // button_long_*
constexpr int kWideW = 136, kWideH = 30;    // keyboard-row buttons (cancel, space, done, ...)
constexpr int kLoadingBarW = 130, kLoadingBarH = 16;  // loading_01.png

// The colour of each family of layout buttons.
namespace btn {
constexpr Rgb kShortA = pal::kButtonBack;
constexpr Rgb kShortB = pal::kButtonSecondary;
constexpr Rgb kShortC = pal::kButtonGo;
constexpr Rgb kGold = pal::kButtonPrimary;
constexpr Rgb kLongA = pal::kButtonPrimary;
constexpr Rgb kLongB = pal::kButtonSecondary;
constexpr Rgb kLongC = pal::kButtonGo;
}  // namespace btn

// A button body of w x h (shadow included), optionally labelled.
Image ButtonImage(int w, int h, Rgb fill, const std::string& label = "", double labelSize = 0);
// A label picture: white capitals with a 2 px outline in the host button's dark tint, centred.
Image LabelImage(const std::string& text, int w, int h, Rgb host, double size);
// A title word: white (or the given fill) with a thicker dark outline and a soft shadow.
Image WordImage(const std::string& text, int w, int h, double size, Rgb outline, Rgb fill = pal::kWhite);
// A fully transparent picture (hit areas over pictures that already show the keys).
Image ClearImage(int w, int h);

// Small drawings of the weapons, centred on (cx, cy), about s px across.
enum class Weapon { kGrenade, kCannon, kGun, kBall, kBanana, kStick, kBrick, kNail, kHadouken, kShoryuken, kWorm,
                    kTeleport, kVampire, kMeat };
void DrawWeapon(cairo_t* cr, Weapon w, double cx, double cy, double s);
// A round button (ellipse rx x ry at (cx, cy)) with a white arrow pointing along angle.
void ArrowDisc(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb fill, double angle);
// A five-point star badge, for medals and wins.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb fill);

// Collects one area's pictures and checks them against its name list before handing them on.
class Pictures {
 public:
  explicit Pictures(std::string what) : mWhat(std::move(what)) {}
  void Add(const std::string& name, Image img, double hotX = 0, double hotY = 0) {
    mSink.Add(name, std::move(img), hotX, hotY);
  }
  void AddWhole(const std::string& name, const std::string& file, int w, int h) { mSink.AddWhole(name, file, w, h); }
  // True when exactly the listed names were added (each once); the pictures then go to sink.
  template <size_t N>
  bool Deliver(AtlasSink& sink, const char* const (&names)[N]) {
    return DeliverList(sink, std::vector<std::string>(names, names + N));
  }

 private:
  bool DeliverList(AtlasSink& sink, const std::vector<std::string>& names);
  std::string mWhat;
  AtlasSink mSink;
};

// Checks that the files written match a list; false (and a message) otherwise.
bool SameNames(const std::string& what, const std::vector<std::string>& made, const std::vector<std::string>& listed);

}  // namespace gen
