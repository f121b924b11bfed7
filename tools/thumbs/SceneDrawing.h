#pragma once
// Drawing a playground scene the way the match draws its world.
#include "match/PlaygroundScene.h"

class JRenderer;

namespace scene {

// Loads what a scene draws with and the match loads once: the world atlas, the brick table,
// the character sheets and the effect frames. Needs a current GL context.
void LoadPictures();

// Draws the scene into the current GL view as the match draws its world: the background over
// the whole logical screen, then at the zoom (screen pixels per world pixel) with the pan point
// (world pixels) at the screen centre the bricks, the large steel pictures, the characters and
// the weapon boxes. Needs the pictures loaded (see LoadPictures).
void Render(PlaygroundScene& s, JRenderer* renderer, float zoom, float panX, float panY);

}  // namespace scene
