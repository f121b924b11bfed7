#pragma once
// Image atlases: named pictures packed into power-of-two texture pages, with the XML the
// resource manager reads ("res/<atlas>.xml" + "res/<atlas base>_<n>.png").
//
// Contributing pictures to an atlas, from any gen_*.cpp:
//   static bool AddMyPictures(gen::AtlasSink& sink) {
//     gen::Canvas c(64, 64);
//     ... draw ...
//     sink.Add("my_picture.png", c.ToImage());           // hot spot (0, 0), the default
//     sink.Add("centred.png", img, img.w / 2.0, img.h / 2.0);
//     sink.AddWhole("loading_bg_01.png", "loading_bg_01.png", 480, 320);  // a standalone file
//     return true;
//   }
//   BRAKGEN_ATLAS("ImgGameLev1.xml", "world-bricks", AddMyPictures);
// Several files may contribute to the same atlas; the one "atlases" step calls every
// contribution of an atlas in order of its key (never link order), packs the pictures and writes
// the atlas. The four atlases the game loads are always written, even when empty.
//
// Names: every quad name must be unique across all atlases and sprite sheets (the resource
// manager keeps the first rectangle of a name). The atlas step claims its names with ClaimName;
// a sprite-sheet writer must claim its frame-quad names too, and fails on a clash.
//
// Sprite sheets with their own texture ("character01_03.nsc" + its PNG): WriteSheetTexture packs
// the frames onto one power-of-two page, writes it into "res", claims the frame names and gives
// each frame's place for the sheet's text:
//   std::vector<gen::AtlasImage> frames = ...;          // name + image (+ hot spot for the text)
//   std::vector<gen::Placement> at;
//   if (!gen::WriteSheetTexture(ctx, "character01_03.png", frames, at)) return false;
//   // frame i lies at (at[i].x, at[i].y, frames[i].image.w, frames[i].image.h)
// A sheet that cuts from an atlas quad ("target.nsc") contributes that one picture with
// BRAKGEN_ATLAS and claims its frame names with ClaimName.
#include <functional>
#include <string>
#include <vector>

#include "Art.h"

namespace gen {

struct AtlasImage {
  std::string name;
  Image image;
  double hotX = 0, hotY = 0;
  // For AddWhole: the quad covers a standalone texture file instead of a packed picture.
  std::string wholeTexture;
  int wholeW = 0, wholeH = 0;
};

class AtlasSink {
 public:
  // A packed picture. The hot spot is measured from its top-left; (0, 0) for every picture
  // drawn at a top-left position.
  void Add(const std::string& name, Image image, double hotX = 0, double hotY = 0);
  // A quad over the whole of a standalone picture in "res" (written by its own step), e.g. a
  // picture that is both loaded directly and looked up as a quad.
  void AddWhole(const std::string& name, const std::string& textureFile, int w, int h, double hotX = 0,
                double hotY = 0);
  std::vector<AtlasImage>& images() { return mImages; }

 private:
  std::vector<AtlasImage> mImages;
};

using AtlasFn = std::function<bool(AtlasSink&)>;
struct AtlasRegistrar {
  AtlasRegistrar(const char* atlasFile, const char* key, AtlasFn fn);
};

// A picture's place on a page.
struct Placement {
  int page = 0;
  int x = 0, y = 0;
};
struct PageSize {
  int w = 0, h = 0;
};
// Packs pictures into pages of at most maxSide (power of two) with a 2 px gutter (1 px of the
// picture's own edge repeated, 1 px clear); pages are shrunk to the smallest power of two that
// holds them. Deterministic: placement depends only on sizes, names and order.
bool PackImages(const std::vector<const Image*>& images, const std::vector<std::string>& names, int maxSide,
                std::vector<Placement>& placements, std::vector<PageSize>& pages);
// Draws the pictures that sit on one page into a page image.
Image ComposePage(const std::vector<const Image*>& images, const std::vector<Placement>& placements, int page,
                  PageSize size);

// Packs frames onto a single page of at most maxSide, writes it as res/<textureFile> and claims
// every frame name for that texture; false (and a message) when they do not fit or a name clashes.
bool WriteSheetTexture(const Context& ctx, const std::string& textureFile, const std::vector<AtlasImage>& frames,
                       std::vector<Placement>& places, int maxSide = 2048);
// Records that a quad name is used by owner; false (and a message) if it is already taken.
bool ClaimName(const std::string& name, const std::string& owner);
// XML text with the five special characters escaped.
std::string XmlEscape(const std::string& s);

// Every atlas the game loads, in loading order.
const std::vector<std::string>& GameAtlases();

}  // namespace gen

// BRAKGEN_ATLAS("ImgMenu.xml", "key", fn): adds the pictures fn produces to that atlas.
#define BRAKGEN_ATLAS(atlas, key, fn) \
  static ::gen::AtlasRegistrar BRAKGEN_CONCAT(sBrakgenAtlas, __LINE__)(atlas, key, fn)
