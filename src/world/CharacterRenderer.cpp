/*
 * Turns what a character is doing into positions in one flat, linked frame table and draws the
 * frame found there. InitCharacterAnimQuads has to fill that table first, because SetAnimType does
 * nothing while it is empty. After that a state is little more than a frame index and a tick
 * count: events such as Fire or ReduceLife move the index to a row's first frame, Update follows
 * the links or picks another row, and DoRender only reads it. The table and the four weapon
 * sprites are static and shared by all characters, while each renderer owns its states.
 */
#include "engine/JConstants.h"
#include "world/CharacterRenderer.h"

#include <cmath>

#include "app/BaseGameState.h"
#include "app/Random.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/JSprite.h"
#include "world/Character.h"
#include "world/GameSound.h"
#include "world/Physics.h"

// Only the name is fixed here; BuildAnimTable fills in the sprites, the frame range and the held
// flag.
#define ROW(name) {name, nullptr, nullptr, 0, 0, 0, false}
#define EMPTY {nullptr, nullptr, nullptr, 0, 0, 0, false}

// A row's position is its CharacterAnimType. The weapon table, IsHeldRow and NextAfterLast also
// use bare row numbers, so inserting or moving a row means changing all of them. EMPTY rows keep
// the numbering in place, and SetAnimType refuses them. A name may appear twice when the pictures
// are shared but the sequel differs: ROAR in row 3 ends in STAND, in row 16 it loops.
CharacterAnimDefine gCharacterAnims[kCharacterAnimCount + 1] = {
    ROW("STAND"), ROW("BREATH"), ROW("DANCE"), ROW("ROAR"), ROW("SCRATCH"), ROW("ANGRY"),
    ROW("HOLD_RESCUE"), ROW("RESCUE"), ROW("SITTING_DOWN"), ROW("SITTING_UP"),
    ROW("WOOD_APPEAR"), ROW("WOOD_HOLD"), ROW("WOOD_DISAPPEAR"), ROW("SITTING"),
    ROW("SLEEPING"), ROW("STRUGGLE"), ROW("ROAR"), EMPTY,
    // 18
    ROW("HOLD_GRENADE"), ROW("HOLD_STICK"), ROW("AIM_CANNON-80"), ROW("AIM_CANNON-60"),
    ROW("AIM_CANNON-40"), ROW("AIM_CANNON-20"), ROW("AIM_CANNON0"), ROW("AIM_CANNON+20"),
    ROW("AIM_CANNON+40"), ROW("AIM_CANNON+60"), ROW("AIM_CANNON+80"), ROW("AIM_GUN-80"),
    ROW("AIM_GUN-60"), ROW("AIM_GUN-40"), ROW("AIM_GUN-20"), ROW("AIM_GUN0"), ROW("AIM_GUN+20"),
    ROW("AIM_GUN+40"), ROW("AIM_GUN+60"), ROW("AIM_GUN+80"), ROW("HOLD_STONE"), ROW("HOLD_BALL"),
    ROW("HOLD_BANANA"), ROW("HOLD_NAIL"), ROW("HOLD_EGG"), ROW("HOLD_STONE"),
    ROW("HOLD_SHORYUKEN"), ROW("HOLD_HADOKEN"), ROW("HOLD_BLOOD_HUNT"), ROW("HOLD_MEAT"), EMPTY,
    // 49
    ROW("WALK"), ROW("JUMP_UP"), ROW("JUMP_HIGHEST"), ROW("JUMP_DOWN"), EMPTY,
    // 54
    ROW("HURT_BOMB"), ROW("DEAD_BOMB_B_CYCLE"), ROW("HURT_STICK"), ROW("HURT_GUN"),
    ROW("HURT_STICK"), ROW("GETUP"), ROW("HURT_RESCUE"), EMPTY,
    // 62
    ROW("DEAD_GUN"), ROW("DEAD_BOMB_A"), ROW("DEAD_BOMB_B_CYCLE"), ROW("DEAD_BOMB_B_LAND"),
    ROW("DEAD_STICK"), ROW("DEAD_STICK"), ROW("WOOD_HIT_HEAD"), ROW("WOOD_HIT_BODY"),
    ROW("WOOD_HIT_LEG"), ROW("DEAD_RESCUE"), EMPTY, ROW("DEADBODY_A"), ROW("DEADBODY_B"),
    ROW("WOOD_DEAD"), EMPTY,
    // 77
    ROW("TAKE_GRENADE"), ROW("TAKE_STICK"), ROW("TAKE_CANNON"), ROW("TAKE_GUN"),
    ROW("TAKE_STONE"), ROW("TAKE_BALL"), ROW("TAKE_BANANA"), ROW("TAKE_NAIL"), ROW("TAKE_EGG"),
    ROW("TAKE_STONE"), ROW("TAKE_HADOKEN"), ROW("TAKE_SHORYUKEN"), ROW("HOLD_BLOOD_HUNT"),
    ROW("TAKE_MEAT"), EMPTY,
    // 92
    ROW("HIDE_GRENADE"), ROW("HIDE_STICK"), ROW("HIDE_CANNON"), ROW("HIDE_GUN"),
    ROW("HIDE_STONE"), ROW("HIDE_BALL"), ROW("HIDE_BANANA"), ROW("HIDE_NAIL"), ROW("HIDE_EGG"),
    ROW("HIDE_STONE"), ROW("HOLD_SHORYUKEN"), ROW("HOLD_HADOKEN"), ROW("HOLD_BLOOD_HUNT"),
    ROW("HIDE_MEAT"), EMPTY,
    // 107
    ROW("ATTACK_GRENADE"), ROW("ATTACK_STICK"), ROW("ATTACK_CANNON-80"), ROW("ATTACK_CANNON-60"),
    ROW("ATTACK_CANNON-40"), ROW("ATTACK_CANNON-20"), ROW("ATTACK_CANNON0"),
    ROW("ATTACK_CANNON+20"), ROW("ATTACK_CANNON+40"), ROW("ATTACK_CANNON+60"),
    ROW("ATTACK_CANNON+80"), ROW("ATTACK_GUN-80"), ROW("ATTACK_GUN-60"), ROW("ATTACK_GUN-40"),
    ROW("ATTACK_GUN-20"), ROW("ATTACK_GUN0"), ROW("ATTACK_GUN+20"), ROW("ATTACK_GUN+40"),
    ROW("ATTACK_GUN+60"), ROW("ATTACK_GUN+80"), ROW("ATTACK_STONE"), ROW("ATTACK_GRENADE"),
    ROW("ATTACK_GRENADE"), ROW("ATTACK_GRENADE"), ROW("ATTACK_GRENADE"),
    // 132
    ROW("DISAPPEAR"), ROW("DISAPPEAR_EFFECT"), ROW("APPEAR_EFFECT"), ROW("APPEAR"),
    ROW("HADOKEN_ATTACK"), ROW("SHORYUKEN_UP"), ROW("SHORYUKEN_HIGHEST"), ROW("SHORYUKEN_DOWN"),
    ROW("BLOOD_HUNT"), ROW("EATING_MEAT"), ROW("GET_TREASURE"),
    EMPTY,  // ends the table
};

#undef ROW
#undef EMPTY

std::vector<CharacterAnimFrame> CharacterRenderer::mCharacterAnimQuadArray;
JSprite* CharacterRenderer::mSpriteCannon = nullptr;
JSprite* CharacterRenderer::mSpriteGun = nullptr;
JSprite* CharacterRenderer::mSpriteCannonFire = nullptr;
JSprite* CharacterRenderer::mSpriteGunFire = nullptr;

namespace {

// The wait in STAND before BREATH and in SITTING before SLEEPING, and also the bound of the random
// head start given to both.
constexpr int kIdleTicks = 120;
// One step per aim row: -80 to +80 degrees in steps of 20 gives 9 rows, 20 to 28 for the cannon
// and 29 to 37 for the gun.
constexpr int kAimSteps = 9;

// The weapon animations, by weapon number: take, hold, hide, attack (the cannon's and the
// gun's attack is the last row of their attack range less the aim index).
struct WeaponAnims {
  // For the cannon and the gun, hold is the level aim row (24 and 33); AdjustFrameByTargetLine
  // swaps it for the row that fits the target.
  int take, hold, hide, attack;
};
// Indexed by weapon number, so the order must follow WeaponType; the assertion below checks only
// the number of rows, not their order.
const WeaponAnims kWeaponAnims[] = {
    {79, 24, 94, 117},  // cannon
    {77, 18, 92, 107},  // grenade
    {78, 19, 93, 108},  // stick
    {80, 33, 95, 126},  // gun
    {81, 38, 96, 127},  // brick creator
    {82, 39, 97, 128},  // prickly ball
    {84, 41, 99, 130},  // nail
    {87, 44, 102, 136},  // hadouken
    {83, 40, 98, 129},  // banana
    {85, 42, 100, 131},  // worm
    {88, 45, 103, 137},  // shoryuken
    {89, 46, 104, 140},  // blood sucker
    {86, 43, 101, 132},  // exchange
    {90, 47, 105, 141},  // food
};
static_assert(sizeof kWeaponAnims / sizeof kWeaponAnims[0] == kWeaponCount, "one row per weapon");

const WeaponAnims& AnimsOf(WeaponType weapon) {
  // A weapon number out of range gets the cannon's row, so the index stays inside the table.
  return kWeaponAnims[IsValidWeaponType(weapon) ? weapon : kWeaponCannon];
}

bool IsHeldRow(int row) {
  // Rows 44 and 45 are left out of the hold rows because they loop through their frames.
  // JUMP_HIGHEST is held because AdjustInAirState picks its frame from the falling speed, not from
  // time.
  return row == kAnimStand || row == kAnimHoldRescue || row == kAnimWoodHold || row == kAnimSitting ||
         (row >= kAnimHoldGrenade && row <= 43) || row == 46 || row == kAnimHoldMeat ||
         row == kAnimJumpHighest || row == kAnimDeadBodyA || row == kAnimDeadBodyB || row == kAnimWoodDead;
}

// Negative, so that they cannot be mistaken for a row number.
constexpr int kNextStand = -1;
constexpr int kNextLoop = -2;
constexpr int kNextHold = -3;

// What follows a row's last frame: STAND, the row again, its last frame for ever, or a row.
int NextAfterLast(int row) {
  // A row not handled here or by the two ranges below ends in STAND. For a current character that
  // is a short stop: take rows 79 and 80 end there, and the next Update goes on to the weapon's
  // hold row.
  switch (row) {
    case kAnimVictoryRoar: case 44: case 45: case kAnimWalk: case kAnimJumpHighest: case kAnimFlung:
    case kAnimDeadFlung: case 138:
      return kNextLoop;
    case kAnimSitting: case kAnimDeadBodyA: case kAnimDeadBodyB: case kAnimWoodDead:
      return kNextHold;
    case kAnimSittingDown: case kAnimSleeping: return kAnimSitting;
    case kAnimWoodAppear: return kAnimWoodHold;
    case kAnimWoodDisappear: case kAnimWoodHitHead: case kAnimWoodHitBody: case kAnimWoodHitLeg:
      return kAnimWoodDead;
    case kAnimStruggle: case kAnimHurtRescue: return kAnimHoldRescue;
    case kAnimJumpUp: case 139: return kAnimJumpHighest;
    case kAnimDeadGun: case kAnimDeadStick: case kAnimDeadOther: case kAnimDeadRescue: return kAnimDeadBodyA;
    case kAnimDeadBombA: case kAnimDeadBombLand: return kAnimDeadBodyB;
    case kAnimTakeFirst: case 107: return kAnimHoldGrenade;
    case 78: case 108: return kAnimHoldStick;
    case 81: case 127: return 38;
    case 82: case 128: return 39;
    case 83: case 129: return 40;
    case 84: case 130: return 41;
    case 85: case 131: return 42;
    case 86: case 135: return 43;
    case 87: case 136: return 44;
    case 88: return 45;
    case 89: case 140: return 46;
    case kAnimTakeLast: case 141: return kAnimHoldMeat;
    // The exchange attack is a chain of rows: 132, 133, 134, 135, and from there to hold row 43.
    case 132: case 133: case 134: return row + 1;
    case 137: return 138;
    default: break;
  }
  // All nine fire rows return to the level aim row; for a living current character Update corrects
  // it to the real aim in the same tick.
  if (row >= kAnimFireCannonFirst && row <= kAnimFireCannonLast) return kAnimAimCannonLevel;
  if (row >= kAnimFireGunFirst && row <= kAnimFireGunLast) return kAnimAimGunLevel;
  return kNextStand;
}

double Draw() { return Random::Instance()->Uniform(); }

}  // namespace

bool CharacterRenderer::InitCharacterAnimQuads() {
  JResourceManager* resources = JResourceManager::GetInstance();
  // The sheets must be loaded before BuildAnimTable, which looks up their sprites by name.
  resources->LoadResourceNSC("character01_03.nsc", "res", true, 0, 0);
  resources->LoadResourceNSC("character02_02.nsc", "res", true, 0, 0);
  resources->LoadResourceNSC("target.nsc", "res", false, 0, 955);
  BuildAnimTable([resources](const std::string& name) { return resources->GetSprite(name); });
  JSprite** aims[] = {&mSpriteCannon, &mSpriteGun};
  const char* aimNames[] = {"P1_AIM_CANNON_WEAPON", "P1_AIM_GUN_WEAPON"};
  for (int i = 0; i < 2; ++i) {
    JSprite* sprite = resources->GetSprite(aimNames[i]);
    // A missing sprite is stored as null, and the users of these pointers test for that.
    if (sprite) {
      sprite->SetAnimationType(kAnimFrozen);
      sprite->StartAnimation();
    }
    *aims[i] = sprite;
  }
  mSpriteCannonFire = resources->GetSprite("P1_ATTACK_CANNONFIRE");
  mSpriteGunFire = resources->GetSprite("P1_ATTACK_GUN_FIRE");
  return true;
}

void CharacterRenderer::FreeAnimTable() {
  // Deletes no sprite, only forgets the pointers. Existing states keep their index, which is now
  // out of range, so FrameType answers -1 and DoRender draws nothing.
  mCharacterAnimQuadArray.clear();
  for (int row = 0; row < kCharacterAnimCount; ++row) {
    CharacterAnimDefine& define = gCharacterAnims[row];
    define.p1Sprite = define.p2Sprite = nullptr;
    define.frameCount = define.firstFrame = define.lastFrame = 0;
  }
  mSpriteCannon = mSpriteGun = mSpriteCannonFire = mSpriteGunFire = nullptr;
}

void CharacterRenderer::BuildAnimTable(const SpriteLookup& lookup) {
  // Works in two passes: the first appends the frames of each named row in one unbroken run, the
  // second links the run's last frame to what follows. The second has to wait because a link may
  // point to a later row, as from SITTING_DOWN (8) to SITTING (13), whose first frame is not known
  // yet.
  mCharacterAnimQuadArray.clear();
  std::vector<CharacterAnimFrame>& frames = mCharacterAnimQuadArray;
  for (int row = 0; row < kCharacterAnimCount; ++row) {
    CharacterAnimDefine& define = gCharacterAnims[row];
    define.held = IsHeldRow(row);
    if (!define.name) {
      define.p1Sprite = define.p2Sprite = nullptr;
      define.frameCount = define.firstFrame = define.lastFrame = 0;
      continue;
    }
    const std::string name(define.name);
    define.p1Sprite = lookup ? lookup("P1_" + name) : nullptr;
    define.p2Sprite = lookup ? lookup("P2_" + name) : nullptr;
    // The P1 sprite alone sets the frame count, the timing and the offsets; P2 only adds its
    // pictures to the same frames.
    define.frameCount = define.p1Sprite ? define.p1Sprite->GetFrameCount() : 0;
    define.firstFrame = static_cast<int>(frames.size());
    // A row whose pictures are missing still gets one (empty) frame, so every link is valid.
    const int count = define.frameCount > 0 ? define.frameCount : 1;
    for (int i = 0; i < count; ++i) {
      CharacterAnimFrame frame{static_cast<CharacterAnimType>(row), nullptr, nullptr, 0, 0.0f, 0.0f, 0};
      if (define.p1Sprite) {
        frame.p1Quad = define.p1Sprite->GetFrame(i);
        if (const FrameInfo* info = define.p1Sprite->GetFrameInfo(i)) {
          // Seconds become whole ticks, rounded down. A frame of 0 ticks still lasts until the
          // next advance, because SetAnimType counts the tick before it compares.
          frame.duration = static_cast<int>(info->duration * kFramesPerSecond);
          frame.offsetX = info->xOffset;
          frame.offsetY = info->yOffset;
        }
      }
      if (define.p2Sprite) frame.p2Quad = define.p2Sprite->GetFrame(i);
      if (define.held) frame.duration = -1;
      // The size before the push is this frame's own index, so one more is its successor. For the
      // last frame of the row this is a placeholder that the second pass overwrites.
      frame.next = static_cast<int>(frames.size()) + 1;
      frames.push_back(frame);
    }
    define.lastFrame = static_cast<int>(frames.size()) - 1;
  }
  // The links after each row's last frame.
  for (int row = 0; row < kCharacterAnimCount; ++row) {
    const CharacterAnimDefine& define = gCharacterAnims[row];
    if (!define.name) continue;
    CharacterAnimFrame& last = frames[define.lastFrame];
    const int next = NextAfterLast(row);
    if (next == kNextStand)
      last.next = gCharacterAnims[kAnimStand].firstFrame;
    else if (next == kNextLoop)
      last.next = define.firstFrame;
    else if (next == kNextHold) {
      // The frame links to itself and also gets duration -1, so time never moves it on.
      last.next = define.lastFrame;
      last.duration = -1;
    } else
      last.next = gCharacterAnims[next].firstFrame;
  }
}

CharacterRenderer::~CharacterRenderer() {}

CharacterRenderState* CharacterRenderer::GetOrCreateCharacterRenderState(Character* character) {
  // Asking is enough to create a state, so GetAnimType, IsStanding and IsJumping can add an entry
  // too, even for a character whose state was just removed. The map owns the state, and the
  // returned pointer holds until that entry is erased or the map is cleared.
  auto it = mStates.find(character);
  if (it != mStates.end()) return it->second.get();
  CharacterRenderState* state = new CharacterRenderState();
  mStates[character].reset(state);
  SetAnimType(state, kAnimStand, false);
  return state;
}

void CharacterRenderer::ClearCharacterRenderStates() { mStates.clear(); }

void CharacterRenderer::RemoveCharacterRenderState(Character* character) { mStates.erase(character); }

CharacterAnimType CharacterRenderer::FrameType(const CharacterRenderState* state) {
  // The result -1 matches no row, so the range tests built on FrameType are false for a state
  // without a valid frame.
  if (!state || state->frame < 0 || state->frame >= static_cast<int>(mCharacterAnimQuadArray.size()))
    return static_cast<CharacterAnimType>(-1);
  return mCharacterAnimQuadArray[state->frame].type;
}

CharacterAnimType CharacterRenderer::GetAnimType(Character* character) {
  return FrameType(GetOrCreateCharacterRenderState(character));
}

void CharacterRenderer::StartAnim(Character* character, int type) {
  SetAnimType(GetOrCreateCharacterRenderState(character), type, true);
}

void CharacterRenderer::SetAnimType(CharacterRenderState* state, int type, bool restart) {
  // Asking for the running type without restart counts one tick, so a second such call in the same
  // tick makes the animation run faster. Any other valid type starts at its first frame. An
  // unknown or unnamed row leaves the state as it was.
  const std::vector<CharacterAnimFrame>& frames = mCharacterAnimQuadArray;
  if (!state || frames.empty() || type < 0 || type >= kCharacterAnimCount ||
      !gCharacterAnims[type].name)
    return;
  // A loop only so that a changed type can be tested again: after continue the type no longer
  // matches the frame, the loop ends and the new row starts below.
  while (state->frame >= 0 && state->frame < static_cast<int>(frames.size()) &&
         frames[state->frame].type == type && !restart) {
    ++state->ticks;
    if (type == kAnimStand) {
      // Drawn on each tick of standing, so a character breaks into an idle act about once in 1000
      // ticks.
      if (Draw() < 0.001) {
        ChangeToDanceAnimation(state);
        return;
      }
      if (state->ticks > kIdleTicks) {
        type = kAnimBreath;  // handled again from the start: BREATH starts
        continue;
      }
    } else if (type == kAnimHoldRescue) {
      if (Draw() < 0.001) {
        SetAnimType(state, kAnimStruggle, false);
        return;
      }
    } else if (type == kAnimSitting) {
      if (state->ticks > kIdleTicks) {
        type = kAnimSleeping;
        continue;
      }
    }
    const CharacterAnimFrame& frame = frames[state->frame];
    // A held frame stops here, after the idle checks above, which is why STAND can still time out
    // into BREATH although its frames are held.
    if (frame.duration == -1 || state->ticks < frame.duration) return;
    const CharacterAnimDefine& row = gCharacterAnims[type];
    // At its last frame a dance or a struggle starts over half the time, so it plays twice on
    // average. The test comes before the link is followed, since the link would leave the row.
    if (state->frame == row.lastFrame && (type == kAnimDance || type == kAnimStruggle) &&
        Draw() < 0.5) {
      state->frame = row.firstFrame;
      state->ticks = 0;
      if (type == kAnimDance) PlayGameSound(kSoundDance);
      return;
    }
    state->frame = frame.next;
    state->ticks = 0;
    return;
  }
  state->frame = gCharacterAnims[type].firstFrame;
  state->ticks = 0;
  // The random head start keeps characters from breathing or falling asleep in step. A draw of 0.5
  // starts at 60 ticks, so BREATH comes after 61 more instead of 121.
  if (type == kAnimStand || type == kAnimSitting)
    state->ticks = static_cast<int>(Draw() * kIdleTicks);
}

void CharacterRenderer::ChangeToDanceAnimation(CharacterRenderState* state) {
  // The chances are 30% dance, 30% roar, 20% scratch and 20% angry; scratching has no sound. Each
  // row differs from STAND, so the call starts it instead of counting a tick.
  const double r = Draw();
  if (r < 0.3) {
    SetAnimType(state, kAnimDance, false);
    PlayGameSound(kSoundDance);
  } else if (r < 0.6) {
    SetAnimType(state, kAnimRoar, false);
    PlayGameSound(kSoundRoar);
  } else if (r < 0.8) {
    SetAnimType(state, kAnimScratch, false);
  } else {
    SetAnimType(state, kAnimAngry, false);
    PlayGameSound(kSoundAngry);
  }
}

void CharacterRenderer::Update(Character* character, float dt) {
  CharacterRenderState* state = GetOrCreateCharacterRenderState(character);
  // Done before the current type is read, so the choices below already see the roar.
  if (state->pendingVictory) {
    SetAnimType(state, kAnimVictoryRoar, true);
    state->pendingVictory = false;
  }
  int current = FrameType(state);
  const bool inAir = !character->IsOnGround();
  const bool isCurrent = character->IsCurrentCharacter();
  const bool alive = character->IsLive();

  if (alive) {
    const bool local = character->IsOfSide(kPlayerLocal);
    const bool computer = character->IsOfSide(kPlayerComputer);
    // The branches go from special to general and the first match wins. The flung case has to
    // precede the general landing case, or a thrown character would play JUMP_DOWN instead of
    // GETUP.
    bool chosen = true;
    if (!character->IsActived() && local && current == kAnimStand) {
      SetAnimType(state, kAnimHoldRescue, false);
    } else if (!character->IsActived() && computer && current == kAnimStand) {
      SetAnimType(state, kAnimSitting, false);
    } else if (!inAir && current == kAnimFlung) {
      SetAnimType(state, kAnimGetUp, false);
      PlayGameSound(kSoundLand);
    } else if (state->wasInAir && !inAir) {
      // A character hurt by a blast goes on with that animation when it lands.
      SetAnimType(state, current == kAnimHurtBomb ? current : kAnimJumpDown, false);
      PlayGameSound(kSoundLand);
    } else if (!state->wasInAir && !inAir && current == kAnimJumpHighest) {
      // Covers a jump pose on the ground when no tick in the air was recorded. JUMP_HIGHEST is
      // held, so without this the character would stay in it.
      SetAnimType(state, kAnimJumpDown, false);
      PlayGameSound(kSoundLand);
    } else {
      chosen = false;
    }
    if (!chosen) {
      // Brings the weapon out or puts it away. A character that becomes current with a gun goes
      // from STAND to take row 80; once it is back in STAND, wasCurrent equals isCurrent and hold
      // row 33 is chosen directly. When it stops being current, hide row 95 runs and ends in
      // STAND.
      const WeaponAnims& anims = AnimsOf(character->GetWeaponType());
      if (current == kAnimVictoryRoar)
        SetAnimType(state, current, false);
      else if (isCurrent && IsStandingWithoutWeapon(state))
        SetAnimType(state, state->wasCurrent != isCurrent ? anims.take : anims.hold, false);
      else if (!isCurrent && IsStandingWithWeapon(state))
        SetAnimType(state, anims.hide, false);
      else
        SetAnimType(state, current, false);
    }
  } else {
    // The flung row loops until the body touches the ground; only then does the landing row lead
    // on to the dead body.
    if (!inAir && current == kAnimDeadFlung) {
      SetAnimType(state, kAnimDeadBombLand, false);
      PlayGameSound(kSoundLand);
    } else {
      if (state->wasInAir && !inAir) PlayGameSound(kSoundLand);
      SetAnimType(state, current, false);
    }
  }
  // Stored after the choice, because the branches above compare this tick with the previous one.
  state->wasInAir = inAir;
  state->wasCurrent = isCurrent;

  // Both corrections come after the row is chosen, since that choice may just have entered
  // JUMP_HIGHEST or a level aim row that should not be shown as it is.
  if (alive && FrameType(state) == kAnimJumpHighest) AdjustInAirState(character, state);
  if (alive && isCurrent) AdjustFrameByTargetLine(character, state);

  if (IsAimingCannon(state)) {
    if (mSpriteCannon) mSpriteCannon->Update(dt);
  } else if (IsAimingGun(state)) {
    if (mSpriteGun) mSpriteGun->Update(dt);
  }
  if (IsFiringCannon(state)) {
    if (mSpriteCannonFire) mSpriteCannonFire->Update(dt);
  } else if (IsFiringGun(state)) {
    if (mSpriteGunFire) mSpriteGunFire->Update(dt);
  }
}

void CharacterRenderer::AdjustInAirState(Character* character, CharacterRenderState* state) {
  const CharacterAnimDefine& row = gCharacterAnims[kAnimJumpHighest];
  b2Body* body = character->GetBody();
  const float vy = body ? body->GetLinearVelocity().y : 0.0f;
  // Y grows downwards, so a negative speed is rising: frame 0 while rising, 1 around the top
  // (below 0.4), 2 while falling. Without a body the speed counts as 0 and gives frame 1.
  int index = vy < 0.0f ? 0 : vy < 0.4f ? 1 : 2;
  int frame = row.firstFrame + index;
  // Keeps the index inside the row when it has fewer than three frames.
  if (frame > row.lastFrame) frame = row.lastFrame;
  state->frame = frame;
}

void CharacterRenderer::AdjustFrameByTargetLine(Character* character, CharacterRenderState* state) {
  const int current = FrameType(state);
  if (current == kAnimHoldGrenade || current == kAnimHoldStick) return;
  int type = -1;
  // The index grows downwards while the rows grow upwards, hence the subtraction: index 0 gives
  // row 28 (+80), index 8 gives row 20 (-80).
  if (IsAimingCannon(state)) type = kAnimAimCannonLast - GetIndexByTargetLine(character, kAimSteps);
  if (IsAimingGun(state)) type = kAnimAimGunLast - GetIndexByTargetLine(character, kAimSteps);
  // Sets the frame directly, and only on a change, so that an unchanged aim keeps its tick count.
  if (type >= 0 && type != current) {
    state->frame = gCharacterAnims[type].firstFrame;
    state->ticks = 0;
  }
}

int CharacterRenderer::GetIndexByTargetLine(Character* character, int n) {
  // The absolute x makes left and right alike, so the angle runs from -90 (up) to 90 degrees
  // (down). With n = 9 the formula equals degrees / 20 + 4.5: a level target gives 4 (row 24), and
  // 45 degrees down gives 6.75, cut to 6 (row 22, AIM_CANNON-40).
  const float a = std::atan2(character->GetTargetY(), std::fabs(character->GetTargetX()));
  int i = static_cast<int>((a / (kPi / 2.0f) * 0.5f + 0.5f) * n);
  if (i < 0) i = 0;
  // Needed for a target straight down, where the formula gives exactly n.
  if (i > n - 1) i = n - 1;
  return i;
}

void CharacterRenderer::SetWeaponType(Character* character, WeaponType weapon) {
  // Starts the take row whether or not the character is current; if it is not, the next Update of
  // a living character turns to the hide row.
  SetAnimType(GetOrCreateCharacterRenderState(character), AnimsOf(weapon).take, false);
}

void CharacterRenderer::ReduceLife(Character* character, HurtType hurtType, float amount,
                                   HurtBodyPart bodyPart) {
  // Read once, on the first call; a later change of the parameter has no effect here.
  static const float threshold = Parameter::Instance()->mHeavyExplodeHurtThreshold;
  CharacterRenderState* state = GetOrCreateCharacterRenderState(character);
  const bool heavy = amount > threshold;
  // Whether the character still lives decides between hurt and death rows, so its life must
  // already be reduced when this is called.
  if (character->IsLive()) {
    if (character->IsRescue()) {
      SetAnimType(state, kAnimHurtRescue, true);
      return;
    }
    int type = -1;
    switch (hurtType) {
      case kHurtExplode: type = heavy ? kAnimFlung : kAnimHurtBomb; break;
      case kHurtStick: type = kAnimHurtStick; break;
      case kHurtGun: type = kAnimHurtGun; break;
      case kHurtNoDamage: type = kAnimHurtOther; break;
      case kHurtHadouken: type = kAnimHurtGun; break;
      // A living character is thrown whatever the amount, while the death branch below looks at
      // the amount for this type too.
      case kHurtShoryuken: type = kAnimFlung; break;
      case kHurtOutOfWorld: break;
    }
    // Restarts, so a second hit of the same kind plays from the beginning. For kHurtOutOfWorld the
    // type stays -1 and the animation is left alone.
    if (type >= 0) SetAnimType(state, type, true);
    return;
  }
  if (character->IsRescue()) {
    SetAnimType(state, kAnimDeadRescue, true);
    return;
  }
  int type = -1;
  switch (hurtType) {
    case kHurtExplode:
    case kHurtShoryuken: type = heavy ? kAnimDeadFlung : kAnimDeadBombA; break;
    case kHurtStick: type = kAnimDeadStick; break;
    case kHurtGun:
      if (character->IsTargetForGunTraining())
        type = bodyPart == kBodyPartHead ? kAnimWoodHitHead
               : bodyPart == kBodyPartLeg ? kAnimWoodHitLeg
                                          : kAnimWoodHitBody;
      else
        type = kAnimDeadGun;
      break;
    case kHurtNoDamage: type = kAnimDeadOther; break;
    case kHurtHadouken: type = kAnimDeadGun; break;
    case kHurtOutOfWorld: type = kAnimDeadBodyA; break;
  }
  // No restart here: a repeated call with the same death row only counts a tick instead of playing
  // the death again.
  if (type >= 0) SetAnimType(state, type, false);
}

void CharacterRenderer::Walk(Character* character) {
  CharacterRenderState* state = GetOrCreateCharacterRenderState(character);
  if (character->IsOnGround()) {
    // Starts the row and its sound once. While it runs Update advances it, and another SetAnimType
    // call from here would count extra ticks.
    if (character->GetJumpDelay() < 0 && FrameType(state) != kAnimWalk) {
      PlayGameSound(kSoundWalk);
      SetAnimType(state, kAnimWalk, false);
    }
  } else {
    SetAnimType(state, kAnimJumpHighest, false);
  }
}

void CharacterRenderer::Stop(Character* character) {
  CharacterRenderState* state = GetOrCreateCharacterRenderState(character);
  const int current = FrameType(state);
  // A jump is left to end by landing, which Update handles.
  if (current == kAnimJumpUp || current == kAnimJumpHighest || current == kAnimJumpDown) return;
  SetAnimType(state, kAnimStand, false);
}

void CharacterRenderer::Fire(Character* character) {
  CharacterRenderState* state = GetOrCreateCharacterRenderState(character);
  const int weapon = static_cast<int>(character->GetWeaponType());
  const WeaponAnims& anims = AnimsOf(character->GetWeaponType());
  int type = anims.attack;
  JSprite* fire = nullptr;
  if (weapon == kWeaponCannon || weapon == kWeaponGun) {
    // The attack row of these two is the +80 one, so a level shot with the cannon (index 4) plays
    // row 113 and with the gun row 122.
    type = anims.attack - GetIndexByTargetLine(character, kAimSteps);
    fire = weapon == kWeaponCannon ? mSpriteCannonFire : mSpriteGunFire;
  }
  SetAnimType(state, type, false);
  // The muzzle sprite starts from its beginning on each shot, even when the same attack row is
  // already running and SetAnimType only counts a tick.
  if (fire) fire->StartAnimation();
}

bool CharacterRenderer::IsStandingWithWeapon(const CharacterRenderState* state) {
  const int t = FrameType(state);
  // Hold and aim rows 18 to 47, or a take row; hide rows count as without a weapon, so a character
  // made current while hiding takes its weapon out again.
  return (t >= 18 && t <= 47) || (t >= kAnimTakeFirst && t <= kAnimTakeLast);
}

bool CharacterRenderer::IsStandingWithoutWeapon(const CharacterRenderState* state) {
  const int t = FrameType(state);
  // The idle rows 0 to 16 include the victory roar, which is why Update tests for the roar before
  // it asks this.
  return (t >= 0 && t <= 16) || (t >= kAnimHideFirst && t <= kAnimHideLast);
}

bool CharacterRenderer::IsStanding(Character* character) {
  CharacterRenderState* state = GetOrCreateCharacterRenderState(character);
  return IsStandingWithWeapon(state) || IsStandingWithoutWeapon(state);
}

bool CharacterRenderer::IsAimingCannon(const CharacterRenderState* state) {
  const int t = FrameType(state);
  return t >= kAnimAimCannonFirst && t <= kAnimAimCannonLast;
}

bool CharacterRenderer::IsAimingGun(const CharacterRenderState* state) {
  const int t = FrameType(state);
  return t >= kAnimAimGunFirst && t <= kAnimAimGunLast;
}

bool CharacterRenderer::IsFiringCannon(const CharacterRenderState* state) {
  const int t = FrameType(state);
  return t >= kAnimFireCannonFirst && t <= kAnimFireCannonLast;
}

bool CharacterRenderer::IsFiringGun(const CharacterRenderState* state) {
  const int t = FrameType(state);
  return t >= kAnimFireGunFirst && t <= kAnimFireGunLast;
}

bool CharacterRenderer::IsJumping(Character* character) {
  const int t = FrameType(GetOrCreateCharacterRenderState(character));
  return t >= kAnimJumpUp && t <= kAnimJumpDown;
}

bool CharacterRenderer::AllAnimIsFinished() {
  for (const auto& entry : mStates) {
    const CharacterRenderState* state = entry.second.get();
    if (state->frame < 0 || state->frame >= static_cast<int>(mCharacterAnimQuadArray.size()))
      continue;
    const CharacterAnimFrame& frame = mCharacterAnimQuadArray[state->frame];
    // JUMP_HIGHEST and the dead bodies are held and so count as finished, as do looping rows up to
    // 47. WALK and the flung rows are neither, so a thrown character keeps this false until it
    // lands.
    if (frame.duration != -1 && frame.type > 47) return false;
  }
  return true;
}

namespace {

// Draws a shared sprite mirrored or not, leaving its flip as it was.
void RenderSprite(JSprite* sprite, float x, float y, float angle, bool mirrored) {
  if (!sprite || !sprite->IsActive()) return;
  JQuad* quad = sprite->GetCurrentFrame();
  const bool flipped = quad ? quad->mHFlipped : false;
  // The quad belongs to a sprite that all characters share, so the flip is set for this draw only
  // and then put back.
  if (quad) quad->mHFlipped = mirrored;
  sprite->Render(x, y, angle, 1.0f, 1.0f);
  if (quad) quad->mHFlipped = flipped;
}

}  // namespace

void CharacterRenderer::DoRender(JRenderer* renderer, Character* character,
                                 CharacterRenderState* state) {
  if (!renderer || !state || state->frame < 0 ||
      state->frame >= static_cast<int>(mCharacterAnimQuadArray.size()))
    return;
  const CharacterAnimFrame& frame = mCharacterAnimQuadArray[state->frame];
  // Any character type other than kCharacterType1 gets the P2 picture.
  JQuad* quad = character->GetCharacterType() == kCharacterType1 ? frame.p1Quad : frame.p2Quad;
  const bool mirrored = !character->IsFacingLeft();  // the pictures face left
  const b2Vec2 p = character->GetPosition();

  float angle = std::atan2(character->GetTargetY(), std::fabs(character->GetTargetX()));
  // A mirrored picture turns the other way, so the angle changes sign to keep pointing at the
  // target.
  if (mirrored) angle = -angle;
  // Physics units become screen units. The weapon sits 0.06 units above the body's position, and
  // the character's picture below is placed 0.23 units under it.
  const float wx = p.x * kPhysicalWorldScale, wy = (p.y - 0.06f) * kPhysicalWorldScale;
  if (IsAimingCannon(state)) RenderSprite(mSpriteCannon, wx, wy, angle, mirrored);
  if (IsAimingGun(state)) RenderSprite(mSpriteGun, wx, wy, angle, mirrored);
  if (IsFiringCannon(state)) RenderSprite(mSpriteCannonFire, wx, wy, angle, mirrored);
  if (IsFiringGun(state)) RenderSprite(mSpriteGunFire, wx, wy, angle, mirrored);

  // Checked only after the weapon is drawn, so a missing character picture does not suppress the
  // weapon.
  if (!quad) return;
  const bool flipped = quad->mHFlipped;
  quad->mHFlipped = mirrored;
  renderer->RenderQuad(quad, p.x * kPhysicalWorldScale + quad->mRegX + frame.offsetX,
                       (p.y + 0.23f) * kPhysicalWorldScale + quad->mRegY + frame.offsetY);
  quad->mHFlipped = flipped;
}
