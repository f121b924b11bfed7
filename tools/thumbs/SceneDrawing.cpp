#include "SceneDrawing.h"

#include <GLES/gl.h>

#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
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
  if (background.GetQuad()) {
    renderer->Flush();
    glDisable(GL_BLEND);
    background.Render(renderer);
    renderer->Flush();
    glEnable(GL_BLEND);
  } else {
    glColor4f(119 / 255.0f, 205 / 255.0f, 237 / 255.0f, 1.0f);
    renderer->FillRect(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  }

  // The world, zoomed, with the pan point at the screen centre.
  renderer->Zoom(zoom);
  const float dx = JRenderer::mScreenWidth / 2.0f - panX, dy = JRenderer::mScreenHeight / 2.0f - panY;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(dx, -dy, 0.0f);
  Brick::mMapOffsetX = dx;
  Brick::mMapOffsetY = -dy;
  for (const auto& brick : s.Bricks()) brick->Render(renderer);
  for (const auto& brick : s.DummyBricks()) brick->Render(renderer);
  for (int i = 0; i < s.SideCount(); ++i)
    for (Character* character : s.GetSide(i).characters) character->Render(renderer);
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
