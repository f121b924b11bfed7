/*
 * Maps a game type to a mask of playground kinds, or to a profile key prefix, without keeping any
 * state. Trainings find their mask by their offset from kGameTrainingGrenade, the rest through a
 * switch; a type with no entry gets 0 or an empty prefix.
 */
#include "menus/PlaygroundLists.h"

#include "app/FileManager.h"

namespace {

// The order must follow the training values of GameType, since the offset is the index.
constexpr int kTrainingMasks[5] = {kPlaygroundFileTrainingGrenade, kPlaygroundFileTrainingCannon,
                                   kPlaygroundFileTrainingGun, kPlaygroundFileTrainingPricklyBall,
                                   kPlaygroundFileTrainingBanana};

}  // namespace

int MenuListMask(GameType gameType, bool thumbnails) {
  // Counts only for trainings and the arcade; the match types below add the custom bit whatever
  // the thumbnails setting.
  const int custom = thumbnails ? 0 : kPlaygroundFileCustom;
  if (IsTrainingGame(gameType)) return kTrainingMasks[gameType - kGameTrainingGrenade] | custom;
  switch (gameType) {
    case kGameEditor: return kPlaygroundFileAll;
    case kGameArcade: return kPlaygroundFileArcade | custom;
    case kGameCpuVsCpu:
    case kGame1PVs2P: return kPlaygroundFile2Player | kPlaygroundFileCustom;
    case kGame1PVsCpu: return kPlaygroundFile1Player | kPlaygroundFileCustom;
    case kGameNetworkServer: return kPlaygroundFileInternet | kPlaygroundFileCustom;
    default: return 0;  // a network client receives its playground from the host
  }
}

int ThumbnailChooserMask(GameType gameType) {
  // Answered here because the switch in MenuListMask has no case for this type.
  if (gameType == kGameWifiServer) return kPlaygroundFileInternet | kPlaygroundFileCustom;
  return MenuListMask(gameType, true);
}

const char* ProgressPrefix(GameType gameType) {
  switch (gameType) {
    case kGameTrainingGrenade: return "GrenadeTraining";
    case kGameTrainingCannon: return "CannonTraining";
    case kGameTrainingGun: return "GunTraining";
    case kGameTrainingPricklyBall: return "PricklyBallTraining";
    case kGameTrainingBanana: return "BananaTraining";
    case kGameArcade: return "Arcade";
    default: return "";
  }
}
