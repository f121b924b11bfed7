// The editor page's drawing: the grid and its borders, the bricks, the checkpoints' scopes and
// the characters in world pixels through the camera, then the buttons and the setup panel on
// the screen.
#include <GLES/gl.h>

#include <cstdio>
#include <vector>

#include "editor/Editor.h"
#include "engine/JRenderer.h"
#include "ui/ViewServices.h"
#include "world/BackgrndRenderer.h"
#include "world/Brick.h"

namespace {

constexpr int kCell = 32;  // pixels
constexpr int kHalfCell = kCell / 2;

// Heights of a character's labels above its cell centre.
constexpr float kCheckPointLabelAbove = 8.0f;
constexpr float kCharacterCheckPointLabelAbove = 23.0f;

struct Colour {
  float r, g, b, a;
};

constexpr Colour kPageColour = {202 / 255.0f, 214 / 255.0f, 228 / 255.0f, 1.0f};
constexpr Colour kWhite = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr Colour kRed = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Colour kGreen = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr Colour kBlue = {0.0f, 0.0f, 1.0f, 1.0f};
constexpr Colour kCyan = {0.0f, 1.0f, 1.0f, 1.0f};
constexpr Colour kScopeFill = {1.0f, 0.0f, 0.0f, 0.3f};
constexpr Colour kChosenRowFill = {0.0f, 1.0f, 0.0f, 0.3f};
constexpr Colour kPanelFill = {0.0f, 0.0f, 0.0f, 0.6f};

// The rows of the grid the borders mark: the whole grid, then two smaller frames about the
// origin (columns -32 to 32 and rows -12 to 12; columns -16 to 16 and rows -6 to 6).
constexpr int kMiddleFrameCols = 32, kMiddleFrameRows = 12;
constexpr int kInnerFrameCols = 16, kInnerFrameRows = 6;

// The setup panel's rows: the four backgrounds, and the tunes from random to the last one.
constexpr int kBackgroundCount = 4;
constexpr int kRandomMusic = -1, kLastMusic = 8;

void SetColour(const Colour& c) { glColor4f(c.r, c.g, c.b, c.a); }

void Fill(int x, int y, int width, int height, const Colour& c) {
  GetViewServices()->FillRect(x, y, width, height, c.r, c.g, c.b, c.a);
}

// Checkpoints, invisible bricks and weapon boxes are markers for the match; with the grid hidden
// the page shows the playground as it will look.
bool IsMarkerBrick(BrickType type) {
  return type == kBrickCheckpoint || type == kBrickInvisible ||
         (type >= kBrickWeaponBoxFirst && type <= kBrickWeaponBoxLast);
}

void DrawLabel(hgeFont* font, float x, float y, int align, const char* format, int value) {
  char text[16];
  std::snprintf(text, sizeof(text), format, value);
  GetViewServices()->DrawText(font, x, y, align, text);
}

// The world transform of the match: the camera's zoom about the screen centre, and the pan
// point moved to that centre.
void ApplyCamera(const Camera& camera, JRenderer* renderer) {
  renderer->Zoom(camera.GetZoom());
  const float dx = JRenderer::mScreenWidth / 2.0f - camera.GetPanX();
  const float dy = JRenderer::mScreenHeight / 2.0f - camera.GetPanY();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(dx, -dy, 0.0f);
}

}  // namespace

void Editor::Render() {
  JRenderer* renderer = JRenderer::GetInstance();
  renderer->Enable2D();
  Fill(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight, kPageColour);
  if (mCurrentPlayground) {
    ApplyCamera(mCamera, renderer);
    if (mShowGrid) {
      RenderGrids(renderer);
      RenderBorders(renderer);
    }
    RenderBricks(renderer);
    if (mShowGrid) RenderCheckPointsInfo(renderer);
    RenderPlayers(renderer);
    renderer->Enable2D();
  }
  RenderButtons(renderer);
  if (mSetupOpen && mCurrentPlayground) RenderSetup(renderer);
  renderer->Flush();
}

void Editor::RenderGrids(JRenderer* renderer) {
  for (int col = kEditorMinCol; col <= kEditorMaxCol; ++col)
    RenderBorder(kEditorMinRow, kEditorMaxRow, col, col, renderer);
  for (int row = kEditorMinRow; row <= kEditorMaxRow; ++row)
    RenderBorder(row, row, kEditorMinCol, kEditorMaxCol, renderer);
}

void Editor::RenderBorders(JRenderer* renderer) {
  SetColour(kRed);
  RenderBorder(kEditorMinRow, kEditorMaxRow, kEditorMinCol, kEditorMaxCol, renderer);
  SetColour(kGreen);
  RenderBorder(-kMiddleFrameRows, kMiddleFrameRows, -kMiddleFrameCols, kMiddleFrameCols, renderer);
  SetColour(kBlue);
  RenderBorder(-kInnerFrameRows, kInnerFrameRows, -kInnerFrameCols, kInnerFrameCols, renderer);
  SetColour(kCyan);
  RenderBorder(kEditorMinRow, kEditorMaxRow, 0, 0, renderer);
  RenderBorder(0, 0, kEditorMinCol, kEditorMaxCol, renderer);
  SetColour(kWhite);
}

void Editor::RenderBorder(int minRow, int maxRow, int minCol, int maxCol, JRenderer* renderer) {
  const float left = static_cast<float>(minCol * kCell - kHalfCell);
  const float right = static_cast<float>(maxCol * kCell + kHalfCell);
  const float top = static_cast<float>(minRow * kCell - kHalfCell);
  const float bottom = static_cast<float>(maxRow * kCell + kHalfCell);
  float xs[4] = {left, right, right, left};
  float ys[4] = {top, top, bottom, bottom};
  renderer->DrawPolygon(xs, ys, 4);
}

void Editor::RenderBricks(JRenderer* renderer) {
  for (const BrickInfo& brick : mCurrentPlayground->bricks) {
    if (brick.type < 0 || brick.type >= kBrickTypeCount) continue;
    if (!mShowGrid && IsMarkerBrick(brick.type)) continue;
    JQuad* look = gBrickDefines[brick.type].quads[0];
    if (!look) continue;
    // The brick table centres its whole pictures; a screen that shows a weapon box's picture
    // too may have moved that shared hot spot since.
    if (gBrickDefines[brick.type].texture) look->MakeCenterAsHotSpot();
    renderer->RenderQuad(look, static_cast<float>(brick.col * kCell), static_cast<float>(brick.row * kCell));
  }
}

void Editor::RenderCheckPointsInfo(JRenderer*) {
  std::vector<BrickInfo*> checkPoints;
  ColletBricksOfType(checkPoints, kBrickCheckpoint);
  for (const BrickInfo* checkPoint : checkPoints) {
    int minRow, maxRow;
    GetScopeOfCheckPoint(checkPoint, minRow, maxRow);
    const int x = checkPoint->col * kCell;
    Fill(x - kHalfCell, minRow * kCell - kHalfCell, kCell, (maxRow - minRow + 1) * kCell, kScopeFill);
    DrawLabel(mFont, static_cast<float>(x), checkPoint->row * kCell - kCheckPointLabelAbove, kFontAlignCenter, "C%d",
              checkPoint->checkPointIndex + 1);
  }
}

void Editor::RenderPlayers(JRenderer* renderer) {
  for (const auto& side : mCurrentPlayground->players) {
    for (size_t i = 0; i < side->characters.size(); ++i) {
      const CharacterInfo& character = side->characters[i];
      const float x = static_cast<float>(character.col * kCell);
      const float y = static_cast<float>(character.row * kCell);
      renderer->RenderQuad(mPlayerQuads[character.characterType == 0 ? 0 : 1], x, y);
      if (!mShowGrid) continue;
      DrawLabel(mFont, x, y, kFontAlignCenter, "%d", static_cast<int>(i));
      DrawLabel(mFont, x, y - kCharacterCheckPointLabelAbove, kFontAlignCenter, "C%d", character.checkPointIndex);
    }
  }
}

void Editor::RenderButtons(JRenderer* renderer) {
  for (const auto& button : mButtons) button->Render(renderer);
}

void Editor::RenderSetup(JRenderer*) {
  ViewServices* services = GetViewServices();
  Fill(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight, kPanelFill);
  services->DrawText(mLargeFont, kBackgrndListLeft, 0, kFontAlignLeft, "BACKGRND");
  for (int i = 0; i < kBackgroundCount; ++i) {
    const float y = kBackgrndListTop + kBackgrndListVStep * i;
    if (mCurrentPlayground->backgrnd == i)
      Fill(static_cast<int>(kBackgrndListLeft), static_cast<int>(y), static_cast<int>(kBackgrndListRight - kBackgrndListLeft),
           static_cast<int>(kBackgrndListVStep), kChosenRowFill);
    services->DrawText(mFont, kBackgrndListLeft, y, kFontAlignLeft, gSingleBg[i]);
  }
  services->DrawText(mLargeFont, kMusicListLeft, 0, kFontAlignLeft, "MUSIC");
  for (int music = kRandomMusic; music <= kLastMusic; ++music) {
    const float y = kMusicListTop + kMusicListVStep * (music - kRandomMusic);
    if (mCurrentPlayground->music == music)
      Fill(static_cast<int>(kMusicListLeft), static_cast<int>(y), static_cast<int>(kMusicListRight - kMusicListLeft),
           static_cast<int>(kMusicListVStep), kChosenRowFill);
    if (music == kRandomMusic)
      services->DrawText(mFont, kMusicListLeft, y, kFontAlignLeft, "Random");
    else
      DrawLabel(mFont, kMusicListLeft, y, kFontAlignLeft, "Music%2d", music);
  }
}
