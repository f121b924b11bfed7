#include "SceneDrawing.h"

#include <GLES/gl.h>

#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "match/WorldDrawing.h"
#include "world/BackgrndRenderer.h"
#include "world/PlaygroundManager.h"

namespace scene {

void LoadPictures() {
  JResourceManager::GetInstance()->LoadResource("ImgGameLev1.xml", "res");
  PlaygroundManager::Instance()->InitBrickDefines();
  CharacterRenderer::InitCharacterAnimQuads();
  EffectRenderer::InitEffectAnim();
  // The large steel pictures are cut once; cut them again now that the atlas is there.
  Brick::mLargeDummyBrickLoaded = false;
  Brick::LoadLargeDummyBricks();
}

void Render(PlaygroundScene& s, JRenderer* renderer, float zoom, float panX, float panY) {
  s.SetZoom(zoom);

  // The background over the whole logical screen, opaque.
  BackgrndRenderer background(&s, s.BackgroundType());
  renderer->Zoom(1.0f);
  DrawBackground(renderer, &background);

  // The world, zoomed, with the pan point at the screen centre.
  SetWorldView(renderer, zoom, panX, panY);
  for (const auto& brick : s.Bricks()) brick->Render(renderer);
  for (const auto& brick : s.DummyBricks()) brick->Render(renderer);
  for (Character* character : s.Characters()) character->Render(renderer);
  JQuad* table = JResourceManager::GetInstance()->GetQuad("DES_treasureTable_v01.png");
  if (table) table->MakeCenterAsHotSpot();
  for (const PlaygroundScene::WeaponBox& box : s.WeaponBoxes()) {
    if (box.table) renderer->RenderQuad(table, box.x, box.y);
    JQuad* look = gBrickDefines[box.type].quads[0];
    if (look) look->MakeCenterAsHotSpot();
    renderer->RenderQuad(look, box.x, box.table ? box.y - kBoxAboveTable : box.y);
  }
  s.Effects().Render(renderer);
  renderer->Flush();
  glLoadIdentity();
}

}  // namespace scene
