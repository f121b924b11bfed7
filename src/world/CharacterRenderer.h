#pragma once
// Character animation: the animation table, the flat frame table built from the two sprite
// sheets at resource loading, and the renderer that keeps one animation state per character,
// advances it every tick, chooses the next animation from the character's state and draws the
// character with its aimed cannon or gun.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/HurtType.h"
#include "world/PhysicalObject.h"

class Character;
class JQuad;
class JRenderer;
class JSprite;
enum WeaponType : int;

// Indexes of the animation table (143 rows; rows without a name are never used).
enum CharacterAnimType : int {
  kAnimStand = 0,
  kAnimBreath = 1,
  kAnimDance = 2,
  kAnimRoar = 3,
  kAnimScratch = 4,
  kAnimAngry = 5,
  kAnimHoldRescue = 6,
  kAnimRescue = 7,
  kAnimSittingDown = 8,
  kAnimSittingUp = 9,
  kAnimWoodAppear = 10,
  kAnimWoodHold = 11,
  kAnimWoodDisappear = 12,
  kAnimSitting = 13,
  kAnimSleeping = 14,
  kAnimStruggle = 15,
  kAnimVictoryRoar = 16,
  kAnimHoldGrenade = 18,
  kAnimHoldStick = 19,
  kAnimAimCannonFirst = 20,  // 80 degrees down
  kAnimAimCannonLevel = 24,
  kAnimAimCannonLast = 28,  // 80 degrees up
  kAnimAimGunFirst = 29,
  kAnimAimGunLevel = 33,
  kAnimAimGunLast = 37,
  kAnimHoldMeat = 47,
  kAnimWalk = 49,
  kAnimJumpUp = 50,
  kAnimJumpHighest = 51,
  kAnimJumpDown = 52,
  kAnimHurtBomb = 54,
  kAnimFlung = 55,  // thrown by a heavy blast, alive
  kAnimHurtStick = 56,
  kAnimHurtGun = 57,
  kAnimHurtOther = 58,
  kAnimGetUp = 59,
  kAnimHurtRescue = 60,
  kAnimDeadGun = 62,
  kAnimDeadBombA = 63,
  kAnimDeadFlung = 64,
  kAnimDeadBombLand = 65,
  kAnimDeadStick = 66,
  kAnimDeadOther = 67,
  kAnimWoodHitHead = 68,
  kAnimWoodHitBody = 69,
  kAnimWoodHitLeg = 70,
  kAnimDeadRescue = 71,
  kAnimDeadBodyA = 73,
  kAnimDeadBodyB = 74,
  kAnimWoodDead = 75,
  kAnimTakeFirst = 77,
  kAnimTakeLast = 90,
  kAnimHideFirst = 92,
  kAnimHideLast = 105,
  kAnimFireCannonFirst = 109,
  kAnimFireCannonLast = 117,
  kAnimFireGunFirst = 118,
  kAnimFireGunLast = 126,
  kAnimGetTreasure = 142,
  kCharacterAnimCount = 143,
};

struct CharacterAnimDefine {
  const char* name;  // null: an unused row
  JSprite* p1Sprite;
  JSprite* p2Sprite;
  int frameCount;
  int firstFrame;  // indexes into the flat frame table
  int lastFrame;
  bool held;  // its frames never advance by time
};
// 143 rows and a terminating row.
extern CharacterAnimDefine gCharacterAnims[kCharacterAnimCount + 1];

// One frame of the flat frame table.
struct CharacterAnimFrame {
  CharacterAnimType type;
  JQuad* p1Quad;
  JQuad* p2Quad;
  int duration;  // ticks; -1: held
  float offsetX, offsetY;
  int next;  // the frame that follows
};

struct CharacterRenderState {
  bool wasInAir = false;
  bool wasCurrent = false;
  int frame = -1;  // into the flat frame table; -1 before the first animation
  int ticks = 0;   // spent in the frame
  bool pendingVictory = false;
};

class CharacterRenderer {
 public:
  CharacterRenderer() {}
  CharacterRenderer(const CharacterRenderer&) = delete;
  CharacterRenderer& operator=(const CharacterRenderer&) = delete;
  virtual ~CharacterRenderer();

  // Loads the three character sprite sheets and builds the frame table (once at resource
  // loading). Always true.
  static bool InitCharacterAnimQuads();
  // Builds the frame table from the sprites "P1_" + row name and "P2_" + row name found by the
  // lookup (the resource manager's by default). A row without a sprite gets one empty frame
  // that leads to STAND; missing P2 frames are empty pictures.
  using SpriteLookup = std::function<JSprite*(const std::string& name)>;
  static void BuildAnimTable(const SpriteLookup& lookup);
  static void FreeAnimTable();
  static const std::vector<CharacterAnimFrame>& GetFrames() { return mCharacterAnimQuadArray; }

  // The character's state, made (standing) on its first request.
  CharacterRenderState* GetOrCreateCharacterRenderState(Character* character);
  void ClearCharacterRenderStates();
  // Forgets one character's state (when the character goes).
  void RemoveCharacterRenderState(Character* character);
  // The tick engine: continues the animation when it is the requested one (unless restart),
  // else starts the requested one.
  void SetAnimType(CharacterRenderState* state, int type, bool restart);
  // Starts an animation on the character's state (restarting it when it is running).
  void StartAnim(Character* character, int type);
  CharacterAnimType GetAnimType(Character* character);
  static CharacterAnimType FrameType(const CharacterRenderState* state);

  // Once per tick from the character's update: chooses and advances the animation.
  void Update(Character* character, float dt);
  void DoRender(JRenderer* renderer, Character* character, CharacterRenderState* state);
  void Render(JRenderer* renderer, Character* character) {
    DoRender(renderer, character, GetOrCreateCharacterRenderState(character));
  }

  // Events from the character.
  void SetWeaponType(Character* character, WeaponType weapon);
  void ReduceLife(Character* character, HurtType hurtType, float amount, HurtBodyPart bodyPart);
  void Walk(Character* character);
  void Stop(Character* character);
  void Fire(Character* character);
  // The victory roar: now, or when the state's pending flag is next seen.
  void SetPendingVictory(Character* character) {
    GetOrCreateCharacterRenderState(character)->pendingVictory = true;
  }

  static bool IsStandingWithWeapon(const CharacterRenderState* state);
  static bool IsStandingWithoutWeapon(const CharacterRenderState* state);
  bool IsStanding(Character* character);
  static bool IsAimingCannon(const CharacterRenderState* state);
  static bool IsAimingGun(const CharacterRenderState* state);
  static bool IsFiringCannon(const CharacterRenderState* state);
  static bool IsFiringGun(const CharacterRenderState* state);
  bool IsJumping(Character* character);
  // Every state shows a held frame or a type of at most 47 (standing, holding, aiming).
  bool AllAnimIsFinished();

  // The aim index 0 (steepest up) to n - 1 (steepest down) of the character's target.
  static int GetIndexByTargetLine(Character* character, int n);

  static JSprite* mSpriteCannon;
  static JSprite* mSpriteGun;
  static JSprite* mSpriteCannonFire;
  static JSprite* mSpriteGunFire;

 private:
  void ChangeToDanceAnimation(CharacterRenderState* state);
  void AdjustInAirState(Character* character, CharacterRenderState* state);
  void AdjustFrameByTargetLine(Character* character, CharacterRenderState* state);

  static std::vector<CharacterAnimFrame> mCharacterAnimQuadArray;
  std::map<Character*, std::unique_ptr<CharacterRenderState>, ByCreationOrder> mStates;
};
