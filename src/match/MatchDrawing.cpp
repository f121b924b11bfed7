// Drawing one frame of the match into the 480 x 320 screen: the background, the zoomed and
// panned world with the signs over the current and the next character, then the heads-up
// display in screen space (buttons, weapon, living counts, turn time, money, the training's
// shots and level, the weapon chooser and the buy question) and the tutorial hints.
#include <GLES/gl.h>

#include <cmath>
#include <cstdio>

#include "engine/JParticleSystem.h"
#include "engine/JRenderer.h"
#include "engine/JSprite.h"
#include "engine/hgeFont.h"
#include "match/GameStatePrototype.h"
#include "match/WorldDrawing.h"
#include "ui/IViewController.h"
#include "ui/Strings.h"
#include "ui/Widgets.h"
#include "weapons/BulletBase.h"
#include "world/EffectRenderer.h"
#include "world/Physics.h"

namespace {

constexpr float kSignAbove = 45.0f;  // pixels from a character's centre to its sign
constexpr int kSignBounceMax = 5;     // pixels
constexpr int kSignTicksPerPixel = 4;
constexpr int kFramesPerSecond = 60;  // the turn time is shown in seconds of 60 frames
constexpr int kRedSeconds = 5;
// The turn time's digits sit on the face of the stopwatch picture: their top and centre from the
// picture's top left corner.
constexpr float kTimeOnFaceX = 12.0f, kTimeOnFaceY = 9.0f;
// The training's shot count and its word stand beside the weapon box, the count above the word.
constexpr float kShotsBesideBox = 4.0f;
constexpr float kShotCountY = 36.0f, kShotWordY = 52.0f;
constexpr int kMessageBuyThisItem = 28;
constexpr float kDarkenAlpha = 0.3f;

std::string Format(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void GameStatePrototype::Render() {
  RenderWorld();
  // A network match waits for its playground under the set-up's messages: the buttons, which
  // could not be used there, and the empty weapon box show once there is something to play.
  if (mPlayground.IsBuilt()) RenderHud();
}

// ---- The world ----

void GameStatePrototype::RenderWorld() {
  JRenderer* renderer = JRenderer::GetInstance();
  renderer->Enable2D();
  DrawBackground(renderer, mBackgroundRenderer.get());
  SetWorldView(renderer, mCamera.GetZoom(), mCamera.GetPanX(), mCamera.GetPanY());
  for (const auto& brick : mPlayground.mBricks) brick->Render(renderer);
  for (const auto& brick : mPlayground.mDummyBricks) brick->Render(renderer);
  RenderCharacters(renderer);
  for (BulletBase* bullet : mBullets) bullet->Render(renderer);
  JParticleSystem::GetInstance()->Render();
  if (mEffectRenderer) mEffectRenderer->Render(renderer);
  if (!mResultDecided) RenderSigns(renderer);
  renderer->Flush();
}

// The characters, then the current one's weapon and aim, then the current one again above all
// others. At the zoom of 1 characters are drawn pixel for pixel, without smoothing.
void GameStatePrototype::RenderCharacters(JRenderer* renderer) {
  const bool pixelExact = mCamera.GetZoom() == 1.0f;
  auto filter = [renderer, pixelExact](bool linear) {
    if (!pixelExact) return;
    renderer->Flush();
    renderer->SetFilterLinear(linear);
  };
  filter(false);
  for (const auto& side : mPlayground.mPlayers)
    for (int i = 0; i < side->GetCharacterCount(); ++i) side->GetCharacter(i)->Render(renderer);
  filter(true);
  Character* current = GetCurrentCharacter();
  if (!current) return;
  if (!mResultDecided) current->RenderWeapon(renderer);
  filter(false);
  current->Render(renderer);
  filter(true);
}

// The signs over the current and (outside a training) the next character bob up by 0 to 5
// pixels, one pixel every four frames.
void GameStatePrototype::RenderSigns(JRenderer* renderer) {
  const float scale = GetTargetLineZoomScale();
  const float offset = -kSignAbove - static_cast<float>(mSignBounce);
  auto sign = [&](JQuad* picture, Character* character) {
    if (!character) return;
    const b2Vec2 p = character->GetPosition();
    renderer->RenderQuad(picture, p.x * kPhysicalWorldScale, p.y * kPhysicalWorldScale + offset, 0.0f, scale, scale);
  };
  sign(mCurrentCharacterSign, GetCurrentCharacter());
  if (!IsTrainingGame()) sign(mNextCharacterSign, GetNextCharacter());
  if (++mSignTicks < kSignTicksPerPixel) return;
  mSignTicks = 0;
  if (++mSignBounce > kSignBounceMax) mSignBounce = 0;
}

// ---- The heads-up display ----

void GameStatePrototype::RenderHud() {
  JRenderer* renderer = JRenderer::GetInstance();
  renderer->Enable2D();
  for (const auto& button : mButtons) button->Render(renderer);
  const WeaponType weapon = CurrentWeaponType();
  if (mWeaponChooserButton && mWeaponChooserButton->IsShown() && IsValidWeaponType(weapon))
    renderer->RenderQuad(mWeaponIcons[weapon], 31.0f, 29.0f);
  if (IsTrainingGame()) {
    RenderTraining();
  } else {
    RenderCounts();
    RenderTurnTime();
    RenderMoney();
  }
  if (mWeaponChooserOpen) RenderWeaponChooser(renderer);
  RenderTutorial(renderer);
  renderer->Flush();
}

void GameStatePrototype::RenderCounts() {
  if (mPlayground.PlayerCount() != 2) return;
  DrawHudText({HudFont::kPlayer1Count, 311.0f, 29.0f, hgeFont::kAlignLeft,
               Format("x%d", mPlayground.GetPlayer(0)->LivingCharacterCount())});
  DrawHudText({HudFont::kPlayer2Count, 366.0f, 29.0f, hgeFont::kAlignLeft,
               Format("x%d", mPlayground.GetPlayer(1)->LivingCharacterCount())});
}

// The seconds left in the turn over the time icon of the side that plays; the last five are
// red and pulse twice a second.
void GameStatePrototype::RenderTurnTime() {
  Player* side = CurrentPlayer();
  Character* current = GetCurrentCharacter();
  if (mResultDecided || !side || side->GetType() == kPlayerRemote || !current) return;
  if (IsArcadeGame() && side->GetType() == kPlayerLocal && !CouldSwitchCharacterForArcadeGame()) return;
  const int seconds = current->mTurnTicksLeft / kFramesPerSecond;
  if (seconds <= 0) return;
  BaseButton* icon = nullptr;
  if (mPlayer1TimeIcon && mPlayer1TimeIcon->IsShown())
    icon = mPlayer1TimeIcon;
  else if (mPlayer2TimeIcon && mPlayer2TimeIcon->IsShown())
    icon = mPlayer2TimeIcon;
  else
    return;
  HudText text{HudFont::kTime, icon->mX + kTimeOnFaceX, icon->mY + kTimeOnFaceY, hgeFont::kAlignCenter,
               Format("%02d", seconds)};
  if (seconds <= kRedSeconds) {
    float f = static_cast<float>(mTickCount() % 1000u) / 1000.0f;
    if (f > 0.5f) f -= 0.5f;
    text.green = text.blue = 0.0f;
    text.scale = 1.0f + f;
  }
  DrawHudText(text);
}

void GameStatePrototype::RenderMoney() {
  if (mPlayground.PlayerCount() != 2) return;
  for (int index = 0; index < 2; ++index) {
    Player* side = mPlayground.GetPlayer(index);
    if (side->GetType() == kPlayerComputer) continue;
    DrawHudText({HudFont::kMoney, index == 0 ? 311.0f : 393.0f, 45.0f,
                 index == 0 ? hgeFont::kAlignLeft : hgeFont::kAlignRight, Format("$%d", side->GetMoney())});
  }
}

void GameStatePrototype::RenderTraining() {
  if (mWeaponChooserButton && mWeaponChooserButton->IsShown()) {
    const float x = ShotsLeft();
    DrawHudText({HudFont::kPlayer1Count, x, kShotCountY, hgeFont::kAlignLeft, Format("%d", mTrainingFireCount)});
    JRenderer::GetInstance()->RenderQuad(ShotWordQuad(), x, kShotWordY);
  }
  const int level = mController ? mController->GetChooseIndex() + 1 : 1;
  DrawHudText({HudFont::kLevel, 346.0f, 14.0f, hgeFont::kAlignLeft, Format("%d", level)});
}

float GameStatePrototype::ShotsLeft() const {
  return (mWeaponChooserButton ? mWeaponChooserButton->mRight : 0.0f) + kShotsBesideBox;
}

JQuad* GameStatePrototype::ShotWordQuad() const { return mTrainingFireCount <= 1 ? mOneShotQuad : mShotsQuad; }

hgeFont* GameStatePrototype::FontOf(HudFont font) const {
  switch (font) {
    case HudFont::kPlayer1Count: return mPlayer1CountFont.get();
    case HudFont::kPlayer2Count: return mPlayer2CountFont.get();
    case HudFont::kTime: return mTimeCountFont.get();
    case HudFont::kLevel: return mLevelCountFont.get();
    case HudFont::kMoney: return mMoneyFont.get();
  }
  return nullptr;
}

void GameStatePrototype::DrawHudText(const HudText& text) {
  hgeFont* font = FontOf(text.font);
  if (!font) return;
  JRenderer* renderer = JRenderer::GetInstance();
  renderer->Flush();
  glColor4f(text.red, text.green, text.blue, text.alpha);
  const float scale = font->GetScale();
  font->SetScale(text.scale);
  font->Render(text.x, text.y, text.align, text.text.c_str());
  renderer->Flush();
  font->SetScale(scale);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// ---- The weapon chooser and the buy question ----

void GameStatePrototype::RenderWeaponChooser(JRenderer* renderer) {
  renderer->Flush();
  glColor4f(0.0f, 0.0f, 0.0f, kDarkenAlpha);
  renderer->FillRect(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  Player* side = CurrentPlayer();
  const WeaponType current = CurrentWeaponType();
  for (int i = 0; i < kWeaponCount; ++i) {
    const WeaponType weapon = static_cast<WeaponType>(i);
    const float x = static_cast<float>(kChooserCell * (i / kChooserRows));
    const float y = static_cast<float>(kChooserCell * (i % kChooserRows));
    const float centre = kChooserCell / 2.0f;
    renderer->RenderQuad(mChooserCellQuad, x, y);
    if (weapon == current && mWeaponSelectedSprite) mWeaponSelectedSprite->Render(x + centre, y + centre, 0.0f, 1.0f, 1.0f);
    renderer->RenderQuad(mWeaponIcons[i], x + centre, y + centre);
    if (NeedToGetWeaponBox(weapon)) {
      // The weapon comes in a box that still lies in the playground.
      renderer->RenderQuad(mChooserCellQuad, x, y);
      continue;
    }
    const int cost = gWeaponInfo[i].costToBuy;
    if (cost == -1 || !side || side->HasWeapon(weapon)) continue;
    renderer->RenderQuad(mChooserCellDisabledQuad, x, y);
    HudText price{HudFont::kTime, x + 60.0f, y + 37.0f, hgeFont::kAlignRight, Format("%d", cost)};
    if (side->GetMoney() < cost) price.red = price.green = price.blue = 0.2f, price.alpha = 0.8f;
    DrawHudText(price);
  }
  if (mBuyDialogOpen) RenderBuyDialog(renderer);
}

void GameStatePrototype::RenderBuyDialog(JRenderer* renderer) {
  renderer->Flush();
  glColor4f(7 / 255.0f, 22 / 255.0f, 37 / 255.0f, 190 / 255.0f);
  renderer->FillRect(0, 0, JRenderer::mScreenWidth, JRenderer::mScreenHeight);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  renderer->RenderQuad(mUnderlineQuad, 134.0f, 143.0f);
  renderer->RenderQuad(mBuyNoQuad, kBuyNoX, kBuyButtonsY);
  renderer->RenderQuad(mNoLabelQuad, 140.0f, 208.0f);
  renderer->RenderQuad(mBuyYesQuad, kBuyYesX, kBuyButtonsY);
  renderer->RenderQuad(mYesLabelQuad, 317.5f, 208.0f);
  if (ViewBase::mLargeFont) ViewBase::mLargeFont->Render(240.0f, 119.0f, hgeFont::kAlignCenter, gStrings[kMessageBuyThisItem].text);
}

// ---- Tutorial hints ----

void GameStatePrototype::RenderTutorial(JRenderer* renderer) {
  Player* side = CurrentPlayer();
  const bool playerTurn = side && side->GetType() != kPlayerComputer && GetCurrentCharacter();
  switch (mTutorialStep) {
    case 1:
      if (playerTurn) renderer->RenderQuad(mTutorialQuad1, 268.0f, 120.0f);
      break;
    case 2: {
      if (!playerTurn) break;
      renderer->RenderQuad(mTutorialQuad2, mTutorialQuad2X, 177.0f);
      if (!mFireHintQuad || !mFireButton || !mFireButton->mQuad) break;
      // The fire hint blinks over the fire button: its alpha rises and falls once in 2 s.
      const float f = std::fmod(static_cast<float>(mTickCount() % 2000u) / 2000.0f, 1.0f);
      const float alpha = f < 0.5f ? 2.0f * f : 2.0f * (1.0f - f);
      const float x = mFireButton->mX + mFireButton->mQuad->mWidth / 2.0f;
      const float y = mFireButton->mY + mFireButton->mQuad->mHeight / 2.0f;
      renderer->Flush();
      glColor4f(1.0f, 1.0f, 1.0f, alpha);
      renderer->RenderQuad(mFireHintQuad, x, y);
      renderer->RenderQuad(mFireHintQuad, x, y);
      renderer->Flush();
      glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
      break;
    }
    case 4: renderer->RenderQuad(mTutorialQuad1, 268.0f, 220.0f); break;
    case 5:
    case 6: renderer->RenderQuad(mTutorialQuad1, 268.0f, 100.0f); break;
    case 7: renderer->RenderQuad(mTutorialQuad1, 278.0f, 100.0f); break;
    default: break;
  }
}
