// Atlas packing and writing: the contributions of every gen_*.cpp file are gathered per atlas,
// packed into power-of-two pages and written with the atlas XML.
#include "Atlas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>

namespace gen {

namespace {

// A 30 x 20 picture therefore takes a 34 x 24 cell, and two neighbours end up with 2 clear pixels
// between their repeated edges.
constexpr int kGutter = 2;       // per side: 1 px of repeated edge, then 1 px clear
constexpr int kMaxPageSide = 1024;
// PackImages starts from the caller's limit and doubles it up to this one only for a picture that
// needs it: with 1024, a 1020 px side still fits with its gutters, 1021 px opens a 2048 page, and
// over 2044 px packing fails.
constexpr int kLargestPageSide = 2048;

struct Contribution {
  std::string key;
  AtlasFn fn;
};

// Contributions per atlas file. The map is built on the first call, so a registrar running during
// static initialisation finds it ready whatever the order of the source files.
std::map<std::string, std::vector<Contribution>>& Registry() {
  static std::map<std::string, std::vector<Contribution>> registry;
  return registry;
}

// Quad name to the atlas or sheet that took it first. Reach it only through ClaimName, which holds
// the lock.
std::map<std::string, std::string>& Claimed() {
  static std::map<std::string, std::string> claimed;
  return claimed;
}

// Rounds up to a power of two: 300 gives 512, 512 stays 512, and 0 gives 1, so a page side is
// never zero.
int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Whole values print without decimals (12 gives "12"), others with three (0.5 gives "0.500").
std::string Num(double v) {
  char buf[32];
  if (v == static_cast<long long>(v))
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
  else
    std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// A row of cells. Its height is fixed by the cell that opened it, and used is the x where the next
// cell goes.
struct Shelf {
  int y, h, used;
};
// usedH is also the y of the next shelf; usedW is the right end of the widest one. PackImages
// trims the page to these two.
struct PageState {
  std::vector<Shelf> shelves;
  int usedH = 0;
  int usedW = 0;
};

// Takes the first shelf that is high enough and has room, else opens a new one below the last. The
// position returned is the cell's corner, gutter included; on false the page is unchanged.
bool PlaceOnPage(PageState& page, int side, int cw, int ch, int& outX, int& outY) {
  for (auto& s : page.shelves) {
    if (ch <= s.h && s.used + cw <= side) {
      outX = s.used;
      outY = s.y;
      s.used += cw;
      page.usedW = std::max(page.usedW, s.used);
      return true;
    }
  }
  if (page.usedH + ch <= side && cw <= side) {
    page.shelves.push_back({page.usedH, ch, cw});
    outX = 0;
    outY = page.usedH;
    page.usedH += ch;
    page.usedW = std::max(page.usedW, cw);
    return true;
  }
  return false;
}

bool WriteAtlas(const Context& ctx, const std::string& atlasFile, std::vector<AtlasImage>& images) {
  std::string base = atlasFile.substr(0, atlasFile.rfind('.'));
  // These pointers look into images, so that vector must not grow or shrink until the pages are
  // composed.
  std::vector<const Image*> packed;
  std::vector<std::string> names;
  // Maps an entry to its slot in packed. For a picture, a whole texture and another picture it
  // holds 0, -1, 1; the -1 is never used as an index because the XML loop makes the same
  // wholeTexture test.
  std::vector<size_t> packedIndex(images.size(), static_cast<size_t>(-1));
  for (size_t i = 0; i < images.size(); ++i) {
    if (!images[i].wholeTexture.empty()) continue;
    packedIndex[i] = packed.size();
    packed.push_back(&images[i].image);
    names.push_back(images[i].name);
  }
  std::vector<Placement> placements;
  std::vector<PageSize> pages;
  if (!PackImages(packed, names, kMaxPageSide, placements, pages)) {
    std::fprintf(stderr, "brakgen: %s: pictures do not fit on its pages\n", atlasFile.c_str());
    return false;
  }
  bool ok = true;
  std::string xml = "<?xml version=\"1.0\" ?>\n<resource>\n";
  for (size_t p = 0; p < pages.size(); ++p) {
    std::string tex = base + "_" + std::to_string(p) + ".png";
    // The write stands before the && so that the remaining pages are still written after one
    // fails.
    ok = WritePng(ctx, "res/" + tex, ComposePage(packed, placements, static_cast<int>(p), pages[p])) && ok;
    xml += "    <texture name=\"" + XmlEscape(tex) + "\" />\n";
  }
  for (size_t i = 0; i < images.size(); ++i) {
    const AtlasImage& a = images[i];
    std::string tex;
    int x = 0, y = 0, w, h;
    if (!a.wholeTexture.empty()) {
      tex = a.wholeTexture;
      w = a.wholeW;
      h = a.wholeH;
    } else {
      const Placement& pl = placements[packedIndex[i]];
      tex = base + "_" + std::to_string(pl.page) + ".png";
      x = pl.x;
      y = pl.y;
      w = a.image.w;
      h = a.image.h;
    }
    xml += "    <img name=\"" + XmlEscape(a.name) + "\" texture=\"" + XmlEscape(tex) + "\" x=\"" + Num(x) + "\" y=\"" +
           Num(y) + "\" w=\"" + Num(w) + "\" h=\"" + Num(h) + "\" hotspot.x=\"" + Num(a.hotX) + "\" hotspot.y=\"" +
           Num(a.hotY) + "\" reg.x=\"0\" reg.y=\"0\" />\n";
  }
  xml += "</resource>\n";
  return ctx.WriteFile("res/" + atlasFile, xml) && ok;
}

// The atlases the game loads, then any other that has contributions.
std::vector<std::string> AtlasFiles() {
  std::vector<std::string> atlases = GameAtlases();
  for (const auto& entry : Registry()) {
    if (std::find(atlases.begin(), atlases.end(), entry.first) == atlases.end()) atlases.push_back(entry.first);
  }
  return atlases;
}

int AtlasCount() { return static_cast<int>(AtlasFiles().size()); }

// One atlas is one part of the step: its contributions drawn, packed and written.
bool BuildAtlas(const Context& ctx, int index) {
  // The list is rebuilt on every call, so an index keeps its meaning only if no atlas is
  // registered once the parts have been counted.
  const std::string atlas = AtlasFiles()[static_cast<size_t>(index)];
  std::vector<Contribution> parts;
  auto it = Registry().find(atlas);
  if (it != Registry().end()) parts = it->second;
  // Registration order across source files is not fixed by the language; sorting by key keeps the
  // order of the XML entries the same in every build.
  std::stable_sort(parts.begin(), parts.end(), [](const Contribution& a, const Contribution& b) { return a.key < b.key; });
  bool ok = true;
  AtlasSink sink;
  for (const auto& part : parts) {
    if (!part.fn(sink)) {
      std::fprintf(stderr, "brakgen: %s: contribution %s failed\n", atlas.c_str(), part.key.c_str());
      ok = false;
    }
  }
  // ClaimName comes first in the && so that every clash is reported, not just the first.
  for (const auto& img : sink.images()) ok = ClaimName(img.name, atlas) && ok;
  return WriteAtlas(ctx, atlas, sink.images()) && ok;
}

}  // namespace

BRAKGEN_STEP_PARTS("atlases", AtlasCount, BuildAtlas);

void AtlasSink::Add(const std::string& name, Image image, double hotX, double hotY) {
  AtlasImage a;
  a.name = name;
  a.image = std::move(image);
  a.hotX = hotX;
  a.hotY = hotY;
  mImages.push_back(std::move(a));
}

// Adds an entry without pixels: WriteAtlas leaves it out of packing and lists it at (0, 0) with
// this size. The texture itself has to be written elsewhere, and textureFile must not be empty,
// since an empty name marks a picture to pack.
void AtlasSink::AddWhole(const std::string& name, const std::string& textureFile, int w, int h, double hotX,
                         double hotY) {
  AtlasImage a;
  a.name = name;
  a.wholeTexture = textureFile;
  a.wholeW = w;
  a.wholeH = h;
  a.hotX = hotX;
  a.hotY = hotY;
  mImages.push_back(std::move(a));
}

AtlasRegistrar::AtlasRegistrar(const char* atlasFile, const char* key, AtlasFn fn) {
  Registry()[atlasFile].push_back({key, std::move(fn)});
}

const std::vector<std::string>& GameAtlases() {
  static const std::vector<std::string> atlases = {"ImgMenu.xml", "ImgMenuExtra.xml", "ImgGameLev1.xml",
                                                   "ImgEditor.xml"};
  return atlases;
}

// The first claim wins. Claims last for the whole run, so a repeat fails even when it comes from
// the same owner.
bool ClaimName(const std::string& name, const std::string& owner) {
  // Steps that claim names run at the same time.
  static std::mutex claiming;
  std::lock_guard<std::mutex> lock(claiming);
  auto [it, inserted] = Claimed().emplace(name, owner);
  if (!inserted) {
    std::fprintf(stderr, "brakgen: quad name %s is used by both %s and %s\n", name.c_str(), it->second.c_str(),
                 owner.c_str());
    return false;
  }
  return true;
}

std::string XmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

// Shelf packing, tallest pictures first. placements keeps the order of images, and its positions
// point at the picture itself, inside the gutter. Returns false if one picture is too large for
// any page.
bool PackImages(const std::vector<const Image*>& images, const std::vector<std::string>& names, int maxSide,
                std::vector<Placement>& placements, std::vector<PageSize>& pages) {
  placements.assign(images.size(), Placement());
  pages.clear();
  std::vector<size_t> order(images.size());
  std::iota(order.begin(), order.end(), 0);
  // std::sort does not keep equal elements in order, so the name settles ties between pictures of
  // one size and the layout stays repeatable.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (images[a]->h != images[b]->h) return images[a]->h > images[b]->h;
    if (images[a]->w != images[b]->w) return images[a]->w > images[b]->w;
    return names[a] < names[b];
  });
  std::vector<PageState> states;
  std::vector<int> sides;
  for (size_t idx : order) {
    int cw = images[idx]->w + 2 * kGutter, ch = images[idx]->h + 2 * kGutter;
    int side = maxSide;
    while ((cw > side || ch > side) && side < kLargestPageSide) side <<= 1;
    if (cw > side || ch > side) return false;
    bool placed = false;
    for (size_t p = 0; p < states.size() && !placed; ++p) {
      int x, y;
      // Each page is tried with its own side, so a page enlarged for one big picture also takes
      // small ones.
      if (PlaceOnPage(states[p], sides[p], cw, ch, x, y)) {
        placements[idx] = {static_cast<int>(p), x + kGutter, y + kGutter};
        placed = true;
      }
    }
    if (!placed) {
      states.emplace_back();
      sides.push_back(side);
      int x, y;
      // This cannot fail: the page is empty and side was grown above to hold the cell.
      PlaceOnPage(states.back(), side, cw, ch, x, y);
      placements[idx] = {static_cast<int>(states.size() - 1), x + kGutter, y + kGutter};
    }
  }
  // Pages shrink to what was used: 300 x 90 becomes 512 x 128.
  for (const auto& s : states) pages.push_back({NextPow2(s.usedW), NextPow2(s.usedH)});
  return true;
}

// Packs all frames onto a single page and fails if a second is needed. places follows the order of
// frames; with no frames a 1 x 1 transparent texture is written.
bool WriteSheetTexture(const Context& ctx, const std::string& textureFile, const std::vector<AtlasImage>& frames,
                       std::vector<Placement>& places, int maxSide) {
  std::vector<const Image*> images;
  std::vector<std::string> names;
  bool ok = true;
  for (const auto& f : frames) {
    images.push_back(&f.image);
    names.push_back(f.name);
    ok = ClaimName(f.name, textureFile) && ok;
  }
  std::vector<PageSize> pages;
  if (!PackImages(images, names, maxSide, places, pages) || pages.size() > 1) {
    std::fprintf(stderr, "brakgen: %s: the frames do not fit on one %d x %d page\n", textureFile.c_str(), maxSide,
                 maxSide);
    return false;
  }
  PageSize size = pages.empty() ? PageSize{1, 1} : pages[0];
  return WritePng(ctx, "res/" + textureFile, ComposePage(images, places, 0, size)) && ok;
}

Image ComposePage(const std::vector<const Image*>& images, const std::vector<Placement>& placements, int page,
                  PageSize size) {
  Image out(size.w, size.h);
  for (size_t i = 0; i < images.size(); ++i) {
    if (placements[i].page != page) continue;
    const Image& img = *images[i];
    // An empty picture has no edge pixel to repeat; clamping would give index -1.
    if (img.w == 0 || img.h == 0) continue;
    int px = placements[i].x, py = placements[i].y;
    // The picture, plus one ring of its own edge pixels so filtering at the border never
    // reaches a neighbour.
    for (int y = -1; y <= img.h; ++y) {
      // Clamping makes the ring: for a height of 10, y runs from -1 to 10 while sy stays within 0
      // to 9.
      int sy = std::min(std::max(y, 0), img.h - 1);
      for (int x = -1; x <= img.w; ++x) {
        int sx = std::min(std::max(x, 0), img.w - 1);
        int dx = px + x, dy = py + y;
        if (dx < 0 || dy < 0 || dx >= out.w || dy >= out.h) continue;
        std::memcpy(out.At(dx, dy), img.At(sx, sy), 4);
      }
    }
  }
  return out;
}

}  // namespace gen
