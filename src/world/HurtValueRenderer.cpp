/*
 * Turns each change of life into a short text with its own age in ticks. AddHurtValueItem formats
 * the text once, Update ages the items and drops the expired ones, and Render derives height and
 * opacity from the age alone, so numbers move only as Update is called. Lifetime and rise speed
 * are read from Parameter once and kept in statics, so later changes there have no effect.
 */
#include "engine/JConstants.h"
#include "world/HurtValueRenderer.h"

#include <cstdio>

#include "app/BaseGameState.h"
#include "engine/JRenderer.h"
#include "engine/hgeFont.h"
#include "world/Character.h"
#include "world/Physics.h"

int MaxHurtValueTicks() {
  static const int ticks =
      Parameter::ToCount(Parameter::Instance()->mHurValueItemLastSeconds * kFramesPerSecond);
  return ticks;
}

HurtValueRenderer::HurtValueRenderer(Character* character, int sideIndex)
    : mCharacter(character),
      mFont(new hgeFont(sideIndex == 0 ? "hurt_value_p1_font.fnt" : "hurt_value_p2_font.fnt",
                        "fonts")) {}

HurtValueRenderer::~HurtValueRenderer() {}

void HurtValueRenderer::AddHurtValueItem(float value) {
  const float maxLife = mCharacter ? mCharacter->GetMaxLife() : 0.0f;
  int pct = 0;
  // A loss of 7 from a maximum of 30 gives -23.33, cut to -23; a loss below one percent shows
  // "-0".
  if (maxLife > 0.0f) pct = Parameter::ToCount(value / maxLife * 100.0f);  // toward zero
  char text[32];
  if (value > 0.0f)
    std::snprintf(text, sizeof text, "+%d", pct);
  else if (value < 0.0f)
    std::snprintf(text, sizeof text, "-%d", -pct);
  else
    std::snprintf(text, sizeof text, "-1");
  mItems.push_back({text, 0});
}

void HurtValueRenderer::Update(float /*dt*/) {
  const int maxTicks = MaxHurtValueTicks();
  size_t kept = 0;
  for (Item& item : mItems) {
    ++item.ticks;
    // Compacts in place: kept never passes the item being read, so no unread item is overwritten.
    if (item.ticks <= maxTicks) mItems[kept++] = item;
  }
  mItems.resize(kept);
}

void HurtValueRenderer::Render(JRenderer* renderer) {
  if (!renderer || !mCharacter || mItems.empty()) return;
  static const float speed = Parameter::Instance()->mHurValueItemSpeed;
  const int maxTicks = MaxHurtValueTicks();
  BaseGameState* match = mCharacter->GetGameState();
  const float scale = match ? match->GetTargetLineZoomScale() : 1.0f;
  const b2Vec2 p = mCharacter->GetPosition();
  for (const Item& item : mItems) {
    renderer->Flush();
    // With a lifetime of 60 ticks, an age of 15 gives 45 / 60 = 0.75.
    const float alpha = maxTicks > 0 ? static_cast<float>(maxTicks - item.ticks) / maxTicks : 0.0f;
    const bool vertexColours = renderer->mUseVertexColours;
    renderer->mUseVertexColours = true;
    mFont->SetScale(scale);
    const float x = p.x * kPhysicalWorldScale;
    const float y = p.y * kPhysicalWorldScale - 60.0f - item.ticks * speed;
    mFont->Layout(x, y, hgeFont::kAlignCenter, item.text.c_str(),
                  [&](JQuad* glyph, float gx, float gy) {
                    if (!glyph) return;
                    glyph->SetColor(1.0f, 1.0f, 1.0f, alpha);
                    renderer->RenderQuad(glyph, gx, gy, mFont->GetRotation(),
                                         mFont->GetScale() * mFont->GetProportion(), mFont->GetScale());
                    // Back to opaque white, so this item's alpha does not stay on a quad that
                    // later text may draw again.
                    glyph->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
                  });
    mFont->SetScale(1.0f);
    renderer->Flush();
    renderer->mUseVertexColours = vertexColours;
  }
}
