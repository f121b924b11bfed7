// The game's particle effects: the cannon shell's smoke trail, the gun shot's trail, the smoke
// and chips of a grenade blast, and the dust and chips of breaking and shaken bricks. Particle
// pictures are white shapes that the effects colour through their channels.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "EnginePictures.h"

namespace gen {

namespace {

// A white picture of size x size whose alpha (0 to 1) comes from the pixel's offset from the
// centre in pixels; grey sets the shade (255 white).
template <typename AlphaFn>
std::vector<uint8_t> WhiteShape(int size, AlphaFn alphaAt, int grey = 255) {
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 0);
  const double c = (size - 1) / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double alpha = alphaAt(x - c, y - c, c);
      if (alpha <= 0) continue;
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = static_cast<uint8_t>(grey);
      p[3] = static_cast<uint8_t>(std::lround((alpha > 1 ? 1 : alpha) * 255));
    }
  return px;
}

// Soft round puff: alpha falls from the centre to the rim, with a lumpy edge.
double PuffAlpha(double dx, double dy, double c) {
  const double a = std::atan2(dy, dx);
  const double rim = c * (0.86 + 0.08 * std::sin(5 * a) + 0.05 * std::cos(3 * a + 1));
  const double d = std::sqrt(dx * dx + dy * dy) / rim;
  return d >= 1 ? 0 : 0.9 * std::pow(1 - d * d, 1.4);
}

// A bright dot with a soft glow.
double SparkAlpha(double dx, double dy, double c) {
  const double d = std::hypot(dx, dy) / (c + 0.5);
  if (d >= 1) return 0;
  return d < 0.35 ? 1.0 : std::pow((1 - d) / 0.65, 2);
}

// An irregular solid chip of grit: a convex pentagon.
double ChipAlpha(double dx, double dy, double c) {
  static const double corners[5][2] = {{-0.9, -0.4}, {0.1, -0.95}, {0.9, -0.2}, {0.5, 0.85}, {-0.6, 0.7}};
  const double u = dx / c, v = dy / c;
  for (int i = 0; i < 5; ++i) {
    const double* a = corners[i];
    const double* b = corners[(i + 1) % 5];
    if ((b[0] - a[0]) * (v - a[1]) - (b[1] - a[1]) * (u - a[0]) < 0) return 0;
  }
  return 1;
}

// One emitter of an effect file, written as the reader expects it.
struct Emitter {
  float life;
  std::string settings;  // attributes of the "settings" parameter
  std::string quantity;  // "t:v t:v ..."
  float lifeBase, lifeMax, angleBase, angleMax, speedBase, speedMax, sizeBase, sizeMax;
  std::vector<std::pair<std::string, std::string>> channels;  // name, "t:v t:v ..."
};

std::string Keys(const std::string& list, const char* timeName) {
  std::string out;
  size_t p = 0;
  while (p < list.size()) {
    size_t end = list.find(' ', p);
    if (end == std::string::npos) end = list.size();
    const std::string pair = list.substr(p, end - p);
    const size_t colon = pair.find(':');
    out += "<key " + std::string(timeName) + "=\"" + pair.substr(0, colon) + "\" value=\"" + pair.substr(colon + 1) +
           "\"/>";
    p = end + 1;
  }
  return out;
}

std::string Range(const char* name, float base, float max) {
  char buf[128];
  std::snprintf(buf, sizeof(buf), "    <param name=\"%s\" base=\"%g\" max=\"%g\"/>\n", name, base, max);
  return buf;
}

std::string EffectXml(const std::vector<Emitter>& emitters) {
  std::string xml = "<?xml version=\"1.0\" ?>\n<effect>\n";
  char buf[64];
  for (const Emitter& e : emitters) {
    std::snprintf(buf, sizeof(buf), "%g", e.life);
    xml += "  <emitter life=\"" + std::string(buf) + "\">\n";
    xml += "    <param name=\"settings\" " + e.settings + "/>\n";
    xml += "    <param name=\"quantity\">" + Keys(e.quantity, "timeslice") + "</param>\n";
    xml += Range("lifex", e.lifeBase, e.lifeMax);
    xml += Range("anglex", e.angleBase, e.angleMax);
    xml += Range("speedx", e.speedBase, e.speedMax);
    xml += Range("sizex", e.sizeBase, e.sizeMax);
    for (const auto& c : e.channels)
      xml += "    <param name=\"" + c.first + "\">" + Keys(c.second, "lifeslice") + "</param>\n";
    xml += "  </emitter>\n";
  }
  xml += "</effect>\n";
  return xml;
}

// Chips thrown up and falling back; emitter 1 of the blast and brick effects, which the match
// gives the five brick-chip pictures.
Emitter Chips(int count, int width, int height, float speedMax, float lifeMax) {
  return {0.5f,
          "blend=\"NORMAL\" mode=\"ONCE_START\" type=\"AREA\" image=\"particle_chip.png\" even=\"0\" width=\"" +
              std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"",
          "0:" + std::to_string(count),
          lifeMax * 0.6f, lifeMax, 200, 340, speedMax * 0.45f, speedMax, 0.7f, 1.0f,
          {{"speed", "0:1"},
           {"size", "0:1"},
           {"rotation", "0:0 1:540"},
           {"alpha", "0:1 0.7:1 1:0"},
           {"red", "0:1"},
           {"green", "0:1"},
           {"blue", "0:1"},
           {"gravity", "0:520"}}};
}

bool GenerateEffects(const Context& ctx) {
  bool ok = WritePngRgba(ctx, "res/particle_smoke.png", 32, 32, WhiteShape(32, PuffAlpha));
  ok = WritePngRgba(ctx, "res/particle_spark.png", 16, 16, WhiteShape(16, SparkAlpha)) && ok;
  ok = WritePngRgba(ctx, "res/particle_chip.png", 10, 10, WhiteShape(10, ChipAlpha, 225)) && ok;

  // The cannon shell's trail: grey puffs that swell, rise a little and fade. The match stops it.
  const Emitter shellSmoke{1.0f, "blend=\"NORMAL\" mode=\"CONTINUOUS\" type=\"POINT\" image=\"particle_smoke.png\"",
                           "0:45", 0.6f, 1.0f, 0, 360, 4, 14, 0.35f, 0.55f,
                           {{"speed", "0:1 1:0.3"},
                            {"size", "0:0.6 1:1.7"},
                            {"rotation", "0:0 1:120"},
                            {"alpha", "0:0.75 1:0"},
                            {"red", "0:0.85 1:0.6"},
                            {"green", "0:0.83 1:0.58"},
                            {"blue", "0:0.8 1:0.56"},
                            {"gravity", "0:-18"}}};
  // The gun shot's trail: short-lived hot sparks, added onto the picture.
  const Emitter gunSparks{1.0f, "blend=\"ADDICTIVE\" mode=\"CONTINUOUS\" type=\"POINT\" image=\"particle_spark.png\"",
                          "0:70", 0.2f, 0.35f, 0, 360, 0, 12, 0.5f, 0.8f,
                          {{"speed", "0:1"},
                           {"size", "0:1 1:0.3"},
                           {"alpha", "0:1 1:0"},
                           {"red", "0:1"},
                           {"green", "0:0.9 1:0.55"},
                           {"blue", "0:0.5 1:0.15"}}};
  // A blast's smoke ring rising from the point of the explosion.
  const Emitter blastSmoke{0.5f,
                           "blend=\"NORMAL\" mode=\"ONCE_START\" type=\"CIRCLE\" image=\"particle_smoke.png\" even=\"1\" "
                           "width=\"14\" height=\"10\"",
                           "0:26", 0.9f, 1.5f, 0, 0, 25, 55, 0.8f, 1.2f,
                           {{"speed", "0:1 1:0.2"},
                            {"size", "0:0.8 1:2.2"},
                            {"rotation", "0:0 1:90"},
                            {"alpha", "0:0.85 1:0"},
                            {"red", "0:0.5 1:0.45"},
                            {"green", "0:0.48 1:0.43"},
                            {"blue", "0:0.46 1:0.42"},
                            {"gravity", "0:-25"}}};
  // Brick dust: a brown cloud over the brick's square.
  auto dust = [](int count, float sizeMax) {
    return Emitter{0.5f,
                   "blend=\"NORMAL\" mode=\"ONCE_START\" type=\"AREA\" image=\"particle_smoke.png\" width=\"30\" "
                   "height=\"30\"",
                   "0:" + std::to_string(count), 0.5f, 0.9f, 0, 360, 8, 30, sizeMax * 0.6f, sizeMax,
                   {{"speed", "0:1 1:0.3"},
                    {"size", "0:0.7 1:1.5"},
                    {"alpha", "0:0.8 1:0"},
                    {"red", "0:0.78"},
                    {"green", "0:0.66"},
                    {"blue", "0:0.5"},
                    {"gravity", "0:-12"}}};
  };
  Emitter shakeChips = Chips(4, 26, 8, 70, 0.6f);
  shakeChips.angleBase = 60;  // shaken loose: they fall off the brick
  shakeChips.angleMax = 120;

  ok = ctx.WriteFile("effects/smoke.eff", EffectXml({shellSmoke})) && ok;
  ok = ctx.WriteFile("effects/gunTrail.eff", EffectXml({gunSparks})) && ok;
  ok = ctx.WriteFile("effects/grenade_smoke.eff", EffectXml({blastSmoke, Chips(12, 24, 12, 170, 1.2f)})) && ok;
  ok = ctx.WriteFile("effects/brick_breaking.eff", EffectXml({dust(16, 0.8f), Chips(12, 28, 28, 150, 1.1f)})) && ok;
  ok = ctx.WriteFile("effects/brick_shaking.eff", EffectXml({dust(6, 0.5f), shakeChips})) && ok;
  return ok;
}

}  // namespace

const std::vector<EnginePicture>& ParticlePictures() {
  static const std::vector<EnginePicture> pictures = {
      {"particle_smoke.png", 32, 32}, {"particle_spark.png", 16, 16}, {"particle_chip.png", 10, 10}};
  return pictures;
}

}  // namespace gen

BRAKGEN_STEP("effects", gen::GenerateEffects);
