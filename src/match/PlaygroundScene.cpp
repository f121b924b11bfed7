/*
 * Runs a playground on its own and measures it for a picture. The constructor hands itself to the
 * world as its match, and while the world builds it calls back here to set who controls the sides
 * and to note the weapon boxes. From then on Tick moves the world frame by frame, and ContentBox
 * and SetZoom give the drawing code its extent and scale from the current state.
 */
#include "match/PlaygroundScene.h"

#include <algorithm>
#include <cmath>

#include "world/AimInfo.h"
#include "world/Physics.h"

namespace scene {

namespace {

constexpr float kHalfCell = 16.0f;
constexpr float kStep = 0.02f;             // s, one frame and one physics step
constexpr float kTallBrickGrowth = 31.0f;  // pixels above the cell of a 32 x 63 stone
constexpr float kLifeBarAbove = 45.0f;     // pixels from a character's centre to its bar top

bool IsTall(int type) { return type >= kBrickTallStoneFirst && type <= kBrickTallStoneLast; }

// The pop-up target of a gun training, which can be held in sight for a picture.
class Target : public CharacterFlash {
 public:
  using CharacterFlash::CharacterFlash;
  // There is no way back: once held, a target skips CharacterFlash::Update for good and runs only
  // the plain character update, so its pop-up behaviour stops.
  void Hold() {
    mHeld = true;
    mFirstLook = true;
    if (mGameState && mGameState->mCharacterRenderer) mGameState->mCharacterRenderer->StartAnim(this, kAnimWoodHold);
  }
  void Update(float dt) override {
    if (mHeld)
      Character::Update(dt);
    else
      CharacterFlash::Update(dt);
  }

 private:
  bool mHeld = false;
};

}  // namespace

Character* PlaygroundScene::SceneWorld::MakeCharacter(int sideIndex, CharacterType type, float x, float y,
                                                      bool target) {
  if (target) return new Target(GetMatch(), GetB2World(), type, x, y);
  return PlaygroundWorld::MakeCharacter(sideIndex, type, x, y, target);
}

PlaygroundScene::PlaygroundScene(const PlaygroundInfo& playground, GameType gameType)
    : mGameType(gameType), mPlayground(this), mBackgroundType(playground.backgrnd) {
  // Build runs in the body because it calls back into GenerateBullet, which appends to
  // mWeaponBoxes, a member constructed after mPlayground.
  mEffectRenderer = &mEffects;
  mCharacterRenderer = &mAnimator;
  mPlayground.Build(playground, gameType);
}

// Empties the world while the renderers and the other members still exist. The world's own
// destructor calls TearDown again and finds nothing left.
PlaygroundScene::~PlaygroundScene() { mPlayground.TearDown(); }

void PlaygroundScene::GenerateBullet(BulletType bulletType, const AimInfo& aim) {
  // Cell centres lie on whole pixels.
  const float x = std::round(aim.x * kPhysicalWorldScale), y = std::round(aim.y * kPhysicalWorldScale);
  if (bulletType == kBulletWeaponBoxTable) {
    // Type -1 marks a table waiting for its box. The next call fills in the type but keeps the
    // table's place: a table at y = 96 stays at 96 although its box arrives at 66.
    mWeaponBoxes.push_back({-1, x, y, true});
    return;
  }
  // A box goes on the table just made for it, or stands alone.
  if (!mWeaponBoxes.empty() && mWeaponBoxes.back().type < 0) {
    mWeaponBoxes.back().type = bulletType;
    return;
  }
  mWeaponBoxes.push_back({bulletType, x, y, false});
}

void PlaygroundScene::ShowTargets() {
  for (Character* character : Characters())
    if (Target* target = dynamic_cast<Target*>(character)) target->Hold();
}

std::vector<Character*> PlaygroundScene::Characters() const {
  std::vector<Character*> all;
  for (int side = 0; side < mPlayground.PlayerCount(); ++side) {
    const std::vector<Character*> ofSide = Characters(side);
    all.insert(all.end(), ofSide.begin(), ofSide.end());
  }
  return all;
}

std::vector<Character*> PlaygroundScene::Characters(int side) const {
  std::vector<Character*> characters;
  if (Player* player = mPlayground.GetPlayer(side))
    for (int i = 0; i < player->GetCharacterCount(); ++i) characters.push_back(player->GetCharacter(i));
  return characters;
}

void PlaygroundScene::Tick() {
  mPlayground.UpdateBeforeStep(kStep);
  mPlayground.Step();
  mPlayground.UpdateAfterStep(kStep);
  mEffects.Update(kStep);
  mPlayground.CheckLife();
  UpdateCheckPoints();
}

void PlaygroundScene::PlayEffectAnim(EffectAnimType type, float x, float y) { mEffects.PlayEffect(type, x, y); }

Rect PlaygroundScene::Border() const {
  return {mPlayground.mPlaygroundLeft, mPlayground.mPlaygroundTop, mPlayground.mPlaygroundRight,
          mPlayground.mPlaygroundBottom};
}

Rect PlaygroundScene::ContentBox(float fromX, float toX) {
  // Starts inside out, so the first item added sets all four edges; if nothing is added, left
  // stays greater than right and the border is returned.
  Rect box{1e9f, 1e9f, -1e9f, -1e9f};
  auto add = [&](float left, float top, float right, float bottom) {
    // An item that only touches the columns counts with its full width: with fromX = 100, a brick
    // centred at 96 moves the left edge to 80.
    if (right < fromX || left > toX) return;
    box = {std::min(box.left, left), std::min(box.top, top), std::max(box.right, right), std::max(box.bottom, bottom)};
  };
  for (const auto* list : {&Bricks(), &DummyBricks()})
    for (const auto& brick : *list) {
      const b2Vec2 p = brick->GetPosition();
      const float x = p.x * kPhysicalWorldScale, y = p.y * kPhysicalWorldScale;
      add(x - kHalfCell, y - kHalfCell - (IsTall(brick->GetType()) ? kTallBrickGrowth : 0.0f), x + kHalfCell,
          y + kHalfCell);
    }
  for (Character* character : Characters()) {
    const b2Vec2 p = character->GetPosition();
    const float x = p.x * kPhysicalWorldScale, y = p.y * kPhysicalWorldScale;
    add(x - kHalfCell, y - (IsTrainingGame() ? kCharacterHalfHeight * kPhysicalWorldScale : kLifeBarAbove),
        x + kHalfCell, y + kCharacterHalfHeight * kPhysicalWorldScale);
  }
  for (const WeaponBox& box : mWeaponBoxes)
    add(box.x - kHalfCell, box.y - kBoxAboveTable - kHalfCell, box.x + kHalfCell, box.y);
  if (box.left > box.right) return Border();
  return box;
}

void PlaygroundScene::SetZoom(float zoom) {
  mZoom = zoom;
  // The floor limits the enlargement and keeps the division away from zero. Zoom 1 gives 1, 0.5
  // gives 1.5, and 0.41 or less gives about 1.72; mZoom itself keeps the value as passed.
  const float z = std::max(zoom, 0.41f);
  mTargetLineZoom = ((z - 1.0f) * 0.5f + 1.0f) / z;
}

}  // namespace scene
