#include "host/WindowIcon.h"

#include <string>

#include "engine/ImageDecode.h"
#include "engine/JFileSystem.h"

namespace {
// No desktop shows a window icon larger than this; a bigger picture is not an icon.
constexpr int kMaxIconSide = 256;
}  // namespace

SDL_Surface* LoadIconSurface(const char* file) {
  std::string bytes;
  if (!JFileSystem::GetInstance()->ReadWholeFile(file, nullptr, &bytes)) return nullptr;
  DecodedImage image;
  if (!DecodePNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &image)) return nullptr;
  if (image.width > kMaxIconSide || image.height > kMaxIconSide) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // The decoded rows are texWidth pixels apart; the surface keeps its own pitch.
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    SDL_memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
               image.pixels.data() + static_cast<size_t>(y) * image.texWidth * 4, rowBytes);
  return surface;
}

bool SetWindowIcon(SDL_Window* window) {
  if (!window) return false;
  SDL_Surface* icon = LoadIconSurface(WindowIconFiles::kLarge);
  if (!icon) icon = LoadIconSurface(WindowIconFiles::kSmall);
  if (!icon) return false;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  return true;
}
