#pragma once
// Every picture of the battle world the generator draws: the quads of "ImgGameLev1.xml" and the
// sprite sheets of the characters. The generator checks that it produced exactly these; the
// data tests load them through the game's resource manager and check them.

namespace gen {

// A quad and what its users need of its size: width and height in pixels where they are fixed
// (0 = free), and for pictures sliced into animation frames the frame width the width must be
// a multiple of.
struct WorldQuad {
  const char* name;
  int w, h;
  int frameW;
};

// Quads of "ImgGameLev1.xml".
inline constexpr WorldQuad kWorldQuads[] = {
    // Bricks: the stone sheet (cut into 32 x 32 stones and 32 x 63 stones with growth), the
    // sliding-stone sheet, the whole-picture bricks and the large steel pictures.
    {"brakmolen_playscreen_stong_01.png", 353, 256, 0},
    {"DES_stonehead_v01.png", 160, 32, 0},
    {"brakmolen_playscreen_invisible_brick.png", 32, 32, 0},
    {"brakmolen_playscreen_checkpoint_brick.png", 32, 32, 0},
    {"brick_l_01.png", 160, 160, 0},
    {"stone_5x2.png", 160, 128, 0},
    {"stone_3x2.png", 96, 128, 0},
    {"stone_3x1.png", 96, 64, 0},
    // Weapon boxes (bricks in the editor, pick-ups in arcade playgrounds) and their table.
    {"brakmolen_playscreen_bullet_weaponboxgrenade.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxstick.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxcannon.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxgun.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxbrickcreator.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxpricklyball.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxbanana.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxnail.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxworm.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxexchange.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxhadouken.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxshoryuken.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_weaponboxbloodsucker.png", 0, 0, 0},
    {"DES_treasureTable_v01.png", 0, 0, 0},
    // Broken-brick chips for the particle effects.
    {"broken1.png", 0, 0, 0},
    {"broken2.png", 0, 0, 0},
    {"broken3.png", 0, 0, 0},
    {"broken4.png", 0, 0, 0},
    {"broken5.png", 0, 0, 0},
    // Character overlays: life bar (25 px of life), aim marks, aim arrows, aiming hint.
    {"healthBarBg.png", 0, 0, 0},
    {"healthBarWhite.png", 25, 0, 0},
    {"healthBarGreen.png", 25, 0, 0},
    {"healthBarRed.png", 25, 0, 0},
    {"tg_01.png", 0, 40, 40},
    {"tg_01_disable.png", 40, 40, 0},
    {"tg_02.png", 0, 40, 40},
    {"tg_02_disable.png", 40, 40, 0},
    {"brakmolen_playscreen_aim_arrow_border.png", 120, 0, 0},
    {"brakmolen_playscreen_aim_arrow_fill.png", 120, 0, 0},
    {"brakmolen_playscreen_aim_arrow_border_previous.png", 120, 0, 0},
    {"brakmolen_playscreen_aim_arrow_fill_previous.png", 120, 0, 0},
    {"hint_01.png", 0, 0, 0},
    // Projectiles.
    {"brakmolen_playscreen_bullet_grenade.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_cannon.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_prickly_ball.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_nail.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_worm_egg.png", 0, 0, 0},
    {"brakmolen_playscreen_bullet_gun.png", 0, 10, 0},
    {"brakmolen_playscreen_bullet_banana.png", 0, 0, 0},
    {"hadokenBall_01.png", 0, 26, 0},
    {"hadokenBall_02.png", 0, 26, 0},
    {"hadokenBall_03.png", 0, 26, 0},
    // Treasure coins, sliced into flash frames of their coin's width.
    {"coin01.png", 0, 0, 10},
    {"coin02.png", 0, 0, 12},
    {"coin03.png", 0, 0, 16},
    {"coin04.png", 0, 0, 15},
    // Effect animation frames.
    {"explosion_01.png", 0, 0, 0}, {"explosion_02.png", 0, 0, 0}, {"explosion_03.png", 0, 0, 0},
    {"explosion_04.png", 0, 0, 0}, {"explosion_05.png", 0, 0, 0}, {"explosion_06.png", 0, 0, 0},
    {"explosion_07.png", 0, 0, 0}, {"explosion_08.png", 0, 0, 0}, {"explosion_09.png", 0, 0, 0},
    {"stoneAppear_01.png", 0, 0, 0}, {"stoneAppear_02.png", 0, 0, 0}, {"stoneAppear_03.png", 0, 0, 0},
    {"stoneAppear_04.png", 0, 0, 0}, {"stoneAppear_05.png", 0, 0, 0}, {"stoneAppear_06.png", 0, 0, 0},
    {"stoneAppear_07.png", 0, 0, 0},
    {"bulletHit_01.png", 0, 0, 0}, {"bulletHit_02.png", 0, 0, 0}, {"bulletHit_03.png", 0, 0, 0},
    {"worm_egg_01.png", 0, 0, 0}, {"worm_egg_02.png", 0, 0, 0}, {"worm_egg_03.png", 0, 0, 0},
    {"worm_egg_04.png", 0, 0, 0}, {"worm_egg_05.png", 0, 0, 0}, {"worm_egg_06.png", 0, 0, 0},
    {"worm_egg_07.png", 0, 0, 0}, {"worm_egg_08.png", 0, 0, 0}, {"worm_egg_09.png", 0, 0, 0},
    {"worm_egg_10.png", 0, 0, 0},
    {"worm_walk_01.png", 0, 0, 0}, {"worm_walk_02.png", 0, 0, 0}, {"worm_walk_03.png", 0, 0, 0},
    {"worm_walk_04.png", 0, 0, 0},
    {"worm_jump_01.png", 0, 0, 0}, {"worm_jump_02.png", 0, 0, 0}, {"worm_jump_03.png", 0, 0, 0},
    {"worm_die_01.png", 0, 0, 0}, {"worm_die_02.png", 0, 0, 0}, {"worm_die_03.png", 0, 0, 0},
    {"worm_die_04.png", 0, 0, 0}, {"worm_die_05.png", 0, 0, 0}, {"worm_die_06.png", 0, 0, 0},
    {"hadokenHit_01.png", 0, 0, 0}, {"hadokenHit_02.png", 0, 0, 0}, {"hadokenHit_03.png", 0, 0, 0},
    {"hadokenHit_04.png", 0, 0, 0}, {"hadokenHit_05.png", 0, 0, 0},
    {"ballHit_01.png", 0, 0, 0}, {"ballHit_02.png", 0, 0, 0}, {"ballHit_03.png", 0, 0, 0},
    {"ballHit_04.png", 0, 0, 0},
    // The picture the pop-up training targets of "target.nsc" are cut from.
    {"wood_target_sheet.png", 0, 0, 0},
};

// The character sprite sheets in "res": the team-1 sheet (with the weapon sprites), the team-2
// sheet, and the pop-up targets cut from an atlas quad.
inline constexpr const char* kCharacterSheetTeam1 = "character01_03.nsc";
inline constexpr const char* kCharacterSheetTeam2 = "character02_02.nsc";
inline constexpr const char* kTargetSheet = "target.nsc";
inline constexpr const char* kTargetSheetMaster = "wood_target_sheet.png";
// y coordinates in the target sheet are written this much below the master quad's top-left.
inline constexpr int kTargetSheetYAdjust = 955;

// The named rows of the character animation table, one per distinct sprite name; each exists
// as "P1_" + name and "P2_" + name. Held rows show only their first frame unless the game
// picks one (JUMP_HIGHEST: three frames by vertical speed).
inline constexpr const char* kCharacterAnims[] = {
    "STAND", "BREATH", "DANCE", "ROAR", "SCRATCH", "ANGRY", "HOLD_RESCUE", "RESCUE", "SITTING_DOWN",
    "SITTING_UP", "WOOD_APPEAR", "WOOD_HOLD", "WOOD_DISAPPEAR", "SITTING", "SLEEPING", "STRUGGLE",
    "HOLD_GRENADE", "HOLD_STICK", "AIM_CANNON-80", "AIM_CANNON-60", "AIM_CANNON-40", "AIM_CANNON-20",
    "AIM_CANNON0", "AIM_CANNON+20", "AIM_CANNON+40", "AIM_CANNON+60", "AIM_CANNON+80", "AIM_GUN-80",
    "AIM_GUN-60", "AIM_GUN-40", "AIM_GUN-20", "AIM_GUN0", "AIM_GUN+20", "AIM_GUN+40", "AIM_GUN+60",
    "AIM_GUN+80", "HOLD_STONE", "HOLD_BALL", "HOLD_BANANA", "HOLD_NAIL", "HOLD_EGG", "HOLD_SHORYUKEN",
    "HOLD_HADOKEN", "HOLD_BLOOD_HUNT", "HOLD_MEAT", "WALK", "JUMP_UP", "JUMP_HIGHEST", "JUMP_DOWN",
    "HURT_BOMB", "DEAD_BOMB_B_CYCLE", "HURT_STICK", "HURT_GUN", "GETUP", "HURT_RESCUE", "DEAD_GUN",
    "DEAD_BOMB_A", "DEAD_BOMB_B_LAND", "DEAD_STICK", "WOOD_HIT_HEAD", "WOOD_HIT_BODY", "WOOD_HIT_LEG",
    "DEAD_RESCUE", "DEADBODY_A", "DEADBODY_B", "WOOD_DEAD", "TAKE_GRENADE", "TAKE_STICK", "TAKE_CANNON",
    "TAKE_GUN", "TAKE_STONE", "TAKE_BALL", "TAKE_BANANA", "TAKE_NAIL", "TAKE_EGG", "TAKE_HADOKEN",
    "TAKE_SHORYUKEN", "TAKE_MEAT", "HIDE_GRENADE", "HIDE_STICK", "HIDE_CANNON", "HIDE_GUN", "HIDE_STONE",
    "HIDE_BALL", "HIDE_BANANA", "HIDE_NAIL", "HIDE_EGG", "HIDE_MEAT", "ATTACK_GRENADE", "ATTACK_STICK",
    "ATTACK_CANNON-80", "ATTACK_CANNON-60", "ATTACK_CANNON-40", "ATTACK_CANNON-20", "ATTACK_CANNON0",
    "ATTACK_CANNON+20", "ATTACK_CANNON+40", "ATTACK_CANNON+60", "ATTACK_CANNON+80", "ATTACK_GUN-80",
    "ATTACK_GUN-60", "ATTACK_GUN-40", "ATTACK_GUN-20", "ATTACK_GUN0", "ATTACK_GUN+20", "ATTACK_GUN+40",
    "ATTACK_GUN+60", "ATTACK_GUN+80", "ATTACK_STONE", "DISAPPEAR", "DISAPPEAR_EFFECT", "APPEAR_EFFECT",
    "APPEAR", "HADOKEN_ATTACK", "SHORYUKEN_UP", "SHORYUKEN_HIGHEST", "SHORYUKEN_DOWN", "BLOOD_HUNT",
    "EATING_MEAT", "GET_TREASURE",
};
// The pop-up target's rows, which live in the target sheet.
inline constexpr const char* kTargetAnims[] = {"WOOD_APPEAR", "WOOD_HOLD",     "WOOD_DISAPPEAR", "WOOD_HIT_HEAD",
                                               "WOOD_HIT_BODY", "WOOD_HIT_LEG", "WOOD_DEAD"};
// Sprites of team 1 only, drawn for both teams: the held launcher and handgun (rotated about
// the shoulder) and their muzzle flashes.
inline constexpr const char* kWeaponSprites[] = {"P1_AIM_CANNON_WEAPON", "P1_AIM_GUN_WEAPON", "P1_ATTACK_CANNONFIRE",
                                                 "P1_ATTACK_GUN_FIRE"};

// Background pictures in "res" (at least 480 x 320, opaque).
inline constexpr const char* kBackgrounds[] = {"bg01.pvr", "bg02.pvr", "bg03.pvr", "bg04.pvr"};

}  // namespace gen
