#pragma once
// Drawing pieces shared by the battle world's pictures (bricks, characters, projectiles,
// effects, backgrounds), on top of the kit in Art.h.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Art.h"
#include "Atlas.h"

namespace gen {
namespace world {

constexpr double kPi = 3.14159265358979323846;

// The kit's solid look without a drop shadow (world objects sit on each other).
SolidStyle Flat(double outline = 2.0);

// A stone block of a tone in (x, y, w, h): texture by seed, damage 0 (whole) .. 3 (nearly
// broken) adds cracks and chipped corners. The same seed at a higher damage shows the same
// stone with more cracks.
void StoneBlock(cairo_t* cr, double x, double y, double w, double h, Rgb tone, uint32_t seed, int damage);
// A riveted steel plate in (x, y, w, h); style picks one of a few surface details.
void SteelPlate(cairo_t* cr, double x, double y, double w, double h, int style);

// The egg launcher ("cannon") and the handgun as the characters hold them: drawn pointing
// left (-x) with the shoulder pivot at the origin of the current transform.
void DrawLauncher(cairo_t* cr);
void DrawHandgun(cairo_t* cr);
// Where the muzzle of each lies from the pivot (pointing left), in pixels.
constexpr double kLauncherMuzzle = 31.0;
constexpr double kHandgunMuzzle = 34.0;

// The speckled worm egg centred on (cx, cy), about 11 x 12 px at size 1.
void WormEgg(cairo_t* cr, double cx, double cy, double s);

// A closed polygon of n corners around (cx, cy); corner(k, &angle, &radius) places corner k
// (angle in radians).
void PolarPolygon(cairo_t* cr, double cx, double cy, int n, const std::function<void(int, double*, double*)>& corner);

// A soft round glow (additive-looking light) of colour c, alpha at the centre a.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a);

// The picture cropped to its visible pixels plus a margin; the offset of the crop is returned
// so hot spots can be moved with it.
Image CropToContent(const Image& img, int margin, int* offX, int* offY);

// The contributions to the match atlas, by area; each adds its pictures to the sink.
void AddBrickPictures(AtlasSink& sink);
void AddItemPictures(AtlasSink& sink);
void AddOverlayPictures(AtlasSink& sink);
void AddProjectilePictures(AtlasSink& sink);
void AddEffectPictures(AtlasSink& sink);
void AddTargetSheetPicture(AtlasSink& sink);

// Writes a picture as a PNG outside the run folder, for looking at during development; does
// nothing unless BRAKGEN_PREVIEW names a folder.
void Preview(const std::string& name, const Image& img);

}  // namespace world
}  // namespace gen
