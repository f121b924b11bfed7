#pragma once
// Pictures that the engine's own data (fonts, particle effects) brings along: each is written
// as a standalone RGBA PNG into "res" and must be named by an image atlas as a quad of the same
// name on a texture of the same name (the whole picture).
#include <cstdint>
#include <string>
#include <vector>

#include "Gen.h"

namespace gen {

// Writes 8-bit RGBA pixels (rows top to bottom) as a PNG file inside the run folder.
bool WritePngRgba(const Context& ctx, const std::string& relative, int width, int height,
                  const std::vector<uint8_t>& rgba);

struct EnginePicture {
  const char* name;  // the quad name and the file name in "res"
  int width, height;
};
// The glyph sheets of the fonts; a font only needs the quad's position, so any size will do.
const std::vector<EnginePicture>& FontPictures();
// The particle pictures, whose sizes matter (particles are drawn at them).
const std::vector<EnginePicture>& ParticlePictures();

}  // namespace gen
