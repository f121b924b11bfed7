/*
 * Gives the table its body and picture; no update changes it afterwards.
 */
#include "weapons/BulletWeaponBoxTable.h"

#include "weapons/BulletDriven.h"
#include "world/Physics.h"

BulletWeaponBoxTable::BulletWeaponBoxTable(BaseGameState* gameState, b2World* world, Character* firer,
                                           const BulletInfo& bulletInfo)
    : BulletBase(gameState, world, firer, bulletInfo) {}

void BulletWeaponBoxTable::Makeb2Body() {
  MakeBody();
  b2Vec2 block[4];
  // Half sizes in metres: the table is 0.56 wide and 0.30 high. It has no sensor for characters,
  // unlike the box, because nobody picks it up.
  BoxVertices(0.28f, 0.15f, b2Vec2(0.0f, 0.0f), block);
  AddPolygon(block, 4, kBlockRestitution, kBlockFriction, kBlockDensity, kCategoryWeaponBox, kMaskWeaponBox);
}

void BulletWeaponBoxTable::SetupQuad() { SetupQuadNamed("DES_treasureTable_v01.png"); }

void BulletWeaponBoxTable::SetPosAndVelocity(float pX, float pY, float /*unused1*/, float /*unused2*/) {
  if (mBody) mBody->SetTransform(b2Vec2(pX, pY), 0.0f);
}
