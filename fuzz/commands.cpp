// Feeds arbitrary packets to the command parser as if they came from the other player. A
// command that comes out must be one a peer may send, must hold only values in range, must
// encode to bytes that decode to the same bytes again, and must apply to a match without harm.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "../tests/net/FakeMatch.h"
#include "ai/AIActions.h"
#include "app/FileManager.h"
#include "net/Actions.h"
#include "net/BinaryStream.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckReduced(const CharacterSyncInfo& info) {
  Check(IsValidCharacterSyncInfo(info) && info.mPositionOnly == 1);
}

void CheckInRange(ActionBase* action) {
  Check(action->GetRunAtTick() >= 0 && action->GetRunAtTick() <= kMaxActionTick);
  // The computer opponent's own commands run only from its plans, never from the peer.
  Check(action->GetType() != kActionAIFire && !dynamic_cast<ActionAIFire*>(action) &&
        !dynamic_cast<ActionAIAdjustTargetByAngleAndPower*>(action));
  switch (action->GetType()) {
    case kActionPlayground: {
      ActionPlayground* a = static_cast<ActionPlayground*>(action);
      Check(IsSafePlaygroundName(a->mPlaygroundName) && a->mPlayerTypes.size() <= kMaxActionSides);
      for (uint16_t type : a->mPlayerTypes) Check(type <= kMaxPlayerTypeValue);
      break;
    }
    case kActionSyncCurrentCharacter:
      CheckReduced(static_cast<ActionSyncCurrentCharacter*>(action)->mCharacterSyncInfo);
      break;
    case kActionSyncAllCharacter:
    case kActionFire: {
      ActionSyncAllCharacter* a = static_cast<ActionSyncAllCharacter*>(action);
      Check(a->mPlayerSyncInfos.size() <= kMaxActionSides);
      Check(a->mCharacterSyncInfos.size() <= kMaxActionCharacters);
      for (const CharacterSyncInfo& info : a->mCharacterSyncInfos) CheckReduced(info);
      if (action->GetType() == kActionFire) {
        float power = static_cast<ActionFire*>(action)->mButtonPower;
        Check(std::isfinite(power) && power >= -1.0f && power <= 1.0f);
      }
      break;
    }
    case kActionChooseWeapon:
      Check(static_cast<ActionChooseWeapon*>(action)->mWeaponType < kSyncWeaponCount);
      break;
    case kActionAdjustTarget: {
      ActionAdjustTarget* a = static_cast<ActionAdjustTarget*>(action);
      Check(std::isfinite(a->mTargetX) && std::isfinite(a->mTargetY) &&
            std::isfinite(a->mButtonPower) && a->mUsingButtonPower <= 1);
      break;
    }
    case kActionSetExplodePosition: {
      ActionSetExplodePosition* a = static_cast<ActionSetExplodePosition*>(action);
      Check(std::isfinite(a->mX) && std::isfinite(a->mY));
      break;
    }
    case kActionClientVersion: {
      ActionClientVersion* a = static_cast<ActionClientVersion*>(action);
      Check(a->mPlayerName.size() <= kMaxActionNameLength &&
            a->mCountryCode.size() <= kMaxActionNameLength);
      break;
    }
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;  // a match packet is never this large
  FakeMatch match;
  BinaryInputStream in(data, static_cast<uint32_t>(size));
  std::unique_ptr<ActionBase> action(ActionBase::ParseAction(&in, &match));
  if (!action) return 0;
  CheckInRange(action.get());

  BinaryOutputStream out;
  Check(action->Serialize(&out));
  BinaryInputStream again(out.GetBuffer(), out.GetLength());
  std::unique_ptr<ActionBase> decoded(ActionBase::ParseAction(&again, &match));
  Check(decoded && decoded->GetType() == action->GetType());
  BinaryOutputStream out2;
  Check(decoded->Serialize(&out2));
  Check(out2.GetLength() == out.GetLength() &&
        std::memcmp(out2.GetBuffer(), out.GetBuffer(), out.GetLength()) == 0);

  match.mQueue.AddAction(action.release());
  match.mQueue.SetCurrentTick(kMaxActionTick);
  match.mQueue.Update(0.0f, false);
  return 0;
}
