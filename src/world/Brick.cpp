/*
 * Builds the picture table of the brick types and runs a brick's body, damage and drawing.
 * InitBrickDefines has to run before bricks are made: the constructor draws a look from the counts
 * in gBrickDefines, and GetLook reads the quads there. Sliding stones made next to each other
 * share one dynamic body held by an owner stone, so they move and are removed together; other
 * bricks have a static body each. Hits and repairs move mType along the weaker and stronger links
 * of the table while the look number stays.
 */
#include "engine/JConstants.h"
#include "world/Brick.h"

#include <algorithm>
#include <cmath>

#include "app/BaseGameState.h"
#include "app/Random.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "world/EffectRenderer.h"
#include "world/GameSound.h"
#include "world/Physics.h"
#include "world/PlaygroundManager.h"

const char* const kBrickSheetStone = "brakmolen_playscreen_stong_01.png";
const char* const kBrickSheetSliding = "DES_stonehead_v01.png";

// The picture name stays null here; InitBrickDefines fills the looks of these types from
// kSheetCuts.
#define BRICK_SHEET(weaker, stronger) {nullptr, static_cast<BrickType>(weaker), static_cast<BrickType>(stronger), {}, 0}
// Both links point to the type itself, so neither hits nor repairs change such a brick.
#define BRICK_PICTURE(name, self) {name, static_cast<BrickType>(self), static_cast<BrickType>(self), {}, 0}

// The row number is the type, so rows must keep the enum's order. The links form chains: type 4
// weakens to 2, 1, 0 and then -1, broken, and repairs go 0, 1, 2, 4. Type 3 lies outside that
// chain and links to itself.
BrickDefine gBrickDefines[kBrickTypeCount + 1] = {
    BRICK_SHEET(-1, 1),
    BRICK_SHEET(0, 2),
    BRICK_SHEET(1, 4),
    BRICK_SHEET(3, 3),  // steel
    BRICK_SHEET(2, 4),
    BRICK_PICTURE("brakmolen_playscreen_invisible_brick.png", 5),
    BRICK_SHEET(-1, 7),
    BRICK_SHEET(6, 8),
    BRICK_SHEET(7, 9),
    BRICK_SHEET(8, 9),
    BRICK_SHEET(-1, 11),
    BRICK_SHEET(10, 12),
    BRICK_SHEET(11, 13),
    BRICK_SHEET(12, 13),
    BRICK_SHEET(-1, 15),
    BRICK_SHEET(14, 16),
    BRICK_SHEET(15, 17),
    BRICK_SHEET(16, 17),
    BRICK_SHEET(18, 18),  // sliding stone
    BRICK_PICTURE("brakmolen_playscreen_checkpoint_brick.png", 19),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxgrenade.png", 20),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxstick.png", 21),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxcannon.png", 22),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxgun.png", 23),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxbrickcreator.png", 24),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxpricklyball.png", 25),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxbanana.png", 26),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxnail.png", 27),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxworm.png", 28),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxexchange.png", 29),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxhadouken.png", 30),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxshoryuken.png", 31),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxbloodsucker.png", 32),
    BRICK_PICTURE("brakmolen_playscreen_bullet_weaponboxbanana.png", 33),  // food shows the banana box
    BRICK_SHEET(-1, -1),
};

#undef BRICK_SHEET
#undef BRICK_PICTURE

namespace {

constexpr float kPixelsPerCell = 32.0f;
constexpr float kBrickHalfWidth = 0.159f;  // horizontal neighbours do not quite touch
constexpr float kBrickHalfHeight = 0.16f;
constexpr float kSlidingStoneDensity = 1000.0f;
constexpr float kFallingSpeed = 0.5f;  // m/s downward
constexpr int kShakeTicks = 20;

// The looks cut from the sheets: per type, the cut of look i is (x + i * dx, y, w, h). A new
// brick takes one of the first count looks; the looks after them are only shown by a brick that
// kept its look number when a hit or a repair changed its type.
struct SheetCut {
  int type;
  // Points to the name variable, not to the text.
  const char* const* sheet;
  int x, y, dx, w, h;
  // How many looks are cut, and how many of them a new brick may draw.
  int cuts;
  int count;
  bool tall;  // 32 x 63 stones: hot spot on the cell bottom, growth above the cell
};

// Type 1, look 2 is cut at x = 193 + 2 * 32 = 257, y = 64.
const SheetCut kSheetCuts[] = {
    {0, &kBrickSheetStone, 193, 96, 32, 32, 32, 5, 5, false},
    {1, &kBrickSheetStone, 193, 64, 32, 32, 32, 5, 5, false},
    {2, &kBrickSheetStone, 193, 32, 32, 32, 32, 5, 5, false},
    {3, &kBrickSheetStone, 193, 128, 32, 32, 32, 5, 5, false},
    {4, &kBrickSheetStone, 193, 0, 32, 32, 32, 5, 5, false},
    {6, &kBrickSheetStone, 0, 193, 0, 32, 63, 1, 1, true},
    {7, &kBrickSheetStone, 0, 129, 0, 32, 63, 1, 1, true},
    {8, &kBrickSheetStone, 0, 65, 0, 32, 63, 1, 1, true},
    {9, &kBrickSheetStone, 0, 1, 0, 32, 63, 1, 1, true},
    {10, &kBrickSheetStone, 32, 193, 32, 32, 63, 5, 5, true},
    {11, &kBrickSheetStone, 32, 129, 32, 32, 63, 5, 5, true},
    {12, &kBrickSheetStone, 32, 65, 32, 32, 63, 5, 5, true},
    {13, &kBrickSheetStone, 32, 1, 32, 32, 63, 5, 4, true},  // five cut, four in use
    {14, &kBrickSheetStone, 160, 193, 0, 32, 63, 1, 1, true},
    {15, &kBrickSheetStone, 160, 129, 0, 32, 63, 1, 1, true},
    {16, &kBrickSheetStone, 160, 65, 0, 32, 63, 1, 1, true},
    {17, &kBrickSheetStone, 160, 1, 0, 32, 63, 1, 1, true},
    {18, &kBrickSheetSliding, 0, 0, 32, 32, 32, 5, 5, false},
};

struct LargeCut {
  const char* picture;
  int x, y, w, h;  // w 0: the whole picture
};

const LargeCut kLargeCuts[kLargeDummyBrickCount] = {
    {"brick_l_01.png", 0, 0, 160, 32},   {"brick_l_01.png", 0, 32, 160, 32},
    {"brick_l_01.png", 0, 64, 160, 32},  {"brick_l_01.png", 0, 96, 160, 32},
    {"brick_l_01.png", 0, 128, 160, 32}, {"stone_5x2.png", 0, 0, 160, 64},
    {"stone_5x2.png", 0, 64, 160, 64},   {"stone_3x2.png", 0, 0, 96, 64},
    {"stone_3x2.png", 0, 64, 96, 64},    {"stone_3x1.png", 0, 0, 96, 32},
    {"stone_3x1.png", 0, 32, 96, 32},    {"brick_l_01.png", 0, 0, 0, 0},
    {"stone_5x2.png", 0, 0, 0, 0},       {"brick_l_01.png", 0, 0, 160, 96},
    {"stone_3x2.png", 0, 0, 96, 96},     {"stone_3x2.png", 0, 0, 0, 0},
};

// Broken, -1, is not valid, and neither is the extra last row of the table; callers test this
// before indexing.
bool IsValidType(int type) { return type >= 0 && type < kBrickTypeCount; }

// The body whose bricks the match is removing right now: a brick of it that is asked to
// destroy its body during that removal only lets go, instead of asking the match again.
b2Body* gRemovingBody = nullptr;

}  // namespace

// Clears each row before filling it, so a second call starts afresh. Picture types get one look,
// sheet types come from kSheetCuts in the second loop. Missing pictures leave null quads and do
// not make the result false.
bool PlaygroundManager::InitBrickDefines() {
  JResourceManager* resources = JResourceManager::GetInstance();
  for (int type = 0; type < kBrickTypeCount; ++type) {
    BrickDefine& define = gBrickDefines[type];
    for (JQuad*& quad : define.quads) quad = nullptr;
    define.count = 0;
    if (!define.texture) continue;
    JQuad* quad = resources->GetQuad(define.texture);
    if (quad) quad->MakeCenterAsHotSpot();
    define.quads[0] = quad;
    define.count = 1;
  }
  for (const SheetCut& cut : kSheetCuts) {
    BrickDefine& define = gBrickDefines[cut.type];
    for (int i = 0; i < cut.cuts; ++i) {
      JQuad* quad = resources->GetSubQuad(*cut.sheet, static_cast<float>(cut.x + cut.dx * i),
                                          static_cast<float>(cut.y), static_cast<float>(cut.w),
                                          static_cast<float>(cut.h));
      if (quad) {
        // A tall picture is 63 pixels high and 63 - 16 = 47, so the hot spot is the centre of the
        // 32 x 32 cell at its bottom. The rest stands above the cell.
        if (cut.tall)
          quad->SetHotSpot(16.0f, 47.0f);
        else
          quad->MakeCenterAsHotSpot();
      }
      // Stored even when null, so that the index stays the cut's number.
      define.quads[i] = quad;
    }
    define.count = cut.count;
  }
  return true;
}

// Where the map is shifted on the screen; Render uses it just to test visibility.
float Brick::mMapOffsetX = 0.0f;
float Brick::mMapOffsetY = 0.0f;
JQuad* Brick::mQuadLargeDummyBrick[kLargeDummyBrickCount] = {};
bool Brick::mLargeDummyBrickLoaded = false;

// Loads the shared pictures once. The flag is set even if some were missing; those stay null, and
// Render falls back to the brick's normal look.
void Brick::LoadLargeDummyBricks() {
  if (mLargeDummyBrickLoaded) return;
  JResourceManager* resources = JResourceManager::GetInstance();
  for (int i = 0; i < kLargeDummyBrickCount; ++i) {
    const LargeCut& cut = kLargeCuts[i];
    JQuad* whole = resources->GetQuad(cut.picture);
    JQuad* quad = nullptr;
    if (whole) {
      // Width 0 takes both measures from the picture itself.
      const float w = cut.w > 0 ? static_cast<float>(cut.w) : whole->mWidth;
      const float h = cut.w > 0 ? static_cast<float>(cut.h) : whole->mHeight;
      quad = resources->GetSubQuad(cut.picture, static_cast<float>(cut.x),
                                   static_cast<float>(cut.y), w, h);
    }
    if (quad) quad->SetHotSpot(16.0f, 16.0f);  // the picture's top-left on the cell's
    mQuadLargeDummyBrick[i] = quad;
  }
  mLargeDummyBrickLoaded = true;
}

Brick::Brick(BaseGameState* owner, b2World* world, int col, int row, int checkPointIndex,
             BrickType type)
    : PhysicalObject(owner, world, kObjectBrick),
      mCol(col),
      mRow(row),
      mType(type),
      mCheckPointIndex(checkPointIndex),
      mPixelX(col * kPixelsPerCell),
      mPixelY(row * kPixelsPerCell) {
  // GetPosition answers with this until Makeb2Body has run.
  mSavedPosition.Set(col * kGridCellSize, row * kGridCellSize);
  const int count = IsValidType(type) ? gBrickDefines[type].count : 0;
  const double r = Random::Instance()->Uniform();
  // With 5 looks, r = 0.5 gives 2; r = 1 would give 5 and is cut to 4. A type without looks gives
  // -1 and ends at 0.
  mVariant = static_cast<int>(count * r);
  if (mVariant > count - 1) mVariant = count - 1;
  if (mVariant < 0) mVariant = 0;
}

// Calls ReleaseBody, not DestroyBody: a brick being deleted does not ask the match to remove its
// whole group.
Brick::~Brick() { ReleaseBody(); }

// A sliding stone joins the body of its left neighbour or, failing that, of the one above. Only
// neighbours that already have a body are found, so stones have to be made left to right and top
// to bottom to form one group. If left and upper neighbours belong to different bodies, the stone
// joins the left one and the two bodies stay apart.
void Brick::Makeb2Body() {
  Brick* joined = nullptr;
  b2Vec2 offset(0.0f, 0.0f);
  if (mType == kBrickSliding && mGameState) {
    Brick* left = mGameState->GetBrickAt(mCol - 1, mRow);
    if (left && left != this && left->mType == kBrickSliding && left->mBody) {
      joined = left;
      // Offsets add up along the group: the right neighbour of a stone two cells from the owner
      // gets three cells.
      offset = left->mBodyOffset + b2Vec2(kGridCellSize, 0.0f);
    } else {
      Brick* up = mGameState->GetBrickAt(mCol, mRow - 1);
      if (up && up != this && up->mType == kBrickSliding && up->mBody) {
        joined = up;
        offset = up->mBodyOffset + b2Vec2(0.0f, kGridCellSize);
      }
    }
  }

  if (joined) {
    mBody = joined->mBody;
    mOwnBody = false;
    mBodyOffset = offset;
    // Points straight to the stone that holds the body, not to the neighbour, so the group stays
    // one flat list in its owner.
    mGroupOwner = joined->mOwnBody ? joined : joined->mGroupOwner;
    if (mGroupOwner) mGroupOwner->mJoinedBricks.push_back(this);
  } else {
    b2BodyDef def;
    def.type = mType == kBrickSliding ? b2_dynamicBody : b2_staticBody;
    def.position.Set(mCol * kGridCellSize, mRow * kGridCellSize);
    def.allowSleep = true;
    def.awake = true;
    mBody = mWorld->CreateBody(&def);
    mOwnBody = true;
    mBodyOffset.SetZero();
  }

  b2PolygonShape box;
  // The shape is placed at the offset, so a shared body carries one box per stone.
  SetAsSkinnedBox(&box, kBrickHalfWidth, kBrickHalfHeight, mBodyOffset, 0.0f);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.friction = BaseGameState::GetParameter()->mBrickFriction;
  fixture.restitution = BaseGameState::GetParameter()->mBrickRestitution;
  if (mType == kBrickSliding) {
    // Density matters for the dynamic body alone; a static one has no mass.
    fixture.density = kSlidingStoneDensity;
    fixture.filter = MakeFilter(kCategorySlidingStone, kMaskSlidingStone);
  } else {
    fixture.density = 0.0f;
    fixture.filter = MakeFilter(kCategoryBrick, kMaskBrick);
  }
  mBody->CreateFixture(&fixture);  // the engine sets the mass from the shapes
}

// The shared body may have turned, so a joined stone's offset is turned with it. The owner's
// offset is zero and needs no turning.
b2Vec2 Brick::GetPosition() {
  if (!mBody) return mSavedPosition;
  if (mOwnBody) return mBody->GetPosition() + mBodyOffset;
  return b2Mul(mBody->GetTransform(), mBodyOffset);
}

// Takes the stone off its owner's list; a stone without an owner is left as it is.
void Brick::LeaveGroup() {
  if (!mGroupOwner) return;
  std::vector<Brick*>& members = mGroupOwner->mJoinedBricks;
  for (auto it = members.begin(); it != members.end(); ++it) {
    if (*it == this) {
      members.erase(it);
      break;
    }
  }
  mGroupOwner = nullptr;
}

// A joined stone saves its position and angle while it still has the body, then drops the pointer
// without destroying what others use. The owner first releases all joined stones, as their
// pointers would dangle otherwise. That loop ends because each released stone takes itself off the
// list through LeaveGroup.
void Brick::ReleaseBody() {
  if (mBody && !mOwnBody) {
    mSavedPosition = GetPosition();
    mSavedAngle = GetAngle();
    mBody = nullptr;
    LeaveGroup();
    return;
  }
  // The joined stones let go before the owner destroys the body they share.
  while (!mJoinedBricks.empty()) mJoinedBricks.back()->ReleaseBody();
  PhysicalObject::DestroyBody();
}

// Losing one sliding stone loses the group: the match is asked to remove all bricks of the body.
// When that brings the call back to stones of the same body, gRemovingBody matches and they go
// straight to ReleaseBody, which stops the recursion.
void Brick::DestroyBody() {
  if (mType == kBrickSliding && mBody && mGameState && gRemovingBody != mBody) {
    // Copied because mBody may be cleared during the call.
    b2Body* body = mBody;
    gRemovingBody = body;
    mGameState->DestroyAllBricksOfBody(body);
    gRemovingBody = nullptr;
  }
  ReleaseBody();
}

void Brick::Update(float /*dt*/) {
  if (mType == kBrickSliding) {
    if (!mBody) return;
    // Down is positive. The flag remembers a real fall, so the sound comes once, when the speed
    // drops to 0.5 m/s or less; a stone that merely creeps makes none.
    if (mBody->GetLinearVelocity().y > kFallingSpeed) {
      mFalling = true;
    } else if (mFalling) {
      PlayGameSound(kSoundSlidingStoneLands);
      mFalling = false;
    }
    const b2Vec2 position = GetPosition();
    if (mGameState && mGameState->OutOfBoundary(position.x, position.y)) {
      mOutOfWorld = true;
      // Takes the stones joined to this one along, even those still inside the boundary.
      DestroyBody();
    }
    return;
  }
  if (mShaking) {
    ++mShakeTicks;
    // Ends the shake in the 21st update.
    if (mShakeTicks > kShakeTicks) mShaking = false;
  }
}

// Power is what is left of the present type; each time it falls below zero the brick becomes the
// weaker type and gains one unit. Type 4 at 0.5 hit by 1.2 falls to -0.7 and becomes type 2 at
// 0.3. A large hit can pass several types, and a power of exactly 0 changes nothing. The rest
// picks sounds and effects by the type reached.
void Brick::ReducePower(float amount, HurtType hurtType, const b2Vec2& hitPoint) {
  if (!IsValidType(mType)) return;
  mPower -= amount;
  // For example, -20.3 minus its floor, -21, gives 0.7, the same as adding 21 single units. Minus
  // infinity has no such remainder and becomes 0.
  if (mPower < -16.0f && gBrickDefines[mType].weaker == mType) {
    // A brick that cannot be weakened gets each lost unit back at once. A huge hit is given
    // back in one go, else adding single units to a power far below zero would never end.
    mPower = std::isfinite(mPower) ? mPower - std::floor(mPower) : 0.0f;
  }
  while (mPower < 0.0f && mType != kBrickBroken) {
    mType = gBrickDefines[mType].weaker;
    mPower += 1.0f;
  }

  // Returns before the hurt effects, so a breaking brick shows just the break. The brick itself is
  // not removed here.
  if (mType == kBrickBroken) {
    if (mGameState) mGameState->PlayBrickBreakAnim(mPixelX, mPixelY);
    PlayGameSound(kSoundBrickBreak);
    return;
  }
  EffectRenderer* effects = mGameState ? mGameState->mEffectRenderer : nullptr;
  if (effects && hurtType == kHurtGun)
    effects->PlayEffect(kEffectBulletHit, hitPoint.x * kPhysicalWorldScale,
                        hitPoint.y * kPhysicalWorldScale);
  if (effects && hurtType == kHurtHadouken)
    effects->PlayEffect(kEffectHadokenHit, hitPoint.x * kPhysicalWorldScale,
                        hitPoint.y * kPhysicalWorldScale);
  // These two show the hit effect above but do not shake or sound hurt.
  if (mType == kBrickSteel || mType == kBrickSliding) return;
  if (mGameState) mGameState->PlayBrickHurtAnim(mPixelX, mPixelY);
  const b2Vec2 position = GetPosition();
  // The direction from the hit to the brick's centre, so the first push is away from the hit.
  const float a = std::atan2(position.y - hitPoint.y, position.x - hitPoint.x);
  mShaking = true;
  mShakeTicks = 0;
  // A hit of 1 from the left gives 2.5 pixels to the right; one from straight above gives about 0,
  // as the shake is sideways only.
  mShakeX = std::cos(a) * amount * 2.5f;
  mShakeY = 0.0f;
  PlayGameSound(kSoundBrickHurt);
}

// The reverse of ReducePower: each unit above 1 moves the brick to the stronger type. Type 0 at
// 0.8 plus 0.5 makes 1.3 and becomes type 1 at 0.3. At the end of a chain the surplus is lost and
// power stays at 1. Broken bricks are not repaired.
void Brick::AddPower(float amount) {
  if (!IsValidType(mType)) return;
  mPower += amount;
  while (mPower > 1.0f) {
    const BrickType stronger = gBrickDefines[mType].stronger;
    if (stronger == mType) {
      mPower = 1.0f;
      break;
    }
    mType = stronger;
    mPower -= 1.0f;
  }
}

// Cells are centred on whole numbers, so this rounds to the nearest. The cast cuts toward zero,
// hence the half with the sign of the value: 2.6 becomes 3.1 and gives 3, -1.3 becomes -1.8 and
// gives -1.
void Brick::PositionToColRow(float x, float y, int& col, int& row) {
  const float sx = x > 0.0f ? 0.5f : -0.5f;
  const float sy = y > 0.0f ? 0.5f : -0.5f;
  col = static_cast<int>(x * kPhysicalWorldScale / kPixelsPerCell + sx);
  row = static_cast<int>(y * kPhysicalWorldScale / kPixelsPerCell + sy);
}

// The edges belong to the rectangle. Top must be the smaller y and left the smaller x, or no point
// is inside.
bool Brick::IsInCheckPoint(float x, float y) const {
  return x >= mCheckPointLeft && x <= mCheckPointRight && y >= mCheckPointTop &&
         y <= mCheckPointBottom;
}

void Brick::SetCheckPointRect(float left, float right, float top, float bottom) {
  mCheckPointLeft = left;
  mCheckPointRight = right;
  mCheckPointTop = top;
  mCheckPointBottom = bottom;
}

// From here on mVariant is the number of the large picture, no longer a look of the type. A wrong
// index leaves the brick as it was.
void Brick::SetLargeDummyBrick(int index) {
  if (index < 0 || index >= kLargeDummyBrickCount) return;
  LoadLargeDummyBricks();
  mLargeDummy = true;
  mVariant = index;
}

// Puts a stone's body back on the middle of its nearest column, upright and at its present height,
// then lets it move. Joined stones are passed over, since the owner's body carries them along.
void Brick::WakeUpMovableBrick() {
  if (mType != kBrickSliding || !mBody || !mOwnBody) return;
  const b2Vec2 position = mBody->GetPosition();
  int col = 0, row = 0;
  PositionToColRow(position.x, position.y, col, row);
  mBody->SetTransform(b2Vec2(col * kGridCellSize, position.y), 0.0f);
  mBody->SetAwake(true);
}

JQuad* Brick::GetLook() const {
  if (!IsValidType(mType)) return nullptr;
  const BrickDefine& define = gBrickDefines[mType];
  if (define.count <= 0) return nullptr;
  // The look number stays when the type changes (and is the large picture's for a large dummy):
  // a type that has no picture of that number shows its last look in use.
  int look = std::clamp(mVariant, 0, kMaxBrickLooks - 1);
  // Type 13 has four looks in use but five cut: a type 12 brick with look 4 keeps it when
  // strengthened. A type with one look and no quad at that number shows look 0.
  if (look >= define.count && !define.quads[look]) look = define.count - 1;
  return define.quads[look];
}

// refX and refY are where the hot spot falls on the screen. It is 16 pixels in from the left and
// top, both for a cell and for a large picture, which reaches further right and down.
bool Brick::IsVisible(float refX, float refY, JQuad* large) const {
  if (large) {
    return refX - 16.0f + large->mWidth >= JRenderer::mScreenLeft &&
           refX - 16.0f <= JRenderer::mScreenRight &&
           refY - 16.0f + large->mHeight >= JRenderer::mScreenTop &&
           refY - 16.0f <= JRenderer::mScreenBottom;
  }
  return refX + 16.0f >= JRenderer::mScreenLeft && refX - 16.0f <= JRenderer::mScreenRight &&
         refY + 16.0f >= JRenderer::mScreenTop && refY - 16.0f <= JRenderer::mScreenBottom;
}

// A sliding stone is drawn where its body is, turned with it; the others stay at the pixel
// position of their cell.
void Brick::Render(JRenderer* renderer) {
  if (!renderer || !IsValidType(mType)) return;
  JQuad* large = nullptr;
  if (mLargeDummy && mVariant >= 0 && mVariant < kLargeDummyBrickCount)
    large = mQuadLargeDummyBrick[mVariant];

  if (mType == kBrickSliding) {
    if (!mBody) return;
    const b2Vec2 p = GetPosition();
    const float x = p.x * kPhysicalWorldScale, y = p.y * kPhysicalWorldScale;
    if (!IsVisible(x + mMapOffsetX, y - mMapOffsetY, nullptr)) return;
    renderer->RenderQuad(GetLook(), x, y, -mBody->GetAngle());
    return;
  }
  // The offset is added to x but subtracted from y.
  if (!IsVisible(mPixelX + mMapOffsetX, mPixelY - mMapOffsetY, large)) return;
  // Dummies are drawn at rest and before the shake is looked at.
  if (mDummy) {
    renderer->RenderQuad(large ? large : GetLook(), mPixelX, mPixelY);
    return;
  }
  if (mShaking) {
    const float t = static_cast<float>(mShakeTicks);
    // Ten full swings per second, fading by the factor below: 1 at the start, 20 / 40 = 0.5 after
    // 20 updates.
    const float a = t / kFramesPerSecond * kPi * 20.0f;
    const float decay = 20.0f / (t + 20.0f);
    renderer->RenderQuad(GetLook(), mPixelX + mShakeX * std::cos(a) * decay,
                         mPixelY + mShakeY * std::sin(a) * decay);
    return;
  }
  renderer->RenderQuad(GetLook(), mPixelX, mPixelY);
}
