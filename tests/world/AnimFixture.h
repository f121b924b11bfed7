#pragma once
// A stand-in for the character sprite sheets: every named row of the animation table gets P1
// and P2 sprites of two frames of 0.1 s (6 ticks) each, JUMP_HIGHEST three and JUMP_UP four, so the frame
// table can be built and its timing known without pictures.
#include <memory>
#include <string>
#include <vector>

#include "engine/JRenderer.h"
#include "engine/JSprite.h"
#include "world/CharacterRenderer.h"

inline int TestFrameCount(const std::string& name) {
  if (name.find("JUMP_HIGHEST") != std::string::npos) return 3;
  if (name.find("JUMP_UP") != std::string::npos) return 4;  // outlasts the jump delay
  return 2;
}

// Builds the frame table from test sprites; they live until the end of the test program.
inline void BuildTestAnimTable() {
  static std::vector<std::unique_ptr<JSprite>> sprites;
  static std::vector<std::unique_ptr<JQuad>> quads;
  CharacterRenderer::BuildAnimTable([](const std::string& name) -> JSprite* {
    sprites.push_back(std::make_unique<JSprite>());
    JSprite* sprite = sprites.back().get();
    for (int i = 0; i < TestFrameCount(name); ++i) {
      quads.push_back(std::make_unique<JQuad>(nullptr, 0.0f, 0.0f, 32.0f, 48.0f));
      sprite->AddFrame(quads.back().get(), 0.1f, 0.0f, 0.0f, false);
    }
    return sprite;
  });
}
