#pragma once
// What the loading steps load for a match, for tests and benchmarks that run one without the
// application: the four atlases, the brick pictures, the character and effect animations and
// the large steel pictures. Needs a current GL context and the run folder as working folder.
#include "engine/JResourceManager.h"
#include "world/Brick.h"
#include "world/CharacterRenderer.h"
#include "world/EffectRenderer.h"
#include "world/PlaygroundManager.h"

namespace matchtest {

inline void LoadMatchPictures() {
  JResourceManager* resources = JResourceManager::GetInstance();
  for (const char* atlas : {"ImgMenu.xml", "ImgMenuExtra.xml", "ImgGameLev1.xml", "ImgEditor.xml"})
    resources->LoadResource(atlas, "res");
  PlaygroundManager::Instance()->InitBrickDefines();
  CharacterRenderer::InitCharacterAnimQuads();
  EffectRenderer::InitEffectAnim();
  // Cut again from the atlases now loaded.
  Brick::mLargeDummyBrickLoaded = false;
  Brick::LoadLargeDummyBricks();
}

// The animation tables hold quads of the resource manager, which goes after them.
inline void FreeMatchPictures() {
  CharacterRenderer::FreeAnimTable();
  EffectRenderer::FreeEffectAnim();
}

}  // namespace matchtest
