// brakthumbs <run folder>
//   Draws the thumbnail of every built-in playground: the playground is set up in the battle
//   world, left to settle for a few seconds, drawn by the game's renderer on a hidden GL ES 1.1
//   surface, read back, scaled down and written as PNG under res/thumbnail_*.
// brakthumbs <run folder> --shot <playground folder> <name> <out.png> <width> <height> [<min scale>]
//   Draws one playground the same way into a picture of its own (a long one shows its opening
//   stretch at no less than the scale, picture pixels per world pixel).
// Runs without a display (SDL's offscreen video driver) and draws the same pixels every time.
#include <GLES/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Art.h"
#include "SceneDrawing.h"
#include "Thumbnails.h"
#include "app/FileManager.h"
#include "app/Random.h"
#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "host/GlesAttributes.h"
#include "world/Physics.h"
#include "world/PlaygroundManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSupersample = 6;       // drawn this many times larger, then averaged down
constexpr int kSettleTicks = 150;     // 3 s of the match's frames: characters land and stand
constexpr int kSurfaceWidth = 6 * 480, kSurfaceHeight = 4 * 480;  // room for the largest picture
constexpr float kLaneRoom = 96.0f;         // pixels beside the outermost characters of a training
constexpr float kGroundBelowFeet = 80.0f;  // pixels of ground shown under the lowest feet
constexpr float kArcadeScale = 0.15f;      // picture pixels per world pixel of a long arcade level

// A hidden window whose GL ES 1.1 surface the pictures are drawn on.
class Surface {
 public:
  Surface() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    RequestGles11Attributes();
    mWindow = SDL_CreateWindow("brakthumbs", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSurfaceWidth,
                               kSurfaceHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    if (mContext) SDL_GL_MakeCurrent(mWindow, mContext);
  }
  ~Surface() {
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ok() const { return mContext != nullptr; }

 private:
  SDL_Window* mWindow = nullptr;
  SDL_GLContext mContext = nullptr;
};

// The part of the playground a picture of the size shows: what is drawn there, with a little
// room at the sides and for the sky, widened or heightened to the picture's shape (extra height
// goes above the ground, where the sky is). Deep ground is cut a few rows below the lowest
// feet. A training shows the lane from the trainee to the farthest target. A playground too
// long to show at `minScale` (picture pixels per world pixel) shows its opening stretch at that
// scale instead, so its characters can be made out.
scene::Rect Frame(scene::PlaygroundScene& s, GameType gameType, int w, int h, float minScale) {
  float minX = 1e9f, maxX = -1e9f, feet = -1e9f;
  for (Character* character : s.Characters()) {
    const b2Vec2 p = character->GetPosition();
    minX = std::min(minX, p.x * kPhysicalWorldScale);
    maxX = std::max(maxX, p.x * kPhysicalWorldScale);
    feet = std::max(feet, (p.y + kCharacterHalfHeight) * kPhysicalWorldScale);
  }
  const bool training = IsTrainingGame(gameType);
  scene::Rect c = s.ContentBox();
  if (training && minX <= maxX) {
    const float left = minX - kLaneRoom, right = maxX + kLaneRoom;
    c = s.ContentBox(left, right);
    c.left = std::max(c.left, left);
    c.right = std::min(c.right, right);
  }
  if (feet > c.top) c.bottom = std::min(c.bottom, feet + kGroundBelowFeet);
  scene::Rect v{c.left - 20.0f, c.top - 36.0f, c.right + 20.0f, c.bottom + 4.0f};
  const float aspect = static_cast<float>(w) / h;
  if (std::min(w / v.Width(), h / v.Height()) < minScale) {
    const float scale = std::min(minScale, h / v.Height());
    return {v.left, v.bottom - h / scale, v.left + w / scale, v.bottom};
  }
  if (v.Width() / v.Height() < aspect) {
    const float grow = v.Height() * aspect - v.Width();
    v.left -= grow / 2.0f;
    v.right += grow / 2.0f;
  } else {
    v.top -= v.Width() / aspect - v.Height();
  }
  return v;
}

// Draws the view of the scene into a w x h picture: k times larger on the surface (with the
// logical screen's 3:2 shape, the picture's shape cut from its middle), then each k x k block
// averaged into one pixel.
gen::Image Draw(scene::PlaygroundScene& s, const scene::Rect& view, int w, int h, int k) {
  const int m = static_cast<int>(std::ceil(std::max(k * w / 3.0, k * h / 2.0)));
  const int W = 3 * m, H = 2 * m;
  const int cw = k * w, ch = k * h, cx0 = (W - cw) / 2, cy0 = (H - ch) / 2;
  JRenderer* renderer = JRenderer::GetInstance();
  renderer->Enable2DX(W, H);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const float unit = static_cast<float>(JRenderer::mScreenWidth) / W;  // logical pixels per surface pixel
  const float zoom = cw * unit / view.Width();
  const float panX = view.left - (cx0 - W / 2.0f) * unit / zoom;
  const float panY = view.top - (cy0 - H / 2.0f) * unit / zoom;
  scene::Render(s, renderer, zoom, panX, panY);

  std::vector<uint8_t> pixels(static_cast<size_t>(cw) * ch * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(cx0, H - cy0 - ch, cw, ch, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  gen::Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned sum[3] = {0, 0, 0};
      for (int j = 0; j < k; ++j) {
        const uint8_t* row = &pixels[(static_cast<size_t>(ch - 1 - (y * k + j)) * cw + x * k) * 4];
        for (int i = 0; i < k; ++i)
          for (int c = 0; c < 3; ++c) sum[c] += row[i * 4 + c];
      }
      uint8_t* p = out.At(x, y);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((sum[c] + k * k / 2) / (k * k));
      p[3] = 255;
    }
  return out;
}

// The chooser's frame: rounded corners and the panel outline, as its placeholder pictures have.
gen::Image Framed(const gen::Image& picture) {
  gen::Canvas c(picture.w, picture.h);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  gen::RoundRect(cr, 0, 0, picture.w, picture.h, 7);
  cairo_clip(cr);
  c.Paste(picture, 0, 0);
  cairo_restore(cr);
  gen::RoundRect(cr, 1, 1, picture.w - 2, picture.h - 2, 6);
  gen::SetColor(cr, gen::pal::kPanelOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return c.ToImage();
}

// The same seed for the same playground on every build, so brick looks and idle poses repeat.
uint32_t SeedOf(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
  return h;
}

// Reads, builds and settles one playground and draws it; false (with a message) when the
// playground does not read.
bool Picture(const char* folder, const std::string& name, GameType gameType, int w, int h, float minScale,
             gen::Image& out) {
  std::string text;
  PlaygroundManager* manager = PlaygroundManager::Instance();
  if (!manager->LoadPlaygroundFile(text, ("playground_" + name + ".xml").c_str(), folder)) {
    std::fprintf(stderr, "brakthumbs: cannot read %s/%s\n", folder, name.c_str());
    return false;
  }
  ParsePlaygroundResult result = kParseCorrupted;
  RCPointer<PlaygroundInfo> playground = manager->GetPlayground(text, result, false);
  if (result != kParseOk) {
    std::fprintf(stderr, "brakthumbs: %s/%s does not parse (%d)\n", folder, name.c_str(), static_cast<int>(result));
    return false;
  }
  Random::Instance()->Seed(SeedOf(std::string(folder) + "/" + name));
  scene::PlaygroundScene s(*playground, gameType);
  s.ShowTargets();
  s.Ticks(kSettleTicks);
  // As fine as the surface allows, up to the thumbnails' fineness.
  const int k = std::min({kSupersample, kSurfaceWidth / w, kSurfaceHeight / h});
  out = Draw(s, Frame(s, gameType, w, h, minScale), w, h, k);
  return true;
}

std::vector<std::string> PlaygroundNames(const char* folder) {
  std::vector<std::string> names;
  FileManager::GetPlaygroundNamesUnderFolder(names, folder);
  return names;
}

int AllThumbnails(const gen::Context& ctx) {
  int failures = 0;
  for (const thumbs::Kind& kind : thumbs::Kinds()) {
    const std::vector<std::string> names = PlaygroundNames(kind.playgroundFolder);
    for (size_t i = 0; i < names.size(); ++i) {
      gen::Image picture;
      // A long arcade level shows its opening stretch.
      const float minScale = kind.gameType == kGameArcade ? kArcadeScale : 0.0f;
      if (!Picture(kind.playgroundFolder, names[i], kind.gameType, kind.width, kind.height, minScale, picture) ||
          !gen::WritePng(ctx, thumbs::ThumbnailPath(kind, static_cast<int>(i)), Framed(picture)))
        ++failures;
    }
  }
  return failures;
}

GameType GameTypeOfFolder(const std::string& folder) {
  for (const thumbs::Kind& kind : thumbs::Kinds())
    if (folder == kind.playgroundFolder) return kind.gameType;
  return kGame1PVsCpu;
}

}  // namespace

int main(int argc, char** argv) {
  const bool shot = (argc == 8 || argc == 9) && std::string(argv[2]) == "--shot";
  if (argc != 2 && !shot) {
    std::fprintf(stderr, "usage: brakthumbs <run folder> [--shot <folder> <name> <out.png> <width> <height> [<min scale>]]\n");
    return 2;
  }
  const fs::path outFile = shot ? fs::absolute(argv[5]) : fs::path();
  std::error_code ec;
  fs::current_path(argv[1], ec);
  if (ec) {
    std::fprintf(stderr, "brakthumbs: no run folder %s\n", argv[1]);
    return 1;
  }
  int failures = 0;
  {
    Surface surface;
    if (!surface.ok()) {
      std::fprintf(stderr, "brakthumbs: no GL ES 1.1 surface: %s\n", SDL_GetError());
      return 1;
    }
    JRenderer::GetInstance();
    scene::LoadPictures();
    if (shot) {
      const int w = std::atoi(argv[6]), h = std::atoi(argv[7]);
      const float minScale = argc == 9 ? static_cast<float>(std::atof(argv[8])) : 0.0f;
      gen::Image picture;
      gen::Context ctx;
      ctx.outDir = outFile.parent_path().string();
      if (w <= 0 || h <= 0 || w > kSurfaceWidth || h > kSurfaceHeight ||
          !Picture(argv[3], argv[4], GameTypeOfFolder(argv[3]), w, h, minScale, picture) ||
          !ctx.WriteFile(outFile.filename().string(), gen::EncodePng(picture)))
        ++failures;
    } else {
      gen::Context ctx;
      ctx.outDir = ".";
      failures = AllThumbnails(ctx);
    }
    CharacterRenderer::FreeAnimTable();
    EffectRenderer::FreeEffectAnim();
    JResourceManager::Destroy();
    JFileSystem::Destroy();
    JRenderer::Destroy();
  }
  return failures == 0 ? 0 : 1;
}
