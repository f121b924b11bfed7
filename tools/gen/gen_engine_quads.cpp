// Quads over the pictures the engine's own data brings along: each font's glyph sheet (its
// "Bitmap" quad) and each particle picture an effect names are standalone files in "res"; the
// atlases name them here, each quad covering its whole file.
#include "Atlas.h"
#include "EnginePictures.h"

namespace gen {
namespace {

bool AddWholePictures(AtlasSink& sink, const std::vector<EnginePicture>& pictures) {
  for (const auto& p : pictures) sink.AddWhole(p.name, p.name, p.width, p.height);
  return true;
}

bool FontQuads(AtlasSink& sink) { return AddWholePictures(sink, FontPictures()); }
bool ParticleQuads(AtlasSink& sink) { return AddWholePictures(sink, ParticlePictures()); }

}  // namespace

BRAKGEN_ATLAS("ImgMenuExtra.xml", "fonts", FontQuads);
BRAKGEN_ATLAS("ImgGameLev1.xml", "particles", ParticleQuads);

}  // namespace gen
