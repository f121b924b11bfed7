#pragma once
// Drawing the battle world the way the match draws it; the thumbnail tool draws with it too.
class BackgrndRenderer;
class JRenderer;

// The background over the whole logical screen of the view in use, opaque: the playground's
// picture, or the sky colour without one.
void DrawBackground(JRenderer* renderer, BackgrndRenderer* background);

// Zooms the view (screen pixels per world pixel) and shifts the world so that the pan point
// (world pixels) lies at the centre of the screen; the bricks' culling takes the same shift.
void SetWorldView(JRenderer* renderer, float zoom, float panX, float panY);
